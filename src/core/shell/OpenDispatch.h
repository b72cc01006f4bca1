#pragma once

#include <QString>

class FileTypeList;

// What the open dispatcher does with a file, decided from its extension alone.
namespace OpenDispatch {

enum class Action {
    NewDocument,  // no file name: a new, empty document of the given type
    OpenExternal, // programs, media, pictures and databases: the desktop's program
    Ignore,       // excluded types
    OpenText,     // a text type: a document window
    AskUnknown,   // ask whether it is a text file
};

// Lower-case extension with its point ("" when none).
QString extensionOf(const QString& fileName);
Action classify(const QString& fileName, const FileTypeList& types);
// The type of a new document from a pattern such as "*.html": ".html".
QString typeFromPattern(const QString& pattern);

} // namespace OpenDispatch
