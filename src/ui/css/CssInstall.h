#pragma once

struct AppContext;

// Creates the CSS box, the CSS group box, the design box and the text box, declares their
// commands and the design-folder commands of the main window, and saves their settings at shutdown.
void installCssBoxes(AppContext& ctx);
