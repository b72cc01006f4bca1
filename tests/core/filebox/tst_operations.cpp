/*
 * Runs copy, cut and paste, delete, trash, rename, new-folder and write-file operations of
 * THandlinger on real temporary folders through LinuxPlatform. init() runs before every slot: it
 * points HOME at a fresh temporary folder and unsets XDG_DATA_HOME, so the trash is always under
 * that home. It then wires a new engine to a ScriptedSpm, which records confirmations and returns
 * preset answers, and to a RecordingProgress, which records progress texts. Most slots follow one
 * order: list the source, select, CopyElementer to fill the register, list the destination, then
 * PasteElementer with true for a move or false for a copy.
 */
#include "core/filebox/THandlinger.h"
#include "core/shell/Prompter.h"
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ScriptedSpm : public TSpm {
public:
    // Each confirmation request and each list of clashing names is stored, so a test can check
    // both the text shown and how often it was asked.
    QList<Confirmation> confirmations;
    QList<QStringList> clashes;
    bool answer = true;
    Existing existing = Existing::OverwriteNone;
    bool confirm(const Confirmation& c) override {
        confirmations.append(c);
        return answer;
    }
    Existing fileExists(const QStringList& names) override {
        clashes.append(names);
        return existing;
    }
};

class RecordingProgress : public TPrehandlinger {
public:
    THandlinger* engine = nullptr;
    // When set, cancels the engine from inside begin(), before any data has been moved.
    bool cancelAtStart = false;
    QStringList infos;
    int begins = 0, ends = 0;
    void begin(const ProgressState& s) override {
        ++begins;
        infos.append(s.info);
        if (cancelAtStart)
            engine->cancel();
    }
    // Adds a text only when it differs from the last one, so infos holds the sequence of distinct
    // messages rather than every tick.
    void update(const ProgressState& s) override {
        if (infos.isEmpty() || infos.last() != s.info)
            infos.append(s.info);
    }
    void end() override { ++ends; }
};

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates missing parent folders first, so nested test trees can be written in one call.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Copy, move, delete, rename and new folders on real folders, with the real trash of a temporary
// home folder.
class TestOperations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copyWithClashes_data();
    void copyWithClashes();
    void cutAnswerNoKeepsSource();
    void pasteFolderIntoOwnParent();
    void refusedDestinations();
    void moveSameFileSystemAndAcrossToTrash();
    void failingWriteLeavesSourceWhole();
    void cancelDropsPartialCopy();
    void linksAndFifos();
    void deleteToTrashAndPermanently();
    void trashWithoutDataFolder();
    void renameAndNewFolder();
    void outsideDropFromSeveralFolders();
    void writtenFiles();

private:
    void select(const QStringList& names);
    QString trashFiles() const { return m_home->path() + QStringLiteral("/.local/share/Trash/files"); }

    // The engine holds raw pointers to the platform, prompter, spm and progress objects.
    std::unique_ptr<QTemporaryDir> m_home, m_dir;
    std::unique_ptr<LinuxPlatform> m_platform;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<ScriptedSpm> m_spm;
    std::unique_ptr<RecordingProgress> m_progress;
    std::unique_ptr<THandlinger> e;
    QString d;
};

void TestOperations::init() {
    m_home = std::make_unique<QTemporaryDir>();
    qputenv("HOME", m_home->path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    m_dir = std::make_unique<QTemporaryDir>();
    d = m_dir->path();
    m_platform = std::make_unique<LinuxPlatform>(m_home->path() + QStringLiteral("/key"));
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_spm = std::make_unique<ScriptedSpm>();
    m_progress = std::make_unique<RecordingProgress>();
    e = std::make_unique<THandlinger>(*m_platform, m_prompter.get(), QStringLiteral("tester"));
    e->spm = m_spm.get();
    e->progressWindow = m_progress.get();
    m_progress->engine = e.get();
}

void TestOperations::cleanup() {
    // The engine is destroyed before the next init() replaces the objects it points at.
    e.reset();
}

// Selects rows by caption and then refreshes the engine's derived fields, which paste and delete
// read.
void TestOperations::select(const QStringList& names) {
    e->selection()->clearSelection();
    for (int r = 0; r < e->Struktur2()->rowCount(); ++r)
        if (names.contains(e->Struktur2()->node(r).caption))
            e->selection()->select(e->Struktur2()->index(r), QItemSelectionModel::Select);
    e->infoStruktur2();
}

void TestOperations::copyWithClashes_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("expected"); // files in the destination
    QTest::addColumn<QByteArray>("b");         // content of dst/b.txt
    QTest::addColumn<int>("count");
    // none and closed copy only the unclashing n.txt (count 1). all overwrites the three clashes
    // (count 4). copies keeps the old files and adds " Kopi (1)" names, which sort before the
    // plain names because a space sorts before a dot.
    QTest::newRow("none") << int(TSpm::Existing::OverwriteNone)
                          << QStringList{"a.txt", "b.txt", "c.txt", "n.txt"} << QByteArray("old") << 1;
    QTest::newRow("all") << int(TSpm::Existing::OverwriteAll)
                         << QStringList{"a.txt", "b.txt", "c.txt", "n.txt"} << QByteArray("new b") << 4;
    QTest::newRow("copies") << int(TSpm::Existing::MakeCopies)
                            << QStringList{"a Kopi (1).txt", "a.txt", "b Kopi (1).txt", "b.txt",
                                           "c Kopi (1).txt", "c.txt", "n.txt"}
                            << QByteArray("old") << 4;
    QTest::newRow("closed") << int(TSpm::Existing::Closed) << QStringList{"a.txt", "b.txt", "c.txt", "n.txt"}
                            << QByteArray("old") << 1;
}

void TestOperations::copyWithClashes() {
    QFETCH(int, choice);
    QFETCH(QStringList, expected);
    QFETCH(QByteArray, b);
    QFETCH(int, count);
    const QString src = d + QStringLiteral("/src"), dst = d + QStringLiteral("/dst");
    for (const char* n : {"a.txt", "b.txt", "c.txt", "n.txt"})
        write(src + u'/' + QLatin1String(n), QByteArray("new ") + n[0]);
    for (const char* n : {"a.txt", "b.txt", "c.txt"})
        write(dst + u'/' + QLatin1String(n), "old");
    e->makeStruktur2(src, true, true);
    e->SelectMapperFiler(1);
    QCOMPARE(e->CopyElementer(), 4);
    e->makeStruktur2(dst, true, true);
    // Clears the selection in the destination listing before pasting.
    e->SelectMapperFiler(2);
    m_spm->existing = TSpm::Existing(choice);
    const int n = e->PasteElementer(false);
    QCOMPARE(m_spm->confirmations.size(), 1);
    QCOMPARE(m_spm->confirmations.first().caption, QStringLiteral("Kopiering af elementer"));
    // All three clashes are reported in one call, not one call per file.
    QCOMPARE(m_spm->clashes, QList<QStringList>({{"a.txt", "b.txt", "c.txt"}}));
    QCOMPARE(QDir(dst).entryList(QDir::Files, QDir::Name), expected);
    QCOMPARE(readAll(dst + QStringLiteral("/b.txt")), b);
    QCOMPARE(n, count);
    QCOMPARE(QDir(src).entryList(QDir::Files).size(), 4); // a copy leaves the sources
    // A copy keeps the register filled. The move in moveSameFileSystemAndAcrossToTrash empties it.
    QVERIFY(!e->registerEmpty());
    QVERIFY(m_progress->infos.contains(QStringLiteral("Kopiering forberedes")));
}

void TestOperations::cutAnswerNoKeepsSource() {
    const QString src = d + QStringLiteral("/src"), dst = d + QStringLiteral("/dst");
    write(src + QStringLiteral("/a.txt"), "new");
    write(dst + QStringLiteral("/a.txt"), "old");
    e->makeStruktur2(src, true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(dst, true, true);
    e->SelectMapperFiler(2);
    // Here the overwrite question comes through the prompter. Answering No moves nothing, and both
    // files keep their content.
    m_prompter->answers = {Prompter::Answer::No};
    QCOMPARE(e->PasteElementer(true), 0);
    QCOMPARE(m_prompter->asked, QStringList({"Skal filen\na.txt\noverskrives?"}));
    QCOMPARE(readAll(src + QStringLiteral("/a.txt")), QByteArray("new"));
    QCOMPARE(readAll(dst + QStringLiteral("/a.txt")), QByteArray("old"));
    QCOMPARE(m_spm->confirmations.first().caption, QStringLiteral("Flytning af elementer"));
}

void TestOperations::pasteFolderIntoOwnParent() {
    write(d + QStringLiteral("/sub/x.txt"), "x");
    write(d + QStringLiteral("/f.txt"), "f");
    e->makeStruktur2(d, true, true);
    select({"sub", "f.txt"});
    // Row 0 is sub, since folders sort first. It is focused and then reselected together with
    // f.txt.
    e->selectRow(0); // the folder is the one in focus
    e->infoStruktur2();
    select({"sub", "f.txt"});
    // Bibmappe is set to sub, the source folder in focus at copy time, before registering.
    e->Bibmappe = d + QStringLiteral("/sub");
    QCOMPARE(e->CopyElementer(), 2);
    e->SelectMapperFiler(2);
    m_prompter->answers = {Prompter::Answer::Yes};
    QCOMPARE(e->PasteElementer(true), 2); // a cut pasted into its own folder becomes a copy
    QCOMPARE(m_prompter->asked.first(),
             QStringLiteral("Kildemappe er undermappe til destignationsmappen.\nSkal der oprettes en kopi?"));
    // The pasted folder gets only a counter, while the file also gets the " Kopi" suffix, as with
    // uniqueFolderName and uniqueFileName.
    QCOMPARE(readAll(d + QStringLiteral("/sub (1)/x.txt")), QByteArray("x"));
    QCOMPARE(readAll(d + QStringLiteral("/f Kopi (1).txt")), QByteArray("f"));
    QCOMPARE(readAll(d + QStringLiteral("/f.txt")), QByteArray("f"));
    QVERIFY(QFile::exists(d + QStringLiteral("/sub/x.txt")));
}

void TestOperations::refusedDestinations() {
    write(d + QStringLiteral("/a/b/x.txt"), "x");
    e->makeStruktur2(d, true, true);
    select({"a"});
    e->CopyElementer();
    // Into the registered folder itself or below it.
    e->makeStruktur2(d + QStringLiteral("/a/b"), true, true);
    e->SelectMapperFiler(2);
    QCOMPARE(e->PasteElementer(false), 0);
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Mappen kan ikke kopieres ind i sig selv."));
    // Into the folder in focus at copy time.
    QCOMPARE(e->PasteElementer(false, d + QStringLiteral("/a")), 0);
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Kildemappe og destignationsmappe er samme mappe."));
    QVERIFY(m_spm->confirmations.isEmpty());
    // Nothing selected to copy.
    e->SelectMapperFiler(2);
    QCOMPARE(e->CopyElementer(), 0);
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Der er ikke valgt elementer til kopiering."));
}

void TestOperations::moveSameFileSystemAndAcrossToTrash() {
    // 300000 bytes, large enough that a real copy would be visible.
    write(d + QStringLiteral("/src/big.bin"), QByteArray(300000, 'b'));
    write(d + QStringLiteral("/src/tree/t.txt"), "t");
    QDir().mkpath(d + QStringLiteral("/dst"));
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(d + QStringLiteral("/src/big.bin")).constData(), &before) == 0);
    e->makeStruktur2(d + QStringLiteral("/src"), true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    QCOMPARE(e->PasteElementer(true), 2);
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(d + QStringLiteral("/dst/big.bin")).constData(), &after) == 0);
    // The same inode shows the file was renamed on the same file system, not copied.
    QCOMPARE(after.st_ino, before.st_ino); // renamed, not copied
    QVERIFY(QFile::exists(d + QStringLiteral("/dst/tree/t.txt")));
    QVERIFY(QDir(d + QStringLiteral("/src")).isEmpty());
    // A finished move empties the register.
    QVERIFY(e->registerEmpty());

    // From another file system: copied, then the source goes to the trash.
    QTemporaryDir shm(QStringLiteral("/dev/shm/dererez-XXXXXX"));
    if (!shm.isValid() || LinuxPlatform().driveOf(shm.path()).root == LinuxPlatform().driveOf(d).root)
        QSKIP("no second file system at /dev/shm");
    write(shm.path() + QStringLiteral("/m.txt"), "moved");
    ::chmod(QFile::encodeName(shm.path() + QStringLiteral("/m.txt")).constData(), 0640);
    e->makeStruktur2(shm.path(), true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    e->SelectMapperFiler(2);
    QCOMPARE(e->PasteElementer(true), 1);
    QCOMPARE(readAll(d + QStringLiteral("/dst/m.txt")), QByteArray("moved"));
    // The copy must not gain the group write permission that the 0640 source lacks.
    QCOMPARE(QFileInfo(d + QStringLiteral("/dst/m.txt")).permissions() & QFile::WriteGroup,
             QFile::Permissions());
    QVERIFY(!QFile::exists(shm.path() + QStringLiteral("/m.txt")));
    // The source is in the trash of its own file system.
    QDirIterator it(QStringLiteral("/dev/shm/.Trash-") + QString::number(::getuid()) +
                    QStringLiteral("/files"));
    bool found = false;
    while (it.hasNext()) {
        const QString path = it.next();
        if (readAll(path) == "moved") {
            found = true;
            QFile::remove(path);
        }
    }
    QVERIFY(found);
    const QString info =
        QStringLiteral("/dev/shm/.Trash-") + QString::number(::getuid()) + QStringLiteral("/info");
    for (const QString& n : QDir(info).entryList({QStringLiteral("m*.trashinfo")}, QDir::Files))
        QFile::remove(info + u'/' + n);
}

void TestOperations::failingWriteLeavesSourceWhole() {
    // 2 << 20 bytes = 2 MiB, far above the 256 KiB file-size limit set below.
    const QByteArray payload(2 << 20, 'p');
    write(d + QStringLiteral("/src/p.bin"), payload);
    QDir().mkpath(d + QStringLiteral("/dst"));
    e->makeStruktur2(d + QStringLiteral("/src"), true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of killing the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 256 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int n = e->PasteElementer(false);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(n, -1);
    QCOMPARE(m_prompter->messages.last(),
             QStringLiteral("Der er opstået en fejl.\rElementer er muligvist slettede."));
    QCOMPARE(readAll(d + QStringLiteral("/src/p.bin")), payload);
    // The destination must be empty, hidden entries included, so no partial file is left behind.
    QCOMPARE(
        QDir(d + QStringLiteral("/dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

void TestOperations::cancelDropsPartialCopy() {
    write(d + QStringLiteral("/src/a.bin"), QByteArray(1 << 20, 'a'));
    write(d + QStringLiteral("/src/b.bin"), QByteArray(1 << 20, 'b'));
    QDir().mkpath(d + QStringLiteral("/dst"));
    e->makeStruktur2(d + QStringLiteral("/src"), true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    m_progress->cancelAtStart = true;
    // Cancelled in begin(): nothing is pasted, end() still runs once and the engine is no longer
    // busy.
    QCOMPARE(e->PasteElementer(true), 0);
    QCOMPARE(m_progress->ends, 1);
    QVERIFY(!e->busy());
    QCOMPARE(
        QDir(d + QStringLiteral("/dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
    QCOMPARE(QDir(d + QStringLiteral("/src")).entryList(QDir::Files).size(), 2);
    QVERIFY(!e->registerEmpty()); // an interrupted move keeps its register
}

void TestOperations::linksAndFifos() {
    write(d + QStringLiteral("/outside/secret.txt"), "s");
    write(d + QStringLiteral("/src/tree/a.txt"), "a");
    // One link leads outside the tree and one back into the tree itself, so following links would
    // either copy foreign data or never end.
    QFile::link(d + QStringLiteral("/outside"), d + QStringLiteral("/src/tree/linked"));
    QFile::link(d + QStringLiteral("/src/tree"), d + QStringLiteral("/src/tree/loop"));
    QVERIFY(::mkfifo(QFile::encodeName(d + QStringLiteral("/src/tree/pipe")).constData(), 0600) == 0);
    QDir().mkpath(d + QStringLiteral("/dst"));
    e->makeStruktur2(d + QStringLiteral("/src"), true, true);
    e->SelectMapperFiler(1);
    e->CopyElementer();
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    // 1 = the single top-level folder tree.
    QCOMPARE(e->PasteElementer(false), 1);
    // Links are copied as links, never walked; the FIFO is not opened.
    QVERIFY(QFileInfo(d + QStringLiteral("/dst/tree/linked")).isSymLink());
    QVERIFY(QFileInfo(d + QStringLiteral("/dst/tree/loop")).isSymLink());
    QVERIFY(!QFile::exists(d + QStringLiteral("/dst/tree/pipe")));
    QVERIFY(QFile::exists(d + QStringLiteral("/src/tree/pipe")));
    QVERIFY(QFile::exists(d + QStringLiteral("/outside/secret.txt")));
    // Folder facts do not follow links either.
    qint64 bytes = 0;
    int files = 0, folders = 0;
    // The callback always returns true. tree is the one folder, and its four files are a.txt, both
    // links and the FIFO, which are counted as files rather than walked.
    THandlinger::walkFolder(d + QStringLiteral("/src"), bytes, files, folders, [] { return true; });
    QCOMPARE(folders, 1);
    QCOMPARE(files, 4);
}

void TestOperations::deleteToTrashAndPermanently() {
    write(d + QStringLiteral("/a.txt"), "a");
    write(d + QStringLiteral("/sub/b.txt"), "b");
    write(d + QStringLiteral("/p.txt"), "p");
    // The data folder is created here; trashWithoutDataFolder covers the case without it.
    QDir().mkpath(m_home->path() + QStringLiteral("/.local/share"));
    e->makeStruktur2(d, true, true);
    e->SelectMapperFiler(2);
    QCOMPARE(e->DeleteElementer(true), 0);
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Der er ikke valgt elementer til sletning."));
    select({"a.txt", "sub"});
    QCOMPARE(e->DeleteElementer(true), 2);
    const TSpm::Confirmation& c = m_spm->confirmations.last();
    QCOMPARE(c.caption, QStringLiteral("Sletning af elementer"));
    // The confirmation lists files and folders apart and names the trash as the target.
    QCOMPARE(c.destination, QStringLiteral("Papirkurv"));
    QCOMPARE(c.files, QStringList({"a.txt"}));
    QCOMPARE(c.folders, QStringList({"sub"}));
    QCOMPARE(readAll(trashFiles() + QStringLiteral("/a.txt")), QByteArray("a"));
    QCOMPARE(readAll(trashFiles() + QStringLiteral("/sub/b.txt")), QByteArray("b"));
    // 2 bytes = the one-byte a.txt plus the one-byte sub/b.txt.
    QVERIFY(m_progress->infos.contains(QStringLiteral("Der slettes 2 elementer: 2 bytes")));
    select({"p.txt"});
    m_spm->answer = false;
    // Refusing the confirmation deletes nothing and returns 0.
    QCOMPARE(e->DeleteElementer(false), 0);
    QCOMPARE(m_spm->confirmations.last().destination,
             QStringLiteral("Ingen: Elementerne slettes permanent."));
    m_spm->answer = true;
    QCOMPARE(e->DeleteElementer(false), 1);
    QVERIFY(!QFile::exists(d + QStringLiteral("/p.txt")));
    QVERIFY(!QFile::exists(trashFiles() + QStringLiteral("/p.txt")));
    // a.txt, sub and p.txt are all gone, and the listing has been refreshed to match.
    QCOMPARE(e->Struktur2()->rowCount(), 0);
    // Emptying the trash asks first.
    m_prompter->answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    QVERIFY(!e->EmptyRecycleBin(true, d));
    QVERIFY(e->EmptyRecycleBin(true, d));
    QVERIFY(QDir(trashFiles()).isEmpty());
}

void TestOperations::trashWithoutDataFolder() {
    // A fresh home without ~/.local/share: the item must land in the real trash, never in a
    // "files" folder under the current folder.
    write(d + QStringLiteral("/arbejde/x.txt"), "x");
    const QString oldCwd = QDir::currentPath();
    // The current folder is moved into the work folder, so a trash path taken relative to it would
    // show up there as "files".
    QDir::setCurrent(d + QStringLiteral("/arbejde"));
    QVERIFY(!QFileInfo::exists(m_home->path() + QStringLiteral("/.local/share")));
    QString error;
    const bool ok = m_platform->moveToTrash(d + QStringLiteral("/arbejde/x.txt"), &error);
    QDir::setCurrent(oldCwd);
    QVERIFY2(ok, qPrintable(error));
    QVERIFY(!QFileInfo::exists(d + QStringLiteral("/arbejde/files")));
    QCOMPARE(readAll(trashFiles() + QStringLiteral("/x.txt")), QByteArray("x"));
}

void TestOperations::renameAndNewFolder() {
    write(d + QStringLiteral("/a.txt"), "a");
    write(d + QStringLiteral("/A.txt"), "A");
    write(d + QStringLiteral("/c.txt"), "c");
    QDir().mkdir(d + QStringLiteral("/Ny mappe"));
    e->makeStruktur2(d, true, true);
    const auto rowOf = [&](const QString& caption) {
        for (int r = 0; r < e->Struktur2()->rowCount(); ++r)
            if (e->Struktur2()->node(r).caption == caption)
                return r;
        return -1;
    };
    // A case-only rename onto another file gets a free name; nothing is overwritten.
    QVERIFY(e->RenameNode(rowOf("a.txt"), QStringLiteral("A.txt")));
    QCOMPARE(readAll(d + QStringLiteral("/A.txt")), QByteArray("A"));
    QCOMPARE(readAll(d + QStringLiteral("/A (1).txt")), QByteArray("a"));
    // Without an extension the old one is kept.
    e->makeStruktur2(d, false, true);
    QVERIFY(e->RenameNode(rowOf("c.txt"), QStringLiteral("b")));
    QCOMPARE(readAll(d + QStringLiteral("/b.txt")), QByteArray("c"));
    QCOMPARE(e->Filnavn, d + QStringLiteral("/b.txt"));
    // Each bad name is refused and b.txt stays in place: parent steps, a slash, an empty name,
    // ".." and a line break.
    for (const QString& bad : {QStringLiteral("../ud.txt"), QStringLiteral("a/b.txt"), QStringLiteral(""),
                               QStringLiteral(".."), QStringLiteral("x\nz")}) {
        QVERIFY(!e->RenameNode(rowOf("b.txt"), bad));
        QVERIFY(QFile::exists(d + QStringLiteral("/b.txt")));
    }
    // A new folder takes the next free name and is selected.
    const int row = e->NyMappe(d);
    QVERIFY(row >= 0);
    QCOMPARE(e->Struktur2()->node(row).caption, QStringLiteral("Ny mappe (1)"));
    QCOMPARE(e->selectedRows(), QList<int>({row}));
    QVERIFY(e->editSelected());
    // Renaming to the unchanged name with the third argument true still returns true and leaves
    // the folder as it is.
    QVERIFY(e->RenameNode(row, QStringLiteral("Ny mappe (1)"), true)); // left unchanged
    QVERIFY(QFileInfo(d + QStringLiteral("/Ny mappe (1)")).isDir());
    QVERIFY(e->RenameNode(row, QStringLiteral("Projekt æøå & \"#\"")));
    QVERIFY(QFileInfo(d + QStringLiteral("/Projekt æøå & \"#\"")).isDir());
    e->SelectMapperFiler(2);
    QVERIFY(!e->editSelected());
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Der er ikke valgt element,\rder skal omdøbes."));
}

void TestOperations::outsideDropFromSeveralFolders() {
    write(d + QStringLiteral("/one/a.txt"), "a");
    write(d + QStringLiteral("/two/b.txt"), "b");
    write(d + QStringLiteral("/two/sub/c.txt"), "c");
    QDir().mkpath(d + QStringLiteral("/dst"));
    e->makeStruktur2(d + QStringLiteral("/dst"), true, true);
    // InitRegister starts an empty register, which is then filled from several folders.
    e->InitRegister();
    e->RegisterElements(d + QStringLiteral("/one/a.txt"));
    e->RegisterElements(d + QStringLiteral("/two/b.txt"));
    e->RegisterElements(d + QStringLiteral("/two/sub"));
    e->RegisterElements(d + QStringLiteral("/missing.txt"));
    // The missing path is skipped, so 3 of the 4 entries are pasted. As a copy, the sources stay.
    QCOMPARE(e->PasteElementer(false), 3);
    QCOMPARE(readAll(d + QStringLiteral("/dst/a.txt")), QByteArray("a"));
    QCOMPARE(readAll(d + QStringLiteral("/dst/b.txt")), QByteArray("b"));
    QCOMPARE(readAll(d + QStringLiteral("/dst/sub/c.txt")), QByteArray("c"));
    QVERIFY(QFile::exists(d + QStringLiteral("/one/a.txt")));
}

void TestOperations::writtenFiles() {
    write(d + QStringLiteral("/film.mp4"), "v");
    write(d + QStringLiteral("/b & c.mp4"), "v");
    QDir().mkdir(d + QStringLiteral("/x.y"));
    e->makeStruktur2(d, true, true);
    select({"x.y"});
    // With only a folder selected there is no file to write a list from.
    QVERIFY(!e->SkrivTekstfil(QStringLiteral("Film_afspilningsliste.html"), 1));
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Der er ikke valgt en fil."));
    select({"x.y", "film.mp4", "b & c.mp4"});
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Film_afspilningsliste.html"), 1));
    select({"film.mp4"});
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Film_afspilningsliste.html"), 1));
    // The first list is taken, so the second goes to "(1)", which becomes Filnavn and the current
    // row.
    QCOMPARE(e->Filnavn, d + QStringLiteral("/Film_afspilningsliste (1).html"));
    QCOMPARE(e->Struktur2()->node(e->currentRow()).caption, QStringLiteral("Film_afspilningsliste (1).html"));
    const QByteArray page = readAll(d + QStringLiteral("/Film_afspilningsliste.html"));
    // UTF-8 byte order mark followed by CRLF line ends.
    QVERIFY(page.startsWith("\xEF\xBB\xBF<!DOCTYPE html>\r\n"));
    // The name is percent-encoded in the src attribute and HTML-escaped in the table cell.
    QVERIFY(page.contains("<source src=\"b%20%26%20c.mp4\">\r\n")); // the first in list order
    QVERIFY(page.contains(" <td>b &amp; c.mp4</td>\r\n"));
    QVERIFY(!page.contains("x.y"));
    // New documents: the ASP skeleton says UTF-8, other extensions are empty.
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Asp.asp"), 0));
    const QByteArray asp = readAll(d + QStringLiteral("/Asp.asp"));
    // Mode 0 writes a new document from a skeleton: for .asp it has ten CRLF line ends. An
    // extension in capitals such as .TXT gives an empty file.
    QCOMPARE(asp.count("\r\n"), 10);
    QVERIFY(asp.startsWith("\xEF\xBB\xBF<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\"%>\r\n<!DOCTYPE html>"));
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Tom.TXT"), 0));
    QCOMPARE(QFileInfo(d + QStringLiteral("/Tom.TXT")).size(), 0);
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Html.html"), 0));
    QVERIFY(e->SkrivTekstfil(QStringLiteral("Html.html"), 0));
    QVERIFY(QFile::exists(d + QStringLiteral("/Html (1).html")));
    // A name with a parent step is refused here too.
    QVERIFY(!e->SkrivTekstfil(QStringLiteral("../ud.html"), 0));
}

QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
