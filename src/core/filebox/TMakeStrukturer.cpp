/*
 * Reads one folder with POSIX readdir into model nodes and drives the folder list that
 * `TMakeStrukturer` owns. `makeStruktur2` does every listing: it updates Grundmappe, Bibmappe and
 * Filnavn, can append to the history, replaces the model's nodes, selects row 0 and emits
 * `onDirectoryChange` through `raiseChange`. The history walkers route through `gotoHistory`,
 * which drops history entries whose folder has vanished before listing. `TGrundfunktioner` maps
 * the selection model's rows back to nodes. Each node's `rec.ID` parity tells a folder (even, 0)
 * from a file (odd, 1), and every helper relies on that.
 */
#include "core/filebox/TMakeStrukturer.h"

#include "core/filebox/TGrundMetoder.h"
#include "core/shell/Prompter.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TGrundMetoder;

namespace {

// One directory entry while sorting; key is folded once here so the sort does not fold on every
// comparison.
struct Entry {
    QString name;
    QString key; // case-folded name for the order
    bool folder;
};

// Code-unit order, inline: sorting a large folder makes a million of these comparisons, and the
// names mostly differ within their first few characters.
int compareUnits(const QString& a, const QString& b) {
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (pa[i] != pb[i])
            return pa[i] < pb[i] ? -1 : 1;
    // A shorter string that is a prefix of the other sorts first: "ab" before "abc".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Ties of the folded key fall back to the exact name, so distinct names never compare equal:
// "README" and "Readme" fold alike, then 'E' (0x45) before 'e' (0x65) puts "README" first.
bool byName(const Entry& a, const Entry& b) {
    if (const int c = compareUnits(a.key, b.key))
        return c < 0;
    return compareUnits(a.name, b.name) < 0;
}

// The icon of a file name; a listing meets few extensions, so each is looked up once.
class IconCache {
public:
    int iconOf(const QString& name) {
        // Only a dot after the first character starts an extension, so ".bashrc" has none, and
        // "a.tar.gz" gives ".gz", dot included.
        const qsizetype dot = name.lastIndexOf(u'.');
        const QStringView ext = dot > 0 ? QStringView(name).mid(dot) : QStringView();
        // A linear search with a case-sensitive match, so ".JPG" and ".jpg" are cached and looked
        // up separately.
        for (const auto& [known, icon] : m_known)
            if (known == ext)
                return icon;
        const int icon = fileIcon(ext.toString());
        m_known.append({ext.toString(), icon});
        return icon;
    }

private:
    QList<std::pair<QString, int>> m_known;
};

} // namespace

QList<FolderListModel::Node> listFolderNodes(const QString& folder, int* folderCount) {
    QList<FolderListModel::Node> out;
    // Reset first so the count is 0 also when the folder cannot be opened.
    if (folderCount)
        *folderCount = 0;
    const QByteArray enc = QFile::encodeName(folder);
    DIR* dir = ::opendir(enc.constData());
    if (!dir)
        return out;
    // Links are resolved relative to the open directory, so no full path has to be built per
    // entry.
    const int fd = ::dirfd(dir);
    QSet<QString> hidden;
    for (const QString& h : hiddenNames(folder))
        hidden.insert(h);
    std::vector<Entry> entries;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.') // ".", ".." and hidden dot names
            continue;
        bool isDir = false;
        // DT_DIR and DT_REG are trusted as they come; links, and file systems that report
        // DT_UNKNOWN, go through fstatat.
        if (e->d_type == DT_DIR) {
            isDir = true;
        } else if (e->d_type == DT_REG) {
            isDir = false;
        } else {
            // Links count as their target; a dangling link does not exist.
            struct stat st;
            // Flags 0 follow the link, so a link to a folder lists as a folder and a failed stat
            // drops the entry.
            if (::fstatat(fd, n, &st, 0) != 0)
                continue;
            isDir = S_ISDIR(st.st_mode);
        }
        const QString name = QFile::decodeName(n);
        // The isEmpty test spares hashing every name when the folder hides nothing.
        if (!hidden.isEmpty() && hidden.contains(name))
            continue;
        entries.push_back({name, name.toCaseFolded(), isDir});
    }
    ::closedir(dir);
    // Folders sort before files, then by name; the order is total, so the unstable std::sort still
    // gives one fixed order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder)
            return a.folder;
        return byName(a, b);
    });
    out.reserve(qsizetype(entries.size()));
    const QString base = folder;
    IconCache icons;
    for (const Entry& e : entries) {
        FolderListModel::Node node;
        node.caption = e.name;
        if (e.folder) {
            node.icon = folderIcon;
            // A folder record carries its own path in mappe and ID 0. A file record carries the
            // base folder in mappe, its full path in filnavn and ID 1.
            node.rec = {joinPath(base, e.name), QString(), 0};
            if (folderCount)
                ++*folderCount;
        } else {
            node.icon = icons.iconOf(e.name);
            node.rec = {base, joinPath(base, e.name), 1};
        }
        out.append(std::move(node));
    }
    return out;
}

// m_model is declared before m_selection, so the model exists when the selection model is given
// its address.
TMakeStrukturer::TMakeStrukturer(Platform& platform, Prompter* prompter, const QString& brugernavn,
                                 QObject* parent)
    : TVarProp(platform, prompter, brugernavn, parent), m_selection(&m_model) {}

bool TMakeStrukturer::makeStruktur2(const QString& aDirectoryIn, bool insertMSL, bool reload) {
    // Nothing is changed when the window is hidden or the path is empty.
    if (!windowVisible || aDirectoryIn.isEmpty())
        return false;
    // A relative path resolves against the working directory. After cleanPath, "a/../b" and a
    // trailing slash compare equal to the stored Grundmappe.
    const QString aDirectory = QDir::cleanPath(QFileInfo(aDirectoryIn).absoluteFilePath());
    if (!QFileInfo(aDirectory).isDir())
        return false;
    // Reselecting the current base folder is a no-op unless reload is set.
    if (!reload && aDirectory == Grundmappe)
        return false;
    OldGrundmappe = Grundmappe;
    Filnavn.clear();
    Grundmappe = Bibmappe = aDirectory;
    // Appends at the end without dropping entries after the current index, so mappeIndex jumps to
    // the last entry.
    if (insertMSL) {
        mappeSL.append(aDirectory);
        mappeIndex = int(mappeSL.size()) - 1;
    }
    int folders = 0;
    QList<FolderListModel::Node> nodes = listFolderNodes(aDirectory, &folders);
    SL.clear();
    SLfil.clear();
    // The selection is cleared before the nodes are replaced, so it holds no index into the old
    // rows.
    m_selection.clear();
    m_model.setNodes(std::move(nodes));
    FAntalGrundmapper = folders;
    // For 3 sub-folders and 5 files, rowCount is 8 and FAntalGrundfiler 5.
    FAntalGrundfiler = m_model.rowCount() - folders;
    if (m_model.rowCount() > 0) {
        m_selection.select(m_model.index(0), QItemSelectionModel::ClearAndSelect);
        m_selection.setCurrentIndex(m_model.index(0), QItemSelectionModel::NoUpdate);
        const auto& first = m_model.node(0);
        // Folders sort first, so Filnavn is set here only when the folder has no sub-folders and
        // row 0 is a file.
        if (first.rec.ID % 2 == 1)
            Filnavn = first.rec.filnavn;
    }
    raiseChange();
    return true;
}

void TMakeStrukturer::raiseChange() {
    // The first argument is always empty.
    emit onDirectoryChange(QString(), Bibmappe, Grundmappe, Filnavn);
}

void TMakeStrukturer::relist() {
    QString folder = Grundmappe;
    // When parentFolder returns its argument unchanged, the walk stops with an empty folder
    // instead of looping.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir())
        folder = parentFolder(folder) == folder ? QString() : parentFolder(folder);
    if (folder.isEmpty())
        folder = homeFolder();
    // reload forces a listing even when the folder is unchanged; the history is left as it is.
    makeStruktur2(folder, false, true);
}

void TMakeStrukturer::gotoHistory(int i, Direction dir) {
    for (;;) {
        if (mappeSL.isEmpty()) {
            mappeIndex = -1;
            return;
        }
        // The clamp catches -1 after a Back step past the start, and an index one past the end
        // after removing the last entry.
        i = qBound(0, i, int(mappeSL.size()) - 1);
        if (QFileInfo(mappeSL.at(i)).isDir())
            break;
        mappeSL.removeAt(i);
        // Keeps mappeIndex on the same folder it named before the removal. For [A,B,C] at index 2,
        // Back to B finds B missing: the list becomes [A,C], mappeIndex 1, and i steps to 0, so A
        // is listed.
        if (i < mappeIndex)
            --mappeIndex;
        switch (dir) {
        case Direction::Start:
        case Direction::Forward:
            break; // the next entry moved into place
        case Direction::End:
            i = int(mappeSL.size()) - 1;
            break;
        case Direction::Back:
            --i;
            break;
        }
    }
    mappeIndex = i;
    // Listed with reload so a folder equal to Grundmappe still refreshes, and without insertMSL so
    // walking never grows the history.
    makeStruktur2(mappeSL.at(i), false, true);
}

void TMakeStrukturer::mappeFirst() {
    if (mappeSL.isEmpty()) {
        mappeIndex = -1;
        return;
    }
    // Already at the first entry; a stray -1 is normalised to 0.
    if (mappeIndex < 1) {
        mappeIndex = 0;
        return;
    }
    gotoHistory(0, Direction::Start);
}

void TMakeStrukturer::mappeTilbage() {
    if (mappeSL.isEmpty()) {
        mappeIndex = -1;
        return;
    }
    if (mappeIndex < 1) {
        mappeIndex = 0;
        return;
    }
    gotoHistory(mappeIndex - 1, Direction::Back);
}

void TMakeStrukturer::mappeFrem() {
    if (mappeSL.isEmpty()) {
        mappeIndex = -1;
        return;
    }
    // At the last entry there is nothing ahead. With mappeIndex -1 and a non-empty history, this
    // steps to entry 0.
    if (mappeIndex >= mappeSL.size() - 1)
        return;
    gotoHistory(mappeIndex + 1, Direction::Forward);
}

void TMakeStrukturer::mappeLast() {
    if (mappeSL.isEmpty()) {
        mappeIndex = -1;
        return;
    }
    if (mappeIndex >= mappeSL.size() - 1)
        return;
    gotoHistory(int(mappeSL.size()) - 1, Direction::End);
}

QList<TMakeStrukturer::DriveItem> TMakeStrukturer::makeDrevTekstMenu() const {
    QList<DriveItem> out;
    for (const Platform::Drive& d : m_platform.drives()) {
        // Drives whose root is not an existing folder are left out.
        if (!QFileInfo(d.root).isDir())
            continue;
        const int kind = driveKind(d.kind);
        DriveItem item;
        item.root = d.root;
        // Kinds 1 and 2 read "label (root)", falling back to the type name when unlabelled; kind 3
        // reads "Diskdrev(root)". Any other kind gets no menu entry.
        if (kind == 1 || kind == 2) {
            const QString label = d.label.isEmpty() ? driveTypeName(kind) : d.label;
            item.caption = label + QStringLiteral(" (") + d.root + u')';
            item.icon = (kind == 2 && d.root == QLatin1String("/")) ? 1 : 2;
        } else if (kind == 3) {
            item.caption = QStringLiteral("Diskdrev(") + d.root + u')';
            item.icon = 12;
        } else {
            continue;
        }
        out.append(item);
    }
    return out;
}

bool TMakeStrukturer::sameFileSystem(const QString& a, const QString& b) {
    struct stat sa, sb;
    // stat follows links. Either path failing counts as different file systems.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // Equal st_dev means one mounted file system, e.g. "/" and "/home" give false when /home is
    // its own partition.
    return sa.st_dev == sb.st_dev;
}

// ---- selection

QList<int> TGrundfunktioner::selectedRows() const {
    QList<int> rows;
    // const_cast only reaches the non-const accessor; nothing is modified. The model reports rows
    // in the order of its selection ranges, hence the sort.
    const QModelIndexList list = const_cast<TGrundfunktioner*>(this)->selection()->selectedRows();
    rows.reserve(list.size());
    for (const QModelIndex& i : list)
        rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TGrundfunktioner::currentRow() const {
    auto* sel = const_cast<TGrundfunktioner*>(this)->selection();
    const QModelIndex cur = sel->currentIndex();
    // The current index counts only while it is selected. Otherwise the lowest selected row is
    // used, e.g. after Ctrl-click deselected the current row.
    if (cur.isValid() && sel->isSelected(cur))
        return cur.row();
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

bool TGrundfunktioner::IsSelectedDirectory() const {
    const int row = currentRow();
    // An even ID is a folder node.
    return row >= 0 && const_cast<TGrundfunktioner*>(this)->Struktur2()->node(row).rec.ID % 2 == 0;
}

void TGrundfunktioner::infoStruktur2() {
    const int row = currentRow();
    if (row < 0) {
        // With no selected row the focus falls back to the base folder.
        Bibmappe = Grundmappe;
        Filnavn.clear();
    } else {
        const StrukturRec& rec = Struktur2()->node(row).rec;
        if (rec.ID % 2 == 0) {
            Filnavn.clear();
            Bibmappe = rec.mappe;
        } else {
            Bibmappe = Grundmappe;
            Filnavn = rec.filnavn;
        }
    }
    raiseChange();
}

void TGrundfunktioner::SelectMapperFiler(int actionNumber) {
    FolderListModel* m = Struktur2();
    QItemSelectionModel* sel = selection();
    const int n = m->rowCount();
    if (n == 0)
        return;
    const QItemSelection all(m->index(0), m->index(n - 1));
    // Numbers other than 1, 2 and 3 do nothing; no change event is emitted for any of them.
    if (actionNumber == 1) {
        sel->select(all, QItemSelectionModel::ClearAndSelect);
    } else if (actionNumber == 2) {
        sel->clearSelection();
        Filnavn.clear();
    } else if (actionNumber == 3) {
        // Toggle over every row inverts the selection row by row.
        sel->select(all, QItemSelectionModel::Toggle);
        if (!sel->hasSelection())
            Filnavn.clear();
    }
}

void TGrundfunktioner::selectFile(const QString& aFilename) {
    FolderListModel* m = Struktur2();
    QItemSelectionModel* sel = selection();
    sel->clearSelection();
    for (int r = 0; r < m->rowCount(); ++r) {
        // Matches file nodes by exact full path; with several matches the last one becomes
        // current.
        if (m->node(r).rec.ID % 2 == 1 && m->node(r).rec.filnavn == aFilename) {
            sel->select(m->index(r), QItemSelectionModel::Select);
            sel->setCurrentIndex(m->index(r), QItemSelectionModel::NoUpdate);
        }
    }
    // Set even when no row matched.
    Filnavn = aFilename;
}

void TGrundfunktioner::selectRow(int row) {
    if (row < 0 || row >= Struktur2()->rowCount())
        return;
    // ClearAndSelect makes the row the only selected one as well as the current one.
    selection()->setCurrentIndex(Struktur2()->index(row), QItemSelectionModel::ClearAndSelect);
}

TGrundfunktioner::Udfold TGrundfunktioner::udfoldFilDirectory() {
    // A file already chosen wins over whatever row is selected.
    if (!Filnavn.isEmpty())
        return Udfold::OpenFile;
    const int row = currentRow();
    if (row < 0)
        return Udfold::Nothing;
    // Held by value, so it stays valid after makeStruktur2 below replaces the model's nodes.
    const StrukturRec rec = Struktur2()->node(row).rec;
    if (rec.ID % 2 == 1) {
        // A file that vanished since the listing yields Nothing, with no message.
        if (!QFileInfo::exists(rec.filnavn))
            return Udfold::Nothing;
        Filnavn = rec.filnavn;
        raiseChange();
        return Udfold::FileChosen;
    }
    if (!QFileInfo(rec.mappe).isDir()) {
        if (m_prompter)
            m_prompter->inform(
                QObject::tr("Mappen eller drevet eksisterer ikke.\rStrukturene vil blive genindlæst."));
        // The base folder is listed again so the vanished entry disappears from the list.
        makeStruktur2(Grundmappe, false, true);
        return Udfold::Missing;
    }
    // Entering a folder records it in the history.
    makeStruktur2(rec.mappe, true, true);
    return Udfold::Entered;
}

QString TGrundfunktioner::getFocusFilDirectory(int row) {
    if (row >= 0 && row < Struktur2()->rowCount()) {
        const StrukturRec& rec = Struktur2()->node(row).rec;
        // A file row, a vanished folder or an out-of-range row returns Grundmappe and leaves
        // Bibmappe as it was; no change event is emitted.
        if (rec.ID % 2 == 0 && QFileInfo(rec.mappe).isDir()) {
            Bibmappe = rec.mappe;
            selectRow(row);
            return rec.mappe;
        }
    }
    return Grundmappe;
}
