/*
 * Shows a bound UrlHistory's visited addresses and their structures as two side-by-side lists held
 * on the same row, and lets the user remove duplicates or clear the history. The history owns the
 * data: the window only refills both lists from it (fill) on its changed and cleared signals, and
 * sends double-clicked rows back through rowRequested. The window size is read from a settings
 * file when the window is built and written when it closes. bind may be called again to switch
 * histories, and the earlier history's connections are dropped first.
 */
#include "ui/notebooks/Turlform1.h"

#include "core/notebooks/WebLists.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/shell/AppContext.h"
#include "ui/structures/UrlHistory.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Name of the size file, resolved through the workspace's options; holds width then height.
const QString sizeFile = QStringLiteral("urlboks1.txt");

} // namespace

Turlform1::Turlform1(AppContext& ctx, QWidget* parent) : QWidget(parent, Qt::Tool), m_ctx(ctx) {
    setObjectName(QStringLiteral("Turlform1"));
    setWindowTitle(tr("Urlboks"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(tr("Besøgte sider"), this));
    auto* lists = new QHBoxLayout;
    m_urlListe = new QListWidget(this);
    m_urlListe->setObjectName(QStringLiteral("urlListe"));
    m_strukturliste = new QListWidget(this);
    m_strukturliste->setObjectName(QStringLiteral("strukturliste"));
    lists->addWidget(m_urlListe, 2);
    lists->addWidget(m_strukturliste, 1);
    lay->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    m_clean = new QPushButton(tr("Rens liste"), this);
    m_clean->setToolTip(tr("Rens listen for dobbeltgængere"));
    m_clear = new QPushButton(tr("Slet liste"), this);
    m_clear->setToolTip(tr("Slet alle urls fra listen"));
    auto* close = new QPushButton(tr("Luk"), this);
    buttons->addWidget(m_clean);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(close);
    lay->addLayout(buttons);
    m_status = new QStatusBar(this);
    m_status->setSizeGripEnabled(false);
    lay->addWidget(m_status);

    // Selecting a row in either list selects the same row in the other, so an address and its
    // structure are always highlighted together.
    connect(m_urlListe, &QListWidget::currentRowChanged, m_strukturliste,
            qOverload<int>(&QListWidget::setCurrentRow));
    connect(m_strukturliste, &QListWidget::currentRowChanged, m_urlListe,
            qOverload<int>(&QListWidget::setCurrentRow));
    // The row number, not the text, is sent, so a double-click in either list names the same
    // history entry because fill adds both lists row for row.
    const auto request = [this](QListWidgetItem* item) {
        if (m_history)
            emit m_history->rowRequested(item->listWidget()->row(item));
    };
    connect(m_urlListe, &QListWidget::itemDoubleClicked, this, request);
    connect(m_strukturliste, &QListWidget::itemDoubleClicked, this, request);
    connect(m_clean, &QPushButton::clicked, this, &Turlform1::cleanList);
    connect(m_clear, &QPushButton::clicked, this, &Turlform1::clearList);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // With no file the size stays 420x320; a stored size is clamped to at least 160x120, so a
    // stored 100 by 500 opens as 160x500. The read order must match closeEvent's write order.
    SettingsReader r(m_ctx.workspace.option(sizeFile));
    int w = 420, h = 320;
    if (r.exists()) {
        r.integer(w);
        r.integer(h);
    }
    resize(qMax(160, w), qMax(120, h));
    // With no history bound yet this empties both lists and disables both buttons (n is 0).
    fill();
}

void Turlform1::bind(UrlHistory& history) {
    // Rebinding the same history returns early so its signals are not connected twice.
    if (m_history == &history)
        return;
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = &history;
    connect(m_history, &UrlHistory::changed, this, &Turlform1::fill);
    connect(m_history, &UrlHistory::cleared, this, &Turlform1::fill);
    connect(m_history, &UrlHistory::rowSelected, this, [this](int row) {
        m_urlListe->setCurrentRow(row);
        m_strukturliste->setCurrentRow(row);
    });
    fill();
}

void Turlform1::fill() {
    m_urlListe->clear();
    m_strukturliste->clear();
    const int n = m_history ? m_history->count() : 0;
    if (m_history) {
        m_urlListe->addItems(m_history->urlListe());
        m_strukturliste->addItems(m_history->strukturliste());
        // Only the URL list's row is set; the structure list follows through the row-sync
        // connection.
        m_urlListe->setCurrentRow(m_history->selectedRow());
    }
    // Removing duplicates needs at least two entries, clearing at least one.
    m_clean->setEnabled(n > 1);
    m_clear->setEnabled(n > 0);
}

void Turlform1::cleanList() {
    if (!m_history || m_history->count() < 2)
        return;
    // keep goes in as the selected row and comes back as that entry's row after removal, so the
    // selection stays on the same page.
    int keep = m_history->selectedRow();
    const int removed = m_history->removeDuplicates(&keep);
    m_history->selectRow(keep);
    fill();
    m_status->showMessage(duplicatesRemovedMessage(removed));
}

void Turlform1::clearList() {
    if (m_history)
        m_history->clear();
    fill();
}

QString Turlform1::statusText() const {
    return m_status->currentMessage();
}

void Turlform1::closeEvent(QCloseEvent* e) {
    // Writes width then height, the order the constructor reads; a failed save is reported but the
    // close still goes ahead.
    SettingsWriter w;
    w.integer(width()).integer(height());
    QString error;
    if (!w.save(m_ctx.workspace.option(sizeFile), &error))
        m_ctx.prompter.error(error);
    QWidget::closeEvent(e);
}
