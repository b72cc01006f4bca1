/*
 * Drives the Tinfotag writing methods against a MemoryEditor. Each case is a document before and
 * after, where one bar marks the caret and a pair of bars marks a selection, as the rows use them.
 * The rows in writers_data feed a single checker, writers. When the text changes, it demands
 * exactly one undo step and a modified document; when the text does not change, it demands no undo
 * step at all. The other slots call the writers that take extra flags, InsertSlutkode with its
 * result code, and the static color and style helpers directly.
 */
#include "HtmlFixture.h"

#include <QTest>

// Every writer through the in-memory editor: the text it leaves, where the caret stands, one undo
// step, the document modified.
class TestWriters : public QObject {
    Q_OBJECT
private slots:
    void writers_data();
    void writers();
    void slutkodeCommand_data();
    void slutkodeCommand();
    void insertLineRepeated();
    void udskrivTekstRemembersCaret();
    void insFont();
    void colorsAndStyles();
};

using Action = std::function<void(Tinfotag&)>;
// Registering the std::function type lets addColumn store actions in the test table and QFETCH
// take them back out.
Q_DECLARE_METATYPE(Action)

void TestWriters::writers_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("after");

    // UdskrivKoder writes s and leaves the caret after the n-th occurrence of c. In the
    // second-quote row, the third quote in a="1" b="" is the one after b=, so the caret lands
    // between the last two quotes.
    auto koder = [](QString s, QChar c, int n) {
        return Action([=](Tinfotag& t) { t.UdskrivKoder(s, c, n); });
    };
    QTest::newRow("koder p") << "|" << koder("<p></p>", u'>', 1) << "<p>|</p>";
    QTest::newRow("koder br") << "x|" << koder("<br>", u'>', 1) << "x<br>|";
    // When c does not occur in s, the caret stays where it was, before the written text.
    QTest::newRow("koder without >") << "x|" << koder("abc", u'>', 1) << "x|abc";
    QTest::newRow("koder second quote") << "|" << koder("a=\"1\" b=\"\"", u'"', 3) << "a=\"1\" b=\"|\"";
    QTest::newRow("koder replaces selection") << "a|bc|d" << koder("<b></b>", u'>', 1) << "a<b>|</b>d";
    // Counting CR LF as one character puts the second > at the end of <li>, and the written text
    // keeps only the LF.
    QTest::newRow("koder counts CR LF as one") << "|" << koder("<ul>\r\n<li>", u'>', 2) << "<ul>\n<li>|";
    QTest::newRow("kode") << "x|y" << Action([](Tinfotag& t) { t.UdskrivKode("<i>", "</i>"); })
                          << "x<i>|</i>y";
    QTest::newRow("koden") << "x|y" << Action([](Tinfotag& t) { t.UdskrivKoden("abc"); }) << "xabc|y";
    // InsertVbs writes its text on a new line below the caret's line, indented by the given number
    // of blanks, and the caret does not move.
    QTest::newRow("vbs below, caret stays")
        << "a|b\nc" << Action([](Tinfotag& t) { t.InsertVbs("Dim x", 2); }) << "a|b\n  Dim x\nc";
    // On the last line a line break is added first, so the text still lands below.
    QTest::newRow("vbs on last line")
        << "ab|" << Action([](Tinfotag& t) { t.InsertVbs("x", 0); }) << "ab|\nx";
    // The link goes on its own line after the title line, whose end code is matched regardless of
    // case. The caret ends at the start of the line that followed.
    QTest::newRow("extern after title") << "<head>\n<title>t</TITLE>\n</head>|" << Action([](Tinfotag& t) {
        t.udskrivExtern("<link rel=\"stylesheet\">");
    }) << "<head>\n<title>t</TITLE>\n<link rel=\"stylesheet\">\n|</head>";
    // Without a title, the text is written at the caret.
    QTest::newRow("extern in empty document")
        << "|" << Action([](Tinfotag& t) { t.udskrivExtern("<link>"); }) << "<link>|";

    // udskrivAttribut works only when the caret is inside a start code. It adds a separating blank
    // if none precedes the caret and leaves the caret between empty quotes, but writes attributes
    // like controls bare.
    auto attribut = [](QString a) {
        return Action([=](Tinfotag& t) { t.udskrivAttribut(a); });
    };
    QTest::newRow("attribut after blank") << "<img |>" << attribut("alt") << "<img alt=\"|\">";
    QTest::newRow("attribut adds blank") << "<img|>" << attribut("alt") << "<img alt=\"|\">";
    QTest::newRow("attribut boolean bare") << "<video |>" << attribut("controls") << "<video controls|>";
    // Outside a code, or right after a lone <, nothing is written, so writers checks that no undo
    // step appeared.
    QTest::newRow("attribut outside code") << "<p>x|" << attribut("alt") << "<p>x|";
    QTest::newRow("attribut caret in column 1") << "<|" << attribut("alt") << "<|";
    QTest::newRow("attribut second line") << "<p>\n<img |" << attribut("src") << "<p>\n<img src=\"|\"";

    // udskrivAttValue completes whatever is already typed: after = it writes both quotes, between
    // quotes only the value, after an open quote the value and closing quote, and elsewhere the
    // full name="value". The caret ends just after the value or its closing quote.
    auto value = [](QString a, QString v) {
        return Action([=](Tinfotag& t) { t.udskrivAttValue(a, v); });
    };
    QTest::newRow("value after =") << "<input type=|>" << value("type", "text") << "<input type=\"text\"|>";
    QTest::newRow("value between quotes")
        << "<input type=\"|\">" << value("type", "text") << "<input type=\"text|\">";
    QTest::newRow("value after open quote")
        << "<input type=\"|>" << value("type", "text") << "<input type=\"text\"|>";
    QTest::newRow("value elsewhere") << "<input|>" << value("type", "text") << "<input type=\"text\"|>";
    QTest::newRow("value elsewhere after blank")
        << "<input |>" << value("type", "text") << "<input type=\"text\"|>";
    // A value of disabled is written bare after a blank, whatever attribute name is passed.
    QTest::newRow("value boolean") << "<input a=|>" << value("x", "disabled") << "<input a= disabled|>";
    QTest::newRow("value column 1") << "x|" << value("type", "text") << "x|";

    // udskrivCssValue adds the blank after a colon only when it is missing and ends with a
    // semicolon. When the caret is not after a colon, it writes the property name too.
    auto css = [](QString p, QString v) {
        return Action([=](Tinfotag& t) { t.udskrivCssValue(p, v); });
    };
    QTest::newRow("css after colon") << "p { color:|" << css("color", "red") << "p { color: red;|";
    QTest::newRow("css after colon blank") << "p { color: |" << css("color", "red") << "p { color: red;|";
    QTest::newRow("css empty line") << "|" << css("color", "red") << "color: red;|";
    QTest::newRow("css elsewhere") << "p { |" << css("color", "red") << "p { color: red;|";

    // InsKode wraps the lines in start and end codes on their own lines. For p the lines are
    // joined with <br>, for pre they are not, and an empty list leaves the caret between the two
    // codes.
    auto kode = [](QStringList l, QString k) {
        return Action([=](Tinfotag& t) { t.InsKode(l, k); });
    };
    QTest::newRow("inskode p") << "|" << kode({"a", "b"}, "p") << "<p>\na<br>\nb\n</p>|";
    QTest::newRow("inskode pre") << "|" << kode({"a", "b"}, "pre") << "<pre>\na\nb\n</pre>|";
    QTest::newRow("inskode empty") << "|" << kode({}, "b") << "<b>|</b>";
}

void TestWriters::writers() {
    QFETCH(QString, before);
    QFETCH(Action, action);
    QFETCH(QString, after);
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    setDocument(e, before);
    t.setEditor(&e);
    // The original text is kept so the undo check can prove that the single step restores it
    // exactly.
    const QString original = e.text();
    action(t);
    QCOMPARE(withCaret(e), after);
    // An action that changes nothing must leave no undo step either, so cases that write nothing
    // cannot add empty steps to the history.
    if (e.text() != original) {
        QVERIFY(e.isModified());
        QCOMPARE(e.undoSteps(), 1);
        QVERIFY(e.undo());
        QCOMPARE(e.text(), original);
    } else {
        QCOMPARE(e.undoSteps(), 0);
    }
}

void TestWriters::slutkodeCommand_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("after");
    using R = Tinfotag::SlutkodeResult;
    // InsertSlutkode closes the nearest code still open before the caret. It passes over void
    // codes such as br, self-closing codes and codes already closed; in the nested row the closed
    // li is skipped and ul is closed.
    QTest::newRow("p") << "<p>abc|" << int(R::Written) << "<p>abc|</p>";
    QTest::newRow("around void") << "<p><br>x|" << int(R::Written) << "<p><br>x|</p>";
    QTest::newRow("nested") << "<ul>\n<li>a</li>\n|" << int(R::Written) << "<ul>\n<li>a</li>\n|</ul>";
    QTest::newRow("self-closing skipped") << "<div><br/>|" << int(R::Written) << "<div><br/>|</div>";
    // With the caret inside a start or end code, it returns Nothing and writes nothing.
    QTest::newRow("inside start code") << "<p cl|" << int(R::Nothing) << "<p cl|";
    QTest::newRow("inside end code") << "<p>x</p|" << int(R::Nothing) << "<p>x</p|";
    // NoCurrentCode means no open code precedes the caret, plain text included; NotFound is what
    // an open code unknown to the loaded lists gives.
    QTest::newRow("no current code") << "<p>x</p>|" << int(R::NoCurrentCode) << "<p>x</p>|";
    QTest::newRow("unknown code") << "<foo>x|" << int(R::NotFound) << "<foo>x|";
    QTest::newRow("not html") << "abc|" << int(R::NoCurrentCode) << "abc|";
}

void TestWriters::slutkodeCommand() {
    QFETCH(QString, before);
    QFETCH(int, result);
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    setDocument(e, before);
    t.setEditor(&e);
    QCOMPARE(int(t.InsertSlutkode()), result);
    QTEST(withCaret(e), "after");
    // Only a written end code may touch the document. It then counts as one undo step and marks
    // the document modified, while every other result leaves both untouched.
    QCOMPARE(e.undoSteps(), result == int(Tinfotag::SlutkodeResult::Written) ? 1 : 0);
    QCOMPARE(e.isModified(), result == int(Tinfotag::SlutkodeResult::Written));
}

void TestWriters::insertLineRepeated() {
    Tinfotag t;
    MemoryEditor e;
    setDocument(e, "old te|xt\nnext");
    t.setEditor(&e);
    t.InsertLine("<ul>", true, false, false);
    t.InsertLine("<li></li>", true, false, false);
    t.InsertLine("</ul>", true, false, false);
    // The line that held the caret, old text, is not in the result, and each call is its own undo
    // step, so three calls give three.
    QCOMPARE(withCaret(e), QStringLiteral("<ul>\n<li></li>\n</ul>\n|\nnext"));
    QCOMPARE(e.undoSteps(), 3);
    // A selection is deleted first; defCursPos and setCursPos remember and restore the caret.
    setDocument(e, "a|bc|d\nx");
    // setDocument reuses the editor already given to t, so no new setEditor call is needed before
    // these calls.
    t.InsertLine("line", false, true, false);
    QCOMPARE(withCaret(e), QStringLiteral("line|\nx"));
    e.setCaret(e.length());
    // With the last flag set, the caret returns to where the previous call left it, after line,
    // even though it was just moved to the end, and the editor gets focus.
    t.InsertLine("end", false, false, true);
    QCOMPARE(withCaret(e), QStringLiteral("line|\nend"));
    QVERIFY(e.hasFocus());
}

void TestWriters::udskrivTekstRemembersCaret() {
    Tinfotag t;
    MemoryEditor e;
    setDocument(e, "x|y");
    t.setEditor(&e);
    // With all three flags set, the caret goes between the start and end code and a line break
    // follows the end code, all in one undo step.
    t.UdskrivTekst("<td>", "</td>", true, true, true);
    QCOMPARE(withCaret(e), QStringLiteral("x<td>|</td>\ny"));
    QCOMPARE(e.undoSteps(), 1);
    setDocument(e, "|");
    // With the flags clear, both parts are written together and the caret follows them.
    t.UdskrivTekst("a", "b", false, false, false);
    QCOMPARE(withCaret(e), QStringLiteral("ab|"));
}

void TestWriters::insFont() {
    Tinfotag t;
    MemoryEditor e;
    t.setEditor(&e);
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    setDocument(e, "|");
    // The style lists only what the flags and font ask for: with all flags on, family, size and
    // the color as hex; with only the middle flag, the size; with none and no bold, an empty style
    // attribute. Bold comes from the font itself, not from a flag.
    t.InsFont(f, QColor(255, 128, 0), {"a", "b"}, "p", true, true, true);
    QCOMPARE(withCaret(e), QStringLiteral("<p style=\"font-family: Arial; font-size: 12pt; color: #FF8000; "
                                          "font-weight: bold;\">\na<br>\nb\n</p>|"));
    setDocument(e, "|");
    t.InsFont(f, Qt::black, {}, "span", false, true, false);
    QCOMPARE(withCaret(e), QStringLiteral("<span style=\"font-size: 12pt; font-weight: bold;\">|</span>"));
    setDocument(e, "|");
    f.setBold(false);
    // div takes the lines without <br>, unlike p.
    t.InsFont(f, Qt::black, {"x"}, "div", false, false, false);
    QCOMPARE(withCaret(e), QStringLiteral("<div style=\"\">\nx\n</div>|"));
}

void TestWriters::colorsAndStyles() {
    QCOMPARE(Tinfotag::GetColor(quint32(0xFF0000)), QStringLiteral("#0000FF")); // blue byte highest
    // GetColor treats the integer as red in the lowest byte: for 0x0080FF the low byte FF is red,
    // 80 is green and 00 is blue, giving #FF8000.
    QCOMPARE(Tinfotag::GetColor(quint32(0x0080FF)), QStringLiteral("#FF8000"));
    // The QColor overload gives the same #RRGGBB notation.
    QCOMPARE(Tinfotag::GetColor(QColor(Qt::blue)), QStringLiteral("#0000FF"));
    // GetStyle writes the style part before the weight and has no output for underline or
    // strike-out, so those alone yield an empty string.
    QCOMPARE(Tinfotag::GetStyle(fsBold | fsItalic), QStringLiteral("font-style: Italic; font-weight: bold;"));
    QCOMPARE(Tinfotag::GetStyle(fsBold), QStringLiteral("font-weight: bold;"));
    QCOMPARE(Tinfotag::GetStyle(fsItalic | fsUnderline), QStringLiteral("font-style: italic;"));
    QCOMPARE(Tinfotag::GetStyle(fsUnderline | fsStrikeOut), QString());
}

// The full QTEST_MAIN is used because insFont builds a QFont, which needs a GUI application
// object.
QTEST_MAIN(TestWriters)
#include "tst_writers.moc"
