/*
 * Keeps a tree of text nodes as a Qt item model, read from a tree file where leading tabs or
 * blanks give each line's depth. An optional data file holds one line per node in depth-first
 * order, starting with a picture digit. One of the bind methods sets the file paths. HentStruktur
 * then loads the pair, and GemStruktur writes both back, the data file first, putting it back when
 * the tree file fails. Add, edit, delete, sort and mouse-driven move keep each node's m_parent and
 * m_row, the node count m_count and the model signals in step. They share the selection, the
 * pressed and released nodes and the attach mode m_flytmode.
 */
#include "core/structures/TStruktur.h"

#include "core/shell/Prompter.h"
#include "platform/Platform.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

// ---------------------------------------------------------------- StrukturNode

StrukturNode::~StrukturNode() {
    // Frees deep trees without recursion: a hostile tree file may nest a node per line.
    std::vector<std::unique_ptr<StrukturNode>> work = std::move(m_children);
    // Each popped node hands its children to the work list and is freed with an empty child list,
    // so no destructor call nests more than one level.
    while (!work.empty()) {
        std::unique_ptr<StrukturNode> n = std::move(work.back());
        work.pop_back();
        for (auto& c : n->m_children)
            work.push_back(std::move(c));
        n->m_children.clear();
    }
}

// Top-level nodes also report no parent, because their parent is the invisible root.
StrukturNode* StrukturNode::parent() const {
    // The invisible root is the only node without a parent of its own.
    return (m_parent && m_parent->m_parent) ? m_parent : nullptr;
}

// Counts only real ancestors: a top-level node is level 0 and its child is level 1.
int StrukturNode::level() const {
    int l = 0;
    for (const StrukturNode* p = m_parent; p && p->m_parent; p = p->m_parent)
        ++l;
    return l;
}

// Relies on m_row being the node's index in its parent's child list, which renumber keeps true
// after every insert, erase and sort.
StrukturNode* StrukturNode::nextSibling() const {
    if (!m_parent || m_row + 1 >= m_parent->childCount())
        return nullptr;
    return m_parent->child(m_row + 1);
}

StrukturNode* StrukturNode::previousSibling() const {
    if (!m_parent || m_row == 0)
        return nullptr;
    return m_parent->child(m_row - 1);
}

// ---------------------------------------------------------------- helpers

namespace {

// Node texts and data are one line each in their files, and leading blanks or tabs of a tree line
// are its depth: text that would not read back the same is made to.
QString oneLine(const QString& s) {
    // Line ends become blanks, so "a\r\nb" is saved as "a  b" on one line instead of splitting
    // into two nodes.
    QString out = s;
    for (QChar& c : out)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return out;
}

// Leading blanks and tabs would be read back as depth, so "\t Navn" is stored as "Navn".
QString nodeText(const QString& s) {
    QString out = oneLine(s);
    qsizetype i = 0;
    while (i < out.size() && (out[i] == u' ' || out[i] == u'\t'))
        ++i;
    return out.mid(i);
}

// Calls f(line) for each line of text; CR LF, CR and LF end a line, and the end of the last line
// does not make an extra empty one.
template <typename F> void forEachLine(const QString& text, F&& f) {
    // Unlike TextFile::forEachLine, f returns a bool and false stops the walk. "a\r\nb\r" gives
    // "a" and "b".
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (!f(QStringView(d + start, i - start)))
                return;
            // CR LF counts as one line end, not as two with an empty line between.
            if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        f(QStringView(d + start, n - start));
}

// Only ASCII 0 to 9 count; the loader takes this one character as the picture number.
bool startsWithDigit(QStringView line) {
    return !line.isEmpty() && line[0] >= u'0' && line[0] <= u'9';
}

} // namespace

// ---------------------------------------------------------------- TStruktur

TStruktur::TStruktur(Prompter* prompter, Platform* platform, QObject* parent)
    : QAbstractItemModel(parent), m_prompter(prompter), m_platform(platform) {}

TStruktur::~TStruktur() = default;

void TStruktur::setInfomappe(const QString& folder) {
    m_infomappe = folder;
    // A separator is added only to a non-empty folder, so an empty folder stays empty and pagePath
    // keeps returning nothing.
    if (!m_infomappe.isEmpty() && !m_infomappe.endsWith(u'/') && !m_infomappe.endsWith(u'\\'))
        m_infomappe += u'/';
}

void TStruktur::setModified(bool modified) {
    // The signal fires only on a real change.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void TStruktur::fail(const QString& message) {
    // The error is kept for callers even when no prompter is set to show it.
    m_lastError = message;
    if (m_prompter)
        m_prompter->error(message);
}

void TStruktur::setMouseDown(bool on) {
    if (m_mouseDown == on)
        return;
    m_mouseDown = on;
    emit mouseMoveChanged(on);
}

void TStruktur::clear() {
    beginResetModel();
    // Freeing the children would leave the selection and the pressed and released nodes dangling,
    // so all of them are reset inside the same model reset.
    m_root.m_children.clear();
    m_count = 0;
    m_selected = nullptr;
    m_nodeDown = m_nodeUp = nullptr;
    m_mouseDown = false;
    endResetModel();
    emit selectedChanged(QModelIndex());
}

void TStruktur::bindInformation(const QString& structureFolder) {
    QString f = structureFolder;
    if (!f.endsWith(u'/'))
        f += u'/';
    // The information layout: struktur.txt and data.txt in the folder, with pages under
    // tekstfiler/ and pictures under Billeder/.
    m_strukturfile = f + QStringLiteral("struktur.txt");
    m_datafile = f + QStringLiteral("data.txt");
    setInfomappe(f + QStringLiteral("tekstfiler/"));
    m_billedmappe = f + QStringLiteral("Billeder/");
    m_htmlmappe = f + QStringLiteral("tekstfiler/Design og funktioner/");
}

void TStruktur::bindObject(const QString& objectFolder, const QString& name) {
    QString f = objectFolder;
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    // Object trees are named after the object, for example "XStruktur.txt" and "XData.txt" for
    // name "X". They have no page folder, so pagePath returns nothing for them.
    m_strukturfile = f + name + QStringLiteral("Struktur.txt");
    m_datafile = f + name + QStringLiteral("Data.txt");
    m_infomappe.clear();
    m_billedmappe.clear();
    m_htmlmappe.clear();
}

void TStruktur::unbind() {
    clear();
    m_strukturfile.clear();
    m_datafile.clear();
    m_infomappe.clear();
    m_billedmappe.clear();
    m_htmlmappe.clear();
    m_incomplete = false;
    // The next save starts again from Windows-1252 unless a later load finds another encoding.
    m_encoding = TextFile::Encoding::Windows1252;
    setModified(false);
}

// ---------------------------------------------------------------- loading

TStruktur::ReadResult TStruktur::readTree(const QString& text, QString* error) {
    // path[d] is the last node read at depth d on the way down to the previous node.
    std::vector<StrukturNode*> path;
    // path has one entry per depth. For lines "A", "\tB", "\t\tC", "D", path grows to [A,B,C], and
    // D (depth 0 < last 2) takes path[0]'s parent, the root, and leaves path as [D].
    ReadResult result = ReadResult::Ok;
    forEachLine(text, [&](QStringView line) {
        qsizetype depth = 0;
        while (depth < line.size() && (line[depth] == u'\t' || line[depth] == u' '))
            ++depth;
        auto node = std::make_unique<StrukturNode>();
        node->m_text = line.mid(depth).toString();
        StrukturNode* parent = nullptr;
        const qsizetype last = qsizetype(path.size()) - 1;
        if (path.empty()) {
            parent = &m_root; // the first line is top-level whatever its depth
        } else if (depth == last) {
            // Same depth as the previous line: a sibling, and it replaces the last path entry.
            parent = path[size_t(last)]->m_parent;
        } else if (depth == last + 1) {
            parent = path[size_t(last)];
        } else if (depth < last) {
            // Going back up: path is cut to depth+1 entries before the new node takes the last
            // one.
            parent = path[size_t(depth)]->m_parent;
            path.resize(size_t(depth) + 1);
        } else {
            *error = tr("Invalid level (%1) for item \"%2\"").arg(depth).arg(node->m_text);
            // A jump of more than one level stops the reading. Nodes already read stay in the tree
            // and in m_count.
            result = ReadResult::BadLevel;
            return false;
        }
        node->m_parent = parent;
        // Appended last, so its row is the old child count.
        node->m_row = int(parent->m_children.size());
        StrukturNode* raw = node.get();
        parent->m_children.push_back(std::move(node));
        ++m_count;
        if (path.empty() || depth == last + 1)
            path.push_back(raw);
        else
            path.back() = raw;
        return true;
    });
    return result;
}

bool TStruktur::readData(const QString& text, QString* error) {
    StrukturNode* node = firstNode();
    int lineNo = 0;
    int badLine = 0;
    // Lines are matched to nodes in the same depth-first order that nextNode and GemStruktur use.
    forEachLine(text, [&](QStringView line) {
        if (!node)
            return false;
        ++lineNo;
        // A line without its digit is kept as it is, so that saving does not lose it.
        node->m_dataLine = line.toString();
        if (startsWithDigit(line)) {
            // The first character gives a picture number from 0 to 9, for example "3Side" gives
            // picture 3.
            node->m_picture = line[0].unicode() - u'0';
        } else {
            node->m_picture = 0;
            if (!badLine)
                badLine = lineNo;
        }
        node = nextNode(node);
        return true;
    });
    if (badLine) {
        *error = tr("Linje %1 i datafilen %2 begynder ikke med et ciffer.")
                     .arg(QString::number(badLine), m_datafile);
        return false;
    }
    // Fewer data lines than nodes leaves some nodes without their line, which is reported with
    // both counts.
    if (node) {
        *error = tr("Datafilen %1 har %2 linjer, men strukturen har %3 elementer.")
                     .arg(m_datafile, QString::number(lineNo), QString::number(m_count));
        return false;
    }
    return true;
}

bool TStruktur::HentStruktur() {
    m_lastError.clear();
    clear();
    m_incomplete = false;
    // A missing file is not an error to show: the model is just left empty and unmodified.
    if (m_strukturfile.isEmpty() || !QFileInfo(m_strukturfile).isFile()) {
        setModified(false);
        return false;
    }
    TextFile::Decoded tree;
    QString error;
    if (!TextFile::read(m_strukturfile, tree, &error)) {
        setModified(false);
        fail(error);
        return false;
    }
    // Remembered so that GemStruktur writes the tree back in the encoding it was read in.
    m_encoding = tree.encoding;

    // Messages wait until the model is whole again: a box shown now would repaint the views.
    beginResetModel();
    QString treeError;
    const bool treeOk = readTree(tree.text, &treeError) == ReadResult::Ok;
    bool dataOk = true;
    QString dataError;
    if (m_dataOn && !m_datafile.isEmpty()) {
        const bool dataExists = QFileInfo(m_datafile).isFile();
        // Only when the tree was read whole and has nodes, so a broken or empty tree never creates
        // a data file.
        if (!dataExists && treeOk && m_count > 0) {
            // A structure made from a tree file alone: each node's own text is its data.
            QStringList lines;
            lines.reserve(m_count);
            for (StrukturNode* n = firstNode(); n; n = nextNode(n)) {
                // Picture 0 followed by the node text, for example "0Forside".
                n->m_dataLine = u'0' + n->m_text;
                n->m_picture = 0;
                lines.append(n->m_dataLine);
            }
            if (!TextFile::writeLines(m_datafile, lines, &dataError))
                dataOk = false;
        } else if (dataExists) {
            TextFile::Decoded data;
            if (!TextFile::read(m_datafile, data, &dataError))
                dataOk = false;
            else
                dataOk = readData(data.text, &dataError);
        }
    }
    endResetModel();

    // A partly read tree blocks GemStruktur, so the shorter tree cannot overwrite the file.
    m_incomplete = !treeOk;
    setModified(false);
    if (!treeOk)
        fail(treeError);
    else if (!dataOk)
        fail(dataError);
    // False when either half failed. The tree error is shown in preference to the data error.
    return treeOk && dataOk;
}

// ---------------------------------------------------------------- saving

bool TStruktur::GemStruktur() {
    m_lastError.clear();
    if (m_strukturfile.isEmpty())
        return false;
    // With data on, the tree must never be saved without its data file.
    if (m_dataOn && m_datafile.isEmpty())
        return false;
    if (m_incomplete) {
        fail(tr("Strukturen %1 blev ikke læst helt og kan derfor ikke gemmes.\rRet filen og genindlæs "
                "strukturen.")
                 .arg(m_strukturfile));
        return false;
    }

    QString treeText;
    QStringList dataLines;
    if (m_dataOn)
        dataLines.reserve(m_count);
    // Depth first without recursion, carrying the depth along.
    struct Item {
        const StrukturNode* node;
        int depth;
    };
    std::vector<Item> stack;
    // Children are pushed last first, so the first child pops first and the order matches nextNode
    // and readData.
    for (int i = m_root.childCount() - 1; i >= 0; --i)
        stack.push_back({m_root.child(i), 0});
    while (!stack.empty()) {
        const Item it = stack.back();
        stack.pop_back();
        // One tab per level, which readTree reads back as the same depth.
        treeText.append(QString(it.depth, u'\t'));
        treeText.append(it.node->m_text);
        treeText.append(QLatin1String("\r\n"));
        if (m_dataOn)
            dataLines.append(it.node->hasData() ? it.node->m_dataLine : QStringLiteral("0"));
        for (int i = it.node->childCount() - 1; i >= 0; --i)
            stack.push_back({it.node->child(i), it.depth + 1});
    }

    // Letters outside the code page, or 8-bit bytes that would read back as UTF-8 ("Ã¦" as "æ"):
    // UTF-8 with its mark, which reads back the same.
    if (m_encoding == TextFile::Encoding::Windows1252 && !TextFile::readsBackAs1252(treeText))
        m_encoding = TextFile::Encoding::Utf8Bom;
    // The upgraded encoding is kept in m_encoding, so later saves stay in UTF-8 with its mark.
    const QByteArray treeBytes = TextFile::encode(treeText, m_encoding);

    QString error;
    QByteArray oldData;
    bool hadData = false;
    if (m_dataOn) {
        QFile old(m_datafile);
        // The old bytes are kept as read, so they can be put back unchanged if the tree write
        // fails.
        if (old.open(QIODevice::ReadOnly)) {
            hadData = true;
            oldData = old.readAll();
        }
        if (!TextFile::writeLines(m_datafile, dataLines, &error)) {
            fail(error);
            return false;
        }
    }
    if (!TextFile::write(m_strukturfile, treeBytes, &error)) {
        // Never leave a pair whose halves do not match: put the old data file back.
        if (m_dataOn) {
            if (hadData)
                TextFile::write(m_datafile, oldData);
            else
                QFile::remove(m_datafile);
        }
        fail(error);
        return false;
    }
    setModified(false);
    return true;
}

// ---------------------------------------------------------------- node operations

void TStruktur::setNodeData(StrukturNode* node, const QString& Data, int Index) {
    if (!m_dataOn) {
        // With data off, no data line is kept, and picture -1 gives no icon in data().
        node->m_dataLine.clear();
        node->m_picture = -1;
        return;
    }
    // A negative number would make a line the loader rejects.
    const int index = std::max(Index, 0);
    // For example Index 3 and Data "Side" give the line "3Side", the form readData reads back.
    node->m_dataLine = QString::number(index) + oneLine(Data);
    node->m_picture = index;
}

void TStruktur::afterChange(bool sorter, bool gem) {
    // When sorter is set, gem is not looked at: sortAll marks the tree modified without saving.
    if (sorter) {
        sortAll();
    } else if (gem) {
        // A change that could not be saved must still count as unsaved.
        if (!GemStruktur())
            setModified(true);
    } else {
        setModified(true);
    }
}

void TStruktur::placement(StrukturNode* ref, NodeAttachMode mode, StrukturNode** parent, int* row) const {
    switch (mode) {
    // naAdd places the node after the last sibling of ref, and naAddFirst places it before the
    // first one.
    case NodeAttachMode::naAdd:
        *parent = ref->m_parent;
        *row = ref->m_parent->childCount();
        return;
    case NodeAttachMode::naAddFirst:
        *parent = ref->m_parent;
        *row = 0;
        return;
    // The child modes place the node under ref, last or first.
    case NodeAttachMode::naAddChild:
        *parent = ref;
        *row = ref->childCount();
        return;
    case NodeAttachMode::naAddChildFirst:
        *parent = ref;
        *row = 0;
        return;
    // naInsert takes ref's own row, which puts the new node just before ref.
    case NodeAttachMode::naInsert:
        *parent = ref->m_parent;
        *row = ref->m_row;
        return;
    }
}

void TStruktur::renumber(StrukturNode* parent, int from) {
    // Rows from `from` onward shift after an insert or erase and are set again to their indexes.
    for (int i = from; i < parent->childCount(); ++i)
        parent->m_children[size_t(i)]->m_row = i;
}

int TStruktur::countSubtree(const StrukturNode* node) {
    int n = 0;
    std::vector<const StrukturNode*> work{node};
    while (!work.empty()) {
        const StrukturNode* x = work.back();
        work.pop_back();
        // The node itself is counted, so a leaf gives 1.
        ++n;
        for (const auto& c : x->m_children)
            work.push_back(c.get());
    }
    return n;
}

bool TStruktur::contains(const StrukturNode* ancestor, const StrukturNode* node) {
    // A node counts as containing itself, which lets moveNode refuse both a move onto itself and a
    // move into its own subtree.
    for (const StrukturNode* p = node; p; p = p->m_parent)
        if (p == ancestor)
            return true;
    return false;
}

void TStruktur::insertAt(std::unique_ptr<StrukturNode> node, StrukturNode* parent, int row) {
    beginInsertRows(indexOf(parent), row, row);
    node->m_parent = parent;
    // A node that already has children adds its whole subtree to m_count.
    m_count += countSubtree(node.get());
    parent->m_children.insert(parent->m_children.begin() + row, std::move(node));
    renumber(parent, row);
    endInsertRows();
}

void TStruktur::NyNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem) {
    const QString text = nodeText(Tekst);
    // A text that is empty after trimming leading blanks makes no node.
    if (text.isEmpty())
        return;
    auto node = std::make_unique<StrukturNode>();
    node->m_text = text;
    setNodeData(node.get(), Data, Index);
    if (m_count == 0) {
        // The first node of an empty tree is always top-level, whatever the attach mode.
        insertAt(std::move(node), &m_root, 0);
    } else {
        // The new node is placed relative to the selection, or to the first node when nothing is
        // selected. The new node is not selected.
        StrukturNode* ref = m_selected ? m_selected : firstNode();
        StrukturNode* parent = nullptr;
        int row = 0;
        placement(ref, m_flytmode, &parent, &row);
        insertAt(std::move(node), parent, row);
    }
    afterChange(sorter, gem);
}

void TStruktur::RedigerNode(const QString& Tekst, const QString& Data, int Index, bool sorter, bool gem) {
    const QString text = nodeText(Tekst);
    if (text.isEmpty() || !m_selected)
        return;
    m_selected->m_text = text;
    setNodeData(m_selected, Data, Index);
    const QModelIndex idx = indexOf(m_selected);
    // Only the edited row changes, so views repaint just that item.
    emit dataChanged(idx, idx);
    afterChange(sorter, gem);
}

QString TStruktur::pagePath(const QString& dataText) const {
    // Names that could leave the page folder are refused: separators, "." and "..", and NUL. Data
    // "Forside" gives infomappe + "Forside.html".
    if (m_infomappe.isEmpty() || dataText.isEmpty() || dataText == QLatin1String(".") ||
        dataText == QLatin1String("..") || dataText.contains(u'/') || dataText.contains(u'\\') ||
        dataText.contains(QChar(0)))
        return {};
    return m_infomappe + dataText + QStringLiteral(".html");
}

bool TStruktur::FileDeleteRB(const QString& AFileName) {
    // False for an empty name, a missing file or no platform. A failed move to the trash leaves
    // its cause in m_lastError.
    if (AFileName.isEmpty() || !QFileInfo::exists(AFileName) || !m_platform)
        return false;
    QString error;
    if (!m_platform->moveToTrash(AFileName, &error)) {
        m_lastError = error;
        return false;
    }
    return true;
}

void TStruktur::SletNode() {
    StrukturNode* node = m_selected;
    if (!node)
        return;
    m_lastError.clear();
    // The pages of the node and its direct children; deeper pages stay, as they always have.
    auto trashPage = [this](const StrukturNode* n) {
        if (!n->hasData())
            return;
        const QString page = pagePath(n->data());
        if (!page.isEmpty() && QFileInfo::exists(page))
            FileDeleteRB(page); // a page that cannot go to the trash stays
    };
    // Pages are trashed before the nodes are freed, while their data lines can still be read.
    for (const auto& c : node->m_children)
        trashPage(c.get());
    trashPage(node);

    StrukturNode* parent = node->m_parent;
    const int row = node->m_row;
    // The pressed node may lie inside the removed subtree and would dangle, so the move under way
    // is cancelled.
    if (m_nodeDown && contains(node, m_nodeDown)) {
        m_nodeDown = nullptr;
        setMouseDown(false);
    }
    if (m_nodeUp && contains(node, m_nodeUp))
        m_nodeUp = nullptr;
    m_selected = nullptr;
    beginRemoveRows(indexOf(parent), row, row);
    // m_count drops by the whole subtree. Erasing the unique_ptr then frees every node in it.
    m_count -= countSubtree(node);
    parent->m_children.erase(parent->m_children.begin() + row);
    renumber(parent, row);
    endRemoveRows();
    emit selectedChanged(QModelIndex());
    // Marked modified but not saved; the caller decides when to save.
    setModified(true);
}

QString TStruktur::SelectedData() const {
    if (!m_dataOn || !m_selected || !m_selected->hasData())
        return {};
    return m_selected->data();
}

QString TStruktur::fileNameKey(const QString& dataUrl) {
    // lastIndexOf gives -1 when there is no separator, so the whole string is kept.
    const qsizetype slash = std::max(dataUrl.lastIndexOf(u'/'), dataUrl.lastIndexOf(u'\\'));
    QString name = dataUrl.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the last extension goes: "C:\\x\\a.b.html" gives "a.b".
    if (dot >= 0)
        name.truncate(dot);
    return name;
}

QString TStruktur::getNodeTekst(const QString& DataUrl) {
    if (!m_dataOn)
        return {};
    const QString key = fileNameKey(DataUrl);
    for (StrukturNode* n = firstNode(); n; n = nextNode(n)) {
        // The data after the picture digit is compared, so line "3Side" matches "…/Side.html". The
        // first match in depth-first order wins and becomes the selection.
        if (n->hasData() && QStringView(n->m_dataLine).mid(1) == key) {
            if (m_selected != n)
                select(n);
            return n->m_text;
        }
    }
    return {};
}

// ---------------------------------------------------------------- sorting

void TStruktur::sortChildren(StrukturNode* parent, const QCollator& collator) {
    std::vector<StrukturNode*> work{parent};
    while (!work.empty()) {
        StrukturNode* p = work.back();
        work.pop_back();
        // A stable sort keeps texts the collator finds equal in their current order.
        std::stable_sort(
            p->m_children.begin(), p->m_children.end(),
            [&collator](const std::unique_ptr<StrukturNode>& a, const std::unique_ptr<StrukturNode>& b) {
                return collator.compare(a->m_text, b->m_text) < 0;
            });
        renumber(p, 0);
        // Every level below parent is sorted, one parent at a time, without recursion.
        for (const auto& c : p->m_children)
            work.push_back(c.get());
    }
}

void TStruktur::sortAll() {
    // Danish alphabet order, ignoring case.
    QCollator collator{QLocale(QLocale::Danish, QLocale::Denmark)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    emit layoutAboutToBeChanged();
    // Node pointers survive the sort while rows do not. Each persistent index is mapped to its
    // node first and rebuilt from the node's new row afterwards, so views keep their selection and
    // expansion.
    const QModelIndexList before = persistentIndexList();
    QList<StrukturNode*> nodesBefore;
    nodesBefore.reserve(before.size());
    for (const QModelIndex& i : before)
        nodesBefore.append(nodeOf(i));
    sortChildren(&m_root, collator);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        StrukturNode* n = nodesBefore[i];
        after.append(n ? createIndex(n->m_row, before[i].column(), n) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    setModified(true);
}

// ---------------------------------------------------------------- moving

bool TStruktur::moveNode(StrukturNode* node, StrukturNode* ref, NodeAttachMode mode) {
    if (!node || !ref || node == &m_root || contains(node, ref))
        return false;
    StrukturNode* dest = nullptr;
    int row = 0;
    placement(ref, mode, &dest, &row);
    StrukturNode* src = node->m_parent;
    const int srcRow = node->m_row;
    // Inserting at the node's own row or just after it would leave it where it is. That counts as
    // done and still marks the tree modified.
    if (dest == src && (row == srcRow || row == srcRow + 1)) {
        setModified(true); // already there
        return true;
    }
    // Qt refuses moves it considers invalid; the tree is then left untouched.
    if (!beginMoveRows(indexOf(src), srcRow, srcRow, indexOf(dest), row))
        return false;
    std::unique_ptr<StrukturNode> owned = std::move(src->m_children[size_t(srcRow)]);
    src->m_children.erase(src->m_children.begin() + srcRow);
    renumber(src, srcRow);
    // In the same parent, removing the node first shifts later rows down by one. From row 1 to row
    // 4, the node is inserted at 3, while Qt was given 4 in the numbering before the move.
    const int destRow = (dest == src && row > srcRow) ? row - 1 : row;
    owned->m_parent = dest;
    dest->m_children.insert(dest->m_children.begin() + destRow, std::move(owned));
    renumber(dest, destRow);
    endMoveRows();
    setModified(true);
    return true;
}

void TStruktur::MusDown(const QModelIndex& under) {
    // A move takes a press on one node and a release on another. A second press while a move is
    // pending cancels it.
    if (m_mouseDown) {
        // A second press cancels the move under way.
        m_nodeDown = nullptr;
        setMouseDown(false);
        return;
    }
    m_nodeDown = nodeOf(under);
    // Only a node that isMovable accepts starts a move.
    if (m_nodeDown && isMovable(m_nodeDown))
        setMouseDown(true);
}

void TStruktur::MusUp(const QModelIndex& under, bool somGrundnode) {
    if (!m_mouseDown)
        return;
    setMouseDown(false);
    m_nodeUp = nodeOf(under);
    if (!m_nodeUp || !m_nodeDown || m_nodeUp == m_nodeDown)
        return;
    // somGrundnode ignores the node under the pointer and moves the node to the top, before the
    // first top-level node.
    if (somGrundnode)
        moveNode(m_nodeDown, firstNode(), NodeAttachMode::naInsert);
    else
        moveNode(m_nodeDown, m_nodeUp, m_flytmode);
}

// ---------------------------------------------------------------- selection and reading

void TStruktur::select(StrukturNode* node) {
    // The invisible root can never be the selection; asking for it clears the selection.
    if (node == &m_root)
        node = nullptr;
    if (m_selected == node)
        return;
    m_selected = node;
    emit selectedChanged(indexOf(node));
}

StrukturNode* TStruktur::nextNode(const StrukturNode* node) const {
    // With no node given, the walk starts at the first node.
    if (!node)
        return firstNode();
    if (!node->m_children.empty())
        return node->m_children.front().get();
    // Pre-order: without children, the next node is the next sibling of the node or of its nearest
    // ancestor that has one; the root ends the climb.
    for (const StrukturNode* n = node; n && n != &m_root; n = n->m_parent)
        if (StrukturNode* s = n->nextSibling())
            return s;
    return nullptr;
}

StrukturNode* TStruktur::previousNode(const StrukturNode* node) const {
    if (!node)
        return nullptr;
    // The reverse of nextNode: the deepest last descendant of the previous sibling, else the
    // parent, which is null for a top-level node.
    StrukturNode* p = node->previousSibling();
    if (!p)
        return node->parent();
    while (!p->m_children.empty())
        p = p->m_children.back().get();
    return p;
}

QList<StrukturNode*> TStruktur::nodes() const {
    QList<StrukturNode*> out;
    out.reserve(m_count);
    for (StrukturNode* n = firstNode(); n; n = nextNode(n))
        out.append(n);
    return out;
}

StrukturNode* TStruktur::findText(const QString& text, Qt::CaseSensitivity cs, const StrukturNode* after,
                                  bool wrap) const {
    // The search starts after `after`, or at the first node when after is null, and needs the
    // whole text to match.
    for (StrukturNode* n = nextNode(after); n; n = nextNode(n))
        if (n->m_text.compare(text, cs) == 0)
            return n;
    if (wrap && after) {
        // Wrapping searches from the start up to and including `after`, so `after` itself is found
        // when it is the only match.
        for (StrukturNode* n = firstNode(); n; n = nextNode(n)) {
            if (n->m_text.compare(text, cs) == 0)
                return n;
            if (n == after)
                break;
        }
    }
    return nullptr;
}

QModelIndex TStruktur::indexOf(const StrukturNode* node) const {
    // The root maps to the invalid index, which Qt treats as the parent of top-level rows.
    if (!node || node == &m_root)
        return {};
    return createIndex(node->m_row, 0, const_cast<StrukturNode*>(node));
}

StrukturNode* TStruktur::nodeOf(const QModelIndex& index) const {
    // Indexes from another model are refused, since their internal pointer would not be a node of
    // this tree.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<StrukturNode*>(index.internalPointer());
}

void TStruktur::setDecorations(const QVariantList& decorations) {
    // Picture numbers from the data lines index into this list.
    m_icons = decorations;
    if (m_count > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

// ---------------------------------------------------------------- QAbstractItemModel

QModelIndex TStruktur::index(int row, int column, const QModelIndex& parent) const {
    const StrukturNode* p = parent.isValid() ? nodeOf(parent) : &m_root;
    // The model has a single column; any other column gives no index.
    if (!p || column != 0 || row < 0 || row >= p->childCount())
        return {};
    return createIndex(row, 0, p->child(row));
}

QModelIndex TStruktur::parent(const QModelIndex& child) const {
    const StrukturNode* n = nodeOf(child);
    if (!n)
        return {};
    // parent() of a top-level node is null, so its parent index is invalid.
    return indexOf(n->parent());
}

int TStruktur::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_root.childCount();
    // Only column 0 has children.
    if (parent.column() != 0)
        return 0;
    const StrukturNode* n = nodeOf(parent);
    return n ? n->childCount() : 0;
}

int TStruktur::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TStruktur::data(const QModelIndex& index, int role) const {
    const StrukturNode* n = nodeOf(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return n->m_text;
    case Qt::DecorationRole:
        // A picture number outside the list, including -1 when data is off, gives no icon.
        if (n->m_picture >= 0 && n->m_picture < m_icons.size())
            return m_icons[n->m_picture];
        return {};
    case PictureRole:
        return n->m_picture;
    case DataRole:
        return n->data();
    case DataLineRole:
        return n->m_dataLine;
    default:
        return {};
    }
}

Qt::ItemFlags TStruktur::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Items are not editable or draggable through Qt; moves go through MusDown and MusUp.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
