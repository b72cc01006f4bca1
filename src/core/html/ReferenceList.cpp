/*
 * Keeps a case-insensitive, duplicate-free sorted list of names and answers look-ups without
 * allocating. setEntries() sorts and deduplicates the lines, then builds two aids: a
 * per-first-letter bitmask of entry lengths that rejects most misses, and an open-addressed hash
 * table over the ASCII entries. indexOf() tries the filter, then the hash table, and only falls
 * back to a binary search over the sorted list when the name is not ASCII or some entry is not.
 */
#include "core/html/ReferenceList.h"

#include "core/shell/TextFile.h"

#include <algorithm>
#include <atomic>

namespace {
bool lessCI(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// FNV-1a over the name with ASCII letters folded to lower case; false for a non-ASCII name.
bool asciiHash(QStringView s, quint32& h) {
    // The 32-bit FNV-1a offset basis and prime; an empty name keeps the basis 2166136261.
    h = 2166136261u;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (u >= 128)
            return false;
        if (u >= u'A' && u <= u'Z')
            u = char16_t(u + 32);
        h = (h ^ u) * 16777619u;
    }
    return true;
}

// Equal ignoring the case of ASCII letters; both names ASCII and of one length.
bool equalAscii(QStringView a, QStringView b) {
    for (qsizetype k = 0; k < a.size(); ++k) {
        char16_t x = a[k].unicode();
        char16_t y = b[k].unicode();
        if (x == y)
            continue;
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// Only ASCII capitals are folded, so a result of 128 or more marks a non-ASCII first character.
int bucket(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        u = char16_t(u + 32);
    return u;
}
} // namespace

bool ReferenceList::load(const QString& file) {
    bool exists = false;
    const QStringList lines = TextFile::readLines(file, &exists);
    setEntries(lines);
    return exists;
}

void ReferenceList::setEntries(const QStringList& lines) {
    QStringList entries;
    entries.reserve(lines.size());
    for (const QString& line : lines) {
        // A single blank is a real entry of the excluded list; other lines lose stray blanks.
        const QString t = line.trimmed();
        if (!t.isEmpty())
            entries.append(t);
        else if (line == QLatin1String(" "))
            entries.append(line);
    }
    // stable_sort keeps case variants in file order and std::unique keeps the first of them; e.g.
    // lines "Br" then "br" leave "Br". The order must match the compare of the binary search in
    // indexOf().
    std::stable_sort(entries.begin(), entries.end(), lessCI);
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const QString& a, const QString& b) {
                                  return a.compare(b, Qt::CaseInsensitive) == 0;
                              }),
                  entries.end());
    m_entries = entries;
    // One counter for the whole process, so no two lists, not only no two loads of one list, share
    // a generation.
    static std::atomic<quint64> generations{0};
    m_generation = ++generations;

    m_lengths.fill(0);
    m_filter = true;
    for (const QString& e : std::as_const(m_entries)) {
        // Entries are never empty here, since blank lines were dropped, so at(0) is valid.
        const int b = bucket(e.at(0));
        if (b >= 128) {
            m_filter = false;
            continue;
        }
        // e.g. the entry "div" sets bit 3 of m_lengths['d'].
        m_lengths[b] |= quint64(1) << std::min<qsizetype>(e.size(), 63);
    }

    // A power of two at least twice the entry count: masking replaces the modulo and the table is
    // never more than half full, so probing always meets an empty slot.
    size_t slotCount = 16;
    while (slotCount < size_t(m_entries.size()) * 2)
        slotCount *= 2;
    m_slots.assign(slotCount, 0);
    m_allAscii = true;
    for (int i = 0; i < m_entries.size(); ++i) {
        quint32 h = 0;
        if (!asciiHash(m_entries.at(i), h)) {
            m_allAscii = false;
            continue;
        }
        // Collisions move to the next slot, wrapping at the end of the table.
        size_t at = h & (slotCount - 1);
        while (m_slots[at])
            at = (at + 1) & (slotCount - 1);
        m_slots[at] = i + 1;
    }
}

int ReferenceList::indexOf(QStringView name) const {
    if (name.isEmpty() || m_entries.isEmpty())
        return -1;
    // The filter is only used when every entry starts with an ASCII character, since otherwise a
    // name could match an entry filed under no ASCII letter.
    if (m_filter) {
        const int b = bucket(name.at(0));
        if (b < 128 && !(m_lengths[b] & (quint64(1) << std::min<qsizetype>(name.size(), 63))))
            return -1;
    }
    quint32 h = 0;
    if (asciiHash(name, h)) {
        const size_t mask = m_slots.size() - 1;
        // The probe ends at the first empty slot, which the half-empty table guarantees.
        for (size_t at = h & mask; m_slots[at]; at = (at + 1) & mask) {
            const QString& e = m_entries.at(m_slots[at] - 1);
            // Only ASCII entries have slots, so a plain letter fold decides.
            if (e.size() == name.size() && equalAscii(e, name))
                return m_slots[at] - 1;
        }
        // A name of other letters may still equal an ASCII one ignoring case.
        if (m_allAscii)
            return -1;
    }
    // The entries are sorted with the same case-insensitive compare, so the binary search lands on
    // the equal entry if there is one.
    qsizetype lo = 0;
    qsizetype hi = m_entries.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        const int c = QStringView(m_entries.at(mid)).compare(name, Qt::CaseInsensitive);
        if (c == 0)
            return int(mid);
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}
