#include "core/shell/TextFile.h"

#include "platform/BulkMemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Undecodable input travels through the editor as private-use characters and is written back
// as it came. Byte encodings: one character per byte 0x80..0xFF. UTF-16: one per unpaired
// surrogate unit, and one for an odd trailing byte. Input that already holds these characters
// is escaped the same way, so the mapping back is exact for every byte sequence.
constexpr char32_t byteEscape = 0xF700;     // + byte, 0x80..0xFF
constexpr char32_t unitEscape = 0xF0000;    // + (unit - 0xD800), 0..0x7FF
constexpr char32_t oddByteEscape = 0xF0800; // + byte, 0..0xFF

// Eight bytes at a time over the plain ASCII that makes up most files.
constexpr quint64 highBits = 0x8080808080808080ull;
quint64 word(const unsigned char* p) {
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

bool isAscii(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8)
        if (word(p + i) & highBits)
            return false;
    for (; i < n; ++i)
        if (p[i] >= 0x80)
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
            while (i + 8 <= n && !(word(p + i) & highBits))
                i += 8;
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

// A text of n characters to be written whole. A large one gets the room of a huge page more than
// it needs, asked for in huge pages: it then covers whole huge pages from its first boundary on,
// which the system faults in at once, and the room past the text is never touched.
QString bulkText(qsizetype n) {
    QString text;
    if (size_t(n) * sizeof(QChar) >= BulkMemory::hugePageBytes / 2) {
        text.reserve(n + qsizetype(BulkMemory::hugePageBytes / sizeof(QChar)));
        BulkMemory::adviseHuge(text.data(), size_t(text.capacity()) * sizeof(QChar));
    }
    text.resize(n);
    return text;
}

// Windows-1252 with the five unassigned bytes kept as the C1 controls of the same value,
// so any byte sequence read this way writes back unchanged.
const char16_t k1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t from1252(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? k1252High[b - 0x80] : char16_t(b);
}

QString decode1252(const QByteArrayView bytes) {
    QString out = bulkText(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = QChar(from1252(b));
    }
    return out;
}

// The same straight into UTF-8, for the editor: a large file is not widened to UTF-16 on the way.
QByteArray decode1252ToUtf8(const QByteArrayView bytes) {
    qsizetype high = 0;
    for (const char c : bytes)
        high += static_cast<unsigned char>(c) >> 7;
    // Every byte above 0x7F takes two bytes in UTF-8, the punctuation among 0x80-0x9F three.
    QByteArray out(bytes.size() + 2 * high, Qt::Uninitialized);
    char* d = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *d++ = c;
            continue;
        }
        const char16_t u = from1252(b);
        if (u < 0x800) {
            *d++ = char(0xC0 | (u >> 6));
            *d++ = char(0x80 | (u & 0x3F));
        } else {
            *d++ = char(0xE0 | (u >> 12));
            *d++ = char(0x80 | ((u >> 6) & 0x3F));
            *d++ = char(0x80 | (u & 0x3F));
        }
    }
    out.truncate(d - out.constData());
    return out;
}

unsigned char byte1252(char16_t u) {
    unsigned char b = '?';
    if (u >= byteEscape + 0x80 && u <= byteEscape + 0xFF) {
        b = static_cast<unsigned char>(u - byteEscape);
    } else if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 ||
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
    return b;
}

QByteArray encode1252(const QString& text) {
    QByteArray out;
    out.resize(text.size());
    char* d = out.data();
    const char16_t* u = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
#if defined(__SSE2__)
        // Plain ASCII, which most pages are, eight characters at a time.
        if (i + 8 <= size) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
            const __m128i high = _mm_and_si128(v, _mm_set1_epi16(short(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) == 0xFFFF) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(v, v));
                i += 8;
                continue;
            }
        }
#endif
        const qsizetype end = qMin(i + 8, size);
        for (; i < end; ++i)
            d[i] = static_cast<char>(byte1252(u[i]));
    }
    return out;
}

void appendUtf8(QByteArray& out, char32_t cp) {
    if (cp < 0x80) {
        out.append(char(cp));
    } else if (cp < 0x800) {
        out.append(char(0xC0 | (cp >> 6)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.append(char(0xE0 | (cp >> 12)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    } else {
        out.append(char(0xF0 | (cp >> 18)));
        out.append(char(0x80 | ((cp >> 12) & 0x3F)));
        out.append(char(0x80 | ((cp >> 6) & 0x3F)));
        out.append(char(0x80 | (cp & 0x3F)));
    }
}

// Length of the valid UTF-8 sequence at p (0 when it is not one), its code point in cp.
int utf8Sequence(const unsigned char* p, qsizetype left, char32_t& cp) {
    const unsigned char c = p[0];
    int extra = 0;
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
        return 0;
    }
    if (extra >= left)
        return 0;
    for (int k = 1; k <= extra; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return extra + 1;
}

// UTF-8 in, UTF-8 out, with every byte that is not part of a character escaped.
QByteArray escapeUtf8(QByteArrayView in, qsizetype& undecodable) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const qsizetype n = in.size();
    QByteArray out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        // Copy a run of plain ASCII at once.
        qsizetype j = i;
        while (j < n && p[j] < 0x80)
            ++j;
        if (j > i) {
            out.append(reinterpret_cast<const char*>(p + i), j - i);
            i = j;
            if (i >= n)
                break;
        }
        char32_t cp = 0;
        const int len = utf8Sequence(p + i, n - i, cp);
        if (len > 0 && !(cp >= byteEscape + 0x80 && cp <= byteEscape + 0xFF)) {
            out.append(reinterpret_cast<const char*>(p + i), len);
            i += len;
            continue;
        }
        const int count = len > 0 ? len : 1;
        if (len == 0)
            ++undecodable;
        for (int k = 0; k < count; ++k)
            appendUtf8(out, byteEscape + p[i + k]);
        i += count;
    }
    return out;
}

// Whether valid UTF-8 holds a character of the byte-escape range (EF 9E xx and EF 9F xx), which
// then needs escaping like an undecodable byte.
bool hasByteEscapeRange(QByteArrayView utf8) {
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    while ((p = static_cast<const char*>(std::memchr(p, 0xEF, size_t(end - p)))) && end - p >= 2) {
        if (p[1] == '\x9E' || p[1] == '\x9F')
            return true;
        ++p;
    }
    return false;
}

// Control bytes other than the usual white space, and the five bytes Windows-1252 leaves
// unassigned: kept as they are, but a sign that the file is not text.
qsizetype countControlBytes(QByteArrayView in, bool cp1252) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const qsizetype size = in.size();
    qsizetype n = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time; signed compares, so 0x80 and above count as below 0x20.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i del = _mm_set1_epi8(0x7F);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i control = _mm_and_si128(_mm_cmplt_epi8(v, space), _mm_cmpgt_epi8(v, _mm_set1_epi8(-1)));
        const __m128i white = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
            _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\f'))));
        __m128i odd = _mm_or_si128(_mm_andnot_si128(white, control), _mm_cmpeq_epi8(v, del));
        if (cp1252 && _mm_movemask_epi8(_mm_cmplt_epi8(v, zero))) {
            for (const char b : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
                odd = _mm_or_si128(odd, _mm_cmpeq_epi8(v, _mm_set1_epi8(b)));
        }
        if (const int mask = _mm_movemask_epi8(odd)) // rare in text
            n += __builtin_popcount(unsigned(mask));
    }
#endif
    for (; i < size; ++i) {
        const unsigned char c = p[i];
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F ||
            (cp1252 && (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)))
            ++n;
    }
    return n;
}

bool hasByteEscapes(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= byteEscape + 0x80 && c.unicode() <= byteEscape + 0xFF)
            return true;
    return false;
}

// Text to UTF-8 with the byte escapes written as the bytes they stand for.
QByteArray unescapeToUtf8(const QString& text) {
    if (!hasByteEscapes(text))
        return text.toUtf8();
    QByteArray out;
    out.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= byteEscape + 0x80 && u <= byteEscape + 0xFF) {
            out.append(QStringView(text).sliced(runStart, i - runStart).toUtf8());
            out.append(char(u - byteEscape));
            runStart = i + 1;
        }
    }
    out.append(QStringView(text).sliced(runStart).toUtf8());
    return out;
}

void appendUcs4(QString& out, char32_t cp) {
    const char32_t one[1] = {cp};
    out.append(QString::fromUcs4(one, 1));
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian, qsizetype& undecodable) {
    const qsizetype units = bytes.size() / 2;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    auto unitAt = [&](qsizetype i) -> char16_t {
        return char16_t(littleEndian ? (b[2 * i] | (b[2 * i + 1] << 8)) : ((b[2 * i] << 8) | b[2 * i + 1]));
    };
    QString out;
    out.reserve(units + 1);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t u = unitAt(i);
        if (!QChar::isSurrogate(u)) {
            out.append(QChar(u));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < units && QChar::isLowSurrogate(unitAt(i + 1))) {
            const char32_t cp = QChar::surrogateToUcs4(u, unitAt(i + 1));
            if (cp < unitEscape || cp > oddByteEscape + 0xFF) {
                out.append(QChar(u));
                out.append(QChar(unitAt(i + 1)));
                ++i;
                continue;
            }
            // A real character in the escape range: both units escaped, so it maps back exactly.
            appendUcs4(out, unitEscape + (u - 0xD800));
            appendUcs4(out, unitEscape + (unitAt(i + 1) - 0xD800));
            ++i;
            continue;
        }
        ++undecodable;
        appendUcs4(out, unitEscape + (u - 0xD800));
    }
    if (bytes.size() % 2) {
        ++undecodable;
        appendUcs4(out, oddByteEscape + b[bytes.size() - 1]);
    }
    return out;
}

QByteArray encodeUtf16(const QString& text, bool littleEndian) {
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    out.append(littleEndian ? char(0xFF) : char(0xFE));
    out.append(littleEndian ? char(0xFE) : char(0xFF));
    auto unit = [&](char16_t u) {
        out.append(littleEndian ? char(u & 0xFF) : char(u >> 8));
        out.append(littleEndian ? char(u >> 8) : char(u & 0xFF));
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t cp = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            if (cp >= unitEscape && cp < unitEscape + 0x800) {
                unit(char16_t(0xD800 + (cp - unitEscape)));
                ++i;
                continue;
            }
            // The odd trailing byte is only a byte at the very end; anywhere else it is a character.
            if (cp >= oddByteEscape && cp <= oddByteEscape + 0xFF && i + 2 == n) {
                out.append(char(cp - oddByteEscape));
                ++i;
                continue;
            }
        }
        unit(u);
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

QByteArray decodeToUtf8(const QByteArray& bytes, Encoding& encoding, qsizetype* undecodable) {
    encoding = detect(bytes);
    qsizetype bad = 0;
    QByteArray out;
    switch (encoding) {
    case Encoding::Utf8Bom:
        out = escapeUtf8(QByteArrayView(bytes).sliced(3), bad);
        break;
    case Encoding::Utf8:
        // Valid UTF-8 needs escaping only for the characters of the escape range.
        out = hasByteEscapeRange(bytes) ? escapeUtf8(bytes, bad) : bytes;
        break;
    case Encoding::Windows1252:
        out = isAscii(bytes) ? bytes : decode1252ToUtf8(bytes);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        out = decodeUtf16(QByteArrayView(bytes).sliced(2), encoding == Encoding::Utf16LE, bad).toUtf8();
        break;
    }
    if (undecodable) {
        if (encoding != Encoding::Utf16LE && encoding != Encoding::Utf16BE)
            bad += countControlBytes(bytes, encoding == Encoding::Windows1252);
        *undecodable = bad;
    }
    return out;
}

Decoded decode(const QByteArray& bytes) {
    Decoded d;
    d.encoding = detect(bytes);
    switch (d.encoding) {
    case Encoding::Utf8Bom:
        d.text = utf8ToText(escapeUtf8(QByteArrayView(bytes).sliced(3), d.undecodable));
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        d.text = decodeUtf16(QByteArrayView(bytes).sliced(2), d.encoding == Encoding::Utf16LE, d.undecodable);
        break;
    case Encoding::Utf8:
        // Valid UTF-8 needs escaping only for the characters of the escape range.
        d.text = hasByteEscapeRange(bytes) ? utf8ToText(escapeUtf8(bytes, d.undecodable)) : utf8ToText(bytes);
        break;
    case Encoding::Windows1252:
        d.text = decode1252(bytes);
        break;
    }
    if (d.encoding != Encoding::Utf16LE && d.encoding != Encoding::Utf16BE)
        d.undecodable += countControlBytes(bytes, d.encoding == Encoding::Windows1252);
    return d;
}

QByteArray encode(const QString& text, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return unescapeToUtf8(text);
    case Encoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + unescapeToUtf8(text);
    case Encoding::Utf16LE:
        return encodeUtf16(text, true);
    case Encoding::Utf16BE:
        return encodeUtf16(text, false);
    case Encoding::Windows1252:
        break;
    }
    return encode1252(text);
}

QString utf8ToText(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    // Decoded into a buffer of the largest size it can take.
    QString text = bulkText(decoder.requiredSpace(utf8.size()));
    const QChar* end = decoder.appendToBuffer(text.data(), utf8);
    text.truncate(end - text.constData());
    return text;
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

namespace {
// A regular file of a megabyte or more is read into bulk memory, which a large document faults in
// by huge pages; anything else, or a file that changes size meanwhile, through readAll.
Decoded decodeFile(QFile& f) {
    const qint64 size = f.size();
    if (f.isSequential() || size < (qint64(1) << 20) || size > (qint64(1) << 31))
        return decode(f.readAll());
    struct Block {
        void* data;
        size_t size;
        ~Block() { BulkMemory::release(data, size); }
    } block{BulkMemory::allocate(size_t(size)), size_t(size)};
    char* data = static_cast<char*>(block.data);
    qint64 got = 0;
    while (got < size) {
        const qint64 r = f.read(data + got, size - got);
        if (r <= 0)
            break;
        got += r;
    }
    char more = 0;
    if (got < size || f.read(&more, 1) > 0) {
        f.seek(0);
        return decode(f.readAll());
    }
    return decode(QByteArray::fromRawData(data, qsizetype(got)));
}
} // namespace

bool read(const QString& path, Decoded& out, QString* error) {
    QFile f(path);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly)) {
        const int e = errno ? errno : EIO;
        if (error)
            *error = QCoreApplication::translate("TextFile", "Filen %1 kan ikke læses:\r%2")
                         .arg(QDir::toNativeSeparators(path),
                              e == EACCES ? QCoreApplication::translate(
                                                "TextFile", "Du har ikke tilladelse til at læse den.")
                                          : errorCause(e));
        return false;
    }
    out = decodeFile(f);
    return true;
}

QString errorCause(int e) {
    switch (e) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("TextFile", "Disken er fuld.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("TextFile", "Du har ikke tilladelse til at skrive her.");
    case EROFS:
        return QCoreApplication::translate("TextFile", "Filsystemet er skrivebeskyttet.");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("TextFile", "Filen eller mappen findes ikke (længere).");
    case EFBIG:
        return QCoreApplication::translate("TextFile", "Filen er større end systemet tillader.");
    case EISDIR:
        return QCoreApplication::translate("TextFile", "Navnet er en mappe.");
    case EIO:
        return QCoreApplication::translate("TextFile", "Disken kunne ikke læses eller skrives (I/O-fejl).");
    case ENAMETOOLONG:
        return QCoreApplication::translate("TextFile", "Navnet er for langt.");
    default:
        break;
    }
    return QCoreApplication::translate("TextFile", "Systemfejl %1 (%2).")
        .arg(e)
        .arg(QString::fromLocal8Bit(strerrorname_np(e) ? strerrorname_np(e) : "?"));
}

namespace {

QString saveError(const QString& path, int e) {
    return QCoreApplication::translate("TextFile", "Filen %1 kan ikke gemmes:\r%2")
        .arg(QDir::toNativeSeparators(path), errorCause(e));
}

// The cause of a failed QFileDevice operation, where errno no longer tells it.
int causeOf(const QFileDevice& f, int savedErrno) {
    if (savedErrno != 0)
        return savedErrno;
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return EACCES;
    case QFileDevice::ResourceError:
        return ENOSPC;
    default:
        return EIO;
    }
}

bool writeFd(int fd, const char* p, qsizetype n, off_t at, int& err) {
    while (n > 0) {
        const ssize_t w = ::pwrite(fd, p, size_t(qMin<qsizetype>(n, 1 << 24)), at);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        p += w;
        n -= w;
        at += w;
    }
    return true;
}

// Copies everything from the start of one open file into another from its start, in the kernel
// where it can (no pass through this process's memory), and returns the bytes copied, or -1.
qint64 copyFd(int from, int to, int& err) {
    off_t in = 0;
    off_t out = 0;
    bool kernel = true;
    QByteArray buffer;
    for (;;) {
        ssize_t n = -1;
        if (kernel) {
            n = ::copy_file_range(from, &in, to, &out, size_t(1) << 30, 0);
            if (n < 0 && errno != EINTR) {
                // Not between these file systems or not on this kernel: through a buffer instead.
                if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL) {
                    kernel = false;
                    continue;
                }
                err = errno;
                return -1;
            }
        } else {
            if (buffer.isEmpty())
                buffer.resize(1 << 20);
            n = ::pread(from, buffer.data(), size_t(buffer.size()), in);
            if (n > 0) {
                if (!writeFd(to, buffer.constData(), n, out, err))
                    return -1;
                in += n;
                out += n;
            } else if (n < 0 && errno != EINTR) {
                err = errno;
                return -1;
            }
        }
        if (n == 0)
            return qint64(out);
    }
}

// A whole new file, flushed to the disk; for the guard copy and its note.
bool writeNewFile(const QString& path, const QByteArray& bytes, int& err) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        err = errno;
        return false;
    }
    const bool ok =
        writeFd(fd, bytes.constData(), bytes.size(), 0, err) && (::fsync(fd) == 0 || (err = errno, false));
    ::close(fd);
    return ok;
}

// Writes bytes over the open file from its start and cuts it to their length. Writing over the
// old blocks before cutting needs no new disk space up to the old size.
bool overwrite(int fd, const QByteArray& bytes, int& err) {
    if (!writeFd(fd, bytes.constData(), bytes.size(), 0, err))
        return false;
    if (::ftruncate(fd, off_t(bytes.size())) != 0) {
        err = errno;
        return false;
    }
    if (::fsync(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

// Puts the guard copy back over the file and flushes it.
bool restoreFrom(int guard, int fd, int& err) {
    const qint64 n = copyFd(guard, fd, err);
    if (n < 0)
        return false;
    if (::ftruncate(fd, off_t(n)) != 0 || ::fsync(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

QString guardName(const QString& path) {
    return QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(QFileInfo(path).absoluteFilePath()),
                                                        QCryptographicHash::Sha1)
                                   .toHex());
}

void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString guardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/sikring");
}

bool writeInPlace(const QString& path, const QByteArray& bytes, QString* error) {
    auto fail = [&](int e) {
        if (error)
            *error = saveError(path, e);
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    // The guard: a copy of the old contents, then a note naming the file. The note is written
    // last, so a note always means a complete copy.
    const QString folder = guardFolder();
    const QString name = guardName(path);
    const QString copy = folder + u'/' + name + QStringLiteral(".kopi");
    const QString note = folder + u'/' + name + QStringLiteral(".sti");
    int err = 0;
    int copyFile = -1;
    // Both flushed before the file is touched; the copy stays open to be put back from.
    auto makeGuard = [&] {
        if (!QDir().mkpath(folder))
            return false;
        copyFile = ::open(QFile::encodeName(copy).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (copyFile < 0) {
            err = errno;
            return false;
        }
        if (copyFd(fd, copyFile, err) < 0)
            return false;
        if (::fsync(copyFile) != 0) {
            err = errno;
            return false;
        }
        return writeNewFile(note, QFile::encodeName(QFileInfo(path).absoluteFilePath()), err);
    };
    if (!makeGuard()) {
        const int e = err ? err : EACCES;
        if (copyFile >= 0)
            ::close(copyFile);
        QFile::remove(copy);
        QFile::remove(note);
        ::close(fd);
        if (error)
            *error =
                QCoreApplication::translate("TextFile",
                                            "Filen %1 kan ikke gemmes, fordi der ikke kan tages en "
                                            "sikkerhedskopi af den i %2:\r%3")
                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder), errorCause(e));
        return false;
    }
    syncFolder(folder);
    if (!overwrite(fd, bytes, err)) {
        int ignored = 0;
        const bool restored = restoreFrom(copyFile, fd, ignored);
        ::close(copyFile);
        ::close(fd);
        // A copy that could not be put back stays in the guard folder for the next start.
        if (restored) {
            QFile::remove(note);
            QFile::remove(copy);
        }
        return fail(err);
    }
    ::close(copyFile);
    ::close(fd);
    QFile::remove(note);
    QFile::remove(copy);
    return true;
}

QStringList restoreInterruptedWrites() {
    QStringList restored;
    QDir dir(guardFolder());
    if (!dir.exists())
        return restored;
    for (const QString& noteName : dir.entryList({QStringLiteral("*.sti")}, QDir::Files)) {
        const QString base = noteName.chopped(4);
        const QString notePath = dir.filePath(noteName);
        const QString copyPath = dir.filePath(base + QStringLiteral(".kopi"));
        QFile noteFile(notePath);
        if (!noteFile.open(QIODevice::ReadOnly))
            continue;
        const QString target = QFile::decodeName(noteFile.readAll());
        noteFile.close();
        const int copyFile = ::open(QFile::encodeName(copyPath).constData(), O_RDONLY | O_CLOEXEC);
        if (copyFile < 0)
            continue;
        const int fd = ::open(QFile::encodeName(target).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            ::close(copyFile);
            continue; // kept for a later start
        }
        int err = 0;
        const bool ok = restoreFrom(copyFile, fd, err);
        ::close(fd);
        ::close(copyFile);
        if (ok) {
            restored.append(target);
            QFile::remove(notePath);
            QFile::remove(copyPath);
        }
    }
    // Copies without a note were cut off before the write began.
    for (const QString& copyName : dir.entryList({QStringLiteral("*.kopi")}, QDir::Files))
        if (!dir.exists(copyName.chopped(5) + QStringLiteral(".sti")))
            dir.remove(copyName);
    return restored;
}

bool write(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile f(path);
    f.setDirectWriteFallback(false);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        const int e = causeOf(f, errno);
        // No new file can be made beside it, but the file itself may be writable.
        const QFileInfo info(path);
        if (info.isFile() && ::access(QFile::encodeName(path).constData(), W_OK) == 0)
            return writeInPlace(path, bytes, error);
        if (error)
            *error = saveError(path, info.exists() || e != ENOENT ? e : ENOENT);
        return false;
    }
    errno = 0;
    if (f.write(bytes) != bytes.size()) {
        const int e = causeOf(f, errno);
        f.cancelWriting();
        if (error)
            *error = saveError(path, e);
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        if (error)
            *error = saveError(path, causeOf(f, errno));
        return false;
    }
    return true;
}

bool writeRegenerable(const QString& path, const QByteArray& bytes, QString* error) {
    // Written beside the target and renamed over it, so a reader sees the old or the new file,
    // never half of one; no wait for the disk: the file can always be made again.
    const QString tmp = path + QStringLiteral(".ny");
    QFile f(tmp);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = saveError(path, causeOf(f, errno));
        return false;
    }
    errno = 0;
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const int e = causeOf(f, errno);
        f.close();
        f.remove();
        if (error)
            *error = saveError(path, e);
        return false;
    }
    f.close();
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        const int e = errno;
        QFile::remove(tmp);
        if (error)
            *error = saveError(path, e);
        return false;
    }
    return true;
}

bool write(const QString& path, const QString& text, Encoding encoding, QString* error) {
    return write(path, encode(text, encoding), error);
}

QString keepUnreadable(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const QString copy = path + QStringLiteral(".ulaeselig");
    QFile old(copy);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return copy;
    old.close();
    return write(copy, bytes) ? copy : QString();
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    forEachLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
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
    // A text the 8-bit code page cannot hold (a path with letters outside it), or whose 8-bit bytes
    // would read back as UTF-8, is written as UTF-8 with its mark instead of changing characters;
    // the reader tells the two apart.
    const QByteArray bytes = encode1252(text);
    if (!canEncode1252(text) || decode(bytes).text != text)
        return write(path, text, Encoding::Utf8Bom, error);
    return write(path, bytes, error);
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

bool readsBackAs1252(const QString& text) {
    return canEncode1252(text) && decode(encode1252(text)).text == text;
}

} // namespace TextFile
