/*
 * Implements the script box's typing helpers: endCodeFor picks a closing line from the words of a
 * lower-cased, trimmed line; writeEndCode puts that line into the Editor below the opening one;
 * lastWord reads the letters before the caret; and ErDetIkkeTekst counts quotation marks before a
 * position.
 */
#include "core/script/ScriptTyping.h"

#include "core/editor/Editor.h"

#include <QStringList>

QString ScriptTyping::endCodeFor(const QString& raw) {
    const QString line = raw.toLower().trimmed();
    if (line.isEmpty())
        return {};
    const QStringList w = line.split(u' ');
    const qsizetype n = w.size();
    const QString& w1 = w.at(0);
    // At least four words are needed: "if a = b then" opens a block, while "if x then" (three
    // words) gets nothing.
    if (n >= 4 && w1 == QLatin1String("if") && w.last() == QLatin1String("then"))
        return QStringLiteral("End If");
    if (w1 == QLatin1String("function"))
        return QStringLiteral("End Function");
    if (w1 == QLatin1String("sub"))
        return QStringLiteral("End Sub");
    if (w1 == QLatin1String("class"))
        return QStringLiteral("End Class");
    if (w1 == QLatin1String("do")) {
        // "do" alone gets a closing with a condition, "do while x" or "do until x" a bare one; any
        // other do line falls through and gets nothing.
        if (n == 1)
            return QStringLiteral("Loop While");
        if (w.at(1).startsWith(QLatin1String("until")) || w.at(1).startsWith(QLatin1String("while")))
            return QStringLiteral("Loop");
    }
    if (w1 == QLatin1String("for") && n >= 5)
        return QStringLiteral("Next");
    if (w1 == QLatin1String("select") && n <= 4)
        return QStringLiteral("End Select");
    return {};
}

bool ScriptTyping::writeEndCode(Editor& editor, int lno) {
    if (lno < 0 || lno >= editor.lineCount())
        return false;
    const QString closing = endCodeFor(editor.line(lno));
    if (closing.isEmpty())
        return false;
    const int caret = editor.caretOffset();
    UndoStep step(editor);
    // Both insertions are made while step is alive; afterwards the caret offset is set back to
    // what it was before them.
    editor.insertLine(lno + 1, QString());
    editor.insertLine(lno + 2, closing);
    editor.setCaret(caret);
    return true;
}

QString ScriptTyping::lastWord(const Editor& editor, int* start) {
    const int caret = editor.caretOffset();
    const int line = editor.lineFromOffset(caret);
    const int lineStart = editor.lineStart(line);
    const QString text = editor.line(line).left(caret - lineStart);
    qsizetype i = text.size();
    while (i > 0) {
        const QChar c = text.at(i - 1);
        // Only ASCII letters count, so a digit, an underscore or a dot ends the word: with
        // "obj.Name" before the caret the result is "Name", starting 4 past the line start.
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            break;
        --i;
    }
    if (start)
        *start = lineStart + int(i);
    return text.mid(i);
}

bool ScriptTyping::ErDetIkkeTekst(const QString& aTekst, int aPos) {
    // A negative position is clamped to zero, which counts no quotes and so gives true.
    return aTekst.left(std::max(0, aPos)).count(u'"') % 2 == 0;
}
