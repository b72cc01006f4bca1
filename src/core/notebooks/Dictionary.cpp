/*
 * Holds one dictionary as 29 in-memory word lists, one per first letter, each kept in the
 * case-folding order of lessIgnoringCase and paired with a NotebookFile, so every add or remove
 * rewrites that letter's file at once. lookup, add and remove all binary-search that order, which
 * is why open sorts a list read out of order. Explanation texts live in a subfolder;
 * explanationFile picks the file name, and the read, save and delete functions all go through it.
 * DictionaryReading takes the word at the caret from a widening window of editor text, and
 * DictionaryLibrary filters typed dictionary names.
 */
#include "core/notebooks/Dictionary.h"

#include "core/editor/Editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Dictionary", text);
}

// Case folding with a fast path for ASCII: sorting, searching and prefixes all use this one.
inline char16_t fold(char16_t c) {
    // ASCII capitals are shifted by 32 ('A' 65 becomes 'a' 97); other characters are folded one
    // UTF-16 unit at a time.
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

// The first position whose folded units differ decides; identical units skip folding. When one
// word is the other's beginning the shorter comes first, so "abc" sorts before "ABCd", and words
// differing only in case compare as equivalent.
bool lessIgnoringCase(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = pa[i].unicode();
        const char16_t y = pb[i].unicode();
        if (x == y)
            continue;
        const char16_t fx = fold(x);
        const char16_t fy = fold(y);
        if (fx != fy)
            return fx < fy;
    }
    return a.size() < b.size();
}

bool equalIgnoringCase(const QString& a, const QString& b) {
    // Equal length plus neither word ordered before the other means the two differ only in case.
    return a.size() == b.size() && !lessIgnoringCase(a, b) && !lessIgnoringCase(b, a);
}

// Characters of a and b that agree ignoring case, from the start.
int commonPrefix(const QString& a, const QString& b) {
    // "Tabel" and "table" agree in T/t, a and b, so this gives 3.
    const int n = int(std::min(a.size(), b.size()));
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    int i = 0;
    while (i < n && (pa[i] == pb[i] || fold(pa[i].unicode()) == fold(pb[i].unicode())))
        ++i;
    return i;
}

const QString explanationsName = QStringLiteral("Forklaringer");

} // namespace

// Only these 29 letters count; a word starting with a digit, a dash or another accented letter
// gets -1 and cannot be stored.
int Dictionary::letterOf(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return u - u'a';
    if (u >= u'A' && u <= u'Z')
        return u - u'A';
    switch (u) {
    case u'æ':
    case u'Æ':
        return 26;
    case u'ø':
    case u'Ø':
        return 27;
    case u'å':
    case u'Å':
        return 28;
    default:
        return -1;
    }
}

QString Dictionary::letterCaption(int letter) {
    if (letter >= 0 && letter < 26)
        return QString(QChar(u'A' + letter));
    switch (letter) {
    case 26:
        return QStringLiteral("Æ");
    case 27:
        return QStringLiteral("Ø");
    case 28:
        return QStringLiteral("Å");
    default:
        return {};
    }
}

// Letter 26 (Æ) is kept in "ordliste26.txt" inside folder.
QString Dictionary::letterFile(const QString& folder, int letter) {
    return QDir(folder).filePath(QStringLiteral("ordliste%1.txt").arg(letter));
}

QString Dictionary::explanationsFolder() const {
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(explanationsName);
}

// Each file is reset to a default NotebookFile, dropping its path.
void Dictionary::clear() {
    m_folder.clear();
    for (Letter& l : m_letters) {
        l.words.clear();
        l.file = NotebookFile();
    }
}

void Dictionary::open(const QString& folder, bool create, QStringList* problems) {
    // Clearing first keeps lists of a previously open folder from lingering when a file here
    // cannot be read. Messages are only appended to *problems, never cleared.
    clear();
    m_folder = folder;
    if (create) {
        QDir().mkpath(folder);
        QDir().mkpath(explanationsFolder());
    }
    for (int n = 0; n < LetterCount; ++n) {
        Letter& l = m_letters[size_t(n)];
        l.file.setPath(letterFile(folder, n));
        QStringList lines;
        QString error;
        if (!l.file.read(lines, &error)) {
            if (problems)
                problems->append(error);
            // A file that cannot be read leaves its letter's list empty.
            continue;
        }
        // Blank lines hold no word; every other line stays where the file files it.
        lines.removeIf([](const QString& line) {
            return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
        });
        l.words = std::move(lines);
        // The program writes its lists sorted; only a file edited by hand needs sorting.
        if (!std::is_sorted(l.words.begin(), l.words.end(), lessIgnoringCase))
            std::stable_sort(l.words.begin(), l.words.end(), lessIgnoringCase);
    }
}

const QStringList& Dictionary::words(int letter) const {
    static const QStringList none;
    // A letter out of range gets a reference to a static empty list, so callers may hold the
    // reference.
    return letter >= 0 && letter < LetterCount ? m_letters[size_t(letter)].words : none;
}

int Dictionary::wordCount() const {
    int n = 0;
    for (const Letter& l : m_letters)
        n += int(l.words.size());
    return n;
}

Dictionary::Found Dictionary::lookup(const QString& word) const {
    Found f;
    // Which list is searched is decided by the first character alone.
    const int letter = letterOf(word);
    if (letter < 0)
        return f;
    const QStringList& list = m_letters[size_t(letter)].words;
    // The insertion point is where an equal word would stand, or the first word ordered after it.
    const auto at = std::lower_bound(list.begin(), list.end(), word, lessIgnoringCase);
    if (at != list.end() && equalIgnoringCase(*at, word)) {
        f.exact = true;
        f.found = *at;
        f.words.append(*at);
        return f;
    }
    // In a sorted list the words sharing most of word's beginning stand beside its insertion
    // point, so the neighbours give the longest shared beginning at once.
    int shared = 0;
    if (at != list.end())
        shared = commonPrefix(word, *at);
    if (at != list.begin())
        shared = std::max(shared, commonPrefix(word, *(at - 1)));
    // Example: with "table", "tag" and "tail", "tabs" has its insertion point at "tag" (2 shared)
    // and after "table" (3 shared), so found is "tab".
    if (shared == 0)
        return f;
    f.found = word.left(shared);
    // Every word beginning with found lies in one run starting here; for "tab" the run holds only
    // "table", and "tag" ends it.
    auto from = std::lower_bound(list.begin(), at, f.found, lessIgnoringCase);
    for (auto it = from; it != list.end() && commonPrefix(f.found, *it) == shared; ++it)
        f.words.append(*it);
    return f;
}

QString Dictionary::stored(const QString& word) const {
    const Found f = lookup(word);
    return f.exact ? f.found : QString();
}

Dictionary::Change Dictionary::add(const QString& word, QString* error) {
    const int letter = letterOf(word);
    if (letter < 0) {
        if (error)
            *error = tr("Ordet skal begynde med et bogstav fra A til Å.");
        return Change::NoLetter;
    }
    QString why;
    // The word must pass checkName unchanged, since it may become an explanation file's name.
    if (Notebooks::checkName(word, {}, &why) != word) {
        if (error)
            *error = why.isEmpty() ? tr("Ordet kan ikke bruges som filnavn.") : why;
        return Change::Refused;
    }
    Letter& l = m_letters[size_t(letter)];
    const auto at = std::lower_bound(l.words.begin(), l.words.end(), word, lessIgnoringCase);
    // Words equal ignoring case are not stored twice; the stored spelling stays.
    if (at != l.words.end() && equalIgnoringCase(*at, word))
        return Change::Exists;
    // Inserting at the lower bound keeps the list sorted, so no resort is needed before writing.
    l.words.insert(at, word);
    return l.file.write(l.words, error) ? Change::Done : Change::Failed;
}

Dictionary::Change Dictionary::remove(const QString& word, QString* error) {
    const int letter = letterOf(word);
    if (letter < 0)
        return Change::Missing;
    Letter& l = m_letters[size_t(letter)];
    // The exact spelling is tried first; the case-blind search only runs when it is absent.
    qsizetype i = l.words.indexOf(word);
    if (i < 0) {
        const auto at = std::lower_bound(l.words.begin(), l.words.end(), word, lessIgnoringCase);
        if (at == l.words.end() || !equalIgnoringCase(*at, word))
            return Change::Missing;
        i = at - l.words.begin();
    }
    l.words.removeAt(i);
    return l.file.write(l.words, error) ? Change::Done : Change::Failed;
}

QString Dictionary::explanationFile(const QString& word) const {
    // An empty word is refused too (a null name equals an empty word), or it would get ".txt".
    const QString name = Notebooks::checkName(word);
    if (m_folder.isEmpty() || name.isEmpty() || name != word)
        return {};
    const QString folder = explanationsFolder();
    const QString found = Notebooks::findIgnoringCase(folder, word + QStringLiteral(".txt"));
    if (QFileInfo::exists(found))
        return found;
    const QString spelling = stored(word);
    // With no file yet, a new one takes the dictionary's spelling: typed "html" with "HTML" stored
    // gives "HTML.txt".
    return QDir(folder).filePath((spelling.isEmpty() ? word : spelling) + QStringLiteral(".txt"));
}

QString Dictionary::explanation(const QString& word, QString* error) const {
    const QString path = explanationFile(word);
    if (path.isEmpty())
        return {};
    NotebookFile f(path);
    QString text;
    // A failed read leaves its message in *error and returns whatever text was read, possibly
    // empty.
    f.readText(text, error);
    return text;
}

bool Dictionary::saveExplanation(const QString& word, const QString& text, QString* error) const {
    const QString path = explanationFile(word);
    if (path.isEmpty()) {
        if (error)
            *error = tr("Ordet \"%1\" kan ikke bruges som filnavn.").arg(word);
        return false;
    }
    NotebookFile f(path);
    QString old;
    f.readText(old); // keeps the file's encoding
    return f.writeText(text, error);
}

bool Dictionary::deleteExplanation(const QString& word, QString* error) const {
    const QString path = explanationFile(word);
    // With no file to delete, nothing needs doing, and that counts as success.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return true;
    QFile f(path);
    if (f.remove())
        return true;
    if (error)
        *error = tr("Filen %1 kan ikke slettes:\r%2").arg(QDir::toNativeSeparators(path), f.errorString());
    return false;
}

namespace DictionaryReading {

bool isWordChar(QChar c) {
    const char16_t u = c.unicode();
    return u == u'-' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
           u == u'Å' || u == u'Æ' || u == u'Ø' || u == u'å' || u == u'æ' || u == u'ø';
}

bool isCodeChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

Word read(const Editor& editor, bool codeWords) {
    Word w;
    const int start = editor.selectionStart();
    // For code words any selection is ignored and only the run around the caret counts.
    const int selLength = codeWords ? 0 : editor.selectionLength();
    int index = 0;
    if (selLength > 0) {
        // The selection's first line, as far as a word can reach.
        QString s = editor.lineTextAround(start, 0, std::min(selLength, maxWord), &index);
        // One trailing blank is dropped, as a double-click selection may end with one.
        if (s.endsWith(u' '))
            s.chop(1);
        w.word = s;
        w.start = start;
        w.length = int(s.size());
        w.hasPlace = true;
        return w;
    }
    bool (*accept)(QChar) = codeWords ? isCodeChar : isWordChar;
    // A small window first; a wider one only while the word runs into the window's edge.
    QString around;
    int from = 0, to = 0;
    // The radius grows 32, 128, 256 and stops at maxWord, so at most three reads are made.
    for (int radius = 32;; radius = std::min(maxWord, radius * 4)) {
        around = editor.lineTextAround(start, radius, radius, &index);
        from = index;
        while (from > 0 && accept(around.at(from - 1)))
            --from;
        to = index;
        while (to < around.size() && accept(around.at(to)))
            ++to;
        // The run only counts as cut when it reached the window's edge and the window had its full
        // radius on that side; a run stopped by the line's start or end needs no wider read.
        const bool cutLeft = from == 0 && index == radius;
        const bool cutRight = to == around.size() && around.size() - index == radius;
        if (radius >= maxWord || (!cutLeft && !cutRight))
            break;
    }
    w.word = around.mid(from, to - from);
    if (!codeWords) {
        // The word's offset is the caret's offset less the characters between the word's start and
        // the caret: caret at 100, index 5 and from 2 give 97.
        w.start = start - (index - from);
        w.length = to - from;
        w.hasPlace = true;
    }
    return w;
}

} // namespace DictionaryReading

namespace DictionaryLibrary {

QStringList standardNames() {
    return {QStringLiteral("Normal"), QStringLiteral("Html"), QStringLiteral("Asp")};
}

QStringList builtInNames() {
    return {QStringLiteral("Html Attributter"), QStringLiteral("Html Events")};
}

// Characters outside the word set and the blank are dropped: "Mine ord!" keeps "Mine ord".
QString cleanName(const QString& typed) {
    QString out;
    for (const QChar c : typed) {
        if (c == u' ' || DictionaryReading::isWordChar(c))
            out += c;
    }
    return out;
}

} // namespace DictionaryLibrary
