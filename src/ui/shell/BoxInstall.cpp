#include "ui/shell/BoxInstall.h"

#include "ui/notebooks/NotebooksInstall.h"
#include "ui/shell/AppContext.h"

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installNotebooks(ctx);
}
