#include "core/editor/TextToHtml.h"

#include "core/editor/Rtf.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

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

// Appends text with & < > " as entities, copying the runs between them whole.
void appendEscaped(QString& buf, QStringView text) {
    qsizetype from = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'&' && c != u'<' && c != u'>' && c != u'"')
            continue;
        buf.append(text.mid(from, i - from));
        buf.append(c == u'&'   ? QLatin1String("&amp;")
                   : c == u'<' ? QLatin1String("&lt;")
                   : c == u'>' ? QLatin1String("&gt;")
                               : QLatin1String("&quot;"));
        from = i + 1;
    }
    buf.append(text.mid(from));
}

class Writer {
public:
    Writer(QStringList& out, const Progress& progress) : m_out(out), m_progress(progress) {}

    void report(int percent) {
        if (m_progress && percent != m_lastPercent) {
            m_lastPercent = percent;
            m_progress(percent);
        }
    }

    void closeStyle() {
        if (m_style & Underline)
            m_buf += QLatin1String("</u>");
        if (m_style & Italic)
            m_buf += QLatin1String("</i>");
        if (m_style & Bold)
            m_buf += QLatin1String("</b>");
    }

    void style(int s) {
        closeStyle();
        if (s & Bold)
            m_buf += QLatin1String("<b>");
        if (s & Italic)
            m_buf += QLatin1String("<i>");
        if (s & Underline)
            m_buf += QLatin1String("<u>");
        m_style = s;
    }

    void flush() {
        for (; m_pending > 0; --m_pending)
            m_buf += QLatin1String("<br>");
        if (m_buf.isEmpty())
            return;
        const bool leadingBlank = m_leading && m_buf.startsWith(u' ');
        m_leading = false;
        if (!leadingBlank && !m_buf.contains(QLatin1String("  "))) {
            m_out.append(m_buf);
            m_buf.clear();
            return;
        }
        QString line;
        line.reserve(m_buf.size() + 16);
        qsizetype i = 0;
        if (leadingBlank) {
            line += QLatin1String("&nbsp;");
            i = 1;
        }
        // In a run of blanks the first stays; each further one becomes &nbsp;.
        qsizetype from = i;
        for (; i < m_buf.size(); ++i) {
            // (a leading blank that became &nbsp; starts no run)
            if (m_buf.at(i) == u' ' && i > 0 && m_buf.at(i - 1) == u' ' && !(leadingBlank && i == 1)) {
                line.append(QStringView(m_buf).mid(from, i - from));
                line += QLatin1String("&nbsp;");
                from = i + 1;
            }
        }
        line.append(QStringView(m_buf).mid(from));
        m_out.append(line);
        m_buf.clear();
    }

    void newBlock(const BlockFormat& b, const TextFormat& t) {
        closeStyle();
        m_style = 0;
        flush();
        if (m_spanOpen) {
            m_out.append(QStringLiteral("</span>"));
            m_spanOpen = false;
        }
        if (m_divOpen)
            m_out.append(QStringLiteral("</div>"));
        static const char* const aligns[] = {
            "; text-align: left; font-family: ", "; text-align: right; font-family: ",
            "; text-align: center; font-family: "};
        // A length without unit is dropped by browsers.
        const QString indent =
            b.indent == 0 ? QStringLiteral("0") : QString::number(b.indent) + QLatin1String("px");
        m_out.append(QLatin1String("<div style=\"margin-left: ") + indent + QLatin1String(aligns[b.align]) +
                     u'\'' + cssName(t.family) + u'\'' + QLatin1String("; font-size: ") +
                     QString::number(t.size) + QLatin1String("pt; color: ") + t.color +
                     QLatin1String(";\">"));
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
            m_out.append(QStringLiteral("</span>"));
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
            m_out.append(QLatin1String("<span style=\"") + decl + QLatin1String("\">"));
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
    void characters(QStringView text, int s) {
        if (text.isEmpty())
            return;
        if (m_pending > 0) {
            closeStyle();
            flush();
            m_style = 0;
            m_leading = true;
        }
        if (s != m_style)
            style(s);
        appendEscaped(m_buf, text);
    }

    void emptyLine() { ++m_pending; }

    void finish() {
        closeStyle();
        flush();
        if (m_spanOpen)
            m_out.append(QStringLiteral("</span>"));
        if (m_divOpen)
            m_out.append(QStringLiteral("</div>"));
        report(100);
    }

    bool divOpen() const { return m_divOpen; }
    void setStyle(int s) { style(s); }

private:
    QStringList& m_out;
    const Progress& m_progress;
    int m_lastPercent = -1;
    QString m_buf;
    int m_pending = 0;
    bool m_leading = true;
    int m_style = 0;
    bool m_spanOpen = false;
    bool m_divOpen = false;
    BlockFormat m_block;
    TextFormat m_blockText;
    TextFormat m_text;
};

BlockFormat blockFormat(const QTextBlockFormat& f) {
    BlockFormat b;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    b.align = (a & (Qt::AlignRight | Qt::AlignTrailing)) ? Right : (a & Qt::AlignHCenter) ? Center : Left;
    b.indent = qRound(f.leftMargin() + f.textIndent());
    return b;
}

TextFormat textFormat(const QTextCharFormat& f, const QFont& base) {
    TextFormat t;
    const QStringList families = f.fontFamilies().toStringList();
    t.family = families.isEmpty() ? base.family() : families.first();
    t.size = f.fontPointSize() > 0 ? f.fontPointSize() : base.pointSizeF();
    // No colour of its own is the automatic colour, which shows as black.
    t.color = f.foreground().style() == Qt::NoBrush ? QStringLiteral("#000000")
                                                    : Tinfotag::GetColor(f.foreground().color());
    return t;
}

int styleOf(const QTextCharFormat& f) {
    int s = 0;
    if (f.fontWeight() > QFont::Medium)
        s |= Bold;
    if (f.fontItalic())
        s |= Italic;
    if (f.fontUnderline())
        s |= Underline;
    return s;
}

// The format at the start of a block: that of its first character.
QTextCharFormat firstFormat(const QTextBlock& block) {
    const QTextBlock::iterator it = block.begin();
    return it.atEnd() ? block.charFormat() : it.fragment().charFormat();
}

} // namespace

QStringList RTF_HTML(const QTextDocument& doc, const Progress& progress) {
    QStringList out;
    Writer w(out, progress);
    w.report(5);
    const QFont base = doc.defaultFont();
    QList<QTextBlock> blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        blocks.append(b);
    // The paragraph mark after the last paragraph leaves an empty block behind.
    if (blocks.size() > 1 && blocks.last().length() <= 1)
        blocks.removeLast();
    const QTextBlock first = doc.begin();
    const QTextCharFormat f0 = firstFormat(first);
    w.newBlock(blockFormat(first.blockFormat()), textFormat(f0, base));
    w.setStyle(styleOf(f0));
    w.report(10);
    const int n = int(blocks.size());
    for (int j = 0; j < n; ++j) {
        const QTextBlock& block = blocks[j];
        if (block.length() <= 1) {
            w.emptyLine();
            continue;
        }
        w.lineStart(j, blockFormat(block.blockFormat()), textFormat(firstFormat(block), base));
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int s = styleOf(frag.charFormat());
            const QString text = frag.text();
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
        w.report(j * 100 / n);
    }
    w.finish();
    return out;
}

QStringList plainToHtml(const QStringList& lines, const PlainFont& font, const Progress& progress) {
    QStringList out;
    out.reserve(lines.size() + 2);
    Writer w(out, progress);
    w.report(5);
    TextFormat t;
    t.family = font.family;
    t.size = font.pointSize;
    t.color = QStringLiteral("#000000");
    const BlockFormat b;
    w.newBlock(b, t);
    w.report(10);
    const int n = int(lines.size());
    for (int j = 0; j < n; ++j) {
        const QString& line = lines[j];
        if (line.isEmpty()) {
            w.emptyLine();
            continue;
        }
        w.lineStart(j, b, t);
        w.characters(line, 0);
        w.report(int(qint64(j) * 100 / n));
    }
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

bool convertFile(const QString& path, bool asRtf, const PlainFont& font, QStringList& out, QString* error,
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
        QTextDocument doc;
        QFont base(font.family);
        base.setPointSizeF(font.pointSize);
        doc.setDefaultFont(base);
        doc.setUndoRedoEnabled(false); // a document read once needs no undo history
        if (Rtf::read(bytes, &doc)) {
            out = RTF_HTML(doc, progress);
            return true;
        }
    }
    out = plainToHtml(TextFile::splitLines(TextFile::decode(bytes).text), font, progress);
    return true;
}

} // namespace TextToHtml
