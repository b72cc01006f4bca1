/*
 * Runs dererez-cli lookup against a small dictionary tree that initTestCase writes under the
 * temporary workspace, and compares stdout byte for byte. Each word gets a block saying whether it
 * was found, which dictionary words were matched, and any explanation lines. --letter lists the
 * words of one letter, and --dictionary picks another folder under Program/Ordbog. Windows-1252
 * input and UTF-8 input with a mark both come out as UTF-8 without the mark. shippedDictionaries
 * alone runs without --workspace.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// dererez-cli lookup on a small dictionary, output compared byte for byte.
class TestCliLookup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lookup_data();
    void lookup();
    void errors_data();
    void errors();
    void shippedDictionaries();

private:
    struct Run {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };
    Run run(const QStringList& args);
    void write(const QString& rel, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestCliLookup::write(const QString& rel, const QByteArray& bytes) {
    const QString path = m_dir.filePath(rel);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestCliLookup::initTestCase() {
    const QString n = QStringLiteral("Program/Ordbog/Normal/");
    // The empty line in this file is not listed: letter h lists three words.
    write(n + "ordliste7.txt", "huset\r\nHus\r\n\r\nhusene\r\n");
    write(n + "ordliste27.txt", "\xf8re\r\n"); // Windows-1252
    // The explanation file is named after the dictionary word. Its Windows-1252 last byte comes
    // out as the UTF-8 pair c3 a6.
    write(n + "Forklaringer/Hus.txt", "Et sted\r\nat bo\xe6\r\n");
    write("Program/Ordbog/Egen/ordliste0.txt", "\xef\xbb\xbf\xc3\xa6\xc3\xb8\r\nabe\r\n");
}

TestCliLookup::Run TestCliLookup::run(const QStringList& args) {
    QProcess p;
    // --workspace goes first on every run so that these test dictionaries are read, not the
    // shipped ones.
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{"lookup", "--workspace", m_dir.path()} + args);
    [&] {
        QVERIFY(p.waitForFinished(60000));
    }();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

void TestCliLookup::lookup_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    // HUS matches Hus ignoring case. The found word is echoed as typed, while the list shows the
    // dictionary's spelling.
    QTest::newRow("exact with explanation, case ignored")
        << QStringList{"HUS"} << 0
        << QByteArray("Ord: HUS\nFundet i ordbog: ja\nFundet ord: HUS\nOrd fra ordbogen: 1\n  Hus\n"
                      "Forklaring: 2\n  Et sted\n  at bo\xc3\xa6\n");
    // One unfound word is enough for exit code 1. husk falls back to hus with all three h words
    // listed, 9 finds nothing and lists 0, and a blank line separates the blocks.
    QTest::newRow("prefix and none")
        << QStringList{"husk", "\xc3\xb8re", "9"} << 1
        << QByteArray(
               "Ord: husk\nFundet i ordbog: nej\nFundet ord: hus\nOrd fra ordbogen: 3\n  Hus\n  husene\n"
               "  huset\n\nOrd: \xc3\xb8re\nFundet i ordbog: ja\nFundet ord: \xc3\xb8re\nOrd fra ordbogen: "
               "1\n"
               "  \xc3\xb8re\n\nOrd: 9\nFundet i ordbog: nej\nFundet ord:\nOrd fra ordbogen: 0\n");
    // The letter is printed upper-cased, and words are listed in order ignoring case: Hus, husene,
    // huset.
    QTest::newRow("letter") << QStringList{"--letter", "h"} << 0
                            << QByteArray("Bogstav: H\nOrd fra ordbogen: 3\n  Hus\n  husene\n  huset\n");
    // The UTF-8 mark of ordliste0.txt is not part of the first word listed.
    QTest::newRow("other dictionary")
        << QStringList{"--dictionary", "Egen", "--letter", "A"} << 0
        << QByteArray("Bogstav: A\nOrd fra ordbogen: 2\n  abe\n  \xc3\xa6\xc3\xb8\n");
}

void TestCliLookup::lookup() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    const Run r = run(args);
    QCOMPARE(r.out, out);
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.isEmpty(), r.err.constData());
}

// Each row is a usage error that must give exit code 2, empty stdout and a message on stderr.
void TestCliLookup::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("empty word") << QStringList{"hus", ""};
    QTest::newRow("unknown letter") << QStringList{"--letter", "ü"};
    QTest::newRow("missing dictionary") << QStringList{"--dictionary", "Ingen", "hus"};
    // A dictionary name containing a path is refused rather than followed.
    QTest::newRow("path as name") << QStringList{"--dictionary", "../Ordbog/Normal", "hus"};
    QTest::newRow("nothing") << QStringList{};
}

void TestCliLookup::errors() {
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY(!r.err.isEmpty());
}

// Without --workspace the shipped dictionaries are read. Only the start of the output and the exit
// codes are checked, since their contents are not pinned down here.
void TestCliLookup::shippedDictionaries() {
    QProcess p;
    p.start(QStringLiteral(DEREREZ_CLI_PATH), {"lookup", "--dictionary", "Html", "table"});
    QVERIFY(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(out.startsWith("Ord: table\nFundet i ordbog: ja\n"));
    QVERIFY(out.contains("Forklaring: 1\n"));
    // "Html Events" is passed as one argument, so dictionary names may contain spaces.
    p.start(QStringLiteral(DEREREZ_CLI_PATH), {"lookup", "--dictionary", "Html Events", "onclick"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestCliLookup)
#include "tst_cli_lookup.moc"
