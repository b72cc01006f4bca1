/*
 * Qt Test cases for TftpForm, the box that edits and names FTP connections, and for FtpTools,
 * which uploads a document over a live TestFtpServer started once on a temporary folder that holds
 * a www subfolder. Named connections are stored one file per name in the ftpmappe option folder,
 * while ftpegenskaber.txt holds the current connection and is written by each test that needs a
 * known starting state. Upload tests wait on the uploadFinished signal, whose first argument tells
 * success, and read the transfer report from a QPlainTextEdit. init clears the prompter's
 * messages, questions and scripted answers and the platform's calls before every test.
 */
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/tools/TestFtpServer.h"
#include "platform/FakePlatform.h"
#include "ui/tools/FtpTools.h"
#include "ui/tools/TftpForm.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Answer = Prompter::Answer;

class TestFtpTools : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    FakePlatform m_platform;
    ScriptedPrompter m_prompter;
    std::unique_ptr<Workspace> m_ws;
    // Serves the folder held in m_served; start returns the listening port, which the tests write
    // into the settings file.
    TestFtpServer m_server;
    QString m_served;

    QString options(const QString& name) const { return m_ws->option(name); }
    // Finds a line edit by object name; a missing name gives nullptr and a crash, so the names
    // must match the form's fields.
    void setField(TftpForm& f, const char* name, const QString& text) {
        f.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    }

private slots:
    void initTestCase() {
        m_ws = std::make_unique<Workspace>(m_platform, m_tmp.filePath(QStringLiteral("ws")));
        QDir().mkpath(m_ws->optdir());
        m_served = m_tmp.filePath(QStringLiteral("served"));
        QDir().mkpath(m_served + QStringLiteral("/www"));
        QVERIFY(m_server.start(m_served) > 0);
    }
    void init() {
        m_prompter.messages.clear();
        m_prompter.asked.clear();
        m_prompter.answers.clear();
        m_platform.calls.clear();
    }

    // With no settings file the form starts with port 21 and folder "/", creates the ftpmappe
    // folder and masks the password field.
    void firstShowingHasDefaultsAndFolder() {
        QFile::remove(options(QStringLiteral("ftpegenskaber.txt")));
        TftpForm f(*m_ws, m_platform, m_prompter);
        QCOMPARE(f.connection().port, QStringLiteral("21"));
        QCOMPARE(f.connection().folder, QStringLiteral("/"));
        QVERIFY(QFileInfo(options(QStringLiteral("ftpmappe"))).isDir());
        QVERIFY(f.findChild<QLineEdit*>(QStringLiteral("password"))->echoMode() == QLineEdit::Password);
    }

    // Empty names and names containing "/" or ".." are each rejected with a message, and nothing
    // is written.
    void namedConnections() {
        TftpForm f(*m_ws, m_platform, m_prompter);
        f.gemForbindelse();
        QCOMPARE(m_prompter.messages.takeLast(), QStringLiteral("Der mangler et filnavn."));
        for (const char* bad : {"../ud", "a/b", ".."}) {
            setField(f, "gemSom", QString::fromLatin1(bad));
            f.gemForbindelse();
            QVERIFY(!m_prompter.messages.isEmpty());
        }
        QCOMPARE(f.connectionNames(), QStringList());

        setField(f, "host", QStringLiteral("web.example"));
        setField(f, "user", QStringLiteral("ida"));
        setField(f, "password", QStringLiteral("pw"));
        // The names come back sorted without regard to case (Alfa, beta, zeta); the saved file has
        // seven lines, and its fourth line is empty even though a password was typed.
        for (const char* name : {"zeta", "Alfa", "beta"}) {
            setField(f, "gemSom", QString::fromLatin1(name));
            f.gemForbindelse();
        }
        QCOMPARE(f.connectionNames(), (QStringList{"Alfa", "beta", "zeta"}));
        QCOMPARE(TextFile::readLines(options(QStringLiteral("ftpmappe/beta.txt"))),
                 (QStringList{"web.example", "21", "ida", "", "/", "0", "0"}));

        // Overwrite only after "Ja".
        setField(f, "host", QStringLiteral("other"));
        // The scripted "No" answers the overwrite question, so beta.txt keeps its old host.
        m_prompter.answers = {Answer::No};
        f.gemForbindelse();
        QCOMPARE(m_prompter.asked.last(),
                 QStringLiteral("beta\neksisterer allerede.\nSkal den overskrives?"));
        QCOMPARE(TextFile::readLines(options(QStringLiteral("ftpmappe/beta.txt"))).first(),
                 QStringLiteral("web.example"));

        // nyForbindelse clears the fields and vaelgForbindelse reloads the saved connection by
        // name.
        f.nyForbindelse();
        f.vaelgForbindelse(QStringLiteral("beta"));
        QCOMPARE(f.connection().host, QStringLiteral("web.example"));

        // A "Yes" to the delete question sends the file to the platform's trash and resets the
        // fields as nyForbindelse does.
        m_prompter.answers = {Answer::Yes};
        f.sletForbindelse();
        QCOMPARE(m_prompter.asked.last(),
                 QStringLiteral("Skal forbindelsen:\nbeta\nslettes til papirkurven?"));
        QCOMPARE(m_platform.count(QStringLiteral("moveToTrash")), 1);
        QCOMPARE(f.connection().host, QString()); // reset as by "Ny"

        // A connection whose file went meanwhile.
        QFile::remove(options(QStringLiteral("ftpmappe/zeta.txt")));
        // Deleting a name whose file no longer exists shows a message but still resets the fields,
        // port back to "21".
        setField(f, "gemSom", QStringLiteral("zeta"));
        setField(f, "host", QStringLiteral("h"));
        f.sletForbindelse();
        QCOMPARE(m_prompter.messages.last(), QStringLiteral("Filen blev ikke fundet."));
        QCOMPARE(f.connection().host, QString());
        QCOMPARE(f.connection().port, QStringLiteral("21"));
    }

    // The old file has eight lines, the password in clear at index 5 and folder "/www"; FtpTools
    // reads it, and shutdown later rewrites it in the newer nine-line form.
    void uploadReportsAndSavesProtected() {
        // An old settings file with the password in clear.
        TextFile::writeLines(
            options(QStringLiteral("ftpegenskaber.txt")),
            {"5", "6", "127.0.0.1", QString::number(m_server.port()), "tester", "hemmelig", "/www", "1"});
        QWidget parent;
        FtpTools tools(*m_ws, m_platform, m_prompter, &parent);
        QPlainTextEdit report;
        report.show();
        const QString file = m_tmp.filePath(QStringLiteral("side æ.html"));
        TextFile::writeLines(file, {"<p>x</p>"});
        // With a document reported open, the outcome is left to the report rather than a prompter
        // message.
        tools.anyDocument = [] {
            return true;
        };
        QSignalSpy done(&tools, &FtpTools::uploadFinished);
        // The empty callback is the save step, which is only called for an unnamed document.
        tools.uploadDocument(file, &report, {});
        // Waits up to 20 seconds for the transfer to finish; the signal's first argument is true
        // on success.
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), true);
        // The report masks the PASS command and never contains the clear password; its last line
        // is "Disconnected.".
        const QStringList lines = report.toPlainText().split(u'\n');
        QCOMPARE(lines.last(), QStringLiteral("Disconnected."));
        QVERIFY(lines.contains(QStringLiteral("PASS ****")));
        QVERIFY(!report.toPlainText().contains(QStringLiteral("hemmelig")));
        // The file name holds a space and a non-ASCII letter, checking that it reaches the
        // server's /www folder intact.
        QVERIFY(QFile::exists(m_served + QStringLiteral("/www/side æ.html")));
        QVERIFY(m_prompter.messages.isEmpty()); // a document is open: the report tells

        // Shutting down rewrites the settings: from index 2 on, the password gains the "enc:"
        // prefix and a ninth line "0" is added.
        tools.shutdown();
        QCOMPARE(TextFile::readLines(options(QStringLiteral("ftpegenskaber.txt"))).mid(2),
                 (QStringList{"127.0.0.1", QString::number(m_server.port()), "tester", "enc:hemmelig", "/www",
                              "1", "0"}));
    }

    // The folder "/mangler" does not exist on the server, so the upload reports false, clears the
    // earlier report text and shows exactly one message that is not the success text.
    void failedUploadIsNoSuccess() {
        TextFile::writeLines(options(QStringLiteral("ftpegenskaber.txt")),
                             {"5", "6", "127.0.0.1", QString::number(m_server.port()), "tester",
                              "enc:hemmelig", "/mangler", "1", "0"});
        QWidget parent;
        FtpTools tools(*m_ws, m_platform, m_prompter, &parent);
        QPlainTextEdit report;
        report.show();
        report.setPlainText(QStringLiteral("gammel rapport"));
        const QString file = m_tmp.filePath(QStringLiteral("a.txt"));
        TextFile::writeLines(file, {"a"});
        QSignalSpy done(&tools, &FtpTools::uploadFinished);
        tools.uploadDocument(file, &report, {});
        QVERIFY(done.wait(20000));
        QCOMPARE(done.first().first().toBool(), false);
        QVERIFY(!report.toPlainText().contains(QStringLiteral("gammel rapport")));
        QCOMPARE(report.toPlainText().split(u'\n').last(), QStringLiteral("Disconnected."));
        QCOMPARE(m_prompter.messages.size(), 1);
        QVERIFY(m_prompter.messages.first() != QStringLiteral("Filen er uploaded til server."));
    }

    // An empty file name runs the save callback and starts no transfer.
    void unnamedDocumentIsSavedNotSent() {
        QWidget parent;
        FtpTools tools(*m_ws, m_platform, m_prompter, &parent);
        bool saved = false;
        tools.uploadDocument(QString(), nullptr, [&] { saved = true; });
        QVERIFY(saved);
        QVERIFY(!tools.job().busy());
    }

    // Without a settings file, uploadFile opens the form first.
    void missingDataOffersTheBoxOnce() {
        QFile::remove(options(QStringLiteral("ftpegenskaber.txt")));
        QWidget parent;
        FtpTools tools(*m_ws, m_platform, m_prompter, &parent);
        const QString file = m_tmp.filePath(QStringLiteral("b.txt"));
        TextFile::writeLines(file, {"b"});
        // "Anvend" with the data still empty: dropped silently, the settings written.
        QTimer::singleShot(0, tools.form(), [&] { tools.form()->accept(); });
        QVERIFY(!tools.uploadFile(file, nullptr));
        QVERIFY(m_prompter.messages.isEmpty());
        QCOMPARE(TextFile::readLines(options(QStringLiteral("ftpegenskaber.txt"))).size(), 9);
    }
};

QTEST_MAIN(TestFtpTools)
#include "tst_ftptools.moc"
