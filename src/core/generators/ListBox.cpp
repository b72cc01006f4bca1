#include "core/generators/ListBox.h"

#include "core/editor/Editor.h"
#include "core/generators/GenCount.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("ListBox", text);
}

// One list type's skeleton: its open line, one item line and its close line.
struct ListForm {
    const char* open;
    const char* item;
    const char* close;
};
// Rows follow the ListBox::Type order and are looked up by the clamped type.
const ListForm forms[] = {
    {"<ul>", "<li></li>", "</ul>"},
    {"<ol>", "<li></li>", "</ol>"},
    {"<dl>", "<dt></dt><dd></dd>", "</dl>"},
    {"<select>", "<option value=\"\"></option>", "</select>"},
    {"<datalist id=\"\">", "<option value=\"\">", "</datalist>"},
};

// Open line, n items and the close line; with no items the caret waits on an empty line
// between open and close.
QString writeBlock(Tinfotag& taginf, QString& field, const QString& open, const QString& item,
                   const QString& close, const QString& before) {
    // Shared by writeList and writeOptgroup. field is the box's count text and may be rewritten,
    // so the box shows the count that was used.
    Editor* e = taginf.editor();
    if (!e)
        return {};
    qint64 n = 0;
    if (!GenCount::parse(field, 0, n))
        return GenCount::notNumberMessage();
    if (n > GenCount::maxLines)
        return GenCount::tooManyMessage();
    // Only reached when the field parsed; an empty field becomes "0" with no items.
    if (field.trimmed().isEmpty())
        field = QStringLiteral("0");
    UndoStep step(*e);
    if (n > 0) {
        // The extra line before the block (the datalist's input) is written only when there is at
        // least one item. With zero items the open/empty/close form is written without it.
        if (!before.isEmpty())
            taginf.InsertLine(before, true, false, false);
        taginf.InsertLine(open, true, false, false);
        for (qint64 i = 0; i < n; ++i)
            taginf.InsertLine(item, true, false, false);
        taginf.InsertLine(close, false, false, false);
    } else {
        taginf.InsertLine(open, true, true, false);
        taginf.InsertLine(QString(), true, false, false);
        taginf.InsertLine(close, false, false, true);
    }
    return {};
}
} // namespace

QStringList ListBox::typeCaptions() {
    return {tr("Punktliste: ul"), tr("Ordnet liste: ol"), tr("Definitionsliste: dl"), tr("Valgliste: select"),
            tr("Dataliste: datalist")};
}

// An out-of-range type is clamped, so -1 gives "ul" and 9 gives "datalist".
QString ListBox::typeElement(int type) {
    static const char* names[] = {"ul", "ol", "dl", "select", "datalist"};
    return QString::fromLatin1(names[qBound(0, type, 4)]);
}

QString ListBox::writeList(Tinfotag& taginf) {
    const ListForm& f = forms[qBound(0, type, 4)];
    return writeBlock(taginf, items, QString::fromLatin1(f.open), QString::fromLatin1(f.item),
                      QString::fromLatin1(f.close),
                      type == Datalist ? QStringLiteral("<input list=\"\">") : QString());
}

QString ListBox::writeOptgroup(Tinfotag& taginf) {
    return writeBlock(taginf, optgroupItems, QStringLiteral("<optgroup label=\"\">"),
                      QStringLiteral("<option value=\"\"></option>"), QStringLiteral("</optgroup>"), {});
}

QString ListBox::writeCss(Tinfotag& taginf) {
    Editor* e = taginf.editor();
    if (!e)
        return {};
    static const QStringList rules[] = {
        {QStringLiteral("ul{}"), QStringLiteral("ul li{}")},
        {QStringLiteral("ol{}"), QStringLiteral("ol li{}")},
        {QStringLiteral("dl{}"), QStringLiteral("dt{}"), QStringLiteral("dd{}")},
        {QStringLiteral("select{}"), QStringLiteral("select option{}"), QStringLiteral("optgroup{}"),
         QStringLiteral("optgroup option{}")},
        {QStringLiteral("datalist{}"), QStringLiteral("datalist option{}"), QStringLiteral("input{}")},
    };
    QStringList lines;
    // Only the chosen type's group of rules, or all five groups in type order (14 rules), for
    // example 2 for ul or 4 for select.
    if (onlyChosen)
        lines = rules[qBound(0, type, 4)];
    else
        for (const QStringList& r : rules)
            lines += r;
    UndoStep step(*e);
    if (styleCode)
        taginf.InsertLine(QStringLiteral("<style type=\"text/css\">"), true, false, false);
    for (const QString& l : lines)
        taginf.InsertLine(l, true, false, false);
    if (styleCode)
        taginf.InsertLine(QStringLiteral("</style>"), true, false, false);
    return {};
}

// Values are read in the order writeSettings writes them. Reading stops at the first value that
// fails, and the values read before it stay in place.
void ListBox::readSettings(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    int t = type;
    QString a, b;
    qint64 n = 0;
    if (!(r.integer(top) && r.integer(left) && r.flag(onlyChosen) && r.flag(styleCode) && r.integer(t)))
        return;
    // The type is read into a local and applied only when it lies in 0..4, so a bad value leaves
    // the current type and skips the counts.
    if (t < 0 || t > 4)
        return;
    type = t;
    // Each count is taken, trimmed, only when it parses as a count and is not blank. A bad items
    // value also stops optgroupItems from being read.
    if (!r.text(a) || !GenCount::parse(a, 0, n) || a.trimmed().isEmpty())
        return;
    items = a.trimmed();
    if (r.text(b) && GenCount::parse(b, 0, n) && !b.trimmed().isEmpty())
        optgroupItems = b.trimmed();
}

bool ListBox::writeSettings(const QString& path, QString* error) const {
    return SettingsWriter()
        .integer(top)
        .integer(left)
        .flag(onlyChosen)
        .flag(styleCode)
        .integer(type)
        .text(items)
        .text(optgroupItems)
        .save(path, error);
}
