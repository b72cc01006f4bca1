#pragma once

struct AppContext;

// Each box subsystem has one install function: it creates its windows once (parented to
// ctx.frame, hidden until shown), declares its commands in ctx.commands (ids "<box>.<command>"),
// adds them to the main menus (ctx.menu) and document bars (placeOnBar), connects to the document
// manager's signals, and registers its settings write with ctx.onShutdown. installBoxes() calls
// them in the order the main window creates its boxes.
void installBoxes(AppContext& ctx);
