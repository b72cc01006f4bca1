/*
 * Default bodies for the Editor line helpers and the caret-word reader, built only on the abstract
 * line and selection calls so every editor gets them. Each edit is a setSelection followed by
 * replaceSelection.
 */
#include "core/editor/Editor.h"

#include <algorithm>

void Editor::replaceLine(int i, const QString& text) {
    if (i < 0 || i >= lineCount())
        return;
    const int start = lineStart(i);
    // The selection covers the line's characters but not its line end, so the line break survives
    // the replacement.
    setSelection(start, int(line(i).size()));
    replaceSelection(text);
}

void Editor::insertLine(int i, const QString& text) {
    const int n = lineCount();
    if (i < 0 || i > n)
        return;
    // Before an existing line the text goes in with its own break after it; appending puts the
    // break first: "a\nb" with insertLine(2, "c") becomes "a\nb\nc".
    if (i < n) {
        setSelection(lineStart(i), 0);
        replaceSelection(text + u'\n');
    } else {
        setSelection(length(), 0);
        replaceSelection(u'\n' + text);
    }
}

QString Editor::lineTextAround(int offset, int before, int after, int* index) const {
    const int lineNo = lineFromOffset(offset);
    const QString l = line(lineNo);
    // Example: on the line "hello world" with offset at column 6, before 3 and after 2 give from 3
    // and to 8, so "lo wo" with *index 3.
    const int at = std::clamp(offset - lineStart(lineNo), 0, int(l.size()));
    const int from = std::max(0, at - std::max(0, before));
    const int to = int(std::min<qsizetype>(l.size(), qsizetype(at) + std::max(0, after)));
    if (index)
        *index = at - from;
    return l.mid(from, to - from);
}

QString wordAtCaret(const Editor& editor, bool (*isWordChar)(QChar), bool useSelection) {
    if (useSelection && editor.selectionLength() > 0)
        return editor.selectedText();
    // Only a window around the caret is read, widened while the word reaches its edge, so a key
    // release in a one-line document of megabytes copies a few hundred characters.
    const int caret = editor.caretOffset();
    const int lineNo = editor.lineFromOffset(caret);
    const int lineFrom = editor.lineStart(lineNo);
    // lineTo is the position of the line's '\n' (one before the next line start), so no window
    // crosses into another line.
    const int lineTo = lineNo + 1 < editor.lineCount() ? editor.lineStart(lineNo + 1) - 1 : editor.length();
    const int c = std::clamp(caret, lineFrom, lineTo);
    // The radius grows 128, 512, 2048 and so on; the loop ends once the word touches no window
    // edge inside the line, at the latest when the window spans the whole line.
    for (int radius = 128;; radius *= 4) {
        const int winFrom = std::max(lineFrom, c - radius);
        const int winTo = std::min(lineTo, c + radius);
        const QString window = editor.textRange(winFrom, winTo - winFrom);
        const int at = c - winFrom;
        int from = at;
        while (from > 0 && isWordChar(window.at(from - 1)))
            --from;
        int to = at;
        while (to < window.size() && isWordChar(window.at(to)))
            ++to;
        const bool cutBefore = from == 0 && winFrom > lineFrom;
        const bool cutAfter = to == window.size() && winTo < lineTo;
        if (!cutBefore && !cutAfter)
            return window.mid(from, to - from);
    }
}
