#pragma once

#include <QAbstractItemModel>

#include <vector>

class HtmlStructure;

// The check tree as an item model over the structure Tinfotag has read: one column, the node
// texts as the last check left them. A document of many thousand codes needs no tree items.
class StructureModel : public QAbstractItemModel {
public:
    explicit StructureModel(QObject* parent = nullptr) : QAbstractItemModel(parent) {}

    // Shows the structure as it is now read; nullptr empties the tree (while it is read again).
    void setStructure(const HtmlStructure* structure);
    // The node texts changed (a check ran).
    void textsChanged();

    int nodeOf(const QModelIndex& index) const; // -1 for none
    QModelIndex indexOfNode(int node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Children of node i: m_children[m_first[i] .. m_first[i + 1]); the top level is slot 0 and
    // node i is slot i + 1.
    int childCount(int slot) const { return m_first[size_t(slot) + 1] - m_first[size_t(slot)]; }

    const HtmlStructure* m_structure = nullptr;
    std::vector<int> m_first;
    std::vector<int> m_children;
    std::vector<int> m_row; // each node's row under its parent
};
