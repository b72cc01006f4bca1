#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// The text routines of the analyzer, shared with its lists, its tests and the fuzz target.
namespace ScriptText {
// Parts of a text, as views of it: valid while the text is.
using Parts = QVarLengthArray<QStringView, 8>;
// Cuts at c: a c at the very first position is dropped, every other c ends a part (trimmed, kept
// even when empty) until max parts are cut (max > 0); a non-empty rest is the last part.
Parts splitAt(QStringView text, QChar c, int max = 0, bool outsideQuotes = false);
// The number of parts that splitAt cuts.
int partCount(QStringView text, QChar c, int max = 0, bool outsideQuotes = false);
// Cuts at every separator character, keeping empty parts but not a trailing empty one.
Parts split(QStringView text, QStringView separators);
int commasOutsideQuotes(QStringView text);
// QString::toLower with a fast path for ASCII text, which script text nearly always is: an
// already lower-case text is returned shared, without a copy.
QString lower(const QString& text);
// Sets out to the lower-cased text, reusing out's buffer where it can.
void assignLower(QString& out, QStringView text);
// Equal when letter case is ignored, as QString::compare with Qt::CaseInsensitive; ASCII text is
// compared without the Unicode case tables.
bool sameTextOfOneLength(QStringView a, QStringView b);
inline bool sameText(QStringView a, QStringView b) {
    // QString::compare never finds texts of two lengths equal, whatever their case.
    return a.size() == b.size() && sameTextOfOneLength(a, b);
}
bool sameText(QStringView a, QLatin1String b);

// Index of the first c at or after from, or -1: for the short texts of a script line a plain
// loop, where the library's general search costs more than the search itself.
inline qsizetype indexOf(QStringView text, char16_t c, qsizetype from = 0) {
    for (qsizetype i = from; i < text.size(); ++i)
        if (text[i].unicode() == c)
            return i;
    return -1;
}
inline bool contains(QStringView text, char16_t c) {
    return indexOf(text, c) >= 0;
}

// QStringView::trimmed without the library call for the usual text, which has printable ASCII at
// both ends and so nothing to trim.
inline QStringView trimmed(QStringView text) {
    auto plain = [](QChar c) {
        return c.unicode() > u' ' && c.unicode() < 0x7f;
    };
    if (text.isEmpty() || (plain(text.front()) && plain(text.back())))
        return text;
    return text.trimmed();
}

// A text lower-cased as lower() does it, for looking it up in a hash of lower-cased keys: short
// ASCII text is lowered on the stack and key() does not own it, so a look-up allocates nothing.
class LowerKey {
public:
    explicit LowerKey(QStringView text);
    LowerKey(const LowerKey&) = delete;
    LowerKey& operator=(const LowerKey&) = delete;
    const QString& key() const { return m_key; }

private:
    QVarLengthArray<QChar, 64> m_buf;
    QString m_key;
};
} // namespace ScriptText
