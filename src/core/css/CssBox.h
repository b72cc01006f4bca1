#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Tinfotag;

// The CSS box's fields and line forms: four pages of ready-made designs whose values the user picks.
// Every field has a stable key "RULE.FIELD" (FIELD the CSS property it stands for, "FIELD?" its
// include box, other boxes by caption), so the window and the command-line tool share one table.
class CssBox {
public:
    enum class Page { Kontainer, Rulletekst, Starwars, Artikelkolonne };
    enum class Kind { Number, Colour, Text, List, Check };

    struct Field {
        QString key;
        Kind kind;
        QString defaultValue; // Check: "0"/"1"; List: the entry
        QStringList entries;  // List only
        Page page;
        QString group; // Kontainer group caption, or the rule's selector on the other pages
        QString reset; // value of its "<" button; empty: no button
        QString hint;
        QString info; // entry of the information button; empty: none
    };

    enum class Command {
        Bokstype,
        Ramme,
        Boksskygge,
        Baggrundsfarve,
        Position,
        MarginOgPadding,
        Tekstegenskaber,
        Valgte,
        Rulletekst,
        Starwars,
        Artikelkolonne
    };

    // What a command writes: lines from the caret down; the last one without a line break when
    // lastWithoutBreak. A non-empty message means nothing is written and the message is shown.
    struct Output {
        QStringList lines;
        bool lastWithoutBreak = false;
        QString message;
    };

    CssBox();

    static const QList<Field>& fields();
    static const Field* field(const QString& key);
    static QString pageKey(Page page); // "kontainer", "rulletekst", "starwars", "artikelkolonne"
    static QString pageCaption(Page page);
    static int exampleCount(Page page);
    static QStringList exampleHints(Page page);
    static QString previewFileName(Page page);
    static QString previewEntry(Page page); // the entry of structure "CSS" that shows the preview
    static QString previewPage(Page page);  // that entry's page file ("css-kontainer.html" ...)

    QString value(const QString& key) const { return m_values.value(key); }
    bool isOn(const QString& key) const { return m_values.value(key) == QLatin1String("1"); }
    // Sets a field as typed: colours pass the colour rule, numbers must be digits only, lists take
    // one of their entries, boxes 0/1. False (value unchanged) when the key or value is refused.
    bool set(const QString& key, const QString& value);
    void restoreDefaults();

    // The "<" button beside a field.
    void reset(const QString& key);
    // Example button n (from 1) of a page: fills the page's fields. The window then previews.
    void example(Page page, int n);

    Output build(Command command) const;
    // Writes the command's lines through the tag analysis component as one undo step; returns the
    // message to show instead, or an empty text.
    QString write(Command command, Tinfotag& taginf) const;

    // The lines of the page's preview file; false with *message when a number is not whole.
    bool previewLines(Page page, QStringList& lines, QString* message) const;
    // The bytes of the preview file (Windows-1252, CR LF).
    static QByteArray previewBytes(const QStringList& lines);
    // Writes the preview file into folder (replacing it); false with a Danish error.
    bool writePreview(Page page, const QString& folder, QString* error) const;

    static QString nothingText();
    static QString shadowNumberText();

private:
    QStringList bokstype() const;
    QStringList ramme() const;
    bool skygge(QString& line) const;
    QStringList baggrund() const;
    QStringList position() const;
    QStringList marginPadding() const;
    QStringList tekst() const;
    bool valgte(QStringList& out, bool preview) const;
    bool rulletekst(QStringList& out) const;
    bool starwars(QStringList& out) const;
    bool artikel(QStringList& out) const;
    QString px(const QString& key) const { return value(key) + QStringLiteral("px"); }
    void put(const QString& key, const QString& v) { m_values.insert(key, v); }
    void on(const QString& key, bool b) {
        m_values.insert(key, b ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void pageDefaults(Page page, bool onlyNumbersAndTexts);
    void kontainerBorder();
    void kontainerShadow(const QString& type, const QString& h, const QString& v, bool blurOn,
                         const QString& blur, const QString& c1, const QString& c2);

    QHash<QString, QString> m_values;
};
