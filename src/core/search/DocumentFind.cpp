#include "core/search/DocumentFind.h"

#include "core/editor/Editor.h"

#include <optional>

namespace Search {

namespace {

// The replacing walk. Replacing each hit in place would move the rest of the text once per hit
// (hours for a large file full of hits), so the replaced text is built once, front to back: the
// search goes on in the untouched rest, which stands as it did. Only a whole-word hit right after a
// replacement sees the replacement's last character before it instead of the replaced one.
void replaceHits(QString& text, const TextMatcher& matcher, const QString& replacement, const QString& name,
                 TextBase base, FindRows& rows, const std::function<void(qsizetype at)>& beforeReplace) {
    const QString original = text;
    const qsizetype len = matcher.needle().size();
    const Options options = matcher.options();
    const TextMatcher anyWhere(matcher.needle(), {false, options.matchCase});
    QString out;
    qsizetype src = 0;            // start of the untouched rest in original
    qsizetype lineNo = base.line; // line of lineStart
    qsizetype lineStart = 0;      // start of the line holding the last hit, in out
    qsizetype scanned = 0;        // line ends of out are counted up to here
    bool afterReplacement = false;
    while (true) {
        qsizetype hit = -1;
        if (afterReplacement && options.wholeWord) {
            // A hit at src: its left neighbour is the replacement's last character.
            if (src + len <= original.size() &&
                anyWhere.indexIn(QStringView(original).sliced(src, len)) == 0 &&
                (out.isEmpty() || !isWordChar(out.back())) &&
                (src + len == original.size() || !isWordChar(original[src + len])))
                hit = src;
            else if (src + 1 <= original.size())
                hit = matcher.indexIn(original, src + 1);
        } else {
            hit = matcher.indexIn(original, src);
        }
        if (hit < 0)
            break;
        out.append(QStringView(original).sliced(src, hit - src));
        const qsizetype at = out.size();
        if (beforeReplace)
            beforeReplace(at);
        out.append(replacement);
        src = hit + len;
        afterReplacement = true;
        for (qsizetype i = scanned; i < at; ++i) {
            if (out[i] == u'\n') {
                ++lineNo;
                lineStart = i + 1;
            }
        }
        scanned = at;
        // The line as it stands after this hit's replacement: the rest is still the original.
        qsizetype lineEnd = out.indexOf(u'\n', at);
        QString lineText;
        if (lineEnd >= 0) {
            lineText = out.mid(lineStart, lineEnd - lineStart);
        } else {
            lineEnd = original.indexOf(u'\n', src);
            if (lineEnd < 0)
                lineEnd = original.size();
            lineText = out.mid(lineStart);
            lineText.append(QStringView(original).sliced(src, lineEnd - src));
        }
        rows.append({name, base.position + at, lineNo + 1, at - lineStart + 1, lineText});
    }
    if (!afterReplacement)
        return;
    out.append(QStringView(original).sliced(src));
    text = out;
}

} // namespace

void walkHits(QString& text, const TextMatcher& matcher, const QString* replacement, const QString& name,
              TextBase base, FindRows& rows, const std::function<void(qsizetype at)>& beforeReplace) {
    if (matcher.isEmpty())
        return;
    if (replacement) {
        replaceHits(text, matcher, *replacement, name, base, rows, beforeReplace);
        return;
    }
    const qsizetype step = matcher.needle().size();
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
        // Several hits on one line share its text.
        if (lineEnd < 0 || at > lineEnd) {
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
