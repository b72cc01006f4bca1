#pragma once

struct AppContext;
class Topenfilform;

// Creates the file box (hidden), declares its commands, follows the document manager's folder
// changes and writes its settings at shutdown. The box is also found as
// ctx.frame.findChild<Topenfilform*>(); its folderInFocus signal gives the find box its folder.
Topenfilform* installFileBox(AppContext& ctx);
