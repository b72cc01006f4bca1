/*
 * Runs the command-line program's write command once per data row and compares standard output,
 * exit code and standard error with fixed bytes. Each run works in a temporary folder that
 * initTestCase seeds with a small HTML document, an empty audio file, two settings files and a
 * character file. initTestCase must run first, because the rows name those files relative to the
 * working directory. Rows with exit code 0 or 1 fix both streams exactly. For code 2 the error
 * text only has to be non-empty.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// `dererez-cli write` for the generator boxes: exact output and exit codes.
class TestCliWrite : public QObject {
    Q_OBJECT
private slots:
    // Writes every input file the rows refer to. A failed open is recorded as a failure and stops
    // the current file.
    void initTestCase();
    void exact_data();
    void exact();

private:
    // The working directory for every run. It lives as long as the test object, so the files
    // written in initTestCase stay for all rows.
    QTemporaryDir m_dir;
};

void TestCliWrite::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Every file is written with CRLF line ends, so the readers are checked on Windows-style
    // input.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write("doc.html", "<body>\r\nx\r\n</body>\r\n");
    // Empty on purpose: only its name and extension matter to the media row, which expects the
    // type audio/mpeg.
    write("song.mp3", "");
    // thead/tbody tags on, row lines off, 2 columns, 1 colgroup column.
    write("skema.txt",
          "8\r\n8\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n0\r\n2\r\n1\r\n");
    // Read by the row liste ol 2, which expects an ol with two li elements.
    write("liste.txt", "8\r\n8\r\n1\r\n0\r\n1\r\n2\r\n0\r\n");
    // The five text lines give three entries, each a text line followed by its code line, except
    // the third, which has no code line. The row tegn entry without code relies on that.
    write("tegn.txt",
          "\xEF\xBB\xBF\xCE\xB1 alfa\r\n&alpha;\r\n\xCE\xB2 beta\r\n&beta;\r\n\xCE\xB3 gamma\r\n");
}

// The columns are the arguments after write, the expected exit code, the expected stdout and the
// expected stderr.
void TestCliWrite::exact_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    // The stdout starts with a Caret line. Given --doc, the whole document follows with the table
    // placed at the caret, CRLF turned into LF and the caption's ampersand escaped.
    QTest::newRow("skema tabel with settings, on the caret's line")
        << QStringList{"skema", "tabel",      "--doc",     "doc.html",   "--caret",
                       "8",     "--settings", "skema.txt", "caption=A&B"}
        << 0
        << QByteArray(
               "Caret: 187\n<body>\n<table>\n<caption>A&amp;B</caption>\n<colgroup>\n<col>\n</colgroup>\n"
               "<thead>\n<tr>\n<th>XXX</th>\n<th>XXX</th>\n</tr>\n</thead>\n<tbody>\n<tr>\n<td>XXX</td>\n"
               "<td>XXX</td>\n</tr>\n</tbody>\n</table>\n</body>\n")
        << QByteArray();
    // Without --settings the defaults apply. There is no newline after </style>, and the byte
    // comparison checks that.
    QTest::newRow("skema css") << QStringList{"skema", "css"} << 0
                               << QByteArray(
                                      "Caret: 64\n<style type=\"text/css\">\ntable,th,td{}\nth,td{}\nth{}\n"
                                      "td{}\n</style>")
                               << QByteArray();
    QTest::newRow("liste ol 2") << QStringList{"liste", "liste", "--settings", "liste.txt"} << 0
                                << QByteArray("Caret: 30\n<ol>\n<li></li>\n<li></li>\n</ol>") << QByteArray();
    QTest::newRow("liste optgroup 0")
        << QStringList{"liste", "optgroup"} << 0
        << QByteArray("Caret: 20\n<optgroup label=\"\">\n\n</optgroup>") << QByteArray();
    // Key=value arguments may contain spaces in the key. The quote in the link comes out as %22 in
    // href.
    QTest::newRow("links with nav and target")
        << QStringList{"links",     "links",   "kind=a med href", "tags=nav",
                       "Link=a\"b", "Tekst=T", "Medtag target=1", "target=_top"}
        << 0 << QByteArray("Caret: 20\n<nav>\n<a href=\"a%22b\" target=\"_top\">T</a>\n</nav>\n")
        << QByteArray();
    QTest::newRow("links css") << QStringList{"links", "css", "Medtag style-kode=1"} << 0
                               << QByteArray(
                                      "Caret: 79\n<style type=\"text/css\">\na{}\na:visited{}\na:hover{}\n"
                                      "a:active{}\na:focus{}\n</style>")
                               << QByteArray();
    // The media file is looked up in doc.html's folder. The caret line of the document is replaced
    // by the element with blank lines around it, and the rest of the document follows.
    QTest::newRow("medie audio: type from the document's folder, caret line replaced")
        << QStringList{"medie",         "udskriv",    "--doc", "doc.html",
                       "element=audio", "controls=1", "src=1", "file=song.mp3"}
        << 0
        << QByteArray(
               "Caret: 70\n\n<audio controls>\n<source src=\"song.mp3\" type=\"audio/mpeg\">\n</audio>\n\n"
               "\nx\n</body>\n")
        << QByteArray();
    QTest::newRow("medie img sizes")
        << QStringList{"medie", "udskriv", "element=img", "width=64", "height=32", "alt=1", "tags=p"} << 0
        << QByteArray("Caret: 45\n<p>\n<img alt=\"\" width=\"64\" height=\"32\">\n</p>\n") << QByteArray();
    // Entries count from 0, so entry=1 picks the second entry, whose code is &beta;.
    QTest::newRow("tegn entry 1 with both options")
        << QStringList{"tegn",
                       "udskriv",
                       "fil=./tegn.txt",
                       "entry=1",
                       "Med fontdefinition=1",
                       "Mellemrum efter tegnet=1"}
        << 0
        << QByteArray("Caret: 69\n<span style=\"font-family: Arial; font-size: 18pt\">&beta;&nbsp;</span>")
        << QByteArray();
    // tekst replaces the entry's code with the given text, which is written as it stands.
    QTest::newRow("tegn edited text on a new line")
        << QStringList{"tegn",           "udskriv", "--doc",        "doc.html",
                       "fil=./tegn.txt", "entry=0", "tekst=&#945;", "Flyt kursor til ny linje=1"}
        << 0 << QByteArray("Caret: 7\n&#945;\n\nx\n</body>\n") << QByteArray();
    // entry=2 is the third entry, which has no code line. The run gives code 1, a message on
    // stderr and nothing on stdout.
    QTest::newRow("tegn entry without code")
        << QStringList{"tegn", "udskriv", "fil=./tegn.txt", "entry=2"} << 1 << QByteArray()
        << QByteArray("Tegnfilen mangler koden til det valgte tegn.\n");
    // 2147483648 is one past the largest 32-bit int. It is refused with code 1 and the message
    // naming the 100000 limit.
    QTest::newRow("links 2^31") << QStringList{"links", "links", "Antal a-koder=2147483648"} << 1
                                << QByteArray() << QByteArray("For mange linjer: højst 100000.\n");
    // Code 2 rows cover malformed arguments. For them stderr only needs to be non-empty, as exact
    // shows.
    QTest::newRow("letters in a number")
        << QStringList{"medie", "udskriv", "width=12px"} << 2 << QByteArray() << QByteArray();
    // Flags are given as 1 in the other rows. The word ja is refused as a usage error.
    QTest::newRow("bad flag") << QStringList{"links", "links", "Medtag target=ja"} << 2 << QByteArray()
                              << QByteArray();
    QTest::newRow("unknown key") << QStringList{"liste", "liste", "farve=1"} << 2 << QByteArray()
                                 << QByteArray();
    QTest::newRow("unknown command") << QStringList{"skema", "slet"} << 2 << QByteArray() << QByteArray();
    // tags=nav is accepted by links but refused by medie, so tag names are checked per box.
    QTest::newRow("unknown tag") << QStringList{"medie", "udskriv", "tags=nav"} << 2 << QByteArray()
                                 << QByteArray();
    // A missing character file is a usage error with code 2, unlike a missing code in an existing
    // file, which gives code 1.
    QTest::newRow("missing character file")
        << QStringList{"tegn", "udskriv", "fil=./nope.txt"} << 2 << QByteArray() << QByteArray();
}

void TestCliWrite::exact() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    // DEREREZ_CLI_PATH is a build-time macro with the program path. write is put in front, so the
    // rows list only its arguments.
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{"write"} + args);
    // A one-minute limit, so a hanging run fails the row instead of blocking the suite.
    QVERIFY(p.waitForFinished(60000));
    const QByteArray gotErr = p.readAllStandardError();
    QCOMPARE(p.readAllStandardOutput(), out);
    QCOMPARE(p.exitCode(), code);
    // Exit code 2 marks usage errors. Their wording is not fixed, only that some message is given.
    if (code != 2)
        QCOMPARE(gotErr, err);
    else
        QVERIFY(!gotErr.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliWrite)
#include "tst_cli_write.moc"
