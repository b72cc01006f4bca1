/*
 * Runs a floating box that edits the web panel's groups and entries across four tabs. Every change
 * goes through the panel's WebLists, after which the panel and this form are refreshed from it.
 * The fourth tab is different: it moves groups between copies held in two list widgets, and
 * WebLists is changed only when saveStore writes them back. Until then m_storeChanged keeps those
 * copies from being reloaded. Button hints show in the box's own status bar through the StatusTip
 * handling in event.
 */
#include "ui/notebooks/Tboksform.h"

#include "core/shell/MainOptions.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/notebooks/WebPanel.h"
#include "ui/shell/AppContext.h"
#include "ui/structures/StructureHost.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString sizeFile = QStringLiteral("webBoks.txt");

// Collects the item texts in row order.
QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

QPushButton* Tboksform::button(QWidget* page, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, page);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        // The status tip sends a StatusTip event on hover, which event() shows in this box's
        // status bar.
        b->setStatusTip(hint);
    }
    return b;
}

Tboksform::Tboksform(AppContext& ctx, WebPanel& panel, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx), m_panel(panel) {
    setObjectName(QStringLiteral("Tboksform"));
    setWindowTitle(tr("Administrer grupper og elementer"));
    auto* lay = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    lay->addWidget(m_pages, 1);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    lay->addWidget(m_status);
    const auto infoButton = [this](QWidget* page, const QString& topic) {
        QPushButton* b = button(page, tr("Information"), QString());
        connect(b, &QPushButton::clicked, this,
                [this, topic] { m_ctx.structures.HelpInfo(QStringLiteral("Information"), topic); });
        return b;
    };

    // "Grupper".
    auto* g = new QWidget(m_pages);
    auto* gl = new QVBoxLayout(g);
    m_groups = new QListWidget(g);
    gl->addWidget(m_groups, 1);
    auto* gf = new QFormLayout;
    m_groupName = new QLineEdit(g);
    m_groupName->setObjectName(QStringLiteral("gruppenavn"));
    m_chosenGroup = new QLineEdit(g);
    m_chosenGroup->setObjectName(QStringLiteral("valgtGruppe"));
    gf->addRow(tr("Ny gruppe"), m_groupName);
    gf->addRow(tr("Valgt gruppe"), m_chosenGroup);
    gl->addLayout(gf);
    auto* gb = new QHBoxLayout;
    QPushButton* add = button(g, tr("Indfør"), tr("Indfør ny gruppe"));
    QPushButton* rename = button(g, tr("Rediger"), tr("Giv valgte gruppe et andet navn"));
    QPushButton* none = button(g, tr("Ingen"), tr("Fravælg gruppe"));
    QPushButton* del = button(g, tr("Slet"), tr("Slet valgte gruppe"));
    QPushButton* sort = button(g, tr("Sorter listen"), tr("Sorter listen alfabetisk"));
    for (QPushButton* b : {add, rename, none, del, sort})
        gb->addWidget(b);
    gb->addWidget(infoButton(g, QStringLiteral("Grupper")));
    gl->addLayout(gb);
    m_pages->addTab(g, tr("Grupper"));
    connect(add, &QPushButton::clicked, this, &Tboksform::addGroup);
    connect(m_groupName, &QLineEdit::returnPressed, this, &Tboksform::addGroup);
    connect(rename, &QPushButton::clicked, this, &Tboksform::renameGroup);
    connect(none, &QPushButton::clicked, this, [this] {
        m_chosenGroup->clear();
        // An empty name makes no group current.
        m_panel.makeGroupCurrent(QString());
    });
    connect(del, &QPushButton::clicked, this, &Tboksform::deleteGroup);
    connect(sort, &QPushButton::clicked, this, [this] {
        m_panel.lists().sortGroups();
        refresh();
    });
    connect(m_groups, &QListWidget::currentTextChanged, this, [this](const QString& name) {
        // Clearing the list reports an empty text, which must not change the current group.
        if (name.isEmpty())
            return;
        m_chosenGroup->setText(name);
        m_panel.makeGroupCurrent(name);
    });

    // "Indfør element".
    auto* e = new QWidget(m_pages);
    auto* el = new QFormLayout(e);
    m_entryGroup = new QLabel(e);
    m_newAddress = new QLineEdit(e);
    m_newAddress->setObjectName(QStringLiteral("webadresse"));
    m_newName = new QLineEdit(e);
    m_newName->setObjectName(QStringLiteral("kortNavn"));
    el->addRow(tr("Gruppe navn"), m_entryGroup);
    el->addRow(tr("Webadresse"), m_newAddress);
    el->addRow(tr("Kort navn"), m_newName);
    QPushButton* addEntryButton = button(e, tr("Indfør"), tr("Indfør valgte element"));
    el->addRow(addEntryButton, infoButton(e, QStringLiteral("Indfør element")));
    m_pages->addTab(e, tr("Indfør element"));
    connect(addEntryButton, &QPushButton::clicked, this, &Tboksform::addEntry);
    connect(m_newName, &QLineEdit::returnPressed, this, &Tboksform::addEntry);

    // "Fjern eller rediger element".
    auto* r = new QWidget(m_pages);
    auto* rl = new QVBoxLayout(r);
    m_entries = new QListWidget(r);
    rl->addWidget(m_entries, 1);
    auto* rf = new QFormLayout;
    m_editText = new QLineEdit(r);
    m_editText->setObjectName(QStringLiteral("nyTekst"));
    m_editAddress = new QLineEdit(r);
    m_editAddress->setObjectName(QStringLiteral("redigerAdresse"));
    rf->addRow(tr("Ny tekst"), m_editText);
    rf->addRow(tr("Webadresse"), m_editAddress);
    rl->addLayout(rf);
    auto* rb = new QHBoxLayout;
    QPushButton* remove = button(r, tr("Fjern valgte"), tr("Fjern afkrydsede programmer fra gruppen"));
    QPushButton* apply = button(r, tr("Udfør"), tr("Indfør webadresse og tekst til valgte elementer"));
    QPushButton* up = button(r, tr("Op"), tr("Flyt valgte element op"));
    QPushButton* down = button(r, tr("Ned"), tr("Flyt valgte element ned"));
    QPushButton* abc = button(r, tr("A-Å"), tr("Sorter elementerne alfabetisk"));
    for (QPushButton* b : {remove, apply, up, down, abc})
        rb->addWidget(b);
    rb->addWidget(infoButton(r, QStringLiteral("Rediger element")));
    rl->addLayout(rb);
    m_pages->addTab(r, tr("Fjern eller rediger element"));
    connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto& list = m_panel.lists().entries();
        // Fills the edit fields from the entry in that row, ignoring a row of -1 or one outside
        // the entries.
        if (row < 0 || row >= list.size())
            return;
        m_editText->setText(list.at(row).name);
        m_editAddress->setText(list.at(row).address);
    });
    connect(remove, &QPushButton::clicked, this, &Tboksform::removeTicked);
    connect(apply, &QPushButton::clicked, this, &Tboksform::editTicked);
    connect(m_editText, &QLineEdit::returnPressed, this, &Tboksform::editTicked);
    connect(up, &QPushButton::clicked, this, [this] { moveEntry(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveEntry(1); });
    connect(abc, &QPushButton::clicked, this, &Tboksform::sortEntries);

    // "Administrer grupper".
    auto* s = new QWidget(m_pages);
    auto* sl = new QVBoxLayout(s);
    auto* lists = new QHBoxLayout;
    m_storeGroups = new QListWidget(s);
    m_storeGroups->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_store = new QListWidget(s);
    m_store->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lists->addWidget(m_storeGroups);
    lists->addWidget(m_store);
    sl->addLayout(lists, 1);
    auto* sb = new QGridLayout;
    QPushButton* toStore = button(s, tr("Flyt valgte til lager"), tr("Flyt valgte grupper til lageret"));
    QPushButton* back = button(s, tr("Flyt valgte tilbage"), tr("Flyt valgte grupper tilbage"));
    QPushButton* allToStore = button(s, tr("Flyt alle til lager"), tr("Flyt alle grupper til lageret"));
    QPushButton* allBack = button(s, tr("Flyt alle tilbage"), tr("Flyt alle grupper tilbage"));
    QPushButton* gUp = button(s, tr("Flyt valgte op"), tr("Flyt valgte gruppe op"));
    QPushButton* gDown = button(s, tr("Flyt valgte ned"), tr("Flyt valgte gruppe ned"));
    QPushButton* save = button(s, tr("Gem de nye lister"), tr("Gem grupperne og lageret"));
    sb->addWidget(toStore, 0, 0);
    sb->addWidget(back, 0, 1);
    sb->addWidget(allToStore, 1, 0);
    sb->addWidget(allBack, 1, 1);
    sb->addWidget(gUp, 2, 0);
    sb->addWidget(gDown, 2, 1);
    sb->addWidget(save, 3, 0);
    sb->addWidget(infoButton(s, QStringLiteral("Administrer grupper")), 3, 1);
    sl->addLayout(sb);
    m_pages->addTab(s, tr("Administrer grupper"));
    connect(toStore, &QPushButton::clicked, this, [this] { moveGroups(true, false); });
    connect(back, &QPushButton::clicked, this, [this] { moveGroups(false, false); });
    connect(allToStore, &QPushButton::clicked, this, [this] { moveGroups(true, true); });
    connect(allBack, &QPushButton::clicked, this, [this] { moveGroups(false, true); });
    connect(gUp, &QPushButton::clicked, this, [this] { moveGroupInList(-1); });
    connect(gDown, &QPushButton::clicked, this, [this] { moveGroupInList(1); });
    connect(save, &QPushButton::clicked, this, &Tboksform::saveStore);
    // Enables the fourth tab's buttons. Up and down need exactly one selected group; for example,
    // with three groups and row 2 current, down stays disabled because 2 + 1 is not less than 3.
    // Save needs unsaved moves.
    const auto storeButtons = [=, this] {
        const int n = int(m_storeGroups->selectedItems().size());
        const int row = m_storeGroups->currentRow();
        toStore->setEnabled(n > 0);
        back->setEnabled(!m_store->selectedItems().isEmpty());
        gUp->setEnabled(n == 1 && row > 0);
        gDown->setEnabled(n == 1 && row >= 0 && row + 1 < m_storeGroups->count());
        save->setEnabled(m_storeChanged);
    };
    connect(m_storeGroups, &QListWidget::itemSelectionChanged, this, storeButtons);
    connect(m_store, &QListWidget::itemSelectionChanged, this, storeButtons);
    connect(m_pages, &QTabWidget::currentChanged, this, [this, storeButtons](int page) {
        // Reloads both lists from WebLists only while no moves are pending, so leaving and
        // returning to the tab keeps unsaved work.
        if (page == 3 && !m_storeChanged) {
            m_storeGroups->clear();
            m_storeGroups->addItems(m_panel.lists().groups());
            m_store->clear();
            m_store->addItems(m_panel.lists().store());
        }
        storeButtons();
    });
    // Kept so the move and save methods can update the button states after they act.
    m_storeButtons = storeButtons;

    SettingsReader sr(m_ctx.workspace.option(sizeFile));
    int w = 400, h = 480;
    if (sr.exists()) {
        sr.integer(w);
        sr.integer(h);
    }
    // The default size is 400 by 480, and each side is held to at least 200.
    resize(qMax(200, w), qMax(200, h));
    refresh();
}

QLineEdit* Tboksform::field(const QString& name) const {
    // Finds a line edit by the object names set above, such as "webadresse" or "nyTekst".
    return findChild<QLineEdit*>(name);
}

QString Tboksform::statusText() const {
    return m_status->currentMessage();
}

bool Tboksform::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The tip is consumed here so it shows in this box's status bar.
        m_status->showMessage(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QWidget::event(e);
}

void Tboksform::closeEvent(QCloseEvent* e) {
    SettingsWriter w;
    // The size is saved on every close, and a write failure is reported.
    w.integer(width()).integer(height());
    QString error;
    if (!w.save(m_ctx.workspace.option(sizeFile), &error))
        m_ctx.prompter.error(error);
    QWidget::closeEvent(e);
}

void Tboksform::refresh() {
    const WebLists& l = m_panel.lists();
    {
        // Signals stay blocked so the rebuild does not change the panel's current group through
        // currentTextChanged.
        const QSignalBlocker block(m_groups);
        m_groups->clear();
        m_groups->addItems(l.groups());
        // A row of -1, when the current group is not listed, leaves no row current.
        const int row = int(l.groups().indexOf(l.group()));
        m_groups->setCurrentRow(row);
    }
    m_chosenGroup->setText(l.group());
    m_entryGroup->setText(l.group());
    const int current = m_entries->currentRow();
    {
        const QSignalBlocker block(m_entries);
        m_entries->clear();
        for (const WebEntry& en : l.entries()) {
            auto* it = new QListWidgetItem(en.name, m_entries);
            it->setToolTip(en.address);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            // Every rebuild starts with all entries unticked.
            it->setCheckState(Qt::Unchecked);
        }
        // Keeps the previous current entry, held to the last row. For example, row 4 with three
        // entries becomes 2, and an empty list gives -1.
        m_entries->setCurrentRow(qMin(current, m_entries->count() - 1));
    }
}

QList<int> Tboksform::ticked() const {
    QList<int> out;
    // Returns the ticked row numbers in ascending order.
    for (int i = 0; i < m_entries->count(); ++i)
        if (m_entries->item(i)->checkState() == Qt::Checked)
            out << i;
    return out;
}

void Tboksform::addGroup() {
    if (m_panel.lists().addGroup(m_groupName->text()))
        m_groupName->clear();
    refresh();
}

void Tboksform::renameGroup() {
    if (m_panel.lists().renameGroup(m_chosenGroup->text())) {
        // After a rename, the stored group name follows the new name of the current group.
        m_ctx.options.gruppenavn = m_panel.lists().group();
        m_panel.refresh();
    }
    refresh();
}

void Tboksform::deleteGroup() {
    if (m_panel.lists().deleteGroup())
        m_panel.refresh();
    refresh();
}

void Tboksform::addEntry() {
    // Both fields are emptied only when the entry was added.
    if (m_panel.lists().addEntry(m_newAddress->text(), m_newName->text(), true)) {
        m_newAddress->clear();
        m_newName->clear();
        m_panel.refresh();
    }
}

void Tboksform::removeTicked() {
    if (m_panel.lists().removeRows(ticked()))
        m_panel.refresh();
}

void Tboksform::editTicked() {
    if (m_panel.lists().editRow(ticked(), m_editAddress->text(), m_editText->text()))
        m_panel.refresh();
}

void Tboksform::moveEntry(int delta) {
    const int row = m_entries->currentRow();
    const bool moved = delta < 0 ? m_panel.lists().moveUp(row) : m_panel.lists().moveDown(row);
    if (!moved)
        return;
    m_panel.refresh();
    // Keeps the moved entry current. For example, moving row 2 up selects row 1.
    m_entries->setCurrentRow(row + delta);
}

void Tboksform::sortEntries() {
    m_panel.lists().sortByName();
    m_panel.refresh();
}

void Tboksform::moveGroups(bool toStore, bool all) {
    QListWidget* from = toStore ? m_storeGroups : m_store;
    QListWidget* to = toStore ? m_store : m_storeGroups;
    for (int i = 0; i < from->count();) {
        if (all || from->item(i)->isSelected()) {
            // takeItem moves the later rows up by one, so the index advances only when an item
            // stays. For example, with a, b, c and a and b selected, a and b are both taken at
            // index 0 and c stays.
            to->addItem(from->takeItem(i));
        } else {
            ++i;
        }
    }
    // Marked changed even when nothing was selected to move.
    m_storeChanged = true;
    m_storeButtons();
}

void Tboksform::moveGroupInList(int delta) {
    const int row = m_storeGroups->currentRow();
    const int to = row + delta;
    // Acts only on a single selected group whose target row lies inside the list.
    if (row < 0 || to < 0 || to >= m_storeGroups->count() || m_storeGroups->selectedItems().size() != 1)
        return;
    QListWidgetItem* it = m_storeGroups->takeItem(row);
    m_storeGroups->insertItem(to, it);
    // The moved group is made the only selection again, so the single-selection rule for up and
    // down still holds.
    m_storeGroups->clearSelection();
    m_storeGroups->setCurrentRow(to);
    it->setSelected(true);
    m_storeChanged = true;
    m_storeButtons();
}

void Tboksform::saveStore() {
    // Writes both lists in their shown order. Clearing the flag afterwards lets the next visit to
    // the tab reload from WebLists.
    m_panel.lists().setGroupsAndStore(texts(m_storeGroups), texts(m_store));
    m_storeChanged = false;
    m_panel.refresh();
    refresh();
    m_storeButtons();
}
