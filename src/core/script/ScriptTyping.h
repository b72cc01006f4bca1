#pragma once

#include <QString>

class Editor;

// What the script box does as the user types VBScript: block endings, the word before a dot and
// whether a position lies inside a string.
namespace ScriptTyping {

// The closing line for a line that opens a block, empty when it opens none. The line is cut at
// every single blank, so runs of blanks make empty words, which count.
QString endCodeFor(const QString& line);
// Writes an empty line and the closing line below line lno, the caret staying where it was.
// False when the line opens no block.
bool writeEndCode(Editor& editor, int lno);
// The letters (A-Z, a-z) directly before the caret, with their start offset.
QString lastWord(const Editor& editor, int* start = nullptr);
// True when the first pos characters of text hold an even number of double quotation marks.
bool ErDetIkkeTekst(const QString& aTekst, int aPos);

} // namespace ScriptTyping
