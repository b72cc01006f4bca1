#pragma once

#include <QColor>
#include <QRgb>
#include <QString>

// The one rule for a colour field the user types into: the text is cleaned on every change, and a
// complete "#RRGGBB" also sets the palette. Shared by every box with a colour field.
namespace ColorRule {

// How a text that does not start with '#' is treated.
enum class Prefix {
    BelowHash, // '#' is put in front only when the first character sorts below '#' (blank, control)
    Always,    // '#' is put in front whenever the first character is not '#'
};

// The cleaned text: empty becomes "#", '#' in front as the prefix rule says, then every character
// other than '#', 0-9, A-F and a-f dropped, the rest in upper case. Linear in the length, so a huge
// paste cannot hang the field.
QString clean(const QString& text, Prefix prefix = Prefix::BelowHash);

// True (with *rgb set) when text is exactly "#" and six hex digits.
bool parseRgb(const QString& text, QRgb* rgb);

// "#RRGGBB" in upper-case hex.
QString hexRgb(QRgb rgb);

// The same for QColor, inline so that code without a GUI library never needs it.
inline bool parse(const QString& text, QColor* color) {
    QRgb rgb = 0;
    if (!parseRgb(text, &rgb))
        return false;
    if (color)
        *color = QColor(rgb);
    return true;
}
inline QString hex(const QColor& color) {
    return hexRgb(color.rgb());
}

} // namespace ColorRule
