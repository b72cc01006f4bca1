/*
 * Decides how to open a file from its lower-cased extension. An empty name means a new document.
 * The fixed external and excluded lists are checked before the file type list. So ".png" opens in
 * the desktop's program even if the list calls it text, and any extension none of them knows leads
 * to a question.
 */
#include "core/shell/OpenDispatch.h"

#include "core/editor/FileTypeList.h"

#include <QFileInfo>
#include <QStringList>

namespace OpenDispatch {

QString extensionOf(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the file name part is searched, so a dot in a folder name is ignored. "a/b.tar.GZ"
    // gives ".gz", "README" gives "", and ".bashrc" gives ".bashrc".
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

Action classify(const QString& fileName, const FileTypeList& types) {
    if (fileName.isEmpty())
        return Action::NewDocument;
    static const QStringList external{".exe",  ".mp3", ".mp4",  ".m4v", ".avi", ".mov", ".wmv", ".mpg",
                                      ".ts",   ".m4a", ".wpl",  ".bmp", ".jpg", ".ico", ".gif", ".png",
                                      ".jpeg", ".tif", ".tiff", ".emf", ".wmf", ".mdb"};
    static const QStringList excluded{".dfs", ".opt", ".opx", ".dll", ".ocx", ".url"};
    const QString ext = extensionOf(fileName);
    if (external.contains(ext))
        return Action::OpenExternal;
    if (excluded.contains(ext))
        return Action::Ignore;
    if (types.isTextType(ext))
        return Action::OpenText;
    return Action::AskUnknown;
}

QString typeFromPattern(const QString& pattern) {
    // Only the first character is dropped, so "*.html" gives ".html". The pattern's form is not
    // checked.
    return pattern.mid(1);
}

} // namespace OpenDispatch
