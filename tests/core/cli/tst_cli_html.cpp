/*
 * Runs dererez-cli tag and check as child processes and compares their decoded text output and
 * exit codes. initTestCase writes a fixture Program folder into the temporary workspace, which
 * runs read through --workspace. tag describes the place at a caret in a document. check prints
 * the document's code tree and, for the last --run, a status line; with --fail-on-findings,
 * findings turn exit code 0 into 1. Bad arguments or files give exit code 2, and two tests run on
 * the shipped data or on very deep nesting.
 */
#include "../html/HtmlFixture.h"

#include "core/shell/Workspace.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// dererez-cli tag and check, run as a script would run them.
class TestCliHtml : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tag_data();
    void tag();
    void check_data();
    void check();
    void errors_data();
    void errors();
    void shippedDataWithoutWorkspace();
    void deepNestingGivesLinearOutput();

private:
    struct Run {
        int code = -1;
        QString out;
        QString err;
    };
    Run run(const QStringList& args);
    QString document(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

void TestCliHtml::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Every tag or check run given --workspace m_dir reads this Program folder.
    writeFixtureProgram(m_dir.path() + QStringLiteral("/Program"));
}

// Unlike the other CLI tests, the command name comes in args, and stdout is decoded to a QString.
TestCliHtml::Run TestCliHtml::run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(DEREREZ_CLI_PATH), args);
    [&] {
        QVERIFY(p.waitForFinished(60000));
    }();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString TestCliHtml::document(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.path() + u'/' + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

void TestCliHtml::tag_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    // Caret 8 is the end of "<p>Hello". It lies between codes inside p, and LastChar is the
    // character before the caret.
    QTest::newRow("between")
        << QByteArray("<p>Hello") << 8
        << "CurPos: cpBetween\nAttribut: \ncssKode: \nTag: p\nPosIndex: 8\nLastChar: o\n";
    // Caret 27 counts CR LF as one character: 6 for <html>, 1 for CR LF, 20 to the end. PosIndex
    // 28 counts both bytes of the line end.
    QTest::newRow("css in style, CR LF file")
        << QByteArray("<html>\r\n<p style=\"color: red") << 27
        << "CurPos: cpInside\nAttribut: style\ncssKode: color\nTag: p\nPosIndex: 28\nLastChar: d\n";
    // At offset 0 nothing comes before the caret, so LastChar prints a space.
    QTest::newRow("start") << QByteArray("<p>") << 0
                           << "CurPos: cpNone\nAttribut: \ncssKode: \nTag: \nPosIndex: 0\nLastChar:  \n";
    // The lone high byte is not valid UTF-8; the expected å shows it is read as Windows-1252.
    QTest::newRow("windows-1252 text") << QByteArray("<b>bl\xe5") << 6
                                       << "CurPos: cpBetween\nAttribut: \ncssKode: \nTag: b\nPosIndex: 6\n"
                                          "LastChar: å\n";
    // Caret 6 sits just after "</", so the place is inside an end code and LastChar is "/".
    QTest::newRow("end code")
        << QByteArray("<p>x</p>") << 6
        << "CurPos: cpInsideEnd\nAttribut: \ncssKode: \nTag: p\nPosIndex: 6\nLastChar: /\n";
}

void TestCliHtml::tag() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, caret);
    const QString file = document(QStringLiteral("tag.html"), bytes);
    const Run r = run({"tag", "--workspace", m_dir.path(), "--caret", QString::number(caret), file});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QTEST(r.out, "expected");
}

void TestCliHtml::check_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    // With no --run only the tree is printed: a root line, then two spaces of indent per level,
    // with each end code at its opening code's level.
    QTest::newRow("tree only") << QByteArray("<html>\n<body><p>x</p></body>\n</html>") << QStringList{} << 0
                               << "Hjemmeside\nhtml\n  body\n    p\n    /p\n  /body\n/html\n";
    // With --fail-on-findings a finding gives exit code 1. The next row gives the same output but
    // exits 0.
    QTest::newRow("missing end code")
        << QByteArray("<div><p>x</div>") << QStringList{"--run", "missing-end-codes", "--fail-on-findings"}
        << 1 << "Hjemmeside\ndiv\n  p Mangler måske slutkode\n/div\nStatus: Der mangler 1 slutkode\n";
    QTest::newRow("findings without the flag")
        << QByteArray("<div><p>x</div>") << QStringList{"--run", "missing-end-codes"} << 0
        << "Hjemmeside\ndiv\n  p Mangler måske slutkode\n/div\n"
           "Status: Der mangler 1 slutkode\n";
    // Only the last --run prints its status and decides the exit code. /i would count as an extra
    // end code, but unknown-codes finds nothing, so the exit code is 0.
    QTest::newRow("last check counts")
        << QByteArray("<b>x</i>")
        << QStringList{"--run", "too-many-end-codes", "--run", "unknown-codes", "--fail-on-findings"} << 0
        << "Hjemmeside\nb\n/i\nStatus: Ingen ukendte koder\n";
    QTest::newRow("unknown attributes")
        << QByteArray("<p class=\"a\" foo=\"b\">") << QStringList{"--run", "unknown-attributes"} << 0
        << "Hjemmeside\np Ukendt: foo\nStatus: 1 ukendt attribut\n";
    // The selection is start:length: 6 skips "<div>\n" and 8 covers "<b>x</b>", so div is missing
    // from the tree.
    QTest::newRow("selection") << QByteArray("<div>\n<b>x</b>\n</div>") << QStringList{"--selection", "6:8"}
                               << 0 << "Hjemmeside\nb\n/b\n";
    QTest::newRow("attributes") << QByteArray("<a href=\"x\">y</a>") << QStringList{"--run", "attributes"}
                                << 0 << "Hjemmeside\na href \n/a\nStatus: Der er 1 kode med attributter\n";
    // An empty file still prints the root line and the status.
    QTest::newRow("empty file") << QByteArray() << QStringList{"--run", "unknown-codes"} << 0
                                << "Hjemmeside\nStatus: Ingen ukendte koder\n";
}

void TestCliHtml::check() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, options);
    const QString file = document(QStringLiteral("check.html"), bytes);
    const Run r = run(QStringList{"check", "--workspace", m_dir.path()} + options + QStringList{file});
    QCOMPARE(r.err, QString());
    QTEST(r.code, "code");
    QTEST(r.out, "expected");
}

void TestCliHtml::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("errContains");
    QTest::newRow("missing file") << QStringList{"check", "/no/such/file.html"} << "/no/such/file.html";
    QTest::newRow("folder as file") << QStringList{"tag", "--caret", "0", "/"} << "/";
    QTest::newRow("unknown check") << QStringList{"check", "--run", "spelling", "x.html"} << "spelling";
    QTest::newRow("caret not a number") << QStringList{"tag", "--caret", "x", "a.html"} << "x";
    // Without --caret, tag prints its usage text, which contains its own command line.
    QTest::newRow("no caret") << QStringList{"tag", "a.html"} << "dererez-cli tag";
    QTest::newRow("bad selection") << QStringList{"check", "--selection", "3", "a.html"} << "3";
}

void TestCliHtml::errors() {
    QFETCH(QStringList, args);
    const Run r = run(args);
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    QFETCH(QString, errContains);
    QVERIFY2(r.err.contains(errContains), qPrintable(r.err));
}

// With no --workspace the shipped program data is used. The check result depends on whether
// MedSlutkode.txt is shipped, so both outcomes are accepted.
void TestCliHtml::shippedDataWithoutWorkspace() {
    // Whatever the shipped lists hold, both commands run on them.
    const QString file = document(QStringLiteral("shipped.html"), "<p>x</p>");
    const Run t = run({"tag", "--caret", "4", file});
    QCOMPARE(t.code, 0);
    QVERIFY(t.out.startsWith(QLatin1String("CurPos: cpBetween\n")));
    const Run c = run({"check", "--run", "too-many-end-codes", "--fail-on-findings", file});
    const QString program = Workspace::shippedProgramDir();
    if (!program.isEmpty() && QFileInfo::exists(program + QStringLiteral("/Dir/Html/MedSlutkode.txt"))) {
        QCOMPARE(c.code, 0);
        QVERIFY(c.out.endsWith(QLatin1String("Status: Der er ikke for mange slutkoder\n")));
    } else {
        // No shipped lists: every code is unknown, so the end code closes nothing.
        QCOMPARE(c.code, 1);
        QVERIFY(c.out.endsWith(QLatin1String("Status: Der er 1 slutkode for meget\n")));
    }
    // A caret past the end is refused.
    QCOMPARE(run({"tag", "--caret", "99", file}).code, 2);
}

// 100,000 nested codes: read and checked, and the tree printed with the level as a number past
// level 200, so the output grows with the input.
void TestCliHtml::deepNestingGivesLinearOutput() {
    const int depth = 100000;
    const QString file = document(QStringLiteral("deep.html"),
                                  QByteArray("<div>").repeated(depth) + QByteArray("</div>").repeated(depth));
    const Run r = run({"check", "--workspace", m_dir.path(), "--run", "missing-end-codes", "--run",
                       "too-many-end-codes", "--run", "unknown-codes", "--run", "unknown-attributes", "--run",
                       "attributes", file});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(u'\n');
    // 400 spaces is level 200 at two spaces per level. From level 201 on, the level is printed as
    // "[n]" instead, so 402 spaces never appear.
    QVERIFY(lines.contains(QString(400, u' ') + QStringLiteral("div")));
    QVERIFY(lines.contains(QStringLiteral("[201] div")));
    QVERIFY(lines.contains(QStringLiteral("[99999] div")));
    QVERIFY(!lines.contains(QString(402, u' ') + QStringLiteral("div")));
    QVERIFY2(r.out.size() < 30 * 2 * depth, qPrintable(QString::number(r.out.size())));
}

QTEST_GUILESS_MAIN(TestCliHtml)
#include "tst_cli_html.moc"
