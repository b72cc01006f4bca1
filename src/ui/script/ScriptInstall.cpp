/*
 * Builds the script box hidden, declares its show command and the two commands that register the
 * current line or the whole script, and ties the box to the document manager. Each document window
 * that opens gets a ScriptKeyTracker parented to that window; activation passes the window's
 * doScript flag to the box, and closing a window unbinds the box's editor. The box's options are
 * saved through the shutdown callback.
 */
#include "ui/script/ScriptInstall.h"

#include "core/common/BusyCursor.h"
#include "core/editor/Editor.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/script/ScriptKeyTracker.h"
#include "ui/script/TvbsForm.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

TvbsForm* installScriptBox(AppContext& ctx) {
    auto* box = new TvbsForm(ctx.workspace, ctx.options, ctx.prompter, ctx.documents, ctx.structures,
                             ctx.infotag, ctx.commands, &ctx.frame);
    box->hide();
    CommandTable& t = ctx.commands;
    DocumentManager& docs = ctx.documents;

    // Shows and raises the box and binds its analyzer to the active editor, which is null when no
    // document is active; a busy cursor is held throughout.
    auto showBound = [box, &docs] {
        BusyCursor busy;
        box->show();
        box->raise();
        box->script().setEditor(docs.activeEditor());
    };
    QAction* vis = t.add({QStringLiteral("script.vis"),
                          QObject::tr("Scriptboksen"),
                          QObject::tr("Scriptboksen kan benyttes i forbindelse med vbs og wsf filer"),
                          {},
                          CommandScope::Global},
                         nullptr, showBound, [box] { return !box->isVisible(); });
    if (QMenu* m = ctx.menu(MainMenu::Programelementer))
        m->addAction(vis);
    t.placeOnBar(DocumentBar::VbScript, QStringLiteral("script.vis"));

    // Line count of the active editor, 0 when there is none.
    auto lines = [&docs] {
        const Editor* e = docs.activeEditor();
        return e ? e->lineCount() : 0;
    };
    QAction* linje = t.add(
        {QStringLiteral("script.menulinje"), QObject::tr("Linje"),
         QObject::tr("Registrer aktuelle linje: Ctrl+Alt+W"), QKeySequence(QStringLiteral("Ctrl+Alt+W")),
         CommandScope::Document},
        nullptr,
        [box] {
            box->show();
            box->RegistrerLinje();
        },
        [lines] { return lines() >= 1; });
    QAction* alt = t.add(
        {QStringLiteral("script.menualt"), QObject::tr("Alt"),
         QObject::tr("Registrer hele scriptet: Ctrl+Alt+Q"), QKeySequence(QStringLiteral("Ctrl+Alt+Q")),
         CommandScope::Document},
        nullptr,
        [box] {
            box->show();
            box->RegistrerAlt();
        },
        [lines] { return lines() > 1; });
    if (QMenu* m = ctx.menu(MainMenu::Funktioner)) {
        QMenu* vbs = m->addMenu(QObject::tr("VbScript"));
        vbs->addAction(linje);
        vbs->addAction(alt);
    }

    QObject::connect(&docs, &DocumentManager::documentOpened, box, [box, &ctx, showBound](Twinform* doc) {
        if (!doc || !doc->Edit)
            return;
        // The tracker's parent is the document window, so it is destroyed with it; a window
        // flagged doScript shows the box at once.
        new ScriptKeyTracker(*doc->Edit, doc->startpos, doc->selL, *box, ctx.options, doc);
        if (doc->doScript)
            showBound();
    });
    QObject::connect(&docs, &DocumentManager::activeDocumentChanged, box, [box](Twinform* doc) {
        if (doc)
            box->setDocScript(doc->doScript);
    });
    QObject::connect(&docs, &DocumentManager::documentClosed, box, [box, &docs](const QString& fileName) {
        // The analyzer must not keep the editor of a closed window.
        box->script().setEditor(nullptr);
        // Lists are cleared when all windows are closing or the closed file ends in .vbs or .wsf
        // in any case, so "Test.VBS" counts.
        const QString lower = fileName.toLower();
        if (docs.closingAll() || lower.endsWith(QLatin1String(".vbs")) ||
            lower.endsWith(QLatin1String(".wsf")))
            box->rensLister();
    });
    ctx.onShutdown([box] { box->gemOpt(); });
    return box;
}
