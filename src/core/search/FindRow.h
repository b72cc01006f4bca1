#pragma once

#include <QList>
#include <QString>

namespace Search {

// One hit of a search: a row of the find box's list.
struct FindRow {
    QString document;       // full file path, or the window caption of a document never saved
    qsizetype position = 0; // characters from 0; a line end counts one
    qsizetype line = 0;     // from 1
    qsizetype column = 0;   // from 1, in characters
    QString text;           // the whole line holding the hit, without its line end (shared by its rows)
    bool operator==(const FindRow&) const = default;
};

using FindRows = QList<FindRow>;

} // namespace Search
