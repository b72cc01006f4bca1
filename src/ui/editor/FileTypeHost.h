#pragma once

#include "core/editor/FileTypeList.h"

#include <QList>
#include <QString>

class Prompter;
class Ttypeform;
class Workspace;

// What the document-type box and the file-type box need from the program around them.
class FileTypeHost {
public:
    virtual ~FileTypeHost() = default;
    virtual const Workspace& workspace() const = 0;
    virtual Prompter& prompter() = 0;
    virtual FileTypeList& fileTypes() = 0;
    // Stores the list, writes typeliste.txt and refills the type boxes.
    virtual void saveFileTypes(const QList<FileTypeList::Entry>& entries) = 0;
    // A new document of the type ("*.html"), from its template when asked.
    virtual void openNewDocument(const QString& pattern, bool fromTemplate) = 0;
    virtual Ttypeform* fileTypeBox() = 0;
    virtual void HelpInfo(const QString& structure, const QString& topic) = 0;
};
