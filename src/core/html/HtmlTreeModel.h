#pragma once

#include <QAbstractItemModel>

#include <vector>

class HtmlStructure;

// The structure of the document check as a tree model for a QTreeView: one row per node, the
// node's text in column 0, its node number (as HtmlStructure and Tinfotag::visitNode count) in
// NodeRole. Call structureRead() after reading the structure and textsChanged() after a check.
class HtmlTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum { NodeRole = Qt::UserRole + 1 };

    explicit HtmlTreeModel(const HtmlStructure& structure, QObject* parent = nullptr);

    void structureRead();
    void textsChanged();
    QModelIndex indexOfNode(int node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<int>& childrenOf(int node) const;
    const HtmlStructure& m_structure;
    std::vector<int> m_top;                   // nodes at the top level, the root among them
    std::vector<std::vector<int>> m_children; // per node
    std::vector<int> m_row;                   // per node: its row under its parent
};
