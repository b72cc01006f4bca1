/*
 * Turns a request to run, edit or open a file into a Plan value without starting anything. Each
 * public entry first runs precheck, then picks a host by the file's suffix and asks Platform
 * whether that host program and a console exist. A failed check yields a Message plan whose text
 * says what to install or rename. Wine hosts get the bare file name with the working folder set to
 * its directory, PowerShell gets the absolute path, and desktop opens put the absolute path in
 * program. The URL helpers at the end append one percent-encoded query value to a fixed base.
 */
#include "core/editor/RunPlan.h"

#include "core/common/ShellError.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace RunPlan {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("RunPlan", text);
}

Plan message(const QString& text) {
    Plan p;
    p.action = Action::Message;
    p.message = text;
    return p;
}

QString missingProgram(const QString& program, const QString& package) {
    return tr("Programmet \"%1\" findes ikke på denne maskine.\rInstaller pakken \"%2\" og prøv igen.")
        .arg(program, package);
}

QString missingPwsh() {
    return tr("Programmet \"pwsh\" (PowerShell) findes ikke på denne maskine.\r"
              "Installer pakken \"powershell\" fra Microsofts pakkearkiv og prøv igen.");
}

QString missingConsole() {
    return tr("Der findes intet terminalvindue på denne maskine.\rInstaller pakken \"xterm\" og prøv igen.");
}

// Catches Unicode category Other_Control only, such as a tab or newline inside a name.
bool hasControlChar(const QString& s) {
    for (QChar c : s)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// The checks every plan starts with; an empty plan message means "go on".
QString precheck(const QString& fileName, bool needsSaved) {
    // An empty name is an unsaved document: cscript and batch ask for a save, while run, edit and
    // goScript get an empty text and then return a Message plan with no text because they also
    // test fileName.isEmpty().
    if (fileName.isEmpty())
        return needsSaved ? tr("Gem dokumentet og prøv igen.") : QString();
    if (hasControlChar(fileName))
        return tr("Filnavnet indeholder et styretegn og kan ikke køres.");
    // A missing file or a folder gets the table text for code 2 through RunPlan::shellErrorText.
    if (!QFileInfo(fileName).isFile())
        return shellErrorText(2);
    return {};
}

Plan wineHost(const QString& fileName, const Platform& platform, const QStringList& hostArgs, bool console,
              bool cmd) {
    const QFileInfo fi(fileName);
    // Only the bare name is checked because only the bare name reaches cmd; the directory goes in
    // as the working folder, so its characters never pass through the command parser.
    if (cmd && !isCmdSafeName(fi.fileName()))
        return message(tr("Filnavnet \"%1\" kan ikke gives til kommandofortolkeren cmd.\r"
                          "Brug kun bogstaver, tal, mellemrum og tegnene . - _ i navnet.")
                           .arg(fi.fileName()));
    if (!platform.hasProgram(QStringLiteral("wine")))
        return message(missingProgram(QStringLiteral("wine"), QStringLiteral("wine")));
    if (console && !platform.hasConsole())
        return message(missingConsole());
    Plan p;
    // cmd and cscript run in a console, while wscript runs detached without one.
    p.action = console ? Action::Console : Action::Detached;
    p.program = QStringLiteral("wine");
    p.arguments = hostArgs;
    // For run("/home/u/a b.bat") the arguments become cmd, /c, "a b.bat" with working folder
    // /home/u; the blank passes isCmdSafeName.
    p.arguments << fi.fileName();
    p.workingFolder = fi.absolutePath();
    return p;
}

Plan powerShell(const QString& fileName, const Platform& platform) {
    if (!platform.hasProgram(QStringLiteral("pwsh")))
        return message(missingPwsh());
    if (!platform.hasConsole())
        return message(missingConsole());
    const QFileInfo fi(fileName);
    Plan p;
    p.action = Action::Console;
    p.program = QStringLiteral("pwsh");
    // -File keeps the path one argument whatever it holds.
    p.arguments = {QStringLiteral("-NoExit"), QStringLiteral("-ExecutionPolicy"),
                   QStringLiteral("Unrestricted"), QStringLiteral("-File"), fi.absoluteFilePath()};
    p.workingFolder = fi.absolutePath();
    return p;
}

Plan desktopOpen(const QString& fileName, const QString& verb, const Platform& platform, bool withFolder) {
    // Only the open verb depends on xdg-open; an edit plan is handed to Platform without a program
    // check.
    if (verb == QLatin1String("open") && !platform.hasProgram(QStringLiteral("xdg-open")))
        return message(missingProgram(QStringLiteral("xdg-open"), QStringLiteral("xdg-utils")));
    Plan p;
    p.action = Action::Open;
    p.program = QFileInfo(fileName).absoluteFilePath();
    p.verb = verb;
    // goScript passes false, so its plan keeps an empty workingFolder.
    if (withFolder)
        p.workingFolder = QFileInfo(fileName).absolutePath();
    return p;
}

} // namespace

// isLetterOrNumber is Unicode-wide, so "Æble-1.bat" passes while "a&b.bat", "a(1).bat" and the
// empty string fail.
bool isCmdSafeName(const QString& name) {
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (c.isLetterOrNumber() || c == u' ' || c == u'.' || c == u'-' || c == u'_')
            continue;
        return false;
    }
    return true;
}

Plan run(const QString& fileName, const Platform& platform) {
    if (const QString m = precheck(fileName, false); !m.isEmpty() || fileName.isEmpty())
        return message(m);
    // Lowercasing makes "X.VBS" and "x.vbs" take the same branch; suffix is the text after the
    // last dot, so "a.txt.bat" counts as bat.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("vbs"))
        return wineHost(fileName, platform, {QStringLiteral("wscript")}, false, false);
    if (ext == QLatin1String("bat") || ext == QLatin1String("cmd"))
        return wineHost(fileName, platform, {QStringLiteral("cmd"), QStringLiteral("/c")}, true, true);
    if (ext == QLatin1String("ps1"))
        return powerShell(fileName, platform);
    if (ext == QLatin1String("wsf"))
        return message(tr("Windows Script-filer (.wsf) kan ikke køres her: wine kan ikke afvikle dem."));
    return desktopOpen(fileName, QStringLiteral("open"), platform, true);
}

Plan edit(const QString& fileName, const Platform& platform) {
    if (const QString m = precheck(fileName, false); !m.isEmpty() || fileName.isEmpty())
        return message(m);
    return desktopOpen(fileName, QStringLiteral("edit"), platform, true);
}

Plan cscript(const QString& fileName, const Platform& platform) {
    if (const QString m = precheck(fileName, true); !m.isEmpty())
        return message(m);
    return wineHost(fileName, platform, {QStringLiteral("cscript")}, true, false);
}

Plan batch(const QString& fileName, const Platform& platform) {
    if (const QString m = precheck(fileName, true); !m.isEmpty())
        return message(m);
    // Compared case-insensitively, so "X.PS1" also goes to PowerShell.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("ps1"), Qt::CaseInsensitive) == 0)
        return powerShell(fileName, platform);
    return wineHost(fileName, platform, {QStringLiteral("cmd"), QStringLiteral("/k")}, true, true);
}

Plan goScript(const QString& fileName, const Platform& platform) {
    if (const QString m = precheck(fileName, false); !m.isEmpty() || fileName.isEmpty())
        return message(m);
    // This comparison is exact: "x.bat" gets cmd /k in a console, while "x.BAT" falls through to
    // desktopOpen.
    if (QFileInfo(fileName).suffix() == QLatin1String("bat")) {
        Plan p = wineHost(fileName, platform, {QStringLiteral("cmd"), QStringLiteral("/k")}, true, true);
        return p;
    }
    return desktopOpen(fileName, QStringLiteral("open"), platform, false);
}

QString shellErrorCaption() {
    return tr("Fejlinformation");
}

QString shellErrorText(int code) {
    // The program's one table; here every code has a text (above 32 the unknown-error one).
    return ::shellErrorText(code > 32 ? -1 : code);
}

namespace {

QString withQuery(const QString& base, const char* key, const QString& value) {
    // The value is percent-encoded whole: "+", "&", "#" and "%" reach the service as typed.
    return base + u'?' + QLatin1String(key) + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString googleSearchUrl(const QString& text) {
    return withQuery(QStringLiteral("https://www.google.com/search"), "q", text);
}

QString youtubeSearchUrl(const QString& text) {
    return withQuery(QStringLiteral("https://www.youtube.com/results"), "search_query", text);
}

QString feedbackUrl(const QString& page) {
    // The page is the base, and only the fixed subject value is encoded onto it.
    return withQuery(page, "strEmne", QStringLiteral("Dererez"));
}

} // namespace RunPlan
