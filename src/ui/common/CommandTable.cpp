/*
 * Keeps every declared command as an entry that pairs its QAction with an owner widget and an
 * optional enabled rule. Each shortcut is wired to the context its scope asks for: Global on the
 * main window, Document on every registered document area, Box on the owning box. An
 * application-wide event filter lets Box shortcuts beat the key handling of the focused list or
 * tree. Enabled rules run once in add and again in updateEnabled, which scheduleUpdate defers to a
 * zero-delay timer so many requests in one pass cost one run. Bar placements are stored as id
 * pairs and turned into actions only when a bar asks for them.
 */
#include "ui/common/CommandTable.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

CommandTable::CommandTable(QObject* parent) : QObject(parent) {
    // Filtering at application level is needed because ShortcutOverride goes to the focused
    // widget, which may be any child of a box.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CommandTable::eventFilter(QObject* o, QEvent* e) {
    // Only ShortcutOverride matters here; returning false leaves the event alone, so the widget
    // may still claim the key.
    if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(o);
    // Text fields and spin boxes keep their editing keys, so Ctrl+C in them still copies text even
    // inside a box that has its own Ctrl+C command.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(e)->keyCombination());
    for (const Entry& entry : std::as_const(m_entries)) {
        // Only enabled Box commands with matching keys and a living owner count; a deleted owner
        // leaves the QPointer null.
        if (entry.info.scope != CommandScope::Box || entry.info.keys != pressed || !entry.owner ||
            !entry.action->isEnabled())
            continue;
        // Matches when the focused widget is the owner or lies inside it, so a list inside the
        // file box yields to the box's command.
        if (entry.owner == w || entry.owner->isAncestorOf(w)) {
            e->ignore(); // not taken by the widget: the shortcut runs
            return true;
        }
    }
    return false;
}

void CommandTable::addDocumentArea(QWidget* area) {
    m_documentAreas.append(area);
    // Commands declared before this area was added are attached here, so Document commands reach
    // every area whatever order addDocumentArea and add are called in.
    for (const Entry& e : m_entries)
        if (e.info.scope == CommandScope::Document && !e.info.keys.isEmpty())
            area->addAction(e.action);
}

QAction* CommandTable::add(const CommandInfo& info, QWidget* owner, std::function<void()> run,
                           std::function<bool()> enabled) {
    // With no owner the action lives on the main window; if that is not set yet, the table becomes
    // its parent and a Global or Box shortcut is added to no widget.
    QWidget* home = owner ? owner : m_main.data();
    auto* a = new QAction(info.caption, home ? static_cast<QObject*>(home) : this);
    a->setObjectName(info.id);
    if (!info.hint.isEmpty()) {
        a->setStatusTip(info.hint);
        // The tool tip keeps only the part before the first '|': for "Save|Saves the file" it is
        // "Save", while the status tip keeps the whole text.
        a->setToolTip(info.hint.section(u'|', 0, 0));
    }
    if (!info.keys.isEmpty()) {
        a->setShortcut(info.keys);
        switch (info.scope) {
        case CommandScope::Global:
            a->setShortcutContext(Qt::ApplicationShortcut);
            if (home)
                home->addAction(a);
            break;
        case CommandScope::Document:
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Reaches only the areas registered so far, skipping deleted ones; areas added later
            // get this action in addDocumentArea.
            for (const QPointer<QWidget>& w : m_documentAreas)
                if (w)
                    w->addAction(a);
            break;
        case CommandScope::Box:
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            if (home)
                home->addAction(a);
            break;
        }
    }
    // An empty run makes the trigger do nothing.
    connect(a, &QAction::triggered, this, [run = std::move(run)] {
        if (run)
            run();
    });
    m_entries.append({info, a, owner, std::move(enabled)});
    // Evaluates the rule at once so the action starts in the right state before the first
    // updateEnabled.
    if (m_entries.last().enabled)
        a->setEnabled(m_entries.last().enabled());
    return a;
}

QAction* CommandTable::addShowBox(const CommandInfo& info, QWidget* box, bool alwaysEnabled) {
    std::function<bool()> enabled;
    if (!alwaysEnabled)
        enabled = [box] {
            return !box->isVisible();
        };
    return add(
        info, nullptr, [box] { showBox(box); }, std::move(enabled));
}

void CommandTable::showBox(QWidget* box) {
    box->show();
    box->raise();
    box->activateWindow();
}

QAction* CommandTable::action(const QString& id) const {
    const Entry* e = entry(id);
    return e ? e->action : nullptr;
}

const CommandTable::Entry* CommandTable::entry(const QString& id) const {
    // Linear search; with duplicate ids the first declared entry wins.
    for (const Entry& e : m_entries)
        if (e.info.id == id)
            return &e;
    return nullptr;
}

void CommandTable::placeOnBar(const QString& barId, const QString& commandId) {
    m_barPlacements.append({barId, commandId});
}

QList<QAction*> CommandTable::barCommands(const QString& barId) const {
    QList<QAction*> out;
    // Keeps placement order; ids with no declared command are skipped, so a placement only shows
    // once its command exists.
    for (const auto& [bar, id] : m_barPlacements)
        if (bar == barId)
            if (QAction* a = action(id))
                out << a;
    return out;
}

void CommandTable::updateEnabled() {
    // Cleared first so a scheduleUpdate called from inside an enabled rule queues a new run.
    m_pending = false;
    for (const Entry& e : m_entries)
        if (e.enabled)
            e.action->setEnabled(e.enabled());
}

void CommandTable::scheduleUpdate() {
    // While a run is pending, further calls add nothing.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &CommandTable::updateEnabled);
}
