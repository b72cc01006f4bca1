#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <utility>
#include <vector>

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

// A map from texts to values, with letter case ignored as lower() ignores it (two texts are one
// key when their lower() texts are equal), looked up with any view of a text: ASCII text, nearly
// all script text, is hashed and compared as it stands, without a lower-cased copy. Open
// addressing over a seeded hash; entries are never removed, only the whole map cleared.
template <typename T> class CaseMap {
public:
    const T* find(QStringView text) const {
        const Key key(text);
        const Slot* s = m_slots.empty() ? nullptr : &m_slots[slotOf(key)];
        return s && s->used ? &s->value : nullptr;
    }
    T* find(QStringView text) { return const_cast<T*>(std::as_const(*this).find(text)); }
    // The text's value, added default-constructed when the text is new.
    T& operator[](QStringView text) {
        if (2 * (m_count + 1) > qsizetype(m_slots.size()))
            grow();
        const Key key(text);
        Slot& s = m_slots[slotOf(key)];
        if (!s.used) {
            s.used = true;
            s.hash = key.hash;
            s.key = key.lowered();
            ++m_count;
        }
        return s.value;
    }
    // Adds the text with this value unless it is there already; true when added.
    bool insert(QStringView text, const T& value) {
        const qsizetype before = m_count;
        T& slot = (*this)[text];
        if (m_count == before)
            return false;
        slot = value;
        return true;
    }
    void clear() {
        m_slots.clear();
        m_count = 0;
    }

private:
    // A looked-up text: its hash, and either itself (ASCII, compared lower-cased unit by unit) or
    // its lower-cased copy.
    struct Key {
        explicit Key(QStringView text);
        bool matches(const QString& lowerKey) const;
        QString lowered() const { return ascii ? lower(text.toString()) : owned; }
        QStringView text;
        QString owned;
        size_t hash = 0;
        bool ascii = true;
    };
    struct Slot {
        size_t hash = 0;
        QString key; // lower-cased
        T value{};
        bool used = false;
    };

    // The slot of the key, or the free slot where it would go.
    size_t slotOf(const Key& key) const {
        const size_t mask = m_slots.size() - 1;
        for (size_t i = key.hash & mask;; i = (i + 1) & mask) {
            const Slot& s = m_slots[i];
            if (!s.used || (s.hash == key.hash && key.matches(s.key)))
                return i;
        }
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.resize(std::max<size_t>(16, 2 * old.size()));
        const size_t mask = m_slots.size() - 1;
        for (Slot& s : old) {
            if (!s.used)
                continue;
            size_t i = s.hash & mask;
            while (m_slots[i].used)
                i = (i + 1) & mask;
            m_slots[i] = std::move(s);
        }
    }

    std::vector<Slot> m_slots; // a power of two of them, at most half used
    qsizetype m_count = 0;
};

namespace detail {
size_t caseHashSeed();
constexpr char16_t asciiLowerUnit(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}
} // namespace detail

template <typename T> CaseMap<T>::Key::Key(QStringView t) : text(t) {
    // FNV-1a over the lower-cased units.
    size_t h = detail::caseHashSeed();
    for (const QChar c : t) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
        h = (h ^ detail::asciiLowerUnit(c.unicode())) * size_t(0x100000001b3ULL);
    }
    if (!ascii) {
        owned = t.toString().toLower();
        h = detail::caseHashSeed();
        for (const QChar c : std::as_const(owned))
            h = (h ^ c.unicode()) * size_t(0x100000001b3ULL);
    }
    hash = h;
}

template <typename T> bool CaseMap<T>::Key::matches(const QString& lowerKey) const {
    if (!ascii)
        return owned == lowerKey;
    if (text.size() != lowerKey.size())
        return false;
    const QChar* k = lowerKey.constData();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (detail::asciiLowerUnit(text[i].unicode()) != k[i].unicode())
            return false;
    return true;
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
