#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace TextFile {

namespace {

bool isAscii(const QByteArray& bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned int cp = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return true;
}

// Windows-1252 with the five unassigned bytes kept as the C1 controls of the same value,
// so any byte sequence read this way writes back unchanged.
QString decode1252(const QByteArrayView bytes) {
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray encode1252(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    char* d = out.data();
    qsizetype n = 0;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        unsigned char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 ||
            u == 0x9D) {
            b = static_cast<unsigned char>(u);
        } else {
            switch (u) {
            case 0x20AC:
                b = 0x80;
                break;
            case 0x201A:
                b = 0x82;
                break;
            case 0x0192:
                b = 0x83;
                break;
            case 0x201E:
                b = 0x84;
                break;
            case 0x2026:
                b = 0x85;
                break;
            case 0x2020:
                b = 0x86;
                break;
            case 0x2021:
                b = 0x87;
                break;
            case 0x02C6:
                b = 0x88;
                break;
            case 0x2030:
                b = 0x89;
                break;
            case 0x0160:
                b = 0x8A;
                break;
            case 0x2039:
                b = 0x8B;
                break;
            case 0x0152:
                b = 0x8C;
                break;
            case 0x017D:
                b = 0x8E;
                break;
            case 0x2018:
                b = 0x91;
                break;
            case 0x2019:
                b = 0x92;
                break;
            case 0x201C:
                b = 0x93;
                break;
            case 0x201D:
                b = 0x94;
                break;
            case 0x2022:
                b = 0x95;
                break;
            case 0x2013:
                b = 0x96;
                break;
            case 0x2014:
                b = 0x97;
                break;
            case 0x02DC:
                b = 0x98;
                break;
            case 0x2122:
                b = 0x99;
                break;
            case 0x0161:
                b = 0x9A;
                break;
            case 0x203A:
                b = 0x9B;
                break;
            case 0x0153:
                b = 0x9C;
                break;
            case 0x017E:
                b = 0x9E;
                break;
            case 0x0178:
                b = 0x9F;
                break;
            default:
                break; // not representable: '?' as the system code page does
            }
        }
        d[n++] = static_cast<char>(b);
    }
    return out;
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian) {
    const qsizetype units = bytes.size() / 2;
    QString out;
    out.resize(units);
    for (qsizetype i = 0; i < units; ++i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        out[i] = QChar(char16_t(littleEndian ? (a | (b << 8)) : ((a << 8) | b)));
    }
    // An odd trailing byte cannot be a character; keep it visible instead of dropping it.
    if (bytes.size() % 2)
        out.append(QChar(0xFFFD));
    return out;
}

QByteArray encodeUtf16(const QString& text, bool littleEndian) {
    QByteArray out;
    out.resize(2 + text.size() * 2);
    char* d = out.data();
    d[0] = littleEndian ? char(0xFF) : char(0xFE);
    d[1] = littleEndian ? char(0xFE) : char(0xFF);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        d[2 + 2 * i] = littleEndian ? char(u & 0xFF) : char(u >> 8);
        d[3 + 2 * i] = littleEndian ? char(u >> 8) : char(u & 0xFF);
    }
    return out;
}

} // namespace

namespace {
// Which encoding the bytes are in, by the rules of the codec.
Encoding detect(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Bom;
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    if (!isAscii(bytes) && isValidUtf8(bytes))
        return Encoding::Utf8;
    return Encoding::Windows1252;
}
} // namespace

QByteArray decodeToUtf8(const QByteArray& bytes, Encoding& encoding) {
    encoding = detect(bytes);
    switch (encoding) {
    case Encoding::Utf8Bom:
        return bytes.sliced(3);
    case Encoding::Utf8:
        return bytes;
    case Encoding::Windows1252:
        return isAscii(bytes) ? bytes : decode1252(bytes).toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        break;
    }
    return decode(bytes).text.toUtf8();
}

Decoded decode(const QByteArray& bytes) {
    Decoded d;
    d.encoding = detect(bytes);
    switch (d.encoding) {
    case Encoding::Utf8Bom:
        d.text = QString::fromUtf8(QByteArrayView(bytes).sliced(3));
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        d.text = decodeUtf16(QByteArrayView(bytes).sliced(2), d.encoding == Encoding::Utf16LE);
        break;
    case Encoding::Utf8:
        d.text = QString::fromUtf8(bytes);
        break;
    case Encoding::Windows1252:
        d.text = decode1252(bytes);
        break;
    }
    return d;
}

QByteArray encode(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE:
        return encodeUtf16(text, true);
    case Encoding::Utf16BE:
        return encodeUtf16(text, false);
    case Encoding::Windows1252:
        break;
    }
    return encode1252(text);
}

QString encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8Bom:
        return QStringLiteral("UTF-8 med BOM");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Encoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

bool read(const QString& path, Decoded& out, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("TextFile", "Filen %1 kan ikke læses:\r%2")
                         .arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    out = decode(f.readAll());
    return true;
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    // Keep writing when the folder does not allow a temporary file beside the target.
    f.setDirectWriteFallback(true);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        if (error)
            *error = QCoreApplication::translate("TextFile", "Filen %1 kan ikke gemmes:\r%2")
                         .arg(QDir::toNativeSeparators(path), f.errorString());
        return false;
    }
    return true;
}

bool write(const QString& path, const QString& text, Encoding encoding, QString* error) {
    return write(path, encode(text, encoding), error);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList readLines(const QString& path, bool* exists) {
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    if (exists)
        *exists = ok;
    if (!ok)
        return {};
    return splitLines(decode(f.readAll()).text);
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    // A text the 8-bit code page cannot hold (a path with letters outside it) is written as UTF-8
    // with its mark instead of losing characters; the reader tells the two apart.
    if (!canEncode1252(text))
        return write(path, text, Encoding::Utf8Bom, error);
    return write(path, encode1252(text), error);
}

bool canEncode1252(const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 ||
            u == 0x9D)
            continue;
        if (encode1252(QString(ch)) == "?")
            return false;
    }
    return true;
}

} // namespace TextFile
