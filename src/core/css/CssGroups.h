#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The CSS group box's data: property groups, their properties and the values of each property,
// read from the program data folder's CSS/Properties and CSS/Values; and what a double click does.
namespace CssGroups {

const QStringList& groups();

// The group's properties in file order; empty when the file is missing or the name is unsafe.
QStringList properties(const QString& programDir, const QString& group);
// The property's values in file order; empty when the file is missing or a name is unsafe.
QStringList values(const QString& programDir, const QString& group, const QString& property);

enum class ValueKind { Units, Colors, Heading, Reference, Value };
ValueKind kind(const QString& value);
// The property a Reference line names (from its fourth character on).
QString referenced(const QString& value);

// What a double click asks of the window: show an information entry, or nothing more.
struct Lookup {
    QString structure;
    QString entry;
    bool isEmpty() const { return entry.isEmpty(); }
};

// A property: "@..." shows its entry of "CSS.txt"; otherwise "p: " is written at the caret.
Lookup propertyDoubleClick(const QString& property, Tinfotag& taginf);
// A value of property: units and colours show their entries, headings do nothing, references are
// left to the window (kind() == Reference), values are written as the line around the caret asks.
Lookup valueDoubleClick(const QString& value, const QString& property, Tinfotag& taginf);

// Dir/alleCssProp.txt: pairs of lines, property then group. The group of word (any case), or empty.
QString findGroup(const QString& alleCssPropFile, const QString& word);

} // namespace CssGroups
