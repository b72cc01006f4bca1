#pragma once

#include "core/editor/Editor.h"
#include "core/shell/TextFile.h"

#include <QFont>
#include <QString>

class QWidget;

// A document's editor as the document window sees it: the editor seam plus the widget and the
// commands of the edit menu. The plain-text editor is ScintillaEditor, rich text RichTextEditor.
class EditorView : public Editor {
public:
    virtual QWidget* widget() = 0;

    // Puts a loaded document in the editor without an undo step and with the modified flag clear.
    virtual void loadDocument(const QString& text) = 0;
    // The same from UTF-8 bytes.
    virtual void loadDocumentUtf8(const QByteArray& utf8) { loadDocument(QString::fromUtf8(utf8)); }
    // The text to write to disk, with the document's own line ends.
    virtual QString documentText() const = 0;

    virtual void setDocumentFont(const QFont& font) = 0;
    virtual void undo() = 0;
    virtual void cut() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void pastePlain(const QString& text) = 0;
    virtual void selectAll() = 0;
    virtual void deleteSelection() = 0;
    virtual bool canUndo() const = 0;
    virtual bool hasSelectedText() const = 0;
};
