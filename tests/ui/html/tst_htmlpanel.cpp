/*
 * Drives an HtmlPanel through real mouse and key events over a FakeHtmlHost. It checks the panel's
 * code, between, attribute and value lists, their captions, the type-ahead buffer, the pop-up
 * menus, auto-code mode, and the commands that write into the active in-memory document.
 * initTestCase copies the shipped Dir tree once into a temporary Program folder and adds
 * align.txt. init then builds a fresh host and a shown, active panel for each test, and cleanup
 * destroys the panel before the host it holds a reference to. Documents are opened with a '|'
 * marking the caret and read back in the same form, so each expected string states both the text
 * and the caret.
 */
#include "FakeHtmlHost.h"

#include "core/shell/TextFile.h"
#include "ui/html/HtmlCommands.h"
#include "ui/html/HtmlPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

// The HTML panel on the shipped code lists, writing into in-memory documents.
class TestHtmlPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnCodeA();
    void categoryButtons();
    void typeahead();
    void doubleClickInserts_data();
    void doubleClickInserts();
    void enterInsertsAndResetsBuffer();
    void valueLabels();
    void popupMenus();
    void autoCodeRefusals_data();
    void autoCodeRefusals();
    void followsTheCaret();
    void followOnlyInAutoCode();
    void codeSearchField();
    void showCurrentCode();
    void endCodeCommand_data();
    void endCodeCommand();
    void missingData();

private:
    // Column 0's header text serves as each list's caption.
    static QString caption(const QTreeWidget* list) { return list->headerItem()->text(0); }
    // Returns the first selected item's text, or an empty string when nothing is selected, so a
    // cleared selection compares equal to QString().
    static QString current(const QTreeWidget* list) {
        const auto sel = list->selectedItems();
        return sel.isEmpty() ? QString() : sel.first()->text(0);
    }
    // Reads only top-level items, since the lists are compared as flat columns.
    static QStringList texts(const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    // Looks for an exact match in column 0 and returns nullptr when there is none; callers guard
    // the result with QVERIFY2.
    static QTreeWidgetItem* item(const QTreeWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A real double-click on an item, as the user gives it (press, release, double-click).
    static void doubleClickItem(QTreeWidget* list, const QString& text) {
        QTreeWidgetItem* it = item(list, text);
        QVERIFY2(it, qPrintable(text));
        // Scrolling first makes visualItemRect give a point inside the viewport, even for items
        // far down a long list.
        list->scrollToItem(it);
        const QPoint p = list->visualItemRect(it).center();
        // The single click comes first, so the item is current before the double-click arrives;
        // doubleClickInserts relies on that click to make the code current.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    }
    static void clickItem(QTreeWidget* list, const QString& text) {
        QTreeWidgetItem* it = item(list, text);
        QVERIFY2(it, qPrintable(text));
        list->scrollToItem(it);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(it).center());
    }
    // A document with the caret where '|' stands.
    FakeHtmlHost::Doc& open(QString text, const QString& ext = QStringLiteral(".html")) {
        // The first '|' is removed and its index becomes the caret, e.g. "<p>a|</p>" gives the
        // text "<p>a</p>" with the caret at 4.
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        FakeHtmlHost::Doc& d = m_host->open(text, ext);
        // The caret can only be placed once the host has created the editor holding the text.
        d.editor.setCaret(int(caret));
        return d;
    }
    // Does the inverse of open: the caret offset is marked with '|', so the expected strings in
    // the data tables read the same way as the documents.
    static QString withCaret(const MemoryEditor& e) {
        QString t = e.text();
        t.insert(e.caretOffset(), u'|');
        return t;
    }

    // m_dir lives as long as the test object, so the copied lists outlive every test function.
    QTemporaryDir m_dir;
    HtmlPaths m_paths;
    std::unique_ptr<FakeHtmlHost> m_host;
    std::unique_ptr<HtmlPanel> m_panel;
};

void TestHtmlPanel::initTestCase() {
    // A workspace copy of the shipped lists, with one value file whose list mixes kinds.
    const QString program = m_dir.filePath(QStringLiteral("Program"));
    // Only the Dir subtree is copied, and m_paths is taken from the copy, so align.txt below is
    // written into the copy's value folder rather than into the shipped data.
    QVERIFY(copyTree(shippedProgram() + QStringLiteral("/Dir"), program + QStringLiteral("/Dir")));
    m_paths = HtmlPaths::fromProgramDir(program);
    // The first and third lines act as labels among the values; valueLabels checks which lines are
    // bold and which write nothing.
    QVERIFY(TextFile::writeLines(m_paths.valuedir + QStringLiteral("align.txt"),
                                 {"CSS", "center", "TEKST", "left"}));
}

void TestHtmlPanel::init() {
    // A new host for each test means docs, prompts, help and status start empty and document
    // numbers restart at 1.
    m_host = std::make_unique<FakeHtmlHost>(m_dir.filePath(QStringLiteral("ws")), m_paths);
    m_panel = std::make_unique<HtmlPanel>(*m_host);
    m_panel->resize(340, 800);
    m_panel->show();
    // The panel is shown and made the active window so focus, key clicks and pop-up menus reach
    // it; waiting for exposure makes item geometry valid before any click.
    QApplication::setActiveWindow(m_panel.get());
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestHtmlPanel::cleanup() {
    m_panel.reset();
    m_host.reset();
}

void TestHtmlPanel::startsOnCodeA() {
    HtmlPanel& p = *m_panel;
    // A fresh panel starts on code a: the code list equals _Koder.txt line for line, and the
    // between and attribute captions name the a element.
    QCOMPARE(p.Koden(), QStringLiteral("a"));
    QCOMPARE(caption(p.kodeliste()), QStringLiteral("Alle koder"));
    QCOMPARE(texts(p.kodeliste()), TextFile::readLines(m_paths.htmllistedir + QStringLiteral("_Koder.txt")));
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("<a>"));
    QCOMPARE(caption(p.attributliste()), QStringLiteral("<a"));
    QVERIFY(texts(p.attributliste()).contains(QStringLiteral("href")));
    // No value file for download: the list stays empty, its caption unchanged.
    QCOMPARE(p.valueliste()->topLevelItemCount(), 0);
    QCOMPARE(caption(p.valueliste()), QStringLiteral("Attribut værdier"));
}

void TestHtmlPanel::categoryButtons() {
    // Toolbar order of the button numbers, and a button's number is not its category.
    const QList<QToolButton*> all = m_panel->findChildren<QToolButton*>();
    QStringList order;
    for (QToolButton* b : all)
        if (b->objectName().startsWith(QLatin1String("kodeknap_")))
            order << b->objectName().mid(9);
    QCOMPARE(order.join(u','), QStringLiteral("0,1,10,11,7,3,4,5,6,14,8,9,13,12"));
    const struct {
        const char* button;
        const char* caption;
    } cases[] = {{"kodeknap_13", "Tabelkoder"},
                 {"kodeknap_3", "Audio og video koder"},
                 {"kodeknap_7", "Strukturkoder"},
                 {"kodeknap_14", "Indholdskoder"},
                 {"kodeknap_0", "Alle koder"}};
    // Every click must change the caption and leave a non-empty list, so a button wired to the
    // wrong category shows up as a caption mismatch.
    for (const auto& c : cases) {
        auto* b = m_panel->findChild<QToolButton*>(QLatin1String(c.button));
        QVERIFY(b);
        b->click();
        QCOMPARE(caption(m_panel->kodeliste()), QLatin1String(c.caption));
        QVERIFY(m_panel->kodeliste()->topLevelItemCount() > 0);
    }
    // The media events button fills the attribute list, not the code list.
    m_panel->findChild<QToolButton*>(QStringLiteral("mediaEventsKnap"))->click();
    QCOMPARE(caption(m_panel->attributliste()), QStringLiteral("Media events"));
    QVERIFY(texts(m_panel->attributliste()).contains(QStringLiteral("onplay")));
}

void TestHtmlPanel::typeahead() {
    HtmlPanel& p = *m_panel;
    QTreeWidget* codes = p.kodeliste();
    codes->setFocus();
    QTRY_VERIFY(codes->hasFocus());
    // Before any key is pressed the code buffer already holds '<', so typed letters match from the
    // very start of an item such as <br>.
    QCOMPARE(p.kodeBuffer(), QStringLiteral("<"));
    QTest::keyClicks(codes, QStringLiteral("br"));
    QCOMPARE(current(codes), QStringLiteral("<br>"));
    QCOMPARE(p.kodeBuffer(), QStringLiteral("<br"));
    // A capital letter starts the search again and leaves the selection.
    QTest::keyClick(codes, 'T');
    QCOMPARE(p.kodeBuffer(), QStringLiteral("<"));
    QCOMPARE(current(codes), QStringLiteral("<br>"));
    // After the reset by 'T', typing "ta" builds "<ta", whose first match is <table></table>.
    QTest::keyClicks(codes, QStringLiteral("ta"));
    QCOMPARE(current(codes), QStringLiteral("<table></table>"));
    // A letter that matches nothing starts again too; the selection stays.
    QTest::keyClick(codes, Qt::Key_Q);
    QCOMPARE(p.kodeBuffer(), QStringLiteral("<"));
    QCOMPARE(current(codes), QStringLiteral("<table></table>"));
    // Arrow keys still move.
    QTest::keyClick(codes, Qt::Key_Down);
    QVERIFY(current(codes) != QStringLiteral("<table></table>"));

    // The between list matches right after the item's '<', its buffer starts empty.
    p.LoadBetweenliste(QStringLiteral("ul"));
    QTreeWidget* between = p.betweenliste();
    between->setFocus();
    QTRY_VERIFY(between->hasFocus());
    QCOMPARE(p.kodeBuffer(), QString());
    QTest::keyClicks(between, QStringLiteral("li"));
    QCOMPARE(current(between), QStringLiteral("<li></li>"));

    p.LoadAttributliste(QStringLiteral("img"));
    QTreeWidget* attrs = p.attributliste();
    attrs->setFocus();
    QTRY_VERIFY(attrs->hasFocus());
    QTest::keyClicks(attrs, QStringLiteral("sr"));
    QCOMPARE(current(attrs), QStringLiteral("src"));
    // The attribute buffer has no leading '<': "sr" selects src, and the next letters extend the
    // same buffer to "srcs", whose first match is srcset.
    QTest::keyClicks(attrs, QStringLiteral("cs"));
    QCOMPARE(current(attrs), QStringLiteral("srcset"));
}

void TestHtmlPanel::doubleClickInserts_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("prepare"); // a code whose lists are shown first, or an attribute to click
    QTest::addColumn<int>("list");        // 0 codes, 1 between, 2 attributes, 3 values
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    // In every row the document's '|' is the caret before the insert, and the expected '|' is
    // where the panel leaves it, e.g. between the two halves of an inserted <p></p>.
    QTest::newRow("code with end code") << "<body>\n|\n</body>"
                                        << "" << 0 << "<p></p>"
                                        << "<body>\n<p>|</p>\n</body>";
    QTest::newRow("code without end code") << "<p>a|</p>"
                                           << "" << 0 << "<br>"
                                           << "<p>a<br>|</p>";
    QTest::newRow("between item") << "<ul>\n|\n</ul>"
                                  << "ul" << 1 << "<li></li>"
                                  << "<ul>\n<li>|</li>\n</ul>";
    QTest::newRow("attribute") << "<img |>"
                               << "img" << 2 << "alt"
                               << "<img alt=\"|\">";
    // This row and the one before expect the same result, so the panel must add the space itself
    // when the caret is right after the name.
    QTest::newRow("attribute after name") << "<img|>"
                                          << "img" << 2 << "alt"
                                          << "<img alt=\"|\">";
    // controls is expected with no ="" part, as a boolean attribute.
    QTest::newRow("boolean attribute") << "<video |>"
                                       << "video" << 2 << "controls"
                                       << "<video controls|>";
    QTest::newRow("value in quotes") << "<input type=\"|\">"
                                     << "type" << 3 << "text"
                                     << "<input type=\"text|\">";
    // With the caret right after an unquoted =, the value is written in quotes and the caret ends
    // after the closing quote.
    QTest::newRow("value after =") << "<input type=|>"
                                   << "type" << 3 << "checkbox"
                                   << "<input type=\"checkbox\"|>";
}

void TestHtmlPanel::doubleClickInserts() {
    QFETCH(QString, document);
    QFETCH(QString, prepare);
    QFETCH(int, list);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    FakeHtmlHost::Doc& d = open(document);
    HtmlPanel& p = *m_panel;
    QTreeWidget* lists[] = {p.kodeliste(), p.betweenliste(), p.attributliste(), p.valueliste()};
    // The comma operator runs both loads under the one if, so rows for lists 1 and 2 prepare both
    // lists without clicking in the code list.
    if (list == 1 || list == 2)
        p.LoadBetweenliste(prepare), p.LoadAttributliste(prepare);
    if (list == 3) {
        // The value list of input's type comes from clicking the attribute.
        clickItem(p.kodeliste(), QStringLiteral("<input>"));
        QCOMPARE(p.Koden(), QStringLiteral("input"));
        clickItem(p.attributliste(), prepare);
        // Each step of the chain is checked, so a failed click shows where it broke rather than
        // surfacing later as a wrong insert.
        QCOMPARE(p.Attributten(), prepare);
        QCOMPARE(caption(p.valueliste()), QStringLiteral("<input type=\""));
    }
    doubleClickItem(lists[list], item);
    QCOMPARE(withCaret(d.editor), expected);
    QVERIFY(d.editor.isModified());
    // The whole insert, text and caret move together, must come back as a single undo step.
    QCOMPARE(d.editor.undoSteps(), 1);
    // After an insert the editor has the focus, so typing can continue in the document.
    QVERIFY(d.editor.hasFocus());
    // The click of the double-click made the code current.
    if (list == 0)
        QCOMPARE(p.Koden(), CodeLists::codeName(item));
}

void TestHtmlPanel::enterInsertsAndResetsBuffer() {
    FakeHtmlHost::Doc& d = open(QStringLiteral("<div>|</div>"));
    QTreeWidget* codes = m_panel->kodeliste();
    codes->setFocus();
    QTRY_VERIFY(codes->hasFocus());
    QTest::keyClicks(codes, QStringLiteral("sp"));
    QCOMPARE(current(codes), QStringLiteral("<span></span>"));
    // Return acts like the double-click, and afterwards the buffer is back to '<', so the next
    // type-ahead starts afresh.
    QTest::keyClick(codes, Qt::Key_Return);
    QCOMPARE(withCaret(d.editor), QStringLiteral("<div><span>|</span></div>"));
    QCOMPARE(m_panel->Koden(), QStringLiteral("span"));
    QCOMPARE(caption(m_panel->attributliste()), QStringLiteral("<span"));
    QCOMPARE(m_panel->kodeBuffer(), QStringLiteral("<"));
}

void TestHtmlPanel::valueLabels() {
    FakeHtmlHost::Doc& d = open(QStringLiteral("<p align=|>"));
    // The list is loaded straight from the align.txt written in initTestCase; the caption ends in
    // =" even though the document has no quote there.
    m_panel->LoadValueliste(QStringLiteral("p"), QStringLiteral("align"));
    QTreeWidget* values = m_panel->valueliste();
    QCOMPARE(texts(values), QStringList({"CSS", "center", "TEKST", "left"}));
    // Label lines are shown bold and values plain.
    QVERIFY(item(values, QStringLiteral("CSS"))->font(0).bold());
    QVERIFY(!item(values, QStringLiteral("center"))->font(0).bold());
    QCOMPARE(caption(values), QStringLiteral("<p align=\""));

    // "CSS" is a label: nothing is written and the focus stays in the list.
    values->setFocus();
    doubleClickItem(values, QStringLiteral("CSS"));
    QCOMPARE(withCaret(d.editor), QStringLiteral("<p align=|>"));
    QVERIFY(!d.editor.hasFocus());
    // Any other label gives the editor the focus, still writing nothing.
    doubleClickItem(values, QStringLiteral("TEKST"));
    QCOMPARE(withCaret(d.editor), QStringLiteral("<p align=|>"));
    QVERIFY(d.editor.hasFocus());
    // isModified stays false because a label double-click never touches the text.
    QVERIFY(!d.editor.isModified());
    doubleClickItem(values, QStringLiteral("center"));
    QCOMPARE(withCaret(d.editor), QStringLiteral("<p align=\"center\"|>"));
}

// Opens a list's pop-up menu and picks an item (or only reads whether it is enabled).
static bool pickFromMenu(QTreeWidget* list, const QString& itemText, bool trigger = true) {
    bool enabled = false;
    bool seen = false;
    // The check is queued before the menu is requested, so it runs from the event loop while the
    // pop-up is the active popup widget.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            if (a->text() == itemText) {
                seen = true;
                enabled = a->isEnabled();
                if (trigger && enabled) {
                    menu->setActiveAction(a);
                    // Return on the active action triggers it as a user's key press would.
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
        // Reached when the item is absent, disabled or only read; closing ends the menu without
        // choosing anything, so it cannot stay open over the next step.
        menu->close();
    });
    emit list->customContextMenuRequested(QPoint(5, 5));
    // The timer runs here when no menu opened.
    QCoreApplication::processEvents();
    return seen && enabled;
}

void TestHtmlPanel::popupMenus() {
    HtmlPanel& p = *m_panel;
    // Clicking <img> makes it the current code that the menu commands act on.
    clickItem(p.kodeliste(), QStringLiteral("<img>"));
    // Without a document nothing can be written.
    QVERIFY(!pickFromMenu(p.kodeliste(), QStringLiteral("Udskriv koden"), false));
    // The search text is built with an "Html " prefix: "Html <img>" for a code and "Html attribut
    // alt" for an attribute.
    QVERIFY(pickFromMenu(p.kodeliste(), QStringLiteral("Send til infofeltet")));
    QCOMPARE(m_host->searchText, QStringLiteral("Html <img>"));
    // Help is asked for with structure Html5 and the bare code name as topic, recorded through
    // HelpInfo's structure/topic form.
    QVERIFY(pickFromMenu(p.kodeliste(), QStringLiteral("Vis information...")));
    QCOMPARE(m_host->help, QStringList{"Html5/img"});
    clickItem(p.attributliste(), QStringLiteral("alt"));
    QVERIFY(pickFromMenu(p.attributliste(), QStringLiteral("Send til infofeltet")));
    QCOMPARE(m_host->searchText, QStringLiteral("Html attribut alt"));
    QVERIFY(pickFromMenu(p.attributliste(), QStringLiteral("Vis information...")));
    QCOMPARE(m_host->help.last(), QStringLiteral("Html5/alt"));

    FakeHtmlHost::Doc& d = open(QStringLiteral("<p>|</p>"));
    // With a document open the write command is enabled; it writes <img>, which has no end code,
    // and leaves the caret after it.
    QVERIFY(pickFromMenu(p.kodeliste(), QStringLiteral("Udskriv koden")));
    QCOMPARE(withCaret(d.editor), QStringLiteral("<p><img>|</p>"));
    // The value list has no menu.
    QVERIFY(!pickFromMenu(p.valueliste(), QStringLiteral("Udskriv koden"), false));
}

void TestHtmlPanel::autoCodeRefusals_data() {
    QTest::addColumn<QString>("ext"); // empty: no document open
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // Of the extensions tried, .htm and .css are refused and .html, upper-case .ASP and .inc are
    // accepted; each refusal gives exactly one message.
    QTest::newRow("no document") << "" << false << "Der er ingen åbne dokumenter.";
    QTest::newRow(".htm") << ".htm" << false << "Dokumentet er ikke et html dokument.";
    QTest::newRow(".css") << ".css" << false << "Dokumentet er ikke et html dokument.";
    QTest::newRow(".html") << ".html" << true << "";
    QTest::newRow(".ASP") << ".ASP" << true << "";
    QTest::newRow(".inc") << ".inc" << true << "";
}

void TestHtmlPanel::autoCodeRefusals() {
    QFETCH(QString, ext);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    FakeHtmlHost::Doc* d = ext.isEmpty() ? nullptr : &m_host->open(QStringLiteral("<p>"), ext);
    QCheckBox* box = m_panel->autokodeCheck();
    // The click goes through the panel's check, which may refuse; the box, taginf and the
    // document's own flag must then all agree.
    box->click();
    QCOMPARE(box->isChecked(), accepted);
    QCOMPARE(m_host->taginf.autoKode, accepted);
    QCOMPARE(m_host->prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (d)
        QCOMPARE(d->autoKode, accepted);
    if (accepted) {
        // Unchecking an accepted box clears all three flags again without any message.
        box->click();
        QVERIFY(!box->isChecked());
        QVERIFY(!m_host->taginf.autoKode);
        QVERIFY(!d->autoKode);
    }
    // Activation hands a document's flag over without questions.
    m_panel->setAutoKode(true);
    QVERIFY(box->isChecked());
    QVERIFY(m_host->taginf.autoKode);
    // The message count is unchanged: setAutoKode neither refuses nor prompts, even with no
    // document or a .css one.
    QCOMPARE(m_host->prompts.messages.size(), message.isEmpty() ? 0 : 1);
}

void TestHtmlPanel::followsTheCaret() {
    FakeHtmlHost::Doc& d = open(QStringLiteral("<ul>\n<li>a</li>\n|"));
    // follow only acts in auto-code mode (see followOnlyInAutoCode), so the mode is switched on
    // directly.
    m_panel->setAutoKode(true);
    HtmlPanel& p = *m_panel;
    // With the caret after the closed li, the enclosing open ul is taken: the code list's caption
    // becomes the bare name, its item is selected, and the attribute list falls back to its
    // default caption.
    p.follow();
    QCOMPARE(p.Koden(), QStringLiteral("ul"));
    QCOMPARE(caption(p.kodeliste()), QStringLiteral("ul"));
    QCOMPARE(current(p.kodeliste()), QStringLiteral("<ul></ul>"));
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("<ul>"));
    QCOMPARE(texts(p.betweenliste()), QStringList{"<li></li>"});
    QCOMPARE(p.attributliste()->topLevelItemCount(), 0);
    QCOMPARE(caption(p.attributliste()), QStringLiteral("Attributter"));

    // Inside a start code: its attributes; the values of the attribute whose quotes hold the caret.
    d.editor.setText(QStringLiteral("<ul>\n<input class=\"a\" type=\"\">"));
    // lastIndexOf finds the closing quote of type="", so the caret sits between the two quotes.
    d.editor.setCaret(int(d.editor.text().lastIndexOf(u'"')));
    p.follow();
    QCOMPARE(p.Koden(), QStringLiteral("input"));
    QCOMPARE(current(p.kodeliste()), QStringLiteral("<input>"));
    QCOMPARE(caption(p.attributliste()), QStringLiteral("<input"));
    QVERIFY(texts(p.attributliste()).contains(QStringLiteral("type")));
    QCOMPARE(p.betweenliste()->topLevelItemCount(), 0);
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("Mellemkoder"));
    QCOMPARE(caption(p.valueliste()), QStringLiteral("<input type=\""));
    QVERIFY(texts(p.valueliste()).contains(QStringLiteral("checkbox")));
    // Right after a closed value: no attribute, no values.
    d.editor.setCaret(int(d.editor.text().indexOf(QStringLiteral(" type"))));
    p.follow();
    QCOMPARE(p.valueliste()->topLevelItemCount(), 0);
    QVERIFY(p.attributliste()->topLevelItemCount() > 0);
    // On the attribute's name: its values (the word around the caret).
    d.editor.setCaret(int(d.editor.text().indexOf(QStringLiteral(" type"))) + 3);
    p.follow();
    QVERIFY(texts(p.valueliste()).contains(QStringLiteral("checkbox")));
    // Inside an end code: all three lists empty.
    d.editor.setText(QStringLiteral("<p>x</p>"));
    // In "<p>x</p>" offset 5 is '/' and offset 6 is 'p', so the caret is inside the end code.
    d.editor.setCaret(6);
    p.follow();
    QCOMPARE(p.Koden(), QStringLiteral("p"));
    QCOMPARE(p.attributliste()->topLevelItemCount() + p.betweenliste()->topLevelItemCount() +
                 p.valueliste()->topLevelItemCount(),
             0);
    // A name no item begins with leaves the code list's selection.
    d.editor.setText(QStringLiteral("<zzz>x"));
    // "<zzz>x" is six characters long, so the caret is at the end, after the open zzz element.
    d.editor.setCaret(6);
    p.follow();
    QCOMPARE(p.Koden(), QStringLiteral("zzz"));
    // The selection left by the <p>x</p> step is kept.
    QCOMPARE(current(p.kodeliste()), QStringLiteral("<p></p>"));
}

void TestHtmlPanel::followOnlyInAutoCode() {
    open(QStringLiteral("<ul>|"));
    // Auto-code is off here, so the panel must still show code a from start-up, even though the
    // caret follows <ul>.
    m_panel->follow();
    QCOMPARE(m_panel->Koden(), QStringLiteral("a"));
    QCOMPARE(caption(m_panel->betweenliste()), QStringLiteral("<a>"));
}

void TestHtmlPanel::codeSearchField() {
    FakeHtmlHost::Doc& d = open(QStringLiteral("<body>\n|\n</body>"));
    HtmlPanel& p = *m_panel;
    QLineEdit* field = p.kodeEdit();
    // Outside auto-code mode the field only types.
    QTest::keyClicks(field, QStringLiteral("table"));
    QVERIFY(!p.kodenFundet());
    QVERIFY(!p.udskrivKodeKnap()->isEnabled());
    // The mouse click empties the field, so the typing below starts from nothing.
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(field->text(), QString());

    m_panel->setAutoKode(true);
    QTest::keyClicks(field, QStringLiteral("tab"));
    // Only the start of a name: selected, not found.
    QCOMPARE(current(p.kodeliste()), QStringLiteral("<table></table>"));
    QVERIFY(!p.kodenFundet());
    QVERIFY(!p.udskrivKodeKnap()->isEnabled());
    // Return with no found code writes nothing; the text is compared without the caret marker to
    // show it is unchanged.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(d.editor.text(), QStringLiteral("<body>\n\n</body>"));
    // "le" completes "table", an exact name, which enables the write button and loads that
    // element's lists.
    QTest::keyClicks(field, QStringLiteral("le"));
    QVERIFY(p.kodenFundet());
    QVERIFY(p.udskrivKodeKnap()->isEnabled());
    QCOMPARE(caption(p.kodeliste()), QStringLiteral("table"));
    QCOMPARE(caption(p.attributliste()), QStringLiteral("<table"));
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("<table>"));
    // Return now writes <table></table>, empties the field and resets kodenFundet, so the next
    // name starts again.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(withCaret(d.editor), QStringLiteral("<body>\n<table>|</table>\n</body>"));
    QCOMPARE(field->text(), QString());
    QVERIFY(!p.kodenFundet());
    QVERIFY(d.editor.hasFocus());
    // getKode ran: the panel shows the new element.
    QCOMPARE(p.Koden(), QStringLiteral("table"));
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("<table>"));
    QVERIFY(p.betweenliste()->topLevelItemCount() > 0);

    // The code at the caret typed again is found too.
    QTest::keyClicks(field, QStringLiteral("table"));
    QVERIFY(p.kodenFundet());
    // A name that is no code: nothing found, nothing to write.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("xyz"));
    QVERIFY(!p.kodenFundet());
    QVERIFY(!p.udskrivKodeKnap()->isEnabled());
}

void TestHtmlPanel::showCurrentCode() {
    HtmlPanel& p = *m_panel;
    // Without a document the command is disabled and does nothing.
    QVERIFY(!p.canFindHtml());
    p.AfindHtml();
    QVERIFY(m_host->prompts.messages.isEmpty());

    // AfindHtml finds no current code in this text and answers with exactly one message.
    FakeHtmlHost::Doc& d = open(QStringLiteral("Hello <b>x|"));
    QVERIFY(p.canFindHtml());
    p.AfindHtml();
    QCOMPARE(m_host->prompts.messages, QStringList{"Der er ikke nogen aktuel html-kode."});
    // Auto-code is not needed for the command.
    d.editor.setText(QStringLiteral("<ol>\n<li>x"));
    d.editor.setCaret(d.editor.length());
    // At the end of "<ol>\n<li>x" the innermost open element is li, which AfindHtml shows without
    // adding a message.
    p.AfindHtml();
    QCOMPARE(p.Koden(), QStringLiteral("li"));
    QCOMPARE(caption(p.betweenliste()), QStringLiteral("<li>"));
    QCOMPARE(m_host->prompts.messages.size(), 1);

    // Style sheets: nothing at all.
    m_host->open(QStringLiteral("p { color: red }"), QStringLiteral(".css"));
    p.AfindHtml();
    QCOMPARE(m_host->prompts.messages.size(), 1);

    // From a document's tool bar with the panel hidden: it says where the panel is switched on.
    p.hide();
    // Once hidden, the panel reports the command as unavailable, while the tool bar variant still
    // answers.
    QVERIFY(!p.canFindHtml());
    p.AfindHtmlFromBar();
    QCOMPARE(m_host->prompts.messages.last(), HtmlPanel::panelHiddenText());
    QVERIFY(HtmlPanel::panelHiddenText().contains(u'\r'));
}

void TestHtmlPanel::endCodeCommand_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    // Status and message are separate channels: status is read from showStatusMessage and message
    // from the prompter; an empty value means nothing was sent there.
    QTest::newRow("written") << "<p>abc|"
                             << "<p>abc|</p>"
                             << ""
                             << "";
    // The void <br> is passed over, so div is the element that gets closed.
    QTest::newRow("around a void code") << "<div><br>x|"
                                        << "<div><br>x|</div>"
                                        << ""
                                        << "";
    QTest::newRow("empty element") << "<p>|"
                                   << "<p>|</p>"
                                   << ""
                                   << "";
    // A void code alone leaves no open element, so only the status line reports it.
    QTest::newRow("no open element") << "<br>x|"
                                     << "<br>x|"
                                     << "Der er ingen aktuel kode"
                                     << "";
    // Text before the first code also gives no current code, even though <p> is still open.
    QTest::newRow("text first") << "abc <p>x|"
                                << "abc <p>x|"
                                << "Der er ingen aktuel kode"
                                << "";
    // An element not found in the lists is reported by prompt instead of status, and nothing is
    // written.
    QTest::newRow("unknown code") << "<foo>x|"
                                  << "<foo>x|"
                                  << ""
                                  << "Koden blev ikke fundet";
    // With the caret inside an unfinished start code nothing is written and nothing is reported
    // anywhere.
    QTest::newRow("inside a code") << "<p><b cla|"
                                   << "<p><b cla|"
                                   << ""
                                   << "";
}

void TestHtmlPanel::endCodeCommand() {
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QFETCH(QString, status);
    QFETCH(QString, message);
    FakeHtmlHost::Doc& d = open(document);
    // aInsertSlutkode takes only the host; its result is read back from the active document and
    // from the host's status and prompts.
    HtmlCommands::aInsertSlutkode(*m_host);
    QCOMPARE(withCaret(d.editor), expected);
    QCOMPARE(m_host->status, status);
    QCOMPARE(m_host->prompts.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

void TestHtmlPanel::missingData() {
    // No data folder at all, and one without files: the lists are simply empty.
    QTemporaryDir empty;
    for (const HtmlPaths& paths : {HtmlPaths{}, HtmlPaths::fromProgramDir(empty.path())}) {
        // The host and panel here are local to the loop and separate from m_host; the panel is
        // declared after the host, so it is destroyed first.
        FakeHtmlHost host(empty.filePath(QStringLiteral("ws")), paths);
        HtmlPanel p(host);
        p.show();
        QCOMPARE(p.kodeliste()->topLevelItemCount(), 0);
        QCOMPARE(caption(p.kodeliste()), QStringLiteral("Alle koder"));
        QCOMPARE(caption(p.betweenliste()), QStringLiteral("<a>"));
        QCOMPARE(caption(p.attributliste()), QStringLiteral("Attributter"));
        // Every category button and every other ...Knap button is clicked, to show that none of
        // them fails on empty data.
        for (QToolButton* b : p.findChildren<QToolButton*>())
            if (b->objectName().endsWith(QLatin1String("Knap")) ||
                b->objectName().startsWith(QLatin1String("kodeknap")))
                b->click();
        FakeHtmlHost::Doc& d = host.open(QStringLiteral("<ul>\n<li>"));
        d.editor.setCaret(d.editor.length());
        // The check box is clicked rather than calling setAutoKode, so the extension check runs
        // too, and the default .html passes it.
        p.autokodeCheck()->click();
        p.follow();
        // follow still finds li from the text alone, while the empty between list shows that no
        // data was loaded.
        QCOMPARE(p.Koden(), QStringLiteral("li"));
        QCOMPARE(p.betweenliste()->topLevelItemCount(), 0);
        // With empty lists, typing "p" finds nothing, and the document keeps its text.
        QTest::keyClicks(p.kodeEdit(), QStringLiteral("p"));
        QVERIFY(!p.kodenFundet());
        QCOMPARE(d.editor.text(), QStringLiteral("<ul>\n<li>"));
    }
}

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestHtmlPanel)
#include "tst_htmlpanel.moc"
