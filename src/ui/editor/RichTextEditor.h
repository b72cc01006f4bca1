#pragma once

#include "ui/editor/EditorView.h"

#include <QKeySequence>
#include <QList>
#include <QTextEdit>

// Rich-text documents in QTextEdit. Offsets are QTextDocument positions: each paragraph end
// counts one, as the seam wants; a line of the seam is a paragraph.
class RichTextEditor : public QTextEdit, public EditorView {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);

    QString text() const override { return toPlainText(); }
    void setText(const QString& text) override { setPlainText(text); }
    int lineCount() const override { return document()->blockCount(); }
    QString line(int i) const override;
    int lineStart(int i) const override;
    int lineFromOffset(int offset) const override;
    int length() const override { return qMax(0, document()->characterCount() - 1); }
    int selectionStart() const override { return textCursor().selectionStart(); }
    int cursorPosition() const override { return textCursor().position(); }
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    void replaceSelection(const QString& text) override;
    bool isModified() const override { return document()->isModified(); }
    void setModified(bool modified) override { document()->setModified(modified); }
    bool isPlainText() const override { return m_plain; }
    void setFocus() override { QTextEdit::setFocus(); }
    void beginUndoStep() override;
    void endUndoStep() override;

    QWidget* widget() override { return this; }
    void loadDocument(const QString& text) override;
    QString documentText() const override { return toPlainText(); }
    void setDocumentFont(const QFont& font) override;
    void undo() override { QTextEdit::undo(); }
    void cut() override { QTextEdit::cut(); }
    void copy() override { QTextEdit::copy(); }
    void paste() override { QTextEdit::paste(); }
    void pastePlain(const QString& text) override { insertPlainText(text); }
    void selectAll() override { QTextEdit::selectAll(); }
    void deleteSelection() override { textCursor().removeSelectedText(); }
    bool canUndo() const override { return document()->isUndoAvailable(); }
    bool hasSelectedText() const override { return textCursor().hasSelection(); }

    // A document read as RTF is rich text; one read again as plain text is not.
    void setPlainTextMode(bool plain) { m_plain = plain; }

    // These keys go to the program's commands instead of the editor's own handling.
    void releaseKeys(const QList<QKeySequence>& keys) { m_released = keys; }

protected:
    bool event(QEvent* e) override;

private:
    QList<QKeySequence> m_released;
    bool m_plain = false;
    int m_undoDepth = 0;
};
