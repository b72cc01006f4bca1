#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The text box's settings and its writing: a text wrapped in an element with an inline style for
// font, size, colour, weight and slant.
struct FontBox {
    int top = -1, left = -1, height = -1, width = -1; // -1: centred on the desktop
    QString fontName = QStringLiteral("Verdana");
    int fontSize = 8; // points
    int kode = 1;     // index into kodes(): "div"
    bool medtagStyle = true;
    QString colour = QStringLiteral("#000000");
    bool bold = false;
    bool italic = false;
    bool family = false; // "font-family"
    bool size = false;   // "font-size"
    bool color = false;  // "color"
    int listWidth = -1;

    static const QStringList& kodes();
    QString kodeName() const;

    // font.txt: a missing file keeps the defaults; a line that does not read keeps the defaults
    // from there on; indexes are clamped and the colour cleaned.
    void load(const QString& path);
    bool save(const QString& path, QString* error = nullptr) const;
    QStringList settingsLines() const;

    // The opening tag as it would be written.
    QString openingTag() const;
    // Writes the element with the text (lines split at any line end) into the document.
    void write(Tinfotag& taginf, const QString& text) const;
    // The text the element would hold, for a preview page.
    QString element(const QString& text) const;
};
