/*
 * Qt Test cases for FtpSession uploads against TestFtpServer, a local server that serves a
 * temporary folder. An upload goes through the stages Connect, Folder, Send and Rename, ending
 * with RNTO onto the target name. The tests check that a failure at any stage leaves the old
 * remote file as it was and no *.dererez.tmp file behind. One plain server is started in
 * initTestCase and shared by the tests. Throttled and TLS servers are started inside single tests,
 * and a logging callback collects the protocol lines a session reports.
 */
#include "core/tools/FtpUpload.h"
#include "core/tools/TestFtpServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

#include <signal.h>

using Stage = FtpSession::Stage;

class TestFtpUpload : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;
    QString m_root;  // served
    QString m_local; // files to send
    // Started once in initTestCase. Its port is the default port in target().
    TestFtpServer m_plain;

    // Returns "<missing>" for an absent file, so a missing upload can never equal the empty
    // content of the empty-file row.
    static QByteArray readAll(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Overwrites the file on each call, so reusing a name gives the next upload new content.
    QString localFile(const QString& name, const QByteArray& bytes) {
        const QString p = m_local + u'/' + name;
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    }
    // Both timeouts are 5 seconds, so a hung step fails quickly. The password is the one the test
    // server accepts, as the wrong-password row relies on.
    FtpTarget target(const QString& user = QStringLiteral("tester"),
                     const QString& folder = QStringLiteral("/www")) {
        FtpTarget t;
        t.host = QStringLiteral("127.0.0.1");
        t.port = m_plain.port();
        t.user = user;
        t.password = QStringLiteral("hemmelig");
        t.folder = folder;
        t.connectTimeoutSeconds = 5;
        t.idleTimeoutSeconds = 5;
        return t;
    }
    // No temporary upload file may stay behind in the served folder.
    QStringList leftovers() const {
        return QDir(m_root + QStringLiteral("/www"))
            .entryList({QStringLiteral("*.dererez.tmp")}, QDir::Files | QDir::Hidden);
    }

private slots:
    // The served root and the local folder sit side by side in one temporary folder. /www must
    // exist because every target uses it.
    void initTestCase() {
        QVERIFY(m_tmp.isValid());
        m_root = m_tmp.filePath(QStringLiteral("server"));
        m_local = m_tmp.filePath(QStringLiteral("local"));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/www")));
        QVERIFY(QDir().mkpath(m_local));
        QVERIFY(m_plain.start(m_root) > 0);
    }

    // The names cover blanks, non-ASCII letters and characters that are special in URLs. A folder
    // with a trailing slash and a relative folder must both land in /www on the server.
    void sendsNewAndReplacedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("folder");
        QTest::newRow("new") << "index.html" << QByteArray("<p>hej</p>\r\n") << "/www";
        QTest::newRow("blank and æøå") << "min side æøå.html" << QByteArray("æøå") << "/www/";
        QTest::newRow("hash, percent, question") << "a#b%20?.txt" << QByteArray("x") << "/www";
        QTest::newRow("empty file") << "tom.txt" << QByteArray() << "/www";
        QTest::newRow("relative folder") << "rel.txt" << QByteArray("r") << "www";
    }
    void sendsNewAndReplacedFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, folder);
        // Twice: the second upload replaces the first.
        for (const QByteArray& content : {QByteArray("old content that is longer"), bytes}) {
            const QString path = localFile(name, content);
            FtpSession s(target(QStringLiteral("tester"), folder));
            const auto r = s.upload(path);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(r.bytes, qint64(content.size()));
            // remotePath joins folder and name with exactly one slash: "/www/" gives "/www/" +
            // name, and "www" gives "www/rel.txt".
            QCOMPARE(r.remotePath, (folder.endsWith(u'/') ? folder : folder + u'/') + name);
            QCOMPARE(readAll(m_root + QStringLiteral("/www/") + name), content);
        }
        QVERIFY(leftovers().isEmpty());
    }

    void reportsProtocolWithoutPassword() {
        QStringList lines;
        {
            // The session is destroyed at the end of the block, which closes it and logs the final
            // "Disconnected." before the lines are checked.
            FtpSession s(target(), [&](const QString& l) { lines << l; });
            QVERIFY(s.upload(localFile(QStringLiteral("r.txt"), "r")).ok);
        }
        QVERIFY(lines.size() > 5);
        QCOMPARE(lines.last(), QStringLiteral("Disconnected."));
        // The password is logged masked as "PASS ****" and appears nowhere in the log. The rename
        // uses the bare file name.
        QVERIFY(lines.contains(QStringLiteral("PASS ****")));
        QVERIFY(!lines.join(u'\n').contains(QStringLiteral("hemmelig")));
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("RNTO r.txt")));
    }

    // Each row fails at a different stage: a wrong password at Connect, a missing folder at
    // Folder, the user "ro" at Send and the user "norename" at Rename.
    void failuresLeaveTheRemoteFileIntact_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("stage");
        QTest::newRow("wrong password") << "tester"
                                        << "forkert"
                                        << "/www" << int(Stage::Connect);
        QTest::newRow("missing folder") << "tester"
                                        << "hemmelig"
                                        << "/findes-ikke" << int(Stage::Folder);
        QTest::newRow("store refused") << "ro"
                                       << "hemmelig"
                                       << "/www" << int(Stage::Send);
        QTest::newRow("rename refused") << "norename"
                                        << "hemmelig"
                                        << "/www" << int(Stage::Rename);
    }
    void failuresLeaveTheRemoteFileIntact() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(int, stage);
        // Each row starts from a fresh "original" on the server, uploaded by a session that
        // succeeds.
        QFile::remove(m_root + QStringLiteral("/www/fast.txt"));
        localFile(QStringLiteral("fast.txt"), "original");
        {
            FtpSession s(target());
            QVERIFY(s.upload(m_local + QStringLiteral("/fast.txt")).ok);
        }
        QStringList lines;
        FtpTarget t = target(user, folder);
        t.password = password;
        FtpSession s(t, [&](const QString& l) { lines << l; });
        // The local file now holds "changed", which must not reach the remote copy when the upload
        // fails.
        const auto r = s.upload(localFile(QStringLiteral("fast.txt"), "changed"));
        QVERIFY(!r.ok);
        QCOMPARE(int(r.stage), stage);
        QVERIFY(!r.error.isEmpty());
        // close after a failure still ends the log with "Disconnected.".
        s.close();
        QCOMPARE(lines.last(), QStringLiteral("Disconnected."));
        QCOMPARE(readAll(m_root + QStringLiteral("/www/fast.txt")), QByteArray("original"));
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(u',')));
        // The next session connects afresh and works.
        FtpSession again(target());
        QVERIFY(again.upload(m_local + QStringLiteral("/fast.txt")).ok);
    }

    // Each row puts a line break, a NUL, or a path or user part into a field that ends up in an
    // FTP command or the host name.
    void refusesInjectedNamesBeforeConnecting_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("user");
        QTest::newRow("folder CR LF") << "127.0.0.1"
                                      << "/www\r\nDELE x"
                                      << "tester";
        QTest::newRow("folder NUL") << "127.0.0.1" << QStringLiteral("/www") + QChar(0) + QStringLiteral("x")
                                    << "tester";
        QTest::newRow("user LF") << "127.0.0.1"
                                 << "/www"
                                 << "tester\nSITE x";
        QTest::newRow("host with path") << "127.0.0.1/x?"
                                        << "/www"
                                        << "tester";
        QTest::newRow("host with user") << "a@127.0.0.1"
                                        << "/www"
                                        << "tester";
    }
    void refusesInjectedNamesBeforeConnecting() {
        QFETCH(QString, host);
        QFETCH(QString, folder);
        QFETCH(QString, user);
        FtpTarget t = target(user, folder);
        t.host = host;
        QStringList lines;
        FtpSession s(t, [&](const QString& l) { lines << l; });
        QString error;
        // open checks the names before connecting, so it fails with an error text and the logger
        // receives no line.
        QVERIFY(!s.open(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(lines.isEmpty()); // nothing was sent
        // checkRemoteName returns a non-empty error for a name holding CR LF.
        QVERIFY(!FtpSession::checkRemoteName(QStringLiteral("a\r\nb")).isEmpty());
    }

    // A thread kills the throttled server 700 ms into sending 4 MiB. The upload must fail at Send,
    // and the earlier "original" must remain.
    void serverGoneMidTransfer() {
        TestFtpServer slow;
        QVERIFY(slow.start(m_root, {QStringLiteral("--throttle"), QStringLiteral("65536")}) > 0);
        QFile::remove(m_root + QStringLiteral("/www/stor.bin"));
        {
            FtpTarget t = target();
            t.port = slow.port();
            FtpSession s(t);
            QVERIFY(s.upload(localFile(QStringLiteral("stor.bin"), "original")).ok);
        }
        FtpTarget t = target();
        t.port = slow.port();
        FtpSession s(t);
        const QString path = localFile(QStringLiteral("stor.bin"), QByteArray(4 * 1024 * 1024, 'x'));
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            ::kill(pid_t(slow.pid()), SIGKILL);
        });
        const auto r = s.upload(path);
        // The thread must be joined before it goes out of scope, since destroying a joinable
        // std::thread calls std::terminate.
        killer.join();
        QVERIFY(!r.ok);
        QCOMPARE(int(r.stage), int(Stage::Send));
        QCOMPARE(readAll(m_root + QStringLiteral("/www/stor.bin")), QByteArray("original"));
    }

    // abort is called from another thread 500 ms into a throttled 4 MiB transfer. The upload must
    // fail, and no abort.bin may appear on the server.
    void abortFailsTheTransfer() {
        TestFtpServer slow;
        QVERIFY(slow.start(m_root, {QStringLiteral("--throttle"), QStringLiteral("65536")}) > 0);
        FtpTarget t = target();
        t.port = slow.port();
        FtpSession s(t);
        const QString path = localFile(QStringLiteral("abort.bin"), QByteArray(4 * 1024 * 1024, 'x'));
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            s.abort();
        });
        const auto r = s.upload(path);
        stopper.join();
        QVERIFY(!r.ok);
        QVERIFY(!QFile::exists(m_root + QStringLiteral("/www/abort.bin")));
    }

    void ftpsChecksTheCertificate() {
        const QString pem = m_tmp.filePath(QStringLiteral("server.pem"));
        // The server is started with pem. The certificate the client may trust is read from pem
        // with ".crt" added, beside it.
        QVERIFY(TestFtpServer::makeCertificate(pem));
        TestFtpServer secure;
        QVERIFY(secure.start(m_root, {QStringLiteral("--cert"), pem}) > 0);
        FtpTarget t = target();
        t.port = secure.port();
        t.tls = true;
        const QString path = localFile(QStringLiteral("tls.txt"), "sikker");

        {
            FtpSession untrusted(t); // self-signed, not in the system's CAs
            const auto r = untrusted.upload(path);
            QVERIFY(!r.ok);
            QCOMPARE(int(r.stage), int(Stage::Connect));
        }
        // caFile makes that certificate trusted, so the same server now passes the check and the
        // file arrives.
        t.caFile = pem + QStringLiteral(".crt");
        {
            FtpSession trusted(t);
            const auto r = trusted.upload(path);
            QVERIFY2(r.ok, qPrintable(r.error));
            QCOMPARE(readAll(m_root + QStringLiteral("/www/tls.txt")), QByteArray("sikker"));
        }
        {
            FtpTarget plain = target(); // the plain server offers no TLS: refused, not sent in clear
            plain.tls = true;
            FtpSession s(plain);
            const auto r = s.upload(path);
            QVERIFY(!r.ok);
            QCOMPARE(int(r.stage), int(Stage::Connect));
        }
    }
};

QTEST_GUILESS_MAIN(TestFtpUpload)
#include "tst_ftpupload.moc"
