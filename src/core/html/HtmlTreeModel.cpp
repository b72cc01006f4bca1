/*
 * Presents the node list of an HtmlStructure as a one-column Qt item tree. structureRead()
 * rebuilds, inside a model reset, three tables indexed by node number: the top-level nodes, each
 * node's children, and each node's row under its parent. index(), parent(), rowCount() and data()
 * answer from those tables and from the structure's nodes, and every QModelIndex carries its node
 * number as internal id. textsChanged() only signals display changes, so it relies on the node set
 * being the one read by the last structureRead().
 */
#include "core/html/HtmlTreeModel.h"

#include "core/html/HtmlStructure.h"

HtmlTreeModel::HtmlTreeModel(const HtmlStructure& structure, QObject* parent)
    : QAbstractItemModel(parent), m_structure(structure) {
    structureRead();
}

// Nodes are taken in list order, so each sibling list is in node-number order and a node's row is
// the count of its earlier siblings; e.g. parents -1, 0, 0 give m_top {0}, m_children[0] {1, 2}
// and rows 0, 0, 1. Each parent number must index the node list.
void HtmlTreeModel::structureRead() {
    beginResetModel();
    const auto& nodes = m_structure.nodes();
    m_top.clear();
    m_children.assign(nodes.size(), {});
    m_row.assign(nodes.size(), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::vector<int>& siblings = nodes[i].parent < 0 ? m_top : m_children[size_t(nodes[i].parent)];
        m_row[i] = int(siblings.size());
        siblings.push_back(int(i));
    }
    endResetModel();
}

void HtmlTreeModel::textsChanged() {
    // Every node may have a new text; one signal per level keeps views cheap.
    if (!m_top.empty())
        emit dataChanged(index(0, 0), index(int(m_top.size()) - 1, 0), {Qt::DisplayRole});
    // Each non-empty child list gets its own signal because one dataChanged range must lie under a
    // single parent.
    for (size_t n = 0; n < m_children.size(); ++n)
        if (!m_children[n].empty()) {
            const QModelIndex parent = indexOfNode(int(n));
            emit dataChanged(index(0, 0, parent), index(int(m_children[n].size()) - 1, 0, parent),
                             {Qt::DisplayRole});
        }
}

const std::vector<int>& HtmlTreeModel::childrenOf(int node) const {
    return node < 0 ? m_top : m_children[size_t(node)];
}

QModelIndex HtmlTreeModel::indexOfNode(int node) const {
    if (node < 0 || size_t(node) >= m_row.size())
        return {};
    return createIndex(m_row[size_t(node)], 0, quintptr(node));
}

QModelIndex HtmlTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    // An invalid parent stands for the top level, which childrenOf() reaches with -1.
    const int p = parent.isValid() ? int(parent.internalId()) : -1;
    const auto& kids = childrenOf(p);
    if (size_t(row) >= kids.size())
        return {};
    return createIndex(row, 0, quintptr(kids[size_t(row)]));
}

QModelIndex HtmlTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const int node = int(child.internalId());
    // An id beyond the current node list gets no parent instead of indexing past the end.
    if (size_t(node) >= m_structure.nodes().size())
        return {};
    return indexOfNode(m_structure.nodes()[size_t(node)].parent);
}

int HtmlTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const int p = parent.isValid() ? int(parent.internalId()) : -1;
    // A node number beyond the child table counts as having no children.
    if (p >= 0 && size_t(p) >= m_children.size())
        return 0;
    return int(childrenOf(p).size());
}

int HtmlTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant HtmlTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int node = int(index.internalId());
    if (size_t(node) >= m_structure.nodes().size())
        return {};
    if (role == Qt::DisplayRole)
        return m_structure.nodes()[size_t(node)].text;
    if (role == NodeRole)
        return node;
    return {};
}
