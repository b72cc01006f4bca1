/*
 * Installs an application-wide event filter that claims registered key combinations while the
 * focus is in the scope widget or one of its descendants. add records each key and shows it on its
 * action. eventFilter accepts the ShortcutOverride so that no other shortcut takes the key, then
 * triggers the action on the KeyPress that follows.
 */
#include "ui/structures/LocalShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

LocalShortcuts::LocalShortcuts(QWidget* scope) : QObject(scope), m_scope(scope) {
    qApp->installEventFilter(this);
}

void LocalShortcuts::add(const QKeySequence& key, QAction* action) {
    if (key.isEmpty())
        return;
    // Only the first combination of a multi-key sequence is kept and matched.
    m_entries.append({key[0], action});
    // Shown, not bound: binding it would clash with the main window's key.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
}

QAction* LocalShortcuts::actionFor(QObject* watched, QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return nullptr;
    auto* w = qobject_cast<QWidget*>(watched);
    // Events for widgets outside the scope pass through untouched, so the main window's shortcut
    // works everywhere else.
    if (!w || (w != m_scope && !m_scope->isAncestorOf(w)))
        return nullptr;
    const auto* k = static_cast<QKeyEvent*>(event);
    const QKeyCombination combo = k->keyCombination();
    // When a key was added twice, the first entry wins; an entry whose action has been deleted has
    // a null QPointer and is skipped.
    for (const Entry& e : m_entries)
        if (e.action && e.key == combo)
            return e.action;
    return nullptr;
}

bool LocalShortcuts::eventFilter(QObject* watched, QEvent* event) {
    QAction* a = actionFor(watched, event);
    if (!a)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept(); // the key comes as a key press instead of reaching the other shortcut
        return true;
    }
    if (a->isEnabled())
        a->trigger();
    return true;
}
