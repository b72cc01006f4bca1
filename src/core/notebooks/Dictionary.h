#pragma once

#include "core/notebooks/NotebookFile.h"

#include <QString>
#include <QStringList>

#include <array>

class Editor;

// One dictionary ("Ordbog"): 29 word lists by first letter, each sorted ignoring case and tied
// to its file ordliste<N>.txt, and an explanations folder with one text file per word.
class Dictionary {
public:
    static constexpr int LetterCount = 29;

    // The letter number of a word's first character: a-z/A-Z 0..25, æ/Æ 26, ø/Ø 27, å/Å 28;
    // -1 when it has none.
    static int letterOf(QChar first);
    static int letterOf(const QString& word) { return word.isEmpty() ? -1 : letterOf(word.at(0)); }
    // "A" .. "Z", "Æ", "Ø", "Å".
    static QString letterCaption(int letter);

    // Opens the dictionary in folder: creates it and its Forklaringer folder when create is set,
    // then reads the 29 files (missing ones are empty). *problems gets one Danish message per
    // file that could not be read (whole or in part).
    void open(const QString& folder, bool create, QStringList* problems = nullptr);
    // Closes it: no folder, empty lists.
    void clear();
    const QString& folder() const { return m_folder; }
    QString explanationsFolder() const;
    bool isOpen() const { return !m_folder.isEmpty(); }

    const QStringList& words(int letter) const;
    int wordCount() const;

    // A look-up. exact: the list holds the word (ignoring case); found is then its stored
    // spelling and words holds it. Else found is the longest beginning of the word that list
    // words share (empty when none) and words holds every word that begins with it.
    struct Found {
        bool exact = false;
        QString found;
        QStringList words;
    };
    Found lookup(const QString& word) const;
    // The stored spelling of word (ignoring case), or empty.
    QString stored(const QString& word) const;

    enum class Change { Done, Exists, Missing, NoLetter, Refused, Failed };
    // Adds word to its letter's list and saves that list. *error holds a Danish text for
    // Refused (not a possible file name) and Failed (the file could not be written; the list
    // in memory keeps the word).
    Change add(const QString& word, QString* error = nullptr);
    // Removes the stored word equal to word (exact spelling first, else ignoring case) and saves
    // the list; Missing when it is not there.
    Change remove(const QString& word, QString* error = nullptr);

    // The explanation file of word: an existing file whose name equals it ignoring case, else
    // the file of its stored spelling, else of the word. Empty when the word cannot be a name.
    QString explanationFile(const QString& word) const;
    // The explanation text; empty when there is none.
    QString explanation(const QString& word, QString* error = nullptr) const;
    bool saveExplanation(const QString& word, const QString& text, QString* error = nullptr) const;
    // Deletes the explanation file when it exists; false with *error when that fails.
    bool deleteExplanation(const QString& word, QString* error = nullptr) const;

    static QString letterFile(const QString& folder, int letter);

private:
    struct Letter {
        QStringList words;
        NotebookFile file;
    };
    std::array<Letter, LetterCount> m_letters;
    QString m_folder;
};

// Reading the word at the caret for the dictionary.
namespace DictionaryReading {

// "-", digits, A-Z, a-z, Å Æ Ø å æ ø.
bool isWordChar(QChar c);
// A-Z, a-z: a code or attribute name.
bool isCodeChar(QChar c);

struct Word {
    QString word;
    int start = 0;  // offset of the word in the document
    int length = 0; // its length; the place is left as it was for code words
    bool hasPlace = false;
};

// The longest text read around the caret; a longer word or selection is cut there.
constexpr int maxWord = 256;

// The word at the caret: with codeWords the run of A-Z/a-z around the caret (no place);
// otherwise the selection without one trailing blank (its first line only), or the run of word
// characters around the caret. Reads only near the caret.
Word read(const Editor& editor, bool codeWords);

} // namespace DictionaryReading

// The list of user-made dictionaries and the library folder.
namespace DictionaryLibrary {

// "Normal", "Html", "Asp".
QStringList standardNames();
// The built-in dictionaries that may not be deleted: "Html Attributter", "Html Events".
QStringList builtInNames();
// The name kept of a typed one: blanks, "-", digits, A-Z, a-z, Å Æ Ø å æ ø.
QString cleanName(const QString& typed);

} // namespace DictionaryLibrary
