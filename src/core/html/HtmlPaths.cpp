/*
 * Builds the list folders either from a workspace or from a Program folder with fixed subfolders,
 * and resolves a name taken from a document to an existing list file in one of them, refusing
 * names that could reach outside the folder.
 */
#include "core/html/HtmlPaths.h"

#include "core/shell/Workspace.h"

#include <QFileInfo>

HtmlPaths HtmlPaths::fromWorkspace(const Workspace& workspace) {
    return {workspace.htmllistedir(), workspace.attributedir(), workspace.betweendir(), workspace.valuedir(),
            workspace.backupdir()};
}

HtmlPaths HtmlPaths::fromProgramDir(const QString& programDir) {
    // No Program folder: no lists, rather than paths relative to the working folder.
    if (programDir.isEmpty())
        return {};
    QString p = programDir;
    if (!p.endsWith(u'/'))
        p += u'/';
    // For "/opt/P" this gives "/opt/P/Dir/Html/" and so on, each path ending in '/'.
    return {p + QStringLiteral("Dir/Html/"), p + QStringLiteral("Dir/Attributes/"),
            p + QStringLiteral("Dir/Betweentags/"), p + QStringLiteral("Dir/Values/"),
            p + QStringLiteral("Backup/")};
}

QString htmlListFile(const QString& folder, const QString& name, const QString& suffix) {
    if (folder.isEmpty() || name.isEmpty() || name.startsWith(u'.') || name.size() > 200)
        return {};
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            return {};
    QString f = folder;
    if (!f.endsWith(u'/'))
        f += u'/';
    const QString exact = f + name + suffix;
    if (QFileInfo(exact).isFile())
        return exact;
    const QString lower = f + name.toLower() + suffix;
    // Not tried again when the name is already lower case.
    if (lower != exact && QFileInfo(lower).isFile())
        return lower;
    return {};
}
