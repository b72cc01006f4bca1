#pragma once

#include "core/shell/RecoveryStore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class DocumentManager;
class Prompter;
class Twinform;
class Workspace;

// Keeps recovery copies of the modified documents (at most every 10 seconds after a change, written
// off the UI thread) and removes a document's copy when it is saved or closed. At start it offers
// the copies a crashed run left: "Gendan" opens them as modified documents under their file names.
class RecoveryController : public QObject {
    Q_OBJECT
public:
    RecoveryController(DocumentManager& documents, Prompter& prompter, Workspace& workspace,
                       QObject* parent = nullptr);
    ~RecoveryController() override;

    static constexpr int intervalMs = 10000;

    // Asks about the copies a previous run left, once the main window is up.
    void offerLeftovers();
    // Writes the copies of changed documents now (the timer calls it).
    void storeChanged();
    RecoveryStore& store() { return m_store; }

private:
    struct Tracked {
        QPointer<Twinform> doc;
        QString id;
        bool changed = false;
        bool stored = false;
    };
    void track(Twinform* doc);
    Tracked* find(const QObject* doc);

    DocumentManager& m_documents;
    Prompter& m_prompter;
    RecoveryStore m_store;
    QTimer m_timer;
    std::vector<Tracked> m_tracked;
    int m_next = 0;
};

struct AppContext;
// Creates the recovery controller for the main window and offers last run's copies once it is up.
void installRecovery(AppContext& ctx);
