#include "ui/shell/BoxInstall.h"

#include "ui/css/CssInstall.h"
#include "ui/editor/DocumentCommands.h"
#include "ui/filebox/FileBoxInstall.h"
#include "ui/filebox/Topenfilform.h"
#include "ui/generators/GeneratorsInstall.h"
#include "ui/notebooks/NotebooksInstall.h"
#include "ui/script/ScriptInstall.h"
#include "ui/search/FindInstall.h"
#include "ui/search/Tfindform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/RecoveryController.h"
#include "ui/shell/Tegenskabsform.h"
#include "ui/structures/Tinfoform.h"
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
    installGenerators(ctx);
    // The find box searches the file box's folder in focus.
    if (auto* find = ctx.frame.findChild<Tfindform*>())
        QObject::connect(fileBox, &Topenfilform::folderInFocus, find, &Tfindform::setMappe);
    // The properties box sets the file box's embed flag and the information box's auto fold.
    if (auto* props = ctx.frame.findChild<Tegenskabsform*>()) {
        props->hooks.fileBoxEmbedded = [fileBox] {
            return fileBox->indlejret;
        };
        props->hooks.setFileBoxEmbedded = [fileBox](bool on) {
            fileBox->indlejret = on;
        };
        if (auto* info = ctx.frame.findChild<Tinfoform*>()) {
            props->hooks.autoFold = [info] {
                return info->autoExpand();
            };
            props->hooks.setAutoFold = [info](bool on) {
                info->setAutoExpand(on);
            };
        }
    }
    // Recovery copies of modified documents, offered back after a crash.
    installRecovery(ctx);
}
