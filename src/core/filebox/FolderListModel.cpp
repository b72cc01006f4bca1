/*
 * Serves the file box's flat folder list to Qt views, one row per Node: the caption for display
 * and editing, the icon through the window's iconProvider, and the record fields through the
 * custom roles. Neither editing nor dragging touches the file system here. A typed caption goes to
 * onCaptionEdited, and a drag carries each row's path as a file URL. The engine fills the list
 * with setNodes and updates single rows with setCaption and setRec.
 */
#include "core/filebox/FolderListModel.h"

#include <QMimeData>
#include <QUrl>

int FolderListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, so any valid parent reports none.
    return parent.isValid() ? 0 : int(m_nodes.size());
}

QVariant FolderListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_nodes.size())
        return {};
    const Node& n = m_nodes.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n.caption;
    case Qt::DecorationRole:
        return iconProvider ? iconProvider(n.icon) : QVariant();
    case IconRole:
        return n.icon;
    case IdRole:
        return n.rec.ID;
    case FolderRole:
        return n.rec.mappe;
    case FileRole:
        return n.rec.filnavn;
    default:
        return {};
    }
}

bool FolderListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Returns true once the callback has run, even when it refuses the name; the shown caption
    // changes only through setCaption.
    if (!index.isValid() || role != Qt::EditRole || !onCaptionEdited)
        return false;
    onCaptionEdited(index.row(), value.toString());
    return true;
}

Qt::ItemFlags FolderListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // The empty area below the rows accepts drops too, so items can be dropped into the shown
    // folder itself.
    if (!index.isValid())
        return f | Qt::ItemIsDropEnabled;
    f |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // Only folders (ID 0) and files (ID 1) can be renamed in place; special folders, drives and
    // search nodes cannot.
    if (m_nodes.at(index.row()).rec.ID <= 1)
        f |= Qt::ItemIsEditable;
    return f;
}

QStringList FolderListModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FolderListModel::mimeData(const QModelIndexList& indexes) const {
    QList<QUrl> urls;
    for (const QModelIndex& i : indexes) {
        const Node& n = m_nodes.at(i.row());
        // Odd IDs keep their path in filnavn and even IDs in mappe, so each row yields one local
        // file URL.
        urls.append(QUrl::fromLocalFile(n.rec.ID % 2 ? n.rec.filnavn : n.rec.mappe));
    }
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

void FolderListModel::setNodes(QList<Node> nodes) {
    beginResetModel();
    m_nodes = std::move(nodes);
    endResetModel();
}

void FolderListModel::setCaption(int row, const QString& caption) {
    m_nodes[row].caption = caption;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

void FolderListModel::setRec(int row, const StrukturRec& rec) {
    // Emits no signal of its own; RenameNode follows it with setCaption, whose dataChanged
    // repaints the row.
    m_nodes[row].rec = rec;
}
