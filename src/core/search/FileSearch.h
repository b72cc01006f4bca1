#pragma once

#include "core/search/FindRow.h"
#include "core/search/TextMatcher.h"

#include <QStringList>

#include <atomic>
#include <functional>

namespace Search {

// True when fileName matches mask, ignoring case: '*' any run, '?' one character, several masks
// separated by ';'. "*.*" matches every name, also one without a point. A mask holding '/' matches
// nothing.
bool maskMatches(const QString& mask, const QString& fileName);

// The files of folder whose names match mask: only the folder's own files, or with recursive its
// sub-folders' too (each folder's files first, then its sub-folders, both by name ignoring case,
// ties by code point; links to folders are not followed). Paths are folder + "/" + name. False when
// the folder itself cannot be read.
bool folderFiles(const QString& folder, const QString& mask, bool recursive, QStringList& files,
                 const std::atomic<bool>* cancel = nullptr);

// Calls visit for each file folderFiles() would list, in its order, with the open folder (for
// openat) and the name as the file system holds it; visit returns false to stop. False when the
// folder itself cannot be read.
using FileVisitor = std::function<bool(int folderFd, const char* name, const QString& path)>;
bool forEachFile(const QString& folder, const QString& mask, bool recursive, const FileVisitor& visit,
                 const std::atomic<bool>* cancel = nullptr);

struct FileOutcome {
    enum Status {
        Searched,    // read (and written when it changed)
        Skipped,     // not a regular file, or binary
        Unreadable,  // message says why
        NotReplaced, // the replacement cannot be written in the file's encoding; message
        WriteFailed, // message says why
        Cancelled,
    };
    Status status = Searched;
    QString message; // Danish, one line
    bool changed = false;
};

// Searches one file (read with the program's encoding detection; a line end counts one position)
// and appends its rows under path. With replacement every hit is replaced as in an open document,
// the encoded replacement spliced into the file's own bytes, and the file written back; a file the
// replacement cannot be written to keeps its bytes and gives no rows.
FileOutcome searchFile(const QString& path, const TextMatcher& matcher, const QString* replacement,
                       FindRows& rows, const std::atomic<bool>* cancel = nullptr);

// The same for a file listed by forEachFile: name is opened in the folder folderFd.
FileOutcome searchFileAt(int folderFd, const char* name, const QString& path, const TextMatcher& matcher,
                         const QString* replacement, FindRows& rows,
                         const std::atomic<bool>* cancel = nullptr);

} // namespace Search
