#pragma once

#include "core/script/ScriptText.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class TStruktur;

// The values structure flattened in tree order and indexed once per load, so that the analyzer's
// forward searches (first node with a text from a start node, ending at a "Stop" node) are hash
// and binary-search look-ups instead of walks over the tree.
class ValuesIndex {
public:
    struct Node {
        QString text; // as written
        QString data; // data text without the picture digit
        int icon = 0; // the picture digit; a node without data counts as 0
        bool hasData = false;
        int parent = -1;
        int subtreeEnd = 0; // index after the node's last descendant
    };

    void build(const TStruktur* tree);
    void clear();

    int size() const { return int(m_nodes.size()); }
    const Node& node(int i) const { return m_nodes[size_t(i)]; }
    int firstStop() const { return m_stops.isEmpty() ? size() : m_stops.first(); }
    // First "Stop" node at or after i (size() when none).
    int nextStop(int i) const;
    // Look-ups ignore letter case.
    // First node at or after `from` and before `to` with this text, or -1.
    int find(QStringView text, int from, int to) const;
    // First node before the first Stop with an icon below 3 and this text, or -1.
    int findObject(QStringView text) const;
    // A keyword of the "Word" node: 1 analysed ("+"), 0 not analysed, -1 not a keyword.
    int keyword(QStringView word) const;

private:
    std::vector<Node> m_nodes;
    QList<int> m_stops;
    ScriptText::CaseMap<QList<int>> m_byText;
    ScriptText::CaseMap<int> m_objects;
    ScriptText::CaseMap<bool> m_words;
};
