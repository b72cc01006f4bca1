#include "core/editor/TextToHtml.h"

#include "core/common/CharScan.h"
#include "core/common/WebText.h"
#include "core/editor/RtfReader.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>
#include <vector>

namespace TextToHtml {

namespace {

enum Align { Left, Right, Center };

struct TextFormat {
    QString family;
    double size = 10;
    QString color;
    bool operator==(const TextFormat&) const = default;
};

struct BlockFormat {
    Align align = Left;
    int indent = 0;
    bool operator==(const BlockFormat&) const = default;
};

enum Style { Bold = 1, Italic = 2, Underline = 4 };

// A font name inside a single-quoted CSS string, then escaped for the double-quoted attribute.
QString cssName(const QString& family) {
    QString s;
    for (QChar c : family) {
        if (c == u'\\' || c == u'\'')
            s += u'\\';
        s += c;
    }
    return s.toHtmlEscaped();
}

class Writer {
public:
    Writer(LineSink out, const Progress& progress) : m_out(std::move(out)), m_progress(progress) {}

    // Markup made as text, handed on as UTF-8.
    void emitText(QStringView line) { m_out(utf8(line)); }

    // Text in UTF-8 in a kept buffer (valid until the next call); a lone surrogate becomes U+FFFD.
    QByteArrayView utf8(QStringView text) {
        m_utf8.resize(m_encoder.requiredSpace(text.size()));
        m_utf8.truncate(m_encoder.appendToBuffer(m_utf8.data(), text) - m_utf8.constData());
        return m_utf8;
    }

    void report(int percent) {
        if (m_progress && percent != m_lastPercent) {
            m_lastPercent = percent;
            m_progress(percent);
        }
    }

    void closeStyle() {
        if (m_style & Underline)
            m_buf += "</u>";
        if (m_style & Italic)
            m_buf += "</i>";
        if (m_style & Bold)
            m_buf += "</b>";
    }

    void style(int s) {
        closeStyle();
        if (s & Bold)
            m_buf += "<b>";
        if (s & Italic)
            m_buf += "<i>";
        if (s & Underline)
            m_buf += "<u>";
        m_style = s;
    }

    void flush() {
        for (; m_pending > 0; --m_pending)
            m_buf += "<br>";
        if (m_buf.isEmpty())
            return;
        const bool leadingBlank = m_leading && m_buf.startsWith(' ');
        m_leading = false;
        // A blank after a blank is a fixed blank, and so is a blank that starts the text (which
        // lets the blank after it stand).
        const char* p = m_buf.constData();
        const qsizetype n = m_buf.size();
        auto nextFixed = [&](qsizetype i) {
            if (leadingBlank && i == 0)
                return qsizetype(0);
            return CharScan::findRepeat<' '>(p, std::max<qsizetype>(i, leadingBlank ? 2 : 1), n);
        };
        const qsizetype first = nextFixed(0);
        if (first == n) {
            m_out(m_buf);
            m_buf.resize(0); // keeps the capacity for the next line
            return;
        }
        static constexpr char nbsp[] = "&nbsp;";
        constexpr qsizetype nbspSize = std::size(nbsp) - 1;
        // Room for the longest result at once for ordinary lines; a very long line is counted first
        // rather than given six times its size.
        qsizetype room = n * nbspSize;
        if (n > 4096) {
            room = n;
            for (qsizetype i = first; i < n; i = nextFixed(i + 1))
                room += nbspSize - 1;
        }
        m_line.resize(room);
        char* const start = m_line.data();
        char* o = start;
        qsizetype from = 0;
        for (qsizetype i = first; i < n; i = nextFixed(i + 1)) {
            o = std::copy(p + from, p + i, o);
            o = std::copy(nbsp, nbsp + nbspSize, o);
            from = i + 1;
        }
        o = std::copy(p + from, p + n, o);
        m_line.truncate(o - start);
        m_out(m_line);
        m_buf.resize(0);
    }

    void newBlock(const BlockFormat& b, const TextFormat& t) {
        closeStyle();
        m_style = 0;
        flush();
        if (m_spanOpen) {
            m_out("</span>");
            m_spanOpen = false;
        }
        if (m_divOpen)
            m_out("</div>");
        static const char* const aligns[] = {
            "; text-align: left; font-family: ", "; text-align: right; font-family: ",
            "; text-align: center; font-family: "};
        // A length without unit is dropped by browsers.
        const QString indent =
            b.indent == 0 ? QStringLiteral("0") : QString::number(b.indent) + QLatin1String("px");
        emitText(QString(QLatin1String("<div style=\"margin-left: ") + indent +
                         QLatin1String(aligns[b.align]) + u'\'' + cssName(t.family) + u'\'' +
                         QLatin1String("; font-size: ") + QString::number(t.size) +
                         QLatin1String("pt; color: ") + t.color + QLatin1String(";\">")));
        m_divOpen = true;
        m_block = b;
        m_blockText = t;
        m_text = t;
    }

    void newSpan(const TextFormat& t) {
        closeStyle();
        m_style = 0;
        flush();
        if (m_spanOpen) {
            m_out("</span>");
            m_spanOpen = false;
        }
        QString decl;
        if (t.family != m_blockText.family)
            decl += QLatin1String("font-family: '") + cssName(t.family) + QLatin1String("';");
        if (t.size != m_blockText.size)
            decl += QLatin1String("font-size: ") + QString::number(t.size) + QLatin1String("pt;");
        if (t.color != m_blockText.color)
            decl += QLatin1String("color: ") + t.color + u';';
        if (!decl.isEmpty()) {
            emitText(QString(QLatin1String("<span style=\"") + decl + QLatin1String("\">")));
            m_spanOpen = true;
        }
        m_text = t;
    }

    // Called at each non-empty line, with the formats at its start.
    void lineStart(int j, const BlockFormat& b, const TextFormat& t) {
        if (j > 0)
            ++m_pending;
        if (!m_divOpen || !(b == m_block))
            newBlock(b, t);
        if (!(t == m_text))
            newSpan(t);
    }

    // A run of characters of one style, none of them a line break.
    // Text of one style: UTF-16 from a document, or UTF-8 as the codec read it.
    void characters(QStringView text, int s) {
        if (text.isEmpty())
            return;
        characters(utf8(text), s);
    }
    void characters(QByteArrayView utf8, int s) {
        if (utf8.isEmpty())
            return;
        if (m_pending > 0) {
            closeStyle();
            flush();
            m_style = 0;
            m_leading = true;
        }
        if (s != m_style)
            style(s);
        WebText::appendHtmlEscaped(m_buf, utf8);
    }

    void emptyLine() { ++m_pending; }

    void finish() {
        closeStyle();
        flush();
        if (m_spanOpen)
            m_out("</span>");
        if (m_divOpen)
            m_out("</div>");
        report(100);
    }

    bool divOpen() const { return m_divOpen; }
    void setStyle(int s) { style(s); }

private:
    LineSink m_out;
    const Progress& m_progress;
    int m_lastPercent = -1;
    QByteArray m_buf; // UTF-8
    QByteArray m_utf8;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    QByteArray m_line; // the line with its fixed blanks; its capacity is kept between lines
    int m_pending = 0;
    bool m_leading = true;
    int m_style = 0;
    bool m_spanOpen = false;
    bool m_divOpen = false;
    BlockFormat m_block;
    TextFormat m_blockText;
    TextFormat m_text;
};

// Paragraphs as a text document with its standard list step (40 px) lays them out.
BlockFormat blockFormat(const Rtf::ParaProps& p) {
    BlockFormat b;
    b.align = (p.align & (Qt::AlignRight | Qt::AlignTrailing)) ? Right
              : (p.align & Qt::AlignHCenter)                   ? Center
                                                               : Left;
    const Rtf::Margins m = Rtf::margins(p, 40);
    b.indent = qRound(m.left + m.indent);
    return b;
}

// A run's font, size and colour; what the file leaves open comes from the standard font, and no
// colour of its own is the automatic colour, which shows as black.
TextFormat textFormat(const Rtf::Content& rtf, const Rtf::CharProps* p, const PlainFont& base) {
    TextFormat t;
    t.family = base.family;
    t.size = base.pointSize;
    t.color = QStringLiteral("#000000");
    if (!p)
        return t;
    const auto font = rtf.fonts.find(p->font < 0 ? rtf.deff : p->font);
    if (font != rtf.fonts.end() && !font->second.name.isEmpty())
        t.family = font->second.name;
    t.size = p->sizeHalf / 2.0;
    if (p->color > 0 && size_t(p->color) < rtf.colors.size() && rtf.colors[size_t(p->color)]) {
        t.color = Tinfotag::GetColor(Tinfotag::colorValue(*rtf.colors[size_t(p->color)]));
    }
    return t;
}

int styleOf(const Rtf::CharProps* p) {
    return !p ? 0 : (p->bold ? Bold : 0) | (p->italic ? Italic : 0) | (p->underline ? Underline : 0);
}

// The format at the start of a paragraph: that of its first character (none when it is empty).
const Rtf::CharProps* firstFormat(const Rtf::Para& para) {
    for (const Rtf::Run& run : para.runs)
        if (!run.text.isEmpty())
            return &run.props;
    return nullptr;
}

} // namespace

void RTF_HTML(const Rtf::Content& rtf, const PlainFont& font, const LineSink& out, const Progress& progress) {
    Writer w(out, progress);
    w.report(5);
    qsizetype n = qsizetype(rtf.paras.size());
    // The paragraph mark after the last paragraph leaves an empty paragraph behind.
    if (n > 1 && !firstFormat(rtf.paras.back()))
        --n;
    const Rtf::Para& first = rtf.paras.front();
    const Rtf::CharProps* f0 = firstFormat(first);
    w.newBlock(blockFormat(first.props), textFormat(rtf, f0, font));
    w.setStyle(styleOf(f0));
    w.report(10);
    for (qsizetype j = 0; j < n; ++j) {
        const Rtf::Para& para = rtf.paras[size_t(j)];
        const Rtf::CharProps* start = firstFormat(para);
        if (!start) {
            w.emptyLine();
            continue;
        }
        w.lineStart(int(j), blockFormat(para.props), textFormat(rtf, start, font));
        for (const Rtf::Run& run : para.runs) {
            const int s = styleOf(&run.props);
            const QString& text = run.text;
            // A line break inside the paragraph counts as a break of its own.
            qsizetype from = 0;
            for (qsizetype i = 0; i <= text.size(); ++i) {
                if (i == text.size() || text.at(i) == QChar::LineSeparator) {
                    w.characters(QStringView(text).mid(from, i - from), s);
                    if (i < text.size())
                        w.emptyLine();
                    from = i + 1;
                }
            }
        }
        w.report(int(j * 100 / n));
    }
    w.finish();
}

QStringList RTF_HTML(const Rtf::Content& rtf, const PlainFont& font, const Progress& progress) {
    QStringList out;
    RTF_HTML(
        rtf, font, [&out](QByteArrayView line) { out.append(QString::fromUtf8(line)); }, progress);
    return out;
}

namespace {

// Plain text: one block in one font, each line a break.
class PlainWriter {
public:
    PlainWriter(LineSink out, const PlainFont& font, qsizetype lines, const Progress& progress)
        : m_w(std::move(out), progress), m_lines(lines) {
        m_w.report(5);
        m_t.family = font.family;
        m_t.size = font.pointSize;
        m_t.color = QStringLiteral("#000000");
        m_w.newBlock(BlockFormat(), m_t);
        m_w.report(10);
    }
    template <typename View> void line(View line) {
        const qsizetype j = m_j++;
        if (line.isEmpty()) {
            m_w.emptyLine();
            return;
        }
        m_w.lineStart(j > 0 ? 1 : 0, BlockFormat(), m_t);
        m_w.characters(line, 0);
        m_w.report(int(j * 100 / m_lines));
    }
    void finish() { m_w.finish(); }

private:
    Writer m_w;
    TextFormat m_t;
    qsizetype m_lines;
    qsizetype m_j = 0;
};

} // namespace

QStringList plainToHtml(const QStringList& lines, const PlainFont& font, const Progress& progress) {
    QStringList out;
    out.reserve(lines.size() + 2);
    PlainWriter w([&out](QByteArrayView line) { out.append(QString::fromUtf8(line)); }, font, lines.size(),
                  progress);
    for (const QString& line : lines)
        w.line(QStringView(line));
    w.finish();
    return out;
}

bool isRtfName(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
}

bool isSuitableType(const QString& extension) {
    static const QStringList suitable{QStringLiteral(".bat"), QStringLiteral(".js"),  QStringLiteral(".vbs"),
                                      QStringLiteral(".css"), QStringLiteral(".txt"), QStringLiteral(".wsf"),
                                      QStringLiteral(".rtf")};
    return suitable.contains(extension.toLower());
}

bool convertFile(const QString& path, bool asRtf, const PlainFont& font, const LineSink& out, QString* error,
                 const Progress& progress) {
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = QCoreApplication::translate("TextToHtml", "Filen \"%1\" kan ikke læses.").arg(path);
        return false;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("TextToHtml", "Filen \"%1\" kan ikke læses:\r%2")
                         .arg(path, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (asRtf && Rtf::looksLikeRtf(bytes)) {
        Rtf::Content rtf;
        if (Rtf::parse(bytes, &rtf)) {
            RTF_HTML(rtf, font, out, progress);
            return true;
        }
    }
    // The lines are visited as views into the text in UTF-8 (counted first when progress is shown)
    // instead of being copied or listed: a large file is held once in memory, not again line by line.
    TextFile::Encoding encoding;
    const QByteArray text = TextFile::decodeToUtf8(bytes, encoding);
    qsizetype n = 1; // the line count only measures progress
    if (progress) {
        n = 0;
        TextFile::forEachLine(QByteArrayView(text), [&n](QByteArrayView) { ++n; });
    }
    PlainWriter w(out, font, n, progress);
    TextFile::forEachLine(QByteArrayView(text), [&w](QByteArrayView line) { w.line(line); });
    w.finish();
    return true;
}

bool convertFile(const QString& path, bool asRtf, const PlainFont& font, QStringList& out, QString* error,
                 const Progress& progress) {
    QStringList lines;
    if (!convertFile(
            path, asRtf, font, [&lines](QByteArrayView line) { lines.append(QString::fromUtf8(line)); },
            error, progress))
        return false;
    out = std::move(lines);
    return true;
}

} // namespace TextToHtml
