/*
 * Runs the built CLI's upload command as a child process against a local test FTP server, and
 * checks its exit code, its stdout report and its stderr. initTestCase builds one temporary tree
 * that every test shares: a server root with a www folder, a workspace, a config folder passed to
 * the child as XDG_CONFIG_HOME, and two connection settings files. Every test therefore depends on
 * initTestCase running first. run starts the program on that workspace, with the password only in
 * the environment. local puts each input file in its own numbered folder, so two files with the
 * same name never overwrite each other. The cases cover a full upload, per-file failures (exit 1),
 * argument refusals made before connecting (exit 2) and connection failures (exit 3).
 */
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/tools/TestFtpServer.h"
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// dererez-cli upload against a real server, as a script would run it.
class TestCliUpload : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    // m_options is taken from Workspace::optdir rather than built by hand, so the settings files
    // land wherever the program itself looks for them.
    QString m_root, m_ws, m_config, m_options;
    // Serves m_root from initTestCase on; its port is written into both settings files.
    TestFtpServer m_server;

    // code stays -1 when the child did not exit normally, so a crash never passes as exit code 0.
    struct Run {
        int code = -1;
        QString out;
        QString err;
    };
    // A null password means the variable is left unset; an empty but non-null one would set it to
    // an empty value.
    Run run(const QStringList& args, const QString& password = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        // Removed first, so a password already in the test runner's environment cannot reach the
        // child.
        env.remove(QStringLiteral("DEREREZ_FTP_PASSWORD"));
        if (!password.isNull())
            env.insert(QStringLiteral("DEREREZ_FTP_PASSWORD"), password);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DEREREZ_CLI_PATH),
                QStringList{QStringLiteral("upload"), QStringLiteral("--workspace"), m_ws} + args);
        // QVERIFY expands to a bare return, which cannot compile in a function that returns Run.
        // The lambda takes that return, so a timeout is recorded as a failure and run still
        // returns what output it has.
        [&] {
            QVERIFY(p.waitForFinished(60000));
        }();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // m_count is raised before use, so the first file goes to local/1 and later calls get fresh
    // folders. Two calls with the same name give different full paths, which the duplicate-name
    // refusal case relies on.
    QString local(const QString& name, const QByteArray& bytes) {
        const QString dir = m_tmp.filePath(QStringLiteral("local/") + QString::number(++m_count));
        QDir().mkpath(dir);
        QFile f(dir + u'/' + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Shared by every test and never reset.
    int m_count = 0;

private slots:
    void initTestCase() {
        m_root = m_tmp.filePath(QStringLiteral("server"));
        m_ws = m_tmp.filePath(QStringLiteral("ws"));
        m_config = m_tmp.filePath(QStringLiteral("config"));
        QDir().mkpath(m_root + QStringLiteral("/www"));
        // The key file lies under m_config, the same folder the child gets as XDG_CONFIG_HOME, and
        // platform.protect below uses it to store the password.
        LinuxPlatform platform(m_config + QStringLiteral("/dererez/key"));
        m_options = Workspace(platform, m_ws).optdir();
        QDir().mkpath(m_options + QStringLiteral("/ftpmappe"));
        QVERIFY(m_server.start(m_root) > 0);
        const QString port = QString::number(m_server.port());
        // The current connection with a protected password, and a named one without a password.
        QVERIFY(TextFile::writeLines(
            m_options + QStringLiteral("/ftpegenskaber.txt"),
            {"0", "0", "127.0.0.1", port, "tester", platform.protect("hemmelig"), "/www/", "1", "0"}));
        // The file name ro is the name given to --connection. Its password field is empty, so runs
        // with this connection pass the password through the environment.
        QVERIFY(TextFile::writeLines(m_options + QStringLiteral("/ftpmappe/ro.txt"),
                                     {"127.0.0.1", port, "ro", "", "/www", "0", "0"}));
    }

    // The report has one tab-separated line per file (status, remote path, byte count), then a
    // count line. The file names include a blank, a non-ASCII letter and '#', and one file is
    // empty and reports 0 bytes. The settings file is read before and after, so any rewrite of it
    // by the upload fails the test.
    void sendsFilesWithExactReport() {
        const QString settings = m_options + QStringLiteral("/ftpegenskaber.txt");
        const QByteArray before = [&] {
            QFile f(settings);
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // Each file sits in its own local folder, yet all three land in /www/, the folder stored
        // in the current connection.
        const Run r = run({local(QStringLiteral("a.html"), "abc"), local(QStringLiteral("æ ø#.txt"), "xy"),
                           local(QStringLiteral("tom"), "")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("OK\t/www/a.html\t3\nOK\t/www/æ ø#.txt\t2\nOK\t/www/tom\t0\n"
                                       "Uploadet: 3 af 3\n"));
        QCOMPARE(r.code, 0);
        // Proves the odd name reached the server literally, not only in the report.
        QVERIFY(QFile::exists(m_root + QStringLiteral("/www/æ ø#.txt")));
        QFile f(settings);
        f.open(QIODevice::ReadOnly);
        QCOMPARE(f.readAll(), before); // nothing written
    }

    void failuresPerFile() {
        // The named connection may not store: every file fails at sending.
        const QString a = local(QStringLiteral("a.txt"), "1");
        // A failed file gives a line with FEJL, the local path, the stage that failed (send here,
        // mappe below) and a reason, and the run exits with 1.
        Run r = run({QStringLiteral("--connection"), QStringLiteral("ro"), a}, QStringLiteral("hemmelig"));
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.startsWith(QStringLiteral("FEJL\t") + a + QStringLiteral("\tsend\t")),
                 qPrintable(r.out));
        QVERIFY(r.out.endsWith(QStringLiteral("\nUploadet: 0 af 1\n")));

        // This run uses the current connection but a folder that does not exist under the server
        // root, so the failure comes at the folder stage.
        r = run({QStringLiteral("--folder"), QStringLiteral("/ingen"), a});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.startsWith(QStringLiteral("FEJL\t") + a + QStringLiteral("\tmappe\t")),
                 qPrintable(r.out));
    }

    void connectionFailuresLeaveStdoutEmpty_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("password");
        // forkert differs from the stored hemmelig, so the run only fails if the environment
        // password takes precedence over the stored one.
        QTest::newRow("wrong password") << QStringList{} << "forkert";
        // QString() is null, so no password variable is set and the stored one is used.
        QTest::newRow("TLS to a plain server") << QStringList{"--tls"} << QString();
        QTest::newRow("nothing listens") << QStringList{"--port", "1"} << QString();
    }
    // A connection failure exits with 3 before any per-file line, so stdout stays empty. The
    // stored password must never appear in the error text.
    void connectionFailuresLeaveStdoutEmpty() {
        QFETCH(QStringList, args);
        QFETCH(QString, password);
        const Run r = run(args + QStringList{local(QStringLiteral("b.txt"), "b")}, password);
        QCOMPARE(r.code, 3);
        QCOMPARE(r.out, QString());
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!r.err.contains(QStringLiteral("hemmelig")));
    }

    void refusedBeforeConnecting_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no file") << QStringList{};
        // The password is not accepted as an option; it reaches the program only through the
        // environment.
        QTest::newRow("unknown option") << QStringList{"--password", "x", "f"};
        QTest::newRow("unreadable file") << QStringList{"/findes/ikke.txt"};
        QTest::newRow("connection missing") << QStringList{"--connection", "ingen", "F"};
        // A name containing .. is refused before any file outside the connections folder is
        // opened.
        QTest::newRow("connection name with ..") << QStringList{"--connection", "../ftpegenskaber", "F"};
        QTest::newRow("port no number") << QStringList{"--port", "abc", "F"};
        // FTP commands are ended by a line break, so a folder holding CR LF is refused outright.
        QTest::newRow("folder with line break") << QStringList{"--folder", "/www\r\nDELE a.html", "F"};
        QTest::newRow("missing data") << QStringList{"--host", "", "F"};
        // F and G are two different local files that are both named same.txt, so both would go to
        // the same remote path.
        QTest::newRow("two files of one name") << QStringList{"F", "G"};
    }
    // F and G in the data are swapped for real paths here. Every refusal must exit with 2 with an
    // empty stdout, and same.txt must never reach the server.
    void refusedBeforeConnecting() {
        QFETCH(QStringList, args);
        const QString f = local(QStringLiteral("same.txt"), "x");
        const QString g = local(QStringLiteral("same.txt"), "y");
        for (QString& a : args)
            a = a == QLatin1String("F") ? f : a == QLatin1String("G") ? g : a;
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.out, QString());
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!QFile::exists(m_root + QStringLiteral("/www/same.txt")));
    }
};

QTEST_GUILESS_MAIN(TestCliUpload)
#include "tst_cli_upload.moc"
