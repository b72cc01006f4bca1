#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The next of a few characters in a text (UTF-16 code units or UTF-8 bytes), looked for many at
// a time where the processor allows: line ends and characters to escape are searched for over
// whole documents.
namespace CharScan {

#if defined(__SSE2__)
namespace detail {
template <typename Char> inline __m128i load(const Char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
template <typename Char> inline __m128i equal(__m128i v, Char c) {
    if constexpr (sizeof(Char) == 1)
        return _mm_cmpeq_epi8(v, _mm_set1_epi8(char(c)));
    else
        return _mm_cmpeq_epi16(v, _mm_set1_epi16(short(c)));
}
// The index within the block of the first match in a mask of _mm_movemask_epi8.
template <typename Char> inline qsizetype first(int mask) {
    return qsizetype(__builtin_ctz(unsigned(mask))) / qsizetype(sizeof(Char));
}
} // namespace detail
#endif

// The index of the first of Cs in p[from, n), or n.
template <auto... Cs, typename Char> qsizetype findAny(const Char* p, qsizetype from, qsizetype n) {
    qsizetype i = from;
#if defined(__SSE2__)
    constexpr qsizetype step = 16 / sizeof(Char);
    for (; i + step <= n; i += step) {
        const __m128i v = detail::load(p + i);
        const __m128i hit = (detail::equal(v, Char(Cs)) | ...);
        if (const int mask = _mm_movemask_epi8(hit))
            return i + detail::first<Char>(mask);
    }
#endif
    for (; i < n; ++i)
        if (((p[i] == Char(Cs)) || ...))
            return i;
    return n;
}

// The index of the first i in [from, n) with p[i] and p[i - 1] both C (from at least 1), or n.
template <auto C, typename Char> qsizetype findRepeat(const Char* p, qsizetype from, qsizetype n) {
    qsizetype i = from;
#if defined(__SSE2__)
    constexpr qsizetype step = 16 / sizeof(Char);
    for (; i + step <= n; i += step) {
        const __m128i here = detail::equal(detail::load(p + i), Char(C));
        const __m128i before = detail::equal(detail::load(p + i - 1), Char(C));
        if (const int mask = _mm_movemask_epi8(_mm_and_si128(here, before)))
            return i + detail::first<Char>(mask);
    }
#endif
    for (; i < n; ++i)
        if (p[i] == Char(C) && p[i - 1] == Char(C))
            return i;
    return n;
}

} // namespace CharScan
