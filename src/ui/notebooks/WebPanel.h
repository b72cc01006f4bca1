#pragma once

#include "core/notebooks/WebLists.h"
#include "ui/notebooks/Tboksform.h"

#include <QPointer>
#include <QToolBar>

struct AppContext;
class QComboBox;
class QLabel;
class QLineEdit;

// The web panel: a bar of the main window with the short names of the current group's web
// addresses, opened in the desktop's browser.
class WebPanel : public QToolBar {
    Q_OBJECT
public:
    explicit WebPanel(AppContext& ctx, QWidget* parent = nullptr);

    void installCommands();
    WebLists& lists() { return m_lists; }

    // "Besøg": the short name's address or the typed one, through the desktop.
    void visit();
    // "Indsæt i listen".
    void addToList();
    void showGroupBox();
    // Makes a group current (a click in the group box, "Ingen").
    void makeGroupCurrent(const QString& name);
    // The address list changed: the drop-down and the group box follow.
    void refresh();
    void saveSettings();

    QComboBox* addressBox() const { return m_address; }
    QLineEdit* shortNameField() const { return m_shortName; }
    QLabel* groupLabel() const { return m_group; }
    Tboksform* groupBox() const { return m_box; }

private:
    AppContext& m_ctx;
    WebLists m_lists;
    QComboBox* m_address = nullptr;
    QLineEdit* m_shortName = nullptr;
    QLabel* m_group = nullptr;
    QAction* m_visit = nullptr;
    QAction* m_add = nullptr;
    QPointer<Tboksform> m_box;
};
