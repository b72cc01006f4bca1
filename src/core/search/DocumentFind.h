#pragma once

#include "core/search/FindRow.h"
#include "core/search/TextMatcher.h"

#include <functional>

class Editor;

namespace Search {

// Where a text's first character stands in its document.
struct TextBase {
    qsizetype position = 0; // characters before it
    qsizetype line = 0;     // its line, from 0
};

// Walks the hits of text as the find box does: each hit, when replacement is given, is replaced in
// text and the search goes on after the replacement. Lines end in '\n'. beforeReplace(at) is called
// for every hit before text changes. A row per hit, with the line as it stands after the hit's
// replacement.
void walkHits(QString& text, const TextMatcher& matcher, const QString* replacement, const QString& name,
              TextBase base, FindRows& rows, const std::function<void(qsizetype at)>& beforeReplace = {});

// Searches one document through the editor seam, replacing every hit when replacement is given.
// All replacements form one undo step; the caret is put back where it was. Rows are appended
// under name.
void findInEditor(Editor& editor, const QString& name, const TextMatcher& matcher, const QString* replacement,
                  FindRows& rows);

} // namespace Search
