/*
 * Runs the command-line program at DEREREZ_CLI_PATH with "analyse" on small script files written
 * to a temporary folder, then checks its standard output byte for byte, its exit code and its
 * standard error. Each test writes its input through file() and passes the returned path to run().
 * run() starts the program with "analyse" in front of the given arguments and waits for it to
 * finish. The returned Run holds the exit code, the raw output bytes and the error text decoded as
 * UTF-8. Data-driven slots pair option lists with expected output; the other slots build a
 * workspace, UTF-16, binary and non-ASCII documents themselves.
 */
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>

// dererez-cli analyse, run as a script would run it; output compared byte for byte.
class TestCliAnalyse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void output_data();
    void output();
    void errors_data();
    void errors();
    void workspaceValues();
    void nonAsciiText();

private:
    // Result of one program run; code stays -1 unless the process ended normally, so a crash never
    // equals an expected 0, 1 or 2.
    struct Run {
        int code = -1;
        QByteArray out;
        QString err;
    };
    Run run(const QStringList& args);
    QString file(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestCliAnalyse::initTestCase() {
    // Every path handed out by file() lies inside m_dir, so nothing else can run if it could not
    // be created.
    QVERIFY(m_dir.isValid());
}

TestCliAnalyse::Run TestCliAnalyse::run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{QStringLiteral("analyse")} + args);
    // QVERIFY expands to a bare return, which cannot appear in a function returning Run; the
    // lambda takes that return, so a timeout is recorded as a test failure while run() still
    // returns whatever the process produced.
    [&] {
        QVERIFY(p.waitForFinished(60000));
    }();
    // A process that crashed or was killed reports -1 instead of its exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// Writes bytes to name inside the temporary folder and returns the full path; the path is returned
// even when the file could not be opened.
QString TestCliAnalyse::file(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.path() + u'/' + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Four lines with CR-only line ends and a non-ASCII byte in the last line: a CreateObject call, an
// unclosed parenthesis, a Dim line that is not analysed, and a string assignment.
static const QByteArray kScript = "Set fso = CreateObject(\"Scripting.FileSystemObject\")\r"
                                  "x = (a\r"
                                  "Dim n\r"
                                  "n = \"t\xe6st\"\r";

void TestCliAnalyse::output_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("expected");
    // Variable and object lists that close every report; wscript and scripting appear although the
    // script never names them.
    const QByteArray lists = "[Variabler]\nn\tstring\n[Objekter]\nwscript\twscript\nscripting\tscripting\n"
                             "fso\tfilesystemobject\n";
    const QByteArray line2 = "9\tLinje: 2\n10\tDer er m\xc3\xa5ske noget galt med parenteserne.\n";
    QTest::newRow("whole script, CR line ends, Windows-1252")
        << QStringList() << 0
        << QByteArray(
               "[Linjeinformation]\n"
               "9\tLinje: 1\n8\tEmne: createobject(\"scripting.filesystemobject\")\n8\tVbScript: Funktioner\n"
               "2\tFunction: createobject\n-\tReturneringsv\xc3\xa6rdi: ?\n") +
               "-\t*Parametertype: string [string]\n-\t*Indf\xc3\xb8rte: string\n"
               "-\tParametre: \"scripting.filesystemobject\"\n-\tAntal: 1\n-\tV\xc3\xa6rdi: ?\n-\t\n"
               "8\tEmne: scripting.filesystemobject\n0\tPreObjekt: scripting\n0\tObjekt: filesystemobject\n"
               "0\tObjektinstans: fso\n-\tReturneringsv\xc3\xa6rdi: filesystemobject\n-\t\n" +
               line2 +
               "-\t\n9\t3: Ikke analyseret.\n-\t\n9\tLinje: 4\n-\t*Variabel: n\n-\t*V\xc3\xa6rdi: string\n" +
               lists;
    QTest::newRow("one line, faults fail")
        << QStringList{"--line", "2", "--fail-on-faults"} << 1
        << "[Linjeinformation]\n" + line2 +
               "[Variabler]\n[Objekter]\nwscript\twscript\nscripting\tscripting\n"
               "fso\tfilesystemobject\n";
    QTest::newRow("only faults, not analysed hidden")
        << QStringList{"--only-faults", "--hide-not-analysed"} << 0
        << "[Linjeinformation]\n" + line2 + "-\t\n" + lists;
    QTest::newRow("last line without faults")
        << QStringList{"--line", "4", "--fail-on-faults", "--only-faults"} << 0
        << "[Linjeinformation]\n" + lists;
}

void TestCliAnalyse::output() {
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QByteArray, expected);
    // The document path is appended after the options, so it is always the last argument.
    const Run r = run(options << file(QStringLiteral("a.vbs"), kScript));
    QCOMPARE(r.out, expected);
    QCOMPARE(r.code, code);
    QCOMPARE(r.err, QString());
}

void TestCliAnalyse::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringList{"/no/such/file.vbs"} << "kan ikke læses";
    QTest::newRow("line zero") << QStringList{"--line", "0", "@"} << "Ugyldigt linjenummer: 0";
    QTest::newRow("line after the end") << QStringList{"--line", "5", "@"} << "Linje 5 findes ikke";
    QTest::newRow("unknown option") << QStringList{"--fast", "@"} << "Ukendt tilvalg: --fast";
    QTest::newRow("no values") << QStringList{"--workspace", "/no/such/ws", "@"}
                               << "Der mangler en strukturfil.";
}

// "@" in a row's arguments is replaced by the document path; every error row expects exit code 2,
// the message somewhere in standard error, and nothing on standard output.
void TestCliAnalyse::errors() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString doc = file(QStringLiteral("e.vbs"), "x = 1\ny = 2\n"); // three lines
    args.replaceInStrings(QStringLiteral("@"), doc);
    const Run r = run(args);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QByteArray());
}

void TestCliAnalyse::workspaceValues() {
    // The workspace's own values structure is used; a broken definition is told once on stderr.
    const QString ws = m_dir.path() + QStringLiteral("/ws");
    // The values files are placed under Program/Script inside the workspace folder given with
    // --workspace.
    const QString folder = ws + QStringLiteral("/Program/Script");
    QVERIFY(QDir().mkpath(folder));
    TextFile::writeLines(folder + QStringLiteral("/ValuesStruktur.txt"),
                         {QStringLiteral("Funktioner"), QStringLiteral("\tf")});
    TextFile::writeLines(folder + QStringLiteral("/ValuesData.txt"),
                         {QStringLiteral("2-|-"), QStringLiteral("22|q")});
    const QString doc = file(QStringLiteral("w.vbs"), QByteArray("a = f(1)\nb = f(2)\n"));
    const Run r = run({QStringLiteral("--workspace"), ws, doc});
    QCOMPARE(r.code, 0);
    // The broken definition is met on both lines of w.vbs, yet the message must appear exactly
    // once and the exit code stays 0.
    QCOMPARE(r.err, QStringLiteral("Der opstod en ukendt fejl!\n"));
    QVERIFY(r.out.contains("10\tMetodeanalysen blev ikke gennemf\xc3\xb8rt.\n"));
    // UTF-16 and binary documents are read and analysed without a failure.
    QByteArray utf16("\xff\xfe");
    for (char c : QByteArray("x = 1\r\n"))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QCOMPARE(
        run({file(QStringLiteral("u.vbs"), utf16)}).out,
        QByteArray("[Linjeinformation]\n9\tLinje: 1\n-\t*Variabel: x\n-\t*V\xc3\xa6rdi: number\n[Variabler]\n"
                   "x\tnumber\n[Objekter]\nwscript\twscript\nscripting\tscripting\n"));
    QByteArray binary;
    // 7919 is odd and so shares no factor with 256; each block of 256 steps therefore hits every
    // byte value once, and every value occurs 16 times in the 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 256);
    QCOMPARE(run({file(QStringLiteral("b.vbs"), binary)}).code, 0);
}

void TestCliAnalyse::nonAsciiText() {
    // Danish letters, a character outside the basic plane (a surrogate pair) and a lone surrogate
    // (kept by the codec as a private-use character) come out as their UTF-8, in rows and lists.
    QByteArray utf16("\xff\xfe");
    // Each UTF-16 code unit is appended low byte first; the astral character becomes two code
    // units in the u16string, while the \xd800 and \xdc00 units stand unpaired.
    for (const char16_t u : std::u16string(u"\u00c6\U0001F600\xd800 = \"s\"\r\n\u00f8\xdc00 = 1\r\n"))
        utf16 += QByteArray(1, char(u & 0xff)) + QByteArray(1, char(u >> 8));
    const Run r = run({file(QStringLiteral("u.vbs"), utf16)});
    QCOMPARE(r.code, 0);
    // Expected UTF-8 of the line-1 variable name; second is that of the line-2 name, and both must
    // appear in the rows and in the variable list.
    const QByteArray first = "\xc3\xa6\xf0\x9f\x98\x80\xf3\xb0\x80\x80";
    const QByteArray second = "\xc3\xb8\xf3\xb0\x90\x80";
    QCOMPARE(r.out, "[Linjeinformation]\n9\tLinje: 1\n-\t*Variabel: " + first +
                        "\n-\t*V\xc3\xa6rdi: string\n-\t\n" + "9\tLinje: 2\n-\t*Variabel: " + second +
                        "\n-\t*V\xc3\xa6rdi: number\n[Variabler]\n" + first + "\tstring\n" + second +
                        "\tnumber\n[Objekter]\nwscript\twscript\nscripting\tscripting\n");
}

QTEST_GUILESS_MAIN(TestCliAnalyse)

#include "tst_cli_analyse.moc"
