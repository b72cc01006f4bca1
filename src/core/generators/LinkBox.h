#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The link box ("Links"): anchors, a stylesheet link or a script element, and the link CSS.
class LinkBox {
public:
    enum Kind { AName, AHref, AHrefBr, Stylesheet, Script };
    static QStringList kindCaptions();
    // The surrounding tags in writing order; tags is a bit set over them.
    static QStringList tagNames();
    static QStringList targetValues();

    int top = 8;
    int left = 8;
    int kind = AHref;
    unsigned tags = 0;
    QString link;
    QString text;
    QString count = QStringLiteral("1");
    bool withTarget = false;
    QString target = QStringLiteral("_blank");
    bool styleCode = false;

    // Each writes at the caret as one undo step; a non-empty result is a message and nothing
    // was written.
    QString writeLinks(Tinfotag& taginf);
    void writeCss(Tinfotag& taginf);

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
