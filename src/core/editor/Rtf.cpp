/*
 * Reads RTF into a QTextDocument and writes one back. read passes the bytes to parse and, only on
 * success, build turns the parsed paragraphs and runs into blocks, lists and character formats.
 * write runs a Writer, which emits the body first while collecting fonts and colours. The font and
 * colour tables are then put in front, because their indexes are known only once the body is done.
 */
#include "core/editor/Rtf.h"

#include "core/shell/TextFile.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <map>
#include <tuple>

namespace Rtf {

namespace {

// ---------------------------------------------------------------- building the document

QTextCharFormat charFormat(const Content& r, const CharProps& p) {
    QTextCharFormat f;
    // A negative font index means the document's default font (deff); an unknown index or an empty
    // name leaves the family unset.
    const auto it = r.fonts.find(p.font < 0 ? r.deff : p.font);
    if (it != r.fonts.end() && !it->second.name.isEmpty())
        f.setFontFamilies(QStringList{it->second.name});
    // Sizes are in half points: 24 gives 12 pt.
    f.setFontPointSize(p.sizeHalf / 2.0);
    f.setFontWeight(p.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(p.italic);
    f.setFontUnderline(p.underline);
    f.setFontStrikeOut(p.strike);
    // Colour 0 and any missing or unset table entry keep the default colour.
    if (p.color > 0 && size_t(p.color) < r.colors.size() && r.colors[size_t(p.color)])
        f.setForeground(QColor(*r.colors[size_t(p.color)]));
    return f;
}

void build(const Content& r, QTextDocument* doc) {
    doc->clear();
    QTextCursor cur(doc);
    cur.beginEditBlock();
    const double indentWidth = doc->indentWidth();
    QTextList* list = nullptr;
    ListKind listKind = ListKind::None;
    std::map<std::tuple<int, int, bool, bool, bool, bool, int>, QTextCharFormat> formats;
    bool first = true;
    for (const Para& p : r.paras) {
        QTextBlockFormat bf;
        bf.setAlignment(p.props.align);
        // The right margin is divided by kTwipsPerPixel, the inverse of the writer's
        // multiplication.
        bf.setRightMargin(p.props.ri / kTwipsPerPixel);
        const Margins m = margins(p.props, indentWidth);
        bf.setLeftMargin(m.left);
        bf.setTextIndent(m.indent);
        // After clear() the document already holds one empty block, so the first paragraph formats
        // that block; inserting would leave an empty paragraph on top.
        if (first)
            cur.setBlockFormat(bf);
        else
            cur.insertBlock(bf);
        first = false;
        // Consecutive paragraphs of the same list kind join one QTextList; a paragraph without a
        // list ends it, and a change of kind starts a new list.
        if (p.props.list == ListKind::None) {
            list = nullptr;
        } else if (list && listKind == p.props.list) {
            list->add(cur.block());
        } else {
            QTextListFormat lf;
            lf.setStyle(p.props.list == ListKind::Bullet ? QTextListFormat::ListDisc
                                                         : QTextListFormat::ListDecimal);
            lf.setIndent(1);
            list = cur.createList(lf); // adds the list to the block format, margins stay
            listKind = p.props.list;
        }
        for (const Run& run : p.runs) {
            // Documents use few formats; making each once keeps long files fast.
            const auto key =
                std::make_tuple(run.props.font, run.props.sizeHalf, run.props.bold, run.props.italic,
                                run.props.underline, run.props.strike, run.props.color);
            // The key holds every run property charFormat reads, so equal keys always give equal
            // formats.
            auto it = formats.find(key);
            if (it == formats.end())
                it = formats.emplace(key, charFormat(r, run.props)).first;
            cur.insertText(run.text, it->second);
        }
    }
    // The edit block makes the whole build a single undo step of the document.
    cur.endEditBlock();
}

// ---------------------------------------------------------------- writing

// Characters of code page 1252 above 127, by Unicode value.
const QHash<char16_t, unsigned char>& cp1252() {
    // Each byte 0x80 to 0xFF is decoded through TextFile::decode and, when it gives exactly one
    // character, that character maps back to the byte; the table is built once, on first use.
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString s = TextFile::decode(QByteArray(1, char(b))).text;
            if (s.size() == 1)
                t.insert(s[0].unicode(), static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc) {}
    QByteArray run();

private:
    void word(const char* w) {
        m_out += '\\';
        m_out += w;
        m_delim = true;
    }
    void word(const char* w, int param) {
        word(w);
        m_out += QByteArray::number(param);
    }
    void text(QStringView s);
    int fontIndex(const QString& family);
    static QByteArray fontName(const QString& name);
    int colorIndex(const QColor& c);
    void writeFormat(const QTextCharFormat& f);

    const QTextDocument* m_doc;
    QByteArray m_out;
    bool m_delim = false; // a control word was written last: a blank ends it before text
    QStringList m_fonts;
    QList<QColor> m_colors;
    // -1 while no bullet list is seen; -2 once one is, while the body marks its index with the
    // byte 0x01; then the real index.
    int m_symbolFont = -1;

    // The last written value of each property, -1 at first so the first run writes them all;
    // writeFormat emits only what changed.
    struct State {
        int font = -1, half = -1, color = -1;
        int bold = -1, italic = -1, underline = -1, strike = -1;
    } m_state;
};

void Writer::text(QStringView s) {
    const auto& table = cp1252();
    static const char hex[] = "0123456789abcdef";
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        // Characters keepChar rejects are dropped, except the line breaks, which become \line.
        if (!keepChar(u) && u != '\n' && u != '\r')
            continue; // nothing to show as text
        // A blank ends the control word before plain text; an escape needs none.
        const bool plain = u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}';
        // Example: after "\b" the text "Hi" is written "\b Hi", while "\b\{" needs no blank.
        if (m_delim && plain)
            m_out += ' ';
        m_delim = false;
        if (plain) {
            m_out += char(u);
        } else if (u == '\\' || u == '{' || u == '}') {
            m_out += '\\';
            m_out += char(u);
        } else if (u == '\t') {
            word("tab");
        } else if (u == 0x2028 || u == '\n' || u == '\r') {
            word("line");
        } else if (u == 0x00A0) {
            m_out += "\\~";
        } else if (u == 0x00AD) {
            m_out += "\\-";
        } else if (u == 0x2011) {
            m_out += "\\_";
        } else if (auto it = table.constFind(u); it != table.constEnd()) {
            // Other characters of the code page go out as \' and the byte in two hex digits.
            m_out += "\\'";
            m_out += hex[*it >> 4];
            m_out += hex[*it & 15];
        } else {
            m_out += "\\u";
            m_out += QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
            m_out += '?';
        }
    }
}

// A font table entry ends at ';', so one in the name is written as its code.
QByteArray Writer::fontName(const QString& name) {
    const auto& table = cp1252();
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    for (QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u > 0x20 && u < 0x7F && u != ';') {
            // Printable ASCII other than ';' goes as is, and the blank is kept, so names with
            // spaces survive.
            out += char(u);
        } else if (u == ' ') {
            out += ' ';
        } else if (auto it = table.constFind(u); it != table.constEnd() || u == ';') {
            // ';' is written as its code, \'3b, like the code page characters.
            const unsigned char b = u == ';' ? ';' : *it;
            out += "\\'";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += "\\u";
            out += QByteArray::number(u > 32767 ? int(u) - 65536 : int(u));
            out += '?';
        }
    }
    return out;
}

int Writer::fontIndex(const QString& family) {
    // Families are matched by exact name; the index is the place in the table, with 0 the default
    // font that run adds first.
    const qsizetype i = m_fonts.indexOf(family);
    if (i >= 0)
        return int(i);
    m_fonts.append(family);
    return int(m_fonts.size() - 1);
}

int Writer::colorIndex(const QColor& c) {
    const QColor rgb = c.toRgb();
    // Colours match by RGB value; indexes start at 1 because the colour table opens with an empty
    // entry, which \cf0 selects as the default.
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        if (m_colors[i].rgb() == rgb.rgb())
            return int(i) + 1;
    m_colors.append(rgb);
    return int(m_colors.size());
}

void Writer::writeFormat(const QTextCharFormat& f) {
    const QFont def = m_doc->defaultFont();
    QString family = f.hasProperty(QTextFormat::FontFamilies)
                         ? f.property(QTextFormat::FontFamilies).toStringList().value(0)
                         : QString();
    family = cleanFontName(family);
    // A format without a family takes the document's default font.
    if (family.isEmpty())
        family = cleanFontName(def.family());
    const int font = fontIndex(family);
    double pt = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : def.pointSizeF();
    // A size of 0 or less falls back to 12 pt.
    if (pt <= 0)
        pt = 12;
    // Half points, clamped to 2 to 3276: 10.5 pt becomes 21.
    const int half = std::clamp(int(std::lround(pt * 2)), 2, 3276);
    // Any weight above Medium counts as bold.
    const int bold = f.fontWeight() > QFont::Medium;
    const int italic = f.fontItalic();
    const int underline = f.fontUnderline();
    const int strike = f.fontStrikeOut();
    // 0 stands for no foreground brush and is written as \cf0.
    int color = 0;
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        color = colorIndex(f.foreground().color());

    if (font != m_state.font)
        word("f", font);
    if (half != m_state.half)
        word("fs", half);
    if (bold != m_state.bold)
        bold ? word("b") : word("b0");
    if (italic != m_state.italic)
        italic ? word("i") : word("i0");
    if (underline != m_state.underline)
        underline ? word("ul") : word("ulnone");
    if (strike != m_state.strike)
        strike ? word("strike") : word("strike0");
    if (color != m_state.color)
        word("cf", color);
    m_state = {font, half, color, bold, italic, underline, strike};
}

QByteArray Writer::run() {
    m_fonts.append(cleanFontName(m_doc->defaultFont().family()));
    const double indentWidth = m_doc->indentWidth();

    QByteArray body;
    // word() and text() write into m_out; after the loop the body is swapped out, so m_out can
    // take the header, which needs the fonts and colours gathered meanwhile.
    std::swap(body, m_out);
    m_out.clear();
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        // \pard resets the paragraph properties, so every block writes its own alignment and
        // indents.
        word("pard");
        double left = bf.leftMargin();
        double indent = bf.textIndent();
        if (QTextList* list = b.textList()) {
            const QTextListFormat lf = list->format();
            // A list block's left margin grows by the list's indent levels (at least one) times
            // the document's indent width, and its first-line indent shrinks by the bullet hang.
            left += std::max(1, lf.indent()) * indentWidth;
            const int hang = kBulletHang;
            indent = indent - hang / kTwipsPerPixel;
            const bool numbers = lf.style() == QTextListFormat::ListDecimal ||
                                 lf.style() == QTextListFormat::ListLowerAlpha ||
                                 lf.style() == QTextListFormat::ListUpperAlpha ||
                                 lf.style() == QTextListFormat::ListLowerRoman ||
                                 lf.style() == QTextListFormat::ListUpperRoman;
            if (numbers) {
                // Numbered items carry their number as text (itemNumber counts from 0, hence + 1)
                // plus a \pn group in font 0.
                m_out += "{\\pntext\\f0 " + QByteArray::number(list->itemNumber(b) + 1) +
                         ".\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}";
            } else {
                // The symbol font is numbered after the text fonts; escaped text never holds
                // a control byte, so one marks the places until then.
                m_symbolFont = -2;
                // '\x01' stands in for the symbol font's index until the font table is complete.
                m_out += "{\\pntext\\f\x01\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf\x01\\pnindent0{\\pntxtb\\'b7}}";
            }
            // The list groups end with '}', so the next text needs no blank.
            m_delim = false;
        }
        const Qt::Alignment h = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            word("qc");
        else if (h & Qt::AlignRight)
            word("qr");
        else if (h & Qt::AlignJustify)
            word("qj");
        // Pixels to twips, each clamped to ±kMaxTwips; zero values are left out.
        const int fi = int(std::lround(indent * kTwipsPerPixel));
        const int li = int(std::lround(left * kTwipsPerPixel));
        const int ri = int(std::lround(bf.rightMargin() * kTwipsPerPixel));
        if (fi)
            word("fi", std::clamp(fi, -kMaxTwips, kMaxTwips));
        if (li)
            word("li", std::clamp(li, -kMaxTwips, kMaxTwips));
        if (ri)
            word("ri", std::clamp(ri, -kMaxTwips, kMaxTwips));
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid())
                continue;
            writeFormat(frag.charFormat());
            text(frag.text());
        }
        // Each paragraph ends with \par and CR LF; the line end already separates \par from what
        // follows, hence m_delim is reset.
        word("par");
        m_out += "\r\n";
        m_delim = false;
    }
    std::swap(body, m_out);

    if (m_symbolFont == -2) {
        // The symbol font takes the index after the last text font: with two text fonts it is 2,
        // and each "\f\x01" becomes "\f2".
        m_symbolFont = int(m_fonts.size());
        body.replace('\x01', QByteArray::number(m_symbolFont));
    }
    // \deff0 names the default font, entry 0 of the table.
    m_out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const QByteArray name = fontName(m_fonts[i]);
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + name + ";}";
    }
    if (m_symbolFont >= 0)
        m_out += "{\\f" + QByteArray::number(m_symbolFont) + "\\fnil\\fcharset2 Symbol;}";
    m_out += "}\r\n";
    if (!m_colors.isEmpty()) {
        // The leading ';' is the empty entry 0 that colorIndex never hands out.
        m_out += "{\\colortbl ;";
        for (const QColor& c : m_colors)
            m_out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) +
                     "\\blue" + QByteArray::number(c.blue()) + ';';
        m_out += "}\r\n";
    }
    m_out += "\\viewkind4\\uc1\r\n";
    m_out += body;
    m_out += "}\r\n";
    return m_out;
}

} // namespace

bool read(QByteArrayView rtf, QTextDocument* doc, QString* error) {
    Content c;
    // On a failed parse the document is not touched; build runs only after success.
    if (!parse(rtf, &c, error))
        return false;
    build(c, doc);
    return true;
}

QByteArray write(const QTextDocument* doc) {
    return Writer(doc).run();
}

} // namespace Rtf
