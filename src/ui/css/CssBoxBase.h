#pragma once

#include <QString>

class DocumentManager;
class Editor;
class Prompter;
class StructureHost;
class Tinfotag;
class Workspace;

// What the CSS and design boxes take from the main window: the active document at the moment a
// command runs, messages, and the information box.
struct CssBoxContext {
    const Workspace& workspace;
    Prompter& prompter;
    DocumentManager& documents;
    StructureHost& structures;
    Tinfotag& infotag;

    // The active document's editor bound to the tag analysis component, or nullptr after the
    // message "Der er ingen åbne dokumenter!".
    Editor* writer() const;
    // Shows a topic of an information structure.
    void info(const QString& structure, const QString& topic) const;
    static QString noDocumentText();
    static QString uniqueNameText();
};
