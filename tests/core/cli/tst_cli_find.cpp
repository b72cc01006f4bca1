/*
 * Runs dererez-cli find in a temporary site folder and checks the exact output lines, exit codes
 * and rewritten file bytes. initTestCase must run first: it fills m_root with text files in
 * several encodings and line ends, a binary file, a link to a folder and a named pipe. Because run
 * sets the working directory to m_root, rows and errors can name folders relatively. Each hit is
 * printed as path:line:column:offset:text. replace and unreadableFileGoesOn build their own
 * folders beside the site and pass absolute paths.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// dererez-cli find, run as a script would run it: the exact output lines and exit codes.
class TestCliFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void errors_data();
    void errors();
    void replace();
    void unreadableFileGoesOn();

private:
    struct Run {
        int code = -1;
        QByteArray out;
        QString err;
    };
    Run run(const QStringList& args);
    void write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
    // Absolute path of the site folder. It is empty until initTestCase sets it, and write and run
    // both depend on it.
    QString m_root;
};

void TestCliFind::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_root + u'/' + name;
    // Creates parent folders first so names such as sub/deeper/g.html can be written in one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TestCliFind::Run TestCliFind::run(const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(m_root);
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{QStringLiteral("find")} + args);
    // QVERIFY returns from the enclosing function, which here must return a Run, so the check is
    // wrapped in a void lambda.
    [&] {
        QVERIFY(p.waitForFinished(60000));
    }();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCliFind::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_root = m_dir.path() + QStringLiteral("/site");
    // The same Danish text in four encodings, with three kinds of line ends.
    write(QStringLiteral("a1252.html"), "<p>R\xF8"
                                        "dgr\xF8"
                                        "d</p>\r\nog r\xF8"
                                        "dgr\xF8"
                                        "d\r\n");
    write(QStringLiteral("B-utf8.html"), "x\nrødgrød med fløde\rRØDGRØD\n");
    write(QStringLiteral("c-bom.txt"), "\xEF\xBB\xBF"
                                       "æble\r\nrødgrød\r\n");
    // UTF-16 with an FF FE mark: "ok\r\nrødgrød" is 11 code units, hence 22 bytes. The expected
    // offset 3 shows that CR LF counts as one character.
    write(QStringLiteral("d-utf16.txt"),
          QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"ok\r\nrødgrød"), 22));
    // The search text follows the NUL bytes, yet no row lists e.png, so files like this give no
    // hits.
    write(QStringLiteral("e.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0rødgrød", 20));
    write(QStringLiteral("sub/f.html"), "rødgrød\n");
    write(QStringLiteral("sub/deeper/g.html"), "<b>rødgrøde</b>\n");
    write(QStringLiteral("zz/h.txt"), "rødgrød\n");
    // The recursive row lists sub/f.html but never link/f.html, so this link to sub is not
    // followed.
    QVERIFY(QFile::link(m_root + QStringLiteral("/sub"), m_root + QStringLiteral("/link")));
    // A FIFO with no writer blocks a plain open for reading. The rows only finish within the
    // timeout if find passes over pipe.html, even though it matches *.html.
    QCOMPARE(::mkfifo(QFile::encodeName(m_root + QStringLiteral("/pipe.html")).constData(), 0600), 0);
}

void TestCliFind::rows_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected"); // $ stands for the folder
    QTest::addColumn<int>("code");
    QTest::newRow("every encoding, ignoring case") << QStringList{"rødgrød", "."}
                                                   << "$/a1252.html:1:4:3:<p>Rødgrød</p>\n"
                                                      "$/a1252.html:2:4:18:og rødgrød\n"
                                                      "$/B-utf8.html:2:1:2:rødgrød med fløde\n"
                                                      "$/B-utf8.html:3:1:20:RØDGRØD\n"
                                                      "$/c-bom.txt:2:1:5:rødgrød\n"
                                                      "$/d-utf16.txt:2:1:3:rødgrød\n"
                                                   << 0;
    QTest::newRow("case kept") << QStringList{"--case", "RØDGRØD", "."} << "$/B-utf8.html:3:1:20:RØDGRØD\n"
                               << 0;
    // The mask "*.HTML" still matches the lower-case .html files, so masks ignore case.
    QTest::newRow("mask") << QStringList{"--mask", "*.HTML", "rødgrød", "."}
                          << "$/a1252.html:1:4:3:<p>Rødgrød</p>\n"
                             "$/a1252.html:2:4:18:og rødgrød\n"
                             "$/B-utf8.html:2:1:2:rødgrød med fløde\n"
                             "$/B-utf8.html:3:1:20:RØDGRØD\n"
                          << 0;
    // sub and . are both searched, so sub/f.html appears twice. --word drops rødgrøde in
    // sub/deeper/g.html, and the mask drops zz/h.txt.
    QTest::newRow("recursive, links to folders not followed")
        << QStringList{"--recursive", "--mask", "*.html", "--word", "rødgrød", "sub", "."}
        << "$/sub/f.html:1:1:0:rødgrød\n"
           "$/a1252.html:1:4:3:<p>Rødgrød</p>\n"
           "$/a1252.html:2:4:18:og rødgrød\n"
           "$/B-utf8.html:2:1:2:rødgrød med fløde\n"
           "$/B-utf8.html:3:1:20:RØDGRØD\n"
           "$/sub/f.html:1:1:0:rødgrød\n"
        << 0;
    // No hit gives exit code 1 with empty stdout and stderr.
    QTest::newRow("none") << QStringList{"blåbær", "."} << "" << 1;
    // After "--", "--case" is taken as the search text, which nothing contains.
    QTest::newRow("text after --") << QStringList{"--", "--case", "."} << "" << 1;
}

void TestCliFind::rows() {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    QFETCH(int, code);
    const Run r = run(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(QString::fromUtf8(r.out), QString(expected).replace(u'$', m_root));
    QCOMPARE(r.code, code);
}

void TestCliFind::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty text") << QStringList{"", "."} << "Søgeteksten er tom.";
    QTest::newRow("file, not folder") << QStringList{"x", "a1252.html"} << "er ikke en mappe";
    QTest::newRow("missing folder") << QStringList{"x", "nowhere"} << "er ikke en mappe";
    QTest::newRow("no folder") << QStringList{"x"} << "mangler";
    QTest::newRow("bad option") << QStringList{"--fast", "x", "."} << "Ukendt tilvalg: --fast";
    // An option at the end with no value after it is reported as an unknown option.
    QTest::newRow("mask without value") << QStringList{"x", ".", "--mask"} << "Ukendt tilvalg: --mask";
}

void TestCliFind::errors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = run(args);
    // Every usage error gives exit code 2, prints nothing on stdout and names its cause on stderr.
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

void TestCliFind::replace() {
    const QString folder = m_dir.path() + QStringLiteral("/replace");
    QDir().mkpath(folder);
    auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder + u'/' + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // a.txt holds a byte that is not valid UTF-8, so it is read as Windows-1252. The output shows
    // that byte as QChar(0x81), and the file bytes keep it unchanged.
    put("a.txt", "aaa\r\nxa\x81");
    put("b.txt", "\xEF\xBB\xBF"
                 "bla\n");
    put("c.txt", "ingen\n");
    ::chmod(QFile::encodeName(folder + QStringLiteral("/a.txt")).constData(), 0640);
    // The value right after --replace is the replacement and the next is the search text: each "a"
    // becomes "aa".
    Run r = run({QStringLiteral("--replace"), QStringLiteral("aa"), QStringLiteral("a"), folder});
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromUtf8(r.out),
             QString("$/a.txt:1:1:0:aaaa\n$/a.txt:1:3:2:aaaaa\n$/a.txt:1:5:4:aaaaaa\n"
                     "$/a.txt:2:2:8:xaa#\n$/b.txt:1:3:2:blaa\n")
                 .replace(u'$', folder)
                 .replace(u'#', QChar(0x81)));
    auto bytes = [&](const char* name) {
        QFile f(folder + u'/' + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(bytes("a.txt"), QByteArray("aaaaaa\r\nxaa\x81"));
    QCOMPARE(bytes("b.txt"), QByteArray("\xEF\xBB\xBF"
                                        "blaa\n"));
    // c.txt has no hit and keeps its bytes. b.txt keeps its UTF-8 mark.
    QCOMPARE(bytes("c.txt"), QByteArray("ingen\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(folder + QStringLiteral("/a.txt")).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0640);
    // A replacement Windows-1252 cannot hold leaves that file as it was, with a message.
    r = run({QStringLiteral("--replace"), QStringLiteral("ő"), QStringLiteral("xaa"), folder});
    QCOMPARE(r.code, 1);
    QVERIFY(r.err.contains(QStringLiteral("a.txt")));
    QCOMPARE(bytes("a.txt"), QByteArray("aaaaaa\r\nxaa\x81"));
}

void TestCliFind::unreadableFileGoesOn() {
    // Root ignores file modes, so the mode-0 file would be read and the test would prove nothing.
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    const QString folder = m_dir.path() + QStringLiteral("/locked");
    QDir().mkpath(folder);
    for (const char* name : {"a.txt", "b.txt"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hit\n");
    }
    ::chmod(QFile::encodeName(folder + QStringLiteral("/a.txt")).constData(), 0);
    const Run r = run({QStringLiteral("hit"), folder});
    // An unreadable file is reported on stderr, but the run goes on: b.txt is still searched and
    // its hit gives exit code 0.
    QCOMPARE(r.code, 0);
    QCOMPARE(QString::fromUtf8(r.out), folder + QStringLiteral("/b.txt:1:1:0:hit\n"));
    QVERIFY(r.err.contains(QStringLiteral("kan ikke læses")));
}

QTEST_GUILESS_MAIN(TestCliFind)
#include "tst_cli_find.moc"
