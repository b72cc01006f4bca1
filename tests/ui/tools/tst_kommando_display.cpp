/*
 * A Qt Test integration case that runs a command line through Tkommandoform and the real
 * LinuxPlatform in a terminal. It is skipped when neither xterm nor x-terminal-emulator is on the
 * PATH. The working folder name holds a space and a non-ASCII letter, and the test checks the
 * output file the line writes there, then ends the terminal by its process id.
 */
#include "core/shell/Prompter.h"
#include "platform/LinuxPlatform.h"
#include "ui/tools/Tkommandoform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

// The command box runs its line in a real terminal on a real X server.
class TestKommandoDisplay : public QObject {
    Q_OBJECT
private slots:
    void runsTheLineInTheWorkingFolder() {
        if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty() &&
            QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator")).isEmpty())
            QSKIP("no terminal installed");
        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kommando æ XXXXXX"));
        LinuxPlatform platform;
        ScriptedPrompter prompter;
        Tkommandoform box(platform, prompter);
        box.workingFolder = [&] {
            return dir.path();
        };
        const QString out = dir.filePath(QStringLiteral("ud.txt"));
        // The single quotes keep $HOME literal for the shell, so the file should hold the folder
        // path and then the text "$HOME" unchanged.
        box.field()->setText(QStringLiteral("pwd > \"ud.txt\"; echo '$HOME' >> ud.txt"));
        box.run();
        QVERIFY(prompter.messages.isEmpty());
        // The platform records the terminal's process id, which the test uses to stop it at the
        // end.
        const qint64 pid = platform.lastConsolePid();
        QVERIFY(pid > 0);
        const auto written = [&] {
            QFile f(out);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // The terminal starts asynchronously, so the file is polled for up to 30 seconds until its
        // second line is written.
        QTRY_VERIFY_WITH_TIMEOUT(written().endsWith(QStringLiteral("$HOME\n")), 30000);
        QCOMPARE(written(), dir.path() + QStringLiteral("\n$HOME\n"));
        ::kill(pid_t(pid), SIGTERM);
    }
};

QTEST_MAIN(TestKommandoDisplay)
#include "tst_kommando_display.moc"
