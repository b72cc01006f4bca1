#pragma once

#include <QString>

class Editor;
class Platform;
class Prompter;
class Workspace;

// What the information box, the structure constructor and the editor structure panel need from
// the main window. The main window implements it; tests use a small recording implementation.
// The windows never keep a document window: every call asks for the active one at that moment.
class StructureHost {
public:
    virtual ~StructureHost() = default;

    virtual const Workspace& workspace() const = 0;
    virtual Prompter& prompter() = 0;
    virtual Platform& platform() = 0;

    // The last JavaScript object shown in a structure panel: shared by every document window and
    // stored with the main settings.
    virtual QString jsObjektName() const = 0;
    virtual void setJsObjektName(const QString& name) = 0;

    // Opens a file in a document window through the open dispatcher (an open one comes to the
    // front).
    virtual void openDocument(const QString& fileName) = 0;
    // The active document window: its editor (null when none is open), its full file name (empty
    // when unnamed or none) and its type with the point, e.g. ".html".
    virtual Editor* activeEditor() = 0;
    virtual QString activeDocumentFile() const = 0;
    virtual QString activeDocumentType() const = 0;
    // Closes the document window that holds fileName (ignoring case), with its own save question.
    // False when it stays open.
    virtual bool closeDocument(const QString& fileName) = 0;

    // The main tool panel's search field (the active window's own field while the panel is hidden).
    virtual QString searchText() const = 0;
    virtual void setSearchText(const QString& text) = 0;

    // Shows a topic of an information structure in the information box (loads the structure when
    // another is loaded).
    virtual void HelpInfo(const QString& structure, const QString& topic) = 0;
    // Reads the information structure again from its files, then shows the topic (the
    // constructor's "Genindlæs" and "Vis strukturen i information").
    virtual void reloadInfoStructure(const QString& structure, const QString& topic) = 0;
    // The lists of information or user object structures changed: the information box and every
    // open document window rebuild their structure menus.
    virtual void structureListsChanged() = 0;

    // Shows the URL box with the history lists; false when the program has none, and the
    // information box then shows its own list.
    virtual bool showUrlBox() { return false; }
};
