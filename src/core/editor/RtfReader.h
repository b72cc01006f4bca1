#pragma once

#include <QByteArrayView>
#include <QRgb>
#include <QString>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

// The reading half of the rich-text codec, without a text document: an RTF file as paragraphs
// of runs with its font and colour tables. The document reader (Rtf::read) and the conversion to
// HTML both start from it; it needs no GUI library.
namespace Rtf {

// Nesting deeper than this is taken as damaged input.
constexpr int kMaxDepth = 200;

// Indents are kept in twips in the file and in pixels at 96 dpi in the document.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kMaxTwips = 31680; // 22 inches: wider than any page
constexpr int kBulletHang = 360; // the first line of a list item hangs this far left of the text

enum class ListKind { None, Bullet, Decimal };

struct CharProps {
    int font = -1; // -1: the default font (\deff)
    int sizeHalf = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0; // 0: automatic
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int fi = 0;
    int li = 0;
    int ri = 0;
    ListKind list = ListKind::None;
};

struct Run {
    QString text;
    CharProps props;
};

struct Para {
    ParaProps props;
    std::vector<Run> runs;
};

struct Font {
    QString name;
    int charset = -1;
    int cpg = 0;
};

// A paragraph's left margin and first-line indent in pixels, as a text document lays it out: a
// list item's own indent (one step of indentWidth) takes the place of its hanging bullet indent.
struct Margins {
    double left = 0;
    double indent = 0;
};
inline Margins margins(const ParaProps& p, double indentWidth) {
    if (p.list == ListKind::None)
        return {p.li / kTwipsPerPixel, p.fi / kTwipsPerPixel};
    return {std::max(0.0, p.li / kTwipsPerPixel - indentWidth), (p.fi + kBulletHang) / kTwipsPerPixel};
}

// A whole, valid RTF file.
struct Content {
    std::vector<Para> paras; // the last is what follows the last \par (often nothing)
    std::map<int, Font> fonts;
    std::vector<std::optional<QRgb>> colors; // by \cf number; 0 and unset entries are automatic
    int deff = 0;
};

// The bytes begin as an RTF file does ("{\rtf").
bool looksLikeRtf(QByteArrayView bytes);

// Reads RTF into content. False when the bytes are not valid RTF (no RTF header, a group left
// open, nesting too deep, a broken escape); error (when given) then says why.
bool parse(QByteArrayView rtf, Content* content, QString* error = nullptr);

// Characters a document can hold as text. Control characters, paragraph separators and the
// document's own object and frame marks would change its structure.
bool keepChar(char16_t u);
// A font name is one line of plain characters without blanks at its ends.
QString cleanFontName(const QString& name);

} // namespace Rtf
