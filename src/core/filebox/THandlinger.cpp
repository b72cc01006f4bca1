/*
 * Carries out the file box's actions on its folder list: copying and moving through a register,
 * deleting, renaming, new folders, written list pages, and the facts shown in the properties
 * windows. CopyElementer or RegisterElements fill the register: folder paths in CopyListe1, file
 * names in CopyListe2 with their full paths in m_copyFiles. PasteElementer asks every question on
 * the calling thread, turns the register into Task entries and hands counting and copying to
 * runWorker. The worker and the progress timer share m_progress and the totals as atomics, and
 * m_busy keeps a second paste or delete from starting meanwhile.
 */
#include "core/filebox/THandlinger.h"

#include "core/common/UserName.h"
#include "core/filebox/TGrundMetoder.h"
#include "core/shell/Prompter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTimer>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

using namespace TGrundMetoder;
using FileCopy::renameNoReplace;
using FileCopy::Result;

namespace {

// Shown when a paste fails or a moved source cannot be trashed; passed through tr where it is
// used.
const char* const pasteFailure = "Der er opstået en fejl.\rElementer er muligvist slettede.";

// A regular file or a link (what a copy may take); FIFOs, sockets and devices are left alone.
bool copyable(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
}

// Anything that is not a readable regular file, and any empty file, counts as 1 byte, so every
// item adds to the total and moves the percentage.
qint64 entrySize(const QString& path) {
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 1;
    return qMax<qint64>(st.st_size, 1);
}

// The separator is added before the prefix test, so "/a/b" is inside "/a" but "/ab" is not; a
// folder with a trailing slash, such as "/", is used as it stands.
bool isInside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

// One unit of a paste: a file or a whole folder with its chosen target; done and trashSource are
// set by the worker and read afterwards on the calling thread.
struct THandlinger::Task {
    QString source, target;
    bool folder = false;
    bool uniqueFolder = false; // make a new numbered folder
    bool canRename = false;    // a move onto a free name on one file system
    bool done = false;
    bool trashSource = false;
};

THandlinger::THandlinger(Platform& platform, Prompter* prompter, const QString& brugernavn, QObject* parent)
    : TGrundfunktioner(platform, prompter, brugernavn, parent) {
    // Captions typed into the list are renamed on disk through RenameNode; the model itself never
    // changes the name.
    Struktur2()->onCaptionEdited = [this](int row, const QString& caption) {
        RenameNode(row, caption);
    };
}

THandlinger::~THandlinger() = default;

void THandlinger::inform(const QString& text) {
    if (m_prompter)
        m_prompter->inform(text);
}

bool THandlinger::askYes(const QStringList& lines) {
    // Without a prompter every question counts as "no".
    return m_prompter && m_prompter->askSpm(lines) == Prompter::Answer::Yes;
}

TSpm::Existing THandlinger::askExisting(const QStringList& names) {
    // Without spm several existing files are left alone, as if the answer were to overwrite none.
    return spm ? spm->fileExists(names) : TSpm::Existing::OverwriteNone;
}

QString THandlinger::resultLine(const QString& verb, int count) {
    // One element gives "1 element."; any other count gives "N elementer.".
    return verb + (count == 1 ? tr("1 element.") : QString::number(count) + tr(" elementer."));
}

bool THandlinger::canCopy() const {
    const int row = currentRow();
    // Everything below ID 5 can be copied; the search node cannot. Struktur2 is non-const, hence
    // the cast.
    return row >= 0 && const_cast<THandlinger*>(this)->Struktur2()->node(row).rec.ID < 5;
}

int THandlinger::CopyElementer() {
    CopyListe1.clear();
    CopyListe2.clear();
    m_copyFiles.clear();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        inform(tr("Der er ikke valgt elementer til kopiering."));
        return 0;
    }
    // Source folders are taken from the current base and folder, and PasteElementer compares its
    // destination against them.
    SourceMappe = Grundmappe;
    SourceDirectory = Bibmappe;
    for (int r : rows) {
        const FolderListModel::Node& n = Struktur2()->node(r);
        // Odd IDs are files: the caption goes into the confirmation list and the full path into
        // m_copyFiles. Even IDs register their folder path.
        if (n.rec.ID % 2) {
            CopyListe2.append(n.caption);
            m_copyFiles.append(n.rec.filnavn);
        } else {
            CopyListe1.append(n.rec.mappe);
        }
    }
    return int(CopyListe1.size() + CopyListe2.size());
}

void THandlinger::InitRegister() {
    CopyListe1.clear();
    CopyListe2.clear();
    m_copyFiles.clear();
}

void THandlinger::RegisterElements(const QString& aElement) {
    // Made absolute and cleaned so later comparisons with the destination and isInside work on
    // plain paths.
    const QString path = QDir::cleanPath(QFileInfo(aElement).absoluteFilePath());
    const QFileInfo fi(path);
    // A symbolic link to a folder is registered as a file, so the copy keeps it as a link.
    if (fi.isDir() && !fi.isSymLink()) {
        CopyListe1.append(path);
    } else if (fi.exists() || fi.isSymLink()) {
        // Each file keeps its own folder, so files dropped from several folders are all found.
        CopyListe2.append(fi.fileName());
        m_copyFiles.append(path);
    } else {
        // A vanished entry is ignored and leaves the source folders as they were.
        return;
    }
    // The source folders follow the last registered entry.
    SourceMappe = SourceDirectory = parentFolder(path);
}

void THandlinger::startDrag() {
    CopyElementer();
    // Remembered for dropMoves: a drop onto the same file system moves, any other drop copies.
    m_dragSource = Bibmappe;
}

bool THandlinger::dropMoves(const QString& destination) const {
    return sameFileSystem(m_dragSource, destination);
}

void THandlinger::refreshProgress(ProgressState& s) {
    if (!progressWindow)
        return;
    const qint64 total = m_totalSize.load();
    const qint64 fileSize = m_progress.fileSize.load();
    // Rounded to the nearest percent: 1 of 3 bytes gives (100 + 1) / 3 = 33, and 2 of 3 gives (200
    // + 1) / 3 = 67.
    s.filePercent = fileSize > 0 ? int((m_progress.fileDone.load() * 100 + fileSize / 2) / fileSize) : 0;
    s.folders = m_progress.foldersSeen.load();
    s.deleting = m_progress.deleting.load();
    // Totals, info text and remaining count are shown only once the worker has counted; until then
    // the "forberedes" text stays.
    if (m_counted.load()) {
        s.info = m_info;
        // Capped at 100; an empty total counts as finished.
        s.percent = total > 0 ? int(qMin<qint64>(100, m_progress.posSize.load() * 100 / total)) : 100;
        s.remaining = QString::number(qMax(0, m_totalFiles.load() - m_progress.filesDone.load()));
    }
    progressWindow->update(s);
}

Result THandlinger::runWorker(const std::function<Result()>& work, ProgressState& state) {
    Result result = Result::Ok;
    // The worker writes result through the captured reference; wait() below ensures the write is
    // complete before result is read and the thread deleted.
    QThread* thread = QThread::create([&] { result = work(); });
    QEventLoop loop;
    // The local loop keeps the calling thread serving the timer and the progress window until the
    // worker's finished signal quits it.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setInterval(60);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { refreshProgress(state); });
    timer.start();
    thread->start();
    // Skipped when the work has already ended.
    if (!thread->isFinished())
        loop.exec(); // the progress window is modal: only its "Afbryd" takes input
    thread->wait();
    delete thread;
    // A last refresh so the window shows the final counts before the caller ends it.
    refreshProgress(state);
    return result;
}

// Returns the number of tasks done, 0 when nothing was pasted or the user declined, and -1 after a
// failed copy or trash.
int THandlinger::PasteElementer(bool sletAfterCopy, const QString& destination) {
    if (m_busy || registerEmpty())
        return 0;
    QString dest = destination;
    // Without an explicit destination, a selection pastes into Bibmappe, otherwise into the shown
    // base folder if it still exists.
    if (dest.isEmpty()) {
        if (hasSelection())
            dest = Bibmappe;
        else if (QFileInfo(Grundmappe).isDir())
            dest = Grundmappe;
    }
    if (dest.isEmpty() || !QFileInfo(dest).isDir()) {
        inform(tr("Der er ikke valgt destignation."));
        return 0;
    }
    dest = QDir::cleanPath(dest);
    deleteAfterCopy = sletAfterCopy;
    // Pasting into the folder the files came from is refused outright.
    if (dest == SourceDirectory) {
        inform(tr("Kildemappe og destignationsmappe er samme mappe."));
        return 0;
    }
    // Refuses pasting a folder into itself or below it, e.g. "/a/b" into "/a/b/c".
    for (const QString& f : CopyListe1) {
        if (isInside(dest, f)) {
            inform(tr("Mappen kan ikke kopieres ind i sig selv."));
            return 0;
        }
    }
    bool copyMode = false;
    // Pasting into the source base folder always copies, making numbered copies of the folders,
    // and the user must agree.
    if (dest == SourceMappe) {
        deleteAfterCopy = false;
        copyMode = true;
        if (!askYes(
                {tr("Kildemappe er undermappe til destignationsmappen."), tr("Skal der oprettes en kopi?")}))
            return 0;
    }
    const bool move = deleteAfterCopy;
    TSpm::Confirmation c;
    c.caption = move ? tr("Flytning af elementer") : tr("Kopiering af elementer");
    c.question = move ? tr("Skal valgte elementer flyttes?") : tr("Skal valgte elementer kopieres?");
    c.picture = move ? TSpm::Picture::Move : TSpm::Picture::Copy;
    c.files = CopyListe2;
    for (const QString& f : CopyListe1)
        c.folders.append(displayName(f));
    c.source = SourceMappe;
    c.destination = dest;
    // Declining the confirmation ends the paste before any task is made.
    if (spm && !spm->confirm(c))
        return 0;

    // Every question is asked here, before the work starts on the worker thread.
    QList<Task> tasks;
    // Registered folders that are no longer real folders (vanished, or replaced by a link) are
    // skipped.
    for (const QString& f : CopyListe1) {
        if (!isRealFolder(f))
            continue;
        Task t;
        t.folder = true;
        t.source = f;
        t.target = joinPath(dest, displayName(f));
        if (entryExists(t.target)) {
            // In copy mode, or when a non-folder holds the name, the folder gets a numbered name;
            // otherwise the user may merge into the existing folder or skip it.
            if (copyMode || !isRealFolder(t.target)) {
                t.target = uniqueFolderName(t.target);
                t.uniqueFolder = true;
            } else if (!askYes({tr("Mappen eksisterer."), tr("Skal alle elementer overskrives?")})) {
                continue;
            }
        } else {
            // Only a move onto a free name on the same file system may be done by a plain rename.
            t.canRename = move && sameFileSystem(f, dest);
        }
        tasks.append(t);
    }
    QList<Task> existing;
    for (const QString& path : m_copyFiles) {
        // Special files and vanished entries are skipped without a message.
        if (!copyable(path))
            continue;
        Task t;
        t.source = path;
        t.target = joinPath(dest, getLastDirectory(path));
        if (parentFolder(path) == dest || (entryExists(t.target) && isRealFolder(t.target))) {
            // Never a file over itself or over a folder: a numbered copy.
            t.target = uniqueFileName(t.target, tr(" Kopi"));
            tasks.append(t);
        } else if (entryExists(t.target)) {
            existing.append(t);
        } else {
            t.canRename = move && sameFileSystem(path, dest);
            tasks.append(t);
        }
    }
    // One clash gets a single yes/no question; several get the choice of overwriting all, none,
    // asking each, or making numbered copies.
    if (existing.size() == 1) {
        if (askYes({tr("Skal filen"), getLastDirectory(existing.first().target), tr("overskrives?")}))
            tasks.append(existing.first());
    } else if (existing.size() > 1) {
        QStringList names;
        for (const Task& t : existing)
            names.append(getLastDirectory(t.target));
        switch (askExisting(names)) {
        case TSpm::Existing::OverwriteAll:
            tasks += existing;
            break;
        case TSpm::Existing::AskEach:
            for (const Task& t : existing)
                if (askYes({tr("Skal filen"), getLastDirectory(t.target), tr("overskrives?")}))
                    tasks.append(t);
            break;
        case TSpm::Existing::MakeCopies:
            for (Task t : existing) {
                t.target = uniqueFileName(t.target, tr(" Kopi"));
                tasks.append(t);
            }
            break;
        case TSpm::Existing::OverwriteNone:
        case TSpm::Existing::Closed:
            break;
        }
    }
    // Nothing left to do after the answers: the list is refreshed and 0 returned.
    if (tasks.isEmpty()) {
        relist();
        return 0;
    }

    // Progress is reset before the worker starts; m_counted stays false until the totals are
    // known.
    m_busy = true;
    m_progress.cancel = false;
    m_progress.posSize = 0;
    m_progress.filesDone = 0;
    m_progress.foldersSeen = 0;
    m_progress.deleting = false;
    m_counted = false;
    totalSize = posSize = 0;
    antalFiler = 0;
    antalMapper = 1;
    // Counts folder tasks; bool adds as 0 or 1.
    int folderTasks = 0;
    for (const Task& t : tasks)
        folderTasks += t.folder;
    ProgressState state;
    state.info = tr("Kopiering forberedes");
    state.folderMax = folderTasks;
    if (progressWindow)
        progressWindow->begin(state);

    QString error;
    const Result r = runWorker(
        [&]() -> Result {
            // Counting runs on the worker too, so large trees do not block the window; countTree
            // advances foldersSeen as it goes.
            qint64 bytes = 0;
            int files = 0, folders = 0;
            for (const Task& t : tasks) {
                if (t.folder)
                    FileCopy::countTree(t.source, bytes, files, folders, &m_progress);
                else {
                    bytes += entrySize(t.source);
                    ++files;
                }
            }
            m_totalSize = bytes;
            m_totalFiles = files;
            const QLocale loc;
            // The top folders themselves are added to the sub-folders found: 3 files in one folder
            // task with one sub-folder give "Der kopieres 3 filer fra 2 mapper: ...", sized
            // without TB.
            const int nFolders = folders + folderTasks;
            m_info = tr("Der kopieres ") + loc.toString(files) +
                     (files == 1 ? tr(" fil fra ") : tr(" filer fra ")) + loc.toString(nFolders) +
                     (nFolders == 1 ? tr(" mappe: ") : tr(" mapper: ")) + sizeText(bytes, false, false);
            m_counted = true;
            for (Task& t : tasks) {
                // Cancelling takes effect between tasks here and within a file through copyEntry
                // and copyTree.
                if (m_progress.cancel.load())
                    return Result::Cancelled;
                // A successful rename is counted afterwards from the target, since the source is
                // gone; no trashing is needed for it. If renameNoReplace fails (for example
                // because the target appeared meanwhile) the task falls back to a copy.
                if (t.canRename && renameNoReplace(t.source, t.target)) {
                    qint64 b = 0;
                    int f = 0, d = 0;
                    if (t.folder)
                        FileCopy::countTree(t.target, b, f, d);
                    else {
                        b = entrySize(t.target);
                        f = 1;
                    }
                    m_progress.posSize.fetch_add(b);
                    m_progress.filesDone.fetch_add(f);
                    t.done = true;
                    continue;
                }
                Result step;
                if (t.folder) {
                    bool complete = true;
                    // The move flag is passed as flush, so moved data reaches the disk before its
                    // source is trashed; a tree with skipped entries keeps its source.
                    step = FileCopy::copyTree(t.source, t.target, m_progress, move, &complete, &error);
                    t.done = step == Result::Ok;
                    t.trashSource = move && t.done && complete;
                } else {
                    step = FileCopy::copyEntry(t.source, t.target, m_progress, move, &error);
                    t.done = step == Result::Ok;
                    t.trashSource = move && t.done;
                }
                // The first failed or cancelled step ends the work; later tasks stay not done.
                if (step != Result::Ok)
                    return step;
            }
            return Result::Ok;
        },
        state);
    // Moved sources go to the trash once their copies are complete (also after "Afbryd").
    bool trashFailed = false;
    // Trashing runs after the worker on the calling thread, also after "Afbryd" or a failure, but
    // only for tasks whose copy completed.
    if (move) {
        m_progress.deleting = true;
        refreshProgress(state);
        for (const Task& t : tasks) {
            if (t.trashSource && !m_platform.moveToTrash(t.source, &error))
                trashFailed = true;
        }
        m_progress.deleting = false;
    }
    // Renamed and copied tasks both count as done.
    int count = 0;
    for (const Task& t : tasks)
        count += t.done;
    // Kept in the older fields for the caller: files still left, the total bytes and the bytes
    // done.
    antalFiler = m_totalFiles.load() - m_progress.filesDone.load();
    totalSize = m_totalSize.load();
    posSize = m_progress.posSize.load();
    if (progressWindow)
        progressWindow->end();
    m_busy = false;
    relist();
    if (r == Result::Failed || trashFailed) {
        inform(tr(pasteFailure));
        return -1;
    }
    // Only a fully finished move clears the register; a copy keeps it for another paste.
    if (move && r == Result::Ok)
        InitRegister();
    return count;
}

int THandlinger::DeleteElementer(bool tilPapirkurven) {
    // A paste or delete still running blocks a new delete.
    if (m_busy)
        return 0;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        inform(tr("Der er ikke valgt elementer til sletning."));
        return 0;
    }
    QStringList DeleteListe1, DeleteListe2;
    // Odd IDs are deleted by file path and even IDs by folder path; all folders go before all
    // files.
    for (int r : rows) {
        const StrukturRec& rec = Struktur2()->node(r).rec;
        if (rec.ID % 2)
            DeleteListe2.append(rec.filnavn);
        else
            DeleteListe1.append(rec.mappe);
    }
    const int cur = currentRow();
    const StrukturRec& curRec = Struktur2()->node(cur).rec;
    TSpm::Confirmation c;
    c.caption = tr("Sletning af elementer");
    c.question = tr("Skal valgte elementer Slettes?");
    c.picture = TSpm::Picture::Delete;
    for (const QString& f : DeleteListe2)
        c.files.append(getLastDirectory(f));
    for (const QString& f : DeleteListe1)
        c.folders.append(displayName(f));
    // The confirmation's source line is the parent folder of the current row.
    c.source = parentFolder(curRec.ID % 2 ? curRec.filnavn : curRec.mappe);
    c.destination = tilPapirkurven ? tr("Papirkurv") : tr("Ingen: Elementerne slettes permanent.");
    if (spm && !spm->confirm(c))
        return 0;

    m_busy = true;
    m_progress.cancel = false;
    m_progress.posSize = 0;
    m_progress.filesDone = 0;
    m_progress.foldersSeen = 0;
    m_progress.deleting = false;
    m_counted = false;
    ProgressState state;
    state.info = tr("Sletning forberedes");
    state.folderMax = int(DeleteListe1.size());
    if (progressWindow)
        progressWindow->begin(state);
    const int items = int(DeleteListe1.size() + DeleteListe2.size());
    QString error;
    const Result r = runWorker(
        [&]() -> Result {
            // Each item gets a byte share: a folder its tree size (at least 1) and a file its
            // entrySize. Progress then advances by shares, so an empty folder (1) and a 100-byte
            // file give a total of 101.
            QList<qint64> shares;
            qint64 total = 0;
            for (const QString& f : DeleteListe1) {
                qint64 b = 0;
                int files = 0, folders = 0;
                FileCopy::countTree(f, b, files, folders, &m_progress);
                shares.append(qMax<qint64>(b, 1));
                total += shares.last();
            }
            for (const QString& f : DeleteListe2) {
                shares.append(entrySize(f));
                total += shares.last();
            }
            m_totalSize = total;
            // For deletion the "remaining" count is items, not files.
            m_totalFiles = items;
            m_info = tr("Der slettes ") + QLocale().toString(items) +
                     (items == 1 ? tr(" element: ") : tr(" elementer: ")) + sizeText(total, false, false);
            m_counted = true;
            const QStringList all = DeleteListe1 + DeleteListe2;
            for (int i = 0; i < all.size(); ++i) {
                if (m_progress.cancel.load())
                    return Result::Cancelled;
                // The deleting flag spans only the removal of one item, so the window can tell
                // removal from counting.
                m_progress.deleting = true;
                const bool ok = tilPapirkurven ? m_platform.moveToTrash(all.at(i), &error)
                                               : FileCopy::removeTree(all.at(i), &error);
                m_progress.deleting = false;
                // The first failure stops the loop; items already removed stay removed.
                if (!ok)
                    return Result::Failed;
                m_progress.posSize.fetch_add(shares.at(i));
                m_progress.filesDone.fetch_add(1);
            }
            return Result::Ok;
        },
        state);
    if (progressWindow)
        progressWindow->end();
    m_busy = false;
    relist();
    if (r == Result::Failed) {
        inform(tr("Der er opstået en fejl."));
        return -1;
    }
    // After "Afbryd" the result is the number of items removed before it stopped.
    return r == Result::Ok ? items : m_progress.filesDone.load();
}

int THandlinger::NyMappe(const QString& aDirectory) {
    // The new folder is "Ny mappe", or "Ny mappe (1)" and so on when that name is taken.
    const QString path = uniqueFolderName(joinPath(aDirectory, tr("Ny mappe")));
    if (!QDir().mkdir(path)) {
        inform(tr("Der kunne ikke oprettes en ny mappe.\rDer opstod en fejl."));
        return -1;
    }
    // The list is rebuilt and the new folder's row selected; -1 if it cannot be found there.
    makeStruktur2(Grundmappe, false, true);
    for (int r = 0; r < Struktur2()->rowCount(); ++r) {
        if (Struktur2()->node(r).rec.ID == 0 && Struktur2()->node(r).rec.mappe == path) {
            selectRow(r);
            infoStruktur2();
            return r;
        }
    }
    return -1;
}

bool THandlinger::editSelected() {
    const int row = currentRow();
    if (row < 0) {
        inform(tr("Der er ikke valgt element,\rder skal omdøbes."));
        return false;
    }
    const FolderListModel::Node& n = Struktur2()->node(row);
    // Only folders (ID 0) and files (ID 1) may be renamed; others get a message.
    if (n.rec.ID > 1) {
        inform(n.caption + u'\r' + tr("må ikke omdøbes"));
        return false;
    }
    return true;
}

bool THandlinger::RenameNode(int row, const QString& newCaption, bool nyMappe) {
    if (row < 0 || row >= Struktur2()->rowCount())
        return false;
    // A copy, since the model's record and caption are changed below.
    const FolderListModel::Node node = Struktur2()->node(row);
    if (node.rec.ID > 1)
        return false;
    // An unchanged caption is no rename, except right after a new folder was made.
    if (newCaption == node.caption && !nyMappe)
        return false;
    // An empty result from UserName::check means the name was refused and the caption stays.
    QString name = UserName::check(newCaption);
    if (name.isEmpty())
        return false; // refused: the caption stays
    // The old path is built from the shown caption inside Grundmappe.
    const QString oldPath = joinPath(Grundmappe, node.caption);
    if (node.rec.ID == 0) {
        QString newPath = joinPath(Grundmappe, name);
        if (newPath == oldPath)
            return true;
        // A clash gives a numbered name instead of replacing; renameNoReplace then only succeeds
        // onto a free name.
        if (entryExists(newPath))
            newPath = uniqueFolderName(newPath);
        if (!renameNoReplace(oldPath, newPath))
            return false;
        StrukturRec rec = node.rec;
        rec.mappe = newPath;
        Struktur2()->setRec(row, rec);
        Struktur2()->setCaption(row, getLastDirectory(newPath));
        // If the renamed folder is the current one, Bibmappe follows it.
        if (Bibmappe == oldPath)
            Bibmappe = newPath;
        return true;
    }
    // A new file name without a dot keeps the old extension: "foto.jpg" renamed to "ferie" becomes
    // "ferie.jpg".
    if (!name.contains(u'.')) {
        const qsizetype dot = node.caption.lastIndexOf(u'.');
        if (dot > 0)
            name += node.caption.mid(dot);
    }
    QString newPath = joinPath(Grundmappe, name);
    if (newPath == oldPath)
        return true;
    if (entryExists(newPath))
        newPath = uniqueFileName(newPath);
    if (!renameNoReplace(oldPath, newPath))
        return false;
    StrukturRec rec = node.rec;
    rec.filnavn = newPath;
    Struktur2()->setRec(row, rec);
    Struktur2()->setCaption(row, getLastDirectory(newPath));
    // The renamed file becomes the current file, and the change is announced.
    Filnavn = newPath;
    raiseChange();
    return true;
}

bool THandlinger::sletFil(const QString& aFilename, bool toPapirkurv) {
    // Only non-folders are deleted here; a link to a folder counts as a file and removeTree
    // removes the link itself.
    if (!entryExists(aFilename) || isRealFolder(aFilename))
        return false;
    return toPapirkurv ? m_platform.moveToTrash(aFilename) : FileCopy::removeTree(aFilename);
}

bool THandlinger::EmptyRecycleBin(bool Confirm, const QString& aDrive) {
    // Without a prompter, a confirmation counts as "no".
    if (Confirm &&
        (!m_prompter || m_prompter->askDia(tr("Skal papirkurven tømmes?")) != Prompter::Answer::Yes))
        return false;
    QString error;
    if (!m_platform.emptyTrash(aDrive, &error)) {
        // The platform's own error text is shown when it gives one.
        if (m_prompter)
            m_prompter->error(error.isEmpty() ? tr("Der opstod en fejl.") : error);
        return false;
    }
    return true;
}

// ---- files written into the base folder

QStringList THandlinger::selectedFileEntries() const {
    // The captions of the selected rows with an odd ID, i.e. names relative to the shown folder as
    // the list pages expect.
    QStringList out;
    auto* self = const_cast<THandlinger*>(this);
    for (int r : selectedRows()) {
        const FolderListModel::Node& n = self->Struktur2()->node(r);
        if (n.rec.ID % 2 == 1)
            out.append(n.caption);
    }
    return out;
}

QString THandlinger::writeTextFile(const QString& folder, const QString& nameIn, int kind,
                                   const QStringList& entries, QString* error) {
    const QString name = UserName::check(nameIn);
    // The name must pass UserName::check unchanged; a name it would alter is refused rather than
    // silently changed.
    if (name.isEmpty() || name != nameIn) {
        if (error)
            *error = tr("Navnet kan ikke bruges: %1").arg(nameIn);
        return {};
    }
    // Kinds run from 0 (new document) to 3 (pictures); every page kind needs at least one entry.
    if (kind < 0 || kind > 3 || (kind > 0 && entries.isEmpty())) {
        if (error)
            *error = tr("Der er ikke valgt en fil.");
        return {};
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot is not an extension here either: ".txt" keeps the whole name as its stem.
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    const QString stem = name.left(name.size() - ext.size());
    const QByteArray bytes =
        kind == 0 ? ListPages::newDocument(ext) : ListPages::page(ListPages::Kind(kind), entries, folder);
    // Numbers the name until a free one is found: "liste.html", then "liste (1).html", and so on;
    // after 100000 attempts it gives up with an empty path.
    for (int i = 0; i < 100000; ++i) {
        const QString path =
            joinPath(folder, i == 0 ? name : stem + QStringLiteral(" (") + QString::number(i) + u')' + ext);
        if (entryExists(path))
            continue;
        QFile f(path);
        // NewOnly never replaces an existing file; a name taken between the check and the open
        // moves on to the next number.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (entryExists(path))
                continue; // taken meanwhile
            if (error)
                *error = f.errorString();
            return {};
        }
        // A short write or failed flush removes the partial file, so no truncated page remains.
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            f.close();
            QFile::remove(path);
            if (error)
                *error = tr("Filen kunne ikke skrives.");
            return {};
        }
        f.close();
        if (f.error() != QFileDevice::NoError) {
            QFile::remove(path);
            return {};
        }
        return path;
    }
    return {};
}

bool THandlinger::SkrivTekstfil(const QString& name, int kind) {
    QStringList entries;
    // Page kinds need selected files; a new document does not.
    if (kind > 0) {
        entries = selectedFileEntries();
        if (entries.isEmpty()) {
            inform(tr("Der er ikke valgt en fil."));
            return false;
        }
    }
    const QString path = writeTextFile(Grundmappe, name, kind, entries);
    if (path.isEmpty())
        return false;
    // After writing, the list is rebuilt, the new file selected by a case-insensitive caption
    // match and made the current file.
    makeStruktur2(Grundmappe, false, true);
    const QString fileName = getLastDirectory(path);
    selection()->clearSelection();
    for (int r = 0; r < Struktur2()->rowCount(); ++r) {
        if (Struktur2()->node(r).caption.compare(fileName, Qt::CaseInsensitive) == 0) {
            selectRow(r);
            break;
        }
    }
    Filnavn = path;
    raiseChange();
    return true;
}

// ---- properties

QString THandlinger::dateText(const QDateTime& t) {
    // Missing times, such as an unknown birth time, show as "Ukendt"; others are shown in local
    // time in the locale's short format.
    if (!t.isValid())
        return tr("Ukendt");
    return QLocale().toString(t.toLocalTime(), QLocale::ShortFormat);
}

QString THandlinger::iconStem(const QString& e, const QString& ikonDir) {
    // An icon named "<ext>_ikon.ico" in ikonDir wins; otherwise video, music and picture files get
    // their group's icon and anything else "ukendt".
    if (!ikonDir.isEmpty() && QFileInfo::exists(joinPath(ikonDir, e + QStringLiteral("_ikon.ico"))))
        return e;
    const QString k = kindText(e);
    if (k == QLatin1String("Videofil: "))
        return QStringLiteral("film");
    if (k == QLatin1String("Musikfil: "))
        return QStringLiteral("musik");
    if (k == QLatin1String("Billedfil: "))
        return QStringLiteral("billeder");
    return QStringLiteral("ukendt");
}

bool THandlinger::fileFacts(const QString& path, FileFacts& out, const QString& ikonDir) {
    const QFileInfo fi(path);
    // Folders are refused here; drives and folders have their own facts.
    if (!fi.exists() || fi.isDir())
        return false;
    QFile f(path);
    qint64 size = fi.size();
    // For a regular file that can be opened, the size is read from the open file.
    if (fi.isFile() && !fi.isSymLink() && f.open(QIODevice::ReadOnly))
        size = f.size();
    const QString e = extensionOf(fi.fileName()).mid(1);
    out.name = fi.fileName();
    // The folder is shown with a trailing slash.
    out.folder = fi.absolutePath().endsWith(u'/') ? fi.absolutePath() : fi.absolutePath() + u'/';
    out.sizeText = sizeText(size);
    out.created = dateText(fi.birthTime());
    out.modified = dateText(fi.lastModified());
    out.accessed = dateText(fi.lastRead());
    out.filtype = labelFiltype(fi.fileName());
    out.iconStem = iconStem(e, ikonDir);
    out.readOnly = FileCopy::isReadOnly(path);
    // Dot names and names in the folder's .hidden list both count as hidden.
    out.hidden = isHiddenEntry(fi.absolutePath(), fi.fileName());
    return true;
}

bool THandlinger::applyAttributes(const QString& path, bool readOnly, bool hidden) {
    const QFileInfo fi(path);
    if (!fi.exists())
        return false;
    // Both steps always run; the result is false if either fails.
    bool ok = FileCopy::setReadOnly(path, readOnly);
    // A dot name is hidden by its name; only the ".hidden" list can be edited.
    if (!fi.fileName().startsWith(u'.'))
        ok = FileCopy::setHiddenListed(fi.absolutePath(), fi.fileName(), hidden) && ok;
    else if (!hidden)
        ok = false;
    return ok;
}

void THandlinger::walkFolder(const QString& folder, qint64& bytes, int& files, int& folders,
                             const std::function<bool()>& refresh) {
    // An unreadable folder adds nothing.
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    QStringList subs;
    while (const dirent* e = ::readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        struct stat st;
        // Entries are examined without following links: a link counts as a file of no size and is
        // never walked into.
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            subs.append(joinPath(folder, QFile::decodeName(e->d_name)));
        } else {
            ++files;
            if (S_ISREG(st.st_mode))
                bytes += st.st_size;
        }
    }
    ::closedir(dir);
    // Sub-folders are walked only after this folder is closed. Each one is counted before refresh
    // is asked; refresh returning false stops the walk at once.
    for (const QString& s : subs) {
        ++folders;
        if (refresh && !refresh())
            return;
        walkFolder(s, bytes, files, folders, refresh);
    }
}

DriveFacts THandlinger::driveFacts(const QString& path) const {
    const Platform::Drive d = m_platform.driveOf(path);
    DriveFacts out;
    const qint64 capacity = qMax<qint64>(0, d.bytesTotal);
    // Unknown (negative) totals or free space count as 0, and used never goes below 0.
    const qint64 free = d.bytesTotal < 0 || d.bytesFree < 0 ? 0 : d.bytesFree;
    const qint64 used = qMax<qint64>(0, capacity - free);
    const int kind = driveKind(d.kind);
    out.name = (d.label.isEmpty() ? driveTypeName(kind) : d.label) + QStringLiteral(" (") + d.root + u')';
    out.typeName = driveTypeName(kind);
    out.fileSystem = d.fileSystem.isEmpty() ? tr("Ukendt") : d.fileSystem;
    out.used = sizeText(used);
    out.free = sizeText(capacity > 0 ? free : 0);
    out.capacity = sizeText(capacity);
    // Rounded to the nearest percent: capacity 1000 and free 333 give used 667 and (66700 + 500) /
    // 1000 = 67; with no known capacity the drive shows as full.
    out.percent = capacity > 0 ? int((used * 100 + capacity / 2) / capacity) : 100;
    return out;
}
