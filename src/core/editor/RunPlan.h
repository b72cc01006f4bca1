#pragma once

#include <QString>
#include <QStringList>

class Platform;

// What running a document means on this system: which host program gets which arguments in which
// folder. The windows carry the plan out through Platform; the plan itself is pure, so every
// awkward name and missing host is decided (and tested) here.
namespace RunPlan {

enum class Action {
    Open,     // Platform::shellExecute(target, verb, {}, folder)
    Detached, // Platform::startDetached(program, arguments, folder)
    Console,  // Platform::runInConsole(program, arguments, folder)
    Message,  // nothing runs; message says why
};

struct Plan {
    Action action = Action::Message;
    QString program; // Open: the file or URL
    QString verb;    // Open: "open" or "edit"
    QStringList arguments;
    QString workingFolder;
    QString message;
};

// F9 "Aktiver scriptet" on a saved document.
Plan run(const QString& fileName, const Platform& platform);
// "Rediger i andet program".
Plan edit(const QString& fileName, const Platform& platform);
// "Kør som cScript" (VBScript bar).
Plan cscript(const QString& fileName, const Platform& platform);
// "Kør batch eller PowerShell script" (batch bar).
Plan batch(const QString& fileName, const Platform& platform);
// A script file run for another box (the current folder is the caller's).
Plan goScript(const QString& fileName, const Platform& platform);

// A file name the command processor may be given: letters (Danish too), digits, blank, ". - _".
// Its parser splits other names (an "&" inside one argument starts a second command).
bool isCmdSafeName(const QString& name);

// The text of the shell error table ("Fejlinformation") for a result code of 32 or less.
QString shellErrorText(int code);
QString shellErrorCaption();

// The search pages of the web.
QString googleSearchUrl(const QString& text);
QString youtubeSearchUrl(const QString& text);
QString feedbackUrl(const QString& page);

} // namespace RunPlan
