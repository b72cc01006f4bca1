#pragma once

#include "core/editor/FileTypeList.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/Workspace.h"

class Platform;
class Prompter;

// The components every part of the program shares, created once by the main window and handed on
// by reference.
struct ShellComponents {
    ShellComponents(Platform& platform, Prompter& prompter, const QString& workspaceRoot)
        : platform(platform), prompter(prompter), workspace(platform, workspaceRoot),
          recentFiles(TReopenFiler::itFil, workspace.option(QStringLiteral("reopen.txt"))),
          recentFolders(TReopenFiler::itBibliotek, workspace.option(QStringLiteral("reopendir.txt"))) {}

    Platform& platform;
    Prompter& prompter;
    Workspace workspace;
    MainOptions options;
    FileTypeList fileTypes;
    TReopenFiler recentFiles;
    TReopenFiler recentFolders;
    Tinfotag infotag;
};
