#include "ui/shell/BoxInstall.h"

#include "ui/filebox/FileBoxInstall.h"
#include "ui/shell/AppContext.h"

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installFileBox(ctx);
}
