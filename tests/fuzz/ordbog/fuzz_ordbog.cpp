// libFuzzer target of the dictionary reader: the input is a word list file and, after NUL bytes,
// words to look up, add and remove, and an explanation text. Any bytes open without crashing; a
// look-up finds what a plain scan of the list finds; a word added is found after the dictionary is
// read again, and a word removed is gone; an explanation file stays in its folder and reads back.
#include "core/notebooks/Dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

// The dictionary's letter case rule, written plainly: compare case-folded UTF-16 units.
char16_t fold(QChar c) {
    return c.toCaseFolded().unicode();
}

int sharedPrefix(const QString& a, const QString& b) {
    int i = 0;
    while (i < a.size() && i < b.size() && fold(a[i]) == fold(b[i]))
        ++i;
    return i;
}

bool equalFolded(const QString& a, const QString& b) {
    return a.size() == b.size() && sharedPrefix(a, b) == a.size();
}

bool lessFolded(const QString& a, const QString& b) {
    const int i = sharedPrefix(a, b);
    if (i < a.size() && i < b.size())
        return fold(a[i]) < fold(b[i]);
    return a.size() < b.size();
}

int countEqual(const QStringList& list, const QString& word) {
    return int(
        std::count_if(list.begin(), list.end(), [&](const QString& w) { return equalFolded(w, word); }));
}

// The look-up by a scan of the whole list.
Dictionary::Found scan(const QStringList& list, const QString& word) {
    Dictionary::Found f;
    if (Dictionary::letterOf(word) < 0)
        return f;
    for (const QString& w : list)
        if (equalFolded(w, word)) {
            f.exact = true;
            f.found = w;
            f.words = {w};
            return f;
        }
    int shared = 0;
    for (const QString& w : list)
        shared = std::max(shared, sharedPrefix(word, w));
    if (shared == 0)
        return f;
    f.found = word.left(shared);
    for (const QString& w : list)
        if (sharedPrefix(f.found, w) == shared)
            f.words.append(w);
    return f;
}

void checkLookup(const Dictionary& d, const QString& word) {
    const Dictionary::Found got = d.lookup(word);
    const Dictionary::Found want = scan(d.words(Dictionary::letterOf(word)), word);
    check(got.exact == want.exact && got.words == want.words);
    // Among equal words the list's first one is found; any of them is a right spelling.
    check(got.exact ? equalFolded(got.found, word) : got.found == want.found);
}

} // namespace

// The words without bytes the codec could not decode. A damaged file's word can hold the odd last
// byte of a UTF-16 file; once other words follow it, it is written as a character, which reads
// back as two escaped units: the bytes stay, the word's text does not (tst_textfile::oddUtf16).
QStringList wordsOfText(QStringList words) {
    words.removeIf([](const QString& w) {
        return std::any_of(w.begin(), w.end(), [](QChar c) { return c.isSurrogate(); });
    });
    return words;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString folder =
        QDir::tempPath() + QStringLiteral("/fuzz-ordbog-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(folder + QStringLiteral("/Forklaringer"));
    check(made);

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    // Words and the explanation as the user types them: without the codec's byte escapes (bytes
    // that did not decode are written back as bytes, which another encoding may read otherwise).
    const auto typed = [&](qsizetype i) {
        QString t = i < parts.size() ? TextFile::decode(parts.at(i)).text : QString();
        t.removeIf(
            [](QChar c) { return c.isSurrogate() || (c.unicode() >= 0xF700 && c.unicode() <= 0xF7FF); });
        return t;
    };
    QStringList words;
    for (qsizetype i = 1; i < parts.size() && i < 4; ++i)
        words << typed(i);
    const QString explanation = typed(4);
    const int letter = words.isEmpty() ? 0 : std::max(Dictionary::letterOf(words.first()), 0);

    for (int n = 0; n < Dictionary::LetterCount; ++n)
        QFile::remove(Dictionary::letterFile(folder, n));
    {
        QFile f(Dictionary::letterFile(folder, letter));
        if (!f.open(QIODevice::WriteOnly) || f.write(parts.at(0)) != parts.at(0).size())
            return 0;
    }

    Dictionary d;
    QStringList problems;
    d.open(folder, false, &problems);
    check(problems.isEmpty());
    const QStringList list = d.words(letter);
    TextFile::Decoded decoded;
    check(TextFile::read(Dictionary::letterFile(folder, letter), decoded));
    const QStringList lines = TextFile::splitLines(decoded.text);
    check(list.size() <= lines.size());
    for (qsizetype i = 1; i < list.size(); ++i)
        check(!lessFolded(list.at(i), list.at(i - 1)));
    for (const QString& w : list)
        check(std::any_of(w.begin(), w.end(), [](QChar c) { return !c.isSpace(); }));

    for (const QString& w : words)
        checkLookup(d, w);
    for (qsizetype i = 0; i < list.size() && i < 16; ++i) {
        checkLookup(d, list.at(i));
        checkLookup(d, list.at(i).toUpper());
        checkLookup(d, list.at(i).left(list.at(i).size() / 2));
    }

    for (const QString& w : words) {
        const int l = Dictionary::letterOf(w);
        const int before = l >= 0 ? countEqual(d.words(l), w) : 0;
        const Dictionary::Change added = d.add(w);
        if (added == Dictionary::Change::Done) {
            check(before == 0);
            Dictionary again;
            again.open(folder, false);
            check(wordsOfText(again.words(l)) == wordsOfText(d.words(l)));
            check(again.lookup(w).exact && again.stored(w) == w);
        } else if (added == Dictionary::Change::Exists) {
            check(before > 0);
        }

        // The explanation file is named after the word, in the explanations folder only.
        const QString file = d.explanationFile(w);
        if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
            fprintf(stderr, "word [%s] explanation file [%s]\n", qPrintable(w), qPrintable(file));
        if (!file.isEmpty()) {
            check(QFileInfo(file).absolutePath() == QDir(d.explanationsFolder()).absolutePath());
            QString error;
            if (d.saveExplanation(w, explanation, &error)) {
                if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
                    fprintf(stderr, "word %s file %s\nwrote [%s]\nread  [%s]\n", qPrintable(w),
                            qPrintable(file), qPrintable(explanation), qPrintable(d.explanation(w)));
                check(d.explanation(w) == explanation);
                check(d.deleteExplanation(w) && !QFileInfo::exists(file));
            }
        }

        if (l < 0)
            continue;
        const int present = countEqual(d.words(l), w);
        const Dictionary::Change removed = d.remove(w);
        check((removed == Dictionary::Change::Missing) == (present == 0));
        if (removed == Dictionary::Change::Done) {
            Dictionary again;
            again.open(folder, false);
            check(countEqual(again.words(l), w) == present - 1);
            check(wordsOfText(again.words(l)) == wordsOfText(d.words(l)));
        }
    }
    return 0;
}
