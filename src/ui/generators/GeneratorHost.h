#pragma once

#include <QString>

#include <functional>

class Editor;
class Platform;
class Prompter;
class Tinfotag;
class Workspace;

// What the generator boxes take from the main window. The install function fills it from the
// application context; tests fill it by hand.
struct GeneratorHost {
    Tinfotag& infotag;
    Prompter& prompter;
    Platform& platform;
    const Workspace& workspace;
    std::function<Editor*()> activeEditor;    // null when no document is open
    std::function<QString()> activeFile;      // the active document's file, empty when unnamed
    std::function<QString()> currentFolder;   // the folder file dialogs start in
    std::function<Editor*()> newHtmlDocument; // a new unnamed .html document saved as UTF-8
    std::function<void(const QString& structure, const QString& topic)> help;
    std::function<void(const QString& commandId)> runCommand;
    std::function<void(const QString& file)> folderChanged; // the file box shows a file in a new folder

    // Binds the tag analysis to the active document; false when none is open.
    bool bindActive() const;
    void showHelp(const QString& structure, const QString& topic) const {
        if (help)
            help(structure, topic);
    }
};
