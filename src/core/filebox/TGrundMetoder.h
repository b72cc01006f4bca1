#pragma once

#include <QString>
#include <QStringList>

// The small routines of the file box that every other layer uses: file kinds by extension,
// list icons, size texts, unique names and path pieces. Pure functions over names and the file
// system, shared by the window, the list pages and dererez-cli.
namespace TGrundMetoder {

// The extension with its dot, lower-cased ("" when the name has none; ".bashrc" has none).
QString extensionOf(const QString& fileName);

bool erDetEnBilledfil(const QString& ext);
bool erDetEnMusikfil(const QString& ext);
bool erDetEnVideofil(const QString& ext);
bool erDetEnEgnetFil(const QString& ext);
bool erDetEnTekstfil(const QString& ext);
// The letters of the kind tests that hold, in the order B M V E T; "-" when none.
QString kindLetters(const QString& ext);

// The list icon of a file by its extension (folders have icon 1).
int fileIcon(const QString& ext);
inline constexpr int folderIcon = 1;

// The size text: value part with unit, then " (" n " bytes)" when bracket is set. Numbers in the
// default locale. Without tb, 13 digits and more stay in GB (the copy and delete summary).
QString sizeText(qint64 n, bool bracket = true, bool tb = true);

// The kind text of the properties window ("Webfil: ") for an extension without its dot.
QString kindText(const QString& extNoDot);
// The properties window's file-type line: kind text, e in capitals, "-fil (.", e, ")".
QString labelFiltype(const QString& fileName);

// p itself when nothing named p exists, else p + suffix + " (i)" for the smallest free i.
QString uniqueFolderName(const QString& path, const QString& suffix = {});
// p itself when nothing named p exists, else folder/stem + suffix + " (i)" + extension.
QString uniqueFileName(const QString& path, const QString& suffix = {});

// The last piece of a path; the root stays "/".
QString getLastDirectory(const QString& path);
// The name a folder shows in the copy and delete questions: the root whole, else its last piece.
QString displayName(const QString& path);
// The parent folder without a trailing separator ("/" for a top-level entry).
QString parentFolder(const QString& path);
// Joins a folder and a name with exactly one separator.
QString joinPath(const QString& folder, const QString& name);

// True when something (a dangling link too) is at path.
bool entryExists(const QString& path);
// True when path is a folder and not a symbolic link to one.
bool isRealFolder(const QString& path);

// Drive kinds: 1 removable, 2 fixed, 3 CD-ROM, 4 RAM disk, 5 network, 0 unknown.
int driveKind(const QString& platformKind);
QString driveTypeName(int kind);

// The path row of a folder: one (caption, path) per piece, starting with the root "/".
struct PathPiece {
    QString caption;
    QString path;
};
QList<PathPiece> pathPieces(const QString& folder);

// Names listed in a folder's ".hidden" file.
QStringList hiddenNames(const QString& folder);
// True for a dot name or a name listed in the folder's ".hidden".
bool isHiddenEntry(const QString& folder, const QString& name);

} // namespace TGrundMetoder
