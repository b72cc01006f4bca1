#pragma once

struct AppContext;
class TvbsForm;

// Creates the script box, declares its main-window commands and attaches the word tracking to
// every document window that opens.
TvbsForm* installScriptBox(AppContext& ctx);
