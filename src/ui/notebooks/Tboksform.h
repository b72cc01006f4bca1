/*
 * Declares the widget for the web panel's group box. It holds references to the application
 * context and to a WebPanel, and keeps raw pointers to its tab pages, lists, line edits and status
 * bar. Its public operations act on groups, entries and the store. Read-only accessors hand out
 * the inner widgets, a named field, the status text and whether the store has changed.
 */
#pragma once

#include <QWidget>

#include <functional>

struct AppContext;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTabWidget;
class WebPanel;

// The group box ("Administrer grupper og elementer") of the web panel: groups, new entries,
// editing and removing entries, and the store of groups set aside.
class Tboksform : public QWidget {
    Q_OBJECT
public:
    Tboksform(AppContext& ctx, WebPanel& panel, QWidget* parent = nullptr);

    // Refills the pages from the panel's lists.
    void refresh();

    void addGroup();
    void renameGroup();
    void deleteGroup();
    void addEntry();
    void removeTicked();
    void editTicked();
    void moveEntry(int delta);
    void sortEntries();
    void moveGroups(bool toStore, bool all);
    void moveGroupInList(int delta);
    void saveStore();

    QTabWidget* pages() const { return m_pages; }
    QListWidget* groupList() const { return m_groups; }
    QListWidget* entryList() const { return m_entries; }
    QListWidget* storeGroups() const { return m_storeGroups; }
    QListWidget* store() const { return m_store; }
    QLineEdit* field(const QString& name) const;
    QString statusText() const;
    bool storeChanged() const { return m_storeChanged; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QList<int> ticked() const;
    QPushButton* button(QWidget* page, const QString& caption, const QString& hint);

    // Held by reference, so the context and the panel must outlive this widget, and neither can be
    // rebound after construction.
    AppContext& m_ctx;
    WebPanel& m_panel;
    // Every widget pointer starts as null, and the accessors return them unchecked, so an accessor
    // called before the widgets are created yields nullptr.
    QTabWidget* m_pages = nullptr;
    QListWidget* m_groups = nullptr;
    QLineEdit* m_groupName = nullptr;
    QLineEdit* m_chosenGroup = nullptr;
    QLabel* m_entryGroup = nullptr;
    QLineEdit* m_newAddress = nullptr;
    QLineEdit* m_newName = nullptr;
    QListWidget* m_entries = nullptr;
    QLineEdit* m_editText = nullptr;
    QLineEdit* m_editAddress = nullptr;
    QListWidget* m_storeGroups = nullptr;
    QListWidget* m_store = nullptr;
    QStatusBar* m_status = nullptr;
    // Starts false; code outside the class reads it only through storeChanged().
    bool m_storeChanged = false;
    std::function<void()> m_storeButtons;
};
