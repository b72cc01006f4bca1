/*
 * Finds the needle literally with QStringMatcher; for whole-word search, any hit touching a word
 * character is rejected and the search resumes one position later.
 */
#include "core/search/TextMatcher.h"

namespace Search {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

TextMatcher::TextMatcher(const QString& needle, Options options)
    : m_needle(needle), m_options(options),
      m_matcher(needle, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) {}

qsizetype TextMatcher::indexIn(QStringView text, qsizetype from) const {
    if (m_needle.isEmpty() || from < 0)
        return -1;
    const qsizetype len = m_needle.size();
    while (from <= text.size() - len) {
        const qsizetype at = m_matcher.indexIn(text, from);
        if (at < 0)
            return -1;
        if (!m_options.wholeWord)
            return at;
        const qsizetype end = at + len;
        if ((at == 0 || !isWordChar(text[at - 1])) && (end >= text.size() || !isWordChar(text[end])))
            return at;
        // Rejected hits restart one past their start, so overlapping candidates are tried: "ab" in
        // "xab ab" rejects 1, returns 4.
        from = at + 1;
    }
    return -1;
}

} // namespace Search
