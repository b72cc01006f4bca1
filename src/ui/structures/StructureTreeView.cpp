/*
 * A QTreeView over a TStruktur model that keeps the view's current row and the model's selected
 * node in step in both directions. m_syncing stops each update from echoing back to where it came
 * from. When moves are on, mouse press and release go to the model's MusDown and MusUp, and a
 * release on a different node emits nodeMoved. A left click released on the row it was pressed on,
 * or Enter, Return or Space on a selected node, emits nodeActivated.
 */
#include "ui/structures/StructureTreeView.h"

#include "core/structures/TStruktur.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

StructureTreeView::StructureTreeView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true); // structures of many thousand nodes stay quick
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    setExpandsOnDoubleClick(true);
}

// Every signal from the old model to this view is disconnected before switching. The
// currentChanged connection is made after setModel because setModel gives the view a new selection
// model.
void StructureTreeView::setStruktur(TStruktur* model) {
    if (m_struktur)
        disconnect(m_struktur, nullptr, this, nullptr);
    m_struktur = model;
    setModel(model);
    if (!model)
        return;
    connect(model, &TStruktur::selectedChanged, this, &StructureTreeView::modelSelected);
    connect(model, &TStruktur::mouseMoveChanged, this, [this](bool underWay) {
        if (underWay)
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { viewCurrentChanged(current); });
    // The view takes over whatever the model has already selected.
    modelSelected(model->selectedIndex());
}

void StructureTreeView::modelSelected(const QModelIndex& index) {
    // Skipped while the view itself is passing a change to the model.
    if (m_syncing)
        return;
    m_syncing = true;
    if (index.isValid()) {
        // An invalid index clears the selection and the current row, so nothing is left
        // highlighted.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    m_syncing = false;
}

void StructureTreeView::viewCurrentChanged(const QModelIndex& current) {
    // Skipped while the model's selection is being copied into the view, so select does not loop
    // back.
    if (m_syncing || !m_struktur)
        return;
    m_syncing = true;
    m_struktur->select(current);
    m_syncing = false;
}

void StructureTreeView::showNode(StrukturNode* node, bool expand) {
    if (!m_struktur || !node)
        return;
    // Selecting through the model moves the view's current row by way of selectedChanged; the
    // ancestors are then opened from the parent upwards.
    m_struktur->select(node);
    const QModelIndex idx = m_struktur->indexOf(node);
    for (QModelIndex p = idx.parent(); p.isValid(); p = p.parent())
        QTreeView::expand(p);
    if (expand)
        QTreeView::expand(idx);
    scrollTo(idx);
}

void StructureTreeView::expandAllNodes() {
    expandAll();
    // After expanding everything, the view scrolls back so that the first node is at the top.
    if (m_struktur && m_struktur->firstNode())
        scrollTo(m_struktur->indexOf(m_struktur->firstNode()), QAbstractItemView::PositionAtTop);
}

void StructureTreeView::mousePressEvent(QMouseEvent* e) {
    const QModelIndex under = indexAt(e->position().toPoint());
    // The row under the press is remembered so that the release can tell a click on the same row.
    m_pressed = under;
    if (m_moves && m_struktur && e->button() == Qt::LeftButton)
        m_struktur->MusDown(under);
    QTreeView::mousePressEvent(e);
}

void StructureTreeView::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex under = indexAt(e->position().toPoint());
    // A release on the indicator or on empty space gives an invalid index and counts as no click.
    const bool sameNode = under.isValid() && under == m_pressed;
    bool moved = false;
    if (m_moves && m_struktur && e->button() == Qt::LeftButton && m_struktur->MouseDown()) {
        StrukturNode* down = m_struktur->NodeDown();
        StrukturNode* up = m_struktur->nodeOf(under);
        m_struktur->MusUp(under, false);
        // The nodes are read before MusUp; a move counts only when both exist and differ.
        moved = down && up && down != up;
        if (moved) {
            showNode(down);
            emit nodeMoved();
        }
    }
    QTreeView::mouseReleaseEvent(e);
    // A moved node is shown above, so only a plain click on the same row activates a node.
    if (!moved && sameNode && e->button() == Qt::LeftButton && m_struktur) {
        // The click's row on a hit outside the branch indicator.
        if (StrukturNode* n = m_struktur->nodeOf(under)) {
            m_struktur->select(n);
            emit nodeActivated(n);
        }
    }
    // Cleared so that the next release without a press of its own never matches.
    m_pressed = QPersistentModelIndex();
}

void StructureTreeView::keyPressEvent(QKeyEvent* e) {
    // These keys are taken only when a node is selected; otherwise they go to QTreeView.
    if (m_struktur &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space)) {
        if (StrukturNode* n = m_struktur->selectedNode()) {
            emit nodeActivated(n);
            e->accept();
            return;
        }
    }
    QTreeView::keyPressEvent(e);
}
