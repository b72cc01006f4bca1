/*
 * Turns the print box's text fields into margins in centimetres and a copy count, converts the
 * margins into a printable rectangle in printer dots, and filters what is typed into the fields.
 */
#include "core/editor/PrintLayout.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace PrintLayout {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("PrintLayout", text);
}

bool decimal(const QString& s, double& out) {
    // One to four digits, optionally a comma and one to six more: "2,5" passes, while "2,", ",5"
    // and "2.5" fail.
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,4}(,[0-9]{1,6})?$"));
    if (!re.match(s).hasMatch())
        return false;
    QString dot = s;
    dot.replace(u',', u'.');
    bool ok = false;
    out = dot.toDouble(&ok);
    return ok;
}

} // namespace

bool read(const Fields& f, Margins& out, QString* message) {
    // Empty fields are checked before any number, so a blank reports the missing value; out stays
    // untouched on every failure.
    if (f.left.isEmpty() || f.right.isEmpty() || f.top.isEmpty() || f.bottom.isEmpty() ||
        f.copies.isEmpty()) {
        if (message)
            *message = tr("Der mangler en værdi, prøv igen!");
        return false;
    }
    Margins m;
    // Checked in the order left, right, top, bottom; the first bad field is named in the message.
    for (const auto& [text, value] :
         {std::pair{f.left, &m.left}, {f.right, &m.right}, {f.top, &m.top}, {f.bottom, &m.bottom}}) {
        if (!decimal(text, *value)) {
            if (message)
                *message = tr("\"%1\" er ikke et gyldigt tal.").arg(text);
            return false;
        }
    }
    bool ok = false;
    const qlonglong copies = f.copies.toLongLong(&ok);
    if (!ok || copies < 1 || copies > kMaxCopies) {
        if (message)
            *message = tr("Kopiantal skal være et tal fra 1 til %1.").arg(kMaxCopies);
        return false;
    }
    m.copies = int(copies);
    out = m;
    return true;
}

QRect area(const Margins& m, double dpiX, double dpiY, int pageWidth, int pageHeight, int offsetX,
           int offsetY) {
    // Centimetres to dots: 2.5 cm at 600 dpi is 2.5 / 2.54 × 600 ≈ 590.6, rounded to 591.
    const int left = int(std::lround(m.left / 2.54 * dpiX)) - offsetX;
    const int top = int(std::lround(m.top / 2.54 * dpiY)) - offsetY;
    const int right = pageWidth - int(std::lround(m.right / 2.54 * dpiX)) - offsetX;
    const int bottom = pageHeight - int(std::lround(m.bottom / 2.54 * dpiY)) - offsetY;
    if (right <= left || bottom <= top)
        return {};
    // QRect's corner points are inclusive, so the right and bottom edges, which lie just past the
    // area, are taken one less.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QString filterMargin(const QString& typed) {
    QString out;
    // isDigit also accepts digits of other scripts; the test below 128 keeps only 0 to 9.
    for (QChar c : typed)
        if ((c.isDigit() && c.unicode() < 128) || c == u',')
            out += c;
    return out;
}

QString filterCopies(const QString& typed) {
    QString out;
    for (QChar c : typed)
        if (c.isDigit() && c.unicode() < 128)
            out += c;
    return out;
}

} // namespace PrintLayout
