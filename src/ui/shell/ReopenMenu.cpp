/*
 * Builds a recent-list submenu from a TReopenFiler and rebuilds it from the list each time the
 * menu is about to open. The first action is a label whose text switches between the empty and the
 * filled caption, and a separator follows it. MakeMenu removes everything from MenuStartNr on and
 * adds one action per entry, then a separator and a clear-list action. Choosing an entry asks the
 * list for the path at click time and passes a non-empty result to the callback.
 */
#include "ui/shell/ReopenMenu.h"

#include <QAction>
#include <QMenu>

ReopenMenu::ReopenMenu(TReopenFiler& list, QMenu* mainItem, QString emptyLabel, QString label,
                       std::function<void(const QString&)> onKlik, QObject* parent)
    : QObject(parent), m_list(list), m_menu(mainItem), m_emptyLabel(std::move(emptyLabel)),
      m_label(std::move(label)), m_onKlik(std::move(onKlik)) {
    m_menu->setToolTipsVisible(true);
    connect(m_menu, &QMenu::aboutToShow, this, &ReopenMenu::MakeMenu);
    MakeMenu();
}

void ReopenMenu::MakeMenu() {
    // Only the first build finds the menu empty and creates the label and separator here; later
    // builds reuse them, which is why removal starts at MenuStartNr.
    if (m_menu->actions().isEmpty()) {
        m_menu->addAction(m_emptyLabel)->setEnabled(false);
        m_menu->addSeparator();
    }
    QAction* labelItem = m_menu->actions().first();
    if (m_list.Antal() == 0) {
        labelItem->setText(m_emptyLabel);
        const QList<QAction*> all = m_menu->actions();
        for (int i = MenuStartNr; i < all.size(); ++i) {
            m_menu->removeAction(all[i]);
            // deleteLater rather than delete, because the clear action rebuilds the menu from
            // inside its own triggered handler.
            all[i]->deleteLater();
        }
        return;
    }
    labelItem->setText(m_label);
    const QList<QAction*> all = m_menu->actions();
    for (int i = MenuStartNr; i < all.size(); ++i) {
        m_menu->removeAction(all[i]);
        all[i]->deleteLater();
    }
    const auto& items = m_list.items();
    for (int i = 0; i < items.size(); ++i) {
        // An entry without a file name ends the entries, except in an itAndet list.
        if (items[i].Filnavn.isEmpty() && m_list.Itemtype != TReopenFiler::itAndet)
            break;
        QAction* a = m_menu->addAction(items[i].Caption);
        a->setToolTip(items[i].Filnavn);
        a->setStatusTip(items[i].Filnavn);
        // The index is captured, so the path comes from choose(i) when clicked.
        connect(a, &QAction::triggered, this, [this, i] {
            const QString path = m_list.choose(i);
            if (!path.isEmpty())
                m_onKlik(path);
        });
    }
    m_menu->addSeparator();
    QAction* del = m_menu->addAction(tr("Slet listen"));
    del->setToolTip(tr("Start en ny liste"));
    connect(del, &QAction::triggered, this, [this] {
        m_list.DeleteAllItems();
        MakeMenu();
    });
}
