#include "ui/shell/BoxInstall.h"

#include "ui/search/FindInstall.h"
#include "ui/shell/AppContext.h"
#include "ui/tools/SystemTools.h"

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installFindBox(ctx);
    installSystemTools(ctx);
}
