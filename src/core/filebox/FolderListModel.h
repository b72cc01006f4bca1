#pragma once

#include "core/filebox/StrukturRec.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The file box's folder list: one level of nodes, folders first, then files.
class FolderListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Node {
        QString caption;
        int icon = 0;
        StrukturRec rec;
    };
    enum Role { IconRole = Qt::UserRole + 1, IdRole, FolderRole, FileRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

    void setNodes(QList<Node> nodes);
    const QList<Node>& nodes() const { return m_nodes; }
    const Node& node(int row) const { return m_nodes.at(row); }
    void setCaption(int row, const QString& caption);
    void setRec(int row, const StrukturRec& rec);

    // The picture of an icon number (set by the window; core has none).
    std::function<QVariant(int icon)> iconProvider;
    // A caption typed into a node: the engine renames; the model itself never changes the name.
    std::function<void(int row, const QString& caption)> onCaptionEdited;

private:
    QList<Node> m_nodes;
};
