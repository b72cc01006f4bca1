#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Platform;

// The applets box's buttons and the files that say what each one starts: Program/Window applets/
// <base>.txt holds candidate commands in argument form, one a line, the first whose program is
// installed wins; "konsol: " before a command runs it in a terminal. Lines starting with # are
// comments.
namespace Applets {

struct Button {
    QString caption;
    QString hint;
    QString base;  // file name without ".txt"
    int group = 0; // 0, 1, 2
};
// The 20 buttons in their order.
QList<Button> buttons();

struct Command {
    bool console = false;
    QString program;
    QStringList arguments;
};
// The usable lines of an applet file; lines that hold no command are skipped.
QList<Command> parse(const QStringList& lines);

struct Choice {
    bool fileFound = false;
    bool found = false; // a candidate's program exists
    Command command;
    QStringList programs; // every candidate's program, for the hint
};
using Finder = std::function<QString(const QString& program)>;
// Reads the file and picks the first candidate whose program findExecutable finds.
Choice choose(const QString& file, const Finder& findExecutable);

// Starts a choice: a shell result code (above 32 success, 2 when the file or program is missing).
int start(const Choice& choice, Platform& platform);

// The hint of a button whose programs are all missing.
QString missingHint(const QString& hint, const QStringList& programs);

// The command box: the console command for a typed line. The line goes to bash as one argument and
// the shell stays open afterwards; an empty line gives a shell.
Command consoleCommand(const QString& line);

} // namespace Applets
