#pragma once

struct AppContext;

// Creates the find box ("Findboksen"), its main-window command "Find i dokumenter..." (F10) and
// its settings write at shutdown.
void installFindBox(AppContext& ctx);
