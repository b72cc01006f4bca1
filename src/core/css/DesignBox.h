#pragma once

#include <QString>
#include <QStringList>

class Editor;
class Prompter;
class Tinfotag;

// The design box's fields: a CSS class rule for a column box, and rows of flex columns with or
// without computed widths. Digit-only fields hold their text as typed; colours pass the colour rule.
struct DesignBox {
    int top = 8;
    int left = 8;
    bool tilpas = false; // "Tilpas tekst til spaltebredde"
    bool fordel = false; // "Fordel mellemrum"
    int borderStyle = 4; // index into borderStyles(): "solid"
    int display = 1;     // index into displays(): "flex"
    QString background = QStringLiteral("#FFFFFF");
    QString textColour = QStringLiteral("#000000");
    QString borderWidth = QStringLiteral("0");
    QString radius = QStringLiteral("0");
    QString borderColour = QStringLiteral("#000000");
    QString lodret = QStringLiteral("3");
    QString vandret = QStringLiteral("2");
    QString shadowColour = QStringLiteral("#808080");
    QString margin = QStringLiteral("2");
    QString padding = QStringLiteral("4");
    QString name = QStringLiteral("kontainer");
    QString flexContainer = QStringLiteral("kontainer");
    QString flexColumn = QStringLiteral("spalte");
    QString flexColumns = QStringLiteral("2");
    QString flexRows = QStringLiteral("1");
    bool baggrund = false;
    bool tekst = false;
    bool ramme = false;
    bool skygge = false;
    QString widthClass = QStringLiteral("spalte");
    QString rowWidth = QStringLiteral("600");
    QString widthColumns = QStringLiteral("1");
    QString widthRows = QStringLiteral("1");
    QString height = QStringLiteral("0");
    bool maxWidth = false;
    bool minWidth = true;
    bool styleKode = true; // "Medtag style-kode" (not kept in the settings file)

    static const QStringList& borderStyles();
    static const QStringList& displays();

    // design.txt: a missing file keeps the defaults; a line that does not read keeps the defaults
    // from there on; list indexes are clamped.
    void load(const QString& path);
    bool save(const QString& path, QString* error = nullptr) const;
    QStringList settingsLines() const;

    // The written lines; a non-empty message means nothing is written. Counts of 0 become 1 (in
    // the fields too), and more lines than maxLines are refused.
    QStringList cssLines(QString* message) const;
    QStringList flexLines(QString* message);
    QStringList flexBreddeLines(QString* message);
    // "Egentlig bredde" for the row width; empty when the width is empty or not a number.
    QString egentligBredde() const;

    // Writes lines through the tag analysis component as one undo step; the last line without a
    // line break when lastWithoutBreak.
    static void write(Tinfotag& taginf, const QStringList& lines, bool lastWithoutBreak);

    static constexpr qint64 maxLines = 100000;
    static QString tooManyText();
};

// The design-folder commands of the main window, beside a saved document.
namespace DesignFolder {

QString folderFor(const QString& docFile); // <document folder>/Design og funktioner
QString stylesheetLine();
QString scriptLine();

// Makes the design folder, copies the templates from templateDir (asking before overwriting:
// only "Ja" overwrites) and puts the links into the document's head. Returns a message to show,
// or an empty text.
QString designmappe(const QString& docFile, const QString& templateDir, Tinfotag& taginf, Prompter& prompter);
// Makes "Billeder" beside the document; a message on failure.
QString billedmappe(const QString& docFile);
// The stylesheet or script beside the document, or a message "<path>\nblev ikke fundet.".
QString existingFile(const QString& docFile, const QString& name, QString* message);

} // namespace DesignFolder
