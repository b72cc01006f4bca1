/*
 * Implements the ScriptText helpers: cutting text at a character, optionally skipping ones inside
 * double quotes, counting commas outside quotes, and lower-casing and case-blind comparison. These
 * work unit by unit while every unit is ASCII and hand the whole text to Qt's Unicode routines
 * otherwise. splitAt and partCount share one cutting loop, so partCount equals the size of what
 * splitAt returns. LowerKey builds a lower-cased key without allocating for short ASCII text, and
 * caseHashSeed gives CaseMap's hash a seed fixed for the process.
 */
#include "core/script/ScriptText.h"

#include <QHashFunctions>

namespace {

using ScriptText::detail::asciiLowerUnit;

// Calls part(from, to) for each part that splitAt cuts.
template <typename Part> void forEachPart(QStringView text, QChar c, int max, bool outsideQuotes, Part part) {
    qsizetype from = 0;
    int count = 0;
    bool inQuote = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (outsideQuotes && ch == u'"')
            inQuote = !inQuote;
        if (ch != c || inQuote)
            continue;
        // Example: ",a,b" cut at ',' gives "a" and "b"; the leading cut neither ends a part nor
        // counts toward max.
        if (i == 0) {
            from = 1;
            continue;
        }
        // Once max parts are cut, later c's are passed over and the rest holds them: "a,b,c" with
        // max 1 gives "a" and "b,c".
        if (max > 0 && count >= max)
            continue;
        part(from, i);
        ++count;
        from = i + 1;
    }
    // A rest of blanks is still passed on, and splitAt trims it to an empty part; "a," gives only
    // "a".
    if (from < text.size())
        part(from, text.size());
}

} // namespace

ScriptText::Parts ScriptText::splitAt(QStringView text, QChar c, int max, bool outsideQuotes) {
    Parts parts;
    forEachPart(text, c, max, outsideQuotes,
                [&](qsizetype from, qsizetype to) { parts.append(trimmed(text.sliced(from, to - from))); });
    return parts;
}

int ScriptText::partCount(QStringView text, QChar c, int max, bool outsideQuotes) {
    int n = 0;
    forEachPart(text, c, max, outsideQuotes, [&n](qsizetype, qsizetype) { ++n; });
    return n;
}

ScriptText::Parts ScriptText::split(QStringView text, QStringView separators) {
    Parts parts;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (contains(separators, text[i].unicode())) {
            // Unlike splitAt, nothing is trimmed and a leading separator gives an empty first
            // part: ",a,,b," gives "", "a", "", "b".
            parts.append(text.sliced(from, i - from));
            from = i + 1;
        }
    }
    if (from < text.size())
        parts.append(text.sliced(from));
    return parts;
}

int ScriptText::commasOutsideQuotes(QStringView text) {
    int n = 0;
    bool inQuote = false;
    for (QChar c : text) {
        if (c == u'"')
            inQuote = !inQuote;
        else if (c == u',' && !inQuote)
            ++n;
    }
    return n;
}

QString ScriptText::lower(const QString& text) {
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 0x80)
            return text.toLower();
        if (firstUpper < 0 && c >= u'A' && c <= u'Z')
            firstUpper = i;
    }
    if (firstUpper < 0)
        return text;
    // Units before firstUpper are known not to be upper case, so lowering starts there; writing
    // through data() detaches the copy from text.
    QString out = text;
    QChar* q = out.data();
    for (qsizetype i = firstUpper; i < n; ++i)
        if (q[i] >= u'A' && q[i] <= u'Z')
            q[i] = QChar(q[i].unicode() + (u'a' - u'A'));
    return out;
}

void ScriptText::assignLower(QString& out, QStringView text) {
    char16_t all = 0;
    for (const QChar c : text)
        all |= c.unicode();
    // A unit of 0x80 or more sets a bit that the OR keeps, so this one test tells whether any unit
    // is non-ASCII.
    if (all >= 0x80) {
        out = text.toString().toLower();
        return;
    }
    out.resize(text.size());
    char16_t* q = reinterpret_cast<char16_t*>(out.data());
    const char16_t* p = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        q[i] = asciiLowerUnit(p[i]);
}

namespace {

template <typename Text> bool sameTextImpl(QStringView a, Text b) {
    // QString::compare never finds texts of two lengths equal, whatever their case.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = QChar(b[i]).unicode();
        // The first non-ASCII unit on either side sends the whole pair to Qt's case-insensitive
        // compare; Latin-1 units of 0x80 and above do too.
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (asciiLowerUnit(x) != asciiLowerUnit(y))
            return false;
    }
    return true;
}

} // namespace

bool ScriptText::sameTextOfOneLength(QStringView a, QStringView b) {
    return sameTextImpl(a, b);
}

bool ScriptText::sameText(QStringView a, QLatin1String b) {
    return sameTextImpl(a, b);
}

ScriptText::LowerKey::LowerKey(QStringView text) {
    char16_t all = 0;
    bool upper = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        all |= c;
        // Unsigned wraparound: units below 'A' become large, so only 'A' to 'Z' give a value below
        // 26.
        upper |= char16_t(c - u'A') < 26;
    }
    if (all >= 0x80) {
        m_key = text.toString().toLower();
        return;
    }
    if (!upper) {
        // Already lower-case ASCII: the key views the caller's text without a copy, so it is valid
        // only while that text is.
        m_key = QString::fromRawData(text.data(), text.size());
        return;
    }
    m_buf.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        m_buf[i] = QChar(asciiLowerUnit(text[i].unicode()));
    m_key = QString::fromRawData(m_buf.constData(), m_buf.size());
}

size_t ScriptText::detail::caseHashSeed() {
    // Per process, as QHash's: hostile text cannot be made to fall into one chain.
    static const size_t seed = size_t(QHashSeed::globalSeed()) ^ size_t(0xcbf29ce484222325ULL);
    return seed;
}
