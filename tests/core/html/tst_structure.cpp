/*
 * Checks how Tinfotag reads a document into an HtmlStructure tree, how it matches end codes to
 * start codes, what its checks report, and how HtmlTreeModel shows the result. Each case gives a
 * Tinfotag its reference lists, either from the fixture or from files written into a temporary
 * program folder, then attaches a MemoryEditor. ReadStructure is called before runCheck or
 * visitNode, because both work on the tree last read. Trees are compared as indented text, one
 * node a line with node 0 as the root, and checks are seen through the node texts they rewrite and
 * the status and count they return. Randomised texts hold the stack-based matching to a plain
 * search, and very large texts must still be read and checked.
 */
#include "HtmlFixture.h"

#include "core/html/HtmlTreeModel.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Check = HtmlStructure::Check;

// The reading of the structure, the matching of end codes, and the five checks.
class TestStructure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tree_data();
    void tree();
    void checks_data();
    void checks();
    void nodeData_data();
    void nodeData();
    void selection();
    void visiting();
    void progress();
    void matchingAgreesWithPlainSearch();
    void hostileTexts();
    void noStructure();
    void reloadList();
    void treeModel();

private:
    // Holds the fixture program folder for the whole run; its files must outlive every slot that
    // loads lists through m_paths.
    QTemporaryDir m_dir;
    // Paths derived from that folder in initTestCase, used by the slots that load the real list
    // files.
    HtmlPaths m_paths;
};

namespace {
// One node a line, two blanks a depth level, as the command line prints it.
QString treeText(const HtmlStructure& s) {
    QStringList lines;
    for (const auto& n : s.nodes())
        lines << QString(n.depth * 2, u' ') + n.text;
    return lines.join(u'\n');
}
} // namespace

// Runs once before the slots: it writes the fixture files, then derives the paths from them.
void TestStructure::initTestCase() {
    QVERIFY(m_dir.isValid());
    writeFixtureProgram(m_dir.path() + QStringLiteral("/Program"));
    m_paths = HtmlPaths::fromProgramDir(m_dir.path() + QStringLiteral("/Program"));
}

// Expected trees list the root first and then every code in text order. An end code stands at its
// start code's depth, and a code inside an element that has an end code is one level deeper.
void TestStructure::tree_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tree");
    QTest::newRow("matched") << "<p>x</p>"
                             << "Hjemmeside\np\n/p";
    // p sits one level under div, with its /p beside it.
    QTest::newRow("nested") << "<div><p>x</p></div>"
                            << "Hjemmeside\ndiv\n  p\n  /p\n/div";
    // /div passes the unclosed p and closes div.
    QTest::newRow("deeper open skipped") << "<div><p>x</div>"
                                         << "Hjemmeside\ndiv\n  p\n/div";
    // br opens nothing, so b is br's sibling rather than its child.
    QTest::newRow("void is sibling") << "<p><br><b>x</b></p>"
                                     << "Hjemmeside\np\n  br\n  b\n  /b\n/p";
    // Nothing between <script> and </script> is read as a code, not even '<b && c>'.
    QTest::newRow("script content is text") << "<script>if (a <b && c> d) x();</script><p>y</p>"
                                            << "Hjemmeside\nscript\n/script\np\n/p";
    // Without </script>, everything after <script> stays unread.
    QTest::newRow("unclosed script runs to the end") << "<script>a <b>"
                                                     << "Hjemmeside\nscript";
    // Codes inside svg are not listed, and /SVG closes svg whatever its case.
    QTest::newRow("svg content is its own") << "<p><svg><circle r=\"1\"/><g></g></SVG></p>"
                                            << "Hjemmeside\np\n  svg\n  /SVG\n/p";
    // /i closes nothing and takes the depth of the record before it, b's.
    QTest::newRow("stray end code") << "<b>x</i>"
                                    << "Hjemmeside\nb\n/i";
    // The '!--' code itself is left out, but codes inside the comment are still read.
    QTest::newRow("comment excluded by !") << "<!-- <b>x</b> -->"
                                           << "Hjemmeside\nb\n/b";
    // The ASP block's '%' code is left out.
    QTest::newRow("asp excluded by %") << "<% x = 1 %><p>y</p>"
                                       << "Hjemmeside\np\n/p";
    QTest::newRow("doctype excluded") << "<!DOCTYPE html>\n<html></html>"
                                      << "Hjemmeside\nhtml\n/html";
    // A '<' followed by a blank is no code.
    QTest::newRow("lone lt") << "<p>a < b</p>"
                             << "Hjemmeside\np\n/p";
    // The first of the two '<' is dropped, and the second one starts b.
    QTest::newRow("double lt") << "<<b>x</b>"
                               << "Hjemmeside\nb\n/b";
    // A '<' inside a name starts a new code, so ab is dropped.
    QTest::newRow("lt inside name") << "<ab<i>x</i>"
                                    << "Hjemmeside\ni\n/i";
    // '<>' gives no node, and '</>' gives an end code with an empty name, shown as '/'.
    QTest::newRow("empty code") << "<>x</>"
                                << "Hjemmeside\n/";
    // An unclosed code at the end of the text is still read.
    QTest::newRow("unclosed at end") << "<p>x</p><b"
                                     << "Hjemmeside\np\n/p\nb";
    QTest::newRow("case ignored") << "<P>x</p>"
                                  << "Hjemmeside\nP\n/p";
    // Every occurrence keeps its own spelling, and a code after a line end is still read.
    QTest::newRow("spellings kept") << "<P>x</p><p>\r\n<\n\nb>y</P></b>"
                                    << "Hjemmeside\nP\n/p\np\n  b\n/P\n/b";
    // A code is read without its slash; the slash opens or closes nothing.
    QTest::newRow("self-closing br") << "<p><br/>x</p>"
                                     << "Hjemmeside\np\n  br\n/p";
    // p still opens despite its slash, so i lies inside p.
    QTest::newRow("self-closing p") << "<div><p/><i>x</i></div>"
                                    << "Hjemmeside\ndiv\n  p\n    i\n    /i\n/div";
    // Names end at line ends and tabs.
    QTest::newRow("line end after name") << "<div\nclass=\"a\">\n<p\tid=x>y</p>\n</div>"
                                         << "Hjemmeside\ndiv\n  p\n  /p\n/div";
    // '</p' ends at the next '<', which starts b.
    QTest::newRow("end code before lt") << "<p>x</p<b>y</b>"
                                        << "Hjemmeside\np\n/p\nb\n/b";
}

// ReadStructure must report success on every row.
void TestStructure::tree() {
    QFETCH(QString, text);
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e(text);
    t.setEditor(&e);
    QVERIFY(t.ReadStructure());
    QTEST(treeText(t.structure()), "tree");
    // Records and nodes correspond one to one, in tree order.
    const auto& recs = t.structure().tagEle();
    // Node 0 is the root and has no record, so record i belongs to node i + 1.
    QCOMPARE(int(recs.size()), t.structure().nodeCount() - 1);
    for (size_t i = 0; i < recs.size(); ++i) {
        QCOMPARE(recs[i].absIndex, int(i) + 1);
        QCOMPARE(recs[i].levelNo, t.structure().node(int(i) + 1).depth);
    }
}

// Rows give the text, the check to run, the tree text afterwards with the check's findings
// appended to node names, and the status the check returns.
void TestStructure::checks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("check");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QString>("status");

    QTest::newRow("1 none") << "<p>x</p>" << int(Check::UnknownCodes) << "Hjemmeside\np\n/p"
                            << "Ingen ukendte koder";
    // foo is unknown both as a start code and as an end code, so it counts twice.
    QTest::newRow("1 one") << "<p><foo>x</foo></p>" << int(Check::UnknownCodes)
                           << "Hjemmeside\np\n  foo Ukendt kode\n  /foo Ukendt slutkode\n/p"
                           << "2 ukendte koder";
    QTest::newRow("1 single") << "<zz>" << int(Check::UnknownCodes) << "Hjemmeside\nzz Ukendt kode"
                              << "1 ukendt kode";
    // br is known, but an end code for it is not.
    QTest::newRow("1 end of void") << "<br></br>" << int(Check::UnknownCodes)
                                   << "Hjemmeside\nbr\n/br Ukendt slutkode"
                                   << "1 ukendt kode";

    // Only foo is flagged, since class is listed for p.
    QTest::newRow("2 unknown foo") << "<p class=\"a\" foo=\"b\">" << int(Check::UnknownAttributes)
                                   << "Hjemmeside\np Ukendt: foo"
                                   << "1 ukendt attribut";
    // A code with no attribute file and no attributes reports nothing.
    QTest::newRow("2 no file no attributes") << "<x>" << int(Check::UnknownAttributes) << "Hjemmeside\nx"
                                             << "Ingen ukendte attributter";
    // With no file for x, the code gets a single mark and counts once.
    QTest::newRow("2 no file") << "<x y=\"1\">" << int(Check::UnknownAttributes) << "Hjemmeside\nx Ukendt"
                               << "1 ukendt attribut";
    // Global attributes and the on-, data- and aria- names are all accepted on p.
    QTest::newRow("2 globals and events accepted")
        << "<p title=\"t\" onclick=\"f()\" onchange=\"g\" onplay=\"h\" data-x=\"1\" aria-label=\"l\">"
        << int(Check::UnknownAttributes) << "Hjemmeside\np"
        << "Ingen ukendte attributter";
    // An attribute without a value at the end of the code is still checked.
    QTest::newRow("2 final name checked")
        << "<input type=\"text\" bogus>" << int(Check::UnknownAttributes) << "Hjemmeside\ninput Ukendt: bogus"
        << "1 ukendt attribut";
    // Code and attribute names match whatever their case.
    QTest::newRow("2 upper case names")
        << "<IMG SRC=\"a\" ALT=\"b\">" << int(Check::UnknownAttributes) << "Hjemmeside\nIMG"
        << "Ingen ukendte attributter";
    // The slash before '>' is not taken for an attribute.
    QTest::newRow("2 self-closing slash")
        << "<img src=\"a\" />" << int(Check::UnknownAttributes) << "Hjemmeside\nimg"
        << "Ingen ukendte attributter";
    // img is not closed before the next '<', so its attributes are not checked.
    QTest::newRow("2 unclosed not read")
        << "<img src=\"a\" <p>" << int(Check::UnknownAttributes) << "Hjemmeside\nimg\np"
        << "Ingen ukendte attributter";
    // Single-quoted values containing blanks and unquoted values are each skipped whole.
    QTest::newRow("2 single quotes") << "<a href='x y' target=_blank>" << int(Check::UnknownAttributes)
                                     << "Hjemmeside\na"
                                     << "Ingen ukendte attributter";
    // Findings are counted over all codes, three here.
    QTest::newRow("2 several") << "<a foo bar=1>x</a><p baz>" << int(Check::UnknownAttributes)
                               << "Hjemmeside\na Ukendt: foo Ukendt: bar\n/a\np Ukendt: baz"
                               << "3 ukendte attributter";
    // The name ends at the first '/', leaving '..', which has no file.
    QTest::newRow("2 path in name") << "<../../a x=1>" << int(Check::UnknownAttributes)
                                    << "Hjemmeside\n.. Ukendt"
                                    << "1 ukendt attribut";

    QTest::newRow("3 none") << "<p>x</p>" << int(Check::MissingEndCodes) << "Hjemmeside\np\n/p"
                            << "Der mangler ikke slutkoder";
    // p inside div never closes, so it is marked.
    QTest::newRow("3 p open") << "<div><p>x</div>" << int(Check::MissingEndCodes)
                              << "Hjemmeside\ndiv\n  p Mangler måske slutkode\n/div"
                              << "Der mangler 1 slutkode";
    // Both unclosed codes are counted.
    QTest::newRow("3 two") << "<b><i>" << int(Check::MissingEndCodes)
                           << "Hjemmeside\nb Mangler måske slutkode\n  i Mangler måske slutkode"
                           << "Der mangler 2 slutkoder";
    // foo is unknown and br is void, so neither is expected to close.
    QTest::newRow("3 unknown not counted")
        << "<foo><br>" << int(Check::MissingEndCodes) << "Hjemmeside\nfoo\nbr"
        << "Der mangler ikke slutkoder";

    QTest::newRow("4 none") << "<p>x</p>" << int(Check::TooManyEndCodes) << "Hjemmeside\np\n/p"
                            << "Der er ikke for mange slutkoder";
    // /i matches no start code.
    QTest::newRow("4 stray i") << "<b>x</i>" << int(Check::TooManyEndCodes)
                               << "Hjemmeside\nb\n/i Mangler måske startkode"
                               << "Der er 1 slutkode for meget";
    // /br is both unknown and surplus, and /p has no p before it.
    QTest::newRow("4 end of void") << "</br></p>" << int(Check::TooManyEndCodes)
                                   << "Hjemmeside\n/br Ukendt slutkode\n/p Mangler måske startkode"
                                   << "Der er 2 slutkoder for meget";
    // A slash before '>' does not close the code it stands in.
    QTest::newRow("4 slash in address")
        << "<a href=http://x/>t</a>" << int(Check::TooManyEndCodes) << "Hjemmeside\na\n/a"
        << "Der er ikke for mange slutkoder";
    // div/ still opens div, so </div> closes it.
    QTest::newRow("4 div slash") << "<div/>x</div>" << int(Check::TooManyEndCodes) << "Hjemmeside\ndiv\n/div"
                                 << "Der er ikke for mange slutkoder";

    // A name with a value keeps a trailing blank, and a name without a value at the end of the
    // code has none.
    QTest::newRow("5 lists") << "<a href=\"x\" target=\"_blank\">y</a><input disabled>"
                             << int(Check::Attributes) << "Hjemmeside\na href target \n/a\ninput disabled"
                             << "Der er 2 koder med attributter";
    QTest::newRow("5 one") << "<p id=1>" << int(Check::Attributes) << "Hjemmeside\np id "
                           << "Der er 1 kode med attributter";
    // Codes without attributes are neither listed nor counted.
    QTest::newRow("5 none") << "<p>" << int(Check::Attributes) << "Hjemmeside\np"
                            << "Der er ingen koder med attributter";
}

// The lists come from the files written in initTestCase, so loading them is covered as well.
void TestStructure::checks() {
    QFETCH(QString, text);
    QFETCH(int, check);
    Tinfotag t;
    t.loadReferenceLists(m_paths);
    QVERIFY(t.Tagliste.contains(u"p"));
    MemoryEditor e(text);
    t.setEditor(&e);
    t.ReadStructure();
    // A check rewrites every node from its name: an earlier check's findings do not stay.
    t.runCheck(Check::Attributes);
    const auto result = t.runCheck(Check(check));
    QTEST(treeText(t.structure()), "tree");
    QTEST(result.status, "status");
}

// Index is expected to be the name's position counted from 1: in '<p>x</p>' p is at offset 1,
// giving 2, and the end code's slash is at 5, giving 6. LinjeNummer counts lines from 0.
void TestStructure::nodeData_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("linje");
    QTest::addColumn<QString>("attr");
    QTest::newRow("first") << "<p>x</p>" << 1 << 2 << 0 << "";
    QTest::newRow("end code at its slash") << "<p>x</p>" << 2 << 6 << 0 << "";
    QTest::newRow("second line") << "<p>\r\n<b class=\"x\">" << 2 << 7 << 1 << "class ";
    QTest::newRow("boolean last") << "<input disabled>" << 1 << 2 << 0 << "disabled";
    QTest::newRow("unclosed") << "<img src=\"a.png\"\n<p>" << 1 << 2 << 0 << "???";
    // The words inside the comment are not taken for attributes.
    QTest::newRow("comment") << "<!-- a b -->" << 1 << 2 << 0 << "";
    // Attributes on later lines of one code are gathered, and the code's line is the one where it
    // starts.
    QTest::newRow("attributes over lines") << "<img\n  src=\"a\"\n  alt=\"b\">" << 1 << 2 << 0 << "src alt ";
    // A '>' inside a quoted value ends the code here, so href is not read.
    QTest::newRow("gt in quotes ends") << "<a title=\"a>b\" href=x>" << 1 << 2 << 0 << "title ";
}

void TestStructure::nodeData() {
    QFETCH(QString, text);
    QFETCH(int, node);
    Tinfotag t;
    fillFixtureLists(t);
    t.Excludeliste.setEntries({"%"}); // comments stay in for this table
    MemoryEditor e(text);
    t.setEditor(&e);
    t.ReadStructure();
    // The node must exist before its data is read.
    QVERIFY(node < t.structure().nodeCount());
    const TData& d = t.structure().node(node).data;
    QTEST(d.Index, "index");
    QTEST(d.LinjeNummer, "linje");
    QTEST(d.AttrListe, "attr");
}

void TestStructure::selection() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e;
    setDocument(e, "<div>\n<p>a</p>\n|<b>x</b>|\n</div>");
    t.setEditor(&e);
    t.ReadStructure();
    QCOMPARE(treeText(t.structure()), QStringLiteral("Hjemmeside\nb\n/b"));
    // Positions stay those of the whole text.
    QCOMPARE(t.structure().node(1).data.Index, 19);
    QCOMPARE(t.structure().node(1).data.LinjeNummer, 2);
    // A '<' just before the selection counts.
    setDocument(e, "<|i>x</i>|<b>");
    t.ReadStructure();
    // The selection starts after the '<', yet i is read.
    QCOMPARE(treeText(t.structure()), QStringLiteral("Hjemmeside\ni\n/i"));
    // A selection that ends inside the name of a script code.
    setDocument(e, "<p>|<sc|ript>\nx</script>\n<b>");
    t.ReadStructure();
    // The name the selection ends in is read whole, but no text after the selection is read, so
    // there is no /script and no b.
    QCOMPARE(treeText(t.structure()), QStringLiteral("Hjemmeside\nscript"));
}

// The nodes here are 0 the root, 1 html, 2 body, 3 p and 4 /body.
void TestStructure::visiting() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e(QStringLiteral("<html>\n<body>\n<p class=\"a\">x\n</body>"));
    t.setEditor(&e);
    t.ReadStructure();
    t.runCheck(Check::MissingEndCodes);
    QCOMPARE(t.structure().node(3).text, QStringLiteral("p Mangler måske slutkode"));
    // visitNode gives the range of the code's name in the editor text, without the check's mark.
    auto v = t.visitNode(3);
    QCOMPARE(e.text().mid(v.start, v.length), QStringLiteral("p"));
    v = t.visitNode(4);
    QCOMPARE(e.text().mid(v.start, v.length), QStringLiteral("/body"));
    // The root has no place in the text, so its range is empty at 0.
    v = t.visitNode(0);
    QCOMPARE(v.start, 0);
    QCOMPARE(v.length, 0);
    // The document got shorter since reading.
    e.setText(QStringLiteral("<p>"));
    // A node whose position lies past the shortened text gives the same empty range.
    v = t.visitNode(4);
    QCOMPARE(v.start, 0);
    QCOMPARE(v.length, 0);
}

// 500 short lines give enough work for many reports, and the reports must run from 0 to 100
// without going back.
void TestStructure::progress() {
    Tinfotag t;
    fillFixtureLists(t);
    QString text;
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("<p>line %1</p>\n").arg(i);
    MemoryEditor e(text);
    t.setEditor(&e);
    QList<int> seen;
    t.OnProgress = [&seen](int p) {
        seen << p;
    };
    t.ReadStructure();
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 100);
    QVERIFY(seen.size() > 50);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    // The callback stays set, so runCheck reports through it too.
    seen.clear();
    t.runCheck(Check::UnknownCodes);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 100);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
}

// The end-code matching keeps a stack of candidates; it must give what the plain search gives:
// going back over the open elements with a running minimum depth.
void TestStructure::matchingAgreesWithPlainSearch() {
    // The fixture lists decide which type the plain search gives each name.
    Tinfotag t;
    fillFixtureLists(t);
    const QStringList names{"p", "b", "div", "br", "x", "i"};
    auto* rng = QRandomGenerator::global();
    for (int round = 0; round < 400; ++round) {
        QString text;
        struct Tok {
            bool end;
            QString name;
        };
        QList<Tok> toks;
        // Each round has 1 to 40 codes, with two in five of them end codes.
        const int count = 1 + int(rng->bounded(40));
        for (int k = 0; k < count; ++k) {
            Tok tok{rng->bounded(5) < 2, names.at(int(rng->bounded(qsizetype(names.size()))))};
            toks << tok;
            text += (tok.end ? QStringLiteral("</") : QStringLiteral("<")) + tok.name + u'>';
        }
        // The plain search.
        struct Rec {
            bool end;
            QString name;
            // 0 is void, 1 has an end code, 100 is unknown, and end codes keep 2.
            int type;
            int depth;
            // Set once an end code has matched this start record, which then is no longer open.
            bool har = false;
            // The start code's name for a start record or a matched end record, and empty for an
            // unmatched end code.
            QString startTag;
        };
        QList<Rec> recs;
        // Index 0 is the root, so record k is node k + 1 in parent and depth.
        QList<int> parent{-1}, depth{0};
        for (const Tok& tok : toks) {
            // cur is the node of the last record, or the root while there is none.
            const int cur = int(depth.size()) - 1;
            Rec r{tok.end, tok.name, 2, 0, false, {}};
            int p = 0, d = 0;
            if (tok.end) {
                // Going back from the newest record over start codes still open, m starts at the
                // last node's depth and keeps the lowest depth passed, and the nearest start with
                // the same name is the match.
                int m = depth.last(), match = -1;
                for (int k = int(recs.size()) - 1; k >= 0; --k) {
                    const Rec& c = recs[k];
                    if (c.type != 1 || c.end || c.har)
                        continue;
                    if (c.depth < m)
                        m = c.depth;
                    if (c.depth <= m && c.name == tok.name) {
                        match = k;
                        break;
                    }
                }
                // A matched end code takes its start's parent and depth, and an unmatched one
                // takes those of the last node.
                if (match >= 0) {
                    recs[match].har = true;
                    r.startTag = recs[match].name;
                    p = parent[match + 1];
                    d = recs[match].depth;
                } else {
                    p = parent[cur];
                    d = depth[cur];
                }
            } else {
                // Names are looked up in the void list first.
                r.type = t.Nosluttagliste.contains(tok.name) ? 0 : t.Tagliste.contains(tok.name) ? 1 : 100;
                r.startTag = tok.name;
                // A code nests under the last node only when that node is a start code with an end
                // code.
                const bool nested = !recs.isEmpty() && recs.last().type == 1;
                p = nested ? cur : parent[cur];
                d = nested ? depth[cur] + 1 : depth[cur];
            }
            r.depth = d;
            recs << r;
            parent << p;
            depth << d;
        }
        MemoryEditor e(text);
        t.setEditor(&e);
        t.ReadStructure();
        const auto& s = t.structure();
        // There is one node per record plus the root.
        QCOMPARE(s.nodeCount(), int(depth.size()));
        for (int k = 0; k < recs.size(); ++k) {
            QCOMPARE(s.node(k + 1).parent, parent[k + 1]);
            QCOMPARE(s.node(k + 1).depth, depth[k + 1]);
            // Each record's match flag and start name must equal the plain search's.
            QCOMPARE(s.tagEle()[size_t(k)].harSlutkode, recs[k].har);
            QCOMPARE(s.tagEle()[size_t(k)].startTag, recs[k].startTag);
        }
    }
}

// Uses the real lists read from the files.
void TestStructure::hostileTexts() {
    Tinfotag t;
    t.loadReferenceLists(m_paths);
    MemoryEditor e;
    t.setEditor(&e);
    e.setText(QString(10 * 1024 * 1024, u'<'));
    t.ReadStructure();
    // A text of only '<' characters gives no codes, just the root.
    QCOMPARE(t.structure().nodeCount(), 1);
    // Many open elements and many end codes that close none of them: no quadratic search.
    QString s;
    for (int i = 0; i < 100000; ++i)
        s += QStringLiteral("<p>");
    s += QStringLiteral("<div></div>");
    for (int i = 0; i < 100000; ++i)
        s += QStringLiteral("</b>");
    e.setText(s);
    t.ReadStructure();
    // The root, 100000 p, div, /div and 100000 /b make 200003 nodes.
    QCOMPARE(t.structure().nodeCount(), 200003);
    // Every /b is surplus, and every p stays open.
    QCOMPARE(t.runCheck(Check::TooManyEndCodes).count, 100000);
    QCOMPARE(t.runCheck(Check::MissingEndCodes).count, 100000);
    // Unclosed quotes and codes at the end.
    e.setText(QStringLiteral("<a href=\"x <b title='y"));
    t.ReadStructure();
    // '<a href' is cut off at the next '<', and b nests under a.
    QCOMPARE(treeText(t.structure()), QStringLiteral("Hjemmeside\na\n  b"));
    QCOMPARE(t.structure().node(2).data.AttrListe, QStringLiteral("???"));
}

void TestStructure::noStructure() {
    Tinfotag t;
    t.loadReferenceLists(m_paths);
    // Before any ReadStructure, runCheck returns its own status instead of checking.
    QCOMPARE(t.runCheck(Check::UnknownAttributes).status, QStringLiteral("Der er ikke indlæst struktur"));
    MemoryEditor e;
    t.setEditor(&e);
    t.ReadStructure();
    // A read tree with only its root has no unknown attributes.
    QCOMPARE(t.runCheck(Check::UnknownAttributes).status, QStringLiteral("Ingen ukendte attributter"));
    // A missing data folder: every list empty, every code unknown, nothing crashes.
    Tinfotag empty;
    // A program folder that does not exist.
    empty.loadReferenceLists(HtmlPaths::fromProgramDir(m_dir.path() + QStringLiteral("/none")));
    QVERIFY(empty.Tagliste.isEmpty());
    e.setText(QStringLiteral("<p>x</p>"));
    empty.setEditor(&e);
    empty.ReadStructure();
    // The tree is read just as with lists.
    QCOMPARE(treeText(empty.structure()), QStringLiteral("Hjemmeside\np\n/p"));
    // With empty lists, p and /p are both unknown.
    QCOMPARE(empty.runCheck(Check::UnknownCodes).status, QStringLiteral("2 ukendte koder"));
    // p has no attributes, so none is reported.
    QCOMPARE(empty.runCheck(Check::UnknownAttributes).status, QStringLiteral("Ingen ukendte attributter"));
}

// Uses its own folder, so rewriting a list leaves m_dir's files as the other slots expect them.
void TestStructure::reloadList() {
    QTemporaryDir dir;
    writeFixtureProgram(dir.path() + QStringLiteral("/Program"));
    const HtmlPaths paths = HtmlPaths::fromProgramDir(dir.path() + QStringLiteral("/Program"));
    Tinfotag t;
    t.loadReferenceLists(paths);
    QVERIFY(!t.Nosluttagliste.contains(u"wbr"));
    // The file now lists br and wbr only.
    writeFile(paths.htmllistedir + QStringLiteral("UdenSlutkode.txt"), {"br", "wbr"});
    // reloadList rereads the named file into its list, and contains ignores case.
    QVERIFY(t.reloadList(QStringLiteral("UdenSlutkode.txt")));
    QVERIFY(t.Nosluttagliste.contains(u"WBR"));
    // The list holds just the file's names now, and img is not among them.
    QVERIFY(!t.Nosluttagliste.contains(u"img"));
    // reloadList returns false for p.txt.
    QVERIFY(!t.reloadList(QStringLiteral("p.txt")));
}

// The model is built on the structure before anything is read and must follow it through
// structureRead and textsChanged, while QAbstractItemModelTester checks the model's consistency
// after every change.
void TestStructure::treeModel() {
    Tinfotag t;
    fillFixtureLists(t);
    MemoryEditor e(QStringLiteral("<html><body><p>x<br></body></html><p>"));
    t.setEditor(&e);
    HtmlTreeModel model(t.structure());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Nothing has been read yet, so there are no rows.
    QCOMPARE(model.rowCount(), 0);
    t.ReadStructure();
    // The model learns of the new tree through structureRead.
    model.structureRead();
    // Top level: the root, html, /html and the last p.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Hjemmeside"));
    const QModelIndex html = model.index(1, 0);
    QCOMPARE(html.data().toString(), QStringLiteral("html"));
    // body is html's first child and p is body's first child, since p is node 3 in read order.
    const QModelIndex body = model.index(0, 0, html);
    const QModelIndex p = model.index(0, 0, body);
    QCOMPARE(p.data().toString(), QStringLiteral("p"));
    QCOMPARE(p.data(HtmlTreeModel::NodeRole).toInt(), 3);
    QCOMPARE(model.parent(p), body);
    QCOMPARE(model.indexOfNode(3), p);
    // The spy is set before the check so the signal from textsChanged is caught.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    t.runCheck(Check::MissingEndCodes);
    model.textsChanged();
    QVERIFY(changed.size() > 0);
    // The index p stays valid and now shows the check's mark.
    QCOMPARE(p.data().toString(), QStringLiteral("p Mangler måske slutkode"));
}

QTEST_GUILESS_MAIN(TestStructure)
#include "tst_structure.moc"
