/*
 * Shows an HtmlStructure's nodes as a one-column Qt item model without building tree items.
 * setStructure sorts the node indexes by parent into three flat arrays. Each index carries its
 * node number as internalId, and index, parent, rowCount and data read the parent links and texts
 * through those arrays. setStructure(nullptr) must come before the structure is rebuilt, and
 * textsChanged after its texts change in place.
 */
#include "ui/html/StructureModel.h"

#include "core/html/HtmlStructure.h"

void StructureModel::setStructure(const HtmlStructure* structure) {
    beginResetModel();
    m_structure = structure;
    m_first.clear();
    m_children.clear();
    m_row.clear();
    if (structure) {
        const auto& nodes = structure->nodes();
        const int n = int(nodes.size());
        // Counting sort of the nodes by parent; nodes are in tree order, so children stay in order.
        m_first.assign(size_t(n) + 2, 0);
        for (const auto& node : nodes) {
            // A parent link outside 0..n-1 puts the node at the top level rather than indexing out
            // of range.
            const int parent = node.parent >= 0 && node.parent < n ? node.parent : -1;
            ++m_first[size_t(parent + 2)];
        }
        for (size_t i = 1; i < m_first.size(); ++i)
            m_first[i] += m_first[i - 1];
        m_children.resize(size_t(n));
        m_row.resize(size_t(n));
        // fill[slot] is the next free place in that slot's range. Its offset from m_first[slot] is
        // the node's row. In the example, node 2 lands at place 2 with row 2 - 1 = 1.
        std::vector<int> fill(m_first.begin(), m_first.end() - 1);
        for (int i = 0; i < n; ++i) {
            const int p = nodes[size_t(i)].parent;
            const int slot = p >= 0 && p < n ? p + 1 : 0;
            m_row[size_t(i)] = fill[size_t(slot)] - m_first[size_t(slot)];
            m_children[size_t(fill[size_t(slot)]++)] = i;
        }
    }
    endResetModel();
}

void StructureModel::textsChanged() {
    // No index moves, so the empty layout change only makes views fetch the new texts through
    // data(). Expansion and selection are kept.
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

int StructureModel::nodeOf(const QModelIndex& index) const {
    if (!index.isValid() || !m_structure)
        return -1;
    // The structure may have been read again elsewhere since the tree was shown.
    const int node = int(index.internalId());
    // A stale index whose node is past the current arrays or node count maps to -1.
    return node < int(m_row.size()) && node < m_structure->nodeCount() ? node : -1;
}

QModelIndex StructureModel::indexOfNode(int node) const {
    if (!m_structure || node < 0 || node >= int(m_row.size()))
        return {};
    return createIndex(m_row[size_t(node)], 0, quintptr(node));
}

QModelIndex StructureModel::index(int row, int column, const QModelIndex& parent) const {
    if (!m_structure || column != 0 || row < 0)
        return {};
    const int slot = parent.isValid() ? nodeOf(parent) + 1 : 0;
    if (slot < 0 || slot + 1 >= int(m_first.size()) || row >= childCount(slot))
        return {};
    return createIndex(row, 0, quintptr(m_children[size_t(m_first[size_t(slot)] + row)]));
}

QModelIndex StructureModel::parent(const QModelIndex& child) const {
    const int node = nodeOf(child);
    if (node < 0)
        return {};
    const int p = m_structure->nodes()[size_t(node)].parent;
    return p >= 0 ? indexOfNode(p) : QModelIndex();
}

int StructureModel::rowCount(const QModelIndex& parent) const {
    if (!m_structure || m_first.empty())
        return 0;
    if (!parent.isValid())
        return childCount(0);
    const int node = nodeOf(parent);
    return node < 0 ? 0 : childCount(node + 1);
}

int StructureModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant StructureModel::data(const QModelIndex& index, int role) const {
    const int node = nodeOf(index);
    if (node < 0 || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // Both the display and the tooltip show the same node text.
    return m_structure->node(node).text;
}
