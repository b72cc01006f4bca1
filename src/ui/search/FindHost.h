#pragma once

#include <QList>
#include <QString>

class Editor;

// What the find box needs of the main window: the open documents in the tab row's order, the open
// dispatcher and the active document. The box keeps no document window; every call asks anew.
class FindHost {
public:
    struct Document {
        QString name; // full file name, or the caption of a document never saved
        Editor* editor = nullptr;
    };

    virtual ~FindHost() = default;

    virtual QList<Document> documents() const = 0;
    // The open dispatcher (an open document comes to the front).
    virtual void openFile(const QString& fileName) = 0;
    // Brings the document window with this caption to the front; false when there is none.
    virtual bool activateCaption(const QString& caption) = 0;
    // The active document: its name as in Document, and its editor (null without one).
    virtual QString activeName() const = 0;
    virtual Editor* activeEditor() const = 0;
    // The active document window reports its caret position.
    virtual void showPosition() = 0;
    // The folder to search before one is handed over: the active document's.
    virtual QString startFolder() const = 0;
    virtual void HelpInfo(const QString& structure, const QString& topic) = 0;
};
