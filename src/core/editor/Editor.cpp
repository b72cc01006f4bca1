#include "core/editor/Editor.h"

#include <algorithm>

void Editor::replaceLine(int i, const QString& text) {
    if (i < 0 || i >= lineCount())
        return;
    const int start = lineStart(i);
    setSelection(start, int(line(i).size()));
    replaceSelection(text);
}

void Editor::insertLine(int i, const QString& text) {
    const int n = lineCount();
    if (i < 0 || i > n)
        return;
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
    const int lineNo = editor.caretLine();
    const QString line = editor.line(lineNo);
    const int c = std::clamp(editor.caretOffset() - editor.lineStart(lineNo), 0, int(line.size()));
    int from = c;
    while (from > 0 && isWordChar(line.at(from - 1)))
        --from;
    int to = c;
    while (to < line.size() && isWordChar(line.at(to)))
        ++to;
    return line.mid(from, to - from);
}
