#pragma once

#include <QString>

// The counts typed into the generator boxes. They are checked before anything is written, so a
// command either writes everything or nothing.
namespace GenCount {

// More lines than this are refused: the editor would be flooded.
inline constexpr qint64 maxLines = 100000;

// A count field: digits only (blanks around are allowed). False when it holds anything else; an
// empty field gives emptyValue. Very long numbers saturate far above maxLines.
bool parse(const QString& field, qint64 emptyValue, qint64& n);

QString tooManyMessage();   // "For mange linjer: højst 100000."
QString notNumberMessage(); // a field that is not a whole number

} // namespace GenCount
