#include "ui/common/CommandTable.h"

#include <QAction>
#include <QTimer>
#include <QWidget>

CommandTable::CommandTable(QObject* parent) : QObject(parent) {}

void CommandTable::addDocumentArea(QWidget* area) {
    m_documentAreas.append(area);
    for (const Entry& e : m_entries)
        if (e.spec.scope == CommandScope::Document && !e.spec.keys.isEmpty())
            area->addAction(e.action);
}

QAction* CommandTable::add(const CommandSpec& spec, QWidget* owner, std::function<void()> run,
                           std::function<bool()> enabled) {
    QWidget* home = owner ? owner : m_main.data();
    auto* a = new QAction(spec.caption, home ? static_cast<QObject*>(home) : this);
    a->setObjectName(spec.id);
    if (!spec.hint.isEmpty()) {
        a->setStatusTip(spec.hint);
        a->setToolTip(spec.hint.section(u'|', 0, 0));
    }
    if (!spec.keys.isEmpty()) {
        a->setShortcut(spec.keys);
        switch (spec.scope) {
        case CommandScope::Global:
            a->setShortcutContext(Qt::ApplicationShortcut);
            if (home)
                home->addAction(a);
            break;
        case CommandScope::Document:
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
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
    connect(a, &QAction::triggered, this, [run = std::move(run)] {
        if (run)
            run();
    });
    m_entries.append({spec, a, owner, std::move(enabled)});
    if (m_entries.last().enabled)
        a->setEnabled(m_entries.last().enabled());
    return a;
}

QAction* CommandTable::action(const QString& id) const {
    const Entry* e = entry(id);
    return e ? e->action : nullptr;
}

const CommandTable::Entry* CommandTable::entry(const QString& id) const {
    for (const Entry& e : m_entries)
        if (e.spec.id == id)
            return &e;
    return nullptr;
}

void CommandTable::placeOnBar(const QString& barId, const QString& commandId) {
    m_barPlacements.append({barId, commandId});
}

QList<QAction*> CommandTable::barCommands(const QString& barId) const {
    QList<QAction*> out;
    for (const auto& [bar, id] : m_barPlacements)
        if (bar == barId)
            if (QAction* a = action(id))
                out << a;
    return out;
}

void CommandTable::updateEnabled() {
    m_pending = false;
    for (const Entry& e : m_entries)
        if (e.enabled)
            e.action->setEnabled(e.enabled());
}

void CommandTable::scheduleUpdate() {
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &CommandTable::updateEnabled);
}
