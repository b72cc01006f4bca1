#pragma once

#include <QString>

// The one rule for a name the user types that becomes a file or folder name (projects, topics,
// words, dictionaries, structures, connections, icon types, renamed files ...).
namespace UserName {

enum class Kind {
    File,      // a file or folder name
    Structure, // a structure name: also refused when it holds a dot (such a structure is never listed)
};

// The trimmed name, or an empty string when it is refused: empty after trimming, "." or "..",
// holding "/", "\" or a control character (and, for structures, a dot). *why gets a Danish reason.
QString check(const QString& typed, Kind kind = Kind::File, QString* why = nullptr);

// True when the trimmed name passes check().
inline bool isValid(const QString& typed, Kind kind = Kind::File) {
    return !check(typed, kind).isEmpty();
}

} // namespace UserName
