#include "ui/filebox/FileBoxInstall.h"

#include "ui/common/CommandTable.h"
#include "ui/editor/Twinform.h"
#include "ui/filebox/Topenfilform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"

#include <QMainWindow>
#include <QMenu>

Topenfilform* installFileBox(AppContext& ctx) {
    auto* box = new Topenfilform(ctx, &ctx.frame);
    box->hide();
    QObject::connect(&ctx.documents, &DocumentManager::folderChanged, box, &Topenfilform::skiftDir);

    QAction* show = ctx.commands.add(
        {QStringLiteral("filbox.vis"),
         QObject::tr("Filboksen"),
         QObject::tr("Vis filboksen"),
         {},
         CommandScope::Global},
        nullptr,
        [box, &ctx] {
            box->placeAndShow();
            // Shown, it follows the active document as it does on every change of document.
            if (const QString file = ctx.documents.activeFile(); !file.isEmpty())
                box->skiftDir(file);
        },
        [box] { return !box->isVisible(); });
    QAction* saveMode = ctx.commands.add(
        {QStringLiteral("filbox.gemfunktion"),
         QObject::tr("Gem funktion"),
         QObject::tr("Gem aktuelle dokument i filboksens mappe"),
         {},
         CommandScope::Global},
        nullptr,
        [box, &ctx] {
            const QString name = ctx.documents.activeFile();
            box->setSaveMode(name.isEmpty() ? QStringLiteral("IkkeNavngivet") + ctx.documents.activeType()
                                            : name);
        },
        [box, &ctx] { return box->isVisible() && !box->saveMode() && ctx.documents.activeDocument(); });
    if (ctx.menu) {
        if (QMenu* m = ctx.menu(MainMenu::Programelementer))
            m->addAction(show);
        if (QMenu* m = ctx.menu(MainMenu::Fil))
            m->addAction(saveMode);
    }
    // Save As goes to the shown file box's save mode.
    ctx.documents.saveAsElsewhere = [box](const QString& proposedName) {
        if (!box->isVisible())
            return false;
        box->setSaveMode(proposedName);
        return true;
    };
    if (ctx.onShutdown)
        ctx.onShutdown([box] { box->gemOpt(); });
    // A new side or embed flag from the properties box takes effect at once on a shown box.
    if (ctx.onOptionsChanged)
        ctx.onOptionsChanged([box] {
            if (box->isVisible())
                box->placeAndShow();
        });
    // Shown at start when it was visible at the last shutdown.
    if (box->synlig)
        QMetaObject::invokeMethod(
            box, [box] { box->placeAndShow(); }, Qt::QueuedConnection);
    return box;
}
