#pragma once

#include <QString>

class Prompter;
class Platform;
class Workspace;
struct MainOptions;
class Twinform;
class StructureHost;
class HtmlHost;
class HtmlPanel;
class Tkontrolform;
class CommandTable;

// What a document window needs from the main window that holds it.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    virtual Prompter& prompter() = 0;
    virtual Platform& platform() = 0;
    virtual const Workspace& workspace() const = 0;
    virtual MainOptions& options() = 0;

    // Handed to the next document window when it is first activated.
    virtual int newCount() const = 0;
    virtual QString takeDocFilnavn() = 0;
    virtual QString docExt() const = 0;
    virtual QString takeKlicheName() = 0;

    // Status bar: line count, caret "column,line" and selection start or a short message.
    virtual void showPosition(int lineCount, const QString& position, const QString& selection) = 0;
    virtual void showMessage(const QString& text) = 0;
    virtual void clearPosition() = 0;

    // Tab row.
    virtual void InsertTab(Twinform* w) = 0;
    virtual void fokusTab(const QString& aName) = 0;
    virtual void RenameTab(const QString& oldCapNavn, const QString& newCapNavn) = 0;
    virtual void CloseTab(const QString& aCapNavn) = 0;
    virtual void skiftDir(const QString& fName) = 0;
    virtual void tcChangeActive() = 0;

    // Close-all flag.
    virtual void clearClosingAll() = 0;
    // Closes another window holding fileName (asking about its own changes); false when it stays.
    virtual bool lukDokument(const QString& fileName, const Twinform* except) = 0;
    // The recent lists take a closed document.
    virtual void rememberClosed(const QString& fileName, const QString& capNavn) = 0;
    // The folder the save dialog starts in.
    virtual QString currentFolder() const = 0;
    // Save As taken over by another window (the file box's save mode); false: use the dialog.
    virtual bool saveAsElsewhere(const QString& proposedName) = 0;
    // The main window's search field, or the window's own when the main panel is hidden.
    virtual int documentCount() const = 0;
    virtual void closeAllDocuments() = 0;
    virtual bool htmlBogMainPanelShown() const = 0;

    // The structure panel of a document window works through the main window's structure host.
    virtual StructureHost& structureHost() = 0;
    // A document was written to fileName (the information box reloads a page it shows).
    virtual void documentSaved(const QString& fileName) = 0;
    // Shows a topic of an information structure.
    virtual void showHelp(const QString& structure, const QString& topic) = 0;
    // Runs one of the main window's information commands: "Html", "Css", "JavaScript",
    // "VbScript" or "ASP".
    virtual void runInformationCommand(const QString& name) = 0;

    // The HTML assistance: its host, the panel and the check box (the panel may be hidden).
    virtual HtmlHost& htmlHost() = 0;
    virtual HtmlPanel* htmlPanel() = 0;
    virtual Tkontrolform* kontrolform() = 0;

    // The command table: the bars take the commands boxes placed on them.
    virtual CommandTable& commands() = 0;
};
