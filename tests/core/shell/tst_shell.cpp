/*
 * Tests the shell layer: reading and writing the main options file, creating a workspace and
 * installing shipped program data into it, choosing what to do with a file to open, the file type
 * list, and the recent files and folders list. Each test works in its own QTemporaryDir, so no
 * test sees another's files. Data-driven tests pair a name_data slot, which builds rows, with a
 * slot that QTest runs once per row. The helpers write exact bytes, so byte order marks, line ends
 * and binary input stay under the test's control.
 */
#include "core/editor/FileTypeList.h"
#include "core/shell/MainOptions.h"
#include "core/shell/OpenDispatch.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    // QTest finds each _data slot by name and runs the slot without the suffix once for every row
    // it adds.
    void mainOptionsLoad_data();
    void mainOptionsLoad();
    void mainOptionsRoundTrip();
    void workspaceFirstStart();
    void workspaceKeepsUserFiles();
    void workspaceTakesNewerShippedFiles();
    void dispatch_data();
    void dispatch();
    void fileTypeList();
    void recentList();
    void recentListFile_data();
    void recentListFile();
    void recentCaptions();
    void damagedFilesAreKept_data();
    void damagedFilesAreKept();
    void readOnlyWorkspaceIsReported();
    void recentListRoundTripsWhatItRead();
};

namespace {
QStringList fullOptions() {
    QStringList l{"Nat", "1200", "900", "10", "20",   "12", "DejaVu Sans Mono",
                  "3",   "Anne", "1",   "1",  "Math", "1",  "0",
                  "1",   "1",    "1",   "1",  "grp",  "1",  "1",
                  "0",   "0",    "1",   "0",  "2",    "1",  "Projekt",
                  "1",   "1",    "0",   "0",  "0",    "1",  "0",
                  "1",   "1"};
    return l;
}
// Writes the bytes as given, with no encoding or line-end change. QVERIFY only returns from this
// helper, so a failed open does not stop the calling test.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// Puts the line end after the last line too, as a saved file has: {"a","b"} with "\r\n" gives
// "a\r\nb\r\n". Text goes through Latin-1, so only Latin-1 values survive.
QByteArray join(const QStringList& lines, const char* eol) {
    return lines.join(QString::fromLatin1(eol)).toLatin1() + eol;
}
} // namespace

// Rows that do not load Complete fall back to the defaults "Sky" and 1080 for theme and width.
void TestShell::mainOptionsLoad_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("openDokumenter"); // line 24, outside the default set
    QTest::addColumn<QString>("jsObjekt");    // line 12, outside the default set

    const QStringList full = fullOptions();
    QTest::newRow("complete crlf") << join(full, "\r\n") << int(MainOptions::LoadResult::Complete) << "Nat"
                                   << 1200 << true << "Math";
    QTest::newRow("complete lf") << join(full, "\n") << int(MainOptions::LoadResult::Complete) << "Nat"
                                 << 1200 << true << "Math";
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf") + join(full, "\r\n")
                              << int(MainOptions::LoadResult::Complete) << "Nat" << 1200 << true << "Math";
    QTest::newRow("30 lines") << join(full.mid(0, 30), "\r\n") << int(MainOptions::LoadResult::Partial)
                              << "Sky" << 1080 << true << "Math";
    QStringList bad = full;
    bad[2] = QStringLiteral("abc");
    QTest::newRow("line 3 not a number")
        << join(bad, "\r\n") << int(MainOptions::LoadResult::Partial) << "Sky" << 1080 << false << "";
    QTest::newRow("empty file") << QByteArray() << int(MainOptions::LoadResult::Partial) << "Sky" << 1080
                                << false << "";
    // The length 12 is given explicitly so the embedded zero bytes stay part of the array.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01garbage\x00", 12)
                            << int(MainOptions::LoadResult::Partial) << "Sky" << 1080 << false << "";
}

void TestShell::mainOptionsLoad() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, theme);
    QFETCH(int, width);
    QFETCH(bool, openDokumenter);
    QFETCH(QString, jsObjekt);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mainoptions.txt"));
    writeRaw(path, bytes);
    MainOptions o;
    QStringList themes;
    // The callback is called with each theme the loader applies; its last call must name the theme
    // the options end with.
    QCOMPARE(int(o.load(path, [&](const QString& t) { themes << t; })), result);
    QCOMPARE(o.designName, theme);
    QCOMPARE(o.pWidth, width);
    QCOMPARE(o.openDokumenter, openDokumenter);
    QCOMPARE(o.jsObjektName, jsObjekt);
    QCOMPARE(themes.last(), theme); // the look follows what was finally chosen
}

void TestShell::mainOptionsRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mainoptions.txt"));
    MainOptions missing;
    QCOMPARE(missing.load(path), MainOptions::LoadResult::Missing);
    QCOMPARE(missing.designName, QStringLiteral("Sky"));
    QCOMPARE(missing.bogstavName, QStringLiteral("Courier New"));
    QVERIFY(missing.htmlPanelShown == false && missing.projectBookLargeFont);

    writeRaw(path, join(fullOptions(), "\r\n"));
    MainOptions o;
    QCOMPARE(o.load(path), MainOptions::LoadResult::Complete);
    o.pTop = -12;
    QVERIFY(o.save(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    QStringList expected = fullOptions();
    expected[3] = QStringLiteral("-12");
    QCOMPARE(saved, join(expected, "\r\n"));
}

void TestShell::workspaceFirstStart() {
    QTemporaryDir dir;
    FakePlatform p;
    // An empty user name makes the workspace use "Bruger" as its user folder name.
    p.user = QString();
    Workspace ws(p, dir.filePath(QStringLiteral("Dererez root")));
    QCOMPARE(ws.brugernavn(), QStringLiteral("Bruger"));
    QVERIFY(ws.createFolders());
    for (const QString& f : {ws.brugerdir(), ws.ProjektDir(), ws.dokumentdir(), ws.optdir(),
                             ws.billedIkondir(), ws.billedIkondir() + QStringLiteral("Forklaringer")})
        QVERIFY2(QFileInfo(f).isDir(), qPrintable(f));
    QVERIFY(!QFileInfo::exists(ws.ordbogBib())); // no Program folder yet
    QVERIFY(ws.brugerdir().endsWith(QStringLiteral("/Dererez root/Bruger")));

    // A user name with "../" must still give a user folder inside the root, never one that climbs
    // out of it.
    p.user = QStringLiteral("../x");
    Workspace hostile(p, dir.path());
    QVERIFY(hostile.brugerdir().startsWith(dir.path() + u'/'));
    QVERIFY(!hostile.brugerdir().contains(QStringLiteral("/../")));
}

void TestShell::workspaceKeepsUserFiles() {
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("shipped"));
    QDir().mkpath(shipped + QStringLiteral("/Dir/Html"));
    writeRaw(shipped + QStringLiteral("/Dir/Html/AlleKoder.txt"), "a\r\nb\r\n");
    writeRaw(shipped + QStringLiteral("/kliche.html"), "<html>");
    FakePlatform p;
    Workspace ws(p, dir.filePath(QStringLiteral("root")));
    QVERIFY(ws.createFolders());
    QDir().mkpath(ws.programdir());
    writeRaw(ws.programdir() + QStringLiteral("kliche.html"), "mine");
    // Two shipped files but a count of 1: the user's own kliche.html is left as it was, and only
    // Dir/Html/AlleKoder.txt is copied into htmllistedir.
    QCOMPARE(ws.installProgramData(shipped), 1);
    QCOMPARE(TextFile::readLines(ws.htmllistedir() + QStringLiteral("AlleKoder.txt")),
             QStringList({"a", "b"}));
    QFile mine(ws.programdir() + QStringLiteral("kliche.html"));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));
    // A second install with nothing new copies nothing.
    QCOMPARE(ws.installProgramData(shipped), 0);
    // A file the user deleted stays deleted; a file new in the shipped data arrives.
    QVERIFY(QFile::remove(ws.htmllistedir() + QStringLiteral("AlleKoder.txt")));
    writeRaw(shipped + QStringLiteral("/Dir/Html/Ny.txt"), "n");
    QCOMPARE(ws.installProgramData(shipped), 1);
    QVERIFY(!QFileInfo::exists(ws.htmllistedir() + QStringLiteral("AlleKoder.txt")));
    QVERIFY(QFileInfo::exists(ws.htmllistedir() + QStringLiteral("Ny.txt")));
    // Run again now that the program folder exists, createFolders must also make the ordbogMappe
    // folder.
    ws.createFolders();
    QVERIFY(QFileInfo(ws.ordbogMappe()).isDir());
}

// A newer program brings newer data: an installed copy the user left as it was is replaced, a
// changed or deleted one is not, and a line from before the hashes keeps the user's file.
void TestShell::workspaceTakesNewerShippedFiles() {
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("shipped"));
    QDir().mkpath(shipped + QStringLiteral("/Struktur/CSS"));
    const QStringList names{"Struktur/CSS/struktur.txt", "Struktur/CSS/data.txt", "mine.txt", "gone.txt"};
    for (const QString& n : names)
        writeRaw(shipped + u'/' + n, "v1 " + n.toUtf8());
    FakePlatform p;
    Workspace ws(p, dir.filePath(QStringLiteral("root")));
    QVERIFY(ws.createFolders());
    // On a first install all four shipped files are copied.
    QCOMPARE(ws.installProgramData(shipped), 4);
    const auto installedText = [&](const QString& n) {
        QFile f(ws.programdir() + n);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    writeRaw(ws.programdir() + QStringLiteral("mine.txt"), "edited by the user");
    QVERIFY(QFile::remove(ws.programdir() + QStringLiteral("gone.txt")));
    // Version 2 of every file; the times move on as a new install's would.
    for (const QString& n : names) {
        writeRaw(shipped + u'/' + n, "v2 " + n.toUtf8());
        QFile f(shipped + u'/' + n);
        // Opened because setFileTime works only on an open file; the time moves 60 seconds ahead
        // so the shipped copies count as newer even when the rewrite falls in the same second.
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    // Only the two Struktur files, left as installed, are replaced. The edited mine.txt and the
    // deleted gone.txt stay as the user left them.
    QCOMPARE(ws.installProgramData(shipped), 2);
    QCOMPARE(installedText(QStringLiteral("Struktur/CSS/struktur.txt")),
             QByteArray("v2 Struktur/CSS/struktur.txt"));
    QCOMPARE(installedText(QStringLiteral("Struktur/CSS/data.txt")), QByteArray("v2 Struktur/CSS/data.txt"));
    QCOMPARE(installedText(QStringLiteral("mine.txt")), QByteArray("edited by the user"));
    QCOMPARE(installedText(QStringLiteral("gone.txt")), QByteArray("<none>"));
    QCOMPARE(ws.installProgramData(shipped), 0); // nothing new since

    // A list written before the hashes: the files it names are left alone unless already current.
    const QString manifest = ws.programdir() + QStringLiteral(".installerede-filer.txt");
    // A manifest with plain names and no hashes. The changed data.txt is kept, struktur.txt is
    // already current, so nothing is copied.
    TextFile::writeLines(manifest, names);
    writeRaw(ws.programdir() + QStringLiteral("Struktur/CSS/data.txt"), "v1 old");
    QCOMPARE(ws.installProgramData(shipped), 0);
    QCOMPARE(installedText(QStringLiteral("Struktur/CSS/data.txt")), QByteArray("v1 old"));
}

// The extension is matched without regard to case ("JPG", "DLL", "HTML"). Only the file name's own
// extension counts, so "/x.html/README" has none and is asked about.
void TestShell::dispatch_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("action");
    using A = OpenDispatch::Action;
    QTest::newRow("new") << QString() << int(A::NewDocument);
    for (const char* e : {"exe", "mp3", "mp4", "m4v", "avi", "mov",  "wmv", "mpg",  "ts",  "m4a", "wpl",
                          "bmp", "jpg", "ico", "gif", "png", "jpeg", "tif", "tiff", "emf", "wmf", "mdb"})
        QTest::newRow(e) << QStringLiteral("/x/a.") + QString::fromLatin1(e) << int(A::OpenExternal);
    QTest::newRow("JPG upper") << "/x/a.JPG" << int(A::OpenExternal);
    for (const char* e : {"dfs", "opt", "opx", "dll", "ocx", "url"})
        QTest::newRow(e) << QStringLiteral("/x/a.") + QString::fromLatin1(e) << int(A::Ignore);
    QTest::newRow("DLL upper") << "/x/A.DLL" << int(A::Ignore);
    for (const char* e :
         {"asp", "bat", "html", "inc", "js", "vbs", "css", "txt", "wsf", "xml", "rtf", "asa", "ps1", "xsd"})
        QTest::newRow(e) << QStringLiteral("/x/a.") + QString::fromLatin1(e) << int(A::OpenText);
    QTest::newRow("Index.HTML") << "/x/Index.HTML" << int(A::OpenText);
    QTest::newRow("PDF") << "/x/a.PDF" << int(A::AskUnknown);
    QTest::newRow("no extension") << "/x/README" << int(A::AskUnknown);
    QTest::newRow("dot in folder") << "/x.html/README" << int(A::AskUnknown);
    // "notes.md" opens as text only because of the user's "*.MD" entry added in dispatch, so user
    // patterns also match without regard to case.
    QTest::newRow("user type") << "/x/notes.md" << int(A::OpenText);
}

void TestShell::dispatch() {
    QFETCH(QString, file);
    QFETCH(int, action);
    FileTypeList types;
    // The default types plus one user type, so classification is checked against an edited list
    // too.
    types.setEntries(FileTypeList::defaultEntries() +
                     QList<FileTypeList::Entry>{{"Markdown", "*.MD", false}});
    QCOMPARE(int(OpenDispatch::classify(file, types)), action);
    // extensionOf returns the extension with its dot and in lower case: "/x/a.PDF" gives ".pdf".
    if (action == int(OpenDispatch::Action::AskUnknown) && file.endsWith(QLatin1String("PDF")))
        QCOMPARE(OpenDispatch::extensionOf(file), QStringLiteral(".pdf"));
}

// Loading from a missing path fills in the 12 default types and writes them out, three lines per
// type (name, pattern, flag), so 36 lines.
void TestShell::fileTypeList() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("typeliste.txt"));
    FileTypeList t;
    t.load(path);
    QCOMPARE(t.entries().size(), 12);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(TextFile::readLines(path).size(), 36);
    QCOMPARE(t.typeBoxTexts().size(), 11); // Power Shell is not shown
    QCOMPARE(t.typeBoxTexts().first(), QStringLiteral("Hjemmeside (*.html)"));
    // patternFromTypeText keeps only the last extension and adds "*.": "arkiv.tar.gz" gives
    // "*.gz", a bare "md" gives "*.md", and "*.*" stays as it is.
    QCOMPARE(FileTypeList::patternFromTypeText(QStringLiteral(".xml")), QStringLiteral("*.xml"));
    QCOMPARE(FileTypeList::patternFromTypeText(QStringLiteral("arkiv.tar.gz")), QStringLiteral("*.gz"));
    QCOMPARE(FileTypeList::patternFromTypeText(QStringLiteral("*.*")), QStringLiteral("*.*"));
    QCOMPARE(FileTypeList::patternFromTypeText(QStringLiteral("md")), QStringLiteral("*.md"));

    // An incomplete last group is ignored; "*.*" stays out of the document-type rows.
    writeRaw(path, "Alle\r\n*.*\r\n1\r\nTekst\r\n*.txt\r\n1\r\nHalv\r\n*.x\r\n");
    t.load(path);
    QCOMPARE(t.entries().size(), 2);
    QCOMPARE(t.typeBoxTexts().size(), 2);
    QCOMPARE(t.documentTypeRows().size(), 1);
}

// The file list holds 10 entries by default, newest first.
void TestShell::recentList() {
    QTemporaryDir dir;
    QList<QString> files;
    for (int i = 0; i < 12; ++i) {
        files << dir.filePath(QStringLiteral("f%1.html").arg(i));
        writeRaw(files.last(), "x");
    }
    TReopenFiler r(TReopenFiler::itFil, dir.filePath(QStringLiteral("reopen.txt")));
    for (int i = 0; i < 11; ++i)
        r.InsertItem(files[i], QStringLiteral("c%1").arg(i));
    // Eleven inserts keep the newest ten: f10 comes first and f0 has dropped off the end, so f1 is
    // last.
    QCOMPARE(r.Antal(), 10);
    QCOMPARE(r.items().first().Filnavn, files[10]);
    QCOMPARE(r.items().last().Filnavn, files[1]); // the oldest dropped out
    // Inserting a file already in the list moves it to the front with its new caption, without
    // adding an entry.
    r.InsertItem(files[5], QStringLiteral("again"));
    QCOMPARE(r.Antal(), 10);
    QCOMPARE(r.items().first().Caption, QStringLiteral("again"));
    // A path with no file behind it is not inserted.
    r.InsertItem(dir.filePath(QStringLiteral("missing.html")), QStringLiteral("m"));
    QCOMPARE(r.items().first().Caption, QStringLiteral("again")); // not an existing file
    const QString upper = dir.filePath(QStringLiteral("F5.html"));
    writeRaw(upper, "x");
    // Paths are compared with case, so F5.html goes in front and f5.html stays at index 1.
    r.InsertItem(upper, QStringLiteral("upper"));
    QCOMPARE(r.items().at(1).Filnavn, files[5]); // other case: both stay

    // The file behind an entry is removed; choosing that entry returns an empty path and drops it
    // from the list.
    QFile::remove(files[10]);
    const int before = r.Antal();
    const int idx = int(std::find_if(r.items().begin(), r.items().end(),
                                     [&](const auto& e) { return e.Filnavn == files[10]; }) -
                        r.items().begin());
    QVERIFY(r.choose(idx).isEmpty());
    QCOMPARE(r.Antal(), before - 1);
    QCOMPARE(r.choose(0), upper);

    // An emptied list is saved as its capacity line and a count of zero.
    r.DeleteAllItems();
    QVERIFY(r.GemReopenFiler());
    QCOMPARE(TextFile::readLines(r.Itemfile), QStringList({"10", "0"}));

    // The folder list keeps the trailing slash of the folder it hands back.
    TReopenFiler folders(TReopenFiler::itBibliotek, dir.filePath(QStringLiteral("reopendir.txt")));
    folders.InsertItem(dir.path() + u'/', QStringLiteral("d"));
    QCOMPARE(folders.choose(0), dir.path() + u'/');
}

// The file holds the capacity, then the count, then a caption and a path line for each entry. A
// count that promises more pairs than are present reads the pairs that are there.
void TestShell::recentListFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("count");
    QTest::newRow("announces 5 holds 3")
        << QByteArray("10\r\n5\r\na\r\n/a\r\nb\r\n/b\r\nc\r\n/c\r\n") << 10 << 3;
    QTest::newRow("one line") << QByteArray("7\r\n") << 10 << 0;
    // A capacity that is not a number falls back to 10 and the entries are still read; a count
    // that is not a number keeps the capacity but reads no entries.
    QTest::newRow("bad capacity") << QByteArray("x\r\n1\r\na\r\n/a\r\n") << 10 << 1;
    QTest::newRow("bad count") << QByteArray("5\r\nzz\r\na\r\n/a\r\n") << 5 << 0;
    // Three entries announced with a capacity of 2 leave only two.
    QTest::newRow("capacity 2") << QByteArray("2\r\n3\r\na\r\n/a\r\nb\r\n/b\r\nc\r\n/c\r\n") << 2 << 2;
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << 10 << 0;
}

void TestShell::recentListFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, capacity);
    QFETCH(int, count);
    QTemporaryDir dir;
    TReopenFiler r(TReopenFiler::itFil, dir.filePath(QStringLiteral("reopen.txt")));
    writeRaw(r.Itemfile, bytes);
    r.HentReopenFiler();
    QCOMPARE(r.Filantal, capacity);
    QCOMPARE(r.Antal(), count);
}

void TestShell::recentCaptions() {
    // fileCaption drops a leading number up to the space and keeps the space: "12. index.html"
    // gives " index.html".
    QCOMPARE(TReopenFiler::fileCaption(QStringLiteral("12. index.html")), QStringLiteral(" index.html"));
    QCOMPARE(TReopenFiler::fileCaption(QStringLiteral("Dokument")), QStringLiteral("Dokument"));
    QTemporaryDir dir;
    // folderOf returns the containing folder with a trailing slash.
    QCOMPARE(TReopenFiler::folderOf(dir.filePath(QStringLiteral("a.html"))), dir.path() + u'/');
    QCOMPARE(TReopenFiler::folderCaption(dir.path() + u'/'), QFileInfo(dir.path()).fileName());
    // The root folder is its own caption; a folder that does not exist gives an empty caption.
    QCOMPARE(TReopenFiler::folderCaption(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(TReopenFiler::folderCaption(dir.filePath(QStringLiteral("nope/"))), QString());
}

void TestShell::damagedFilesAreKept_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("kept");
    QStringList opts = fullOptions();
    // "14pt" in index 5 is not a number, so the file counts as damaged.
    QTest::newRow("options sound") << "options" << join(opts, "\r\n") << false;
    opts[5] = QStringLiteral("14pt");
    QTest::newRow("options 14pt") << "options" << join(opts, "\r\n") << true;
    QTest::newRow("reopen sound") << "reopen" << QByteArray("10\r\n1\r\na\r\n/x/a\r\n") << false;
    // An empty list file is not kept as damaged, while a count that is a word or more than the
    // pairs present is.
    QTest::newRow("reopen empty") << "reopen" << QByteArray() << false;
    QTest::newRow("reopen word count") << "reopen" << QByteArray("10\r\nto\r\na\r\n/x/a\r\n") << true;
    QTest::newRow("reopen too few") << "reopen" << QByteArray("10\r\n3\r\na\r\n/x/a\r\n") << true;
    QTest::newRow("types sound") << "types" << QByteArray("Side\r\n*.html\r\n1\r\n") << false;
    // A type group cut after its pattern, or with a flag that is not a number, marks the whole
    // file as damaged.
    QTest::newRow("types cut") << "types" << QByteArray("Side\r\n*.html\r\n") << true;
    QTest::newRow("types flag") << "types" << QByteArray("Side\r\n*.html\r\nja\r\n") << true;
}

// A settings or list file that cannot be read is kept beside it before the defaults replace it.
void TestShell::damagedFilesAreKept() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(kind + QStringLiteral(".txt"));
    writeRaw(path, bytes);
    QString copy;
    if (kind == QLatin1String("options")) {
        MainOptions o;
        // The third argument receives the path of the kept copy. The save afterwards overwrites
        // the original, so the copy must already hold the original bytes.
        o.load(path, {}, &copy);
        QVERIFY(o.save(path));
    } else if (kind == QLatin1String("reopen")) {
        TReopenFiler r(TReopenFiler::itFil, path);
        r.HentReopenFiler();
        copy = r.unreadableCopy();
        QVERIFY(r.GemReopenFiler());
    } else {
        FileTypeList t;
        t.load(path);
        copy = t.unreadableCopy();
        QVERIFY(t.save(path));
    }
    QCOMPARE(!copy.isEmpty(), kept);
    QCOMPARE(QFileInfo::exists(path + QStringLiteral(".ulaeselig")), kept);
    if (kept) {
        QCOMPARE(copy, path + QStringLiteral(".ulaeselig"));
        QFile f(copy);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }
}

// An existing workspace the user cannot write to counts as one that cannot be made. Checked as an
// ordinary user: the test drops root's rights in a child process.
void TestShell::readOnlyWorkspaceIsReported() {
    // Looked up before the fork; a test run that is not root needs no other user, so only root
    // without "nobody" skips.
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && !nobody)
        QSKIP("no user 'nobody' to become");
    QTemporaryDir dir;
    FakePlatform p;
    Workspace ws(p, dir.filePath(QStringLiteral("ws")));
    QVERIFY(ws.createFolders());
    // 0x5555 in QFileDevice::Permissions grants read and execute to every class and write to none,
    // for both the temporary folder and the workspace root.
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555));
    QFile::setPermissions(ws.root(), QFileDevice::Permissions(0x5555));
    // The rights are dropped in a child process, so the test process keeps its own user. The child
    // uses _exit so it runs no destructors that would remove the temporary folder.
    const pid_t pid = fork();
    if (pid == 0) {
        // Group first: once setuid gives up root, setgid would no longer be allowed. Exit code 10
        // means the switch failed.
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
            _exit(10);
        // Exit 0 means createFolders reported failure, which is the expected result; 1 means it
        // wrongly claimed success.
        _exit(ws.createFolders() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Write rights come back before the checks, so a failing check still leaves a tree that
    // QTemporaryDir can delete.
    QFile::setPermissions(ws.root(), QFileDevice::Permissions(0x7700));
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7700));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

// Found by fuzzing: what a damaged list reads is written and read back the same.
void TestShell::recentListRoundTripsWhatItRead() {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));
    // The fixed input is given in Base64 so its exact bytes, including ones that are not text, sit
    // unchanged in the source.
    writeRaw(in, QByteArray::fromBase64(
                     "U2sNCjQwMA0KMTANCkNvdXJpZXIgTmV3DQowDQpBbm5yaWVyIE5ldw0KMA0KQW5uZQ0KMA0KMA0K77u/"
                     "DQowDQowDQowDQowDQowDQoNCjANDQ0wMQoKCjENCjANCjENCqkNCjANCg0KMA0KNA0KMQ0KMQ0KMQ0KMA0K"
                     "MQ0KMA0KMA0K"));
    TReopenFiler r(TReopenFiler::itFil, in);
    r.HentReopenFiler();
    // Pointing Itemfile elsewhere makes the save write to out.txt and leaves the input untouched.
    r.Itemfile = out;
    QVERIFY(r.GemReopenFiler());
    TReopenFiler back(TReopenFiler::itFil, out);
    back.HentReopenFiler();
    QCOMPARE(back.Filantal, r.Filantal);
    QCOMPARE(back.items().size(), r.items().size());
    // The reread list must match in capacity, size and every entry, and being well formed it needs
    // no unreadable copy.
    QCOMPARE(back.items(), r.items());
    QVERIFY(back.unreadableCopy().isEmpty());
}

QTEST_GUILESS_MAIN(TestShell)
#include "tst_shell.moc"
