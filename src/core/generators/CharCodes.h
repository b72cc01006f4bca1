#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The character code box ("Tegnkoder"): category files of line pairs (the entry shown, the HTML
// text written for it) under Program/Dir/Unicode/.
class CharCodes {
public:
    struct Category {
        QString button;
        QString hint;
        QString file;
    };
    static QList<Category> categories();
    static QString spanStart(); // <span style="font-family: Arial; font-size: 18pt">

    int top = 8;
    int left = 8;
    QStringList lines; // the loaded file, whole

    // Loads a category file; false, with the list kept, when it is missing or cannot be read.
    bool load(const QString& path);
    QStringList entries() const;
    // The text for entry n; empty with *message set when the entry has no code line.
    QString textFor(int n, bool font, bool space, QString* message) const;
    static QString missingCodeMessage();
    // Writes text at the caret (newLine: as a whole line, the caret on the next line).
    static void write(Tinfotag& taginf, const QString& text, bool newLine);

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
