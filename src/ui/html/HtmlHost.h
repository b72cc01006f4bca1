#pragma once

#include <QString>

class Editor;
class Prompter;
class Tinfotag;
class Workspace;

// What the HTML panel, the check box and the HTML commands need from the main window. The windows
// of the HTML assistance keep no document window: they ask for the active document whenever a
// command runs and work on it through the editor seam only.
class HtmlHost {
public:
    virtual ~HtmlHost() = default;

    virtual const Workspace& workspace() const = 0;
    // Every message and question of these windows goes through it.
    virtual Prompter& prompter() = 0;
    // The shared tag analysis component. Its reference lists and folders are loaded before any of
    // these windows is created; its editor is the active document's (bound by the document window).
    virtual Tinfotag& infotag() = 0;

    // ---- The active document window ----
    // Its editor, or nullptr when no document window is open.
    virtual Editor* activeEditor() = 0;
    // Its type (DocExt, e.g. ".html"); empty when none is open.
    virtual QString activeDocExt() const = 0;
    // Its number (DocNo); 0 when none is open.
    virtual int activeDocNo() const = 0;
    // Brings the document window with this number to the front and makes it active (which binds
    // the tag analysis to its editor). False when no open window has that number.
    virtual bool activateDocument(int docNo) = 0;
    // Stores the auto-code flag of the active document (its win_autoKode), handed back to the
    // panel's setAutoKode each time the window is activated.
    virtual void setDocumentAutoKode(bool on) = 0;

    // ---- The main window ----
    // Shows a topic of an information structure in the information box.
    virtual void HelpInfo(const QString& structure, const QString& topic) = 0;
    // Puts a text into the main tool bar's search field (findEdit).
    virtual void setSearchText(const QString& text) = 0;
    // The third panel of the status bar (selection start or a short message).
    virtual void showStatusMessage(const QString& text) = 0;
};
