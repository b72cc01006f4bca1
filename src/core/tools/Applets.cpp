/*
 * Lists the applet buttons, reads command files, picks the first command whose program can be
 * found, and starts it on the platform. choose() reads a file through TextFile, runs its lines
 * through parse(), and asks the caller's finder for each program in turn. Its Choice feeds
 * start(), which runs the command in a console or detached, and it feeds missingHint(), which
 * names every listed program when none was found. consoleCommand() builds a console command on its
 * own, without a file.
 */
#include "core/tools/Applets.h"

#include "core/shell/TextFile.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace Applets {

// The captions and hints are plain C strings in a static table, marked with QT_TRANSLATE_NOOP so
// translation tools collect them; they are translated only when the list is built.
QList<Button> buttons() {
    struct Row {
        const char* caption;
        const char* hint;
        const char* base;
    };
    static const Row rows[] = {
        {QT_TRANSLATE_NOOP("Applets", "Kontrolpanel"),
         QT_TRANSLATE_NOOP("Applets",
                           "Åbner kontrolpanelet med adgang til forskellige computerindstillinger"),
         "kontrolpanel"},
        {QT_TRANSLATE_NOOP("Applets", "Sikkerhed"),
         QT_TRANSLATE_NOOP("Applets", "Åbner kontrolpanelets side der angår sikkerhed og vedligeholdelse"),
         "actioncenter"},
        {QT_TRANSLATE_NOOP("Applets", "Windows firewall"),
         QT_TRANSLATE_NOOP("Applets", "Åbner kontrolpanelets side der angår Windows firewall"),
         "windows_firewall"},
        {QT_TRANSLATE_NOOP("Applets", "Programmer"),
         QT_TRANSLATE_NOOP("Applets", "Åbner kontrolpanelets side Programmer/Fjern et program"),
         "add_remove_programmer"},
        {QT_TRANSLATE_NOOP("Applets", "Brugerkonti"),
         QT_TRANSLATE_NOOP("Applets", "Åbner kontrolpanelets side Brugerkonti/Brugerkonti"), "bruger_konti"},
        {QT_TRANSLATE_NOOP("Applets", "Netværks forbindelser"),
         QT_TRANSLATE_NOOP("Applets", "Fører til Kontrolpanel/Netværk og internet/Netværksforbindelser"),
         "net_forbindelser"},
        {QT_TRANSLATE_NOOP("Applets", "Skærmopløsning"),
         QT_TRANSLATE_NOOP(
             "Applets", "Fører til Kontrolpanel/Udseende og personlige indstillinger/Skærm/Skærmopløsning"),
         "vis_egenskaber"},
        {QT_TRANSLATE_NOOP("Applets", "Strømstyring"),
         QT_TRANSLATE_NOOP("Applets", "Fører til Kontrolpanel/Hardware og lyd/Strømstyring"),
         "power_options"},
        {QT_TRANSLATE_NOOP("Applets", "Internet indstillinger"),
         QT_TRANSLATE_NOOP("Applets", "Åbner en dialogboks med indstillinger for internettet"),
         "internet_egenskaber"},
        {QT_TRANSLATE_NOOP("Applets", "Enhedshåndtering"),
         QT_TRANSLATE_NOOP("Applets", "Viser en liste over enheder i computeren eller forbundet hermed"),
         "enhedshåndtering"},
        {QT_TRANSLATE_NOOP("Applets", "System oplysninger"),
         QT_TRANSLATE_NOOP("Applets", "Åbner en oversigt med oplysninger om systemets elementer"),
         "systemoplysninger"},
        {QT_TRANSLATE_NOOP("Applets", "Egenskaber for system"),
         QT_TRANSLATE_NOOP("Applets", "Åbner en dialogboks med egenskaber for system"), "system_egenskaber"},
        {QT_TRANSLATE_NOOP("Applets", "ODBC"),
         QT_TRANSLATE_NOOP("Applets", "Åbner ODBC datakildeadministrator boksen"), "ODBC"},
        {QT_TRANSLATE_NOOP("Applets", "Dato og klokken"),
         QT_TRANSLATE_NOOP("Applets", "Åbner boks med mulighed for at indstille dato og klokkeslet"),
         "dato_tid"},
        {QT_TRANSLATE_NOOP("Applets", "Område"),
         QT_TRANSLATE_NOOP("Applets",
                           "Åbner en boks med mulighed for at bestemme sprog, dato og klokkesletsformater"),
         "region_sprog-info"},
        {QT_TRANSLATE_NOOP("Applets", "Lyd"),
         QT_TRANSLATE_NOOP("Applets",
                           "Åbner en boks angående afspilning, optagelse, lyde samt kommunikation"),
         "lyd"},
        {QT_TRANSLATE_NOOP("Applets", "Egenskaber for mus"),
         QT_TRANSLATE_NOOP("Applets", "Åbner boks hvor der kan bestemmes egenskaber for mus"),
         "mus_egenskaber"},
        {QT_TRANSLATE_NOOP("Applets", "Telefon og modem"),
         QT_TRANSLATE_NOOP("Applets", "Åbner boksen Telefon og modem"), "telefon_modem"},
        {QT_TRANSLATE_NOOP("Applets", "Skrifttyper"),
         QT_TRANSLATE_NOOP("Applets",
                           "Fører til Kontrolpanel/Udseende og personlige indstillinger/Skrifttyper"),
         "fonts"},
        {QT_TRANSLATE_NOOP("Applets", "Spilleenheder"),
         QT_TRANSLATE_NOOP("Applets", "Fører til boksen Spilleenheder"), "game_controllers"},
    };
    QList<Button> out;
    int i = 0;
    // The last value comes from the row's position: rows 0–5 get 0, rows 6–12 get 1, and rows
    // 13–19 (seven rows) get 2. Inserting a row shifts every later row across these bounds.
    for (const Row& r : rows) {
        out.append({QCoreApplication::translate("Applets", r.caption),
                    QCoreApplication::translate("Applets", r.hint), QString::fromUtf8(r.base),
                    i < 6    ? 0
                    : i < 13 ? 1
                             : 2});
        ++i;
    }
    return out;
}

// Each line is trimmed first. Blank lines and lines starting with '#' are skipped.
QList<Command> parse(const QStringList& lines) {
    QList<Command> out;
    for (const QString& raw : lines) {
        QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        Command c;
        // The prefix "konsol:" is 7 characters long. It marks a console command and is cut off
        // before the rest is split.
        if (line.startsWith(QLatin1String("konsol:"))) {
            c.console = true;
            line = line.mid(7).trimmed();
        }
        // splitCommand honours quotes, so a quoted program path with spaces stays one word. A line
        // that yields no words, or an empty first word (for example a bare "konsol:"), adds no
        // command.
        QStringList words = QProcess::splitCommand(line);
        if (words.isEmpty() || words.first().isEmpty())
            continue;
        c.program = words.takeFirst();
        c.arguments = words;
        out.append(c);
    }
    return out;
}

// A directory or an unreadable path leaves fileFound false, and programs stays empty. The loop
// goes on after a match so that programs still lists every command in the file. Only the first
// command whose finder result is non-empty is kept, with its program replaced by the resolved
// executable.
Choice choose(const QString& file, const Finder& findExecutable) {
    Choice choice;
    bool exists = false;
    const QStringList lines = TextFile::readLines(file, &exists);
    choice.fileFound = exists && QFileInfo(file).isFile();
    if (!choice.fileFound)
        return choice;
    for (const Command& c : parse(lines)) {
        choice.programs << c.program;
        if (choice.found)
            continue;
        const QString exe = findExecutable(c.program);
        if (!exe.isEmpty()) {
            choice.found = true;
            choice.command = c;
            choice.command.program = exe;
        }
    }
    return choice;
}

// Returns 42 when the platform reports a successful launch. It returns 2 when there was no file,
// no program was found, or the launch failed.
int start(const Choice& choice, Platform& platform) {
    if (!choice.fileFound || !choice.found)
        return 2;
    const Command& c = choice.command;
    const bool ok = c.console ? platform.runInConsole(c.program, c.arguments, {})
                              : platform.startDetached(c.program, c.arguments, {});
    return ok ? 42 : 2;
}

// Example: the hint "Lyd", given the programs a and b, becomes "Lyd Ingen af disse programmer
// findes: a, b" before translation.
QString missingHint(const QString& hint, const QStringList& programs) {
    return hint + u' ' +
           QCoreApplication::translate("Applets", "Ingen af disse programmer findes: %1")
               .arg(programs.join(QStringLiteral(", ")));
}

// A blank line gives a plain interactive bash. Otherwise the line travels as positional argument
// $1 ("dererez" fills $0), so the script never has to quote it. The script evals it, then exec's
// an interactive bash so the console stays open.
Command consoleCommand(const QString& line) {
    Command c;
    c.console = true;
    c.program = QStringLiteral("bash");
    if (line.trimmed().isEmpty())
        c.arguments = {QStringLiteral("-i")};
    else
        c.arguments = {QStringLiteral("-c"), QStringLiteral("eval \"$1\"; exec bash -i"),
                       QStringLiteral("dererez"), line};
    return c;
}

} // namespace Applets
