#include "core/editor/Editor.h"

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
