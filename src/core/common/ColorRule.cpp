/*
 * Works on colour text of the form "#RRGGBB". clean keeps only '#' and hex digits, uppercased, and
 * may put a '#' in front; parseRgb accepts exactly seven characters and reads them into a QRgb;
 * hexRgb writes a QRgb back as uppercase "#RRGGBB".
 */
#include "core/common/ColorRule.h"

namespace ColorRule {

namespace {
bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
} // namespace

QString clean(const QString& text, Prefix prefix) {
    if (text.isEmpty())
        return QStringLiteral("#");
    QString out;
    out.reserve(std::min<qsizetype>(text.size() + 1, 64));
    const QChar first = text.at(0);
    // With Prefix::Always a '#' is added unless the text starts with one; otherwise it is added
    // only when the first code unit is below '#'. So " ab" gives "#AB" in both cases, while "ab"
    // gives "#AB" with Always and "AB" without it.
    if (prefix == Prefix::Always ? first != u'#' : first.unicode() < u'#')
        out += u'#';
    for (QChar c : text)
        if (c == u'#' || isHex(c))
            out += c.toUpper();
    return out;
}

bool parseRgb(const QString& text, QRgb* rgb) {
    if (text.size() != 7 || text.at(0) != u'#')
        return false;
    for (int i = 1; i < 7; ++i)
        if (!isHex(text.at(i)))
            return false;
    // rgb may be null to only check the format.
    if (rgb)
        *rgb = qRgb(text.mid(1, 2).toInt(nullptr, 16), text.mid(3, 2).toInt(nullptr, 16),
                    text.mid(5, 2).toInt(nullptr, 16));
    return true;
}

QString hexRgb(QRgb rgb) {
    return QStringLiteral("#%1%2%3")
        .arg(qRed(rgb), 2, 16, QChar(u'0'))
        .arg(qGreen(rgb), 2, 16, QChar(u'0'))
        .arg(qBlue(rgb), 2, 16, QChar(u'0'))
        .toUpper();
}

} // namespace ColorRule
