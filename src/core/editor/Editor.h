#pragma once

#include <QString>

// The editor every logic class works on. Offsets count characters from 0 and a line end counts
// as one position; text() joins the lines with '\n', so an offset indexes text() directly.
// Lines and columns count from 0.
class Editor {
public:
    virtual ~Editor() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual int lineCount() const = 0;
    virtual QString line(int i) const = 0; // without its line end
    // Line i as a view: of the editor's own text where it keeps one, else of buffer, which then
    // holds the line. Readers of every line use it so that no line is copied for them.
    virtual QStringView lineView(int i, QString& buffer) const {
        buffer = line(i);
        return buffer;
    }
    virtual int lineStart(int i) const = 0;
    virtual int lineFromOffset(int offset) const = 0;

    virtual int selectionStart() const = 0; // also the caret when nothing is selected
    virtual int selectionLength() const = 0;
    // Where the text cursor blinks: the moving end of a selection (its end after selecting
    // downwards). The analyses take the selection start as their caret.
    virtual int cursorPosition() const { return selectionStart(); }
    virtual void setSelection(int start, int length) = 0;
    virtual void replaceSelection(const QString& text) = 0;

    virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;
    virtual bool isPlainText() const = 0;
    virtual void setFocus() = 0;

    // Groups the edits between the two calls into one undo step; calls may nest.
    virtual void beginUndoStep() = 0;
    virtual void endUndoStep() = 0;

    // Up to `before` characters before offset and `after` characters from it, both within
    // offset's line; *index gets offset's place in the result. Per-keystroke readers use it so
    // that a long line is not copied whole.
    virtual QString lineTextAround(int offset, int before, int after, int* index) const;

    // Derived operations, in terms of the ones above.
    virtual int length() const { return int(text().size()); }
    // The characters from start (clamped to the text); editors override it to avoid a copy of
    // the whole text.
    virtual QString textRange(int start, int length) const { return text().mid(start, length); }
    QString selectedText() const { return textRange(selectionStart(), selectionLength()); }
    int caretOffset() const { return selectionStart(); }
    int caretLine() const { return lineFromOffset(selectionStart()); }
    int caretColumn() const { return selectionStart() - lineStart(caretLine()); }
    void setCaret(int offset) { setSelection(offset, 0); }
    void setCaret(int line, int column) { setSelection(lineStart(line) + column, 0); }
    void insertText(const QString& text) { replaceSelection(text); }
    // Replaces line i (without its line end).
    void replaceLine(int i, const QString& text);
    // Inserts a new line before line i; i == lineCount() appends one.
    void insertLine(int i, const QString& text);
};

// The word around the caret on its line, made of the characters isWordChar accepts; with
// useSelection a selection is taken as it stands instead.
QString wordAtCaret(const Editor& editor, bool (*isWordChar)(QChar), bool useSelection);

// One undo step for the lifetime of the guard.
class UndoStep {
public:
    explicit UndoStep(Editor& e) : m_editor(e) { m_editor.beginUndoStep(); }
    ~UndoStep() { m_editor.endUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    Editor& m_editor;
};
