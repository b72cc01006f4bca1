/*
 * Drives Tinfotag's caret analysis and word finders against an in-memory editor, and checks
 * HtmlText's scanning helpers against plain loops. Each case builds a Tinfotag, fills it with the
 * fixture reference lists, attaches a MemoryEditor whose text and caret come from setDocument, and
 * then calls GetTag or one of the FindOrd methods. GetTag's result is also read back from the
 * PosData record it fills. In the rows, one '|' marks the caret and two mark a selection.
 * Randomised and very long texts hold the checkpointed and vectorised paths to the results of the
 * simple ones.
 */
#include "HtmlFixture.h"

#include "core/html/HtmlText.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <limits>

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class TestGetTag : public QObject {
    Q_OBJECT
private slots:
    void getTag_data();
    void getTag();
    void notBeginningWithLt();
    void positionsCountTwoCharacterLineEnds();
    void noEditorDoesNothing();
    void referenceLists_data();
    void referenceLists();
    void lastIndexOfEither();
    void forwardScans();
    void hostileTextsEndQuickly();
    void checkpointAgreesWithFullScan();
    void wordFinders_data();
    void wordFinders();
};

// Columns are the document with its caret, the name GetTag should return, the expected CurPos as
// cursorPosName spells it, and the attribute and CSS property the caret stands in; an empty string
// means none.
void TestGetTag::getTag_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("curPos");
    QTest::addColumn<QString>("attribut");
    QTest::addColumn<QString>("cssKode");

    // A caret after text inside an open code reports that code with cpBetween; the '|' marks the
    // caret and is not part of the text.
    QTest::newRow("between p") << "<p>Hello|"
                               << "p"
                               << "cpBetween"
                               << ""
                               << "";
    // The end code closes li, so the caret after </li> lies between codes of the still open ul.
    QTest::newRow("closed li inside ul") << "<ul><li>a</li>|"
                                         << "ul"
                                         << "cpBetween"
                                         << ""
                                         << "";
    // The row expects br to be passed over, leaving b as the innermost open code.
    QTest::newRow("void code skipped") << "<br><b>x|"
                                       << "b"
                                       << "cpBetween"
                                       << ""
                                       << "";
    QTest::newRow("void after open") << "<p><br>x|"
                                     << "p"
                                     << "cpBetween"
                                     << ""
                                     << "";
    // An unclosed quoted value puts the caret inside the start code, and Attribut names the
    // attribute whose value holds it.
    QTest::newRow("attribute value") << "<p class=\"a|"
                                     << "p"
                                     << "cpInside"
                                     << "class"
                                     << "";
    // Once the value's closing quote is passed the caret is still inside the code, but in no
    // attribute.
    QTest::newRow("after closed value") << "<p class=\"a\" |"
                                        << "p"
                                        << "cpInside"
                                        << ""
                                        << "";
    QTest::newRow("single quotes") << "<p title='a|"
                                   << "p"
                                   << "cpInside"
                                   << "title"
                                   << "";
    // Within a style value cssKode names the CSS property being written; in the next row the
    // property after the last ';' is the one reported.
    QTest::newRow("css property") << "<p style=\"color: red|"
                                  << "p"
                                  << "cpInside"
                                  << "style"
                                  << "color";
    QTest::newRow("css second property") << "<p style=\"color: red; margin-left: 4|"
                                         << "p"
                                         << "cpInside"
                                         << "style"
                                         << "margin-left";
    // Inside an end code the name is read on to '>', so a caret in the middle of div still yields
    // the whole name, with cpInsideEnd.
    QTest::newRow("end code runs to >") << "</di|v>"
                                        << "div"
                                        << "cpInsideEnd"
                                        << ""
                                        << "";
    // A lone '<' gives cpInside with no name.
    QTest::newRow("lone lt") << "<|"
                             << ""
                             << "cpInside"
                             << ""
                             << "";
    // A caret at offset 0 has nothing before it to analyse, so the result is cpNone.
    QTest::newRow("start of text") << "|<p>"
                                   << ""
                                   << "cpNone"
                                   << ""
                                   << "";
    // The row expects the '%' after '<' to be reported as the open code's name, so an ASP block
    // counts as open.
    QTest::newRow("asp block opens %") << "<%= x %>abc|"
                                       << "%"
                                       << "cpBetween"
                                       << ""
                                       << "";
    // A comment is reported by its '!--' name, and it hides the p before it.
    QTest::newRow("comment counts as open") << "<p><!-- c -->x|"
                                            << "!--"
                                            << "cpBetween"
                                            << ""
                                            << "";
    // When every code before the caret is closed there is no open code: an empty name and cpNone.
    QTest::newRow("all closed") << "<p>a</p>|"
                                << ""
                                << "cpNone"
                                << ""
                                << "";
    QTest::newRow("caret after start code") << "<p>|"
                                            << "p"
                                            << "cpBetween"
                                            << ""
                                            << "";
    // A caret inside a start code's name yields the whole name up to the blank, as in the end code
    // row.
    QTest::newRow("inside start code name") << "<tab|le border>"
                                            << "table"
                                            << "cpInside"
                                            << ""
                                            << "";
    // A code absent from the fixture lists is treated as one that opens.
    QTest::newRow("unknown code counts as open") << "<foo>x|"
                                                 << "foo"
                                                 << "cpBetween"
                                                 << ""
                                                 << "";
    // DOCTYPE counts as void, so with nothing else open the result is cpNone.
    QTest::newRow("DOCTYPE is void") << "<!DOCTYPE html>x|"
                                     << ""
                                     << "cpNone"
                                     << ""
                                     << "";
    // A slash before '>' closes nothing: codes without an end code never open, others do.
    QTest::newRow("self-closing br") << "<p><br/>x|"
                                     << "p"
                                     << "cpBetween"
                                     << ""
                                     << "";
    QTest::newRow("self-closing img") << "<div><img src=\"a\" />x|"
                                      << "div"
                                      << "cpBetween"
                                      << ""
                                      << "";
    // foo is unknown and still opens despite its slash, so it hides the div.
    QTest::newRow("self-closing unknown") << "<div><foo/>x|"
                                          << "foo"
                                          << "cpBetween"
                                          << ""
                                          << "";
    // The slash that ends the unquoted href value closes nothing, so a stays open.
    QTest::newRow("slash ends an address") << "<a href=http://x/>t|"
                                           << "a"
                                           << "cpBetween"
                                           << ""
                                           << "";
    // Before the '>' the caret is still inside br itself, slash included.
    QTest::newRow("inside self-closing") << "<br/|"
                                         << "br"
                                         << "cpInside"
                                         << ""
                                         << "";
    // Names end at any white space, line ends and tabs included.
    QTest::newRow("tab after name") << "<p\tclass=\"a\">x|"
                                    << "p"
                                    << "cpBetween"
                                    << ""
                                    << "";
    // A name ended by a line end still lets the attribute on the next line be found.
    QTest::newRow("line end after name") << "<p\nclass=\"a|"
                                         << "p"
                                         << "cpInside"
                                         << "class"
                                         << "";
    // Attributes after a line end within one code are found too.
    QTest::newRow("attribute on next line") << "<img src=\"a\"\nalt=\"b|"
                                            << "img"
                                            << "cpInside"
                                            << "alt"
                                            << "";
    // Void codes are recognised whatever their case, and the tag keeps the document's spelling, P.
    QTest::newRow("uppercase void") << "<P><BR>x|"
                                    << "P"
                                    << "cpBetween"
                                    << ""
                                    << "";
    // A '<' followed by a blank in running text gives cpInside with no name.
    QTest::newRow("lt in text") << "<p>a < b|"
                                << ""
                                << "cpInside"
                                << ""
                                << "";
}

// The return value and PosData.Tag are both compared, so GetTag must store what it returns; QTEST
// then compares the other PosData fields with the row's columns.
void TestGetTag::getTag() {
    QFETCH(QString, text);
    QFETCH(QString, tag);
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    setDocument(e, text);
    t.setEditor(&e);
    const QString result = t.GetTag();
    QCOMPARE(result, tag);
    QCOMPARE(t.PosData.Tag, tag);
    QTEST(cursorPosName(t.PosData.CurPos), "curPos");
    QTEST(t.PosData.Attribut, "attribut");
    QTEST(t.PosData.cssKode, "cssKode");
}

// The first call fills PosData with p, so the calls that follow can show that a text not analysed
// resets the record.
void TestGetTag::notBeginningWithLt() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    t.setEditor(&e);
    setDocument(e, "<p>x|");
    QCOMPARE(t.GetTag(), QStringLiteral("p"));
    // Not analysed: an empty result, and no stale record from the last analysis.
    setDocument(e, "Hello <b>x|");
    QCOMPARE(t.GetTag(), QString());
    QCOMPARE(t.PosData.CurPos, cpNone);
    QCOMPARE(t.PosData.Tag, QString());
    // A leading line end also means the text does not begin with '<'.
    setDocument(e, "\n<p>x|");
    QCOMPARE(t.GetTag(), QString());
    // A text of one character is analysed.
    setDocument(e, "x|");
    QCOMPARE(t.GetTag(), QString());
    // PosIndex is the caret's text position, 1 after the single character, and LastChar is the
    // character before the caret.
    QCOMPARE(t.PosData.LastChar, QChar(u'x'));
    QCOMPARE(t.PosData.PosIndex, 1);
    // An empty document.
    setDocument(e, "");
    QCOMPARE(t.GetTag(), QString());
    // With no character before the caret, LastChar falls back to a blank.
    QCOMPARE(t.PosData.LastChar, QChar(u' '));
}

// PosIndex is expected to count every line end above the caret as two characters, as a CR LF pair,
// while the editor offset counts it as one.
void TestGetTag::positionsCountTwoCharacterLineEnds() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    t.setEditor(&e);
    setDocument(e, "<p>\nab\nc|d");
    QCOMPARE(t.GetTag(), QStringLiteral("p"));
    // Offset 8 plus two line ends above: text position 10, the 'c'.
    QCOMPARE(t.PosData.PosIndex, 10);
    QCOMPARE(t.PosData.LastChar, QChar(u'c'));
    // The caret at offset 4 sits right after the one line end, which adds one: text position 5.
    setDocument(e, "<p>\n|ab");
    t.GetTag();
    QCOMPARE(t.PosData.PosIndex, 5); // the LF of the CR LF pair
    QCOMPARE(t.PosData.LastChar, QChar(u'\n'));
    // With a selection the caret is its start.
    setDocument(e, "<p>\n<b>|x\ny|");
    // '<p>\n<b>' is 7 characters, and the one line end above adds one, so the selection's start is
    // text position 8, with b as its open code.
    QCOMPARE(t.GetTag(), QStringLiteral("b"));
    QCOMPARE(t.PosData.PosIndex, 8);
}

// Without setEditor every entry point must return its empty or false value; UdskrivKoden has no
// result and only must not fail.
void TestGetTag::noEditorDoesNothing() {
    Tinfotag t;
    fillFixtureLists(t);
    QCOMPARE(t.GetTag(), QString());
    t.UdskrivKoden("x");
    QCOMPARE(t.UdskrivSlutkode(), false);
    QCOMPARE(t.ReadStructure(), false);
    QCOMPARE(t.FindOrd(), QString());
}

// Rows give the lines handed to setEntries, a name to look up, whether contains should find it,
// and the entry count left once empty lines and duplicates that differ only in case are dropped.
void TestGetTag::referenceLists_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("size");
    QTest::newRow("case ignored") << QStringList{"br", "img"} << "BR" << true << 2;
    // p and P are one entry when case is ignored, so four lines give two entries.
    QTest::newRow("duplicates once") << QStringList{"p", "P", "p", "b"} << "p" << true << 2;
    // A line that is a single blank stays an entry and can be looked up.
    QTest::newRow("blank entry kept") << QStringList{" ", "!"} << " " << true << 2;
    // Empty lines are dropped, and the empty name is not found.
    QTest::newRow("empty lines dropped") << QStringList{"", "a", ""} << "" << false << 1;
    QTest::newRow("stray blanks trimmed") << QStringList{"br ", " hr"} << "hr" << true << 2;
    // contains compares whole names: neither a prefix nor a longer name matches.
    QTest::newRow("prefix is not a match") << QStringList{"input"} << "in" << false << 1;
    QTest::newRow("longer is not a match") << QStringList{"b"} << "br" << false << 1;
    // Case is ignored for letters outside ASCII too, so ØL finds Øl.
    QTest::newRow("non-ascii") << QStringList{"æble", "Øl"} << "ØL" << true << 2;
    // Names of 70 and 80 characters stay distinct, and the 80-character one is found by its
    // upper-case form.
    QTest::newRow("long names") << QStringList{QString(70, u'x'), QString(80, u'x')} << QString(80, u'X')
                                << true << 2;
}

// After the row checks, the entries must be in strictly increasing order ignoring case; the strict
// comparison also rules out two entries that differ only in case.
void TestGetTag::referenceLists() {
    QFETCH(QStringList, lines);
    QFETCH(QString, name);
    ReferenceList l;
    l.setEntries(lines);
    QTEST(l.contains(name), "found");
    QTEST(l.size(), "size");
    // Sorted ignoring case.
    for (int i = 1; i < l.size(); ++i)
        QVERIFY(l.entries().at(i - 1).compare(l.entries().at(i), Qt::CaseInsensitive) < 0);
}

void TestGetTag::lastIndexOfEither() {
    // The vectorised scan agrees with a plain one at every start and alignment.
    QString s;
    // '<' sits at multiples of 37, '>' at multiples of 53 that are not also multiples of 37, and
    // letters fill the rest, so the two needles fall at uneven distances over 300 characters.
    for (int i = 0; i < 300; ++i)
        s += (i % 37 == 0) ? u'<' : (i % 53 == 0) ? u'>' : QChar(u'a' + i % 26);
    // from runs from -1, where nothing can be found, to the last index, and the reference loop
    // includes the start position itself. Worked: from 40 gives 37, because 53 lies after the
    // start.
    for (qsizetype from = -1; from < s.size(); ++from) {
        qsizetype expected = -1;
        for (qsizetype k = from; k >= 0; --k)
            if (s[k] == u'<' || s[k] == u'>') {
                expected = k;
                break;
            }
        QCOMPARE(HtmlText::lastIndexOfEither(s, from, u'<', u'>'), expected);
    }
}

void TestGetTag::forwardScans() {
    // The vectorised forward scan and count agree with plain ones at every start and length.
    QString s;
    // '<' at multiples of 37 and line ends at the other multiples of 11.
    for (int i = 0; i < 300; ++i)
        s += (i % 37 == 0) ? u'<' : (i % 11 == 0) ? u'\n' : QChar(u'a' + i % 26);
    // from also takes s.size(), where the search must return -1 and the head is the whole string.
    // Worked: from 12 finds the line end at 22, and the 12-character head holds one '<', at offset
    // 0.
    for (qsizetype from = 0; from <= s.size(); ++from) {
        qsizetype expected = -1;
        for (qsizetype k = from; k < s.size(); ++k)
            if (s[k] == u'<' || s[k] == u'\n') {
                expected = k;
                break;
            }
        QCOMPARE(HtmlText::indexOfEither(s, from, u'<', u'\n'), expected);
        const QStringView head = QStringView(s).first(from);
        QCOMPARE(HtmlText::count(head, u'<'), qsizetype(std::count(head.begin(), head.end(), u'<')));
    }
    // More than the lane counters hold before they are summed.
    const QString many(300000, u'<');
    // Every character matches, so the count must equal the length.
    QCOMPARE(HtmlText::count(many, u'<'), many.size());
}

// Each text keeps the caret at its end, so the analysis must look back over megabytes of text; the
// expected results are those of the short rows in getTag_data.
void TestGetTag::hostileTextsEndQuickly() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    t.setEditor(&e);
    // 10 MB of '<' and an unclosed code with a long value: each a single backward scan.
    e.setText(QString(10 * 1024 * 1024, u'<'));
    e.setCaret(e.length());
    // Only '<' characters: as in the lone lt row, there is no name and the result is cpInside.
    QCOMPARE(t.GetTag(), QString());
    QCOMPARE(t.PosData.CurPos, cpInside);
    // The style value never closes, so the whole 2 MiB run after 'a:' lies inside it and the
    // attribute is still found.
    e.setText(QStringLiteral("<p style=\"a:") + QString(2 * 1024 * 1024, u'x'));
    e.setCaret(e.length());
    QCOMPARE(t.GetTag(), QStringLiteral("p"));
    QCOMPARE(t.PosData.Attribut, QStringLiteral("style"));
    // With no attribute named, cssKode still takes the run before ':', all 1 MiB of x characters.
    e.setText(QStringLiteral("<p ") + QString(1024 * 1024, u'x') + QStringLiteral(":y"));
    e.setCaret(e.length());
    QCOMPARE(t.GetTag(), QStringLiteral("p"));
    QCOMPARE(t.PosData.cssKode.size(), 1024 * 1024);
}

// The between scan's checkpoint must never change a result, whatever is edited where.
void TestGetTag::checkpointAgreesWithFullScan() {
    // Two analysers see identical texts: one has a checkpoint distance of 40 characters, and the
    // other has the largest qsizetype as its distance and serves as the reference.
    Tinfotag cached, plain;
    fillFixtureLists(cached);
    fillFixtureLists(plain);
    cached.checkpointDistance = 40;
    plain.checkpointDistance = std::numeric_limits<qsizetype>::max();
    // The pieces open, close, self-close and nest codes and add text, line ends and comments, so
    // an edit can change the structure at any point.
    const QStringList pieces{"<p>",    "</p>",  "<b>",           "</b>", "<br>", "<br/>", "<div class=\"x\">",
                             "</div>", "text ", "<img src=a />", "</i>", "<ul>", "<li>",  "</li>",
                             "</ul>",  "\n",    "<!-- c -->"};
    auto* rng = QRandomGenerator::global();
    auto piece = [&] {
        return pieces.at(int(rng->bounded(qsizetype(pieces.size()))));
    };
    // Each analyser has its own editor and keeps its state across every edit, so the cached one
    // must follow every change made since its last call.
    MemoryEditor a, b;
    cached.setEditor(&a);
    plain.setEditor(&b);
    // There are 20 documents, each made of 200 pieces after '<html>' and each edited 150 times.
    for (int doc = 0; doc < 20; ++doc) {
        QString text = QStringLiteral("<html>");
        for (int k = 0; k < 200; ++k)
            text += piece();
        for (int step = 0; step < 150; ++step) {
            // Mostly typing near the end, sometimes elsewhere; the caret anywhere.
            const bool nearEnd = rng->bounded(4) != 0;
            // at is never below 1, so the '<' of '<html>' at offset 0 is never removed or moved,
            // and every text stays one that GetTag analyses. Near the end, at lies within the last
            // 29 characters or at the very end.
            const qsizetype at = nearEnd
                                     ? text.size() - qsizetype(rng->bounded(qMin<qsizetype>(30, text.size())))
                                     : 1 + qsizetype(rng->bounded(text.size() - 1));
            // A third of the steps delete up to three characters; at the very end the count is 0
            // and the text is unchanged.
            if (rng->bounded(3) == 0)
                text.remove(at, qMin<qsizetype>(3, text.size() - at));
            else
                text.insert(at, piece());
            // One caret in five is random, anywhere from 0 to the end; the others sit at the end.
            const int caret = rng->bounded(5) == 0 ? int(rng->bounded(text.size() + 1)) : int(text.size());
            a.setText(text);
            b.setText(text);
            a.setCaret(caret);
            b.setCaret(caret);
            // The reference runs first, and the cached analyser must give the same name and the
            // same CurPos.
            const QString expected = plain.GetTag();
            QCOMPARE(cached.GetTag(), expected);
            QCOMPARE(cached.PosData.CurPos, plain.PosData.CurPos);
        }
    }
    // A reloaded list invalidates the checkpoint.
    a.setText(QStringLiteral("<p>") + QString(200, u'x') + QStringLiteral("<foo>") + QString(200, u'y'));
    a.setCaret(a.length());
    // foo is unknown, so it counts as open.
    QCOMPARE(cached.GetTag(), QStringLiteral("foo"));
    cached.Nosluttagliste.setEntries({"foo"});
    // Once foo is listed as having no end code it no longer opens, and the p before it is found.
    QCOMPARE(cached.GetTag(), QStringLiteral("p"));
}

// Each row gives the word each finder should return for the caret; FindOrd and FindOrdJs share the
// ord column.
void TestGetTag::wordFinders_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ord");
    QTest::addColumn<QString>("css");
    QTest::addColumn<QString>("asp");
    QTest::addColumn<QString>("attribut");
    // The CSS finder takes the hyphen as part of the word, and the other finders stop at it.
    QTest::newRow("css property") << "p { margin-le|ft: 4px }"
                                  << "left"
                                  << "margin-left"
                                  << "left"
                                  << "left";
    // The underscore joins the word only for FindOrd, while digits join it for FindOrd and
    // FindOrdAsp but not for the CSS or attribute finders.
    QTest::newRow("underscore") << "x = my_va|r1 + 2"
                                << "my_var1"
                                << "var"
                                << "var1"
                                << "var";
    // Only the CSS finder keeps the leading '@'.
    QTest::newRow("at rule") << "@med|ia screen"
                             << "media"
                             << "@media"
                             << "media"
                             << "media";
    // Letters outside ASCII end the word for every finder.
    QTest::newRow("danish letters end a word") << "bl|åbær"
                                               << "bl"
                                               << "bl"
                                               << "bl"
                                               << "bl";
    // A caret after a blank takes the word that follows.
    QTest::newRow("between words") << "a |b"
                                   << "b"
                                   << "b"
                                   << "b"
                                   << "b";
    // With a selection the finders return the selected text, except FindOrdAttribut, which returns
    // the whole word around it.
    QTest::newRow("selection") << "ab|cd|ef"
                               << "cd"
                               << "cd"
                               << "cd"
                               << "abcdef";
    // The word is taken from the caret's own line.
    QTest::newRow("second line") << "x\nonc|lick"
                                 << "onclick"
                                 << "onclick"
                                 << "onclick"
                                 << "onclick";
}

// No reference lists are filled here, because the finders read only the editor's text.
void TestGetTag::wordFinders() {
    QFETCH(QString, text);
    Tinfotag t;
    MemoryEditor e;
    setDocument(e, text);
    t.setEditor(&e);
    QTEST(t.FindOrd(), "ord");
    QTEST(t.FindOrdJs(), "ord");
    QTEST(t.FindOrdCSS(), "css");
    QTEST(t.FindOrdAsp(), "asp");
    QTEST(t.FindOrdAttribut(), "attribut");
}

// Runs the slots without a GUI application; the moc include below provides the meta-object code
// for the class declared in this file.
QTEST_GUILESS_MAIN(TestGetTag)
#include "tst_gettag.moc"
