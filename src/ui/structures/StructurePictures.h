#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>

// The node pictures of the structure trees, by picture number 0 to 9. The general set serves the
// information structures; the object set serves the object structures and the structure "VBS".
namespace StructurePictures {

// 0 "Grøn bog", 1 "Rød bog", 2 "Eksempel", 3 "Information", 4 "Objekt", 5 "Metode", 6 "Kategori",
// 7 "Rød bog åben", 8 "Egenskab", 9 "Andet".
const QList<QIcon>& general();
const QStringList& generalNames();
// 0 "Objekt", 1 "Egenskab", 2 "Metode", 3 "Andet", 4 "Enum", 5 "Konstant", 6 "Keys", 7 "Key",
// 8 "Tekst", 9 "Andet".
const QList<QIcon>& objects();
const QStringList& objectNames();
// The script analysis report: the object pictures, then 10 a fault and 11 a piece of information.
const QList<QIcon>& reportIcons();

} // namespace StructurePictures
