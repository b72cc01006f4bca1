#pragma once

#include <QList>
#include <QObject>

#include <QString>
#include <functional>

class Editor;
class Twinform;

// The open documents: the dispatcher, the already-open check, closing, the active document and the
// list of document windows. Boxes ask it for the active document each time a command runs and keep
// no document window themselves.
class DocumentManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The open dispatcher: opens fName in a document window (an open one comes to the front),
    // hands programs, media and pictures to the desktop, or makes a new document of type aExt
    // ("*.html") when fName is empty.
    virtual void openwin(const QString& fName, const QString& aExt = {}) = 0;
    // The file box follows fName's folder.
    virtual void skiftDir(const QString& fName) = 0;

    virtual Twinform* activeDocument() const = 0;
    // Its editor, full file name (empty when unnamed) and type (".html"); empty/null without one.
    virtual Editor* activeEditor() const = 0;
    virtual QString activeFile() const = 0;
    virtual QString activeType() const = 0;
    // Every document window, most recently active first.
    virtual QList<Twinform*> documents() const = 0;
    // Every document window in the tab row's order.
    virtual QList<Twinform*> documentsInTabOrder() const = 0;
    // Brings a document window to the front and makes it active.
    virtual void activate(Twinform* doc) = 0;

    // Closes the window holding fileName (exact name) other than except, with its save question;
    // false when it stays open.
    virtual bool lukDokument(const QString& fileName, const Twinform* except = nullptr) = 0;
    virtual void closeActiveDocument() = 0;
    // Closes every document (the close-all rules); closingAll() tells whether it went through.
    virtual void LukAlle() = 0;
    virtual bool closingAll() const = 0;

    // The folder for file dialogs: the active document's, else the user's documents folder.
    virtual QString currentFolder() const = 0;

    // Save As of a document: a box (the file box, while shown) may take it over, proposing the
    // given name; it returns true when it did, and the user finishes there.
    std::function<bool(const QString& proposedName)> saveAsElsewhere;

signals:
    // A document window was made and loaded (boxes attach their editor behaviours here).
    void documentOpened(Twinform* doc);
    // Another document window became active (null: none left).
    void activeDocumentChanged(Twinform* doc);
    // A document window is closing; its file name (empty when unnamed).
    void documentClosed(const QString& fileName);
    // skiftDir: the folder of this file became the current one.
    void folderChanged(const QString& fileName);
    // The main type box: another entry was chosen (its index), or the file-type list was filled
    // again after a change.
    void fileTypeChosen(int index);
    void fileTypesChanged();
};
