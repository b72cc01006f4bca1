#include "ui/shell/BoxInstall.h"

#include "ui/css/CssInstall.h"
#include "ui/editor/DocumentCommands.h"
#include "ui/filebox/FileBoxInstall.h"
#include "ui/filebox/Topenfilform.h"
#include "ui/notebooks/NotebooksInstall.h"
#include "ui/script/ScriptInstall.h"
#include "ui/search/FindInstall.h"
#include "ui/search/Tfindform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/RecoveryController.h"
#include "ui/tools/SystemTools.h"

#include <QMainWindow>

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installDocumentCommands(ctx);
    installFindBox(ctx);
    Topenfilform* fileBox = installFileBox(ctx);
    installSystemTools(ctx);
    installNotebooks(ctx);
    installCssBoxes(ctx);
    installScriptBox(ctx);
    // The find box searches the file box's folder in focus.
    if (auto* find = ctx.frame.findChild<Tfindform*>())
        QObject::connect(fileBox, &Topenfilform::folderInFocus, find, &Tfindform::setMappe);
    // Recovery copies of modified documents, offered back after a crash.
    installRecovery(ctx);
}
