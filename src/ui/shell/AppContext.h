#pragma once

#include <QList>
#include <QString>

#include <functional>

class CommandTable; // ui/common/CommandTable.h
class DocumentManager;
class FileTypeList;
class HtmlHost;
class Platform;
class Prompter;
class QMainWindow;
class QMenu;
class StatusPanels;
class StructureHost;
class Tinfotag;
class TReopenFiler;
class Workspace;
struct MainOptions;

// The main menus a box may add its commands to, by stable id.
namespace MainMenu {
inline constexpr const char* Fil = "fil";
inline constexpr const char* Rediger = "rediger";
inline constexpr const char* Programelementer = "programelementer"; // the boxes and panels
inline constexpr const char* Funktioner = "funktioner";             // tools and generators
inline constexpr const char* Information = "information";
inline constexpr const char* Html = "html";
inline constexpr const char* Vindue = "vindue";
} // namespace MainMenu

// The shared components. The main window creates them once and hands this to every box, which
// takes what it uses; there are no other globals.
struct AppContext {
    Workspace& workspace;
    MainOptions& options;
    FileTypeList& fileTypes;
    TReopenFiler& recentFiles;
    TReopenFiler& recentFolders;
    Tinfotag& infotag;
    Platform& platform;
    Prompter& prompter;
    DocumentManager& documents;
    StatusPanels& status;
    CommandTable& commands;
    StructureHost& structures; // information box look-ups (HelpInfo), structure lists
    HtmlHost& html;            // the HTML assistance's view of the active document
    QMainWindow& frame;        // parent of the boxes, docking

    // The main menu with this id (MainMenu::...).
    std::function<QMenu*(const char* id)> menu;
    // Called at shutdown, after every document has closed, in the order added: boxes write their
    // settings files here (gemOpt).
    std::function<void(std::function<void()> save)> onShutdown;
    // Called before shutdown closes the documents: false keeps the program open (a box with
    // unsaved text asked and the user cancelled).
    std::function<void(std::function<bool()> mayClose)> onQueryClose;
    // Called when the properties box has changed the main settings, in the order added: each box
    // shows again what MainOptions now asks for (sides, visible panels and bars, theme).
    std::function<void(std::function<void()> apply)> onOptionsChanged;
    // Runs every function given to onOptionsChanged.
    std::function<void()> optionsChanged;
};
