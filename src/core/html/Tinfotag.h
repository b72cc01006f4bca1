#pragma once

#include "core/html/HtmlPaths.h"
#include "core/html/HtmlStructure.h"
#include "core/html/ReferenceList.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Editor;

// Where the caret stands relative to the code found by GetTag.
enum TCursorPos {
    cpNone,     // no code found, or not analysed
    cpInside,   // inside a start code, after its '<' and before its '>'
    cpBetween,  // after a complete code, inside the nearest open element that has an end code
    cpInsideEnd // inside an end code, after "</"
};

QString cursorPosName(TCursorPos pos);

// The result of the last analysis. Positions are text positions: the text read with two-character
// line ends, counted from 1.
struct TPosData {
    TCursorPos CurPos = cpNone;
    QString Attribut; // cpInside: the attribute whose quoted value holds the caret
    QString cssKode;  // cpInside: the CSS property before the nearest ':' left of the caret
    QString Tag;      // the code name found
    int PosIndex = 0; // text position of the character left of the caret
    QChar LastChar = u' ';
};

// The font styles GetStyle turns into CSS.
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// The one component through which the program reads and writes HTML in the active document: the
// five reference lists, the tag analysis at the caret, the writers that put codes, attributes and
// values into the document, and the document check (the structure and its five checks).
// It works only through the bound editor and does nothing without one.
class Tinfotag {
public:
    Tinfotag();

    void setEditor(Editor* editor) { m_editor = editor; }
    Editor* editor() const { return m_editor; }

    // The auto-code mode of the active document.
    bool autoKode = false;
    TPosData PosData;
    // A caret offset remembered by UdskrivTekst and InsertLine.
    int cursPos = 0;
    // Progress 0..100 of the structure reading and the checks (and of conversions that use it).
    std::function<void(int)> OnProgress;

    // A between scan that walks back further than this leaves a checkpoint behind: the next
    // analysis reuses what lies before it while that part of the text is unchanged, so typing
    // at the end of a large document stays fast.
    qsizetype checkpointDistance = qsizetype(1) << 16;

    // The five reference lists.
    ReferenceList Nosluttagliste; // UdenSlutkode.txt: codes without end code
    ReferenceList Tagliste;       // MedSlutkode.txt: codes with end code
    ReferenceList AlleTagliste;   // AlleKoder.txt: every known code
    ReferenceList Excludeliste;   // Ekskluderet.txt: codes left out of the structure
    ReferenceList UAttributliste; // _undtagelser.txt: attributes written without a value

    bool LoadNosluttagliste(const QString& file) { return Nosluttagliste.load(file); }
    bool LoadTagliste(const QString& file) { return Tagliste.load(file); }
    bool LoadAlletagliste(const QString& file) { return AlleTagliste.load(file); }
    bool LoadExcludeliste(const QString& file) { return Excludeliste.load(file); }
    bool LoadUAttributliste(const QString& file) { return UAttributliste.load(file); }

    // Remembers the folders and loads the five lists in the start-up order. Missing files leave
    // their lists empty.
    void loadReferenceLists(const HtmlPaths& paths);
    const HtmlPaths& paths() const { return m_paths; }
    void setPaths(const HtmlPaths& paths) { m_paths = paths; }
    // Reloads the list kept in the named file of the Html or Attributes folder (after the check
    // box saved it); false when the name is not one of the five.
    bool reloadList(const QString& fileName);

    // ---- Reading ----
    // Analyses the caret position, fills PosData and returns the code name, or empty.
    QString GetTag();
    QString FindOrd() const;
    QString FindOrdAsp() const;
    QString FindOrdCSS() const;
    QString FindOrdJs() const;
    QString FindOrdAttribut() const;

    // ---- Writing (each one undo step; the document is modified afterwards) ----
    void UdskrivKoder(const QString& s, QChar c, int n);
    void UdskrivKode(const QString& s1, const QString& s2);
    void UdskrivKoden(const QString& s);
    void UdskrivTekst(const QString& s1, QString s2, bool getCurpos, bool setCurpos, bool newLine);
    void InsertLine(QString s, bool newLine, bool defCursPos, bool setCursPos);
    void InsertVbs(const QString& s, int indent);
    // Rewrites a text or RTF file as HTML lines (the HTML output box), reporting progress through
    // OnProgress. False with a Danish error when the file cannot be read.
    bool RTF_HTML(const QString& sourceFile, bool asRtf, const QString& plainFamily, double plainPointSize,
                  QStringList& out, QString* error);
    void udskrivExtern(const QString& s);
    void udskrivAttribut(const QString& aAttribut);
    void udskrivAttValue(const QString& aAttribut, const QString& aValue);
    void udskrivCssValue(const QString& aProp, const QString& aValue);
    // Writes the end code of the element found by the last analysis.
    bool UdskrivSlutkode();
    void InsKode(const QStringList& aTekst, const QString& aKode);
    // The font as family, point size and TFontStyle flags, the colour as GetColor takes it. The
    // QFont/QColor forms are inline so that code without a GUI library (dererez-cli) never needs it.
    void InsFont(const QString& family, int pointSize, int styles, quint32 fontColor,
                 const QStringList& aTekst, const QString& aKode, bool aName, bool aSize, bool aColor);
    void InsFont(const QFont& aFont, const QColor& fontColor, const QStringList& aTekst, const QString& aKode,
                 bool aName, bool aSize, bool aColor) {
        InsFont(aFont.family(), aFont.pointSize() > 0 ? aFont.pointSize() : qRound(aFont.pointSizeF()),
                styleFlags(aFont), colorValue(fontColor), aTekst, aKode, aName, aSize, aColor);
    }
    // Colour values hold red in the lowest byte, then green, then blue.
    static QString GetColor(quint32 col);
    static QString GetColor(const QColor& col) { return GetColor(colorValue(col)); }
    static QString GetStyle(int styles); // TFontStyle flags
    static QString GetStyle(const QFont& font) { return GetStyle(styleFlags(font)); }
    // The colour value (red lowest) of a QRgb or a QColor.
    static quint32 colorValue(QRgb rgb) {
        return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
    }
    static quint32 colorValue(const QColor& col) { return colorValue(col.rgb()); }
    static int styleFlags(const QFont& font) {
        return (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
               (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    }

    // The command "Indsæt slutkode" (Ctrl+K): what it did, so the window can say what the
    // command says.
    enum class SlutkodeResult {
        Written,       // the end code was written
        NoCurrentCode, // status bar: slutkodeNoCodeText()
        NotFound,      // information message: slutkodeNotFoundText()
        Nothing        // the caret is inside a code: nothing happens
    };
    SlutkodeResult InsertSlutkode();
    static QString slutkodeNoCodeText();
    static QString slutkodeNotFoundText();

    // ---- The document check ----
    HtmlStructure& structure() { return m_structure; }
    const HtmlStructure& structure() const { return m_structure; }
    // Reads the structure of the bound document (of its selection when there is one). False,
    // with the tree left as it was, when no editor is bound.
    bool ReadStructure();
    // Runs one check over the structure as last read; the result's status is the check's text.
    HtmlStructure::CheckResult runCheck(HtmlStructure::Check check);
    // The selection that visiting a node of the tree gives in the bound document.
    HtmlStructure::Visit visitNode(int node) const;

private:
    void insert(const QString& s, int caretInInserted);
    int findNth(const QString& s, QChar c, int n) const;
    QString wordAtCaret(bool (*isWordChar)(QChar), bool useSelection) const;
    bool lineContext(QString& line, int& column) const;

    QString betweenScan(QStringView t, qsizetype from);

    // The checkpoint of the between scan: the text up to and including a '<' at position p, and
    // for an analysis that arrives there with balance b, the '<' where it would stop: reach[b].
    struct BetweenCheckpoint {
        QString prefix;
        std::vector<qsizetype> reach;
        quint64 listGeneration = 0;
        bool valid = false;
    };
    BetweenCheckpoint m_checkpoint;
    Editor* m_editor = nullptr;
    HtmlPaths m_paths;
    HtmlStructure m_structure;
};
