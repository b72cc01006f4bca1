#pragma once

#include "core/shell/TReopenFiler.h"

#include <QObject>
#include <functional>

class QMenu;

// Shows a recent list as a submenu, rebuilt each time it opens: a label, a separator, the
// entries, a separator and "Slet listen".
class ReopenMenu : public QObject {
    Q_OBJECT
public:
    ReopenMenu(TReopenFiler& list, QMenu* mainItem, QString emptyLabel, QString label,
               std::function<void(const QString&)> onKlik, QObject* parent = nullptr);
    int MenuStartNr = 2;
    void MakeMenu();
    QMenu* menu() const { return m_menu; }

private:
    TReopenFiler& m_list;
    QMenu* m_menu;
    QString m_emptyLabel;
    QString m_label;
    std::function<void(const QString&)> m_onKlik;
};
