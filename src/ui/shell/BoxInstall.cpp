#include "ui/shell/BoxInstall.h"

#include "ui/editor/DocumentCommands.h"
#include "ui/notebooks/NotebooksInstall.h"
#include "ui/script/ScriptInstall.h"
#include "ui/search/FindInstall.h"
#include "ui/shell/AppContext.h"
#include "ui/tools/SystemTools.h"

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installDocumentCommands(ctx);
    installFindBox(ctx);
    installSystemTools(ctx);
    installNotebooks(ctx);
    installScriptBox(ctx);
}
