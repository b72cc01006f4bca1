#include "core/search/FileSearch.h"

#include "core/search/DocumentFind.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Search {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Search", text);
}

constexpr qsizetype kBinaryProbe = 64 * 1024;
// Files up to this size are read whole; larger ones are read in blocks of whole lines.
constexpr qsizetype kWholeLimit = 16 * 1024 * 1024;
constexpr qsizetype kBlock = 4 * 1024 * 1024;

// ---- Masks ----

bool wildcardMatch(QStringView mask, QStringView name) {
    qsizetype m = 0, n = 0, starM = -1, starN = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starM = m++;
            starN = n;
        } else if (m < mask.size() && (mask[m] == u'?' || mask[m].toCaseFolded() == name[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (starM >= 0) {
            m = starM + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

// ---- Listing ----

bool nameLess(const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    return a.toUcs4() < b.toUcs4();
}

struct Entry {
    QString name;
    QByteArray raw; // as the file system holds it
};

bool entryLess(const Entry& a, const Entry& b) {
    return nameLess(a.name, b.name);
}

// Reads the names of one open folder: its regular files (also through links) and, when wanted,
// its real sub-folders (links to folders are not followed). The entry types come with the listing,
// so only links and file systems that leave the type out cost a stat.
void readFolder(DIR* dir, QList<Entry>& files, QList<Entry>* folders) {
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        unsigned char type = e->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (type == DT_UNKNOWN && ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(st.st_mode)) {
                type = DT_DIR;
            } else {
                type = (::fstatat(fd, name, &st, 0) == 0 && S_ISREG(st.st_mode)) ? DT_REG : DT_UNKNOWN;
            }
        }
        if (type == DT_REG)
            files.append({QFile::decodeName(name), QByteArray(name)});
        else if (type == DT_DIR && folders)
            folders->append({QFile::decodeName(name), QByteArray(name)});
    }
}

bool walkFolder(const QString& folder, const QString& mask, bool recursive, const FileVisitor& visit,
                const std::atomic<bool>* cancel, bool top, bool& stopped) {
    if (stopped || (cancel && cancel->load(std::memory_order_relaxed)))
        return true;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return !top;
    QList<Entry> files, folders;
    readFolder(dir, files, recursive ? &folders : nullptr);
    std::sort(files.begin(), files.end(), entryLess);
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    bool goOn = true;
    for (const Entry& e : std::as_const(files)) {
        if (maskMatches(mask, e.name) && !visit(::dirfd(dir), e.raw.constData(), prefix + e.name)) {
            goOn = false;
            stopped = true;
            break;
        }
        if (cancel && cancel->load(std::memory_order_relaxed))
            break;
    }
    ::closedir(dir);
    if (!goOn)
        return true;
    std::sort(folders.begin(), folders.end(), entryLess);
    for (const Entry& sub : std::as_const(folders))
        walkFolder(prefix + sub.name, mask, true, visit, cancel, false, stopped);
    return true;
}

using TextFile::Encoding;

// ---- The byte-level pre-check ----

// An ASCII find text looked for in the raw bytes of an 8-bit or UTF-8 file, where its bytes stand
// as they are in either encoding. Case-insensitive letters compare with bit 0x20 set. Only a file
// (or block) where this finds something is decoded and searched exactly, so it must never miss.
struct AsciiNeedle {
    QByteArray bytes; // letters lower case when case is ignored
    QByteArray orMask;
    bool usable = false;
    // Non-ASCII characters whose case folding is an ASCII letter: with these the exact search
    // could hit where the bytes show nothing.
    bool foldsFromNonAscii = false;
};

AsciiNeedle makeAsciiNeedle(const TextMatcher& matcher) {
    AsciiNeedle n;
    const QString& s = matcher.needle();
    const bool ci = !matcher.options().matchCase;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == u'\r' || u == u'\n')
            return n;
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        n.bytes.append(char(ci && letter ? (u | 0x20) : u));
        n.orMask.append(char(ci && letter ? 0x20 : 0));
        if (ci && (u == 's' || u == 'S' || u == 'k' || u == 'K'))
            n.foldsFromNonAscii = true; // U+017F and U+212A
    }
    n.usable = !n.bytes.isEmpty();
    return n;
}

inline bool matchesAt(const unsigned char* q, const AsciiNeedle& n) {
    const auto* b = reinterpret_cast<const unsigned char*>(n.bytes.constData());
    const auto* o = reinterpret_cast<const unsigned char*>(n.orMask.constData());
    for (qsizetype k = 0; k < n.bytes.size(); ++k)
        if ((q[k] | o[k]) != b[k])
            return false;
    return true;
}

// First candidate position at or after from, -1 when none. Compares the first and last byte of
// sixteen positions at once and checks the rest only where both agree.
qsizetype findAscii(const char* data, qsizetype size, const AsciiNeedle& n, qsizetype from = 0) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const qsizetype m = n.bytes.size();
    qsizetype i = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(n.bytes[0]);
    const __m128i last = _mm_set1_epi8(n.bytes[m - 1]);
    const __m128i firstOr = _mm_set1_epi8(n.orMask[0]);
    const __m128i lastOr = _mm_set1_epi8(n.orMask[m - 1]);
    for (; i + m - 1 + 16 <= size; i += 16) {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), firstOr);
        const __m128i b =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + m - 1)), lastOr);
        unsigned mask =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            const int bit = __builtin_ctz(mask);
            if (matchesAt(p + i + bit, n))
                return i + bit;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + m <= size; ++i)
        if (matchesAt(p + i, n))
            return i;
    return -1;
}

bool mayContain(const char* data, qsizetype size, const AsciiNeedle& n) {
    if (findAscii(data, size, n) >= 0)
        return true;
    return n.foldsFromNonAscii &&
           (memmem(data, size_t(size), "\xC5\xBF", 2) || memmem(data, size_t(size), "\xE2\x84\xAA", 3));
}

QString decodeAs(const QByteArray& bytes, TextFile::Encoding e);

bool foldRisk(const char* data, qsizetype size, const AsciiNeedle& n) {
    return n.foldsFromNonAscii &&
           (memmem(data, size_t(size), "\xC5\xBF", 2) || memmem(data, size_t(size), "\xE2\x84\xAA", 3));
}

// ---- The codec's choice between UTF-8 and Windows-1252, without decoding ----

enum class Utf8State { Ascii, Valid, Invalid };

// The same rule as the codec's detection (strict UTF-8: no overlong forms, no surrogates, nothing
// above U+10FFFF), skipping ASCII sixteen bytes at a time.
Utf8State utf8State(const char* data, qsizetype n) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    bool nonAscii = false;
    qsizetype i = 0;
    while (i < n) {
#ifdef __SSE2__
        while (i + 16 <= n &&
               _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i))) == 0)
            i += 16;
        if (i >= n)
            break;
#endif
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        int extra = 0;
        unsigned cp = 0;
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
            return Utf8State::Invalid;
        }
        if (i + extra >= n)
            return Utf8State::Invalid;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return Utf8State::Invalid;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return Utf8State::Invalid;
        i += extra + 1;
    }
    return nonAscii ? Utf8State::Valid : Utf8State::Ascii;
}

// ---- Decoding only the lines with hits ----

// Searches 8-bit or valid UTF-8 text (after any byte-order mark) by decoding only the lines where
// the byte-level check finds something; the lines between are counted, not decoded.
void sparseSearch(const char* data, qsizetype n, bool utf8, const AsciiNeedle& needle,
                  const TextMatcher& matcher, const QString& path, FindRows& rows) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    TextBase base;         // at counted, always a line start
    qsizetype counted = 0; // bytes counted into base
    qsizetype from = 0;
    while (true) {
        const qsizetype hit = findAscii(data, n, needle, from);
        if (hit < 0)
            break;
        qsizetype lineStart = hit;
        while (lineStart > counted && p[lineStart - 1] != '\n' && p[lineStart - 1] != '\r')
            --lineStart;
        qsizetype lineEnd = hit;
        while (lineEnd < n && p[lineEnd] != '\n' && p[lineEnd] != '\r')
            ++lineEnd;
        qsizetype i = counted;
#ifdef __SSE2__
        // Sixteen bytes at a time: line ends (CR LF once), and for UTF-8 the characters as the
        // editor counts them (continuation bytes none, four-byte characters two).
        const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
        const __m128i top2 = _mm_set1_epi8(char(0xC0)), cont = _mm_set1_epi8(char(0x80));
        const __m128i four = _mm_set1_epi8(char(0xF0));
        for (; i + 16 <= lineStart; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
            const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
            const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
            const unsigned lfNext = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(next, lf)));
            const int pairs = __builtin_popcount(crs & lfNext);
            base.line += __builtin_popcount(lfs) + __builtin_popcount(crs & ~lfNext);
            qsizetype chars = 16 - pairs;
            if (utf8) {
                const unsigned conts =
                    unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(v, top2), cont)));
                const unsigned fours = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, four), v)));
                chars += __builtin_popcount(fours) - __builtin_popcount(conts);
            }
            base.position += chars;
        }
#endif
        for (; i < lineStart; ++i) {
            const unsigned char c = p[i];
            if (c == '\r' && p[i + 1] == '\n')
                continue; // counted with its LF (the range ends at a line start, so i + 1 is in it)
            if (c == '\n' || c == '\r')
                ++base.line;
            if (!utf8)
                ++base.position;
            else if ((c & 0xC0) != 0x80)
                base.position += c >= 0xF0 ? 2 : 1;
        }
        counted = lineStart;
        const QByteArray raw = QByteArray::fromRawData(data + lineStart, lineEnd - lineStart);
        QString line = utf8 ? QString::fromUtf8(raw) : decodeAs(raw, Encoding::Windows1252);
        walkHits(line, matcher, nullptr, path, base, rows);
        from = lineEnd;
    }
}

// ---- Reading ----

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

QString unreadable(const QString& path) {
    return tr("Filen \"%1\" kan ikke læses.").arg(path);
}

// Reads up to want more bytes onto buf; false on a read error.
bool readMore(int fd, QByteArray& buf, qsizetype want) {
    const qsizetype start = buf.size();
    buf.resize(start + want);
    qsizetype got = 0;
    while (got < want) {
        const ssize_t r = ::read(fd, buf.data() + start + got, size_t(want - got));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            buf.resize(start + got);
            return false;
        }
        if (r == 0)
            break;
        got += r;
    }
    buf.resize(start + got);
    return true;
}

Encoding bomEncoding(const QByteArray& head, qsizetype& bomLength) {
    bomLength = 0;
    if (head.startsWith("\xEF\xBB\xBF")) {
        bomLength = 3;
        return Encoding::Utf8Bom;
    }
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
        bomLength = 2;
        return head.startsWith("\xFF\xFE") ? Encoding::Utf16LE : Encoding::Utf16BE;
    }
    return Encoding::Windows1252; // no mark: 1252 or UTF-8, decided by the whole file
}

bool isUtf16(Encoding e) {
    return e == Encoding::Utf16LE || e == Encoding::Utf16BE;
}

bool looksBinary(const QByteArray& head) {
    return memchr(head.constData(), 0, size_t(qMin(head.size(), kBinaryProbe))) != nullptr;
}

// Decodes a part of a file (whole lines) in the encoding found for the whole file, through the
// program's codec: a mark or a byte that no UTF-8 holds fixes what its detection takes.
QString decodeAs(const QByteArray& bytes, Encoding e) {
    switch (e) {
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        return TextFile::decode(QByteArray("\xEF\xBB\xBF") + bytes).text;
    case Encoding::Utf16LE:
        return TextFile::decode(QByteArray("\xFF\xFE") + bytes).text;
    case Encoding::Utf16BE:
        return TextFile::decode(QByteArray("\xFE\xFF") + bytes).text;
    case Encoding::Windows1252:
        break;
    }
    const QString t = TextFile::decode(QByteArray("a") + bytes + QByteArray("\xFF")).text;
    return t.mid(1, bytes.size());
}

// The text as the editor holds it: every line end (CR LF, LF, CR) one '\n'.
void normalizeLineEnds(QString& text) {
    if (!text.contains(u'\r'))
        return;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
}

// ---- Replacing in the file's own bytes ----

QByteArray encodePlain(const QString& text, Encoding e) {
    switch (e) {
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        return text.toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        return TextFile::encode(text, e).sliced(2); // without its byte-order mark
    case Encoding::Windows1252:
        break;
    }
    return TextFile::encode(text, Encoding::Windows1252);
}

// Splices the replacement into bytes at each hit (offsets in the decoded text with line ends made
// one '\n'), leaving every other byte as it was. Empty when a hit cannot be placed.
QByteArray splice(const QByteArray& bytes, qsizetype bomLength, const QString& decoded, Encoding e,
                  const QList<qsizetype>& hits, qsizetype hitLength, const QByteArray& replacement) {
    const int unit = isUtf16(e) ? 2 : 1;
    auto charBytes = [&](char16_t u) -> qsizetype {
        if (e == Encoding::Windows1252)
            return 1;
        if (unit == 2)
            return 2;
        if (u < 0x80)
            return 1;
        if (u < 0x800)
            return 2;
        if (QChar::isSurrogate(u))
            return 2; // a pair is four bytes
        return 3;
    };
    QByteArray out;
    out.reserve(bytes.size() + hits.size() * (replacement.size() + 4));
    out.append(bytes.constData(), bomLength);
    qsizetype t = 0, c = 0, b = bomLength, copied = bomLength;
    // Moves t (decoded), c (line ends made one) and b (bytes) forward to c == target.
    auto advanceTo = [&](qsizetype target) {
        while (c < target && t < decoded.size()) {
            if (decoded[t] == u'\r' && t + 1 < decoded.size() && decoded[t + 1] == u'\n') {
                t += 2;
                b += 2 * unit;
            } else {
                b += charBytes(decoded[t].unicode());
                ++t;
            }
            ++c;
        }
        return c == target;
    };
    for (qsizetype hit : hits) {
        if (!advanceTo(hit))
            return {};
        const qsizetype start = b;
        if (!advanceTo(hit + hitLength) || b > bytes.size())
            return {};
        out.append(bytes.constData() + copied, start - copied);
        out.append(replacement);
        copied = b;
    }
    out.append(bytes.constData() + copied, bytes.size() - copied);
    return out;
}

FileOutcome replaceInFile(const QString& path, const QByteArray& bytes, const TextMatcher& matcher,
                          const QString& replacement, FindRows& rows) {
    FileOutcome result;
    const TextFile::Decoded d = TextFile::decode(bytes);
    qsizetype bomLength = 0;
    bomEncoding(bytes, bomLength);
    if (d.encoding == Encoding::Windows1252 && !TextFile::canEncode1252(replacement)) {
        result.status = FileOutcome::NotReplaced;
        result.message = tr("\"%1\" kan ikke skrives i filen \"%2\" (Windows-1252); filen er ikke ændret.")
                             .arg(replacement, path);
        return result;
    }
    QString text = d.text;
    normalizeLineEnds(text);
    QList<qsizetype> hits;
    qsizetype shift = 0;
    const qsizetype grow = replacement.size() - matcher.needle().size();
    FindRows found;
    walkHits(text, matcher, &replacement, path, {}, found, [&](qsizetype at) {
        hits.append(at - shift);
        shift += grow;
    });
    if (hits.isEmpty())
        return result;
    // UTF-8 that does not decode cleanly cannot be mapped back to its bytes with certainty.
    const bool mappable = d.encoding != Encoding::Utf8Bom || d.text.toUtf8() == bytes.sliced(bomLength);
    const QByteArray out = mappable ? splice(bytes, bomLength, d.text, d.encoding, hits,
                                             matcher.needle().size(), encodePlain(replacement, d.encoding))
                                    : QByteArray();
    if (out.isEmpty() && !bytes.isEmpty()) {
        result.status = FileOutcome::NotReplaced;
        result.message = tr("Filen \"%1\" indeholder tegn der ikke kan læses; den er ikke ændret.").arg(path);
        return result;
    }
    // 8-bit bytes that would read back as UTF-8 ("Ã¦" as "æ") would change the text.
    if (d.encoding == Encoding::Windows1252 && TextFile::decode(out).encoding != Encoding::Windows1252) {
        result.status = FileOutcome::NotReplaced;
        result.message = tr("\"%1\" kan ikke skrives i filen \"%2\" (Windows-1252); filen er ikke ændret.")
                             .arg(replacement, path);
        return result;
    }
    QString error;
    if (!TextFile::write(path, out, &error)) {
        result.status = FileOutcome::WriteFailed;
        result.message = error.isEmpty() ? tr("Filen \"%1\" kan ikke gemmes.").arg(path) : error;
        return result;
    }
    result.changed = true;
    rows.append(found);
    return result;
}

// ---- Searching a large file in blocks of whole lines ----

// Appends the next block of whole lines to buf (a line longer than a block makes it longer).
// False at the end of the file; error set on a read error.
bool nextBlock(int fd, QByteArray& carry, QByteArray& block, int unit, bool& error) {
    block = carry;
    carry.clear();
    while (true) {
        const qsizetype before = block.size();
        if (!readMore(fd, block, kBlock)) {
            error = true;
            return false;
        }
        const bool eof = block.size() - before < kBlock;
        // Cut after the last LF unit (unit aligned).
        qsizetype cut = -1;
        for (qsizetype i = (block.size() / unit - 1) * unit; i >= 0 && i + unit > before; i -= unit) {
            const bool lf = unit == 1 ? block[i] == '\n'
                                      : ((block[i] == '\n' && block[i + 1] == 0) ||
                                         (block[i] == 0 && block[i + 1] == '\n'));
            if (lf) {
                cut = i + unit;
                break;
            }
        }
        if (eof) {
            return !block.isEmpty();
        }
        if (cut > 0) {
            carry = block.sliced(cut);
            block.truncate(cut);
            return true;
        }
    }
}

FileOutcome searchLarge(int fd, const QString& path, QByteArray head, const TextMatcher& matcher,
                        const AsciiNeedle& needle, FindRows& rows, const std::atomic<bool>* cancel) {
    FileOutcome result;
    qsizetype bomLength = 0;
    const Encoding bom = bomEncoding(head, bomLength);
    const bool marked = bomLength > 0;
    if (!marked && looksBinary(head)) {
        result.status = FileOutcome::Skipped;
        return result;
    }
    const int unit = isUtf16(bom) ? 2 : 1;
    const bool precheck = needle.usable && !isUtf16(bom);
    // First pass: is there anything to find, and is the file UTF-8 or Windows-1252?
    bool candidate = !precheck, invalidUtf8 = false, nonAscii = false, error = false;
    auto cancelled = [&] {
        return cancel && cancel->load(std::memory_order_relaxed);
    };
    QByteArray carry = head.sliced(bomLength), block;
    while (!(candidate && (marked || invalidUtf8)) && nextBlock(fd, carry, block, unit, error)) {
        if (cancelled()) {
            result.status = FileOutcome::Cancelled;
            return result;
        }
        if (!candidate)
            candidate = mayContain(block.constData(), block.size(), needle);
        if (!marked && !invalidUtf8) {
            Encoding e;
            const QByteArray utf8 = TextFile::decodeToUtf8(block, e);
            if (e == Encoding::Utf8)
                nonAscii = true;
            else if (utf8.size() != block.size())
                invalidUtf8 = true;
        }
    }
    if (error) {
        result.status = FileOutcome::Unreadable;
        result.message = unreadable(path);
        return result;
    }
    if (!candidate)
        return result;
    const Encoding enc = marked ? bom : (nonAscii && !invalidUtf8 ? Encoding::Utf8 : Encoding::Windows1252);
    // Second pass: decode only the blocks where something may be found; count the others.
    if (::lseek(fd, bomLength, SEEK_SET) < 0) {
        result.status = FileOutcome::Unreadable;
        result.message = unreadable(path);
        return result;
    }
    carry.clear();
    TextBase base;
    while (nextBlock(fd, carry, block, unit, error)) {
        if (cancelled()) {
            result.status = FileOutcome::Cancelled;
            return result;
        }
        const bool decode = !precheck || mayContain(block.constData(), block.size(), needle) ||
                            enc == Encoding::Utf8Bom || isUtf16(enc);
        if (decode) {
            QString text = decodeAs(block, enc);
            normalizeLineEnds(text);
            walkHits(text, matcher, nullptr, path, base, rows);
            base.position += text.size();
            base.line += text.count(u'\n');
            continue;
        }
        // Count characters and line ends without decoding (1252 or valid UTF-8).
        const auto* p = reinterpret_cast<const unsigned char*>(block.constData());
        const qsizetype n = block.size();
        qsizetype chars = 0, lines = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned char ch = p[i];
            if (ch == '\n') {
                ++lines;
                ++chars;
            } else if (ch == '\r') {
                if (i + 1 < n && p[i + 1] == '\n')
                    continue; // counted with its LF
                ++lines;
                ++chars;
            } else if (enc == Encoding::Windows1252 || (ch & 0xC0) != 0x80) {
                chars += (enc == Encoding::Utf8 && ch >= 0xF0) ? 2 : 1;
            }
        }
        base.position += chars;
        base.line += lines;
    }
    if (error) {
        result.status = FileOutcome::Unreadable;
        result.message = unreadable(path);
    }
    return result;
}

} // namespace

bool maskMatches(const QString& mask, const QString& fileName) {
    const QStringList masks = mask.split(u';', Qt::SkipEmptyParts);
    for (QString m : masks) {
        m = m.trimmed();
        if (m.contains(u'/'))
            continue;
        if (m == QLatin1String("*.*") || m == QLatin1String("*"))
            return true;
        if (wildcardMatch(m, fileName))
            return true;
    }
    return false;
}

bool forEachFile(const QString& folder, const QString& mask, bool recursive, const FileVisitor& visit,
                 const std::atomic<bool>* cancel) {
    bool stopped = false;
    return walkFolder(folder, mask, recursive, visit, cancel, true, stopped);
}

bool folderFiles(const QString& folder, const QString& mask, bool recursive, QStringList& files,
                 const std::atomic<bool>* cancel) {
    return forEachFile(
        folder, mask, recursive,
        [&](int, const char*, const QString& path) {
            files.append(path);
            return true;
        },
        cancel);
}

FileOutcome searchFile(const QString& path, const TextMatcher& matcher, const QString* replacement,
                       FindRows& rows, const std::atomic<bool>* cancel) {
    return searchFileAt(AT_FDCWD, QFile::encodeName(path).constData(), path, matcher, replacement, rows,
                        cancel);
}

FileOutcome searchFileAt(int folderFd, const char* name, const QString& path, const TextMatcher& matcher,
                         const QString* replacement, FindRows& rows, const std::atomic<bool>* cancel) {
    FileOutcome result;
    if (matcher.isEmpty())
        return result;
    Fd f;
    // Non-blocking, so that a FIFO put in the file's place cannot hang the search.
    f.fd = ::openat(folderFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0) {
        result.status = FileOutcome::Unreadable;
        result.message = unreadable(path);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.status = FileOutcome::Skipped;
        return result;
    }
    const AsciiNeedle needle = makeAsciiNeedle(matcher);
    const qsizetype size = qsizetype(st.st_size);
    // One buffer per thread: a fresh allocation per file would map and fault in new pages for
    // every larger file.
    thread_local QByteArray buffer;
    QByteArray& bytes = buffer;
    bytes.resize(0);
    if (bytes.capacity() > 4 * kWholeLimit)
        bytes.squeeze();
    if (size > kWholeLimit && !replacement) {
        if (!readMore(f.fd, bytes, kBinaryProbe)) {
            result.status = FileOutcome::Unreadable;
            result.message = unreadable(path);
            return result;
        }
        return searchLarge(f.fd, path, bytes, matcher, needle, rows, cancel);
    }
    if (!readMore(f.fd, bytes, size)) {
        result.status = FileOutcome::Unreadable;
        result.message = unreadable(path);
        return result;
    }
    qsizetype bomLength = 0;
    const Encoding bom = bomEncoding(bytes, bomLength);
    if (bomLength == 0 && looksBinary(bytes)) {
        result.status = FileOutcome::Skipped;
        return result;
    }
    if (needle.usable && !isUtf16(bom)) {
        const char* body = bytes.constData() + bomLength;
        const qsizetype bodySize = bytes.size() - bomLength;
        if (!mayContain(body, bodySize, needle))
            return result;
        if (!replacement && !foldRisk(body, bodySize, needle)) {
            const Utf8State state = utf8State(body, bodySize);
            if (bom != Encoding::Utf8Bom || state != Utf8State::Invalid) {
                const bool utf8 = bom == Encoding::Utf8Bom || state == Utf8State::Valid;
                sparseSearch(body, bodySize, utf8, needle, matcher, path, rows);
                return result;
            }
        }
    }
    if (replacement)
        return replaceInFile(path, bytes, matcher, *replacement, rows);
    QString text = TextFile::decode(bytes).text;
    normalizeLineEnds(text);
    walkHits(text, matcher, nullptr, path, {}, rows);
    return result;
}

} // namespace Search
