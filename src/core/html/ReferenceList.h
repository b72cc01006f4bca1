#pragma once

#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

// A list of names kept sorted ignoring letter case and looked up by binary search; a name that
// occurs twice is kept once. Look-ups take a view into the document and allocate nothing, since
// the tag analysis runs them on every key release.
class ReferenceList {
public:
    // Replaces the contents with the lines of the file. A missing file leaves the list empty
    // and returns false.
    bool load(const QString& file);
    void setEntries(const QStringList& lines);
    void clear() { setEntries({}); }

    bool contains(QStringView name) const { return indexOf(name) >= 0; }
    // The position of the entry equal to name ignoring case, or -1.
    int indexOf(QStringView name) const;

    const QStringList& entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    // Changes whenever the contents are replaced; no two contents share a value.
    quint64 generation() const { return m_generation; }

private:
    QStringList m_entries;
    // Quick rejection before the binary search: for each ASCII first letter (folded to lower
    // case), a bit per entry length (lengths of 63 and more share the last bit).
    std::array<quint64, 128> m_lengths{};
    bool m_filter = true; // false when an entry begins with a non-ASCII character
    // ASCII names are found by a hash of their lower-case letters (open addressing; slot = entry
    // index + 1, 0 empty); the binary search serves the rest.
    std::vector<int> m_slots;
    bool m_allAscii = true;
    quint64 m_generation = 0;
};
