/*
 * Builds and drives the HTML panel. Category buttons refill the code list; a click on a code
 * refills the between and attribute lists; a click on an attribute refills the value list. Double
 * clicks and Enter insert the selected text through the host's shared Tinfotag. The panel keeps
 * the current code in m_koden and the current attribute in m_attributten: VisKoden and getKode set
 * them from the caret analysis, and the search field sets them only in auto-code mode. An event
 * filter on the four lists gives letter typeahead through m_buffer and handles Enter; on the
 * search field it clears the text on a mouse press.
 */
#include "ui/html/HtmlPanel.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "ui/html/HtmlHost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Short button texts; the hints carry the full names.
QString shortLabel(const QString& buttonName) {
    // Maps button object names to short labels. QT_TRANSLATE_NOOP only marks the strings for
    // extraction; the translation happens at lookup time.
    static const struct {
        const char* name;
        const char* label;
    } labels[] = {{"kodeknap_0", QT_TRANSLATE_NOOP("HtmlPanel", "Alle")},
                  {"kodeknap_1", QT_TRANSLATE_NOOP("HtmlPanel", "Grund")},
                  {"kodeknap_3", QT_TRANSLATE_NOOP("HtmlPanel", "Lyd/video")},
                  {"kodeknap_4", QT_TRANSLATE_NOOP("HtmlPanel", "Billeder")},
                  {"kodeknap_5", QT_TRANSLATE_NOOP("HtmlPanel", "Form")},
                  {"kodeknap_6", QT_TRANSLATE_NOOP("HtmlPanel", "Format")},
                  {"kodeknap_7", QT_TRANSLATE_NOOP("HtmlPanel", "Side")},
                  {"kodeknap_8", QT_TRANSLATE_NOOP("HtmlPanel", "Links")},
                  {"kodeknap_9", QT_TRANSLATE_NOOP("HtmlPanel", "Lister")},
                  {"kodeknap_10", QT_TRANSLATE_NOOP("HtmlPanel", "Meta")},
                  {"kodeknap_11", QT_TRANSLATE_NOOP("HtmlPanel", "Program")},
                  {"kodeknap_12", QT_TRANSLATE_NOOP("HtmlPanel", "Rammer")},
                  {"kodeknap_13", QT_TRANSLATE_NOOP("HtmlPanel", "Tabeller")},
                  {"kodeknap_14", QT_TRANSLATE_NOOP("HtmlPanel", "Indhold")}};
    // A linear search by object name. A name missing from the table keeps its object name as the
    // button text.
    for (const auto& l : labels)
        if (buttonName == QLatin1String(l.name))
            return QCoreApplication::translate("HtmlPanel", l.label);
    return buttonName;
}

// Kinds 1 to 3 have their own texts. Every other kind, including 0, falls through to the
// media-events text.
QString globalLabel(int kind) {
    switch (kind) {
    case 1:
        return QCoreApplication::translate("HtmlPanel", "Glob. attr.");
    case 2:
        return QCoreApplication::translate("HtmlPanel", "Glob. events");
    case 3:
        return QCoreApplication::translate("HtmlPanel", "Form events");
    default:
        return QCoreApplication::translate("HtmlPanel", "Media events");
    }
}

// Only ASCII lowercase a to z count as letters. Uppercase letters and digits take typeahead's
// non-letter path, which resets the buffer.
bool isLetter(QChar c) {
    return c.unicode() >= u'a' && c.unicode() <= u'z';
}
} // namespace

HtmlPanel::HtmlPanel(HtmlHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("HtmlPanel"));
    m_lists.setPaths(m_host.infotag().paths());
    build();
    // The panel starts on the code "a".
    m_koden = QStringLiteral("a");
    // Category 0 fills the code list. The other three lists then follow the starting code "a",
    // with the value list loaded for the attribute "download".
    LoadKodeliste(0);
    LoadBetweenliste(m_koden);
    LoadAttributliste(m_koden);
    LoadValueliste(m_koden, QStringLiteral("download"));
}

// Creates one of the four flat, single-column, read-only lists. All four share the same click,
// double-click and menu handlers, which tell the lists apart through which().
QTreeWidget* HtmlPanel::newList(const QString& name, const QString& caption) {
    auto* list = new QTreeWidget(this);
    list->setObjectName(name);
    list->setColumnCount(1);
    list->setHeaderLabels({caption});
    list->header()->setSectionsClickable(false);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // This filter is what routes the list's key presses into typeahead and its focus changes into
    // m_buffer.
    list->installEventFilter(this);
    connect(list, &QTreeWidget::itemClicked, this, [this, list] { click(which(list)); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { doubleClick(which(list)); });
    connect(list, &QWidget::customContextMenuRequested, this,
            [this, list](const QPoint& pos) { showMenu(which(list), pos); });
    return list;
}

void HtmlPanel::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    // The category buttons in their toolbar order, two rows.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(1);
    const QList<CodeLists::Button> cats = CodeLists::categoryButtons();
    // Seven buttons per row. Index i goes to row i / 7 and column i % 7, so index 9 lands in row
    // 1, column 2.
    for (int i = 0; i < cats.size(); ++i) {
        const CodeLists::Button& b = cats.at(i);
        auto* knap = new QToolButton(this);
        knap->setObjectName(b.name);
        knap->setText(shortLabel(b.name));
        knap->setToolTip(b.hint);
        knap->setAutoRaise(true);
        knap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The category is copied by value, so each button's lambda keeps its own list number.
        const int category = b.list;
        connect(knap, &QToolButton::clicked, this, [this, category] { LoadKodeliste(category); });
        buttons->addWidget(knap, i / 7, i % 7);
    }
    layout->addLayout(buttons);

    // The code search field, its insert button, the auto-code switch and the information button.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    m_kodeEdit = new QLineEdit(this);
    m_kodeEdit->setObjectName(QStringLiteral("kodeEdit"));
    m_kodeEdit->setToolTip(tr("Find kode: skriv kodens navn"));
    m_kodeEdit->setClearButtonEnabled(false);
    m_kodeEdit->installEventFilter(this);
    connect(m_kodeEdit, &QLineEdit::textChanged, this, &HtmlPanel::kodeEditChanged);
    // Return inserts only while the typed code has an exact match in the code list; otherwise the
    // key does nothing.
    connect(m_kodeEdit, &QLineEdit::returnPressed, this, [this] {
        if (canUdskrivKode())
            aUdskrivKode();
    });
    row->addWidget(m_kodeEdit, 1);
    m_udskrivKnap = new QToolButton(this);
    m_udskrivKnap->setObjectName(QStringLiteral("aUdskrivKode"));
    m_udskrivKnap->setText(tr("Udskriv"));
    m_udskrivKnap->setToolTip(tr("Udskriv valgte kode ved kursorposition"));
    // Stays disabled until kodeEditChanged finds an exact match.
    m_udskrivKnap->setEnabled(false);
    connect(m_udskrivKnap, &QToolButton::clicked, this, [this] { aUdskrivKode(); });
    row->addWidget(m_udskrivKnap);
    auto* vis = new QToolButton(this);
    vis->setObjectName(QStringLiteral("AfindHtml"));
    vis->setText(tr("Vis aktuelle kode"));
    vis->setToolTip(tr("Vis aktuelle html-kode i html panelet: Ctrl+Ins"));
    connect(vis, &QToolButton::clicked, this, [this] { AfindHtml(); });
    row->addWidget(vis);
    layout->addLayout(row);

    auto* row2 = new QHBoxLayout;
    m_autokodeCheck = new QCheckBox(tr("Autokode"), this);
    m_autokodeCheck->setObjectName(QStringLiteral("autokodeCheck"));
    m_autokodeCheck->setToolTip(tr("Autokode: Kan anvendes til mindre html dokumenter"));
    connect(m_autokodeCheck, &QCheckBox::clicked, this, &HtmlPanel::autokodeClicked);
    row2->addWidget(m_autokodeCheck);
    row2->addStretch(1);
    auto* info = new QToolButton(this);
    info->setObjectName(QStringLiteral("infKodepanelerne"));
    info->setText(tr("Information"));
    info->setToolTip(tr("Information om kodepanelerne"));
    connect(info, &QToolButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Html panelet")); });
    row2->addWidget(info);
    layout->addLayout(row2);

    // The lists are made only now so they can be placed into the splitter and the attribute box
    // below.
    m_kodeliste = newList(QStringLiteral("kodeliste"), CodeLists::categoryCaption(0));
    m_betweenliste = newList(QStringLiteral("betweenliste"), CodeLists::betweenCaption());
    m_attributliste = newList(QStringLiteral("attributliste"), CodeLists::attributeCaption());
    m_valueliste = newList(QStringLiteral("valueliste"), CodeLists::valueCaption());

    // The attribute list with its four global-list buttons.
    auto* attrBox = new QWidget(this);
    auto* attrLayout = new QVBoxLayout(attrBox);
    attrLayout->setContentsMargins(0, 0, 0, 0);
    attrLayout->setSpacing(1);
    auto* globals = new QHBoxLayout;
    globals->setSpacing(1);
    for (const CodeLists::Button& b : CodeLists::globalButtons()) {
        auto* knap = new QToolButton(attrBox);
        knap->setObjectName(b.name);
        // The button text comes from the kind number, not from the object name as with the
        // category buttons.
        knap->setText(globalLabel(b.list));
        knap->setToolTip(b.hint);
        knap->setAutoRaise(true);
        knap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        const int kind = b.list;
        connect(knap, &QToolButton::clicked, this, [this, kind] { LoadGlobalAttributliste(kind); });
        globals->addWidget(knap);
    }
    attrLayout->addLayout(globals);
    attrLayout->addWidget(m_attributliste, 1);

    // None of the panes can be collapsed to zero height. The stretch factors 4:2:3:2 give the code
    // list the largest share.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setChildrenCollapsible(false);
    split->addWidget(m_kodeliste);
    split->addWidget(m_betweenliste);
    split->addWidget(attrBox);
    split->addWidget(m_valueliste);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 2);
    split->setStretchFactor(2, 3);
    split->setStretchFactor(3, 2);
    layout->addWidget(split, 1);
}

// ---- loaders ---------------------------------------------------------------------------------

void HtmlPanel::setCaption(QTreeWidget* list, const QString& caption) {
    list->headerItem()->setText(0, caption);
}

void HtmlPanel::clearList(QTreeWidget* list) {
    list->clear();
}

// Replaces every item of the list. The header caption changes only when the content carries one;
// otherwise the previous caption stays.
void HtmlPanel::fill(QTreeWidget* list, const CodeLists::List& content, bool labels) {
    list->clear();
    if (content.caption)
        setCaption(list, *content.caption);
    // The items are collected first and added in one call.
    QList<QTreeWidgetItem*> items;
    items.reserve(content.items.size());
    for (const QString& s : content.items) {
        auto* item = new QTreeWidgetItem({s});
        if (labels && CodeLists::isValueLabel(s)) {
            // A label groups the values below it; it is never inserted.
            QFont f = list->font();
            f.setBold(true);
            item->setFont(0, f);
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
}

// Each loader copies the Tinfotag's paths into m_lists again, so a change of paths takes effect on
// the next load.
void HtmlPanel::LoadKodeliste(int category) {
    m_lists.setPaths(m_host.infotag().paths());
    fill(m_kodeliste, m_lists.LoadKodeliste(category));
}

void HtmlPanel::LoadAttributliste(const QString& code) {
    m_lists.setPaths(m_host.infotag().paths());
    fill(m_attributliste, m_lists.LoadAttributliste(code));
}

void HtmlPanel::LoadBetweenliste(const QString& code) {
    m_lists.setPaths(m_host.infotag().paths());
    fill(m_betweenliste, m_lists.LoadBetweenliste(code));
}

void HtmlPanel::LoadValueliste(const QString& code, const QString& attribute) {
    m_lists.setPaths(m_host.infotag().paths());
    // The value list alone gets the Tinfotag's UAttributliste and asks fill to show value labels
    // in bold.
    fill(m_valueliste, m_lists.LoadValueliste(code, attribute, m_host.infotag().UAttributliste), true);
}

void HtmlPanel::LoadGlobalAttributliste(int kind) {
    m_lists.setPaths(m_host.infotag().paths());
    fill(m_attributliste, m_lists.LoadGlobalAttributliste(kind));
}

// ---- helpers ---------------------------------------------------------------------------------

QStringList HtmlPanel::itemTexts(const QTreeWidget* list) {
    // Returns the item texts in list order, so an index returned by CodeLists or KodeBuffer maps
    // straight back to topLevelItem(index).
    QStringList out;
    const int n = list->topLevelItemCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(list->topLevelItem(i)->text(0));
    return out;
}

// With single selection there is at most one selected item. Returns nullptr when nothing is
// selected.
QTreeWidgetItem* HtmlPanel::selectedItem(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> sel = list->selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}

// Any object other than the three named lists counts as the code list.
HtmlPanel::Which HtmlPanel::which(const QObject* list) const {
    if (list == m_betweenliste)
        return Which::Between;
    if (list == m_attributliste)
        return Which::Attributes;
    if (list == m_valueliste)
        return Which::Values;
    return Which::Codes;
}

QTreeWidget* HtmlPanel::listOf(Which w) const {
    switch (w) {
    case Which::Codes:
        return m_kodeliste;
    case Which::Between:
        return m_betweenliste;
    case Which::Attributes:
        return m_attributliste;
    case Which::Values:
        return m_valueliste;
    }
    // Reached only with a Which value outside the enumerators.
    return m_kodeliste;
}

bool HtmlPanel::documentOpen() {
    return m_host.activeEditor() != nullptr;
}

void HtmlPanel::focusEditor() {
    if (Editor* e = m_host.activeEditor())
        e->setFocus();
}

void HtmlPanel::setThreeCaptions() {
    setCaption(m_betweenliste, CodeLists::betweenCaption());
    setCaption(m_attributliste, CodeLists::attributeCaption());
    setCaption(m_valueliste, CodeLists::valueCaption());
}

// ---- list actions ----------------------------------------------------------------------------

void HtmlPanel::click(Which w) {
    // Acts on the selected item rather than on the item under the mouse; with no selection, only
    // the attribute case does anything.
    QTreeWidgetItem* item = selectedItem(listOf(w));
    switch (w) {
    case Which::Codes:
        if (item) {
            m_koden = CodeLists::codeName(item->text(0));
            LoadAttributliste(m_koden);
            LoadBetweenliste(m_koden);
        }
        break;
    // A code picked from the between list becomes the current code and reloads only the attribute
    // list. The between list itself stays as it is.
    case Which::Between:
        if (item) {
            m_koden = CodeLists::codeName(item->text(0));
            LoadAttributliste(m_koden);
        }
        break;
    case Which::Attributes:
        // The value list is emptied first. Without a current code or a selected attribute, the
        // attribute is forgotten and only the caption is restored.
        clearList(m_valueliste);
        if (!m_koden.isEmpty() && item) {
            m_attributten = item->text(0);
            LoadValueliste(m_koden, m_attributten);
        } else {
            m_attributten.clear();
            setCaption(m_valueliste, CodeLists::valueCaption());
        }
        break;
    // A single click on a value inserts nothing; insertion happens in insertValue on a double
    // click.
    case Which::Values:
        break;
    }
}

void HtmlPanel::doubleClick(Which w) {
    // The value list has its own handling: the value is written together with the attribute chosen
    // earlier.
    if (w == Which::Values) {
        insertValue();
        return;
    }
    QTreeWidgetItem* item = selectedItem(listOf(w));
    if (!item)
        return;
    Tinfotag& t = m_host.infotag();
    // An attribute goes into the start code at the caret. A code or between entry is passed to
    // UdskrivKoder with '>' and 1 as given here.
    if (w == Which::Attributes)
        t.udskrivAttribut(item->text(0));
    else
        t.UdskrivKoder(item->text(0), u'>', 1);
}

void HtmlPanel::enter(Which w) {
    // On the code, between and attribute lists, Enter first runs the click, so the dependent lists
    // and m_koden follow before the insert. On the value list, only the insert runs.
    if (w != Which::Values)
        click(w);
    doubleClick(w);
    // The attribute and value lists share the Other kind in the buffer.
    m_buffer.enter(w == Which::Codes     ? KodeBuffer::ListKind::Codes
                   : w == Which::Between ? KodeBuffer::ListKind::Between
                                         : KodeBuffer::ListKind::Other);
}

void HtmlPanel::insertValue() {
    QTreeWidgetItem* item = selectedItem(m_valueliste);
    if (!item)
        return;
    const QString value = item->text(0);
    // CodeLists decides per value text whether it is written as attribute and value, only returns
    // focus to the editor, or does nothing.
    switch (CodeLists::valueAction(value)) {
    case CodeLists::ValueAction::Insert:
        m_host.infotag().udskrivAttValue(m_attributten, value);
        break;
    case CodeLists::ValueAction::FocusEditor:
        focusEditor();
        break;
    case CodeLists::ValueAction::Nothing:
        break;
    }
}

void HtmlPanel::showMenu(Which w, const QPoint& pos) {
    // The value list has no context menu.
    if (w == Which::Values)
        return;
    QTreeWidget* list = listOf(w);
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    menu.addAction(tr("Vis information..."), this, [this, w] {
        // The topic is the current attribute or the current code, not the item under the mouse.
        m_host.HelpInfo(QStringLiteral("Html5"), w == Which::Attributes ? m_attributten : m_koden);
    });
    QAction* send = menu.addAction(tr("Send til infofeltet"), this, [this, w, list] {
        if (QTreeWidgetItem* item = selectedItem(list))
            m_host.setSearchText((w == Which::Attributes ? tr("Html attribut ") : tr("Html ")) +
                                 item->text(0));
    });
    send->setToolTip(tr("Der kan for eksempel søges oplysning om koden ved google-søgning"));
    QAction* write = menu.addAction(tr("Udskriv koden"), this, [this, w] { doubleClick(w); });
    // Inserting needs an open document; the other two entries work without one.
    write->setEnabled(documentOpen());
    // The position comes in viewport coordinates and is mapped to the screen. exec blocks until
    // the menu on the stack closes.
    menu.exec(list->viewport()->mapToGlobal(pos));
}

bool HtmlPanel::typeahead(Which w, QKeyEvent* e) {
    // Returns true when the key is consumed. Enter and Return always are, whether or not anything
    // gets inserted.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        enter(w);
        return true;
    }
    const QString text = e->text();
    // Text that is empty or longer than one character gives a null QChar, which is not a letter.
    const QChar c = text.size() == 1 ? text.at(0) : QChar();
    if (isLetter(c)) {
        QTreeWidget* list = listOf(w);
        // The buffer returns the index of the matching text or a negative number. With no match,
        // the current item stays, but the letter is still consumed.
        const int i = m_buffer.key(c, itemTexts(list));
        if (i >= 0) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            list->setCurrentItem(item);
            list->scrollToItem(item);
        }
        return true;
    }
    m_buffer.reset();
    // Other characters must not start the view's own search; navigation keys still work.
    return !c.isNull() && c.isPrint();
}

bool HtmlPanel::eventFilter(QObject* o, QEvent* e) {
    if (o == m_kodeEdit) {
        // Clearing the field fires textChanged with empty text, so kodeEditChanged resets
        // m_kodenFundet and disables the insert button.
        if (e->type() == QEvent::MouseButtonPress)
            m_kodeEdit->clear();
        return QWidget::eventFilter(o, e);
    }
    if (o == m_kodeliste || o == m_betweenliste || o == m_attributliste || o == m_valueliste) {
        const Which w = which(o);
        // Focus entering a list tells the buffer which kind of list the next letters search.
        if (e->type() == QEvent::FocusIn)
            m_buffer.enter(w == Which::Codes     ? KodeBuffer::ListKind::Codes
                           : w == Which::Between ? KodeBuffer::ListKind::Between
                                                 : KodeBuffer::ListKind::Other);
        else if (e->type() == QEvent::KeyPress && typeahead(w, static_cast<QKeyEvent*>(e)))
            return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---- following the caret ---------------------------------------------------------------------

bool HtmlPanel::selectCode(const QString& name, bool* found) {
    // Nosluttagliste is handed to findCode along with the list texts.
    const CodeLists::CodeMatch m =
        CodeLists::findCode(itemTexts(m_kodeliste), name, m_host.infotag().Nosluttagliste);
    // *found reports any match, while the return value reports only an exact one. A partial match
    // therefore still moves the selection but returns false.
    if (found)
        *found = m.index >= 0;
    if (m.index < 0)
        return false;
    QTreeWidgetItem* item = m_kodeliste->topLevelItem(m.index);
    m_kodeliste->setCurrentItem(item);
    m_kodeliste->scrollToItem(item);
    return m.exact;
}

void HtmlPanel::VisKoden(const QString& name) {
    // The three captions are restored first, because value and global loads may have replaced
    // them.
    setThreeCaptions();
    bool changed = false;
    // The comparison ignores case, so "DIV" after "div" counts as unchanged and the code list is
    // not reselected. An empty name still becomes the current code.
    if (name.compare(m_koden, Qt::CaseInsensitive) != 0) {
        m_koden = name;
        changed = true;
        // No code at the caret: the code list keeps its caption and selection.
        if (!name.isEmpty()) {
            setCaption(m_kodeliste, m_koden);
            selectCode(m_koden);
        }
    }
    Tinfotag& t = m_host.infotag();
    // Chooses the lists from the position of the Tinfotag's last analysis.
    switch (t.PosData.CurPos) {
    case cpInside: {
        clearList(m_betweenliste);
        // The attribute list is rebuilt only for a new code or an empty list, so caret moves
        // within the same start code keep it.
        if (changed || m_attributliste->topLevelItemCount() == 0)
            LoadAttributliste(m_koden);
        QString attribute = t.PosData.Attribut;
        // Without an attribute in the position data, FindOrdAttribut supplies one; when both are
        // empty, the value list is emptied.
        if (attribute.isEmpty())
            attribute = t.FindOrdAttribut();
        if (!attribute.isEmpty())
            LoadValueliste(m_koden, attribute);
        else
            clearList(m_valueliste);
        break;
    }
    case cpBetween:
        clearList(m_attributliste);
        clearList(m_valueliste);
        clearList(m_betweenliste);
        // Between two codes, only the between list is shown, and it is reloaded on every call.
        LoadBetweenliste(m_koden);
        break;
    default:
        clearList(m_attributliste);
        clearList(m_valueliste);
        clearList(m_betweenliste);
        break;
    }
}

void HtmlPanel::getKode() {
    Tinfotag& t = m_host.infotag();
    // Without auto-code or a bound editor, nothing is analysed. GetTag runs before VisKoden, which
    // then reads the Tinfotag's PosData.
    if (!t.autoKode || !t.editor())
        return;
    VisKoden(t.GetTag());
}

// ---- auto-code -------------------------------------------------------------------------------

void HtmlPanel::setAutoKode(bool on) {
    // The box's signals are blocked during the change. Unlike a click, this does not store the
    // flag in the document window.
    const QSignalBlocker block(m_autokodeCheck);
    m_autokodeCheck->setChecked(on);
    m_host.infotag().autoKode = on;
}

bool HtmlPanel::autoKode() const {
    return m_host.infotag().autoKode;
}

void HtmlPanel::autokodeClicked(bool checked) {
    Tinfotag& t = m_host.infotag();
    // Unticking always clears the Tinfotag flag, and also stores false in the document when one is
    // open.
    if (!checked) {
        if (documentOpen())
            m_host.setDocumentAutoKode(false);
        t.autoKode = false;
        return;
    }
    if (!documentOpen()) {
        // Refusals untick the box through setAutoKode, which also clears the Tinfotag flag, and
        // then explain why.
        setAutoKode(false);
        m_host.prompter().inform(CodeLists::noDocumentsText());
        return;
    }
    if (!CodeLists::autoKodeAllowed(m_host.activeDocExt())) {
        setAutoKode(false);
        m_host.prompter().inform(CodeLists::notHtmlText());
        return;
    }
    // Both checks passed: the flag is set in the Tinfotag and stored for the active document.
    t.autoKode = true;
    m_host.setDocumentAutoKode(true);
}

// ---- the code search field -------------------------------------------------------------------

void HtmlPanel::kodeEditChanged(const QString& text) {
    // Every edit first withdraws the previous match, so the insert button waits for a new exact
    // match.
    m_kodenFundet = false;
    // Only in auto-code mode the field searches; an emptied field leaves the panel as it is.
    if (autoKode() && !text.isEmpty()) {
        setThreeCaptions();
        m_koden = text;
        setCaption(m_kodeliste, m_koden);
        bool found = false;
        // Only an exact match counts as found and acts like a click on the code list, loading its
        // attribute and between lists. A partial match only moves the selection.
        if (selectCode(m_koden, &found)) {
            m_kodenFundet = true;
            click(Which::Codes);
        }
    }
    updateUdskrivKnap();
}

bool HtmlPanel::canUdskrivKode() const {
    // Both are needed: an exact match and a field that is not empty.
    return m_kodenFundet && !m_kodeEdit->text().isEmpty();
}

void HtmlPanel::updateUdskrivKnap() {
    m_udskrivKnap->setEnabled(canUdskrivKode());
}

void HtmlPanel::aUdskrivKode() {
    if (!canUdskrivKode())
        return;
    // The selected code list item is what gets inserted, not the text typed in the field.
    QTreeWidgetItem* item = selectedItem(m_kodeliste);
    if (!item)
        return;
    m_host.infotag().UdskrivKoder(item->text(0), u'>', 1);
    m_kodenFundet = false;
    // Clearing the field runs kodeEditChanged with empty text. getKode then refreshes the lists
    // from the caret in auto-code mode, and focus returns to the editor.
    m_kodeEdit->clear();
    updateUdskrivKnap();
    getKode();
    focusEditor();
}

// ---- "Vis aktuelle kode" ---------------------------------------------------------------------

QString HtmlPanel::panelHiddenText() {
    return tr("Html-panelet skal være aktiveret, før funktionen virker!\rProgramelementer/Html "
              "elementer/Html panelet");
}

bool HtmlPanel::canFindHtml() {
    // Visibility is checked only here. AfindHtml itself needs just an open document.
    return documentOpen() && isVisible();
}

void HtmlPanel::AfindHtml() {
    if (!documentOpen())
        return;
    // Style sheets have no codes to show.
    if (m_host.activeDocExt() == QLatin1String(".css"))
        return;
    // An empty tag name shows a message instead of changing the panel.
    const QString name = m_host.infotag().GetTag();
    if (!name.isEmpty())
        VisKoden(name);
    else
        m_host.prompter().inform(CodeLists::noCurrentCodeText());
}

void HtmlPanel::AfindHtmlFromBar() {
    // A hidden panel gets a message here, where AfindHtml alone would run unseen.
    if (!isVisible()) {
        m_host.prompter().inform(panelHiddenText());
        return;
    }
    AfindHtml();
}
