/*
 * Parses RTF bytes in one pass into a list of paragraphs of styled text runs, plus the font table,
 * colour table and default font, which the public parse hands over in a Content. Reader walks the
 * bytes with a stack of Group states: each '{' copies its parent and each '}' drops it, so nesting
 * both inherits and restores formatting and destination. Text bytes collect in a pending buffer
 * and are decoded only when something may change, such as a group edge, a control word or a
 * special character. Decoding uses the code page of the font in effect at that moment. Control
 * words are looked up in a keyword table and applied according to the current destination, and
 * nothing is handed out unless the outer group closes properly.
 */
#include "core/editor/RtfReader.h"

#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace Rtf {

// True for characters kept in text: anything from space up, plus tab, except DEL, U+2029, U+FFFC
// and the noncharacters U+FDD0 and U+FDD1; every other C0 control is dropped.
bool keepChar(char16_t u) {
    return (u >= 0x20 || u == u'\t') && u != 0x7F && u != 0x2029 && u != 0xFFFC && u != 0xFDD0 && u != 0xFDD1;
}

// Font names lose what keepChar drops and also tabs and U+2028, then surrounding whitespace, so a
// name read as two spaces followed by Arial comes out as Arial.
QString cleanFontName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (QChar c : name)
        if (keepChar(c.unicode()) && c != u'\t' && c != QChar::LineSeparator)
            out += c;
    return out.trimmed();
}

namespace {

// Longest run of letters accepted as a control word; a longer one fails the parse.
constexpr int kMaxControlWord = 32;

// Where text goes: the body, the font or colour table, a \pn list description, or nowhere.
enum class Dest { Body, FontTable, ColorTable, Pn, Skip };

struct Group {
    Dest dest = Dest::Body;
    CharProps chr;
    int uc = 1;
};

// Messages are translated under the context "Rtf".
QString tr(const char* text) {
    return QCoreApplication::translate("Rtf", text);
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of one hex digit, or -1 so the caller can reject a broken \' escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Maps an \fcharset number to the Windows code page used to decode that font's bytes. An unlisted
// charset falls back to the document page from \ansicpg: charset 204 gives 1251, while charset 3
// gives whatever ansiCpg holds.
int codePageOfCharset(int charset, int ansiCpg) {
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return 28591; // symbol fonts: the bytes as they are
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return ansiCpg;
    }
}

// Codec name for QStringDecoder for each code page; 1252 and unknown pages return nullptr, which
// sends decode to its built-in byte table instead.
const char* codecName(int cp) {
    switch (cp) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 874:
        return "windows-874";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    case 28591:
        return "ISO-8859-1";
    case 65001:
        return "UTF-8";
    default:
        return nullptr; // 1252 and anything unknown
    }
}

// Replaces surrogate halves without their partner, which \uN can produce.
void fixSurrogates(QString& s) {
    if (QStringView(s).isValidUtf16())
        return;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            s[i] = QChar::ReplacementCharacter;
        }
    }
}

// One pass over the bytes into paragraphs of runs; the document is built only from a whole,
// valid file.
class Reader {
public:
    explicit Reader(QByteArrayView in) : m_in(in) {}

    // Runs the whole parse. On false, error holds the message and the outputs are left partly
    // filled; the public parse then discards them.
    bool parse();

    // Results, read after a successful parse: paragraphs, fonts keyed by their \f number, colours
    // by table index (nullopt for an entry with no components), and the \deff font number.
    QString error;
    std::vector<Para> paras;
    std::map<int, Font> fonts;
    std::vector<std::optional<QRgb>> colors;
    int deff = 0;

private:
    bool fail(const QString& why) {
        error = why;
        return false;
    }
    // Valid only while a group is open; parse calls it only after the first '{', and before the
    // pop of the outer '}'.
    Group& group() { return m_stack.back(); }
    int codePage() const;
    void flush();
    void append(const QString& text);
    void appendChar(char16_t c);
    void textByte(char c);
    void hexByte(char c);
    void controlWord(QByteArrayView word, bool hasParam, int param);
    void controlSymbol(char c);
    void endGroup();
    void commitFont();
    void endParagraph();
    QString decode(const QByteArray& bytes, int cp);

    QByteArrayView m_in;
    std::vector<Group> m_stack;
    // Paragraph properties in force. They are not part of Group, so they do not revert at '}', and
    // they are copied into a paragraph when it ends.
    ParaProps m_para;
    QByteArray m_pending; // text bytes not yet decoded
    int m_skip = 0;       // fallback characters still to skip after \uN
    bool m_star = false;  // the group was marked \*: unknown destinations are skipped
    // Document code page from \ansi, \mac, \pc, \pca or \ansicpg; used when no font gives one.
    int m_ansiCpg = 1252;

    // Font-table entry being built: active from its \f until its ';', the next \f, or the end of
    // its group.
    bool m_fontActive = false;
    int m_fontNum = 0;
    Font m_font;

    // Colour components gathered since the last ';'; m_colorSet tells an entry with components
    // from an empty one.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    // One decoder per code page, made on first use and kept for the rest of the parse.
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

// Code page for pending bytes. Inside the font table it is the page of the font being defined, so
// that font's own name decodes correctly. Elsewhere it is the page of the group's font, or of
// \deff when the group has set none (font < 0), and the document page when that font is not in the
// table.
int Reader::codePage() const {
    if (m_stack.empty())
        return m_ansiCpg;
    const Group& g = m_stack.back();
    if (g.dest == Dest::FontTable)
        return m_font.cpg > 0 ? m_font.cpg : codePageOfCharset(m_font.charset, m_ansiCpg);
    const auto it = fonts.find(g.chr.font < 0 ? deff : g.chr.font);
    if (it == fonts.end())
        return m_ansiCpg;
    return it->second.cpg > 0 ? it->second.cpg : codePageOfCharset(it->second.charset, m_ansiCpg);
}

// Pure ASCII is taken as Latin-1 without a codec. A named code page uses its cached stateless
// decoder, so each call stands alone. 1252, unknown pages and codecs the platform lacks use a
// table of 128 characters built once from TextFile::decode, one per byte 0x80 to 0xFF, with U+FFFD
// for a byte that does not decode to exactly one character.
QString Reader::decode(const QByteArray& bytes, int cp) {
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return QString::fromLatin1(bytes);
    const char* name = codecName(cp);
    if (name) {
        auto& d = m_decoders[cp];
        if (!d)
            d = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
        if (d->isValid()) {
            QString s = d->decode(bytes);
            return s;
        }
    }
    // The program's own 8-bit code page, every byte kept.
    static const std::array<char16_t, 128> high = [] {
        std::array<char16_t, 128> t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString s = TextFile::decode(QByteArray(1, char(b))).text;
            t[size_t(b - 0x80)] = s.size() == 1 ? s[0].unicode() : char16_t(0xFFFD);
        }
        return t;
    }();
    // Fallback path: one output character per input byte, so no byte is lost.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *o++ = QChar(b < 0x80 ? char16_t(b) : high[b - 0x80]);
    }
    return out;
}

// Decodes all pending bytes at once with the code page in effect now. Callers flush before
// anything that can change the group, font or destination, so bytes decode with the font they were
// written in. In {\f1 \'e9}, the brace flushes \'e9 while f1 is still current.
void Reader::flush() {
    if (m_pending.isEmpty())
        return;
    const QString text = decode(m_pending, codePage());
    m_pending.clear();
    append(text);
}

// Body text drops the characters keepChar rejects, then joins the last run when the formatting is
// equal and otherwise starts a new run, so neighbouring runs differ in props. Font-table text goes
// into the name of the active font; text in any other destination is dropped.
void Reader::append(const QString& text) {
    switch (group().dest) {
    case Dest::Body: {
        Para& p = paras.back();
        QString clean;
        const QString* add = &text;
        if (!std::all_of(text.begin(), text.end(), [](QChar c) { return keepChar(c.unicode()); })) {
            clean.reserve(text.size());
            for (QChar c : text)
                if (keepChar(c.unicode()))
                    clean += c;
            add = &clean;
        }
        if (add->isEmpty())
            return;
        if (!p.runs.empty() && p.runs.back().props == group().chr)
            p.runs.back().text += *add;
        else
            p.runs.push_back({*add, group().chr});
        return;
    }
    case Dest::FontTable:
        if (m_fontActive)
            m_font.name += text;
        return;
    default:
        return;
    }
}

// Flushes first so pending bytes stay ahead of this character in text order.
void Reader::appendChar(char16_t c) {
    flush();
    append(QString(QChar(c)));
}

void Reader::textByte(char c) {
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    switch (group().dest) {
    case Dest::Body:
        m_pending += c;
        return;
    case Dest::FontTable:
        if (c == ';') {
            flush();
            commitFont();
        } else {
            m_pending += c;
        }
        return;
    case Dest::ColorTable:
        if (c == ';') {
            // An entry with no \red, \green or \blue is nullopt. The leading ';' of
            // {\colortbl;\red255\green0\blue0;} gives index 0 nullopt and index 1 red.
            colors.push_back(m_colorSet ? std::optional<QRgb>(qRgb(m_red, m_green, m_blue)) : std::nullopt);
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    default:
        return;
    }
}

// An \'hh byte counts as one fallback character too, and is kept only where text is collected. It
// joins the same pending buffer as raw bytes, so multi-byte code pages decode across both kinds.
void Reader::hexByte(char c) {
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const Dest d = group().dest;
    if (d == Dest::Body || d == Dest::FontTable)
        m_pending += c;
}

// Stores the entry under its \f number, replacing an earlier entry with the same number, and
// resets for the next one; does nothing when no \f started an entry.
void Reader::commitFont() {
    if (!m_fontActive)
        return;
    m_font.name = cleanFontName(m_font.name);
    fonts[m_fontNum] = m_font;
    m_fontActive = false;
    m_font = Font();
}

// The ending paragraph takes the paragraph properties in force at its end. A new empty paragraph
// becomes the target for text, so paras is never empty during the parse.
void Reader::endParagraph() {
    paras.back().props = m_para;
    paras.emplace_back();
}

// Closing a font-table group commits its last entry, which covers entries in their own braces and
// entries without a final ';'.
void Reader::endGroup() {
    if (group().dest == Dest::FontTable)
        commitFont();
}

// \* is noted even in skipped groups and during a fallback skip, since it only marks the next
// word. Every other symbol counts as one fallback character.
void Reader::controlSymbol(char c) {
    if (c == '*') {
        m_star = true;
        return;
    }
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (group().dest == Dest::Skip)
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslash are literal text bytes.
        textByte(c);
        return;
    case '~':
        appendChar(0x00A0);
        return;
    case '-':
        appendChar(0x00AD);
        return;
    case '_':
        appendChar(0x2011);
        return;
    // A backslash before a line break ends a paragraph in the body.
    case '\r':
    case '\n':
        flush();
        if (group().dest == Dest::Body)
            endParagraph();
        return;
    case '\t':
        appendChar(u'\t');
        return;
    default:
        return; // \| \: and others carry nothing shown
    }
}

// Control words this reader knows; several RTF words share one kind.
enum class Kw {
    None,
    SkipDest, // destinations whose text is never shown (without \*, which marks any other)
    FontTbl,
    ColorTbl,
    PnText,
    Pn,
    Uc,
    U,
    F,
    Fcharset,
    Cpg,
    Red,
    Green,
    Blue,
    PnLvlBlt,
    PnLvlBody,
    Par,
    Pard,
    Plain,
    B,
    I,
    Strike,
    Ul,
    UlNone,
    Fs,
    Cf,
    Ql,
    Qc,
    Qr,
    Qj,
    Fi,
    Li,
    Ri,
    Ls,
    Line,
    Tab,
    EmDash,
    EnDash,
    EmSpace,
    EnSpace,
    QmSpace,
    Bullet,
    LQuote,
    RQuote,
    LdblQuote,
    RdblQuote,
    Deff,
    AnsiCpg,
    Ansi,
    Mac,
    Pc,
    Pca,
};

// The table is built once. Aliases: listtext acts as pntext, pndec as pnlvlbody, sect and row as
// par, cell as tab, striked as strike. Lookup is exact and case-sensitive, and an unlisted word is
// None.
Kw keyword(QByteArrayView w) {
    static const std::unordered_map<std::string_view, Kw> table = [] {
        std::unordered_map<std::string_view, Kw> t;
        for (const char* n : {"annotation", "author",     "buptim",       "colorschememapping",
                              "comment",    "company",    "creatim",      "datastore",
                              "doccomm",    "fldinst",    "filetbl",      "footer",
                              "footerf",    "footerl",    "footerr",      "footnote",
                              "header",     "headerf",    "headerl",      "headerr",
                              "info",       "keywords",   "latentstyles", "listoverridetable",
                              "listtable",  "nonshppict", "object",       "operator",
                              "pict",       "pntxta",     "pntxtb",       "printim",
                              "private",    "revtbl",     "revtim",       "rsidtbl",
                              "rxe",        "shp",        "stylesheet",   "subject",
                              "tc",         "template",   "themedata",    "title",
                              "txe",        "xe",         "xmlnstbl"})
            t.emplace(n, Kw::SkipDest);
        const std::pair<const char*, Kw> words[] = {{"fonttbl", Kw::FontTbl},
                                                    {"colortbl", Kw::ColorTbl},
                                                    {"pntext", Kw::PnText},
                                                    {"listtext", Kw::PnText},
                                                    {"pn", Kw::Pn},
                                                    {"uc", Kw::Uc},
                                                    {"u", Kw::U},
                                                    {"f", Kw::F},
                                                    {"fcharset", Kw::Fcharset},
                                                    {"cpg", Kw::Cpg},
                                                    {"red", Kw::Red},
                                                    {"green", Kw::Green},
                                                    {"blue", Kw::Blue},
                                                    {"pnlvlblt", Kw::PnLvlBlt},
                                                    {"pnlvlbody", Kw::PnLvlBody},
                                                    {"pndec", Kw::PnLvlBody},
                                                    {"par", Kw::Par},
                                                    {"sect", Kw::Par},
                                                    {"row", Kw::Par},
                                                    {"pard", Kw::Pard},
                                                    {"plain", Kw::Plain},
                                                    {"b", Kw::B},
                                                    {"i", Kw::I},
                                                    {"strike", Kw::Strike},
                                                    {"striked", Kw::Strike},
                                                    {"ulnone", Kw::UlNone},
                                                    {"fs", Kw::Fs},
                                                    {"cf", Kw::Cf},
                                                    {"ql", Kw::Ql},
                                                    {"qc", Kw::Qc},
                                                    {"qr", Kw::Qr},
                                                    {"qj", Kw::Qj},
                                                    {"fi", Kw::Fi},
                                                    {"li", Kw::Li},
                                                    {"ri", Kw::Ri},
                                                    {"ls", Kw::Ls},
                                                    {"line", Kw::Line},
                                                    {"tab", Kw::Tab},
                                                    {"cell", Kw::Tab},
                                                    {"emdash", Kw::EmDash},
                                                    {"endash", Kw::EnDash},
                                                    {"emspace", Kw::EmSpace},
                                                    {"enspace", Kw::EnSpace},
                                                    {"qmspace", Kw::QmSpace},
                                                    {"bullet", Kw::Bullet},
                                                    {"lquote", Kw::LQuote},
                                                    {"rquote", Kw::RQuote},
                                                    {"ldblquote", Kw::LdblQuote},
                                                    {"rdblquote", Kw::RdblQuote},
                                                    {"deff", Kw::Deff},
                                                    {"ansicpg", Kw::AnsiCpg},
                                                    {"ansi", Kw::Ansi},
                                                    {"mac", Kw::Mac},
                                                    {"pc", Kw::Pc},
                                                    {"pca", Kw::Pca}};
        for (const auto& [n, k] : words)
            t.emplace(n, k);
        // The underline kinds (dotted, double, wave ...) all underline here.
        for (const char* n :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(n, Kw::Ul);
        return t;
    }();
    const auto it = table.find(std::string_view(w.data(), size_t(w.size())));
    return it == table.end() ? Kw::None : it->second;
}

void Reader::controlWord(QByteArrayView w, bool hasParam, int param) {
    flush();
    const bool star = m_star;
    m_star = false;
    Group& g = group();
    if (g.dest == Dest::Skip)
        return;
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const Kw k = keyword(w);
    // A flag word with no parameter, or a nonzero one, turns on: \b and \b1 set bold, \b0 clears
    // it.
    const bool on = !hasParam || param != 0;

    // Destinations.
    if (star) {
        g.dest = k == Kw::Pn ? Dest::Pn : Dest::Skip;
        return;
    }
    switch (k) {
    case Kw::FontTbl:
        g.dest = Dest::FontTable;
        return;
    case Kw::ColorTbl:
        g.dest = Dest::ColorTable;
        return;
    case Kw::PnText: // the bullet or number as text, made again from the list
        // The paragraph becomes a bullet unless a \pn already set its kind, and the written number
        // text is dropped.
        if (m_para.list == ListKind::None)
            m_para.list = ListKind::Bullet;
        g.dest = Dest::Skip;
        return;
    case Kw::Pn:
        g.dest = Dest::Pn;
        return;
    case Kw::SkipDest:
        g.dest = Dest::Skip;
        return;
    case Kw::Uc:
        g.uc = std::clamp(param, 0, 64);
        return;
    case Kw::U: {
        int v = param;
        if (v < 0)
            v += 65536;
        if (v < 0 || v > 0xFFFF)
            v = 0xFFFD;
        appendChar(char16_t(v));
        m_skip = g.uc;
        return;
    }
    default:
        break;
    }

    // Other words act by destination: in the font table only \f, \fcharset and \cpg; in the colour
    // table the three components; in a \pn group the list kind.
    switch (g.dest) {
    case Dest::FontTable:
        if (k == Kw::F) {
            // A new \f commits any unfinished entry, so entries without ';' are kept.
            commitFont();
            m_fontActive = true;
            m_fontNum = param;
        } else if (k == Kw::Fcharset) {
            m_font.charset = param;
        } else if (k == Kw::Cpg) {
            m_font.cpg = param;
        }
        return;
    case Dest::ColorTable:
        // Other words leave the colour entry unmarked.
        if (k == Kw::Red)
            m_red = std::clamp(param, 0, 255);
        else if (k == Kw::Green)
            m_green = std::clamp(param, 0, 255);
        else if (k == Kw::Blue)
            m_blue = std::clamp(param, 0, 255);
        else
            return;
        m_colorSet = true;
        return;
    case Dest::Pn:
        if (k == Kw::PnLvlBlt)
            m_para.list = ListKind::Bullet;
        else if (k == Kw::PnLvlBody)
            m_para.list = ListKind::Decimal;
        return;
    case Dest::Skip:
        return;
    case Dest::Body:
        break;
    }

    // Body words. Character formatting lives in the current group and paragraph properties in
    // m_para, and special characters are appended as text. Header words such as \deff and \ansicpg
    // are also read here, because the outer group is a body group.
    CharProps& c = g.chr;
    switch (k) {
    case Kw::Par:
        endParagraph();
        return;
    case Kw::Pard:
        m_para = ParaProps();
        return;
    case Kw::Plain:
        c = CharProps();
        return;
    case Kw::B:
        c.bold = on;
        return;
    case Kw::I:
        c.italic = on;
        return;
    case Kw::Strike:
        c.strike = on;
        return;
    case Kw::Ul:
        c.underline = on;
        return;
    case Kw::UlNone:
        c.underline = false;
        return;
    case Kw::F:
        c.font = param;
        return;
    case Kw::Fs:
        // Half-points: \fs without a parameter means 24 (12 pt), and values are kept between 2 and
        // 3276.
        c.sizeHalf = hasParam ? std::clamp(param, 2, 3276) : 24;
        return;
    case Kw::Cf:
        // Negative colour indexes become 0.
        c.color = std::max(param, 0);
        return;
    case Kw::Ql:
        m_para.align = Qt::AlignLeft;
        return;
    case Kw::Qc:
        m_para.align = Qt::AlignHCenter;
        return;
    case Kw::Qr:
        m_para.align = Qt::AlignRight;
        return;
    case Kw::Qj:
        m_para.align = Qt::AlignJustify;
        return;
    case Kw::Fi:
        // Indents stay in twips here, limited to plus or minus kMaxTwips.
        m_para.fi = std::clamp(param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Li:
        m_para.li = std::clamp(param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Ri:
        m_para.ri = std::clamp(param, -kMaxTwips, kMaxTwips);
        return;
    case Kw::Ls:
        // A list override above 0 marks a bullet list unless the kind is already known.
        if (param > 0 && m_para.list == ListKind::None)
            m_para.list = ListKind::Bullet;
        return;
    case Kw::Line:
        // \line is a break inside the paragraph, U+2028, not a new paragraph.
        appendChar(0x2028);
        return;
    case Kw::Tab:
        appendChar(u'\t');
        return;
    case Kw::EmDash:
        appendChar(0x2014);
        return;
    case Kw::EnDash:
        appendChar(0x2013);
        return;
    case Kw::EmSpace:
        appendChar(0x2003);
        return;
    case Kw::EnSpace:
        appendChar(0x2002);
        return;
    case Kw::QmSpace:
        appendChar(0x2005);
        return;
    case Kw::Bullet:
        appendChar(0x2022);
        return;
    case Kw::LQuote:
        appendChar(0x2018);
        return;
    case Kw::RQuote:
        appendChar(0x2019);
        return;
    case Kw::LdblQuote:
        appendChar(0x201C);
        return;
    case Kw::RdblQuote:
        appendChar(0x201D);
        return;
    case Kw::Deff:
        deff = param;
        return;
    case Kw::AnsiCpg:
        if (param > 0)
            m_ansiCpg = param;
        return;
    case Kw::Ansi:
        m_ansiCpg = 1252;
        return;
    case Kw::Mac:
        m_ansiCpg = 10000;
        return;
    case Kw::Pc:
        m_ansiCpg = 437;
        return;
    case Kw::Pca:
        m_ansiCpg = 850;
        return;
    default:
        return; // any other word changes nothing that is kept
    }
}

// Scans byte by byte: braces push and pop groups, a backslash starts a control word, symbol or
// \'hh escape, and other bytes are text. It succeeds only when the outer group closes. It fails on
// a bad header, nesting past kMaxDepth, a broken escape, an overlong word, or input ending with
// groups still open.
bool Reader::parse() {
    if (!looksLikeRtf(m_in))
        return fail(tr("Filen begynder ikke som en RTF-fil."));
    const qsizetype n = m_in.size();
    const char* d = m_in.data();
    m_stack.reserve(kMaxDepth);
    // The first paragraph exists before any text, so paras.back() is always valid.
    paras.emplace_back();
    qsizetype pos = 0;
    while (pos < n) {
        const char c = d[pos];
        if (c == '{') {
            // Pending bytes are flushed before the new group can change the font.
            flush();
            if (int(m_stack.size()) >= kMaxDepth)
                return fail(tr("Grupperne i RTF-filen er indlejret for dybt."));
            // The first group starts from defaults and each nested one from a copy of its parent.
            // A fallback skip and a \* mark do not cross a brace.
            m_stack.push_back(m_stack.empty() ? Group() : m_stack.back());
            m_skip = 0;
            m_star = false;
            ++pos;
        } else if (c == '}') {
            flush();
            // Flush and commit happen before the pop, while the group's font and destination still
            // apply.
            endGroup();
            m_stack.pop_back();
            m_skip = 0;
            m_star = false;
            ++pos;
            if (m_stack.empty()) {
                // Whatever follows the outer group is not part of the document.
                Para& last = paras.back();
                last.props = m_para;
                if (paras.size() > 1 && last.runs.empty())
                    paras.pop_back();
                for (Para& p : paras)
                    for (Run& r : p.runs)
                        fixSurrogates(r.text);
                return true;
            }
        } else if (c == '\\') {
            if (++pos >= n)
                return fail(tr("RTF-filen slutter midt i en kode."));
            const char e = d[pos];
            if (isLetter(e)) {
                const qsizetype start = pos;
                while (pos < n && isLetter(d[pos]))
                    ++pos;
                if (pos - start > kMaxControlWord)
                    return fail(tr("RTF-filen har en ugyldig kode."));
                const QByteArrayView word(d + start, pos - start);
                bool neg = false;
                // A '-' belongs to the parameter only when a digit follows it.
                if (pos + 1 < n && d[pos] == '-' && isDigit(d[pos + 1])) {
                    neg = true;
                    ++pos;
                }
                bool hasParam = false;
                qint64 v = 0;
                while (pos < n && isDigit(d[pos])) {
                    hasParam = true;
                    if (v <= 0x7FFFFFFF) // further digits only make it larger: clamp
                        v = v * 10 + (d[pos] - '0');
                    ++pos;
                }
                // \fs99999999999 gives 2147483647 here, which the Fs case then limits to 3276.
                v = std::min<qint64>(v, 0x7FFFFFFF);
                const int param = int(neg ? -v : v);
                // One space after a control word is its delimiter, not text.
                if (pos < n && d[pos] == ' ')
                    ++pos;
                if (word == QByteArrayView("bin", 3)) {
                    // Binary data: that many raw bytes, braces included, belong to it.
                    flush();
                    // A negative length skips nothing, and the skip stops at the end of input.
                    pos += std::min<qint64>(std::max(param, 0), n - pos);
                    continue;
                }
                controlWord(word, hasParam, param);
            } else if (e == '\'') {
                // Both hex digits must exist and be valid; \'e9 adds the single byte 0xE9 to the
                // pending bytes.
                if (pos + 2 >= n)
                    return fail(tr("RTF-filen slutter midt i en kode."));
                const int hi = hexValue(d[pos + 1]);
                const int lo = hexValue(d[pos + 2]);
                if (hi < 0 || lo < 0)
                    return fail(tr("RTF-filen har en ugyldig kode."));
                pos += 3;
                // Bytes in skipped groups are discarded here without touching the fallback count.
                if (group().dest != Dest::Skip)
                    hexByte(char(hi * 16 + lo));
            } else {
                ++pos;
                controlSymbol(e);
            }
        } else {
            ++pos;
            // Raw line breaks in RTF source are only layout; paragraphs come from \par.
            if (c == '\r' || c == '\n')
                continue;
            if (group().dest == Dest::Skip)
                continue;
            // Other control bytes except tab are dropped.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                continue;
            textByte(c);
        }
    }
    return fail(tr("RTF-filen slutter, før alle grupper er lukket."));
}

} // namespace

// Only an exact, case-sensitive "{\rtf" at the very start counts, so leading whitespace or a
// byte-order mark fails.
bool looksLikeRtf(QByteArrayView bytes) {
    return bytes.startsWith("{\\rtf");
}

// Content is written only on success and is otherwise left as it was. error is optional and
// receives the reader's message.
bool parse(QByteArrayView rtf, Content* content, QString* error) {
    Reader r(rtf);
    if (!r.parse()) {
        if (error)
            *error = r.error;
        return false;
    }
    content->paras = std::move(r.paras);
    content->fonts = std::move(r.fonts);
    content->colors = std::move(r.colors);
    content->deff = r.deff;
    return true;
}

} // namespace Rtf
