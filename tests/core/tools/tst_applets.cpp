/*
 * Qt Test cases for Applets, which turns applet files of command lines into commands, picks the
 * first command whose program a finder function can resolve, and starts it through a platform
 * object. Parsing, choosing and starting are tested as separate steps. parse yields the commands.
 * choose reads a file, resolves each program with the finder and records every program it named.
 * start hands the chosen command to a FakePlatform that records its calls. All files are written
 * into one temporary folder shared by the test methods.
 */
#include "core/common/ShellError.h"
#include "core/shell/TextFile.h"
#include "core/tools/Applets.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestApplets : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Stands in for a program search: only "pavucontrol" and "odbcinst" resolve, to a path under
    // /usr/bin/. Every other name gives an empty string, which choose treats as not installed.
    static QString finder(const QString& p) {
        return p == QLatin1String("pavucontrol") || p == QLatin1String("odbcinst")
                   ? QStringLiteral("/usr/bin/") + p
                   : QString();
    }

private slots:
    // The 20 buttons are split at indexes 5/6 and 12/13 into groups 0, 1 and 2, so these checks
    // pin both edges of the middle group.
    void buttonsInThreeGroups() {
        const auto b = Applets::buttons();
        QCOMPARE(b.size(), 20);
        QCOMPARE(b.first().caption, QStringLiteral("Kontrolpanel"));
        QCOMPARE(b.first().base, QStringLiteral("kontrolpanel"));
        QCOMPARE(b.at(5).group, 0);
        QCOMPARE(b.at(6).group, 1);
        QCOMPARE(b.at(12).group, 1);
        QCOMPARE(b.at(13).group, 2);
        QCOMPARE(b.last().base, QStringLiteral("game_controllers"));
    }

    // Of the eight lines, the comment, the empty and blank lines, a "konsol:" with nothing after
    // it and an empty quoted program all yield no command, leaving 3. Quoted words keep their
    // inner blanks as one argument.
    void parsesArgumentFormAndSkipsBadLines() {
        const auto cmds =
            Applets::parse({"# kommentar", "", "   ", "gnome-control-center sound", "konsol: odbcinst -q -s",
                            "konsol:", "\"\"", "prog \"to ord\" \"x y\""});
        QCOMPARE(cmds.size(), 3);
        QCOMPARE(cmds.at(0).program, QStringLiteral("gnome-control-center"));
        QCOMPARE(cmds.at(0).arguments, QStringList{"sound"});
        QVERIFY(cmds.at(1).console);
        QCOMPARE(cmds.at(1).arguments, (QStringList{"-q", "-s"}));
        QCOMPARE(cmds.at(2).arguments, (QStringList{"to ord", "x y"}));
    }

    void choosesFirstInstalledAndStarts() {
        const QString lyd = m_tmp.filePath(QStringLiteral("lyd.txt"));
        // gnome-control-center is unknown to finder, so the second line wins and its program
        // becomes the resolved path. programs still lists every program the file names, in file
        // order.
        TextFile::writeLines(lyd, {"gnome-control-center sound", "pavucontrol", "konsol: odbcinst -q -s"});
        auto c = Applets::choose(lyd, &finder);
        QVERIFY(c.fileFound && c.found);
        QCOMPARE(c.command.program, QStringLiteral("/usr/bin/pavucontrol"));
        QCOMPARE(c.programs, (QStringList{"gnome-control-center", "pavucontrol", "odbcinst"}));
        FakePlatform p;
        // A plain command is started detached. The console command below goes through runInConsole
        // with the resolved path first, then its arguments.
        QCOMPARE(Applets::start(c, p), 42);
        QCOMPARE(p.calls.last().what, QStringLiteral("startDetached"));

        const QString odbc = m_tmp.filePath(QStringLiteral("ODBC.txt"));
        TextFile::writeLines(odbc, {"konsol: odbcinst -q -s"});
        c = Applets::choose(odbc, &finder);
        QCOMPARE(Applets::start(c, p), 42);
        QCOMPARE(p.calls.last().what, QStringLiteral("runInConsole"));
        QCOMPARE(p.calls.last().args.mid(0, 3), (QStringList{"/usr/bin/odbcinst", "-q", "-s"}));

        // When the console launch fails, start gives 2, the same code as a missing file.
        p.consoleResult = false;
        QCOMPARE(Applets::start(c, p), 2);
    }

    void missingFileAndMissingPrograms() {
        FakePlatform p;
        auto c = Applets::choose(m_tmp.filePath(QStringLiteral("findes-ikke.txt")), &finder);
        QVERIFY(!c.fileFound);
        // Nothing is started for a missing file: start returns 2 and the platform records no call.
        // shellErrorText turns that code into the message checked.
        QCOMPARE(Applets::start(c, p), 2);
        QCOMPARE(shellErrorText(2), QStringLiteral("Den specificerede fil blev ikke fundet."));
        QVERIFY(p.calls.isEmpty());

        const QString none = m_tmp.filePath(QStringLiteral("none.txt"));
        TextFile::writeLines(none, {"gufw", "firewall-config"});
        c = Applets::choose(none, &finder);
        QVERIFY(c.fileFound && !c.found);
        // missingHint puts the prefix, a blank and the comma-separated programs into one line.
        QCOMPARE(Applets::missingHint(QStringLiteral("Hint"), c.programs),
                 QStringLiteral("Hint Ingen af disse programmer findes: gufw, firewall-config"));
    }

    void commandLineIsOneArgument() {
        // bash -c takes the script, then "dererez" as $0 and the whole line as $1, so the line is
        // evaluated once as given, with quotes and $HOME left to the shell, and an interactive
        // bash follows. A blank line gives only "-i".
        const auto c = Applets::consoleCommand(QStringLiteral("ls \"a b\"; echo $HOME"));
        QCOMPARE(c.program, QStringLiteral("bash"));
        QCOMPARE(c.arguments,
                 (QStringList{"-c", "eval \"$1\"; exec bash -i", "dererez", "ls \"a b\"; echo $HOME"}));
        QCOMPARE(Applets::consoleCommand(QStringLiteral("  ")).arguments, QStringList{"-i"});
    }

    void shippedAppletFilesParse() {
        // Each button's base name must name a .txt file in the shipped applet folder, and that
        // file must parse to at least one command. The base name is printed when a check fails.
        const QString dir = QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Window applets/");
        for (const auto& b : Applets::buttons()) {
            bool exists = false;
            const QStringList lines = TextFile::readLines(dir + b.base + QStringLiteral(".txt"), &exists);
            QVERIFY2(exists, qPrintable(b.base));
            QVERIFY2(!Applets::parse(lines).isEmpty(), qPrintable(b.base));
        }
    }
};

QTEST_GUILESS_MAIN(TestApplets)
#include "tst_applets.moc"
