/*
 * Editor commands that work on the whole text or on the selection. Find, replace one and replace
 * all share findForward for matching, with case and whole-word options. The entity commands
 * convert < and > in the selection, and wordForSearch picks the word to search for.
 * documentInformation describes a saved file, and correctCase fixes the case of words in the
 * selection to match texts from a structure file's tree. Each change is wrapped in an UndoStep and
 * marks the editor modified.
 */
#include "core/editor/EditCommands.h"

#include "core/editor/Editor.h"
#include "core/structures/TStruktur.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

namespace EditCommands {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("EditCommands", text);
}

// Whole-word matching counts letters, digits and the underscore as word characters.
bool isMatchWordChar(QChar c) {
    // There are three word tests. This one also accepts non-ASCII letters and digits, isWordChar
    // accepts the hyphen and æ, ø, å, and isCaseWordChar accepts only ASCII letters and digits.
    return c.isLetterOrNumber() || c == u'_';
}

bool isWholeWordAt(const QString& text, qsizetype at, qsizetype len) {
    // A match is whole when the characters on both sides, if any, are not word characters; the
    // start and end of the text count as borders.
    if (at > 0 && isMatchWordChar(text.at(at - 1)))
        return false;
    const qsizetype end = at + len;
    return end >= text.size() || !isMatchWordChar(text.at(end));
}

// First match at or after from that ends at or before limit.
qsizetype findForward(const QString& text, const QString& what, qsizetype from, qsizetype limit,
                      const FindOptions& o) {
    const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Stops once too few characters remain before limit for a match. A match that fails the
    // whole-word test is retried one character further on, so overlapping candidates are not
    // missed.
    while (from <= limit - what.size()) {
        const qsizetype at = text.indexOf(what, from, cs);
        // A match found past limit ends the search, because any later match would lie further
        // still.
        if (at < 0 || at + what.size() > limit)
            return -1;
        if (!o.wholeWord || isWholeWordAt(text, at, what.size()))
            return at;
        from = at + 1;
    }
    return -1;
}

void selectMatch(Editor& editor, qsizetype at, qsizetype len) {
    editor.setSelection(int(at), int(len));
    editor.setFocus();
}

} // namespace

bool find(Editor& editor, const QString& text, const FindOptions& options) {
    if (text.isEmpty())
        return false;
    const QString all = editor.text();
    qsizetype at = -1;
    if (options.down) {
        // Searching down starts just after the selection, so repeating find moves from match to
        // match instead of finding the same one again.
        at = findForward(all, text, editor.selectionStart() + editor.selectionLength(), all.size(), options);
    } else {
        // The last match that ends at or before the start of the selection.
        const qsizetype limit = editor.selectionStart();
        // Scans forward from the start and keeps the last hit. For "ab" in "ab ab ab" with the
        // selection at 6, matches at 0 and 3 are found and 3 is selected.
        for (qsizetype from = 0;;) {
            const qsizetype m = findForward(all, text, from, limit, options);
            if (m < 0)
                break;
            at = m;
            from = m + 1;
        }
    }
    if (at < 0)
        return false;
    selectMatch(editor, at, text.size());
    return true;
}

bool replaceOne(Editor& editor, const QString& text, const QString& replacement, const FindOptions& options) {
    if (text.isEmpty())
        return false;
    const QString all = editor.text();
    // With a selection, the search starts after it; otherwise it starts at the document start, not
    // at the caret.
    const qsizetype from =
        editor.selectionLength() > 0 ? editor.selectionStart() + editor.selectionLength() : 0;
    const qsizetype at = findForward(all, text, from, all.size(), options);
    if (at < 0)
        return false;
    // The undo step is opened only once a match is known, so a miss leaves no empty step.
    UndoStep step(editor);
    editor.setSelection(int(at), int(text.size()));
    editor.replaceSelection(replacement);
    editor.setModified(true);
    editor.setFocus();
    return true;
}

int replaceAll(Editor& editor, const QString& text, const QString& replacement, const FindOptions& options) {
    if (text.isEmpty())
        return 0;
    const QString all = editor.text();
    // Build the changed stretch once and write it as one edit: a document with many matches
    // would otherwise pay for one editor change per match.
    QString middle;
    qsizetype first = -1;
    qsizetype copied = 0;
    int count = 0;
    // Matches do not overlap because searching resumes after each replaced match, so "aa" in "aaa"
    // is replaced once.
    for (qsizetype from = 0;;) {
        const qsizetype at = findForward(all, text, from, all.size(), options);
        if (at < 0)
            break;
        if (first < 0) {
            first = at;
            copied = at;
        }
        // middle collects the untouched text between matches plus each replacement. For "a" to "x"
        // in "a-b-a", first is 0, copied ends at 5 and middle is "x-b-x".
        middle += QStringView(all).mid(copied, at - copied);
        middle += replacement;
        copied = at + text.size();
        from = copied;
        ++count;
    }
    if (count == 0)
        return 0;
    UndoStep step(editor);
    // Only the span from the first match to the end of the last is replaced, and the caret lands
    // after the new text.
    editor.setSelection(int(first), int(copied - first));
    editor.replaceSelection(middle);
    editor.setCaret(int(first + middle.size()));
    editor.setModified(true);
    editor.setFocus();
    return count;
}

QString toEntities(const QString& text) {
    // Only < and > are converted, and & and quotes pass through: "a<b>" becomes "a&lt;b&gt;".
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

QString fromEntities(const QString& text) {
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QStringView rest = QStringView(text).mid(i);
        // Only the two exact lower-case entities are turned back, so "&LT;" and "&amp;" stay as
        // typed.
        if (i + 4 <= n && rest.startsWith(u"&lt;")) {
            out += u'<';
            i += 4;
        } else if (i + 4 <= n && rest.startsWith(u"&gt;")) {
            out += u'>';
            i += 4;
        } else {
            out += text.at(i);
            ++i;
        }
    }
    return out;
}

namespace {

bool swapSelection(Editor& editor, QString (*convert)(const QString&)) {
    if (editor.selectionLength() <= 0)
        return false;
    // The start is saved before replacing, so the converted text can be reselected even though its
    // length changed.
    const int start = editor.selectionStart();
    const QString result = convert(editor.selectedText());
    UndoStep step(editor);
    editor.replaceSelection(result);
    editor.setSelection(start, int(result.size()));
    editor.setModified(true);
    editor.setFocus();
    return true;
}

} // namespace

bool entitiesFromSelection(Editor& editor) {
    return swapSelection(editor, &toEntities);
}

bool charactersFromSelection(Editor& editor) {
    return swapSelection(editor, &fromEntities);
}

bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    // Accepts ASCII letters, digits, the hyphen and æ, ø, å in both cases. Other accented letters
    // end a word.
    return u == u'-' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'Æ' || u == u'Ø' || u == u'Å' || u == u'æ' || u == u'ø' || u == u'å';
}

WordAtCaret wordForSearch(const Editor& editor) {
    WordAtCaret w;
    if (editor.selectionLength() > 0) {
        w.word = editor.selectedText();
        // One trailing space is dropped, and the length follows the trimmed word.
        if (w.word.endsWith(u' '))
            w.word.chop(1);
        w.startpos = editor.selectionStart();
        w.selL = int(w.word.size());
        return w;
    }
    const int lineNo = editor.caretLine();
    const QString line = editor.line(lineNo);
    // The caret's column in its line is clamped into the line, and from then moves back over word
    // characters to the start of the word.
    const int c = std::clamp(editor.caretOffset() - editor.lineStart(lineNo), 0, int(line.size()));
    int from = c;
    while (from > 0 && isWordChar(line.at(from - 1)))
        --from;
    w.word = wordAtCaret(editor, &isWordChar, false);
    // startpos backs up from the selection start by the number of word characters before the
    // caret, which gives where the word begins in the document.
    w.startpos = editor.selectionStart() - (c - from);
    w.selL = int(w.word.size());
    return w;
}

QString documentTypeName(const QString& extension) {
    static const struct {
        const char* ext;
        const char* name;
    } names[] = {{".txt", "Tekst"},       {".html", "Hjemmeside"},         {".xml", "XML"},
                 {".js", "Javascript"},   {".css", "Stylesheet"},          {".asp", "ASP"},
                 {".inc", "Includefile"}, {".rtf", "Rich Text"},           {".wsf", "Window Script File"},
                 {".bat", "Batch file"},  {".vbs", "Visual Basic Script"}, {".ps1", "Powershell script"}};
    // Extensions are compared exactly, case included. Anything not listed, ".htm" among them,
    // gives "ukendt".
    for (const auto& n : names)
        if (extension == QLatin1String(n.ext))
            return QString::fromLatin1(n.name);
    return QStringLiteral("ukendt");
}

QString documentInformation(const QString& fileName, const QString& docExt) {
    if (fileName.isEmpty())
        return tr("Ingen information.\rMulig type: ") + docExt;
    const QFileInfo fi(fileName);
    if (!fi.isFile())
        return {};
    // The suffix gets its dot back for documentTypeName. A file without a suffix passes empty text
    // and so gets "ukendt".
    const QString suffix = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    QString folder = fi.absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // Lines are separated by carriage returns only, and the folder always ends in a slash.
    return tr("Filnavn: ") + fi.fileName() + u'\r' + tr("Mappe: ") + folder + u'\r' +
           tr("Sidst modificeret: ") + QLocale().toString(fi.lastModified().date(), QLocale::ShortFormat) +
           u'\r' + tr("Dokumenttype: ") + documentTypeName(suffix) + u'\r' + tr("Filstørelse: ") +
           QString::number(fi.size()) + tr(" bytes") + u'\r';
}

namespace {

bool isCaseWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

QString correctCaseText(const QString& text, const QStringList& nodeTexts, int* replaced) {
    // Node texts by their lower-case form, in tree order.
    QHash<QString, QStringList> byKey;
    // Spellings are grouped by their lower-case key, each distinct spelling once, in the order the
    // nodes came.
    for (const QString& node : nodeTexts) {
        QStringList& same = byKey[node.toLower()];
        if (!same.contains(node))
            same << node;
    }
    QString out;
    out.reserve(text.size());
    int count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        // Words are runs of ASCII letters and digits; everything else is copied unchanged.
        if (!isCaseWordChar(text.at(i))) {
            out += text.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < n && isCaseWordChar(text.at(j)))
            ++j;
        const QString word = text.mid(i, j - i);
        QString fix = word;
        const auto it = byKey.constFind(word.toLower());
        // The first spelling in the group that differs from the word replaces it and adds one to
        // the count. With the node "getElementById", "getelementbyid(x)" becomes
        // "getElementById(x)" with a count of 1. Words with no matching node stay as they are.
        for (const QString& node : it == byKey.constEnd() ? QStringList() : *it) {
            if (node != word) {
                fix = node;
                ++count;
                break;
            }
        }
        out += fix;
        i = j;
    }
    if (replaced)
        *replaced = count;
    return out;
}

bool correctCase(Editor& editor, const QString& strukturFile, int* replaced) {
    if (editor.selectionLength() <= 0)
        return false;
    TStruktur tree;
    tree.setStrukturfile(strukturFile);
    tree.HentStruktur(); // a missing file leaves the tree empty: nothing is replaced
    QStringList texts;
    for (const StrukturNode* node : tree.nodes())
        texts << node->text();
    const int start = editor.selectionStart();
    int count = 0;
    const QString corrected = correctCaseText(editor.selectedText(), texts, &count);
    // The selection is replaced, under one undo step, only when some word changed. Either way the
    // caret goes to the selection start and true is returned.
    if (count > 0) {
        UndoStep step(editor);
        editor.replaceSelection(corrected);
        editor.setModified(true);
    }
    editor.setCaret(start);
    if (replaced)
        *replaced = count;
    return true;
}

} // namespace EditCommands
