/*
 * Exercises StructurePanel, a panel with a structure tree plus definition and syntax boxes,
 * against a fresh FakeStructureHost per test that has the Document and classList script structures
 * copied in. The static helpers searchKey and wordAtCaret are checked through data tables. The
 * other tests load a structure with loadStructure and then search it from the word at the host
 * editor's caret, write a node into an editor, split data fields, refuse missing files and names
 * reaching outside the folder, remember JavaScript objects, and build menus and the show toggle.
 * Each test builds its panel through make, and cleanup drops the panel before the host it refers
 * to.
 */
#include "ui/structures/FakeStructureHost.h"

#include "core/structures/TStruktur.h"
#include "ui/structures/StructurePanel.h"
#include "ui/structures/StructureTreeView.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

class TestStructurePanel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchKey_data();
    void searchKey();
    void wordAtCaret_data();
    void wordAtCaret();
    void searchPrefixAndWrap();
    void searchNotFoundAndEmpty();
    void searchDanishSelection();
    void doubleClickWritesNode();
    void fields();
    void missingFile();
    void javaScriptObjects();
    void menusAndToggle();

private:
    // Keeps the panel in m_panel so cleanup destroys it before the host.
    StructurePanel* make();
    std::unique_ptr<FakeStructureHost> m_host;
    std::unique_ptr<StructurePanel> m_panel;
};

// init runs before every test, so each starts with a new host and freshly copied files.
void TestStructurePanel::init() {
    m_host = std::make_unique<FakeStructureHost>();
    QVERIFY(m_host->copyShipped(
        {QStringLiteral("Script/DocumentStruktur.txt"), QStringLiteral("Script/DocumentData.txt"),
         QStringLiteral("Script/classListStruktur.txt"), QStringLiteral("Script/classListData.txt")}));
}

void TestStructurePanel::cleanup() {
    m_panel.reset();
    m_host.reset();
}

StructurePanel* TestStructurePanel::make() {
    m_panel = std::make_unique<StructurePanel>(*m_host);
    return m_panel.get();
}

void TestStructurePanel::searchKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("call") << QStringLiteral("getElementById()") << QStringLiteral("getelementbyid");
    // Letters are lower-cased, Danish ones included, and hyphens and spaces dropped: "Æble-Træ Å"
    // becomes "æbletræå".
    QTest::newRow("danish") << QStringLiteral("Æble-Træ Å") << QStringLiteral("æbletræå");
    QTest::newRow("punctuation") << QStringLiteral("<a href=\"x\">") << QStringLiteral("ahrefx");
    // Underscores and digits are kept; only the space goes.
    QTest::newRow("underscore digits") << QStringLiteral("__proto__ 2") << QStringLiteral("__proto__2");
}

void TestStructurePanel::searchKey() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(StructurePanel::searchKey(text), key);
}

void TestStructurePanel::wordAtCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("word");
    QTest::newRow("inside") << QStringLiteral("x = document.getElementById(\"a\");") << 18 << 0
                            << QStringLiteral("getElementById");
    // A caret right after the last character still picks the word before it.
    QTest::newRow("end of word") << QStringLiteral("abc_1 def") << 5 << 0 << QStringLiteral("abc_1");
    QTest::newRow("between blanks") << QStringLiteral("a  b") << 2 << 0 << QString();
    // Caret 9 lies in "three", which starts at index 8 after the line break.
    QTest::newRow("second line") << QStringLiteral("one\ntwo three") << 9 << 0 << QStringLiteral("three");
    // A selection of three characters from 0 is returned as it is, whatever the caret would pick.
    QTest::newRow("selection wins") << QStringLiteral("træ og æble") << 0 << 3 << QStringLiteral("træ");
}

void TestStructurePanel::wordAtCaret() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, selection);
    QFETCH(QString, word);
    MemoryEditor e(text);
    e.setSelection(caret, selection);
    QCOMPARE(StructurePanel::wordAtCaret(e), word);
}

void TestStructurePanel::searchPrefixAndWrap() {
    StructurePanel* p = make();
    QVERIFY(p->loadStructure(QStringLiteral("Document"), true));
    m_host->editor = std::make_unique<MemoryEditor>(QStringLiteral("let a = document.getelement"));
    // Caret 24 is inside "getelement" (indices 17 to 26), so the search word is that whole partial
    // name.
    m_host->editor->setCaret(24);

    const QStringList expected{QStringLiteral("getElementById()"), QStringLiteral("getElementsByClassName()"),
                               QStringLiteral("getElementsByName()"),
                               QStringLiteral("getElementsByTagName()"), QStringLiteral("getElementById()")};
    // Each search selects the next node whose key starts with the word, and after the last match
    // it wraps to the first again.
    for (const QString& text : expected) {
        QVERIFY(p->strukturFind());
        QCOMPARE(p->struktur().selectedNode()->text(), text);
        QCOMPARE(m_host->search, QStringLiteral("getelement"));
        QCOMPARE(p->objektstruktur()->currentIndex(), p->struktur().selectedIndex());
    }
    // Selecting a node by search also fills its definition box.
    QVERIFY(!p->defMemo()->toPlainText().isEmpty());

    // The first node selected counts itself; any other starts after itself.
    p->struktur().select(p->struktur().firstNode());
    // With the first node selected the search still considers it, and it matches.
    QVERIFY(p->searchFor(QStringLiteral("document")));
    QCOMPARE(p->struktur().selectedNode(), p->struktur().firstNode());
    QVERIFY(p->searchFor(QStringLiteral("document")));
    QCOMPARE(p->struktur().selectedNode(), p->struktur().firstNode()); // wrapped once, found itself
}

void TestStructurePanel::searchNotFoundAndEmpty() {
    StructurePanel* p = make();
    m_host->editor = std::make_unique<MemoryEditor>(QStringLiteral("zzz"));
    m_host->editor->setCaret(1);
    QVERIFY(!p->strukturFind()); // empty tree: nothing at all
    QVERIFY(m_host->search.isEmpty());

    QVERIFY(p->loadStructure(QStringLiteral("Document"), false));
    // Selects a node far down before a search that cannot succeed.
    p->struktur().select(p->struktur().nodes().at(20));
    QVERIFY(!p->strukturFind());
    // A failed search leaves the first node selected, yet the word searched for is still reported
    // to the host.
    QCOMPARE(p->struktur().selectedNode(), p->struktur().firstNode());
    QCOMPARE(m_host->search, QStringLiteral("zzz"));

    m_host->search.clear();
    // Only blanks around the caret give no word, so nothing is searched or reported.
    m_host->editor->setText(QStringLiteral("  "));
    m_host->editor->setCaret(1);
    QVERIFY(!p->strukturFind());
    QVERIFY(m_host->search.isEmpty());
}

void TestStructurePanel::searchDanishSelection() {
    // Writes a root "Ord" with two children as raw bytes; each data line's leading digit is a
    // node's picture number, so the third node gets picture 2.
    m_host->writeProgramFile(QStringLiteral("Script/DanskStruktur.txt"),
                             QByteArray("Ord\r\n\tBl\xE5 b\xE6r\r\n\t\xC6"
                                        "ble-tr\xE6\r\n"));
    m_host->writeProgramFile(QStringLiteral("Script/DanskData.txt"), "0\r\n1\r\n2\r\n");
    StructurePanel* p = make();
    QVERIFY(p->loadStructure(QStringLiteral("Dansk"), true));
    m_host->editor = std::make_unique<MemoryEditor>(QStringLiteral("et æbletræ"));
    // Selects "æbletræ", which matches the key made from "Æble-træ" once the hyphen is dropped and
    // the case is ignored.
    m_host->editor->setSelection(3, 7);
    QVERIFY(p->strukturFind());
    QCOMPARE(p->struktur().selectedNode()->text(), QStringLiteral("Æble-træ"));
    QCOMPARE(p->struktur().selectedNode()->picture(), 2);
}

void TestStructurePanel::doubleClickWritesNode() {
    StructurePanel* p = make();
    QVERIFY(p->loadStructure(QStringLiteral("Document"), true));
    MemoryEditor own(QStringLiteral("document.XXX;"));
    own.setSelection(9, 3);
    // The panel's own editor takes precedence over the host's editor when writing.
    p->setEditor(&own);
    m_host->editor = std::make_unique<MemoryEditor>(QStringLiteral("not this one"));
    StrukturNode* n = p->struktur().findText(QStringLiteral("querySelector()"));
    QVERIFY(n);
    // The node text replaces the selected "XXX", giving "document.querySelector();".
    p->writeNode(n);
    QCOMPARE(own.text(), QStringLiteral("document.querySelector();"));
    QVERIFY(own.hasFocus());
    QVERIFY(own.isModified());
    QCOMPARE(m_host->editor->text(), QStringLiteral("not this one"));
}

void TestStructurePanel::fields() {
    m_host->writeProgramFile(QStringLiteral("Script/FeltStruktur.txt"), "a\r\n\tb\r\n\tc\r\n");
    m_host->writeProgramFile(QStringLiteral("Script/FeltData.txt"),
                             "0Kun definition\r\n1Def|s1|s2|s3\r\n2Def|x = a || b|y\r\n");
    StructurePanel* p = make();
    QVERIFY(p->loadStructure(QStringLiteral("Felt"), true));
    const QList<StrukturNode*> nodes = p->struktur().nodes();
    p->showFields(nodes[0]);
    QCOMPARE(p->defMemo()->toPlainText(), QStringLiteral("Kun definition"));
    QVERIFY(p->syntaxMemo()->toPlainText().isEmpty());
    p->showFields(nodes[1]);
    QCOMPARE(p->defMemo()->toPlainText(), QStringLiteral("Def"));
    // The fields after the definition become separate lines of the syntax box.
    QCOMPARE(p->syntaxMemo()->toPlainText(), QStringLiteral("s1\ns2\ns3"));
    // An example holding '|' keeps what follows the fourth field instead of losing it.
    p->showFields(nodes[2]);
    // Splitting "Def|x = a || b|y" gives Def, "x = a ", "", " b" and "y". The three fields after
    // Def become lines, and "y" is joined back after " b" with its '|'.
    QCOMPARE(p->syntaxMemo()->toPlainText(), QStringLiteral("x = a \n\n b|y"));
    // Loading another structure empties both boxes.
    QVERIFY(p->loadStructure(QStringLiteral("Document"), false));
    QVERIFY(p->defMemo()->toPlainText().isEmpty() && p->syntaxMemo()->toPlainText().isEmpty());
}

void TestStructurePanel::missingFile() {
    m_host->writeProgramFile(QStringLiteral("Script/HalvStruktur.txt"), "a\r\n");
    StructurePanel* p = make();
    // "Ingen" has neither file, and "Halv" has its structure file but no data file.
    QVERIFY(!p->loadStructure(QStringLiteral("Ingen"), true));
    QVERIFY(!p->loadStructure(QStringLiteral("Halv"), true));
    // A listed name that is no file name is not followed out of the folder.
    m_host->writeProgramFile(QStringLiteral("UdeStruktur.txt"), "a\r\n");
    m_host->writeProgramFile(QStringLiteral("UdeData.txt"), "0\r\n");
    // Both Ude files exist one folder above, yet the name is refused.
    QVERIFY(!p->loadStructure(QStringLiteral("../Ude"), true));
    // One "missing file" message for each of the three refusals.
    QCOMPARE(m_host->prompterObj.messages, QStringList(3, QStringLiteral("Der mangler en fil.")));
    // The panel never writes: the missing data file is not made.
    QVERIFY(!QFileInfo::exists(m_host->workspace().strukturdir() + QStringLiteral("HalvData.txt")));
}

void TestStructurePanel::javaScriptObjects() {
    StructurePanel* p = make();
    // Loads the classList structure, reports the object to the host and expands its first node.
    p->showJavaScriptObject(QStringLiteral("classList"));
    QCOMPARE(m_host->js, QStringLiteral("classList"));
    QCOMPARE(p->structureName(), QStringLiteral("classList"));
    QVERIFY(p->objektstruktur()->isExpanded(p->struktur().indexOf(p->struktur().firstNode())));

    // A new JavaScript document opens at the last object, its button selected in its category.
    StructurePanel other(*m_host);
    // A new JavaScript document opens the object the host last recorded.
    other.openJavaScriptDocument();
    QCOMPARE(other.structureName(), QStringLiteral("classList"));
    QTreeWidgetItem* current = other.knapBoks()->currentItem();
    QVERIFY(current);
    QCOMPARE(current->text(0), QStringLiteral("DOMTokenList"));
    QVERIFY(current->parent()->isExpanded());
    QCOMPARE(current->parent()->text(0), QStringLiteral("Collections"));
    int expanded = 0;
    for (int i = 0; i < other.knapBoks()->topLevelItemCount(); ++i)
        expanded += other.knapBoks()->topLevelItem(i)->isExpanded();
    // Only the category holding the selected button is expanded.
    QCOMPARE(expanded, 1);

    // An object whose files are missing is not remembered.
    p->showJavaScriptObject(QStringLiteral("Math"));
    // Math has no files, so the host's last object stays classList.
    QCOMPARE(m_host->js, QStringLiteral("classList"));
}

void TestStructurePanel::menusAndToggle() {
    StructurePanel* p = make();
    // With no user structures the menu holds one disabled placeholder.
    QCOMPARE(p->userMenu()->actions().size(), 1);
    QCOMPARE(p->userMenu()->actions().first()->text(), QStringLiteral("Ingen strukturer"));
    QVERIFY(!p->userMenu()->actions().first()->isEnabled());
    // The list file names the user structures, one per line.
    m_host->writeProgramFile(QStringLiteral("Script/_newStrukturliste.txt"), "Egne\r\nR&D\r\n");
    p->rebuildUserMenu();
    QCOMPARE(p->userMenu()->actions().size(), 2);
    // A literal "&" is doubled in the menu text so it is not taken as a shortcut marker.
    QCOMPARE(p->userMenu()->actions().at(1)->text(), QStringLiteral("R&&D"));
    QCOMPARE(p->userMenu()->actions().at(1)->statusTip(), QStringLiteral("Objektstruktur"));

    QStringList captions;
    for (QAction* a : p->structuresMenu()->actions())
        captions.append(a->text());
    // The built-in structures menu has a fixed caption order.
    QCOMPARE(captions, (QStringList{"HTML", "ASP", "CSS", "JavaScript", "WScript", "Scripting", "VbScript",
                                    "Alle", "Batch"}));

    // owner is given to createToggleAction together with the panel.
    QObject owner;
    QAction* toggle = p->createToggleAction(true, &owner);
    QVERIFY(!p->panelShown());
    QCOMPARE(toggle->text(), QStringLiteral("Vis strukturpanelet"));
    // Triggering shows the panel and the object panel and switches the caption to "Luk".
    toggle->trigger();
    QVERIFY(p->panelShown());
    QVERIFY(p->objectPanelShown());
    QCOMPARE(toggle->text(), QStringLiteral("Luk strukturpanelet"));
    toggle->trigger();
    QVERIFY(!p->panelShown());
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestStructurePanel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_structurepanel.moc"
