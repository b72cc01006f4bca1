#pragma once

#include <QString>
#include <QStringList>

class Workspace;

// The sets of structures on disk, shared by the information box, the constructor and the panels.
namespace StructureLists {

// The information structures the program itself uses; the others are home-made.
const QStringList& builtInInformationNames();
bool isBuiltInInformation(const QString& name);

// Folders of Program/Struktur without an extension, sorted ignoring case.
QStringList informationStructures(const Workspace& ws);
// The information structures that are not built in.
QStringList homeMadeInformationStructures(const Workspace& ws);

QString systemObjectListFile(const Workspace& ws); // _strukturliste.txt
QString userObjectListFile(const Workspace& ws);   // _newStrukturliste.txt
// The object structures shipped with the program, as listed.
QStringList systemObjectStructures(const Workspace& ws);
// The object structures the user made, as listed (kept sorted by the constructor).
QStringList userObjectStructures(const Workspace& ws);

// A structure name typed by the user becomes a file or folder name inside Program/Struktur or
// Program/Script. Returns the trimmed name, or an empty string and the Danish message when the
// name cannot be one: empty after trimming, only dots, a separator or a control character.
QString checkedName(const QString& typed, QString* message);

// The file name of a page, typed by the user or taken from a node text: the same rules, with a
// message about file names.
QString checkedFileName(const QString& typed, QString* message);

// Writes the page of an information structure element: Windows-1252 with its charset line when
// the title can be written so, otherwise UTF-8 with a UTF-8 charset line. The title is escaped.
bool writeTemplatePage(const QString& fileName, const QString& title, QString* error);
// The 16 lines of the template for a title and the charset it is written in.
QStringList templateLines(const QString& title, const QString& charset);

} // namespace StructureLists
