#pragma once

#include <QStringView>

#include <algorithm>

// Character rules shared by the tag analysis and the structure reading.
namespace HtmlText {

// White space that ends a code name or an attribute name. A line end always counts here: a name
// never runs on into the next line.
inline bool isBlank(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == u'\v';
}

// The code name that starts at p: it ends before white space, '>', '<' or '/' (so that a
// self-closing code like <br/> is read as br), or at the end of the text; a '%' is taken and ends
// the name, so <%= reads as %. Returns the end position (exclusive).
inline qsizetype nameEnd(QStringView t, qsizetype p) {
    const qsizetype n = t.size();
    while (p < n) {
        const QChar c = t[p];
        if (isBlank(c) || c == u'>' || c == u'<' || c == u'/')
            return p;
        ++p;
        if (c == u'%')
            return p;
    }
    return p;
}

inline QStringView readName(QStringView t, qsizetype p) {
    if (p < 0 || p >= t.size())
        return {};
    return t.sliced(p, nameEnd(t, p) - p);
}

// The last position at or before from that holds a or b, or -1.
qsizetype lastIndexOfEither(QStringView t, qsizetype from, char16_t a, char16_t b);
// The first position at or after from that holds a or b, or -1. The structure reading skips the
// text between codes with it.
qsizetype indexOfEither(QStringView t, qsizetype from, char16_t a, char16_t b);
// How many times c occurs in t.
qsizetype count(QStringView t, char16_t c);

// Walks backwards over the positions that hold a or b, sixteen characters at a time: the between
// scan of the tag analysis runs this over the whole text on a key release.
class BackwardHits {
public:
    BackwardHits(QStringView t, qsizetype from, char16_t a, char16_t b)
        : m_data(t.utf16()), m_end(std::min(from + 1, t.size())), m_a(a), m_b(b) {}

    // The next position, or -1 at the start of the text.
    qsizetype next() {
        while (m_mask == 0) {
            if (m_end <= 0)
                return -1;
            load();
        }
        const int bit = 31 - __builtin_clz(m_mask);
        m_mask &= ~(1u << bit);
        return m_base + bit;
    }

private:
    void load();
    const char16_t* m_data;
    qsizetype m_end; // the characters before this one are still to be loaded
    qsizetype m_base = 0;
    quint32 m_mask = 0;
    char16_t m_a;
    char16_t m_b;
};

} // namespace HtmlText
