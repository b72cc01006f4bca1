#include "core/search/DocumentFind.h"

#include "core/editor/Editor.h"

#include <optional>

namespace Search {

void walkHits(QString& text, const TextMatcher& matcher, const QString* replacement, const QString& name,
              TextBase base, FindRows& rows, const std::function<void(qsizetype at)>& beforeReplace) {
    if (matcher.isEmpty())
        return;
    const qsizetype step = replacement ? replacement->size() : matcher.needle().size();
    qsizetype from = 0;
    qsizetype lineNo = base.line; // line of lineStart
    qsizetype lineStart = 0;      // start of the line holding the last hit
    qsizetype lineEnd = -1;       // its end ('\n' or the text's end)
    qsizetype scanned = 0;        // line ends are counted up to here
    QString lineText;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0)
            break;
        if (beforeReplace)
            beforeReplace(at);
        if (replacement)
            text.replace(at, matcher.needle().size(), *replacement);
        // Several hits on one line share its text, unless a replacement changed it.
        if (lineEnd < 0 || at > lineEnd || replacement) {
            for (qsizetype i = scanned; i < at; ++i) {
                if (text[i] == u'\n') {
                    ++lineNo;
                    lineStart = i + 1;
                }
            }
            scanned = at;
            lineEnd = text.indexOf(u'\n', at);
            if (lineEnd < 0)
                lineEnd = text.size();
            lineText = (lineStart == 0 && lineEnd == text.size()) ? text // one line: shared
                                                                  : text.mid(lineStart, lineEnd - lineStart);
        }
        rows.append({name, base.position + at, lineNo + 1, at - lineStart + 1, lineText});
        from = at + step;
    }
}

void findInEditor(Editor& editor, const QString& name, const TextMatcher& matcher, const QString* replacement,
                  FindRows& rows) {
    if (matcher.isEmpty())
        return;
    const int caret = editor.selectionStart();
    // The text is taken from the editor once and kept in step with each replacement, so a document
    // with many hits is not copied out of the editor once per hit.
    QString text = editor.text();
    std::optional<UndoStep> undo;
    walkHits(text, matcher, replacement, name, {}, rows, [&](qsizetype at) {
        editor.setSelection(int(at), int(matcher.needle().size()));
        if (replacement) {
            if (!undo)
                undo.emplace(editor);
            editor.replaceSelection(*replacement);
        }
    });
    undo.reset();
    editor.setCaret(qMin(caret, editor.length()));
}

} // namespace Search
