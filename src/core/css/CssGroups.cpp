/*
 * Reads CSS property groups, their properties and their values from text files under the program
 * folder, and turns double-clicks in those lists into either a help lookup or code written at the
 * editor's caret. Names taken from the lists pass through safeName before they become part of a
 * file path. kind() sorts each value entry, and valueDoubleClick uses that sort to decide what a
 * click does. findGroup searches a separate file for the group that a typed property belongs to.
 */
#include "core/css/CssGroups.h"

#include "core/common/UserName.h"
#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

namespace CssGroups {

namespace {
// A name from a data file becomes a file name: it must be one plain name.
bool safeName(const QString& name) {
    // A name is refused when it is empty or when UserName::check returns something different from
    // it, so only names that check leaves unchanged reach a path.
    return !name.isEmpty() && UserName::check(name) == name;
}

QStringList readList(const QString& path) {
    QStringList lines = TextFile::readLines(path);
    // Blank lines in the data file are dropped so they never show up as list entries.
    lines.removeAll(QString());
    return lines;
}
} // namespace

const QStringList& groups() {
    static const QStringList l{"Animation",
                               "Background and Border",
                               "Basic Box",
                               "Basic User Interface",
                               "Color",
                               "Filter Effects",
                               "Flexible Box Layout",
                               "Font",
                               "Generated Content for Paged Media",
                               "Image values and Replaced Content",
                               "Lists and Counters",
                               "Marquee",
                               "Masking",
                               "Multi-column Layout",
                               "Paged Media",
                               "Speech",
                               "Table",
                               "Text",
                               "Text Decoration",
                               "Transform",
                               "Transitions",
                               "Writing Modes"};
    return l;
}

QStringList properties(const QString& programDir, const QString& group) {
    if (!safeName(group))
        return {};
    // For example, group "Font" reads programDir/CSS/Properties/Font.txt.
    return readList(programDir + QStringLiteral("/CSS/Properties/") + group + QStringLiteral(".txt"));
}

QStringList values(const QString& programDir, const QString& group, const QString& property) {
    if (!safeName(group) || !safeName(property))
        return {};
    return readList(programDir + QStringLiteral("/CSS/Values/") + group + u'/' + property +
                    QStringLiteral(".txt"));
}

// The order of the tests matters: LENGTH, PROCENT and COLOR start with a capital letter, so the
// upper-case heading test would catch them if it came first. Entries such as "Auto" or ":x" count
// as headings, and "1.foo" counts as a reference.
ValueKind kind(const QString& v) {
    if (v == QLatin1String("LENGTH") || v == QLatin1String("PROCENT"))
        return ValueKind::Units;
    if (v == QLatin1String("COLOR"))
        return ValueKind::Colors;
    if (!v.isEmpty() && (v.at(0) == u':' || v.at(0).isUpper()))
        return ValueKind::Heading;
    if (v.size() > 1 && v.at(1) == u'.')
        return ValueKind::Reference;
    return ValueKind::Value;
}

QString referenced(const QString& value) {
    // Cuts off the first three characters, so "1. foo" becomes "foo".
    return value.mid(3);
}

Lookup propertyDoubleClick(const QString& property, Tinfotag& taginf) {
    // At-rules open the help file at their own name; any other property is written as "name: "
    // only when an editor is open.
    if (property.startsWith(u'@'))
        return {QStringLiteral("CSS.txt"), property};
    if (taginf.editor() && !property.isEmpty())
        taginf.UdskrivKoden(property + QStringLiteral(": "));
    return {};
}

Lookup valueDoubleClick(const QString& value, const QString& property, Tinfotag& taginf) {
    switch (kind(value)) {
    case ValueKind::Units:
        return {QStringLiteral("CSS.txt"), QStringLiteral("CSS Units")};
    case ValueKind::Colors:
        return {QStringLiteral("CSS.txt"), QStringLiteral("CSS Colors")};
    case ValueKind::Heading:
    case ValueKind::Reference:
        return {};
    case ValueKind::Value:
        break;
    }
    // Only plain values reach this point; the editor is marked modified and given focus again so
    // typing can go on.
    if (Editor* e = taginf.editor(); e && !value.isEmpty()) {
        taginf.udskrivCssValue(property, value);
        e->setModified(true);
        e->setFocus();
    }
    return {};
}

QString findGroup(const QString& alleCssPropFile, const QString& word) {
    if (word.isEmpty())
        return {};
    const QStringList lines = TextFile::readLines(alleCssPropFile);
    // The file alternates a property line with a group line, so it is read in pairs; the first
    // case-insensitive match wins, and an odd last line is ignored.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        if (lines.at(i).compare(word, Qt::CaseInsensitive) == 0)
            return lines.at(i + 1);
    return {};
}

} // namespace CssGroups
