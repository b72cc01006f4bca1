/*
 * Runs dererez-cli's list and page commands as separate processes in temporary folders and
 * compares their exit codes, standard output and written files byte for byte. run sets LC_ALL for
 * the child process, Danish by default, because sizes in the output follow that locale. The error
 * rows check that a failing call prints nothing on standard output and leaves the folder's files
 * as they were.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// dererez-cli list and page, byte for byte.
class TestFileboxCli : public QObject {
    Q_OBJECT
private slots:
    void list();
    void pages();
    void errors_data();
    void errors();

private:
    // The result of one run; code stays -1 when the process times out or does not exit normally.
    struct Run {
        int code = -1;
        QByteArray out, err;
    };
    // Waits up to 60 s. A timeout returns an empty Run, and a crash keeps its output but reports
    // code -1.
    static Run run(const QStringList& args, const QByteArray& locale = "da_DK.UTF-8") {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(DEREREZ_CLI_PATH), args);
        if (!p.waitForFinished(60000))
            return {};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        // On failure QVERIFY returns only from this helper, so the calling test carries on and
        // fails at a later check.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty, so the comparison fails instead of the test stopping.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestFileboxCli::list() {
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkdir(QStringLiteral("Mappe"));
    QDir(d).mkdir(QStringLiteral("x.y"));
    write(d + QStringLiteral("/index.html"), QByteArray(1000, 'x'));
    write(d + QStringLiteral("/Billede.PNG"), QByteArray(999, 'x'));
    write(d + QStringLiteral("/tom"), {});
    write(d + QStringLiteral("/.skjult.txt"), {});
    write(d + QStringLiteral("/sang.mp3"), QByteArray(1048576, 'x'));
    const Run r = run({QStringLiteral("list"), d});
    QCOMPARE(r.code, 0);
    // Folders come first, then files; the hidden .skjult.txt is left out. Fields are
    // tab-separated. With a Danish decimal comma and thousands dot, 1000 bytes shows as 0,98 KB
    // (1000/1024 is about 0.977) and 1048576 as 1,00 MB. A file with no extension gets - and an
    // empty type.
    QCOMPARE(r.out, QByteArray("0\t1\tMappe\n"
                               "0\t1\tx.y\n"
                               "1\t3\tBillede.PNG\tB\tBilledfil: PNG-fil (.png)\t999 bytes (999 bytes)\n"
                               "1\t23\tindex.html\tT\tWebfil: HTML-fil (.html)\t0,98 KB (1.000 bytes)\n"
                               "1\t4\tsang.mp3\tM\tMusikfil: MP3-fil (.mp3)\t1,00 MB (1.048.576 bytes)\n"
                               "1\t2\ttom\t-\t-fil (.)\t0 bytes (0 bytes)\n"));
    // Numbers follow LC_ALL.
    const Run en = run({QStringLiteral("list"), d}, "en_US.UTF-8");
    // Under en_US the same size uses a decimal point and a thousands comma.
    QVERIFY(en.out.contains("0.98 KB (1,000 bytes)"));
}

void TestFileboxCli::pages() {
    QTemporaryDir dir;
    const QString d = dir.path();
    write(d + QStringLiteral("/a.mp3"), "a");
    write(d + QStringLiteral("/b c.m4a"), "b");
    QDir(d).mkdir(QStringLiteral("mappe"));
    // The page is written into the folder, and its full path is the only line on standard output.
    Run r = run({QStringLiteral("page"), QStringLiteral("--kind"), QStringLiteral("musik"), d,
                 QStringLiteral("mappe"), QStringLiteral("b c.m4a"), QStringLiteral("a.mp3")});
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out, (d + QStringLiteral("/Musik_afspilningsliste.html\n")).toUtf8());
    const QByteArray page = read(d + QStringLiteral("/Musik_afspilningsliste.html"));
    QFile expected(QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/core/filebox/musikliste.expected"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QByteArray want = expected.readAll();
    // The expected page holds @BASE@ where the folder's file URL goes; the encoded URL of this
    // run's temporary folder is put in before comparing.
    want.replace("@BASE@", QUrl::fromLocalFile(d).toEncoded());
    QCOMPARE(page, want);

    r = run({QStringLiteral("page"), QStringLiteral("--kind"), QStringLiteral("ny"), QStringLiteral("--name"),
             QStringLiteral("Side.wsf"), d});
    QCOMPARE(r.code, 0);
    // A new .wsf page starts with a UTF-8 byte order mark and uses CRLF line endings.
    QCOMPARE(
        read(d + QStringLiteral("/Side.wsf")),
        QByteArray(
            "\xEF\xBB\xBF<job id=\"\">\r\n<script language=\"VBScript\">\r\n\r\n</script>\r\n</job>\r\n"));
    // Asking for the same name again does not overwrite: the tool picks Side (1).wsf and prints
    // that path.
    r = run({QStringLiteral("page"), QStringLiteral("--kind"), QStringLiteral("ny"), QStringLiteral("--name"),
             QStringLiteral("Side.wsf"), d});
    QCOMPARE(r.out, (d + QStringLiteral("/Side (1).wsf\n")).toUtf8());
}

void TestFileboxCli::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    // Exit 1 when only folders or no entries are given. Exit 2 for a missing folder or entry, a
    // file where a folder is expected, an entry or name that leaves the folder, or an empty name.
    QTest::newRow("list no folder") << QStringList{"list", "@/findes-ikke"} << 2;
    QTest::newRow("list a file") << QStringList{"list", "@/a.mp4"} << 2;
    QTest::newRow("page only folders") << QStringList{"page", "--kind", "film", "@", "mappe"} << 1;
    QTest::newRow("page no entries") << QStringList{"page", "--kind", "billeder", "@"} << 1;
    QTest::newRow("page missing entry") << QStringList{"page", "--kind", "film", "@", "a.mp4", "b.mp4"} << 2;
    QTest::newRow("page entry outside") << QStringList{"page", "--kind", "film", "@", "../x.mp4"} << 2;
    QTest::newRow("page missing folder") << QStringList{"page", "--kind", "film", "@/nej", "a.mp4"} << 2;
    QTest::newRow("page name with slash")
        << QStringList{"page", "--kind", "ny", "--name", "../x.html", "@"} << 2;
    QTest::newRow("page empty name") << QStringList{"page", "--kind", "ny", "--name", "", "@"} << 2;
    QTest::newRow("page dot dot") << QStringList{"page", "--kind", "ny", "--name", "..", "@"} << 2;
}

void TestFileboxCli::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QTemporaryDir dir;
    write(dir.path() + QStringLiteral("/a.mp4"), "a");
    QDir(dir.path()).mkdir(QStringLiteral("mappe"));
    // @ stands for the temporary folder and is replaced anywhere in an argument, including inside
    // paths such as @/nej.
    for (QString& a : args)
        a.replace(QLatin1String("@"), dir.path());
    const Run r = run(args);
    QCOMPARE(r.code, code);
    QVERIFY(r.out.isEmpty());
    // Only a.mp4 remains among the files, so a failing call wrote no page.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.mp4"}));
}

QTEST_GUILESS_MAIN(TestFileboxCli)
#include "tst_filebox_cli.moc"
