/*
 * Maps the editor seam onto QTextEdit, with paragraphs as lines and offsets clamped to the
 * document's length. Undo steps nest through a depth counter, and event() lets the listed key
 * sequences through to the program's shortcuts.
 */
#include "ui/editor/RichTextEditor.h"

#include <QKeyEvent>

#include <QTextBlock>

RichTextEditor::RichTextEditor(QWidget* parent) : QTextEdit(parent) {
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptRichText(true);
}

QString RichTextEditor::line(int i) const {
    const QTextBlock b = document()->findBlockByNumber(i);
    return b.isValid() ? b.text() : QString();
}

int RichTextEditor::lineStart(int i) const {
    if (i <= 0)
        return 0;
    const QTextBlock b = document()->findBlockByNumber(i);
    return b.isValid() ? b.position() : length();
}

int RichTextEditor::lineFromOffset(int offset) const {
    const QTextBlock b = document()->findBlock(qBound(0, offset, length()));
    return b.isValid() ? b.blockNumber() : qMax(0, lineCount() - 1);
}

int RichTextEditor::selectionLength() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextEditor::setSelection(int start, int length) {
    const int n = this->length();
    start = qBound(0, start, n);
    // With length 10, setSelection(8, 5) keeps start 8 and cuts the length to 2, selecting 8 to
    // 10.
    length = qBound(0, length, n - start);
    QTextCursor c = textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextEditor::replaceSelection(const QString& text) {
    QString t = text;
    // All line ends become LF first; QTextCursor::insertText turns each LF into a new paragraph.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QTextCursor c = textCursor();
    c.insertText(t);
    setTextCursor(c);
}

void RichTextEditor::beginUndoStep() {
    // Only the outermost begin opens an edit block; nested calls only count, so a command that
    // calls another still makes one undo step.
    if (m_undoDepth++ == 0)
        textCursor().beginEditBlock();
}

void RichTextEditor::endUndoStep() {
    // An end with no begin open, at depth 0, is ignored instead of closing a block.
    if (m_undoDepth > 0 && --m_undoDepth == 0)
        textCursor().endEditBlock();
}

void RichTextEditor::loadDocument(const QString& text) {
    setPlainText(text);
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

void RichTextEditor::setDocumentFont(const QFont& font) {
    document()->setDefaultFont(font);
}

bool RichTextEditor::event(QEvent* e) {
    // Not taking the override lets the program's shortcut run (Ctrl+Ins is "Vis aktuelle kode",
    // not the editor's copy).
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The pressed key and its modifiers must equal a released sequence exactly; any other key
        // goes to QTextEdit as usual.
        const QKeySequence pressed(k->keyCombination());
        for (const QKeySequence& s : m_released)
            if (s == pressed) {
                e->ignore();
                return false;
            }
    }
    return QTextEdit::event(e);
}
