/*
 * Checks the reader and writer in Rtf against QTextDocument. A document built with fonts, colours,
 * alignments, margins and lists must survive a write and a read unchanged, and writing it again
 * must give the same bytes. Foreign RTF is read through readText, covering code pages, Unicode
 * escapes with fallbacks, skipped destinations and symbols. Malformed input must fail with an
 * error and leave the target document as it was. Hostile but valid input must be read within a
 * time limit, with its numbers clamped, and must write back as readable RTF.
 */
#include "core/editor/Rtf.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// Returns the first family name of the format; value(0) gives an empty string when none is set.
QString family(const QTextCharFormat& f) {
    return f.property(QTextFormat::FontFamilies).toStringList().value(0);
}

// Every block as "text|align|left|indent|right|list" and every fragment's format, for comparing
// two documents.
QStringList describe(const QTextDocument& doc) {
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        QString list = QStringLiteral("-");
        if (b.textList())
            list = QString::number(int(b.textList()->format().style()));
        // Only the horizontal alignment, margins, indent and list style are compared, with '-' for
        // a block outside any list.
        out << QStringLiteral("P %1|%2|%3|%4|%5|%6")
                   .arg(b.text())
                   .arg(int(bf.alignment() & Qt::AlignHorizontal_Mask))
                   .arg(bf.leftMargin())
                   .arg(bf.textIndent())
                   .arg(bf.rightMargin())
                   .arg(list);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // A fragment counts as bold above Medium weight. A missing foreground reads auto, so
            // an unset colour and an explicit black compare as different.
            out << QStringLiteral("  %1|%2|%3|b%4|i%5|u%6|s%7|%8")
                       .arg(it.fragment().text(), family(f))
                       .arg(f.fontPointSize())
                       .arg(f.fontWeight() > QFont::Medium)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.fontStrikeOut())
                       .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                        : QStringLiteral("auto"));
        }
    }
    return out;
}

QTextCharFormat fmt(const QString& fam, double pt, bool b = false, bool i = false, bool u = false,
                    bool s = false, QColor c = QColor()) {
    QTextCharFormat f;
    f.setFontFamilies({fam});
    f.setFontPointSize(pt);
    // The weight is set either way, so bold and non-bold fragments both carry an explicit weight.
    f.setFontWeight(b ? QFont::Bold : QFont::Normal);
    f.setFontItalic(i);
    f.setFontUnderline(u);
    f.setFontStrikeOut(s);
    // The default, invalid QColor leaves the foreground unset, which describe shows as auto.
    if (c.isValid())
        f.setForeground(c);
    return f;
}

QString readText(const QByteArray& rtf) {
    QTextDocument doc;
    QString error;
    // On failure the error message becomes the result, so a mismatching row shows the reader's
    // message.
    if (!Rtf::read(rtf, &doc, &error))
        return QStringLiteral("FEJL: ") + error;
    // The blocks' own text: toPlainText() would turn no-break blanks and line breaks into others.
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks << b.text();
    return blocks.join(u'\n');
}

} // namespace

class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void roundTripOwnDocuments();
    void readsForeignFiles_data();
    void readsForeignFiles();
    void wordPadFormats();
    void notRtf_data();
    void notRtf();
    void hostileButValid_data();
    void hostileButValid();
};

void TestRtf::roundTripOwnDocuments() {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Courier New"), 10));
    QTextCursor c(&doc);
    // A letter with a heading, formats, colours and characters of every kind.
    QTextBlockFormat centre;
    centre.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centre);
    // The braces need escaping in RTF and must come back as literal text.
    c.insertText(QStringLiteral("Indkøbsliste {2024}"), fmt(QStringLiteral("Georgia"), 18, true));
    QTextBlockFormat margin;
    margin.setLeftMargin(20);
    margin.setTextIndent(8);
    margin.setRightMargin(10);
    margin.setAlignment(Qt::AlignJustify);
    c.insertBlock(margin);
    c.insertText(QStringLiteral("Kære Åse, "), fmt(QStringLiteral("Blå Skrift"), 11));
    c.insertText(QStringLiteral("kursiv"), fmt(QStringLiteral("Blå Skrift"), 11, false, true));
    c.insertText(QStringLiteral(" og "), fmt(QStringLiteral("Blå Skrift"), 11));
    c.insertText(QStringLiteral("understreget rødt"),
                 fmt(QStringLiteral("Arial"), 11, false, false, true, false, QColor(200, 0, 0)));
    // A literal backslash, which the writer has to escape.
    c.insertText(QStringLiteral(" \\ overstreget"),
                 fmt(QStringLiteral("Arial"), 11, true, true, false, true));
    // These characters lie beyond the code page: the euro, an en dash, Ł, a check mark and an
    // emoji outside the basic plane that needs a surrogate pair. U+2028 is a line break inside the
    // block and U+00A0 a no-break blank, and the round trip must keep both.
    c.insertText(QStringLiteral("\tPris: 12 € – Łódź ✓ 😀") + QChar(0x2028) +
                     QStringLiteral("ny linje\u00a0x"),
                 fmt(QStringLiteral("Arial"), 10.5, false, false, false, false, QColor(0, 0, 255)));
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    c.insertBlock(right);
    c.insertText(QStringLiteral("højre"), fmt(QStringLiteral("Arial"), 9));
    c.insertText(QStringLiteral("ø og"), fmt(QStringLiteral("Arial"), 9, true)); // escape, then a blank
    // Two bullets, then a numbered list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat disc;
    disc.setStyle(QTextListFormat::ListDisc);
    QTextList* bullets = c.createList(disc);
    c.insertText(QStringLiteral("mælk"), fmt(QStringLiteral("Arial"), 9));
    // insertBlock without a format keeps the new block in the current list, as the count of two
    // confirms.
    c.insertBlock();
    c.insertText(QStringLiteral("brød"), fmt(QStringLiteral("Arial"), 9));
    QVERIFY(bullets->count() == 2);
    // An empty block format takes the block out of the bullet list, so the numbered list is a
    // separate list.
    c.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListDecimal);
    c.createList(numbers);
    c.insertText(QStringLiteral("første"), fmt(QStringLiteral("Arial"), 9));
    c.insertBlock();
    c.insertText(QStringLiteral("anden"), fmt(QStringLiteral("Arial"), 9));
    c.insertBlock(QTextBlockFormat());
    c.insertBlock(QTextBlockFormat()); // two empty paragraphs at the end

    const QByteArray rtf = Rtf::write(&doc);
    for (char ch : rtf)
        QVERIFY2(static_cast<unsigned char>(ch) < 0x80, "RTF is 7-bit");
    // ø lies inside the writer's code page, so it is written as a hex escape of its byte.
    QVERIFY(rtf.contains("\\'f8"));   // ø in the code page
    QVERIFY(rtf.contains("\\u321?")); // Ł outside it

    QTextDocument back;
    back.setDefaultFont(doc.defaultFont());
    QString error;
    QVERIFY2(Rtf::read(rtf, &back, &error), qPrintable(error));
    // The reread document has the same blocks, alignments, margins, lists and per-fragment formats
    // as the original.
    QCOMPARE(describe(back), describe(doc));
    QCOMPARE(back.blockCount(), doc.blockCount());
    // Writing the reread document reproduces exactly the same bytes.
    QCOMPARE(Rtf::write(&back), rtf);

    // An empty document stays one empty paragraph.
    QTextDocument empty, emptyBack;
    QVERIFY(Rtf::read(Rtf::write(&empty), &emptyBack));
    // The empty document reads back as one empty block, not zero blocks and not two.
    QCOMPARE(emptyBack.blockCount(), 1);
    QCOMPARE(emptyBack.toPlainText(), QString());
}

void TestRtf::readsForeignFiles_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // By default \'hh escapes decode through cp1252, so 0x80 becomes the euro sign.
    QTest::newRow("cp1252 escapes") << QByteArray("{\\rtf1\\ansi bl\\'e5b\\'e6r \\'80}") << "blåbær €";
    // An unescaped byte above 127 is decoded the same way as an escape.
    QTest::newRow("raw 8-bit bytes") << QByteArray("{\\rtf1\\ansi bl\xe5}") << "blå";
    // \ansicpg switches the code page for the whole document.
    QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e0\\'e1}") << "аб";
    // The font's \fcharset overrides the document code page: the same byte \'b9 reads as ą under
    // f1 and as ¹ under f0.
    QTest::newRow("fcharset238") << QByteArray(
                                        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fcharset238 "
                                        "Arial CE;}}\\f1 \\'b9\\f0 \\'b9}")
                                 << "ą¹";
    // Under charset 128 the escapes are joined two at a time, each pair giving one character.
    QTest::newRow("shift-jis pairs") << QByteArray(
                                            "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 "
                                            "\\'93\\'fa\\'96\\'7b}")
                                     << "日本";
    QTest::newRow("u with fallback") << QByteArray("{\\rtf1 \\u230?\\u248 ?x}") << "æøx";
    QTest::newRow("uc2 skips two escapes")
        << QByteArray("{\\rtf1\\uc2 \\u26085\\'93\\'fa!{\\uc0\\u26412}}") << "日!本";
    QTest::newRow("fallback ends at group") << QByteArray("{\\rtf1\\uc3 {\\u230}xy}") << "æxy";
    QTest::newRow("negative u and surrogates") << QByteArray("{\\rtf1 \\u-3913?\\u-10179?\\u-8704?}")
                                               << QString(QChar(0xF0B7)) + QStringLiteral("😀");
    // A high surrogate with no low surrogate after it becomes U+FFFD.
    QTest::newRow("lone surrogate") << QByteArray("{\\rtf1 a\\u-10179?b}") << "a\uFFFDb";
    QTest::newRow("symbols") << QByteArray("{\\rtf1 a\\~b\\{c\\}d\\\\e\\tab f\\emdash\\lquote x\\rquote }")
                             << "a\u00a0b{c}d\\e\tf—‘x’";
    // Everything in \info, \* groups, the stylesheet and \pict is dropped. \bin5 skips the five
    // raw bytes }{}\}, so their braces do not count. Of the field only the \fldrslt text is shown.
    QTest::newRow("unknown destinations skipped")
        << QByteArray(
               "{\\rtf1{\\info{\\title Hemmelig}}{\\*\\foo ikke {\\b vist}}{\\stylesheet{\\s1 Normal;}}"
               "{\\pict\\wmetafile8 0a0b{}}{\\*\\blob\\bin5 }{}\\}}x"
               "vist {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}")
        << "xvist link";
    QTest::newRow("unknown words ignored")
        << QByteArray("{\\rtf1\\nouicompat\\sa200\\sl276\\slmult1 tekst}") << "tekst";
    // \par starts a new block and \line becomes U+2028. A backslash before CR LF also ends a
    // paragraph, raw CR LF is ignored, and the closing \par leaves no empty block behind.
    QTest::newRow("paragraphs and lines")
        << QByteArray("{\\rtf1 a\\par b\\line c\\\r\nd\\par\r\n}") << "a\nb\u2028c\nd";
    // The explicit length 20 keeps the two NUL bytes and the garbage, and everything after the
    // outer group is ignored.
    QTest::newRow("text after the outer group") << QByteArray("{\\rtf1 a}\r\n\0\0garbage", 20) << "a";
    QTest::newRow("control characters dropped") << QByteArray("{\\rtf1 a\x01\x7f"
                                                              "b\\u7?\\u8233?\\u65532?\\u64976?c}")
                                                << "abc";
}

void TestRtf::readsForeignFiles() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(readText(rtf), text);
}

void TestRtf::wordPadFormats() {
    // As a Windows word processor writes it.
    const QByteArray rtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1030{\\fonttbl{\\f0\\fnil\\fcharset0 "
        "Calibri;}{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\fnil\\fcharset0 Times New Roman;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green77\\blue187;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\qc\\sa200\\sl276\\slmult1\\f0\\fs28\\lang6 Overskrift\\par\r\n"
        "\\pard\\fi-200\\li400\\ri300\\sa200\\cf1\\b\\fs22 fed \\cf2\\b0\\i kursiv\\i0  \\ul under\\ulnone  "
        "\\strike streg\\strike0  \\f2 Times\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-"
        "360\\li720\\cf0\\f0 "
        "en\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}to\\par\r\n"
        "\\pard\\plain efter\\par\r\n}\r\n");
    QTextDocument doc;
    QString error;
    QVERIFY2(Rtf::read(rtf, &doc, &error), qPrintable(error));
    QCOMPARE(doc.toPlainText(), QStringLiteral("Overskrift\nfed kursiv under streg Times\nen\nto\nefter"));
    QTextBlock b = doc.begin();
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // \fs counts half-points, so \fs28 is 14 points.
    QCOMPARE(b.begin().fragment().charFormat().fontPointSize(), 14.0);
    QCOMPARE(family(b.begin().fragment().charFormat()), QStringLiteral("Calibri"));

    b = b.next();
    // Twips become pixels by dividing by 15: \fi-200 is about -13.3 and \ri300 is 20.
    QCOMPARE(b.blockFormat().textIndent(), -200 / 15.0);
    QCOMPARE(b.blockFormat().leftMargin(), 400 / 15.0);
    QCOMPARE(b.blockFormat().rightMargin(), 20.0);
    QStringList seen;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        seen << QStringLiteral("%1:%2%3%4%5:%6:%7")
                    .arg(it.fragment().text().trimmed())
                    .arg(f.fontWeight() > QFont::Medium)
                    .arg(f.fontItalic())
                    .arg(f.fontUnderline())
                    .arg(f.fontStrikeOut())
                    .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name()
                                                                     : QString())
                    .arg(family(f));
    }
    QCOMPARE(seen,
             (QStringList{"fed:1000:#ff0000:Calibri", "kursiv:0100:#004dbb:Calibri", ":0000:#004dbb:Calibri",
                          "under:0010:#004dbb:Calibri", ":0000:#004dbb:Calibri", "streg:0001:#004dbb:Calibri",
                          ":0000:#004dbb:Calibri", "Times:0000:#004dbb:Times New Roman"}));

    b = b.next();
    // The \pn group makes the paragraph a bullet list, and the \pntext bullet text is not shown.
    QVERIFY(b.textList());
    QCOMPARE(b.textList()->format().style(), QTextListFormat::ListDisc);
    // \li720 is 48 pixels, less the indent that the list itself adds, so the text sits where the
    // file put it.
    QCOMPARE(b.blockFormat().leftMargin(), 720 / 15.0 - doc.indentWidth());
    // The bullet's hanging \fi-360 is not kept as a text indent.
    QCOMPARE(b.blockFormat().textIndent(), 0.0);
    // The second item joins the same list through its \pntext alone.
    QCOMPARE(b.next().textList(), b.textList());
    b = b.next().next();
    QVERIFY(!b.textList());
    // \pard ends the list and \plain resets the size to 12 points.
    QCOMPARE(b.begin().fragment().charFormat().fontPointSize(), 12.0); // \plain
}

void TestRtf::notRtf_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Input must start with {\rtf; an RTF header later in the text does not count.
    QTest::newRow("plain text") << QByteArray("Bare tekst {\\rtf1}");
    QTest::newRow("empty") << QByteArray();
    // A UTF-8 byte order mark before the header is refused as well.
    QTest::newRow("utf8 mark first") << QByteArray("\xef\xbb\xbf{\\rtf1 a}");
    QTest::newRow("group left open") << QByteArray("{\\rtf1 a{\\b b}");
    QTest::newRow("ends in backslash") << QByteArray("{\\rtf1 a\\");
    QTest::newRow("ends in escape") << QByteArray("{\\rtf1 a\\'4");
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zz}");
    // A control word of 33 letters is rejected.
    QTest::newRow("word too long") << QByteArray("{\\rtf1 \\") + QByteArray(33, 'a') + "}";
    // The outer group plus kMaxDepth groups opened inside it make kMaxDepth + 1 levels, one more
    // than the deepest allowed row below.
    QTest::newRow("nested too deep") << QByteArray("{\\rtf1 ") + QByteArray(Rtf::kMaxDepth, '{') +
                                            QByteArray(Rtf::kMaxDepth + 1, '}');
    // 10 << 20 is 10,485,760 bytes. Both variants must fail quickly, without and with a valid
    // header.
    QTest::newRow("10 MB of braces") << QByteArray(10 << 20, '{');
    QTest::newRow("10 MB of braces after header") << QByteArray("{\\rtf1 ") + QByteArray(10 << 20, '{');
    // \bin asks for more bytes than the input holds.
    QTest::newRow("bin runs past the end") << QByteArray("{\\rtf1 {\\*\\x\\bin99999999999 }}");
}

void TestRtf::notRtf() {
    QFETCH(QByteArray, bytes);
    QTextDocument doc;
    // The document is filled first, so the test can see that a failed read leaves it unchanged.
    doc.setPlainText(QStringLiteral("uændret"));
    QString error;
    QElapsedTimer t;
    t.start();
    QVERIFY(!Rtf::read(bytes, &doc, &error));
    // Rejection must come within five seconds, even for the 10 MB inputs.
    QVERIFY(t.elapsed() < 5000);
    QVERIFY(!error.isEmpty());
    QCOMPARE(doc.toPlainText(), QStringLiteral("uændret"));
}

void TestRtf::hostileButValid_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("size");
    QTest::newRow("huge numbers clamp")
        << QByteArray("{\\rtf1{\\colortbl;\\red99999999999999999999\\green-5\\blue7;}\\fs99999999999999999999"
                      "\\li-99999999999\\fi99999999999\\cf99999999\\f-7\\uc99999999999 a\\u99999999999 b}")
        << "a\uFFFD" << 1638.0;
    // The outer group and kMaxDepth - 1 inner groups reach exactly kMaxDepth levels, which is
    // accepted.
    QTest::newRow("deepest allowed nesting") << QByteArray("{\\rtf1 ") + QByteArray(Rtf::kMaxDepth - 1, '{') +
                                                    "x" + QByteArray(Rtf::kMaxDepth, '}')
                                             << "x" << 12.0;
    // replace turns a million { into a million {} pairs, two megabytes of empty groups between a
    // and b.
    QTest::newRow("a million empty groups")
        << QByteArray("{\\rtf1 a") + QByteArray(1000000, '{').replace("{", "{}") + "b}"
        << "ab" << 12.0;
    QTest::newRow("uc fallback longer than the file")
        << QByteArray("{\\rtf1\\uc64\\u230 abc}") << "æ" << 12.0;
    // Font entries without names are tolerated, and the negative \fs-4 clamps to 1 point.
    QTest::newRow("font table without names")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\f1;{\\f2}{}}\\f2\\fs-4 x}") << "x" << 1.0;
}

void TestRtf::hostileButValid() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(double, size);
    QTextDocument doc;
    QString error;
    QElapsedTimer t;
    t.start();
    QVERIFY2(Rtf::read(rtf, &doc, &error), qPrintable(error));
    QVERIFY(t.elapsed() < 10000);
    QCOMPARE(doc.toPlainText(), text);
    // The first fragment's size checks both the clamping and the 12-point default.
    QCOMPARE(doc.begin().begin().fragment().charFormat().fontPointSize(), size);
    const QTextBlockFormat bf = doc.begin().blockFormat();
    // The left margin and first-line indent must stay within 31680 twips, which is 2112 pixels.
    QVERIFY(qAbs(bf.leftMargin()) <= 31680 / 15.0 && qAbs(bf.textIndent()) <= 31680 / 15.0);
    // What was read writes back as valid RTF.
    QTextDocument again;
    // Whatever was read, clamped values included, must write back into RTF that reads again to the
    // same text.
    QVERIFY(Rtf::read(Rtf::write(&doc), &again));
    QCOMPARE(again.toPlainText(), text);
}

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
