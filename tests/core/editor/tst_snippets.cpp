/*
 * Checks the snippet table against a MemoryEditor: which menus exist and how many items some of
 * them hold, that each pair, single and text item writes s1 then s2 with the caret between them,
 * and, row by row, the exact text and caret position a chosen item leaves in a given document.
 * Each write goes through a Tinfotag bound to the editor. The last test checks that a multi-line
 * snippet is one undo step and that look-up and window-command items write nothing.
 */
#include "../html/HtmlFixture.h"

#include "core/editor/Snippets.h"

#include <QTest>

using Snippets::Item;
using Snippets::Kind;

// The snippet table: what each item writes and where the caret lands.
class TestSnippets : public QObject {
    Q_OBJECT
private slots:
    void everyMenuIsThere();
    void codeCaptionsWriteTheirCaption();
    void items_data();
    void items();
    void linesAreOneUndoStep();

private:
    static const Item& find(const QString& menu, const QString& caption, const QStringList& submenu = {});
};

// Matches on menu and caption, and on submenu only when one is given. A missing item stops the
// whole test run through qFatal instead of failing one test.
const Item& TestSnippets::find(const QString& menu, const QString& caption, const QStringList& submenu) {
    // The first match in table order wins, so with an empty submenu the first item with that menu
    // and caption is used.
    for (const Item& it : Snippets::items())
        if (it.menu == menu && it.caption == caption && (submenu.isEmpty() || it.submenu == submenu))
            return it;
    qFatal("no item %s / %s", qPrintable(menu), qPrintable(caption));
}

void TestSnippets::everyMenuIsThere() {
    // The ids must come back in exactly this order, so a reordering fails just as a missing menu
    // does.
    QCOMPARE(Snippets::menuIds(), (QStringList{"Struktur", "Tekst", "Links", "Form", "Medie", "Skema",
                                               "Lister", "Tegn", "Attributter", "Css", "JavaScript",
                                               "VbsStrukturer", "VbsObjekter", "WScriptEcho", "Funktioner"}));
    // Form holds 43 items in all, written as a sum of five parts.
    QCOMPARE(Snippets::menu("Form").size(), 3 + 23 + 2 + 1 + 14);
    QCOMPARE(Snippets::menu("Funktioner").size(), 12);
    // Every hint in VbsObjekter is the fixed phrase followed by the caption, so caption Folder
    // must carry a hint ending in Folder.
    for (const Item& it : Snippets::menu("VbsObjekter"))
        QCOMPARE(it.hint, QStringLiteral("Skab en instans af objektet ") + it.caption);
}

// Every pair, single and text item: the text written is s1 + s2 and the caret stands after s1.
void TestSnippets::codeCaptionsWriteTheirCaption() {
    for (const Item& it : Snippets::items()) {
        // Only these three kinds are checked here; items of every other kind are left out.
        if (it.kind != Kind::Pair && it.kind != Kind::Single && it.kind != Kind::Text)
            continue;
        // A fresh editor for each item, so the text compared is only what this item wrote and the
        // caret offset counts from the start of the document.
        MemoryEditor e;
        Tinfotag t;
        t.setEditor(&e);
        QVERIFY(Snippets::write(it, t));
        QCOMPARE(e.text(), it.s1 + it.s2);
        QCOMPARE(e.caretOffset(), int(it.s1.size()));
        // Captions holding Framenamne write Framename instead (see the framename row), so for them
        // the written text must differ from the caption.
        const bool irregular = it.caption.contains(QLatin1String("Framenamne"));
        // For captions that are markup themselves, with or without one leading blank, the written
        // text must be the caption itself; " <b></b>" writes " <b></b>" with the caret after "
        // <b>".
        if (it.caption.startsWith(u'<') || it.caption.startsWith(QLatin1String(" <")))
            QCOMPARE(e.text() == it.caption, !irregular);
    }
}

// Each row names an item by menu and caption, then gives the document before the write and after
// it, with | marking the caret in both.
void TestSnippets::items_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // On an empty line between x and y the link fills that line, with the caret inside the empty
    // href.
    QTest::newRow("link on an empty line") << "Links"
                                           << "<a href=\"\"></a>"
                                           << "x\n|\ny"
                                           << "x\n<a href=\"|\"></a>\ny";
    QTest::newRow("nav keeps its blank") << "Links"
                                         << "<nav></nav> "
                                         << "|"
                                         << "<nav>|</nav> ";
    QTest::newRow("bold keeps its blank") << "Tekst"
                                          << " <b></b>"
                                          << "|"
                                          << " <b>|</b>";
    QTest::newRow("bdo after the start code") << "Tekst"
                                              << "<bdo dir=\"\"></bdo>"
                                              << "|"
                                              << "<bdo dir=\"\">|</bdo>";
    QTest::newRow("framename") << "Links"
                               << "<a href=\"\" target=\"Framenamne\"></a>"
                               << "|"
                               << "<a href=\"|\" target=\"Framename\"></a>";
    // As a single item the tag puts the caret after everything it wrote, while the input pair row
    // below puts it inside the empty attribute.
    QTest::newRow("textarea single") << "Form"
                                     << "<textarea></textarea>"
                                     << "|"
                                     << "<textarea></textarea>|";
    QTest::newRow("input pair") << "Form"
                                << "<input type=\"\">"
                                << "|"
                                << "<input type=\"|\">";
    QTest::newRow("input single") << "Form"
                                  << "<input type=\"week\">"
                                  << "|"
                                  << "<input type=\"week\">|";
    QTest::newRow("link stylesheet") << "Links"
                                     << "<link rel=\"stylesheet\" type=\"text/css\" href=\"\">"
                                     << "|"
                                     << "<link rel=\"stylesheet\" type=\"text/css\" href=\"|\">";
    QTest::newRow("colgroup col") << "Skema"
                                  << "<colgroup><col span=\"\" style=\"\"></colgroup>"
                                  << "|"
                                  << "<colgroup><col span=\"|\" style=\"\"></colgroup>";
    // A block element written on an empty line between two lines of text is spread over three
    // lines, with the caret on the empty middle one.
    QTest::newRow("html block") << "Struktur"
                                << "<article></article>"
                                << "a\n|\nb"
                                << "a\n<article>\n|\n</article>\nb";
    // The caption shows the nested tags on one line, but the write puts the outer start and end
    // tags on lines of their own.
    QTest::newRow("details summary") << "Struktur"
                                     << "<details><summary></summary></details>"
                                     << "|"
                                     << "<details>\n<summary>|</summary>\n</details>";
    QTest::newRow("figure figcaption") << "Struktur"
                                       << "<figure><figcaption></figcaption><figure>"
                                       << "|"
                                       << "<figure>\n<figcaption>|</figcaption>\n</figure>";
    QTest::newRow("script attribute block") << "Attributter"
                                            << "Script-koder: <script><script>"
                                            << "|"
                                            << "<script>\n|\n</script>";
    QTest::newRow("css selector") << "Css"
                                  << "Class selector: .CLASS{}"
                                  << "|"
                                  << ".CLASS{\n|\n}\n";
    // The caret lands after the final newline, not on the empty body line.
    QTest::newRow("js if: caret after the last line") << "JavaScript"
                                                      << "if..."
                                                      << "|"
                                                      << "if (BETINGELSE){\n\n}\n|";
    QTest::newRow("vbs if") << "VbsStrukturer"
                            << "If ... End If"
                            << "|"
                            << "If BETINGELSE Then\n|\nEnd If";
    QTest::newRow("select case") << "VbsStrukturer"
                                 << "Select Case ... End Select"
                                 << "|"
                                 << "Select Case VARIABEL\nCase VÆRDI\n|\nEnd Select";
    QTest::newRow("property let") << "VbsStrukturer"
                                  << "Property Let ... End Property"
                                  << "|"
                                  << "Public Property Let PROPERTYNAVN(VALUE)\n|\nEnd Property";
    QTest::newRow("folder object blank") << "VbsObjekter"
                                         << "Folder"
                                         << "|"
                                         << "Set Folder = fso.GetFolder(foldername) |";
    // Written at the caret in the middle of a line, with nothing added before or after it.
    QTest::newRow("echo") << "WScriptEcho"
                          << "WScript.Echo "
                          << "x|"
                          << "xWScript.Echo |";
    QTest::newRow("vbcrlf") << "WScriptEcho"
                            << "Ny Linje: VbCrLf "
                            << "|"
                            << "& VbCrLf &|";
    // The caption names the character rather than the text; the write inserts the entity between a
    // and b.
    QTest::newRow("nbsp") << "Tegn"
                          << "Mellemrum"
                          << "a|b"
                          << "a&nbsp;|b";
}

// Writes the row's item into a document built from the before text, then compares document and
// caret with the after text. A successful write must also mark the editor modified.
void TestSnippets::items() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QString, before);
    QFETCH(QString, after);
    MemoryEditor e;
    setDocument(e, before);
    Tinfotag t;
    t.setEditor(&e);
    QVERIFY(Snippets::write(find(menu, caption), t));
    QCOMPARE(withCaret(e), after);
    QVERIFY(e.isModified());
}

void TestSnippets::linesAreOneUndoStep() {
    MemoryEditor e;
    Tinfotag t;
    t.setEditor(&e);
    Snippets::write(find("JavaScript", "switch..."), t);
    // switch... writes 11 lines, yet a single undo step covers them all.
    QCOMPARE(e.lineCount(), 11);
    QCOMPARE(e.undoSteps(), 1);
    // Look-ups and window commands write nothing.
    QVERIFY(!Snippets::write(find("Funktioner", "MsgBox"), t));
    QVERIFY(!Snippets::write(find("Tegn", "Udskift"), t));
    // The count is still 1, so a write that returns false adds no undo step either.
    QCOMPARE(e.undoSteps(), 1);
}

QTEST_GUILESS_MAIN(TestSnippets)
#include "tst_snippets.moc"
