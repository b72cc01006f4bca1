#pragma once

#include <QRect>
#include <QString>

// The fields of the print box and the printable area they give on a page.
namespace PrintLayout {

struct Fields {
    QString left = QStringLiteral("2,5");
    QString right = QStringLiteral("1");
    QString top = QStringLiteral("2");
    QString bottom = QStringLiteral("1,5");
    QString copies = QStringLiteral("1");
};

struct Margins {
    double left = 0, right = 0, top = 0, bottom = 0; // centimetres
    int copies = 1;
};

// The highest number of copies one command prints.
constexpr int kMaxCopies = 999;

// Reads the fields: a decimal number with a comma for each margin, a whole number of copies.
// False with the Danish message to show when a field is empty or not a number.
bool read(const Fields& fields, Margins& out, QString* message);

// The printable area in printer dots: each margin converted at the printer's resolution, less
// the printer's physical offset of the printable area. Empty when nothing is left to print on.
QRect area(const Margins& m, double dpiX, double dpiY, int pageWidth, int pageHeight, int offsetX = 0,
           int offsetY = 0);

// Keeps only what a margin field accepts (digits and the comma) or the copies field (digits).
QString filterMargin(const QString& typed);
QString filterCopies(const QString& typed);

} // namespace PrintLayout
