#include "ui/shell/BoxInstall.h"

#include "ui/shell/AppContext.h"
#include "ui/shell/RecoveryController.h"

void installBoxes(AppContext& ctx) {
    // One line per box subsystem, in the order the boxes are created.
    installRecovery(ctx);
}
