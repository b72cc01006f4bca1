/*
 * Keeps two parallel lists, node texts and structure names, and every method that changes them
 * changes both together, so row i of each describes one visited page. The selected row is kept
 * separately; only clear and selectRow set it.
 */
#include "ui/structures/UrlHistory.h"

// Scans every row instead of stopping at the first match, so the last matching row is returned.
int UrlHistory::find(const QString& nodeText, const QString& structure) const {
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (m_urlListe[i].compare(nodeText, Qt::CaseInsensitive) == 0 &&
            m_strukturliste[i].compare(structure, Qt::CaseInsensitive) == 0)
            found = i;
    return found;
}

int UrlHistory::append(const QString& nodeText, const QString& structure) {
    m_urlListe.append(nodeText);
    m_strukturliste.append(structure);
    emit changed();
    return count() - 1;
}

void UrlHistory::clear() {
    m_urlListe.clear();
    m_strukturliste.clear();
    m_selected = -1;
    emit changed();
    emit cleared();
}

int UrlHistory::removeDuplicates(int* keepRow) {
    // The kept row's node text is read before any removal and looked up again afterwards. For rows
    // A, B, a with keepRow 2, row a goes and keepRow becomes 0.
    const QString keepNode = keepRow ? nodeText(*keepRow) : QString();
    int removed = 0;
    // Walks backward, so removeAt(i) never shifts a row that is still to be checked. A row goes
    // when any earlier row has the same node text, whatever its structure.
    for (int i = count() - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) {
            if (m_urlListe[j].compare(m_urlListe[i], Qt::CaseInsensitive) == 0) {
                m_urlListe.removeAt(i);
                m_strukturliste.removeAt(i);
                ++removed;
                break;
            }
        }
    }
    if (keepRow && *keepRow >= 0) {
        *keepRow = -1;
        for (int i = 0; i < count() && *keepRow < 0; ++i)
            if (m_urlListe[i].compare(keepNode, Qt::CaseInsensitive) == 0)
                *keepRow = i;
    }
    if (removed)
        emit changed();
    return removed;
}

void UrlHistory::selectRow(int row) {
    // A row out of range becomes -1, and rowSelected is emitted even when the row has not changed.
    m_selected = (row >= 0 && row < count()) ? row : -1;
    emit rowSelected(m_selected);
}
