/*
 * Draws the node pictures of the structure trees at run time, each from a shape, a fill colour and
 * an optional letter, on a transparent 32-pixel pixmap. Each set is built once, on the first call,
 * and kept in a function-local static. general and objects hold ten icons each, whose indices
 * match generalNames and objectNames. reportIcons copies objects and appends two icons, so its
 * indices 0 to 9 agree with objects.
 */
#include "ui/structures/StructurePictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace StructurePictures {

namespace {

// The namespace is no QObject, so this gives the pictures' letters and names the translation
// context "StructurePictures".
QString tr(const char* text) {
    return QCoreApplication::translate("StructurePictures", text);
}

// The outlines that draw can make.
enum class Shape { Book, OpenBook, Badge, Circle, Diamond, Square, Page };

// Pictures are drawn, not loaded: the trees need them before any data folder is known.
QIcon draw(Shape shape, const QColor& colour, const QString& letter = {}) {
    const int s = 32; // drawn large, scaled down by the views
    QPixmap pm(s, s);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Every outline is 2 pixels wide, in the fill colour darkened to 160 percent darkness.
    const QColor edge = colour.darker(160);
    p.setPen(QPen(edge, 2));
    p.setBrush(colour);
    switch (shape) {
    case Shape::Book:
        p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
        // A white spine line near the left edge over the filled book.
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(10, 4), QPointF(10, 28));
        break;
    case Shape::OpenBook: {
        // Two quadrilaterals that meet along x = 16, one for each page.
        QPainterPath left;
        left.moveTo(16, 8);
        left.lineTo(2, 5);
        left.lineTo(2, 26);
        left.lineTo(16, 29);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(16, 8);
        right.lineTo(30, 5);
        right.lineTo(30, 26);
        right.lineTo(16, 29);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        break;
    }
    case Shape::Badge:
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 6, 6);
        break;
    case Shape::Circle:
        p.drawEllipse(QRectF(3, 3, 26, 26));
        break;
    case Shape::Diamond: {
        const QPointF pts[] = {{16, 2}, {30, 16}, {16, 30}, {2, 16}};
        p.drawPolygon(pts, 4);
        break;
    }
    case Shape::Square:
        p.drawRect(QRectF(4, 4, 24, 24));
        break;
    case Shape::Page: {
        const QPointF pts[] = {{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}};
        p.drawPolygon(pts, 5);
        break;
    }
    }
    // A single letter is drawn at 17 pixels and two letters at 12 so that they fit. The text is
    // black on light fills (HSL lightness above 150) and white otherwise: the page colour F4E29A
    // has lightness 199, which gives black, while 2F6FC8 has 123, which gives white.
    if (!letter.isEmpty()) {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(letter.size() > 1 ? 12 : 17);
        p.setFont(f);
        p.setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, letter);
    }
    // Painting is ended before the pixmap is turned into an icon.
    p.end();
    return QIcon(pm);
}

} // namespace

// The index is the picture number stored with a node, so the order must not change.
const QList<QIcon>& general() {
    static const QList<QIcon> icons{
        draw(Shape::Book, QColor(0x2E, 0x9E, 0x4F)),             // 0 Grøn bog
        draw(Shape::Book, QColor(0xC8, 0x32, 0x32)),             // 1 Rød bog
        draw(Shape::Page, QColor(0xF4, 0xE2, 0x9A), tr("E")),    // 2 Eksempel
        draw(Shape::Circle, QColor(0x2F, 0x6F, 0xC8), tr("i")),  // 3 Information
        draw(Shape::Badge, QColor(0xE0, 0x8A, 0x1E), tr("O")),   // 4 Objekt
        draw(Shape::Diamond, QColor(0x8A, 0x4F, 0xC8), tr("M")), // 5 Metode
        draw(Shape::Square, QColor(0x5A, 0x8A, 0x9A), tr("K")),  // 6 Kategori
        draw(Shape::OpenBook, QColor(0xC8, 0x32, 0x32)),         // 7 Rød bog åben
        draw(Shape::Circle, QColor(0x3F, 0xA8, 0xA0), tr("E")),  // 8 Egenskab
        draw(Shape::Square, QColor(0x9A, 0x9A, 0x9A), tr("A")),  // 9 Andet
    };
    return icons;
}

const QStringList& generalNames() {
    static const QStringList names{tr("Grøn bog"), tr("Rød bog"), tr("Eksempel"), tr("Information"),
                                   tr("Objekt"),   tr("Metode"),  tr("Kategori"), tr("Rød bog åben"),
                                   tr("Egenskab"), tr("Andet")};
    return names;
}

// Pictures 3 and 9 are drawn the same way and both called Andet.
const QList<QIcon>& objects() {
    static const QList<QIcon> icons{
        draw(Shape::Badge, QColor(0xE0, 0x8A, 0x1E), tr("O")),   // 0 Objekt
        draw(Shape::Circle, QColor(0x3F, 0xA8, 0xA0), tr("E")),  // 1 Egenskab
        draw(Shape::Diamond, QColor(0x8A, 0x4F, 0xC8), tr("M")), // 2 Metode
        draw(Shape::Square, QColor(0x9A, 0x9A, 0x9A), tr("A")),  // 3 Andet
        draw(Shape::Badge, QColor(0x2F, 0x6F, 0xC8), tr("En")),  // 4 Enum
        draw(Shape::Square, QColor(0x2E, 0x9E, 0x4F), tr("K")),  // 5 Konstant
        draw(Shape::Badge, QColor(0xC8, 0x9A, 0x20), tr("Ks")),  // 6 Keys
        draw(Shape::Circle, QColor(0xC8, 0x9A, 0x20), tr("k")),  // 7 Key
        draw(Shape::Page, QColor(0xF4, 0xE2, 0x9A), tr("T")),    // 8 Tekst
        draw(Shape::Square, QColor(0x9A, 0x9A, 0x9A), tr("A")),  // 9 Andet
    };
    return icons;
}

// The two extra pictures use fixed letters that are not translated.
const QList<QIcon>& reportIcons() {
    static const QList<QIcon> icons = [] {
        QList<QIcon> out = objects();
        out << draw(Shape::Circle, QColor(0xD0, 0x30, 0x30), QStringLiteral("!"))  // 10 fault
            << draw(Shape::Circle, QColor(0x2F, 0x6F, 0xC8), QStringLiteral("i")); // 11 information
        return out;
    }();
    return icons;
}

const QStringList& objectNames() {
    static const QStringList names{tr("Objekt"),   tr("Egenskab"), tr("Metode"), tr("Andet"), tr("Enum"),
                                   tr("Konstant"), tr("Keys"),     tr("Key"),    tr("Tekst"), tr("Andet")};
    return names;
}

} // namespace StructurePictures
