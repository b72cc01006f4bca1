/*
 * Tests CodeLists, which loads the panel's code, attribute, between and value lists from a fixture
 * Program folder, along with its static helpers for the button layout, code-name parsing, code
 * search and value labels, and the KodeBuffer typeahead. initTestCase builds the folder once, so
 * every slot shares m_dir, m_lists and m_taginf and depends on the files written there. The
 * loaders return items together with an optional caption that stays empty when a file is missing.
 */
#include "HtmlFixture.h"

#include "core/html/CodeLists.h"

#include <QTemporaryDir>
#include <QTest>

// The panel's code lists: files, captions, typeahead, the code search and value labels.
class TestCodeLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loaders();
    void missingFilesKeepCaptions();
    void buttons();
    void codeNames_data();
    void codeNames();
    void typeahead_data();
    void typeahead();
    void findCode();
    void values();

private:
    // Held as a member for the whole test case, so the fixture folder outlives every slot.
    QTemporaryDir m_dir;
    CodeLists m_lists;
    Tinfotag m_taginf;
};

void TestCodeLists::initTestCase() {
    const QString program = m_dir.path() + QStringLiteral("/Program");
    writeFixtureProgram(program);
    const HtmlPaths paths = HtmlPaths::fromProgramDir(program);
    // The extra files supply code lists, the ul between list and attribute values. align.txt
    // starts with a CSS label line.
    writeFile(paths.htmllistedir + QStringLiteral("_Koder.txt"),
              {"<a></a>", "<b></b>", "<br>", "<body></body>"});
    writeFile(paths.htmllistedir + QStringLiteral("_lists.txt"), {"<ul></ul>", "<li></li>"});
    writeFile(paths.betweendir + QStringLiteral("ul.txt"), {"<li></li>"});
    writeFile(paths.valuedir + QStringLiteral("type.txt"), {"text", "password"});
    writeFile(paths.valuedir + QStringLiteral("type_button.txt"), {"button", "submit", "reset"});
    writeFile(paths.valuedir + QStringLiteral("align.txt"), {"CSS", "center", "left"});
    writeFile(paths.valuedir + QStringLiteral("hidden.txt"), {"hidden", "until-found"});
    // Both components use the same paths. m_taginf's lists are needed for the value lookups and
    // the code search.
    m_lists.setPaths(paths);
    m_taginf.loadReferenceLists(paths);
}

void TestCodeLists::loaders() {
    auto l = m_lists.LoadKodeliste(0);
    QCOMPARE(l.items, QStringList({"<a></a>", "<b></b>", "<br>", "<body></body>"}));
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("Alle koder")));
    l = m_lists.LoadKodeliste(8);
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("Listekoder")));
    l = m_lists.LoadAttributliste(QStringLiteral("img"));
    QCOMPARE(l.items, QStringList({"src", "alt", "class"}));
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("<img")));
    // Upper-case names from a document find the lower-case files.
    QCOMPARE(m_lists.LoadAttributliste(QStringLiteral("IMG")).items.size(), 3);
    l = m_lists.LoadBetweenliste(QStringLiteral("ul"));
    QCOMPARE(l.items, QStringList({"<li></li>"}));
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("<ul>")));
    l = m_lists.LoadGlobalAttributliste(2);
    QCOMPARE(l.items, QStringList({"onclick", "onkeyup"}));
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("Globale events")));
    // The value file of the code comes first, then the attribute's own.
    l = m_lists.LoadValueliste(QStringLiteral("button"), QStringLiteral("type"), m_taginf.UAttributliste);
    QCOMPARE(l.items, QStringList({"button", "submit", "reset"}));
    // The caption shows the tag as it would be typed up to the value.
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("<button type=\"")));
    l = m_lists.LoadValueliste(QStringLiteral("input"), QStringLiteral("type"), m_taginf.UAttributliste);
    QCOMPARE(l.items, QStringList({"text", "password"}));
    l = m_lists.LoadValueliste(QStringLiteral("div"), QStringLiteral("hidden"), m_taginf.UAttributliste);
    // hidden is in the exception list, so its caption ends without '="'.
    QCOMPARE(l.caption, std::optional<QString>(QStringLiteral("<div hidden")));
}

void TestCodeLists::missingFilesKeepCaptions() {
    // List numbers without a file give no caption and no items.
    QCOMPARE(m_lists.LoadKodeliste(12).caption, std::nullopt);
    QCOMPARE(m_lists.LoadKodeliste(14).items, QStringList());
    // A name with attributes does not match a file, so there is no caption.
    QCOMPARE(m_lists.LoadAttributliste(QStringLiteral("a href=\"\"")).caption, std::nullopt);
    QCOMPARE(
        m_lists.LoadValueliste(QStringLiteral("p"), QStringLiteral("nope"), m_taginf.UAttributliste).caption,
        std::nullopt);
    // The between list's caption is set even without a file.
    const auto b = m_lists.LoadBetweenliste(QStringLiteral("p"));
    QVERIFY(b.items.isEmpty());
    QCOMPARE(b.caption, std::optional<QString>(QStringLiteral("<p>")));
    // Names from a document never leave their folder.
    QCOMPARE(m_lists.LoadAttributliste(QStringLiteral("../Html/MedSlutkode")).caption, std::nullopt);
    // The code part that would leave the folder finds nothing, so only the attribute's own values
    // remain.
    QCOMPARE(
        m_lists.LoadValueliste(QStringLiteral("/../../x"), QStringLiteral("type"), m_taginf.UAttributliste)
            .items,
        QStringList({"text", "password"}));
    // No data folder at all.
    CodeLists none;
    QCOMPARE(none.LoadKodeliste(0).items, QStringList());
    QCOMPARE(none.LoadGlobalAttributliste(1).caption, std::nullopt);
}

void TestCodeLists::buttons() {
    // The fourteen buttons come in display order, not numeric order. A button's list number can
    // differ from the number in its name; for example, kodeknap_10 opens list 9.
    const auto b = CodeLists::categoryButtons();
    QCOMPARE(b.size(), 14);
    QStringList names;
    for (const auto& x : b)
        names << x.name;
    QCOMPARE(names, QStringList({"kodeknap_0", "kodeknap_1", "kodeknap_10", "kodeknap_11", "kodeknap_7",
                                 "kodeknap_3", "kodeknap_4", "kodeknap_5", "kodeknap_6", "kodeknap_14",
                                 "kodeknap_8", "kodeknap_9", "kodeknap_13", "kodeknap_12"}));
    QCOMPARE(b.at(2).list, 9);
    QCOMPARE(b.at(2).hint, QStringLiteral("Metakoder"));
    QCOMPARE(b.at(5).list, 2);
    QCOMPARE(b.at(9).hint, QStringLiteral("Tekst: indholdskoder"));
    QCOMPARE(CodeLists::globalButtons().at(3).list, 4);
}

void TestCodeLists::codeNames_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::newRow("with end code") << "<p></p>"
                                   << "p";
    QTest::newRow("void") << "<br>"
                          << "br";
    QTest::newRow("with attribute") << "<a href=\"\"></a>"
                                    << "a href=\"\"";
    // A line that is too short, or has '>' before any name, gives an empty name. A missing '>'
    // still yields the rest of the line.
    QTest::newRow("one character") << "<"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
    // A hand-edited list: the first '>' stands before the name could begin.
    QTest::newRow("end mark first") << "></ol>"
                                    << "";
    QTest::newRow("no end mark") << "<ul"
                                 << "ul";
}

void TestCodeLists::codeNames() {
    QFETCH(QString, line);
    QTEST(CodeLists::codeName(line), "name");
}

// selected holds the index returned after each key, where -1 means no match. buffer is the typed
// text after the last key.
void TestCodeLists::typeahead_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("buffer");
    // Code lists start the buffer with '<' and between lists start it empty. Other lists ignore
    // typing.
    const int codes = int(KodeBuffer::ListKind::Codes), between = int(KodeBuffer::ListKind::Between),
              other = int(KodeBuffer::ListKind::Other);
    // 'b' selects <b></b> at index 1. Then 'r' extends the buffer to '<br' and selects <br> at
    // index 2.
    QTest::newRow("b r in codes") << codes << "br" << QList<int>{1, 2} << "<br";
    // An upper-case key does not match and resets the buffer to '<'.
    QTest::newRow("capital resets") << codes << "bR" << QList<int>{1, -1} << "<";
    QTest::newRow("no match resets") << codes << "bx" << QList<int>{1, -1} << "<";
    // After a reset, the next key starts a new search, so 'a' finds index 0.
    QTest::newRow("after reset again") << codes << "bxa" << QList<int>{1, -1, 0} << "<a";
    QTest::newRow("body") << codes << "bo" << QList<int>{1, 3} << "<bo";
    QTest::newRow("li in between") << between << "li" << QList<int>{4, 4} << "li";
    QTest::newRow("other list at start") << other << "ul" << QList<int>{-1, -1} << "";
}

void TestCodeLists::typeahead() {
    QFETCH(int, kind);
    QFETCH(QString, keys);
    QFETCH(QList<int>, selected);
    const QStringList items{"<a></a>", "<b></b>", "<br>", "<body></body>", "<li></li>"};
    KodeBuffer buffer;
    buffer.enter(KodeBuffer::ListKind(kind));
    QList<int> got;
    for (const QChar c : keys)
        got << buffer.key(c, items);
    QCOMPARE(got, selected);
    QTEST(buffer.text(), "buffer");
}

void TestCodeLists::findCode() {
    const QStringList items{"<a></a>", "<abbr></abbr>", "<br>", "<b></b>", "<img src=\"\">"};
    // Matching ignores case. exact means the name is the whole code; 'img' in a line with
    // attributes matches but not exactly, and 'ab' only matches the start of abbr.
    auto m = CodeLists::findCode(items, QStringLiteral("br"), m_taginf.Nosluttagliste);
    QCOMPARE(m.index, 2);
    QVERIFY(m.exact);
    m = CodeLists::findCode(items, QStringLiteral("B"), m_taginf.Nosluttagliste);
    QCOMPARE(m.index, 3);
    m = CodeLists::findCode(items, QStringLiteral("img"), m_taginf.Nosluttagliste);
    QCOMPARE(m.index, 4);
    QVERIFY(!m.exact);
    m = CodeLists::findCode(items, QStringLiteral("ab"), m_taginf.Nosluttagliste);
    QCOMPARE(m.index, 1);
    QVERIFY(!m.exact);
    // A name matching no line gives index -1.
    QCOMPARE(CodeLists::findCode(items, QStringLiteral("video"), m_taginf.Nosluttagliste).index, -1);
}

void TestCodeLists::values() {
    // A value label is an all-capitals word. A single letter does not count.
    QVERIFY(CodeLists::isValueLabel(QStringLiteral("CSS")));
    QVERIFY(!CodeLists::isValueLabel(QStringLiteral("Center")));
    QVERIFY(!CodeLists::isValueLabel(QStringLiteral("center")));
    QVERIFY(!CodeLists::isValueLabel(QStringLiteral("C")));
    // The CSS label does nothing, HTML moves focus to the editor, and an ordinary value is
    // inserted.
    QCOMPARE(CodeLists::valueAction(QStringLiteral("CSS")), CodeLists::ValueAction::Nothing);
    QCOMPARE(CodeLists::valueAction(QStringLiteral("HTML")), CodeLists::ValueAction::FocusEditor);
    QCOMPARE(CodeLists::valueAction(QStringLiteral("center")), CodeLists::ValueAction::Insert);
    // .HTML and .inc allow automatic codes, but .htm does not.
    QVERIFY(CodeLists::autoKodeAllowed(QStringLiteral(".HTML")));
    QVERIFY(CodeLists::autoKodeAllowed(QStringLiteral(".inc")));
    QVERIFY(!CodeLists::autoKodeAllowed(QStringLiteral(".htm")));
}

QTEST_GUILESS_MAIN(TestCodeLists)
#include "tst_codelists.moc"
