#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The list box ("Liste"): list and option group skeletons and their empty CSS rules.
class ListBox {
public:
    enum Type { Ul, Ol, Dl, Select, Datalist };
    static QStringList typeCaptions();
    static QString typeElement(int type);

    int top = 8;
    int left = 8;
    int type = Ul;
    QString items = QStringLiteral("0");
    QString optgroupItems = QStringLiteral("0");
    bool onlyChosen = true;
    bool styleCode = true;

    // Each writes at the caret as one undo step; a non-empty result is a message and nothing
    // was written.
    QString writeList(Tinfotag& taginf);
    QString writeOptgroup(Tinfotag& taginf);
    QString writeCss(Tinfotag& taginf);

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
