/*
 * Writes an HTML table skeleton, or a set of empty CSS rules for it, into the editor at the caret,
 * driven by the box's count fields and option flags. Both writers parse the typed counts through
 * GenCount first. If a count is not a number or the table would be too long, they return a message
 * and write nothing. Only after these checks do they normalise the fields and insert all lines
 * under one UndoStep. readSettings and writeSettings keep the same line order, which is the file
 * format.
 */
#include "core/generators/TableBox.h"

#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/generators/GenCount.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("TableBox", text);
}

// A settings line that holds a count: digits only, else the default stays.
bool countLine(SettingsReader& r, QString& field) {
    QString v;
    qint64 n = 0;
    // Returns false only when no line could be read, which stops the read chain in readSettings. A
    // line that is not a count is still consumed but leaves the field as it was.
    if (!r.text(v))
        return false;
    if (!v.trimmed().isEmpty() && GenCount::parse(v, 0, n))
        field = v.trimmed();
    return true;
}
} // namespace

QString TableBox::rowLinesInfo() {
    return tr("Der startes på ny linje i udskriften efter hvert tr-slut-tag.");
}

QString TableBox::cellTextInfo() {
    return tr("Der skrives XXX i hver celle for tydeliggørelsens skyld.");
}

QString TableBox::writeTable(Tinfotag& taginf) {
    Editor* e = taginf.editor();
    if (!e)
        return {};
    qint64 c = 0, head = 0, body = 0, foot = 0, k = 0;
    if (!GenCount::parse(columns, 1, c) || !GenCount::parse(theadRows, 0, head) ||
        !GenCount::parse(tbodyRows, 0, body) || !GenCount::parse(tfootRows, 0, foot) ||
        !GenCount::parse(colgroupColumns, 0, k))
        return GenCount::notNumberMessage();
    // A column count of 0 is written as one column.
    if (c == 0)
        c = 1;
    const qint64 max = GenCount::maxLines;
    if (c > max || head > max || body > max || foot > max || k > max)
        return GenCount::tooManyMessage();
    // Lines per row: one when each row is a single line, otherwise <tr>, one line per cell and
    // </tr>.
    const qint64 perRow = rowLines ? 1 : c + 2;
    // Line count checked against the limit. With the defaults (4 columns, 1 head row, 1 body row,
    // no colgroup, one line per row) it is 3 + 0 + 2 × 1 + 6 = 11. With a line per cell each row
    // takes 6 lines, giving 3 + 2 × 6 + 6 = 21.
    const qint64 lines = 3 + (k ? k + 2 : 0) + (head + body + foot) * perRow + 6;
    if (lines > max)
        return GenCount::tooManyMessage();
    // Fields are rewritten only after every check has passed, so a refused command leaves what was
    // typed. columns then shows the number used, and blank counts become 0.
    columns = QString::number(c);
    for (QString* f : {&theadRows, &tbodyRows, &tfootRows, &colgroupColumns})
        if (f->trimmed().isEmpty())
            *f = QStringLiteral("0");

    UndoStep step(*e);
    auto line = [&](const QString& s) {
        taginf.InsertLine(s, true, false, false);
    };
    // The class attribute and the span and background values are left empty for the user to fill.
    line(tableClass ? QStringLiteral("<table class=\"\">") : QStringLiteral("<table>"));
    if (!caption.isEmpty())
        line(QStringLiteral("<caption>") + WebText::htmlEscape(caption) + QStringLiteral("</caption>"));
    if (k > 0) {
        line(QStringLiteral("<colgroup>"));
        QString col = QStringLiteral("<col");
        if (colSpan)
            col += QStringLiteral(" span=\"\"");
        if (colStyle)
            col += QStringLiteral(" style=\"") +
                   (colBackground ? QStringLiteral("background-color: #;") : QString()) + u'"';
        col += u'>';
        for (qint64 i = 0; i < k; ++i)
            line(col);
        line(QStringLiteral("</colgroup>"));
    }
    // A section with no rows writes nothing, not even its tag. Head rows use th cells; body and
    // foot rows use td.
    auto section = [&](qint64 rows, bool tag, const QString& name, const QString& cellName) {
        if (rows == 0)
            return;
        if (tag)
            line(u'<' + name + u'>');
        const QString cell = u'<' + cellName + u'>' + (cellText ? QStringLiteral("XXX") : QString()) +
                             QStringLiteral("</") + cellName + u'>';
        for (qint64 r = 0; r < rows; ++r) {
            if (rowLines) {
                QString row = QStringLiteral("<tr>");
                row.reserve(int(9 + c * cell.size()));
                for (qint64 i = 0; i < c; ++i)
                    row += cell;
                line(row + QStringLiteral("</tr>"));
            } else {
                line(QStringLiteral("<tr>"));
                for (qint64 i = 0; i < c; ++i)
                    line(cell);
                line(QStringLiteral("</tr>"));
            }
        }
        if (tag)
            line(QStringLiteral("</") + name + u'>');
    };
    section(head, theadTag, QStringLiteral("thead"), QStringLiteral("th"));
    section(body, tbodyTag, QStringLiteral("tbody"), QStringLiteral("td"));
    section(foot, tfootTag, QStringLiteral("tfoot"), QStringLiteral("td"));
    // The closing tag is the only line inserted with the second flag false.
    taginf.InsertLine(QStringLiteral("</table>"), false, false, false);
    return {};
}

QString TableBox::writeCss(Tinfotag& taginf) {
    Editor* e = taginf.editor();
    if (!e)
        return {};
    qint64 head = 0;
    // Only theadRows is checked, since it is the only count the CSS uses.
    if (!GenCount::parse(theadRows, 0, head))
        return GenCount::notNumberMessage();
    if (theadRows.trimmed().isEmpty())
        theadRows = QStringLiteral("0");
    QStringList rules;
    if (!caption.isEmpty())
        rules << QStringLiteral("caption{}");
    if (theadTag)
        rules << QStringLiteral("thead{}");
    if (tbodyTag)
        rules << QStringLiteral("tbody{}");
    if (tfootTag)
        rules << QStringLiteral("tfoot{}");
    // With head rows, th joins the grouped table rule; without them the grouped rule leaves th
    // out.
    if (head != 0)
        rules << QStringLiteral("table,th,td{}") << QStringLiteral("th,td{}");
    else
        rules << QStringLiteral("table,td{}");
    rules << QStringLiteral("th{}") << QStringLiteral("td{}");
    UndoStep step(*e);
    // Without styleCode only the rules are written, with no style element around them.
    if (styleCode)
        taginf.InsertLine(QStringLiteral("<style type=\"text/css\">"), true, false, false);
    for (const QString& r : rules)
        taginf.InsertLine(r, true, false, false);
    if (styleCode)
        taginf.InsertLine(QStringLiteral("</style>"), false, false, false);
    return {};
}

void TableBox::readSettings(const QString& path) {
    // The reads run in the file's order, and the && chain stops at the first that fails; fields
    // read before it keep their new values.
    SettingsReader r(path);
    if (!r.exists())
        return;
    (void)(r.integer(top) && r.integer(left) && r.flag(theadTag) && r.flag(tbodyTag) && r.flag(tfootTag) &&
           r.flag(tableClass) && r.flag(colSpan) && r.flag(colStyle) && r.flag(colBackground) &&
           r.flag(rowLines) && r.flag(cellText) && r.flag(styleCode) && countLine(r, theadRows) &&
           countLine(r, tbodyRows) && countLine(r, tfootRows) && countLine(r, columns) &&
           countLine(r, colgroupColumns));
}

bool TableBox::writeSettings(const QString& path, QString* error) const {
    // Same order as readSettings. The counts are saved as text, either as typed or as normalised
    // by the last command.
    return SettingsWriter()
        .integer(top)
        .integer(left)
        .flag(theadTag)
        .flag(tbodyTag)
        .flag(tfootTag)
        .flag(tableClass)
        .flag(colSpan)
        .flag(colStyle)
        .flag(colBackground)
        .flag(rowLines)
        .flag(cellText)
        .flag(styleCode)
        .text(theadRows)
        .text(tbodyRows)
        .text(tfootRows)
        .text(columns)
        .text(colgroupColumns)
        .save(path, error);
}
