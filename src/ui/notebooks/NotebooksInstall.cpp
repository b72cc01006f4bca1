/*
 * Creates the notebook windows on the main frame: the project book dock, dictionary box,
 * bookmarks, web toolbar and URL box. It installs their commands and ties them to the AppContext
 * hooks for option changes, close queries and shutdown.
 */
#include "ui/notebooks/NotebooksInstall.h"

#include "core/shell/MainOptions.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/notebooks/ProjectBookPanel.h"
#include "ui/notebooks/TbmForm.h"
#include "ui/notebooks/Tordbogform.h"
#include "ui/notebooks/Turlform1.h"
#include "ui/notebooks/WebPanel.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"

#include <QMainWindow>
#include <QTimer>

void installNotebooks(AppContext& ctx) {
    QMainWindow& frame = ctx.frame;

    auto* book = new ProjectBookPanel(ctx, &frame);
    frame.addDockWidget(Qt::LeftDockWidgetArea, book);
    book->installCommands();
    book->setVisible(ctx.options.visProjektbogen);

    auto* ordbog = new Tordbogform(ctx, &frame);
    ordbog->installCommands();
    // The dictionary attaches to the editor widget of each document already open and of each one
    // opened later. Documents without an editor widget are skipped.
    const auto attach = [ordbog](Twinform* doc) {
        if (doc && doc->Edit && doc->Edit->widget())
            ordbog->attach(doc->Edit->widget(), *doc->Edit);
    };
    for (Twinform* doc : ctx.documents.documents())
        attach(doc);
    QObject::connect(&ctx.documents, &DocumentManager::documentOpened, ordbog, attach);

    auto* bookmarks = new TbmForm(ctx, &frame);
    bookmarks->installCommands();

    auto* web = new WebPanel(ctx, &frame);
    frame.addToolBar(Qt::TopToolBarArea, web);
    web->installCommands();
    web->setVisible(ctx.options.visWebpanel);

    // The URL box is owned by the frame. showNotebookUrlBox looks it up by the object name
    // "Turlform1" among the frame's direct children and returns false when none is found.
    new Turlform1(ctx, &frame);

    // The dictionary window comes back when it was shown at the last shutdown.
    if (ctx.options.visOrdbog)
        QTimer::singleShot(0, ordbog, &Tordbogform::showBox);

    if (ctx.onOptionsChanged)
        ctx.onOptionsChanged([book, web, &ctx] {
            book->setVisible(ctx.options.visProjektbogen);
            web->setVisible(ctx.options.visWebpanel);
        });
    // The project book's answer can refuse closing the application.
    ctx.onQueryClose([book] { return book->mayClose(); });
    ctx.onShutdown([ordbog, bookmarks, web] {
        ordbog->saveSettings();
        bookmarks->saveSettings();
        web->saveSettings();
    });
}

bool showNotebookUrlBox(QMainWindow& frame, UrlHistory& history) {
    auto* box = frame.findChild<Turlform1*>(QStringLiteral("Turlform1"), Qt::FindDirectChildrenOnly);
    if (!box)
        return false;
    box->bind(history);
    box->show();
    box->raise();
    return true;
}
