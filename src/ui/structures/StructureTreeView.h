#pragma once

#include <QTreeView>

class TStruktur;
class StrukturNode;

// The tree view over a TStruktur: node pictures, the model's selected node kept in step with the
// view's current row, Enter and blank to show a node, and, when moves are on, moving a node with
// the mouse (pressed on one node, released on another; the tree's first node does not move).
class StructureTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit StructureTreeView(QWidget* parent = nullptr);

    void setStruktur(TStruktur* model);
    TStruktur* struktur() const { return m_struktur; }

    // Mouse moves by the model's placement mode (the constructor's trees).
    void setMovesEnabled(bool on) { m_moves = on; }
    bool movesEnabled() const { return m_moves; }

    // Selects the node, opens its ancestors and scrolls it into view.
    void showNode(StrukturNode* node, bool expand = false);
    // Expands all and brings the first node into view.
    void expandAllNodes();

signals:
    // A node was clicked (released on the node it was pressed on), or Enter or blank was pressed.
    void nodeActivated(StrukturNode* node);
    // A node was moved with the mouse.
    void nodeMoved();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void modelSelected(const QModelIndex& index);
    void viewCurrentChanged(const QModelIndex& current);

    TStruktur* m_struktur = nullptr;
    bool m_moves = false;
    bool m_syncing = false;
    QPersistentModelIndex m_pressed;
};
