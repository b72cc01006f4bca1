/*
 * Edits the user's file-type list in a dialog, one tree row per type with its name, pattern and a
 * tick for shown. refill loads the rows from the host's stored list. The rows are then changed in
 * the tree only, by insert, move, delete or a tick. They are written back through saveFileTypes
 * either by saveAndClose or, replaced by the defaults, by standardList. m_filling marks changes
 * made by the code, so itemChanged counts only the user's ticks. The save button's enabled state
 * serves as the unsaved-changes flag that saveEnabled reports.
 */
#include "ui/editor/Ttypeform.h"

#include "core/editor/FileTypeList.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/editor/FileTypeHost.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Ttypeform::Ttypeform(FileTypeHost& main, QWidget* parent) : QDialog(parent), m_main(main) {
    setWindowTitle(tr("Filtypeboksen"));
    auto* lay = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Afkryds filtyper der skal være tilgængelige i Dokumenttypeboksen"), this);
    heading->setWordWrap(true);
    lay->addWidget(heading);
    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({tr("Tekst"), tr("Type")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lay->addWidget(m_list, 1);

    auto* form = new QFormLayout;
    m_text = new QLineEdit(this);
    m_type = new QLineEdit(this);
    form->addRow(tr("Tekst"), m_text);
    form->addRow(tr("Type"), m_type);
    lay->addLayout(form);

    auto* row1 = new QHBoxLayout;
    auto* insert = new QPushButton(tr("Indfør i listen"), this);
    m_up = new QPushButton(tr("Flyt valgte op"), this);
    m_down = new QPushButton(tr("Flyt valgte ned"), this);
    auto* del = new QPushButton(tr("Slet"), this);
    row1->addWidget(insert);
    row1->addWidget(m_up);
    row1->addWidget(m_down);
    row1->addWidget(del);
    lay->addLayout(row1);
    auto* row2 = new QHBoxLayout;
    auto* standard = new QPushButton(tr("Standard"), this);
    m_save = new QPushButton(tr("Gem og luk"), this);
    auto* cancel = new QPushButton(tr("Annuller"), this);
    auto* info = new QPushButton(tr("Information"), this);
    connect(info, &QPushButton::clicked, this,
            [this] { m_main.HelpInfo(QStringLiteral("Information"), QStringLiteral("Filtypeboksen")); });
    row2->addWidget(standard);
    row2->addWidget(info);
    row2->addStretch(1);
    row2->addWidget(m_save);
    row2->addWidget(cancel);
    lay->addLayout(row2);

    connect(insert, &QPushButton::clicked, this, &Ttypeform::insertRow);
    // Enter in the Type field inserts the row, just as the insert button does.
    connect(m_type, &QLineEdit::returnPressed, this, &Ttypeform::insertRow);
    connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(del, &QPushButton::clicked, this, &Ttypeform::deleteSelected);
    connect(standard, &QPushButton::clicked, this, &Ttypeform::standardList);
    connect(m_save, &QPushButton::clicked, this, &Ttypeform::saveAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // itemChanged also fires for items the code adds, ticks or moves; m_filling screens those out,
    // so only the user's own ticks enable saving.
    connect(m_list, &QTreeWidget::itemChanged, this, [this] {
        if (!m_filling)
            changed();
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, &Ttypeform::updateButtons);
    // Enter belongs to the fields (Enter in "Type" inserts the row): no button is a default
    // button that would close the box unsaved.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    resize(460, 460);
    // refill comes last because it uses m_save, m_up and m_down, which must already exist.
    refill();
}

// Rebuilds the rows from the stored list, dropping any unsaved edits in the tree, and leaves
// saving disabled.
void Ttypeform::refill() {
    m_filling = true;
    m_list->clear();
    for (const auto& e : m_main.fileTypes().entries()) {
        auto* item = new QTreeWidgetItem(m_list, {e.name, e.pattern});
        // The user-checkable flag is what gives column 0 its tick box.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, e.shown ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    m_save->setEnabled(false);
    updateButtons();
}

void Ttypeform::changed() {
    m_save->setEnabled(true);
    updateButtons();
}

bool Ttypeform::saveEnabled() const {
    return m_save->isEnabled();
}

// i is the current row's index, or -1 without one. Down is enabled only when a row exists below,
// so with 3 rows and row 2 current it is off, and with row 1 current it is on.
void Ttypeform::updateButtons() {
    const int i = m_list->indexOfTopLevelItem(m_list->currentItem());
    m_up->setEnabled(i != 0);
    m_down->setEnabled(i >= 0 && i < m_list->topLevelItemCount() - 1);
}

// Does nothing unless both fields hold text. The type text is turned into a pattern, and the row
// is appended last and ticked. The fields are cleared and focus goes back to the text field for
// the next entry.
void Ttypeform::insertRow() {
    const QString text = m_text->text();
    const QString type = m_type->text();
    if (text.isEmpty() || type.isEmpty())
        return;
    // setCheckState emits itemChanged, which must not count as a user edit here; changed() is
    // called explicitly below.
    m_filling = true;
    auto* item = new QTreeWidgetItem(m_list, {text, FileTypeList::patternFromTypeText(type)});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    m_filling = false;
    m_text->clear();
    m_type->clear();
    m_text->setFocus();
    changed();
}

// delta is -1 for up and 1 for down. A move that would leave the list is ignored, so row 0 with -1
// gives j = -1 and nothing happens.
void Ttypeform::moveSelected(int delta) {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const int i = m_list->indexOfTopLevelItem(item);
    const int j = i + delta;
    if (j < 0 || j >= m_list->topLevelItemCount())
        return;
    m_filling = true;
    // j is the final position counted after the row is taken out. With rows A B C D, moving C down
    // gives j = 3; after the take the rows are A B D, and inserting at 3 gives A B D C.
    m_list->takeTopLevelItem(i);
    m_list->insertTopLevelItem(j, item);
    // The moved row stays current, so pressing the button again keeps moving the same row.
    // changed() then updates the buttons for its new index.
    m_list->setCurrentItem(item);
    m_filling = false;
    changed();
}

// Without a current row the user is told so; otherwise the row is deleted only after a Yes.
// Deleting the item removes it from the tree.
void Ttypeform::deleteSelected() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item) {
        m_main.prompter().inform(tr("Der er ikke valgt en filtype!"));
        return;
    }
    if (m_main.prompter().askSpm({tr("Skal filtypen:"), item->text(0), tr("slettes permanent?")}) !=
        Prompter::Answer::Yes)
        return;
    delete item;
    changed();
}

// The defaults are written to the store at once rather than only to the tree, and then reloaded.
// Any unsaved edits are lost without waiting for "Gem og luk".
void Ttypeform::standardList() {
    if (m_main.prompter().askSpm({tr("Der vil muligvist blive fjernet typer, der er indført senere!"),
                                  tr("Skal standardlisten hentes alligevel?")}) != Prompter::Answer::Yes)
        return;
    m_main.saveFileTypes(FileTypeList::defaultEntries());
    refill();
}

// The rows are read top to bottom, so the tree's order becomes the list's order, and a checked
// tick becomes shown.
void Ttypeform::saveAndClose() {
    QList<FileTypeList::Entry> entries;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = m_list->topLevelItem(i);
        entries.append({it->text(0), it->text(1), it->checkState(0) == Qt::Checked});
    }
    m_main.saveFileTypes(entries);
    m_save->setEnabled(false);
    accept();
}
