/*
 * Keeps the text box's settings and writes its text as one HTML element. load and settingsLines
 * use the same field order. openingTag and element build the markup for a preview, and write hands
 * the same choices to Tinfotag's InsKode or InsFont to insert into the document. In every path the
 * text is first split into lines and HTML-escaped.
 */
#include "core/css/FontBox.h"

#include "core/common/ColorRule.h"
#include "core/common/WebText.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

#include <QRgb>

#include <algorithm>

namespace {
QStringList escapedLines(const QString& text) {
    // Empty text gives no lines, while a non-empty text always gives at least one line, which may
    // be empty.
    if (text.isEmpty())
        return {};
    QStringList lines = TextFile::splitLines(text);
    if (lines.isEmpty())
        lines << QString();
    for (QString& l : lines)
        l = WebText::htmlEscape(l);
    return lines;
}

// The colour as Tinfotag takes it (red in the lowest byte); black when the text is no colour.
quint32 colourOf(const QString& text) {
    QRgb c = qRgb(0, 0, 0);
    ColorRule::parseRgb(text, &c);
    return Tinfotag::colorValue(c);
}
} // namespace

const QStringList& FontBox::kodes() {
    static const QStringList l{"p", "div", "span", "pre", "blockquote", "fieldset"};
    return l;
}

QString FontBox::kodeName() const {
    // kode is clamped here too, since it is a public field: 7 gives "fieldset" and -1 gives "p".
    return kodes().value(std::clamp(kode, 0, int(kodes().size()) - 1));
}

void FontBox::load(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    // Name, size and kode are read into locals so they can be checked first; the four geometry
    // values go straight into the fields.
    int k = kode, s = fontSize;
    QString c = colour, name = fontName;
    const bool ok = r.integer(top) && r.integer(left) && r.integer(height) && r.integer(width) &&
                    r.text(name) && r.integer(s) && r.integer(k);
    // A blank font name, or one longer than 256 characters, keeps the old name. The size is
    // clamped to 1..1638 and kode to the list even when a later read failed.
    if (!name.trimmed().isEmpty() && name.size() <= 256)
        fontName = name;
    fontSize = std::clamp(s, 1, 1638);
    kode = std::clamp(k, 0, int(kodes().size()) - 1);
    if (!ok)
        return;
    // The colour and the style flags are read only while every earlier line reads, and the colour
    // is cleaned with Prefix::Always.
    if (r.flag(medtagStyle) && r.text(c)) {
        colour = ColorRule::clean(c.left(64), ColorRule::Prefix::Always);
        r.flag(bold) && r.flag(italic) && r.flag(family) && r.flag(size) && r.flag(color) &&
            r.integer(listWidth);
    }
}

QStringList FontBox::settingsLines() const {
    SettingsWriter w;
    w.integer(top).integer(left).integer(height).integer(width).text(fontName).integer(fontSize).integer(
        kode);
    w.flag(medtagStyle)
        .text(colour)
        .flag(bold)
        .flag(italic)
        .flag(family)
        .flag(size)
        .flag(color)
        .integer(listWidth);
    return w.lines();
}

bool FontBox::save(const QString& path, QString* error) const {
    return TextFile::writeLines(path, settingsLines(), error);
}

QString FontBox::openingTag() const {
    if (!medtagStyle)
        return u'<' + kodeName() + u'>';
    QStringList parts;
    if (family)
        parts << QStringLiteral("font-family: ") + WebText::htmlEscape(WebText::cssFontFamily(fontName)) +
                     u';';
    if (size)
        parts << QStringLiteral("font-size: ") + QString::number(fontSize) + QStringLiteral("pt;");
    if (color)
        parts << QStringLiteral("color: ") + Tinfotag::GetColor(colourOf(colour)) + u';';
    // Bold and italic go through Tinfotag::GetStyle, and its text is added only when it is not
    // empty.
    const QString st = Tinfotag::GetStyle((bold ? fsBold : 0) | (italic ? fsItalic : 0));
    if (!st.isEmpty())
        parts << st;
    return u'<' + kodeName() + QStringLiteral(" style=\"") + parts.join(u' ') + QStringLiteral("\">");
}

void FontBox::write(Tinfotag& taginf, const QString& text) const {
    const QStringList lines = escapedLines(text);
    if (!medtagStyle) {
        taginf.InsKode(lines, kodeName());
        return;
    }
    // With style, InsFont receives every choice, including the family, size and color flags.
    taginf.InsFont(fontName, fontSize, (bold ? fsBold : 0) | (italic ? fsItalic : 0), colourOf(colour), lines,
                   kodeName(), family, size, color);
}

QString FontBox::element(const QString& text) const {
    const QStringList lines = escapedLines(text);
    QString s = openingTag();
    for (int i = 0; i < lines.size(); ++i) {
        s += u'\n' + lines.at(i);
        // Lines are joined with <br> except in pre. In a div without style, "a\nb" gives <div>,
        // a<br>, b and </div> on four lines, and empty text gives <div></div>.
        if (i + 1 < lines.size() && kodeName() != QLatin1String("pre"))
            s += QStringLiteral("<br>");
    }
    return s + (lines.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("</") + kodeName() +
           u'>';
}
