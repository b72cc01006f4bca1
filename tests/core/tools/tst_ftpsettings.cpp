/*
 * Qt Test cases for FtpSettings, which loads and saves FTP connection files as lines of text and
 * passes passwords through the platform's protect step. loadMain reads a window position and a
 * connection, and reports whether the file exists, whether every field was read and whether the
 * password was stored in clear. saveMain and saveConnection write the same fields back. In these
 * tests a protected password is the password with "enc:" in front, and NoKeyPlatform makes
 * protection fail.
 */
#include "core/shell/TextFile.h"
#include "core/tools/FtpSettings.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A platform whose protection fails, as when no key can be created.
class NoKeyPlatform : public FakePlatform {
public:
    // Returns an empty string for every password, so a save that asks for protection has nothing
    // to write.
    QString protect(const QString&) override { return {}; }
};

class TestFtpSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Writes the lines into the temporary folder and returns the path, so each case reads its own
    // file.
    QString write(const QString& name, const QStringList& lines) {
        const QString p = m_tmp.filePath(name);
        TextFile::writeLines(p, lines);
        return p;
    }

private slots:
    // Eight lines are the older layout, with the password in clear. A ninth line holds the TLS
    // flag, and the password is protected. A non-number in the eighth line stops reading: the
    // fields before it stay set, but complete is false.
    void readsOldAndNewFiles_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("clear");
        QTest::newRow("old 8 lines, clear password")
            << QStringList{"10", "20", "h", "21", "u", "klar", "/www", "1"} << true << false << "klar"
            << true;
        QTest::newRow("9 lines, FTPS, protected")
            << QStringList{"10", "20", "h", "990", "u", "enc:p", "/www", "1", "1"} << true << true << "p"
            << false;
        QTest::newRow("damaged flag: fields as far as read")
            << QStringList{"10", "20", "h", "21", "u", "", "/www", "x"} << false << false << "" << false;
    }
    void readsOldAndNewFiles() {
        QFETCH(QStringList, lines);
        QFETCH(bool, complete);
        QFETCH(bool, tls);
        QFETCH(QString, password);
        QFETCH(bool, clear);
        FakePlatform platform;
        FtpConnection c;
        // top and left are optional outputs. top is read from the first line, which is 10 in every
        // row.
        int top = 0, left = 0;
        const auto r = FtpSettings::loadMain(write(QStringLiteral("f.txt"), lines), platform, c, &top, &left);
        QVERIFY(r.exists);
        QCOMPARE(r.complete, complete);
        QCOMPARE(r.clearPassword, clear);
        QCOMPARE(top, 10);
        QCOMPARE(c.host, QStringLiteral("h"));
        QCOMPARE(c.folder, QStringLiteral("/www"));
        QCOMPARE(c.password, password);
        QCOMPARE(c.tls, tls);
    }

    // Loading a clear password and saving again rewrites the file in the nine-line form: the
    // password is protected and a TLS flag of 0 comes last. The raw bytes show CR LF line ends.
    void clearPasswordIsSavedProtectedAsNineLines() {
        FakePlatform platform;
        FtpConnection c;
        const QString p = write(QStringLiteral("old.txt"), {"1", "2", "h", "21", "u", "klar", "/", "1"});
        FtpSettings::loadMain(p, platform, c);
        QVERIFY(FtpSettings::saveMain(p, platform, c, 1, 2));
        QCOMPARE(TextFile::readLines(p), (QStringList{"1", "2", "h", "21", "u", "enc:klar", "/", "1", "0"}));
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        QVERIFY(f.readAll().endsWith("1\r\n0\r\n"));
    }

    // With savePassword false the password field is written empty. The seven lines are host,
    // default port 21, user, password, default folder "/", and two flags; the last flag follows
    // tls.
    void passwordOnlyWhenAskedAndProtected() {
        FtpConnection c;
        c.host = QStringLiteral("h");
        c.user = QStringLiteral("u");
        c.password = QStringLiteral("p");
        c.tls = true;
        const QString p = m_tmp.filePath(QStringLiteral("ftpmappe/x.txt"));
        QDir().mkpath(m_tmp.filePath(QStringLiteral("ftpmappe")));
        FakePlatform platform;
        c.savePassword = false;
        QVERIFY(FtpSettings::saveConnection(p, platform, c));
        QCOMPARE(TextFile::readLines(p), (QStringList{"h", "21", "u", "", "/", "0", "1"}));

        // When protect fails, saveConnection still returns true but sets failed, and the password
        // field stays empty.
        NoKeyPlatform noKey;
        c.savePassword = true;
        bool failed = false;
        QVERIFY(FtpSettings::saveConnection(p, noKey, c, nullptr, &failed));
        QVERIFY(failed);
        QCOMPARE(TextFile::readLines(p).at(3), QString()); // never in clear

        // Reading back gives a complete connection with TLS on and no password.
        FtpConnection back;
        QVERIFY(FtpSettings::loadConnection(p, platform, back).complete);
        QVERIFY(back.tls);
        QVERIFY(back.password.isEmpty());
    }

    // Only .txt files are listed. The names lose their extension and are sorted.
    void connectionNamesSorted() {
        const QString dir = m_tmp.filePath(QStringLiteral("names"));
        QDir().mkpath(dir);
        for (const char* n : {"beta.txt", "Alfa.txt", "gamma.txt", "andet.dat"})
            TextFile::writeLines(dir + u'/' + QString::fromLatin1(n), {});
        QCOMPARE(FtpSettings::connectionNames(dir), (QStringList{"Alfa", "beta", "gamma"}));
    }
};

QTEST_GUILESS_MAIN(TestFtpSettings)
#include "tst_ftpsettings.moc"
