#include "core/common/WebText.h"

#include "core/common/CharScan.h"

#include <QStringList>

#include <cctype>

namespace WebText {

void appendHtmlEscaped(QString& out, QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype from = 0;
    // Each run between special characters is copied with one append, then its entity follows. The
    // loop ends once findAny gives an index not below n, and the tail after the last hit is copied
    // after the loop.
    for (qsizetype i; (i = CharScan::findAny<u'&', u'<', u'>', u'"'>(p, from, n)) < n; from = i + 1) {
        out.append(text.mid(from, i - from));
        const char16_t c = p[i];
        out.append(c == u'&'   ? QLatin1String("&amp;")
                   : c == u'<' ? QLatin1String("&lt;")
                   : c == u'>' ? QLatin1String("&gt;")
                               : QLatin1String("&quot;"));
    }
    out.append(text.mid(from));
}

void appendHtmlEscaped(QByteArray& out, QByteArrayView utf8) {
    const char* p = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype from = 0;
    // The same scan over raw UTF-8 bytes. Multi-byte sequences never contain these four ASCII
    // values, so they are copied through unchanged.
    for (qsizetype i; (i = CharScan::findAny<'&', '<', '>', '"'>(p, from, n)) < n; from = i + 1) {
        out.append(p + from, i - from);
        const char c = p[i];
        out.append(c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : "&quot;");
    }
    out.append(p + from, n - from);
}

QString htmlEscape(const QString& text) {
    QString out;
    // Reserves one eighth extra for entities; a text with more specials simply grows the string.
    out.reserve(text.size() + text.size() / 8);
    appendHtmlEscaped(out, text);
    return out;
}

QString urlEncode(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    // Written into a buffer of the final size at most: names of many files go through here.
    QString out(utf8.size() * 3, Qt::Uninitialized);
    QChar* o = out.data();
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            *o++ = QLatin1Char(char(b));
        } else {
            *o++ = QLatin1Char('%');
            *o++ = QLatin1Char(hex[b >> 4]);
            *o++ = QLatin1Char(hex[b & 15]);
        }
    }
    // Each byte becomes one or three characters, so at most three times the byte count is needed.
    // The buffer is then cut to what was written: "a b" uses 5 of 9, giving "a%20b".
    out.truncate(o - out.constData());
    return out;
}

QString urlEncodePath(const QString& path) {
    QString out;
    out.reserve(path.size() + path.size() / 2);
    qsizetype from = 0;
    for (;;) {
        const qsizetype slash = path.indexOf(u'/', from);
        // mid() with -1 takes the rest of the path. "a b/c" gives "a%20b/c". A leading or doubled
        // slash yields empty segments, so "/x" stays "/x" and "a//b" keeps both slashes.
        out += urlEncode(path.mid(from, slash < 0 ? -1 : slash - from));
        if (slash < 0)
            break;
        out += u'/';
        from = slash + 1;
    }
    return out;
}

QString typedUrl(const QString& typed) {
    static const char hex[] = "0123456789ABCDEF";
    static const QByteArray kept = QByteArrayLiteral("-._~:/?#[]@!$&'()*+,;=");
    const QByteArray utf8 = typed.toUtf8();
    QString out;
    out.reserve(utf8.size());
    auto isHex = [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8.at(i));
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           kept.contains(char(b));
        // A '%' counts as an existing escape only when two hex digits follow it. "%41" is kept as
        // it is, while "%4" at the end or "%zz" becomes "%25" followed by the rest.
        if (b == '%' && i + 2 < utf8.size() && isHex(utf8.at(i + 1)) && isHex(utf8.at(i + 2)))
            out += QLatin1Char('%');
        else if (b == '&')
            out += QLatin1String("&amp;");
        else if (plain)
            out += QLatin1Char(char(b));
        else {
            out += QLatin1Char('%');
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        }
    }
    return out;
}

QString fileUrl(const QString& absolutePath, bool withSlash) {
    QString p = absolutePath;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    QString url = QStringLiteral("file://") + (p == QLatin1String("/") ? QString() : urlEncodePath(p));
    if (withSlash || p == QLatin1String("/"))
        url += u'/';
    return url;
}

namespace {
// A word passes when it is non-empty, does not start with a digit or with '-' followed by a digit
// or nothing, and holds only letters, digits, '-', '_' or non-ASCII characters.
bool isIdentifier(const QString& word) {
    if (word.isEmpty())
        return false;
    const auto nameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
    };
    const QChar first = word.front();
    if (first.isDigit())
        return false;
    if (first == u'-' && (word.size() < 2 || word[1].isDigit()))
        return false;
    for (const QChar c : word)
        if (!nameChar(c))
            return false;
    return true;
}
} // namespace

QString cssFontFamily(const QString& family) {
    const QStringList words = family.split(u' ', Qt::SkipEmptyParts);
    // The join check catches leading, trailing or doubled blanks that SkipEmptyParts would hide.
    // "Times  New" fails and is quoted. An empty or all-blank family is quoted too.
    bool plain = !words.isEmpty() && words.join(u' ') == family;
    for (const QString& w : words)
        plain = plain && isIdentifier(w);
    if (plain)
        return family;
    QString out = QStringLiteral("'");
    for (const QChar c : family) {
        if (c == u'\'' || c == u'\\')
            out += u'\\';
        out += c;
    }
    out += u'\'';
    return out;
}

} // namespace WebText
