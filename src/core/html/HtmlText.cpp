/*
 * Scans UTF-16 text for one or two characters, forward, backward or counting, using SSE2 compares
 * of eight characters at a time where available and a plain loop for the rest. BackwardHits::load
 * fills a mask of hits for up to sixteen characters before m_end and moves m_end down to that
 * block's start, so repeated calls walk the text backward block by block.
 */
#include "core/html/HtmlText.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace HtmlText {

qsizetype lastIndexOfEither(QStringView t, qsizetype from, char16_t a, char16_t b) {
    // A start past the end moves to the last character; an empty text makes i -1, so the result is
    // -1.
    if (from >= t.size())
        from = t.size() - 1;
    const char16_t* d = t.utf16();
    qsizetype i = from;
#if defined(__SSE2__)
    // Eight characters at a time: this is the backward scan that runs on every key release.
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    while (i >= 7) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i - 7));
        const __m128i m = _mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb));
        const int mask = _mm_movemask_epi8(m);
        if (mask)
            return i - 7 + (31 - __builtin_clz(unsigned(mask))) / 2;
        i -= 8;
    }
#endif
    for (; i >= 0; --i)
        if (d[i] == a || d[i] == b)
            return i;
    return -1;
}

qsizetype indexOfEither(QStringView t, qsizetype from, char16_t a, char16_t b) {
    const qsizetype n = t.size();
    const char16_t* d = t.utf16();
    qsizetype i = std::max<qsizetype>(from, 0);
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a));
    const __m128i vb = _mm_set1_epi16(short(b));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)));
        if (mask)
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (d[i] == a || d[i] == b)
            return i;
    return -1;
}

qsizetype count(QStringView t, char16_t c) {
    const qsizetype n = t.size();
    const char16_t* d = t.utf16();
    qsizetype found = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight counters, one per lane (a match adds one), summed before they could overflow.
    const __m128i vc = _mm_set1_epi16(short(c));
    while (i + 8 <= n) {
        __m128i counters = _mm_setzero_si128();
        // At most 0x7fff rounds means each lane holds at most 32767 matches before it is added to
        // found.
        for (int round = 0; round < 0x7fff && i + 8 <= n; ++round, i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            counters = _mm_sub_epi16(counters, _mm_cmpeq_epi16(v, vc));
        }
        alignas(16) quint16 lanes[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), counters);
        for (const quint16 lane : lanes)
            found += lane;
    }
#endif
    for (; i < n; ++i)
        found += d[i] == c;
    return found;
}

void BackwardHits::load() {
#if defined(__SSE2__)
    if (m_end >= 16) {
        m_base = m_end - 16;
        const __m128i va = _mm_set1_epi16(short(m_a));
        const __m128i vb = _mm_set1_epi16(short(m_b));
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_data + m_base));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_data + m_base + 8));
        const __m128i ml = _mm_or_si128(_mm_cmpeq_epi16(lo, va), _mm_cmpeq_epi16(lo, vb));
        const __m128i mh = _mm_or_si128(_mm_cmpeq_epi16(hi, va), _mm_cmpeq_epi16(hi, vb));
        // The pack saturates each 0 or -1 lane to one byte, so bit k of the mask stands for
        // m_data[m_base + k], the same layout as the plain loop below.
        m_mask = quint32(_mm_movemask_epi8(_mm_packs_epi16(ml, mh)));
        m_end = m_base;
        return;
    }
#endif
    // The start of the text (or no vector unit): up to sixteen characters one by one.
    m_base = std::max<qsizetype>(m_end - 16, 0);
    m_mask = 0;
    for (qsizetype i = m_base; i < m_end; ++i)
        if (m_data[i] == m_a || m_data[i] == m_b)
            m_mask |= 1u << (i - m_base);
    m_end = m_base;
}

} // namespace HtmlText
