#pragma once

#include <QString>

#include <atomic>

// File-system work of the file box that runs on a worker thread: copying files and trees safely,
// counting and removing trees. Nothing here follows a symbolic link to a folder, and FIFOs,
// sockets and devices are never opened.
namespace FileCopy {

// Shared with the user-interface thread, which shows it and may ask to stop.
struct Progress {
    std::atomic<qint64> fileSize{0};   // the file being copied
    std::atomic<qint64> fileDone{0};   // its bytes copied so far
    std::atomic<qint64> posSize{0};    // bytes of finished files
    std::atomic<int> filesDone{0};     // files (and skipped entries) finished
    std::atomic<int> foldersSeen{0};   // folders counted
    std::atomic<bool> cancel{false};   // "Afbryd": stop after the current chunk, drop its partial copy
    std::atomic<bool> deleting{false}; // removing sources or deleted items
};

enum class Result { Ok, Failed, Cancelled };

// Copies a regular file, a symbolic link (as a link) or skips a special file; dst is written under
// a temporary name beside it, checked and then renamed over dst. Mode and times are kept. With
// flush the data reaches the disk before the rename (a move deletes the source afterwards).
Result copyEntry(const QString& src, const QString& dst, Progress& progress, bool flush,
                 QString* error = nullptr);
// Copies the content of folder src into folder dst (created when missing), replacing files of the
// same names. complete is false when anything was skipped or failed.
Result copyTree(const QString& src, const QString& dst, Progress& progress, bool flush, bool* complete,
                QString* error = nullptr);

// Renames src to dst only when dst does not exist; false otherwise (also across file systems).
bool renameNoReplace(const QString& src, const QString& dst);

// Adds the sizes of the regular files under folder (recursively), the number of files and of
// sub-folders. Unreadable folders count as empty. Symbolic links count as files of size 0.
void countTree(const QString& folder, qint64& bytes, int& files, int& folders, Progress* progress = nullptr);

// Removes a file, a link or a folder tree permanently; links are removed, never followed.
bool removeTree(const QString& path, QString* error = nullptr);

// Sets or clears the read-only state: read-only clears every write bit, writable adds u+w.
bool setReadOnly(const QString& path, bool readOnly);
bool isReadOnly(const QString& path);
// Adds or removes a name in the folder's ".hidden" list (written atomically).
bool setHiddenListed(const QString& folder, const QString& name, bool hidden);

} // namespace FileCopy
