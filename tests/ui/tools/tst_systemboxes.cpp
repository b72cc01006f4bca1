/*
 * Qt Test cases for the applets box TwaForm, the command box Tkommandoform and the WMI box
 * TwmiForm, all driven against a FakePlatform that records calls instead of acting. initTestCase
 * copies the data files of two folders from DEREREZ_SOURCE_DATA_DIR into the workspace program
 * folder, and each test reads those copies. The applets test replaces the box's findExecutable so
 * that only one program seems installed. The WMI test captures the files the box opens through its
 * openDocument hook. init clears recorded calls and messages before every test.
 */
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/tools/Tkommandoform.h"
#include "ui/tools/TwaForm.h"
#include "ui/tools/TwmiForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The applets box, the command box and the WMI box against a fake platform.
class TestSystemBoxes : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    FakePlatform m_platform;
    ScriptedPrompter m_prompter;
    std::unique_ptr<Workspace> m_ws;

private slots:
    void initTestCase() {
        m_ws = std::make_unique<Workspace>(m_platform, m_tmp.filePath(QStringLiteral("ws")));
        // Only the shipped folders these boxes read.
        for (const char* sub8 : {"Programfiler", "Window applets"}) {
            const QString sub = QString::fromUtf8(sub8);
            // The macro is a string literal, so it joins with "/" at compile time to form the
            // source folder.
            const QDir from(QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/") + sub);
            QDir().mkpath(m_ws->programdir() + sub);
            for (const QString& f : from.entryList(QDir::Files))
                QVERIFY(QFile::copy(from.filePath(f), m_ws->programdir() + sub + u'/' + f));
        }
    }
    void init() {
        m_platform.calls.clear();
        m_prompter.messages.clear();
    }

    // fonts.txt is removed before the box is built, and findExecutable finds only pavucontrol, so
    // "lyd" is enabled while "windows_firewall" is disabled with a tooltip naming the programs it
    // looked for.
    void appletButtons() {
        const QString folder = m_ws->programdir() + QStringLiteral("Window applets/");
        QFile::remove(folder + QStringLiteral("fonts.txt"));
        TwaForm box(folder, m_platform, m_prompter);
        box.findExecutable = [](const QString& p) {
            return p == QLatin1String("pavucontrol") ? QStringLiteral("/usr/bin/pavucontrol") : QString();
        };
        box.refresh();
        QVERIFY(box.button(QStringLiteral("lyd"))->isEnabled());
        QVERIFY(!box.button(QStringLiteral("windows_firewall"))->isEnabled());
        QVERIFY(box.button(QStringLiteral("windows_firewall"))
                    ->toolTip()
                    .endsWith(QStringLiteral("Ingen af disse programmer findes: gufw, firewall-config")));

        // A click makes exactly one startDetached call, with the full path findExecutable
        // returned.
        QTest::mouseClick(box.button(QStringLiteral("lyd")), Qt::LeftButton);
        QCOMPARE(m_platform.calls.size(), 1);
        QCOMPARE(m_platform.calls.first().what, QStringLiteral("startDetached"));
        QCOMPARE(m_platform.calls.first().args.first(), QStringLiteral("/usr/bin/pavucontrol"));

        // The script of a button was removed: the file-not-found message.
        QVERIFY(box.button(QStringLiteral("fonts"))->isEnabled());
        box.runApplets(QStringLiteral("fonts"));
        QCOMPARE(m_prompter.messages, QStringList{"Den specificerede fil blev ikke fundet."});
    }

    // Return runs the line through runInConsole as bash -c with a script that evals "$1" and then
    // stays interactive; "dererez" fills $0, the line is $1 and the working folder comes last.
    void commandBox() {
        Tkommandoform box(m_platform, m_prompter);
        box.workingFolder = [this] {
            return m_tmp.path();
        };
        box.show();
        box.field()->setText(QStringLiteral("ls \"a b\" | wc -l"));
        QTest::keyClick(box.field(), Qt::Key_Return);
        QCOMPARE(m_platform.calls.size(), 1);
        QCOMPARE(m_platform.calls.first().what, QStringLiteral("runInConsole"));
        QCOMPARE(m_platform.calls.first().args, (QStringList{"bash", "-c", "eval \"$1\"; exec bash -i",
                                                             "dererez", "ls \"a b\" | wc -l", m_tmp.path()}));
        QCOMPARE(box.field()->text(), QStringLiteral("ls \"a b\" | wc -l")); // kept

        // An empty field opens a plain interactive bash in the working folder.
        box.field()->clear();
        box.run();
        QCOMPARE(m_platform.calls.last().args, (QStringList{"bash", "-i", m_tmp.path()}));

        // When the console cannot be started, one message is shown.
        m_platform.consoleResult = false;
        box.run();
        QCOMPARE(m_prompter.messages.size(), 1);
        m_platform.consoleResult = true;

        // Escape hides the box and runs nothing, so the call count stays the same.
        const int before = int(m_platform.calls.size());
        QTest::keyClick(box.field(), Qt::Key_Escape);
        QVERIFY(box.isHidden());
        QCOMPARE(int(m_platform.calls.size()), before);
    }

    // With classes.txt removed only "hent" is enabled; fetching disables it and enables "indlaes",
    // and loading fills the class box under a placeholder first item, leaving both write buttons
    // off until a class is chosen.
    void wmiBox() {
        TwmiForm box(*m_ws, m_platform, m_prompter);
        QStringList opened;
        box.openDocument = [&](const QString& f) {
            opened << f;
        };
        QVERIFY(QFileInfo(box.wmiMappe()).isDir());
        QFile::remove(box.wmidir() + QStringLiteral("/classes.txt"));
        box.updateEnabled();
        QVERIFY(!box.button("indlaes")->isEnabled());
        QVERIFY(box.button("hent")->isEnabled());
        box.hentClasses();
        QVERIFY(!box.button("hent")->isEnabled()); // once a run
        QVERIFY(box.button("indlaes")->isEnabled());
        box.indlaesClasses();
        QVERIFY(!box.button("indlaes")->isEnabled());
        QCOMPARE(box.classBox()->itemText(0), QStringLiteral("Vælg en wmi class"));
        QVERIFY(!box.button("skriv")->isEnabled());
        QVERIFY(!box.button("skrivHtml")->isEnabled());

        QVERIFY(box.selectClass(QStringLiteral("Win32_Process")));
        QVERIFY(box.button("skrivHtml")->isEnabled());
        // skrivScript(true) writes a .vbs whose lines end in CRLF, opens it through openDocument
        // and then asks the platform to open the matching .html.
        box.skrivScript(true);
        const QString vbs = box.wmiMappe() + QStringLiteral("/Win32_Process_Html.vbs");
        QCOMPARE(opened.value(0), vbs);
        QFile f(vbs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("SELECT * FROM Win32_Process\")\r\n"));
        QVERIFY(bytes.contains("objItem.CommandLine"));
        QVERIFY(bytes.contains("K\xf8res")); // Windows-1252
        // The values of this machine open in the browser.
        QCOMPARE(m_platform.calls.last().what, QStringLiteral("shellOpen"));
        QCOMPARE(m_platform.calls.last().args.first(),
                 box.wmiMappe() + QStringLiteral("/Win32_Process.html"));

        // Win32_Share still gets its .vbs, along with a message, since no Linux source exists for
        // it.
        QVERIFY(box.selectClass(QStringLiteral("Win32_Share")));
        box.skrivScript(false);
        QCOMPARE(opened.last(), box.wmiMappe() + QStringLiteral("/Win32_Share.vbs"));
        QCOMPARE(m_prompter.messages.last(),
                 QStringLiteral("Klassen Win32_Share har ingen kilde på Linux; scriptet er til Windows."));

        // For Win32_OperatingSystem, skrivScript(false) opens a .txt file instead of the script.
        QVERIFY(box.selectClass(QStringLiteral("Win32_OperatingSystem")));
        box.skrivScript(false);
        QCOMPARE(opened.last(), box.wmiMappe() + QStringLiteral("/Win32_OperatingSystem.txt"));
    }
};

QTEST_MAIN(TestSystemBoxes)
#include "tst_systemboxes.moc"
