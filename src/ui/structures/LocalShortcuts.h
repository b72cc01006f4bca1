#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

// Keys that belong to one window (or one page) even where the main window has the same key as an
// application-wide shortcut: while the focus is inside the widget, the key runs the local action.
class LocalShortcuts : public QObject {
    Q_OBJECT
public:
    explicit LocalShortcuts(QWidget* scope);
    // The action runs when enabled; its shortcut text is shown in menus and hints.
    void add(const QKeySequence& key, QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionFor(QObject* watched, QEvent* event) const;
    QWidget* m_scope;
    struct Entry {
        QKeyCombination key;
        QPointer<QAction> action;
    };
    QList<Entry> m_entries;
};
