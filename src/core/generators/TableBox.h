#pragma once

#include <QString>
#include <QStringList>

class Tinfotag;

// The table box ("Skema"): a table skeleton with placeholder cells and its empty CSS rules.
// Counts are the fields as typed; a command normalises them as the box shows them afterwards.
class TableBox {
public:
    int top = 8;
    int left = 8;
    QString columns = QStringLiteral("4");
    QString theadRows = QStringLiteral("1");
    QString tbodyRows = QStringLiteral("1");
    QString tfootRows = QStringLiteral("0");
    QString colgroupColumns = QStringLiteral("0");
    QString caption;
    bool theadTag = false;
    bool tbodyTag = false;
    bool tfootTag = false;
    bool tableClass = false;
    bool colSpan = false;
    bool colStyle = false;
    bool colBackground = false;
    bool rowLines = true;
    bool cellText = true;
    bool styleCode = true;

    // Each writes at the caret as one undo step; a non-empty result is a message and nothing
    // was written.
    QString writeTable(Tinfotag& taginf);
    QString writeCss(Tinfotag& taginf);

    static QString rowLinesInfo();
    static QString cellTextInfo();

    void readSettings(const QString& path);
    bool writeSettings(const QString& path, QString* error = nullptr) const;
};
