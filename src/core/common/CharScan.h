#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The next of a few UTF-16 code units in a text, looked for eight at a time where the processor
// allows: line ends and characters to escape are searched for over whole documents.
namespace CharScan {

// The index of the first of Cs in p[from, n), or n.
template <char16_t... Cs> qsizetype findAny(const char16_t* p, qsizetype from, qsizetype n) {
    qsizetype i = from;
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i hit = (_mm_cmpeq_epi16(v, _mm_set1_epi16(short(Cs))) | ...);
        if (const int mask = _mm_movemask_epi8(hit))
            return i + (__builtin_ctz(unsigned(mask)) >> 1);
    }
#endif
    for (; i < n; ++i)
        if (((p[i] == Cs) || ...))
            return i;
    return n;
}

// The index of the first i in [from, n) with p[i] and p[i - 1] both C (from at least 1), or n.
template <char16_t C> qsizetype findRepeat(const char16_t* p, qsizetype from, qsizetype n) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi16(short(C));
    for (; i + 8 <= n; i += 8) {
        const __m128i here = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), c);
        const __m128i before =
            _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1)), c);
        if (const int mask = _mm_movemask_epi8(_mm_and_si128(here, before)))
            return i + (__builtin_ctz(unsigned(mask)) >> 1);
    }
#endif
    for (; i < n; ++i)
        if (p[i] == C && p[i - 1] == C)
            return i;
    return n;
}

} // namespace CharScan
