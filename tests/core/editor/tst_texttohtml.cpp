/*
 * Tests conversion of plain text lines and parsed RTF into HTML lines, the progress callback, the
 * file entry point on broken, missing and very large files, and the dererez-cli to-html command
 * run as a separate process. Plain text comes out wrapped in kDiv and a closing div. Test files
 * are written into m_dir, which lives as long as the test object. The rows of the cli test
 * therefore share one folder, and a later file with the same name replaces an earlier one.
 */
#include "core/editor/RtfReader.h"
#include "core/editor/TextToHtml.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Text and rich text to HTML lines, and dererez-cli to-html byte for byte.
class TestTextToHtml : public QObject {
    Q_OBJECT
private slots:
    void plain_data();
    void plain();
    void rtf_data();
    void rtf();
    void progress();
    void hostileFiles();
    void cli_data();
    void cli();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// The wrapper that opens each plain-text result here: left-aligned, no indent, Courier New at 10pt
// in black. Results are compared against it character for character.
static const QString kDiv = QStringLiteral("<div style=\"margin-left: 0; text-align: left; font-family: "
                                           "'Courier New'; font-size: 10pt; color: #000000;\">");

// Writes the bytes to name inside m_dir, replacing any earlier file with that name, and returns
// the full path.
QString TestTextToHtml::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.path() + u'/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void TestTextToHtml::plain_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("html");
    // An empty line makes no output line of its own: its <br> joins the line before. So Hej,
    // empty, Verden gives Hej<br><br> and Verden, and the last line gets no <br>.
    QTest::newRow("hej verden") << QStringList{"Hej", "", "Verden"}
                                << QStringList{kDiv, "Hej<br><br>", "Verden", "</div>"};
    // In a run of blanks the first stays a space and the rest become &nbsp;, so four blanks give
    // one space and three &nbsp;.
    QTest::newRow("four blanks") << QStringList{"a    b"}
                                 << QStringList{kDiv, "a &nbsp;&nbsp;&nbsp;b", "</div>"};
    // A blank at the start of a line becomes &nbsp;, so the indent survives; "  a" gives &nbsp;, a
    // space, then a.
    QTest::newRow("leading blank of each line")
        << QStringList{"  a", " b"} << QStringList{kDiv, "&nbsp; a<br>", "&nbsp;b", "</div>"};
    QTest::newRow("markup is escaped")
        << QStringList{"If a<b & c>\"d\" Then"}
        << QStringList{kDiv, "If a&lt;b &amp; c&gt;&quot;d&quot; Then", "</div>"};
    // Long lines take another path to their fixed blanks: the same result.
    const QString longText =
        QString(3000, u'x') + QStringLiteral("   ") + QString(3000, u'y') + QStringLiteral("  ");
    // Same rules on a 6006-character line: the leading blank becomes &nbsp;, the run of three
    // gives a space and two &nbsp;, and the trailing two give a space and one &nbsp;.
    QTest::newRow("long line, blank runs")
        << QStringList{QLatin1Char(' ') + longText}
        << QStringList{kDiv,
                       QStringLiteral("&nbsp;") + QString(3000, u'x') + QStringLiteral(" &nbsp;&nbsp;") +
                           QString(3000, u'y') + QStringLiteral(" &nbsp;"),
                       "</div>"};
    // No input lines still give the two wrapper lines.
    QTest::newRow("empty file") << QStringList{} << QStringList{kDiv, "</div>"};
    // Of the two trailing empty lines only the first adds a <br>; the last adds nothing.
    QTest::newRow("empty lines at the end")
        << QStringList{"a", "", ""} << QStringList{kDiv, "a<br><br>", "</div>"};
}

void TestTextToHtml::plain() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, html);
    QCOMPARE(TextToHtml::plainToHtml(lines, {}), html);
}

void TestTextToHtml::rtf_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("html");
    // Font 1's name holds a quote and a backslash, and colour 1 is 255, 0, 16, so the span row can
    // check escaping and the hex colour. The body starts in font 0 at \fs20, which is 10pt.
    const QByteArray head = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 O'Brien\\\\Sans;}}"
                            "{\\colortbl;\\red255\\green0\\blue16;}\\f0\\fs20 ";
    const QString arial = QStringLiteral("font-family: 'Arial'; font-size: 10pt; color: #000000;\">");
    QTest::newRow("bold word mid-line")
        << head + "Et \\b fedt\\b0  ord\\par}"
        << QStringList{"<div style=\"margin-left: 0; text-align: left; " + arial, "Et <b>fedt</b> ord",
                       "</div>"};
    // Each paragraph with its own alignment gets its own div, and the first paragraph's line ends
    // in <br> inside its div.
    QTest::newRow("second paragraph centred")
        << head + "Et\\par\\qc To\\par}"
        << QStringList{"<div style=\"margin-left: 0; text-align: left; " + arial,   "Et<br>", "</div>",
                       "<div style=\"margin-left: 0; text-align: center; " + arial, "To",     "</div>"};
    // \li300 becomes a 30px margin and \qr gives right alignment; \fi150 leaves no mark in the
    // style.
    QTest::newRow("indent in px, right")
        << head + "\\qr\\li300\\fi150 X\\par}"
        << QStringList{"<div style=\"margin-left: 30px; text-align: right; " + arial, "X", "</div>"};
    // A change of font, size or colour inside the div opens a span on its own line. \fs30 is 15pt
    // and \cf1 is #FF0010, and the font name is quoted with its quote and backslash escaped.
    QTest::newRow("span for font, size and colour")
        << head + "a\\par\\f1\\fs30\\cf1 b\\par}"
        << QStringList{"<div style=\"margin-left: 0; text-align: left; " + arial,
                       "a<br>",
                       "<span style=\"font-family: 'O\\'Brien\\\\Sans';font-size: 15pt;color: #FF0010;\">",
                       "b",
                       "</span>",
                       "</div>"};
    // Bold, italic and underline switched on in that order nest as b, i, u and close innermost
    // first, even though the RTF switches them off in the reverse order.
    QTest::newRow("bold italic underline order")
        << head + "\\b\\i\\ul x\\ul0\\i0\\b0 y\\par}"
        << QStringList{"<div style=\"margin-left: 0; text-align: left; " + arial, "<b><i><u>x</u></i></b>y",
                       "</div>"};
    // An odd half-point size keeps its half, so \fs21 gives 10.5pt, and a double quote in a font
    // name becomes &quot; in the div style. This document has neither \ansi nor a colour table,
    // and the colour is still #000000.
    QTest::newRow("half sizes") << QByteArray("{\\rtf1{\\fonttbl{\\f0 A\"B;}}\\f0\\fs21 z}")
                                << QStringList{"<div style=\"margin-left: 0; text-align: left; font-family: "
                                               "'A&quot;B'; font-size: 10.5pt; color: #000000;\">",
                                               "z", "</div>"};
}

void TestTextToHtml::rtf() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, html);
    Rtf::Content content;
    // Parsing must succeed first, so a parse failure fails the row before any conversion is
    // compared.
    QVERIFY(Rtf::parse(rtf, &content));
    QCOMPARE(TextToHtml::RTF_HTML(content, {}), html);
}

void TestTextToHtml::progress() {
    QList<int> seen;
    TextToHtml::plainToHtml({"a", "b", "c", "d"}, {}, [&](int p) { seen << p; });
    // Four lines report 5 and 10, then restart at 0 and climb 25 per line to 100. The exact
    // sequence is checked, restart included.
    QCOMPARE(seen, (QList<int>{5, 10, 0, 25, 50, 75, 100}));
}

void TestTextToHtml::hostileFiles() {
    QStringList out;
    QString error;
    // Broken, binary and deeply nested RTF fall back to plain text; nothing crashes.
    const QByteArray deep = "{\\rtf1 " + QByteArray(10000, '{') + "x" + QByteArray(10000, '}') + "}";
    for (const QByteArray& bytes :
         {QByteArray("{\\rtf1 {\\b open"), deep, QByteArray("\0\xff\x01{\\rtf", 8)}) {
        // Each of the three inputs still converts, and kDiv as the first line shows the plain-text
        // path was taken.
        QVERIFY(TextToHtml::convertFile(write("bad.rtf", bytes), true, {}, out, &error));
        QCOMPARE(out.first(), kDiv);
        QCOMPARE(out.last(), QStringLiteral("</div>"));
    }
    // A missing file and a folder both return false; the missing file's error carries the Danish
    // phrase kan ikke læses.
    QVERIFY(!TextToHtml::convertFile(m_dir.path() + "/missing.txt", false, {}, out, &error));
    QVERIFY(error.contains(QStringLiteral("kan ikke læses")));
    QVERIFY(!TextToHtml::convertFile(m_dir.path(), false, {}, out, &error)); // a folder
    // 50 MB of text in one line and many lines: converted, two lines of markup around it.
    const QByteArray big(50 * 1024 * 1024, 'x');
    QVERIFY(TextToHtml::convertFile(write("big.txt", big), false, {}, out, &error));
    // Three lines means the 50 MB with no newline stayed one output line between kDiv and </div>,
    // with no character dropped or escaped.
    QCOMPARE(out.size(), 3);
    QCOMPARE(out[1].size(), big.size());
}

void TestTextToHtml::cli_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bytes"); // written to the last argument's name in the folder
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("out");
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Georgia;}}\\f0\\fs24 \\b R\\b0\\par}";
    // The bytes are read as windows-1252 and split at CRLF, so 0xE6 comes out as æ in UTF-8, and
    // each output line ends in a single newline.
    QTest::newRow("plain, windows-1252") << QStringList{"a b.txt"} << QByteArray("Hej\r\n\r\n\xe6 & <p>\r\n")
                                         << 0 << kDiv.toUtf8() + "\nHej<br><br>\næ &amp; &lt;p&gt;\n</div>\n";
    // --font and --size replace Courier New and 10pt in the wrapper.
    QTest::newRow("font and size")
        << QStringList{"--font", "Liberation Mono", "--size", "12", "x.txt"} << QByteArray("x") << 0
        << QByteArray("<div style=\"margin-left: 0; text-align: left; font-family: "
                      "'Liberation Mono'; font-size: 12pt; color: #000000;\">\nx\n</div>\n");
    const QByteArray georgia =
        "<div style=\"margin-left: 0; text-align: left; font-family: 'Georgia'; font-size: "
        "12pt; color: #000000;\">\n<b>R</b>\n</div>\n";
    // The .rtf extension is matched in any case, and --rtf forces the RTF reader on a .txt name.
    // Both give the Georgia wrapper, with \fs24 shown as 12pt.
    QTest::newRow("rtf by name in any case") << QStringList{"d.RtF"} << rtf << 0 << georgia;
    QTest::newRow("rtf forced") << QStringList{"--rtf", "d.txt"} << rtf << 0 << georgia;
    // An .rtf name holding bytes that are not RTF falls back to plain text. RTF bytes under a .txt
    // name are printed as plain text, braces and all.
    QTest::newRow("rtf name, not rtf bytes")
        << QStringList{"n.rtf"} << QByteArray("plain") << 0 << kDiv.toUtf8() + "\nplain\n</div>\n";
    QTest::newRow("rtf not by other names")
        << QStringList{"e.txt"} << QByteArray("{\\rtf1 x}") << 0 << kDiv.toUtf8() + "\n{\\rtf1 x}\n</div>\n";
    // -- ends the options, so a name starting with - is taken as the file.
    QTest::newRow("name with a leading -")
        << QStringList{"--", "-x.txt"} << QByteArray("y") << 0 << kDiv.toUtf8() + "\ny\n</div>\n";
    // Usage errors exit with 2 and print nothing on standard output: a size of 0, an unknown
    // option, or no file.
    QTest::newRow("bad size") << QStringList{"--size", "0", "f.txt"} << QByteArray("x") << 2 << QByteArray();
    QTest::newRow("bad option") << QStringList{"--bold", "g.txt"} << QByteArray("x") << 2 << QByteArray();
    QTest::newRow("no file") << QStringList{} << QByteArray() << 2 << QByteArray();
}

// Writes the row's bytes to the last argument, which is the file name in every row that has
// arguments, and runs the tool from m_dir. Exit code and standard output are compared byte for
// byte, and standard error must be empty exactly when the exit code is 0.
void TestTextToHtml::cli() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(QByteArray, out);
    if (!args.isEmpty())
        write(args.last(), bytes);
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    // The command name comes first and the row's arguments follow it.
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{"to-html"} + args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), code);
    QCOMPARE(p.readAllStandardOutput(), out);
    const QByteArray err = p.readAllStandardError();
    QCOMPARE(err.isEmpty(), code == 0);

    // An unreadable file: exit 2 with a Danish message.
    if (args.isEmpty()) {
        // Only the no-file row reaches this extra case, so it runs once per test run.
        p.start(QStringLiteral(DEREREZ_CLI_PATH), {"to-html", "missing.txt"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("kan ikke læses")));
    }
}

QTEST_GUILESS_MAIN(TestTextToHtml)
#include "tst_texttohtml.moc"
