/*
 * Keeps recovery copies of unsaved document text. Every document window with an editor is tracked
 * under an id from a counter. Its text changes start a single-shot timer, and when the timer fires
 * the text of still-modified documents is stored. A copy is removed when its document becomes
 * unmodified or its window is destroyed. At start, copies left from a previous run are offered for
 * restoring or discarding. installRecovery creates the controller and schedules that offer.
 */
#include "ui/shell/RecoveryController.h"

#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/ScintillaEditor.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QTextEdit>

RecoveryController::RecoveryController(DocumentManager& documents, Prompter& prompter, Workspace& workspace,
                                       QObject* parent)
    : QObject(parent), m_documents(documents), m_prompter(prompter),
      m_store(workspace.option(QStringLiteral("gendan"))) {
    // Single-shot and started only when idle, so a burst of edits brings one store pass intervalMs
    // after the first change, not one per keystroke.
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryController::storeChanged);
    connect(&m_documents, &DocumentManager::documentOpened, this, &RecoveryController::track);
    // Windows opened before the controller existed are tracked here; later ones arrive through
    // documentOpened, and find keeps any window from being tracked twice.
    for (Twinform* doc : m_documents.documents())
        track(doc);
}

RecoveryController::~RecoveryController() {
    // Flushes the store on destruction, so pending writes are pushed out before the controller
    // goes away.
    m_store.flush();
}

RecoveryController::Tracked* RecoveryController::find(const QObject* doc) {
    for (Tracked& t : m_tracked)
        if (t.doc == doc)
            return &t;
    return nullptr;
}

void RecoveryController::track(Twinform* doc) {
    if (!doc || !doc->Edit || find(doc))
        return;
    // Ids count up from "1" within this run; the entry starts neither changed nor stored.
    m_tracked.push_back({doc, QString::number(++m_next), false, false});
    QObject* widget = doc->Edit->widget();
    // Both editors say when their text changes; saving clears the modified flag.
    const auto changed = [this, doc] {
        if (Tracked* t = find(doc)) {
            t->changed = true;
            if (!m_timer.isActive())
                m_timer.start();
        }
    };
    const auto modification = [this, doc](bool modified) {
        Tracked* t = find(doc);
        // Only a copy already written is removed; the document becoming unmodified (saved, or
        // undone back to its saved state) drops it.
        if (t && !modified && t->stored) {
            m_store.remove(t->id);
            t->stored = false;
            t->changed = false;
        }
    };
    // An editor widget of any other class gets no connections, so its text is never stored, though
    // it stays in the list.
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        connect(rich, &QTextEdit::textChanged, this, changed);
        connect(rich->document(), &QTextDocument::modificationChanged, this, modification);
    } else if (auto* sci = qobject_cast<ScintillaEditor*>(widget)) {
        connect(sci, &ScintillaEditor::contentEdited, this, changed);
        connect(sci, &QsciScintilla::modificationChanged, this, modification);
    }
    // Closed: saved, or its changes deliberately thrown away.
    connect(doc, &QObject::destroyed, this, [this] {
        for (auto it = m_tracked.begin(); it != m_tracked.end();) {
            if (it->doc) {
                ++it;
                continue;
            }
            if (it->stored)
                m_store.remove(it->id);
            it = m_tracked.erase(it);
        }
    });
}

void RecoveryController::storeChanged() {
    for (Tracked& t : m_tracked) {
        if (!t.doc || !t.doc->Edit || !t.changed)
            continue;
        // Cleared before the modified check, so a change undone back to the saved text is not
        // looked at again.
        t.changed = false;
        if (!t.doc->Edit->isModified())
            continue;
        // The text is taken here; encoding and writing happen on the store's thread.
        m_store.store(t.id, t.doc->Filnavn, t.doc->DocExt, t.doc->Edit->documentText());
        t.stored = true;
    }
}

void RecoveryController::offerLeftovers() {
    const QList<RecoveryStore::Copy> copies = m_store.leftovers();
    if (copies.isEmpty())
        return;
    const Prompter::Answer answer =
        m_prompter.askChoice(tr("Der er ikke-gemte ændringer fra sidst"), tr("Gendan"), tr("Kassér"));
    if (answer == Prompter::Answer::Closed)
        return; // no choice made: the copies are offered again at the next start
    if (answer == Prompter::Answer::No) {
        for (const auto& c : copies)
            RecoveryStore::discard(c);
        return;
    }
    for (const auto& c : copies) {
        Twinform* doc = nullptr;
        // An existing file is reopened by name. If the active document afterwards is not that
        // file, the copy is skipped. Unnamed copies, and copies of files that no longer exist,
        // become a new document of the saved type: ".html" gives "*.html", and an empty type gives
        // "*.txt".
        if (!c.fileName.isEmpty() && QFileInfo(c.fileName).isFile()) {
            m_documents.openwin(c.fileName);
            doc = m_documents.activeDocument();
            if (doc && doc->Filnavn != c.fileName)
                doc = nullptr;
        } else {
            m_documents.openwin(QString(), u'*' + (c.docType.isEmpty() ? QStringLiteral(".txt") : c.docType));
            doc = m_documents.activeDocument();
        }
        if (!doc || !doc->Edit)
            continue; // the copy stays for another start
        // Replaces the document's text with the recovered copy before it is marked as changed.
        doc->Edit->loadDocument(c.text);
        // Marked as changed, without changing a character: an edit and its reverse in one step.
        doc->Edit->beginUndoStep();
        doc->Edit->setCaret(0);
        doc->Edit->insertText(QStringLiteral(" "));
        doc->Edit->setSelection(0, 1);
        doc->Edit->replaceSelection(QString());
        doc->Edit->endUndoStep();
        // Discarded only after a successful restore; skipped copies stay in the store.
        RecoveryStore::discard(c);
    }
}

void installRecovery(AppContext& ctx) {
    // The frame owns the controller as its QObject parent. A zero-delay timer runs the offer once
    // the event loop is running, after start-up has finished.
    auto* c = new RecoveryController(ctx.documents, ctx.prompter, ctx.workspace, &ctx.frame);
    QTimer::singleShot(0, c, &RecoveryController::offerLeftovers);
}
