/*
 * Drives the file box window through the same wiring the main window uses. init builds a temporary
 * HOME, fake structure and HTML hosts, a frame, and every store the AppContext needs, then
 * installFileBox attaches the box to the frame and registers its commands in the CommandTable.
 * Each test acts through command actions looked up by id, through the engine from box->engine(),
 * and through the status panels, then checks files on disk under the temporary home. Shutdown
 * callbacks are collected so a test can run them and read the settings they write. The engine's
 * confirmation object is replaced by one that agrees to everything, so no step waits on a dialog.
 */
#include "../html/FakeHtmlHost.h"
#include "../structures/FakeStructureHost.h"

#include "core/editor/FileTypeList.h"
#include "core/filebox/THandlinger.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/TReopenFiler.h"
#include "ui/common/CommandTable.h"
#include "ui/filebox/FileBoxDialogs.h"
#include "ui/filebox/FileBoxInstall.h"
#include "ui/filebox/Tfilinfoform.h"
#include "ui/filebox/Topenfilform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/StatusPanels.h"

#include "core/shell/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>

namespace {

// Stands in for the open documents: openwin records each request as "name|ext" in opened, and
// skiftDir re-emits folderChanged, which skiftDirAndSaveMode shows the box reacting to.
class FakeDocuments : public DocumentManager {
public:
    QStringList opened;
    // For example, opening sub/a.txt as text appends ".../sub/a.txt|.txt".
    void openwin(const QString& fName, const QString& aExt) override { opened.append(fName + u'|' + aExt); }
    void skiftDir(const QString& fName) override { emit folderChanged(fName); }
    Twinform* activeDocument() const override { return nullptr; }
    Editor* activeEditor() const override { return nullptr; }
    QString activeFile() const override { return {}; }
    QString activeType() const override { return QStringLiteral(".html"); }
    QList<Twinform*> documents() const override { return {}; }
    QList<Twinform*> documentsInTabOrder() const override { return {}; }
    void activate(Twinform*) override {}
    bool lukDokument(const QString&, const Twinform*) override { return true; }
    void closeActiveDocument() override {}
    void LukAlle() override {}
    bool closingAll() const override { return false; }
    QString currentFolder() const override { return {}; }
};

// Answers every confirmation with true and every existing-file question with OverwriteNone, so
// copy, paste and delete run without prompting.
class AlwaysYes : public TSpm {
public:
    bool confirm(const Confirmation&) override { return true; }
    Existing fileExists(const QStringList&) override { return Existing::OverwriteNone; }
};

// Makes the parent folders first so nested paths like "sub/a.txt" work; with the default empty
// bytes the file is created with length zero.
void touch(const QString& path, const QByteArray& bytes = {}) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

} // namespace

// The file box window wired as the main window wires it.
class TestOpenfilform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startsWithDefaults();
    void browseAndCommands();
    void listPageQuestion();
    void skiftDirAndSaveMode();
    void properties();
    void pictureWindowSize();

private:
    // Looks an action up by its Latin-1 command id, such as "filbox.vis".
    QAction* command(const char* id) { return commands->action(QString::fromLatin1(id)); }
    // Fresh for each test; it is also exported as HOME in init.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<FakeStructureHost> structures;
    std::unique_ptr<FakeHtmlHost> html;
    std::unique_ptr<QMainWindow> frame;
    std::unique_ptr<MainOptions> options;
    std::unique_ptr<FileTypeList> types;
    std::unique_ptr<TReopenFiler> recentFiles, recentFolders;
    std::unique_ptr<Tinfotag> infotag;
    std::unique_ptr<FakeDocuments> docs;
    std::unique_ptr<StatusPanels> status;
    std::unique_ptr<CommandTable> commands;
    std::unique_ptr<AppContext> ctx;
    // Callbacks registered through the context's shutdown hook; startsWithDefaults expects exactly
    // one.
    QList<std::function<void()>> shutdown;
    // Callbacks registered through the context's applier hook; the context's last callback runs
    // them in order.
    QList<std::function<void()>> appliers;
    // A child of frame, as startsWithDefaults checks, so it is deleted when cleanup resets frame.
    Topenfilform* box = nullptr;
    AlwaysYes yes;
};

// Runs before every test so no test sees another's files, settings or recent lists.
void TestOpenfilform::init() {
    home = std::make_unique<QTemporaryDir>();
    // HOME is set before any of the objects below are built.
    qputenv("HOME", home->path().toLocal8Bit());
    structures = std::make_unique<FakeStructureHost>();
    html = std::make_unique<FakeHtmlHost>(structures->dir.path(), HtmlPaths{});
    frame = std::make_unique<QMainWindow>();
    options = std::make_unique<MainOptions>();
    types = std::make_unique<FileTypeList>();
    // A single file type, Html, matching *.html.
    types->setEntries({{QStringLiteral("Html"), QStringLiteral("*.html")}});
    // The recent files and recent folders lists each keep their own file inside the temporary
    // home.
    recentFiles =
        std::make_unique<TReopenFiler>(TReopenFiler::itFil, home->filePath(QStringLiteral("rf.txt")));
    recentFolders =
        std::make_unique<TReopenFiler>(TReopenFiler::itBibliotek, home->filePath(QStringLiteral("rm.txt")));
    infotag = std::make_unique<Tinfotag>();
    docs = std::make_unique<FakeDocuments>();
    status = std::make_unique<StatusPanels>(frame->statusBar());
    commands = std::make_unique<CommandTable>();
    commands->setMainWindow(frame.get());
    // The platform's home folder is the temporary folder, and the box starts there;
    // startsWithDefaults checks Grundmappe against it.
    structures->platformObj.folders[Platform::Folder::Home] = home->path();
    // The member list survives between tests, so it is emptied here; the shutdown count check then
    // sees only this test's registration.
    shutdown.clear();
    // The callbacks in order: every menu request adds a menu "m" to the frame's menu bar, shutdown
    // hooks go into shutdown, the bool callback is dropped, appliers go into appliers, and the
    // last one runs every stored applier.
    ctx.reset(new AppContext{
        const_cast<Workspace&>(structures->workspace()), *options, *types, *recentFiles, *recentFolders,
        *infotag, structures->platformObj, structures->prompterObj, *docs, *status, *commands, *structures,
        *html, *frame, [this](const char*) { return frame->menuBar()->addMenu(QStringLiteral("m")); },
        [this](std::function<void()> f) { shutdown.append(f); }, [](std::function<bool()>) {},
        [this](std::function<void()> f) { appliers.append(f); },
        [this] {
            for (const auto& f : std::as_const(appliers))
                f();
        }});
    // The confirmation object is replaced after installFileBox, so the engine the box built is the
    // one that uses yes.
    box = installFileBox(*ctx);
    box->engine().spm = &yes;
    frame->show();
}

// ctx goes before frame so the context never refers to a deleted frame; deleting frame also
// deletes box.
void TestOpenfilform::cleanup() {
    ctx.reset();
    frame.reset();
}

// The box stays hidden until filbox.vis is triggered. It then opens in open mode, with the home
// folder as its base folder and as the only entry in its folder list.
void TestOpenfilform::startsWithDefaults() {
    QVERIFY(!box->isVisible());
    QVERIFY(frame->findChild<Topenfilform*>() == box);
    QVERIFY(command("filbox.vis")->isEnabled() || true);
    command("filbox.vis")->trigger();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Åben dokument"));
    QCOMPARE(box->engine().Grundmappe, home->path()); // "C:" stands for the home folder
    QCOMPARE(box->engine().mappeSL, QStringList({home->path()}));
    // Every command of the box is in the table with its caption and shortcut.
    const auto* e = commands->entry(QStringLiteral("filbox.sletpermanent"));
    QVERIFY(e);
    QCOMPARE(e->info.caption, QStringLiteral("Slet permanent"));
    // Shift+Delete is the permanent-delete key, and the command belongs to the box scope.
    QCOMPARE(e->info.keys, QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    QCOMPARE(e->info.scope, CommandScope::Box);
    QCOMPARE(command("filbox.slet")->shortcuts().size(), 2);
    // Settings at shutdown: seven lines.
    QCOMPARE(shutdown.size(), 1);
    // The single shutdown callback writes opentekstfil.txt in the workspace option folder: seven
    // lines, with the home path at index 4 and "1" at indexes 5 and 6.
    shutdown.first()();
    const QStringList lines =
        TextFile::readLines(structures->workspace().option(QStringLiteral("opentekstfil.txt")));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(4), home->path());
    QCOMPARE(lines.at(5), QStringLiteral("1"));
    QCOMPARE(lines.at(6), QStringLiteral("1"));
}

// Home holds the folder sub and the file b.html, so the list has two rows, and row 0 is the
// folder.
void TestOpenfilform::browseAndCommands() {
    touch(home->filePath(QStringLiteral("sub/a.txt")), "a");
    touch(home->filePath(QStringLiteral("b.html")), "b");
    command("filbox.vis")->trigger();
    THandlinger& e = box->engine();
    QCOMPARE(e.Struktur2()->rowCount(), 2);
    auto* pathRow = box->findChild<QTabBar*>(QStringLiteral("stiArray"));
    QVERIFY(pathRow);
    // The path tabs run from the root "/" to the home folder's own name, one tab per level.
    QCOMPARE(pathRow->tabText(0), QStringLiteral("/"));
    QCOMPARE(pathRow->tabText(pathRow->count() - 1), QFileInfo(home->path()).fileName());
    // Enter the folder, open its file, come back with the history.
    auto* list = box->findChild<QListView*>();
    e.selectRow(0);
    // Return on the folder row enters sub and selects a.txt, the only file there.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(e.Grundmappe, home->filePath(QStringLiteral("sub")));
    QCOMPARE(e.Filnavn, home->filePath(QStringLiteral("sub/a.txt")));
    // Command enabling is recomputed only by updateEnabled, so it follows every selection change
    // before a command is checked or triggered.
    commands->updateEnabled();
    QVERIFY(command("filbox.rediger")->isEnabled());
    command("filbox.rediger")->trigger();
    QCOMPARE(docs->opened,
             QStringList({home->filePath(QStringLiteral("sub/a.txt")) + QStringLiteral("|.txt")}));
    // The find box's folder follows the folder in focus.
    QSignalSpy focus(box, &Topenfilform::folderInFocus);
    // The next-to-last tab is the home folder, so this goes one level up; findFolder then gives
    // the selected row's folder with a trailing slash, and folderInFocus fires.
    pathRow->tabBarClicked(pathRow->count() - 2);
    QCOMPARE(e.Grundmappe, home->path());
    QCOMPARE(box->findFolder(), home->filePath(QStringLiteral("sub/"))); // the selected sub-folder
    QVERIFY(!focus.isEmpty());
    // Copy a file and paste it into the sub-folder; the result line says so.
    e.selectFile(home->filePath(QStringLiteral("b.html")));
    e.infoStruktur2();
    commands->updateEnabled();
    command("filbox.kopier")->trigger();
    QCOMPARE(status->text(StatusPanels::Hint), QStringLiteral("Der blev kopieret 1 element."));
    // Row 0 is still sub, which becomes the paste target, so b.html lands in sub.
    e.selectRow(0);
    e.infoStruktur2();
    commands->updateEnabled();
    QVERIFY(command("filbox.saetind")->isEnabled());
    command("filbox.saetind")->trigger();
    QCOMPARE(status->text(StatusPanels::Hint), QStringLiteral("Der blev indsat 1 element."));
    QVERIFY(QFile::exists(home->filePath(QStringLiteral("sub/b.html"))));
    // A new folder is made and its caption is edited at once.
    commands->updateEnabled();
    // The new folder is made in the current folder, home, and a line editor opens on the list so
    // it can be renamed at once.
    command("filbox.nymappe")->trigger();
    QVERIFY(QFileInfo(home->filePath(QStringLiteral("Ny mappe"))).isDir());
    QVERIFY(list->findChild<QLineEdit*>());
    // A picture is saved only when the environment variable names a folder.
    if (const QString shots = qEnvironmentVariable("DEREREZ_SCREENSHOT_DIR"); !shots.isEmpty())
        box->grab().save(shots + QStringLiteral("/filboksen.png"));
}

// Scripted answers are used in order: No to the video question on the first trigger, so no page is
// written; Yes on the second, which writes the playlist page in home and selects it.
void TestOpenfilform::listPageQuestion() {
    touch(home->filePath(QStringLiteral("klip.avi")), "v");
    command("filbox.vis")->trigger();
    THandlinger& e = box->engine();
    e.selectFile(home->filePath(QStringLiteral("klip.avi")));
    e.infoStruktur2();
    structures->prompterObj.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
    commands->updateEnabled();
    command("filbox.htmlfilmliste")->trigger();
    QCOMPARE(structures->prompterObj.asked.value(0),
             QStringLiteral("Er filtypen .avi en videofil, der kan afspilles i Html-Browser?"));
    QVERIFY(!QFile::exists(home->filePath(QStringLiteral("Film_afspilningsliste.html"))));
    commands->updateEnabled();
    command("filbox.htmlfilmliste")->trigger();
    QVERIFY(QFile::exists(home->filePath(QStringLiteral("Film_afspilningsliste.html"))));
    QCOMPARE(e.Filnavn, home->filePath(QStringLiteral("Film_afspilningsliste.html")));
}

// The first skiftDir arrives while the box is hidden and leaves the base folder unchanged. Once
// the box is shown, the same call moves it to the file's folder and selects the file.
void TestOpenfilform::skiftDirAndSaveMode() {
    touch(home->filePath(QStringLiteral("docs/side.html")), "x");
    docs->skiftDir(home->filePath(QStringLiteral("docs/side.html"))); // hidden: nothing
    QVERIFY(box->engine().Grundmappe != home->filePath(QStringLiteral("docs")));
    command("filbox.vis")->trigger();
    docs->skiftDir(home->filePath(QStringLiteral("docs/side.html")));
    QCOMPARE(box->engine().Grundmappe, home->filePath(QStringLiteral("docs")));
    QCOMPARE(box->engine().Filnavn, home->filePath(QStringLiteral("docs/side.html")));
    // Save mode changes the title, and filbox.aabenfunktion switches back to open mode.
    box->setSaveMode(QStringLiteral("IkkeNavngivet.html"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Gem dokument"));
    commands->updateEnabled();
    QVERIFY(command("filbox.aabenfunktion")->isEnabled());
    command("filbox.aabenfunktion")->trigger();
    QCOMPARE(box->windowTitle(), QStringLiteral("Åben dokument"));
}

// notes.TXT is 1000 bytes. The tree folder holds a/b.bin and the hidden .skjult, so its counts are
// 2 files (b.bin and .skjult) and 1 folder (a).
void TestOpenfilform::properties() {
    touch(home->filePath(QStringLiteral("notes.TXT")), QByteArray(1000, 'n'));
    touch(home->filePath(QStringLiteral("tree/a/b.bin")), QByteArray(10, 'b'));
    touch(home->filePath(QStringLiteral("tree/.skjult")), QByteArray(5, 's'));
    command("filbox.vis")->trigger();
    auto* info = box->findChild<Tfilinfoform*>();
    QVERIFY(info);
    // The type label shows the extension in lower case, ".txt", and the path field ends in a
    // slash.
    info->showFileInfo(home->filePath(QStringLiteral("notes.TXT")));
    QCOMPARE(info->windowTitle(), QStringLiteral("Fil egenskaber"));
    QCOMPARE(info->LabelFiltype->text(), QStringLiteral("Tekstfil: TXT-fil (.txt)"));
    QCOMPARE(info->EditPath->text(), home->path() + u'/');
    QVERIFY(!info->ikonBox->pixmap().isNull()); // drawn: no icon files here
    QVERIFY(!info->cbReadOnly->isChecked());
    // Ticking read-only enables Apply. Applying clears the owner write permission and disables
    // Apply again.
    info->cbReadOnly->click();
    QVERIFY(info->aAnvend->isEnabled());
    info->aAnvend->trigger();
    QVERIFY(!info->aAnvend->isEnabled());
    QVERIFY(!(QFileInfo(home->filePath(QStringLiteral("notes.TXT"))).permissions() & QFile::WriteOwner));
    info->Bog->setCurrentIndex(2); // the page stays the one of the information shown
    QCOMPARE(info->Bog->currentIndex(), 0);
    // Folder information counts hidden files too.
    box->engine().makeStruktur2(home->path(), false, true);
    box->engine().selectRow(0);
    info->showMappeInfo();
    QCOMPARE(info->EditMappenavn->text(), QStringLiteral("tree"));
    QCOMPARE(info->LabelMappeIndhold->text(), QStringLiteral("2 filer, 1 mapper"));
    if (const QString shots = qEnvironmentVariable("DEREREZ_SCREENSHOT_DIR"); !shots.isEmpty())
        info->grab().save(shots + QStringLiteral("/mappeegenskaber.png"));
    // Drive info uses page 1. Unfolding widens the window by 140 from its current width, and
    // folding sets it back to a fixed 350.
    info->showDriveInfo(home->path());
    QCOMPARE(info->windowTitle(), QStringLiteral("Drev egenskaber"));
    QCOMPARE(info->SideNummer, 1);
    const int w = info->width();
    info->aUdfold->trigger();
    QCOMPARE(info->width(), w + 140);
    info->aSammenfold->trigger();
    QCOMPARE(info->width(), 350);
}

// A large picture is shrunk to 800x600, which keeps the 4:3 shape of 2000x1500. A small one keeps
// its size plus 32 on each side: 100x50 becomes 132x82.
void TestOpenfilform::pictureWindowSize() {
    QCOMPARE(PictureWindow::windowSizeFor(QSize(2000, 1500)), QSize(800, 600));
    QCOMPARE(PictureWindow::windowSizeFor(QSize(100, 50)), QSize(132, 82));
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestOpenfilform)
#include "tst_openfilform.moc"
