#pragma once

#include <QString>

class Workspace;

// The folders of the code lists. Each ends in '/'.
struct HtmlPaths {
    QString htmllistedir; // category files and the four code-name lists
    QString attributedir; // one attribute file per code, the global lists, the boolean attributes
    QString betweendir;   // one between file per code
    QString valuedir;     // one value file per attribute, optionally per code
    QString backupdir;    // the original lists, restored by the check box

    static HtmlPaths fromWorkspace(const Workspace& workspace);
    // For a Program folder used directly (the shipped data, without a workspace).
    static HtmlPaths fromProgramDir(const QString& programDir);
};

// The file of a list named after a code or an attribute taken from a document, or empty when the
// name cannot be a file name of that folder (a separator, a leading dot, a control character).
// The exact name is preferred; on a case-sensitive file system the lower-case name is tried next,
// since the lists are written in lower case and HTML names ignore case.
QString htmlListFile(const QString& folder, const QString& name,
                     const QString& suffix = QStringLiteral(".txt"));
