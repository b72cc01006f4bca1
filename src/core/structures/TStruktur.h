#pragma once

#include "core/shell/TextFile.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class Platform;
class Prompter;

// Where a new or moved node goes, relative to a reference node.
enum class NodeAttachMode {
    naAdd,           // last sibling of the reference node
    naAddFirst,      // first sibling of the reference node
    naAddChild,      // last child of the reference node
    naAddChildFirst, // first child of the reference node
    naInsert,        // sibling just before the reference node
};

// One node of a structure: its text, its data line (picture digit + data text) and picture.
class StrukturNode {
public:
    StrukturNode() = default;
    ~StrukturNode();
    StrukturNode(const StrukturNode&) = delete;
    StrukturNode& operator=(const StrukturNode&) = delete;

    const QString& text() const { return m_text; }
    // The whole data line as stored, picture digit first; empty when the node has no data.
    const QString& dataLine() const { return m_dataLine; }
    // The data text: the data line without its picture digit.
    QString data() const { return m_dataLine.mid(1); }
    bool hasData() const { return !m_dataLine.isEmpty(); }
    // The picture number; -1 for a node without picture.
    int picture() const { return m_picture; }

    // Null for a top-level node.
    StrukturNode* parent() const;
    int row() const { return m_row; }
    int level() const;
    int childCount() const { return int(m_children.size()); }
    StrukturNode* child(int i) const { return m_children[size_t(i)].get(); }
    StrukturNode* firstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    StrukturNode* nextSibling() const;
    StrukturNode* previousSibling() const;

private:
    friend class TStruktur;
    QString m_text;
    QString m_dataLine;
    int m_picture = -1;
    int m_row = 0;
    StrukturNode* m_parent = nullptr; // the invisible root for top-level nodes
    std::vector<std::unique_ptr<StrukturNode>> m_children;
};

// A structure file pair as a tree model: a tree file of node texts indented by depth and a data
// file with one line per node (picture digit + data text) in tree order. The model also keeps the
// selected node and the state of a node move with the mouse, so that the window logic that works
// on "the selected node" runs without a view; a view mirrors the selection through
// selectedChanged() and select().
class TStruktur : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Roles {
        PictureRole = Qt::UserRole + 1, // int, -1 for none
        DataRole,                       // data text without the picture digit
        DataLineRole,                   // the data line as stored
    };

    // prompter: where loading and saving errors are shown (may be null: lastError() only).
    // platform: reaches the desktop trash for the pages of deleted nodes (may be null: pages stay).
    explicit TStruktur(Prompter* prompter = nullptr, Platform* platform = nullptr, QObject* parent = nullptr);
    ~TStruktur() override;

    // --- the pair and its folders
    const QString& Strukturfile() const { return m_strukturfile; }
    void setStrukturfile(const QString& path) { m_strukturfile = path; }
    const QString& Datafile() const { return m_datafile; }
    void setDatafile(const QString& path) { m_datafile = path; }
    // Folder of the pages; a separator is appended when missing.
    const QString& Infomappe() const { return m_infomappe; }
    void setInfomappe(const QString& folder);
    const QString& Billedmappe() const { return m_billedmappe; }
    void setBilledmappe(const QString& folder) { m_billedmappe = folder; }
    const QString& Htmlmappe() const { return m_htmlmappe; }
    void setHtmlmappe(const QString& folder) { m_htmlmappe = folder; }

    bool DataOn() const { return m_dataOn; }
    void setDataOn(bool on) { m_dataOn = on; }
    bool Modified() const { return m_modified; }
    void setModified(bool modified);
    NodeAttachMode Flytmode() const { return m_flytmode; }
    void setFlytmode(NodeAttachMode mode) { m_flytmode = mode; }

    // Encoding of the tree file as read; a tree never read is written in Windows-1252.
    TextFile::Encoding encoding() const { return m_encoding; }
    // The text of the last failure of loading, saving or moving a page; empty after success.
    const QString& lastError() const { return m_lastError; }
    // True after a load that stopped at a bad tree line: saving is refused so that the part of the
    // files not read is not overwritten.
    bool incomplete() const { return m_incomplete; }

    // Points the pair and folders at an information structure folder (struktur.txt, data.txt,
    // tekstfiler/, Billeder/, tekstfiler/Design og funktioner/) or at an object structure
    // (<name>Struktur.txt and <name>Data.txt in the object structure folder).
    void bindInformation(const QString& structureFolder);
    void bindObject(const QString& objectFolder, const QString& name);

    // --- file operations
    // Loads the pair. False when the tree file is missing (empty tree, no message) or when a file
    // is damaged (the error is shown; the nodes read so far stay).
    bool HentStruktur();
    // Saves the pair, each file atomically; when the tree file cannot be written the data file is
    // put back as it was. False without file names, or on a write failure (shown).
    bool GemStruktur();
    // Empties the tree and forgets the files (a deleted structure).
    void unbind();
    void clear();

    // --- node operations on the selected node
    void NyNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    void RedigerNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem);
    // Deletes the selected node with its subtree; the pages of the node and of its direct
    // children go to the trash.
    void SletNode();
    QString SelectedData() const;
    // The text of the first node whose data text is the file name (without folder and extension)
    // of DataUrl, letter case counting; selects that node.
    QString getNodeTekst(const QString& DataUrl);
    // Moves a file to the desktop trash; false for a missing file or a failure.
    bool FileDeleteRB(const QString& AFileName);
    // Sorts every level alphabetically (Danish order, ignoring letter case) and sets Modified.
    void sortAll();

    // --- moving a node with the mouse; the view passes the index under the pointer
    void MusDown(const QModelIndex& under);
    void MusUp(const QModelIndex& under, bool somGrundnode);
    bool MouseDown() const { return m_mouseDown; }
    StrukturNode* NodeDown() const { return m_nodeDown; }
    StrukturNode* NodeUp() const { return m_nodeUp; }
    // Moves node (with its subtree) relative to ref by mode. Refused (false) when ref lies in the
    // moved subtree or either is null. Sets Modified.
    bool moveNode(StrukturNode* node, StrukturNode* ref, NodeAttachMode mode);
    // Only the tree's first node cannot be moved.
    bool isMovable(const StrukturNode* node) const { return node && node != firstNode(); }

    // --- selection
    StrukturNode* selectedNode() const { return m_selected; }
    QModelIndex selectedIndex() const { return indexOf(m_selected); }
    void select(StrukturNode* node);
    void select(const QModelIndex& index) { select(nodeOf(index)); }

    // --- reading the tree
    int nodeCount() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    StrukturNode* firstNode() const { return m_root.firstChild(); }
    int topLevelCount() const { return m_root.childCount(); }
    StrukturNode* topLevel(int i) const { return m_root.child(i); }
    // Tree order: depth first, each parent before its children.
    StrukturNode* nextNode(const StrukturNode* node) const;
    StrukturNode* previousNode(const StrukturNode* node) const;
    // The nodes in tree order.
    QList<StrukturNode*> nodes() const;
    // First node in tree order after `after` (from the first node when null) whose text equals
    // text; with wrap the search goes on once from the first node.
    StrukturNode* findText(const QString& text, Qt::CaseSensitivity cs = Qt::CaseInsensitive,
                           const StrukturNode* after = nullptr, bool wrap = false) const;
    QModelIndex indexOf(const StrukturNode* node) const;
    StrukturNode* nodeOf(const QModelIndex& index) const;

    // Icons by picture number, shown as the decoration of each node. Kept as QVariant (and the QIcon
    // form inline) so that code without a GUI library never needs it.
    void setImageList(const QList<QIcon>& icons) {
        QVariantList decorations;
        decorations.reserve(icons.size());
        for (const QIcon& icon : icons)
            decorations.append(QVariant(icon));
        setDecorations(decorations);
    }
    void setDecorations(const QVariantList& decorations);

    // --- QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The file name of a page for a data text, empty when the data text is no plain file name
    // (a separator or "." / "..") or when there is no page folder.
    QString pagePath(const QString& dataText) const;
    static QString fileNameKey(const QString& dataUrl);

signals:
    void selectedChanged(const QModelIndex& index);
    void modifiedChanged(bool modified);
    void mouseMoveChanged(bool underWay); // a move started or ended: the view sets the cursor

private:
    enum class ReadResult { Ok, BadLevel };
    ReadResult readTree(const QString& text, QString* error);
    bool readData(const QString& text, QString* error);
    void setNodeData(StrukturNode* node, const QString& Data, int Index);
    void afterChange(bool sorter, bool gem);
    void fail(const QString& message);
    void setMouseDown(bool on);

    // Where mode puts a node relative to ref: the new parent and the row before removal.
    void placement(StrukturNode* ref, NodeAttachMode mode, StrukturNode** parent, int* row) const;
    void insertAt(std::unique_ptr<StrukturNode> node, StrukturNode* parent, int row);
    static void renumber(StrukturNode* parent, int from);
    static int countSubtree(const StrukturNode* node);
    static bool contains(const StrukturNode* ancestor, const StrukturNode* node);
    void sortChildren(StrukturNode* parent, const class QCollator& collator);

    Prompter* m_prompter;
    Platform* m_platform;
    StrukturNode m_root;
    int m_count = 0;
    StrukturNode* m_selected = nullptr;

    QString m_strukturfile;
    QString m_datafile;
    QString m_infomappe;
    QString m_billedmappe;
    QString m_htmlmappe;
    bool m_dataOn = false;
    bool m_modified = false;
    bool m_incomplete = false;
    NodeAttachMode m_flytmode = NodeAttachMode::naAdd;
    TextFile::Encoding m_encoding = TextFile::Encoding::Windows1252;
    QString m_lastError;

    bool m_mouseDown = false;
    StrukturNode* m_nodeDown = nullptr;
    StrukturNode* m_nodeUp = nullptr;

    QVariantList m_icons;
};
