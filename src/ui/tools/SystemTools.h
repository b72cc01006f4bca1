#pragma once

struct AppContext;

// The system tools: the FTP bar and its properties box, the WMI box, the applets box, the command
// box and the properties box ("Egenskaber...").
void installSystemTools(AppContext& ctx);
