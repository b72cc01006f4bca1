/*
 * Shows one object structure at a time in a tree, with the selected node's fields in two read-only
 * memos, and offers the structures through a menu of built-in ones, a menu of the user's own and
 * an optional tree of JavaScript object buttons. loadStructure checks the name and both files,
 * binds the TStruktur model to the structure folder and name, and loads it; StructureTreeView
 * shows that model and reports clicked nodes back. The host supplies the workspace, the prompter
 * and the active editor, and it keeps the last JavaScript object and the last search text. A
 * double-click writes a node's text into the editor, and the search walks the nodes in nextNode
 * order from just after the selection. The panel starts hidden, and every toggle action changes
 * its text to follow it.
 */
#include "ui/structures/StructurePanel.h"

#include "core/editor/Editor.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructureLists.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One item of the Strukturer menu. caption and hint are only marked for translation here and go
// through tr when the menu is built; expandTop tells loadStructure whether to open the first node.
struct MenuEntry {
    const char* caption;
    const char* hint;
    const char* structure; // null: the JavaScript object panel
    bool expandTop;
};

// The menu shows the entries in this order. The single entry with a null structure (JavaScript)
// opens the object panel instead of loading a structure.
const MenuEntry kStructures[] = {
    {QT_TRANSLATE_NOOP("StructurePanel", "HTML"), QT_TRANSLATE_NOOP("StructurePanel", "HTML5 koder"),
     "HTML koder", true},
    {QT_TRANSLATE_NOOP("StructurePanel", "ASP"),
     QT_TRANSLATE_NOOP("StructurePanel", "ASP objekter, metoder og egenskaber"), "ASP", true},
    {QT_TRANSLATE_NOOP("StructurePanel", "CSS"), QT_TRANSLATE_NOOP("StructurePanel", "CSS egenskaber"), "CSS",
     false},
    {QT_TRANSLATE_NOOP("StructurePanel", "JavaScript"),
     QT_TRANSLATE_NOOP("StructurePanel", "Vis JavaScript objektstrukturen"), nullptr, true},
    {QT_TRANSLATE_NOOP("StructurePanel", "WScript"), QT_TRANSLATE_NOOP("StructurePanel", "WScript objektet"),
     "WScript", true},
    {QT_TRANSLATE_NOOP("StructurePanel", "Scripting"),
     QT_TRANSLATE_NOOP("StructurePanel", "Scripting objektet"), "Scripting", true},
    {QT_TRANSLATE_NOOP("StructurePanel", "VbScript"),
     QT_TRANSLATE_NOOP("StructurePanel", "Grundliggende VbScript"), "VbScript", true},
    {QT_TRANSLATE_NOOP("StructurePanel", "Alle"),
     QT_TRANSLATE_NOOP("StructurePanel", "WScript, Scripting og VbScript i en struktur"), "script", false},
    {QT_TRANSLATE_NOOP("StructurePanel", "Batch"), QT_TRANSLATE_NOOP("StructurePanel", "Batch kommandoer"),
     "batch", true},
};

// One leaf of the object tree: caption is what is shown, structure is the name loaded. The two
// differ for Events and DOMTokenList, so selectObjectButton matches either of them.
struct ObjectButton {
    const char* caption;
    const char* structure;
};

// A bold top-level item of the object tree, with its buttons as children.
struct ObjectCategory {
    const char* caption;
    QList<ObjectButton> buttons;
};

// Built once, on the first call. Only category captions are marked for translation; button
// captions are read as Latin-1 and shown as they are.
const QList<ObjectCategory>& objectCategories() {
    static const QList<ObjectCategory> categories{
        {QT_TRANSLATE_NOOP("StructurePanel", "Objekter"),
         {{"String", "String"},
          {"Number", "Number"},
          {"Math", "Math"},
          {"Date", "Date"},
          {"Array", "Array"},
          {"Boolean", "Boolean"},
          {"RegExp", "RegExp"},
          {"Global", "Global"}}},
        {QT_TRANSLATE_NOOP("StructurePanel", "Browser BOM"),
         {{"Window", "Window"},
          {"Navigator", "Navigator"},
          {"Screen", "Screen"},
          {"History", "History"},
          {"Location", "Location"}}},
        {QT_TRANSLATE_NOOP("StructurePanel", "HTML DOM"),
         {{"Document", "Document"}, {"Element", "Element"}, {"Attr", "Attr"}, {"Events", "Events objekter"}}},
        {QT_TRANSLATE_NOOP("StructurePanel", "Collections"),
         {{"DOMTokenList", "classList"},
          {"HTMLCollection", "HTMLCollection"},
          {"NamedNodeMap", "NamedNodeMap"},
          {"NodeList", "NodeList"}}},
    };
    return categories;
}

// Item data role that holds the structure name on object-tree leaves only. Categories have none,
// so clicking one yields an empty name and nothing is loaded.
constexpr int StructureNameRole = Qt::UserRole + 1;

// ASCII digits, letters and '_' only, so the word at the caret stops at letters such as æ, even
// though searchKey keeps them.
bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
}

// The button is owned by the bar and uses the hint as both its tool tip and its status tip.
QToolButton* toolButton(QToolBar* bar, const QString& text, const QString& hint) {
    auto* b = new QToolButton(bar);
    b->setText(text);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    bar->addWidget(b);
    return b;
}

} // namespace

StructurePanel::StructurePanel(StructureHost& host, QWidget* parent)
    : QWidget(parent), m_host(host), m_struktur(new TStruktur(&host.prompter(), nullptr, this)) {
    m_struktur->setDataOn(true);
    m_struktur->setImageList(StructurePictures::objects());
    setObjectName(QStringLiteral("strukturpanel"));
    setMinimumWidth(240);
    setMaximumWidth(360);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);

    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QToolButton* udfold = toolButton(bar, tr("Udfold"), tr("Udfold strukturen"));
    udfold->setObjectName(QStringLiteral("udfoldButton"));
    // m_tree is only assigned further down. That is fine here because these lambdas read it at
    // click time, after the constructor has finished.
    connect(udfold, &QToolButton::clicked, this, [this] { m_tree->expandAllNodes(); });
    QToolButton* sammenfold = toolButton(bar, tr("Sammenfold"), tr("Sammenfold strukturen"));
    sammenfold->setObjectName(QStringLiteral("sammenfoldButton"));
    connect(sammenfold, &QToolButton::clicked, this, [this] { m_tree->collapseAll(); });

    m_structuresMenu = new QMenu(tr("Strukturer"), this);
    for (const MenuEntry& e : kStructures) {
        QAction* a = m_structuresMenu->addAction(tr(e.caption));
        a->setToolTip(tr(e.hint));
        a->setStatusTip(tr(e.hint));
        // A null structure becomes an empty string, which the lambda below takes to mean the
        // JavaScript entry.
        const QString structure = e.structure ? QString::fromUtf8(e.structure) : QString();
        const bool expandTop = e.expandTop;
        // structure and expandTop are captured by value, so each action keeps its own entry's
        // values after the loop has moved on.
        connect(a, &QAction::triggered, this, [this, structure, expandTop] {
            if (structure.isEmpty()) {
                setObjectPanelShown(true);
                openJavaScriptDocument();
            } else {
                loadStructure(structure, expandTop);
            }
        });
    }
    QToolButton* strukturer = toolButton(bar, tr("Strukturer"), tr("Vælg en objektstruktur"));
    strukturer->setMenu(m_structuresMenu);
    strukturer->setPopupMode(QToolButton::InstantPopup);

    m_userMenu = new QMenu(tr("Hjemmelavede"), this);
    QToolButton* strukturButton = toolButton(bar, tr("Egne"), tr("Hjemmelavede objektstrukturer"));
    strukturButton->setObjectName(QStringLiteral("strukturButton"));
    strukturButton->setMenu(m_userMenu);
    strukturButton->setPopupMode(QToolButton::InstantPopup);
    // Filled once now from the user list; later changes to the list show up only when
    // rebuildUserMenu is called again.
    rebuildUserMenu();

    QToolButton* find = toolButton(bar, tr("Søg"), tr("Søg efter dokumentets aktuelle ord i strukturen"));
    find->setObjectName(QStringLiteral("strukturFindKnap"));
    connect(find, &QToolButton::clicked, this, [this] { strukturFind(); });
    lay->addWidget(bar);

    // The splitter's panes, in order of creation, are the object panel (0), the tree (1), the
    // definition box (2) and the syntax box (3). The stretch factors below refer to these indices,
    // so the creation order matters.
    auto* split = new QSplitter(Qt::Vertical, this);
    m_jsPanel = new QWidget(split);
    m_jsPanel->setObjectName(QStringLiteral("JsPanel"));
    buildJsPanel(m_jsPanel);
    // Hidden until setObjectPanelShown(true) is called, either from the JavaScript menu entry or
    // from setPanelShown with objects.
    m_jsPanel->hide();

    m_tree = new StructureTreeView(split);
    m_tree->setObjectName(QStringLiteral("objektstruktur"));
    m_tree->setStruktur(m_struktur);
    // nodeActivated (a click on a row, or Enter or Space) only fills the memos; a double-click on
    // a row also writes the node into the editor.
    connect(m_tree, &StructureTreeView::nodeActivated, this, &StructurePanel::showFields);
    connect(m_tree, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& idx) { writeNode(m_struktur->nodeOf(idx)); });

    // Each box is created with the splitter as its parent and so becomes the splitter's next pane.
    auto memoBox = [split](const QString& caption, QPlainTextEdit** memo, const QString& name) {
        auto* box = new QGroupBox(caption, split);
        auto* l = new QVBoxLayout(box);
        l->setContentsMargins(2, 2, 2, 2);
        *memo = new QPlainTextEdit(box);
        (*memo)->setObjectName(name);
        (*memo)->setReadOnly(true);
        l->addWidget(*memo);
    };
    memoBox(tr("Definition | Beskrivelse"), &m_defMemo, QStringLiteral("defMemo"));
    memoBox(tr("Syntax | Eksempel"), &m_syntaxMemo, QStringLiteral("syntaxMemo"));
    // Spare height goes three fifths to the tree and one fifth to each memo; the object panel
    // keeps only its own size.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 3);
    split->setStretchFactor(2, 1);
    split->setStretchFactor(3, 1);
    lay->addWidget(split, 1);

    // The panel starts hidden; setPanelShown or a toggle action shows it.
    hide();
}

StructurePanel::~StructurePanel() = default;

void StructurePanel::buildJsPanel(QWidget* holder) {
    auto* l = new QVBoxLayout(holder);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    auto* bar = new QToolBar(holder);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(new QLabel(tr("Objekter:"), bar));
    QToolButton* udfold = toolButton(bar, tr("Udfold"), tr("Udfold objektoversigten"));
    udfold->setObjectName(QStringLiteral("JsUdfoldKnap"));
    connect(udfold, &QToolButton::clicked, this, [this] { m_knapBoks->expandAll(); });
    QToolButton* sammenfold = toolButton(bar, tr("Sammenfold"), tr("Sammenfold objektoversigten"));
    sammenfold->setObjectName(QStringLiteral("JsSammenfoldKnap"));
    connect(sammenfold, &QToolButton::clicked, this, [this] { m_knapBoks->collapseAll(); });
    QToolButton* inf = toolButton(bar, tr("Information"), tr("Information: JavaScript objekter"));
    inf->setObjectName(QStringLiteral("infJsKnap"));
    connect(inf, &QToolButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Js")); });
    QToolButton* luk = toolButton(bar, tr("Luk"), tr("Luk JavaScript strukturen"));
    luk->setObjectName(QStringLiteral("JsLukKnap"));
    connect(luk, &QToolButton::clicked, this, [this] { setObjectPanelShown(false); });
    l->addWidget(bar);

    m_knapBoks = new QTreeWidget(holder);
    m_knapBoks->setObjectName(QStringLiteral("KnapBoks"));
    m_knapBoks->setHeaderHidden(true);
    m_knapBoks->setRootIsDecorated(true);
    for (const ObjectCategory& c : objectCategories()) {
        auto* cat = new QTreeWidgetItem(m_knapBoks, {tr(c.caption)});
        // Only enabled, not selectable, so a category never becomes the current item.
        cat->setFlags(Qt::ItemIsEnabled);
        QFont f = cat->font(0);
        f.setBold(true);
        cat->setFont(0, f);
        for (const ObjectButton& b : c.buttons) {
            auto* item = new QTreeWidgetItem(cat, {QString::fromLatin1(b.caption)});
            item->setData(0, StructureNameRole, QString::fromLatin1(b.structure));
            // Every button gets object picture 0 (Objekt).
            item->setIcon(0, StructurePictures::objects().value(0));
        }
    }
    // A category click reads an empty name from the missing role data and is ignored.
    connect(m_knapBoks, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const QString name = item->data(0, StructureNameRole).toString();
        if (!name.isEmpty())
            showJavaScriptObject(name);
    });
    l->addWidget(m_knapBoks);
}

// An editor given with setEditor wins over the host's active editor. The result can still be null,
// and every caller checks for that.
Editor* StructurePanel::editor() {
    return m_editor ? m_editor : m_host.activeEditor();
}

// The memos are cleared first, so they are empty after a failed load as well.
bool StructurePanel::loadStructure(const QString& name, bool expandTop) {
    m_defMemo->clear();
    m_syntaxMemo->clear();
    // The folder is joined to the name directly, for example strukturdir + "CSS" + "Struktur.txt".
    const QString folder = m_host.workspace().strukturdir();
    // Names come from list files too: one that is no plain file name never becomes a path.
    if (StructureLists::checkedName(name, nullptr) != name ||
        !QFileInfo(folder + name + QStringLiteral("Struktur.txt")).isFile() ||
        !QFileInfo(folder + name + QStringLiteral("Data.txt")).isFile()) {
        // checkedName returns the trimmed name or an empty one. Comparing the result with the name
        // also rejects names that merely have outer spaces: " CSS" becomes "CSS", which differs,
        // so the user is told a file is missing.
        m_host.prompter().inform(tr("Der mangler en fil."));
        return false;
    }
    m_struktur->bindObject(folder, name);
    // m_name is set before the load, so structureName gives this name even when HentStruktur
    // fails.
    m_name = name;
    const bool ok = m_struktur->HentStruktur();
    // The first node is opened only if the structure has one.
    if (expandTop && m_struktur->firstNode())
        m_tree->expand(m_struktur->indexOf(m_struktur->firstNode()));
    return ok;
}

// With withObjects set, the object panel follows the panel both when it is shown and when it is
// hidden. The signal is emitted even when the state did not change.
void StructurePanel::setPanelShown(bool shown, bool withObjects) {
    setVisible(shown);
    if (withObjects)
        setObjectPanelShown(shown);
    updateToggleActions();
    emit panelShownChanged(shown);
}

// Each action flips the panel's current state and is remembered so that its text can follow the
// panel; its text is set at once.
QAction* StructurePanel::createToggleAction(bool withObjects, QObject* parent) {
    auto* a = new QAction(parent);
    connect(a, &QAction::triggered, this, [this, withObjects] { setPanelShown(!panelShown(), withObjects); });
    m_toggles.append({a, withObjects});
    updateToggleActions();
    return a;
}

void StructurePanel::updateToggleActions() {
    const QString text = panelShown() ? tr("Luk strukturpanelet") : tr("Vis strukturpanelet");
    for (const Toggle& t : std::as_const(m_toggles)) {
        // The actions are held through QPointer, so an action deleted by its parent reads as null
        // and is skipped.
        if (!t.action)
            continue;
        t.action->setText(text);
        t.action->setToolTip(text);
        t.action->setStatusTip(text);
    }
}

void StructurePanel::setObjectPanelShown(bool shown) {
    m_jsPanel->setVisible(shown);
}

// Uses isHidden rather than isVisible, so it gives the object panel's own state even while the
// whole structure panel is hidden.
bool StructurePanel::objectPanelShown() const {
    return !m_jsPanel->isHidden();
}

// The host remembers the name only after a successful load, so openJavaScriptDocument never
// reloads a structure that failed.
void StructurePanel::showJavaScriptObject(const QString& structureName) {
    if (loadStructure(structureName, true))
        m_host.setJsObjektName(structureName);
}

// Collapses everything and then opens only the category of the match. With no match, for example
// an empty name, the tree stays collapsed with nothing selected.
void StructurePanel::selectObjectButton(const QString& name) {
    m_knapBoks->collapseAll();
    m_knapBoks->clearSelection();
    for (int c = 0; c < m_knapBoks->topLevelItemCount(); ++c) {
        QTreeWidgetItem* cat = m_knapBoks->topLevelItem(c);
        for (int i = 0; i < cat->childCount(); ++i) {
            QTreeWidgetItem* b = cat->child(i);
            // The name kept is the structure's; a name kept by its caption is found too.
            if (b->data(0, StructureNameRole).toString() == name || b->text(0) == name) {
                cat->setExpanded(true);
                m_knapBoks->setCurrentItem(b);
                return;
            }
        }
    }
}

void StructurePanel::openJavaScriptDocument() {
    const QString name = m_host.jsObjektName();
    if (!name.isEmpty())
        loadStructure(name, true);
    selectObjectButton(name);
}

QString StructurePanel::wordAtCaret(const Editor& e) {
    return ::wordAtCaret(e, isWordChar, true);
}

// Lower-cases the text, then keeps only ASCII digits, a-z, '_', æ, ø and å. For example,
// "getElementById()" becomes "getelementbyid" and "Math.PI" becomes "mathpi".
QString StructurePanel::searchKey(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || u == u'_' || u == u'æ' || u == u'ø' ||
            u == u'å')
            out += c;
    }
    return out;
}

bool StructurePanel::strukturFind() {
    Editor* e = editor();
    if (!e)
        return false;
    return searchFor(wordAtCaret(*e));
}

bool StructurePanel::searchFor(const QString& word) {
    if (word.isEmpty() || m_struktur->isEmpty())
        return false;
    // Only the word is lower-cased; the node texts go through searchKey, so "Get" matches a node
    // "getDate()" by comparing "get" with "getdate".
    const QString key = word.toLower();
    StrukturNode* first = m_struktur->firstNode();
    // The walk starts after the selected node and runs to the end, then goes round from the first
    // node up to and including the start. With nodes A (selected), B and C, the order is B, C, A,
    // so repeated searches step through the matches.
    StrukturNode* start = m_struktur->selectedNode() ? m_struktur->selectedNode() : first;
    const bool fromFirst = start == first;
    StrukturNode* found = nullptr;
    for (StrukturNode* n = fromFirst ? first : m_struktur->nextNode(start); n && !found;
         n = m_struktur->nextNode(n))
        if (searchKey(n->text()).startsWith(key))
            found = n;
    if (!found && !fromFirst) {
        // Once round from the top, as far as the node the search started at.
        for (StrukturNode* n = first; n && !found; n = m_struktur->nextNode(n)) {
            if (searchKey(n->text()).startsWith(key))
                found = n;
            if (n == start)
                break;
        }
    }
    // The host gets the word whether or not a node was found.
    m_host.setSearchText(word);
    if (!found) {
        // On a miss the selection moves back to the first node, and the tree is left as it was.
        m_struktur->select(first);
        return false;
    }
    // Collapsing first leaves only the path to the found node open; showNode then opens its
    // ancestors and the node itself.
    m_tree->collapseAll();
    m_tree->showNode(found, true);
    showFields(found);
    m_tree->setFocus();
    return true;
}

void StructurePanel::showFields(StrukturNode* node) {
    m_defMemo->clear();
    m_syntaxMemo->clear();
    if (!node)
        return;
    // Field 0 is the definition. Fields 1 to 3 go to the syntax memo, one per line. For example,
    // "Def|syn|ex1|ex2|a|b" gives "Def" and "syn\nex1\nex2|a|b".
    const QStringList fields = node->data().split(u'|');
    m_defMemo->setPlainText(fields.value(0));
    QString syntax = fields.value(1);
    for (int i = 2; i < std::min<qsizetype>(fields.size(), 4); ++i)
        syntax += u'\n' + fields[i];
    // An example holding '|' would make more fields than there are: the rest stays with the last.
    if (fields.size() > 4)
        syntax += u'|' + fields.mid(4).join(u'|');
    m_syntaxMemo->setPlainText(syntax);
}

void StructurePanel::writeNode(StrukturNode* node) {
    Editor* e = editor();
    if (!node || !e)
        return;
    e->replaceSelection(node->text());
    // The editor is marked as modified here, whatever replaceSelection does itself.
    e->setModified(true);
    e->setFocus();
}

void StructurePanel::rebuildUserMenu() {
    m_userMenu->clear();
    const QStringList names = StructureLists::userObjectStructures(m_host.workspace());
    // An empty list gives one disabled item that points the user to the constructor.
    if (names.isEmpty()) {
        QAction* a = m_userMenu->addAction(tr("Ingen strukturer"));
        a->setToolTip(tr("Der kan laves strukturer i strukturkonstruktøren!"));
        a->setStatusTip(a->toolTip());
        a->setEnabled(false);
        return;
    }
    for (const QString& n : names) {
        // '&' is doubled so that Qt shows it as a character instead of taking it as a mnemonic.
        QAction* a = m_userMenu->addAction(QString(n).replace(u'&', QLatin1String("&&")));
        a->setToolTip(tr("Objektstruktur"));
        a->setStatusTip(tr("Objektstruktur"));
        connect(a, &QAction::triggered, this, [this, n] {
            // A user structure is loaded only while the panel is shown; while it is hidden the
            // choice does nothing.
            if (panelShown())
                loadStructure(n, true);
        });
    }
}
