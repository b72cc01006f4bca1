#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The media box ("Multimedie"): an audio, video or img element with the ticked attributes,
// optionally inside surrounding codes.
class MediaBox {
public:
    enum Element { Audio, Video, Img };
    // The surrounding codes in writing order; tags is a bit set over them.
    static QStringList tagNames();
    static QStringList preloadValues(); // auto, metadata, none
    static QString elementName(int element);

    int top = 8;
    int left = 8;
    int element = Audio;
    unsigned tags = 0;
    bool autoplay = false;
    bool controls = false;
    bool loop = false;
    bool muted = false;
    bool preload = false;
    QString preloadValue = QStringLiteral("auto");
    bool src = false;
    bool alt = false;
    bool title = false;
    bool widthOn = false;
    bool heightOn = false;
    bool posterOn = false;
    QString width; // of the chosen element; empty counts as 0
    QString height;
    QString file; // the chosen element's file field
    QString poster;
    // Remembered in the settings file.
    QString audioWidth = QStringLiteral("0");
    QString audioHeight = QStringLiteral("0");
    QString videoWidth = QStringLiteral("0");
    QString videoHeight = QStringLiteral("0");

    // The media type written for an existing audio file, by its extension; empty for others.
    static QString audioType(const QString& fileName);
    // A file field as an attribute value: an address with "://" is kept, a file name is
    // percent-encoded ("/" kept); both HTML-escaped. Empty gives NONAME.
    static QString srcValue(const QString& field);

    // The lines "Udskriv" writes; relative file names are looked up in folder. A non-empty
    // *message means nothing may be written.
    QStringList lines(const QString& folder, QString* message) const;
    // Writes them at the caret, each as a line, in one undo step; returns the message, if any.
    QString write(Tinfotag& taginf, const QString& folder) const;

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
