/*
 * A modal dialog listing document types, where a ticked row means the document is opened from its
 * template. Choosing a row either opens a new document through the FileTypeHost or, in chooseType
 * mode, only records the name and pattern. The size and tick states are saved to the
 * "filtyper.txt" option on every close and read back by row index after the rows are filled.
 * openSelected and chooseType share the m_chooseOnly and m_chosen state.
 */
#include "ui/editor/Topenform.h"

#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/editor/FileTypeHost.h"
#include "ui/editor/Ttypeform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

Topenform::Topenform(FileTypeHost& main, QWidget* parent) : QDialog(parent), m_main(main) {
    setWindowTitle(tr("Dokumenttypeboksen"));
    auto* lay = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Afkryds filtypen og vælg den for at åbne dokumentet med klichee."), this);
    heading->setWordWrap(true);
    lay->addWidget(heading);
    m_list = new QTreeWidget(this);
    m_list->setHeaderLabels({tr("Dokument type"), tr("Type")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lay->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    m_open = new QPushButton(this);
    setOpenButtonText(tr("Åben valgte filtype"), tr("Dokumenterne kan åbnes med eller uden kliche"));
    m_open->setDefault(true);
    auto* insert = new QPushButton(tr("Indfør filtype"), this);
    auto* cancel = new QPushButton(tr("Annuller"), this);
    auto* info = new QPushButton(tr("Information"), this);
    connect(info, &QPushButton::clicked, this,
            [this] { m_main.HelpInfo(QStringLiteral("Information"), QStringLiteral("Dokumenttypeboksen")); });
    buttons->addWidget(m_open);
    buttons->addWidget(insert);
    buttons->addStretch(1);
    buttons->addWidget(info);
    buttons->addWidget(cancel);
    lay->addLayout(buttons);
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (openSelected())
            accept();
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (openSelected())
            accept();
    });
    // The file-type box is opened over this modal box, modal itself, so it can be used.
    connect(insert, &QPushButton::clicked, this, [this] {
        Ttypeform* types = m_main.fileTypeBox();
        // Window modality only takes effect when a window is shown, so an already visible box is
        // hidden and reshown as modal by exec.
        types->hide();
        types->exec();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 380);
    // Rows must exist before readSettings, which restores ticks by row position.
    fillRows(m_main.fileTypes().documentTypeRows());
    readSettings();
}

void Topenform::setOpenButtonText(const QString& text, const QString& hint) {
    m_open->setText(text);
    m_open->setToolTip(hint);
}

void Topenform::fillRows(const QList<FileTypeList::Entry>& rows) {
    m_list->clear();
    for (const auto& r : rows) {
        auto* item = new QTreeWidgetItem(m_list, {r.name, r.pattern});
        // Rows start unticked; the tick is read in openSelected as "open from template".
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    // The first row is made current so that Open works without a click.
    if (m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

bool Topenform::openSelected() {
    QTreeWidgetItem* item = m_list->currentItem();
    if (!item)
        return false;
    const QString pattern = item->text(1);
    // In choose mode nothing is opened or hidden; the caller's accept() then closes the dialog and
    // chooseType returns the entry.
    if (m_chooseOnly) {
        m_chosen = {item->text(0), pattern};
        return true;
    }
    const bool fromTemplate = item->checkState(0) == Qt::Checked;
    // Close first so the new document window gets the focus.
    hide();
    m_main.openNewDocument(pattern, fromTemplate);
    return true;
}

FileTypeList::Entry Topenform::chooseType() {
    setOpenButtonText(tr("Skab tekstfil"), tr("Skab en tekstfil af valgte type"));
    m_chooseOnly = true;
    // Reset so that cancelling, or closing without a choice, returns an empty entry.
    m_chosen = {};
    exec();
    // Normal mode and button text are restored after exec returns, whichever way the dialog was
    // closed.
    m_chooseOnly = false;
    setOpenButtonText(tr("Åben valgte filtype"), tr("Dokumenterne kan åbnes med eller uden kliche"));
    return m_chosen;
}

void Topenform::execNew() {
    exec();
}

// Accept, reject and window close all pass through done, so the size and ticks are saved even on
// cancel.
void Topenform::done(int r) {
    writeSettings();
    QDialog::done(r);
}

void Topenform::readSettings() {
    SettingsReader r(m_main.workspace().option(QStringLiteral("filtyper.txt")));
    int w = width(), h = height();
    // The stored size is raised to at least 300×200, so 250×150 becomes 300×200; if either number
    // cannot be read, the current size stays.
    if (r.integer(w) && r.integer(h))
        resize(qMax(300, w), qMax(200, h));
    // Flags are read in row order, and reading stops at the first one the reader does not deliver,
    // so rows beyond a shorter saved list stay unticked.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        bool ticked = false;
        if (!r.flag(ticked))
            break;
        m_list->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void Topenform::writeSettings() const {
    SettingsWriter w;
    // Written in the order readSettings expects: width, height, then one flag per row.
    w.integer(width()).integer(height());
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        w.flag(m_list->topLevelItem(i)->checkState(0) == Qt::Checked);
    w.save(m_main.workspace().option(QStringLiteral("filtyper.txt")));
}
