#pragma once

#include "ui/editor/EditorView.h"

#include <QKeySequence>
#include <Qsci/qsciscintilla.h>

class QsciLexer;

// Plain-text documents in QScintilla. Scintilla counts UTF-8 bytes; the seam counts UTF-16 code
// units (QString indices), converted through Scintilla's line character index. The text is held
// with '\n' line ends; each line's own end is restored when it is written (lines whose end differs
// from the document's style carry an invisible marker), and new lines take the document's style.
class ScintillaEditor : public QsciScintilla, public EditorView {
    Q_OBJECT
public:
    explicit ScintillaEditor(QWidget* parent = nullptr);
    ~ScintillaEditor() override;

    // Highlighting by document type (".html", ".css", ...); unknown types get none.
    void setDocumentType(const QString& docExt);

    // Editor seam.
    QString text() const override;
    void setText(const QString& text) override;
    int lineCount() const override;
    QString line(int i) const override;
    int lineStart(int i) const override;
    int lineFromOffset(int offset) const override;
    int length() const override;
    QString lineTextAround(int offset, int before, int after, int* index) const override;
    int selectionStart() const override;
    int cursorPosition() const override;
    QString textRange(int start, int length) const override;
    // Takes these keys out of the editor's own key map, so the program's commands get them.
    void releaseKeys(const QList<QKeySequence>& keys);
    int selectionLength() const override;
    void setSelection(int start, int length) override;
    void replaceSelection(const QString& text) override;
    bool isModified() const override;
    void setModified(bool modified) override;
    bool isPlainText() const override { return true; }
    void setFocus() override { QsciScintilla::setFocus(); }
    void beginUndoStep() override;
    void endUndoStep() override;

    // EditorView.
    QWidget* widget() override { return this; }
    void loadDocument(const QString& text) override;
    void loadDocumentUtf8(const QByteArray& utf8) override;
    QString documentText() const override;
    void setDocumentFont(const QFont& font) override;
    void undo() override { QsciScintilla::undo(); }
    void cut() override { QsciScintilla::cut(); }
    void copy() override { QsciScintilla::copy(); }
    void paste() override { QsciScintilla::paste(); }
    void pastePlain(const QString& text) override;
    void selectAll() override { QsciScintilla::selectAll(true); }
    void deleteSelection() override { QsciScintilla::removeSelectedText(); }
    bool canUndo() const override { return isUndoAvailable(); }
    bool hasSelectedText() const override { return QsciScintilla::hasSelectedText(); }

    enum class LineEnd { CrLf, Lf, Cr };
    LineEnd lineEnd() const { return m_lineEnd; }

    // Documents above these sizes are shown unwrapped and without highlighting.
    static constexpr qsizetype longLineChars = 100000;
    static constexpr qsizetype hugeDocumentBytes = 16 << 20;
    bool isHuge() const { return m_huge; }

    int bytePosition(int offset) const;
    int characterOffset(int bytePos) const;

signals:
    // The text is about to change at this line: typed, pasted, undone or replaced through the seam.
    // Scintilla's own insert and delete notifications (and textChanged) are switched off for
    // speed, so this is the one change signal to use.
    void contentEdited(int line);

private:
    void applyLexerFont();
    void fillLoaded(const QByteArray& lfUtf8, int crlf, int lf, int cr);
    void markLineEnds(const QByteArray& original);
    void applyHugeMode();
    QsciLexer* m_lexer = nullptr;
    QFont m_font;
    LineEnd m_lineEnd = LineEnd::CrLf;
    bool m_huge = false;
    WrapMode m_wrap = WrapWord; // the wrapping of ordinary documents
    int m_undoDepth = 0;
};
