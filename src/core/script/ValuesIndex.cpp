/*
 * Flattens the values tree into a vector in the tree's own walk order, storing each node's parent
 * as an index. From that it derives subtree ends, sorted index lists per text, the Stop positions,
 * the object map and the keyword map. build must run before any look-up. It clears first, so a
 * null tree leaves an empty index.
 */
#include "core/script/ValuesIndex.h"

#include "core/script/ScriptText.h"
#include "core/structures/TStruktur.h"

#include <algorithm>

void ValuesIndex::clear() {
    m_nodes.clear();
    m_stops.clear();
    m_byText.clear();
    m_objects.clear();
    m_words.clear();
}

void ValuesIndex::build(const TStruktur* tree) {
    clear();
    if (!tree)
        return;
    QHash<const StrukturNode*, int> indexOf;
    for (StrukturNode* n = tree->firstNode(); n; n = tree->nextNode(n)) {
        Node v;
        v.text = n->text();
        v.hasData = n->hasData();
        v.data = n->data();
        v.icon = std::max(0, n->picture());
        // A parent is walked before its children, so its index is already in the map.
        v.parent = n->parent() ? indexOf.value(n->parent(), -1) : -1;
        indexOf.insert(n, int(m_nodes.size()));
        m_nodes.push_back(std::move(v));
    }
    // Subtree ends, from the last node back: a node's subtree ends where its last child's does.
    const int n = size();
    // Walking backwards, every child's end is final before it is merged into its parent. Example:
    // root 0 with children 1 and 2: node 2 gets end 3 and lifts the root to 3; node 1 gets 2; the
    // root keeps 3.
    for (int i = n - 1; i >= 0; --i) {
        Node& v = m_nodes[size_t(i)];
        if (v.subtreeEnd == 0)
            v.subtreeEnd = i + 1;
        if (v.parent >= 0) {
            Node& p = m_nodes[size_t(v.parent)];
            p.subtreeEnd = std::max(p.subtreeEnd, v.subtreeEnd);
        }
    }
    for (int i = 0; i < n; ++i) {
        const QString& text = m_nodes[size_t(i)].text;
        if (text.toLower() == QLatin1String("stop"))
            m_stops.append(i);
        // Indices are appended in rising order, so each list and m_stops stay sorted for the
        // lower_bound searches.
        m_byText[text].append(i);
    }
    const int stop = firstStop();
    for (int i = 0; i < stop; ++i) {
        const Node& v = m_nodes[size_t(i)];
        if (v.icon < 3) {
            m_objects.insert(v.text, i); // the first node with the text counts
        }
    }
    // The keywords: the first child of the first top-level "Word" node and its following siblings.
    for (int i = 0; i < n; ++i) {
        const Node& v = m_nodes[size_t(i)];
        if (v.parent != -1 || v.text.compare(QLatin1String("Word"), Qt::CaseInsensitive) != 0)
            continue;
        // Jumping to each child's subtree end visits only the direct children.
        for (int c = i + 1; c < v.subtreeEnd; c = m_nodes[size_t(c)].subtreeEnd) {
            const Node& w = m_nodes[size_t(c)];
            m_words.insert(w.text, w.data == QLatin1String("+"));
        }
        break;
    }
}

int ValuesIndex::nextStop(int i) const {
    auto it = std::lower_bound(m_stops.cbegin(), m_stops.cend(), i);
    return it == m_stops.cend() ? size() : *it;
}

int ValuesIndex::find(QStringView text, int from, int to) const {
    if (from < 0 || from >= to)
        return -1;
    const QList<int>* nodes = m_byText.find(text);
    if (!nodes)
        return -1;
    auto it = std::lower_bound(nodes->cbegin(), nodes->cend(), from);
    // Example: list [2, 7, 12] with from 5 and to 10 gives 7; with to 7 it gives -1.
    return it != nodes->cend() && *it < to ? *it : -1;
}

int ValuesIndex::findObject(QStringView text) const {
    const int* node = m_objects.find(text);
    return node ? *node : -1;
}

int ValuesIndex::keyword(QStringView word) const {
    const bool* analysed = m_words.find(word);
    return analysed ? (*analysed ? 1 : 0) : -1;
}
