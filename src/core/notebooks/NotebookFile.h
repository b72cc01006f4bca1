#pragma once

#include "core/shell/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The notebooks' list files (projects, topics, word lists, bookmarks, web lists): read whole as
// lines, written back through TextFile's safe write in the encoding they were read in. New files
// are Windows-1252; a text that does not fit there becomes UTF-8 with a byte-order mark.
class NotebookFile {
public:
    NotebookFile() = default;
    explicit NotebookFile(const QString& path) : m_path(path) {}

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }
    TextFile::Encoding encoding() const { return m_encoding; }
    bool exists() const { return m_exists; }

    // Reads the lines; a missing file gives none. False with *error when it exists but cannot
    // be read.
    bool read(QStringList& lines, QString* error = nullptr);
    // Reads the whole text (topic texts and explanations keep their lines as they are).
    bool readText(QString& text, QString* error = nullptr);
    // Writes the lines with CR LF; on failure the old file stays and *error says why in Danish.
    bool write(const QStringList& lines, QString* error = nullptr);
    bool writeText(const QString& text, QString* error = nullptr);

private:
    QString m_path;
    TextFile::Encoding m_encoding = TextFile::Encoding::Windows1252;
    bool m_exists = false;
};

namespace Notebooks {

// The message for a file that was read only in part: it names the file and the skipped lines
// (numbers from 1).
QString damagedMessage(const QString& path, const QList<int>& skippedLines);

// A user-typed name that becomes a file or folder name: UserName's rule, and none of the
// reserved names (compared ignoring case, as a file system that ignores case would). Empty with
// *why when refused.
QString checkName(const QString& typed, const QStringList& reserved = {}, QString* why = nullptr);

// The entry of folder whose name equals fileName ignoring case (the exact name wins), else
// folder/fileName. Names stay as the user knows them on a file system that keeps case.
QString findIgnoringCase(const QString& folder, const QString& fileName);

} // namespace Notebooks
