#pragma once

#include <QDateTime>
#include <QString>

class Editor;

// The editing commands that act on the text of a document through the editor seam: find and
// replace, the two special-character swaps, the word for the search field, the document
// information text and the case correction after an information structure.
namespace EditCommands {

struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;
};

// Finds text from the selection in the given direction and selects the match (the editor gets
// the focus). An empty text or no match changes nothing; returns whether a match was selected.
bool find(Editor& editor, const QString& text, const FindOptions& options);
// One replace step: from the end of the selection when text is selected, else from the start of
// the text, downward; the match is selected and replaced.
bool replaceOne(Editor& editor, const QString& text, const QString& replacement, const FindOptions& options);
// Replaces every occurrence in one pass and one undo step; a replacement that holds the search
// text is not searched again. Returns the number of replacements.
int replaceAll(Editor& editor, const QString& text, const QString& replacement, const FindOptions& options);

// "Udskift" and "Annuller": < > to their entities in the selection and back. False (nothing
// changed) without a selection: the caller says "Der skal vælges en tekst!".
bool entitiesFromSelection(Editor& editor);
bool charactersFromSelection(Editor& editor);
QString toEntities(const QString& text);
QString fromEntities(const QString& text);

// The word at the caret for the search field and the word look-ups: the selection less one
// trailing blank, or the word characters around the caret. startpos is where the word begins,
// selL its length.
struct WordAtCaret {
    QString word;
    int startpos = 0;
    int selL = 0;
};
bool isWordChar(QChar c);
WordAtCaret wordForSearch(const Editor& editor);

// The type name that the document information gives for an extension (case counts).
QString documentTypeName(const QString& extension);
// The text of "Dokument information...": five lines for a file on disk, "Ingen information."
// for an unnamed document, empty for a name that is not on disk.
QString documentInformation(const QString& fileName, const QString& docExt);

// Case correction of the selection after the nodes of a structure tree file (depth-first order
// is the order of its lines). False without a selection; the caret goes back to the selection
// start in every other case. replaced (when given) gets the number of words changed.
bool correctCase(Editor& editor, const QString& strukturFile, int* replaced = nullptr);
QString correctCaseText(const QString& text, const QStringList& nodeTexts, int* replaced = nullptr);

} // namespace EditCommands
