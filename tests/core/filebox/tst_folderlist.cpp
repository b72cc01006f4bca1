/*
 * Checks how THandlinger lists a real temporary folder, keeps its history of visited folders and
 * applies selection commands. Each slot builds a fresh THandlinger on a FakePlatform and loads
 * folders with makeStruktur2. It then reads back the Struktur2() model, the selection and public
 * fields such as Filnavn, Bibmappe, Grundmappe, mappeSL and mappeIndex. history() depends on call
 * order, because each successful load adds to the list that mappeTilbage, mappeFrem, mappeFirst
 * and mappeLast walk. driveMenu() uses only the platform's driveList and touches no disk.
 */
#include "core/filebox/THandlinger.h"
#include "core/shell/Prompter.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The folder list: what a listing shows, the history of visited folders and the selection rules.
class TestFolderList : public QObject {
    Q_OBJECT
private slots:
    void listing();
    void reloadRules();
    void history();
    void selection();
    void udfold();
    void driveMenu();

private:
    // Creates an empty file. QVERIFY inside a void helper returns only from the helper, so a
    // failed open marks the test failed while the caller keeps running.
    static void touch(const QString& path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Captions in model row order, so one comparison checks both which entries are shown and how
    // they are sorted.
    static QStringList captions(THandlinger& e) {
        QStringList out;
        for (const auto& n : e.Struktur2()->nodes())
            out << n.caption;
        return out;
    }
};

void TestFolderList::listing() {
    QTemporaryDir dir;
    const QString d = dir.path();
    // The names test the sort: a case-only pair (A.html, a.html), a non-ASCII first letter and dot
    // names that the expected listing leaves out.
    for (const char* f : {"b.txt", "A.html", "a.html", ".skjult", "listet.txt", "Æble.jpg", "zz.mp3"})
        touch(d + u'/' + QString::fromUtf8(f));
    for (const char* f : {"Zeta", "alfa", ".git"})
        QDir(d).mkdir(QLatin1String(f));
    // The link to alfa is listed among the folders. The dangling link is absent from the expected
    // captions below.
    QFile::link(d + QStringLiteral("/alfa"), d + QStringLiteral("/link-mappe"));
    QFile::link(d + QStringLiteral("/borte"), d + QStringLiteral("/død-link"));
    // listet.txt is named in .hidden and is missing from the expected captions, although the file
    // exists.
    QFile hidden(d + QStringLiteral("/.hidden"));
    QVERIFY(hidden.open(QIODevice::WriteOnly));
    hidden.write("listet.txt\n");
    hidden.close();

    FakePlatform platform;
    ScriptedPrompter prompter;
    THandlinger e(platform, &prompter, QStringLiteral("tester"));
    // One onDirectoryChange emission is expected per load. Its third argument carries the listed
    // folder.
    QSignalSpy change(&e, &TVarProp::onDirectoryChange);
    QVERIFY(e.makeStruktur2(d, true, true));
    // Folders (a link to one counts as one) then files, by name ignoring case, ties by code point.
    QCOMPARE(captions(e),
             QStringList({"alfa", "link-mappe", "Zeta", "A.html", "a.html", "b.txt", "zz.mp3", "Æble.jpg"}));
    // 3 = alfa, link-mappe and Zeta; 5 = the five files left in the expected list.
    QCOMPARE(e.FAntalGrundmapper, 3);
    QCOMPARE(e.FAntalGrundfiler, 5);
    const auto& first = e.Struktur2()->node(0).rec;
    QCOMPARE(first.ID, 0);
    QCOMPARE(first.mappe, d + QStringLiteral("/alfa"));
    const auto& file = e.Struktur2()->node(3);
    QCOMPARE(file.rec.ID, 1);
    QCOMPARE(file.rec.mappe, d);
    QCOMPARE(file.rec.filnavn, d + QStringLiteral("/A.html"));
    // 23 is the same value fileIcon gives the extension of index.html in tst_grundmetoder.
    QCOMPARE(file.icon, 23);
    // The first node is selected; a folder leaves Filnavn empty.
    QCOMPARE(e.selectedRows(), QList<int>({0}));
    QVERIFY(e.Filnavn.isEmpty());
    QCOMPARE(change.size(), 1);
    QCOMPARE(change.first().at(2).toString(), d);

    // A folder whose first entry is a file selects it.
    QTemporaryDir only;
    touch(only.path() + QStringLiteral("/x.txt"));
    e.makeStruktur2(only.path(), true, true);
    QCOMPARE(e.Filnavn, only.path() + QStringLiteral("/x.txt"));
    QCOMPARE(e.udfoldFilDirectory(), TGrundfunktioner::Udfold::OpenFile);
}

void TestFolderList::reloadRules() {
    QTemporaryDir dir;
    FakePlatform platform;
    THandlinger e(platform, nullptr, QString());
    QVERIFY(e.makeStruktur2(dir.path(), true, true));
    touch(dir.path() + QStringLiteral("/ny.txt"));
    // The same base folder with the third argument false returns false and leaves the old empty
    // listing in place, although ny.txt now exists.
    QVERIFY(!e.makeStruktur2(dir.path(), true, false)); // the base folder again, reload off
    QCOMPARE(e.Struktur2()->rowCount(), 0);
    // With the third argument true the same folder is read again, and ny.txt appears as the only
    // row.
    QVERIFY(e.makeStruktur2(dir.path(), false, true));
    QCOMPARE(e.Struktur2()->rowCount(), 1);
    QVERIFY(!e.makeStruktur2(dir.path() + QStringLiteral("/findes-ikke"), true, true));
    // With the window hidden, even an existing folder is refused.
    e.windowVisible = false;
    QVERIFY(!e.makeStruktur2(QDir::tempPath(), true, true));
    // Only two of the five calls loaded anything, both of the same folder, so the history holds
    // that folder once.
    QCOMPARE(e.mappeSL.size(), 1);
}

void TestFolderList::history() {
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/A"), b = dir.path() + QStringLiteral("/B"),
                  c = dir.path() + QStringLiteral("/C");
    for (const QString& p : {a, b, c})
        QDir().mkdir(p);
    FakePlatform platform;
    THandlinger e(platform, nullptr, QString());
    // With an empty history, going back changes nothing and the index stays at -1.
    e.mappeTilbage();
    QCOMPARE(e.mappeIndex, -1);
    // After three loads the history is a, b, c with the index on c.
    for (const QString& p : {a, b, c})
        e.makeStruktur2(p, true, true);
    e.mappeTilbage();
    QCOMPARE(e.Grundmappe, b);
    e.mappeTilbage();
    QCOMPARE(e.Grundmappe, a);
    e.mappeTilbage(); // at the start: stays
    QCOMPARE(e.mappeIndex, 0);
    e.mappeFrem();
    QCOMPARE(e.Grundmappe, b);
    // mappeLast aims at c, which no longer exists. The entry is dropped and the list stays on b
    // with nothing ahead.
    QDir(c).removeRecursively();
    e.mappeLast();
    QCOMPARE(e.Grundmappe, b);
    QCOMPARE(e.mappeSL, QStringList({a, b}));
    QCOMPARE(e.mappeIndex, 1);
    QVERIFY(!e.canGoForward());
    e.mappeFirst();
    QCOMPARE(e.Grundmappe, a);
    // Back past a vanished entry looks further towards the start.
    e.makeStruktur2(c.left(c.size() - 1) + QStringLiteral("D"), true, true); // does not exist: nothing
    QDir().mkdir(c);
    e.makeStruktur2(b, true, true);
    e.makeStruktur2(c, true, true); // a b a? history: a, b, b, c
    // Going back from c passes over every entry for the removed b, drops them, and lands on a.
    QDir(b).removeRecursively();
    e.mappeTilbage();
    QCOMPARE(e.Grundmappe, a);
    QCOMPARE(e.mappeSL, QStringList({a, c}));
}

void TestFolderList::selection() {
    QTemporaryDir dir;
    for (const char* f : {"a.txt", "b.txt", "c.txt"})
        touch(dir.path() + u'/' + QLatin1String(f));
    FakePlatform platform;
    THandlinger e(platform, nullptr, QString());
    e.makeStruktur2(dir.path(), true, true);
    // Judging by the checks in this slot, 1 selects every row, 3 inverts the selection and 2
    // clears it.
    e.SelectMapperFiler(1);
    QCOMPARE(e.selectedRows().size(), 3);
    e.SelectMapperFiler(3); // invert everything: nothing
    QVERIFY(e.selectedRows().isEmpty());
    QVERIFY(e.Filnavn.isEmpty());
    // Row 1 alone, inverted, leaves rows 0 and 2.
    e.selectRow(1);
    e.SelectMapperFiler(3);
    QCOMPARE(e.selectedRows(), QList<int>({0, 2}));
    // selectFile replaces the earlier selection with the one row of that path.
    e.selectFile(dir.path() + QStringLiteral("/b.txt"));
    QCOMPARE(e.selectedRows(), QList<int>({1}));
    e.SelectMapperFiler(2);
    // With nothing selected, infoStruktur2 falls back to the listed folder for Bibmappe and leaves
    // Filnavn empty.
    e.infoStruktur2();
    QCOMPARE(e.Bibmappe, dir.path());
    QVERIFY(e.Filnavn.isEmpty());
}

void TestFolderList::udfold() {
    QTemporaryDir dir;
    const QString sub = dir.path() + QStringLiteral("/sub");
    QDir().mkdir(sub);
    QDir().mkdir(dir.path() + QStringLiteral("/vaek"));
    FakePlatform platform;
    ScriptedPrompter prompter;
    THandlinger e(platform, &prompter, QString());
    // The rows are sub (0) and vaek (1). vaek is removed on disk afterwards, so its row stays
    // until the next load.
    e.makeStruktur2(dir.path(), true, true);
    QDir(dir.path() + QStringLiteral("/vaek")).removeRecursively();
    e.selectRow(1);
    e.infoStruktur2();
    QCOMPARE(e.Bibmappe, dir.path() + QStringLiteral("/vaek"));
    // Opening the vanished folder gives one message and reloads the listing, which then holds only
    // sub.
    QCOMPARE(e.udfoldFilDirectory(), TGrundfunktioner::Udfold::Missing);
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(e.Struktur2()->rowCount(), 1);
    e.selectRow(0);
    e.infoStruktur2();
    // Entering sub makes it the base folder and adds a second history entry.
    QCOMPARE(e.udfoldFilDirectory(), TGrundfunktioner::Udfold::Entered);
    QCOMPARE(e.Grundmappe, sub);
    QCOMPARE(e.mappeSL.size(), 2);
    // The folder under the mouse, or the base folder.
    QCOMPARE(e.getFocusFilDirectory(-1), sub);
}

void TestFolderList::driveMenu() {
    FakePlatform platform;
    // Five entries give three menu items, so two of the last three drive kinds never reach the
    // menu. The first entry has an empty label and shows the type name instead.
    platform.driveList = {
        {QStringLiteral("/"), QString(), QStringLiteral("fixed"), 100, 25, QStringLiteral("ext4")},
        {QStringLiteral("/tmp"), QStringLiteral("Data"), QStringLiteral("removable"), 1, 1, {}},
        {QStringLiteral("/"), QStringLiteral("Net"), QStringLiteral("network"), 1, 1, {}},
        {QStringLiteral("/"), QStringLiteral("Ram"), QStringLiteral("ram"), 1, 1, {}},
        {QStringLiteral("/"), QStringLiteral("Cd"), QStringLiteral("cdrom"), 1, 1, {}}};
    THandlinger e(platform, nullptr, QString());
    const auto items = e.makeDrevTekstMenu();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).caption, QStringLiteral("Lokal disk (/)"));
    QCOMPARE(items.at(0).icon, 1);
    QCOMPARE(items.at(1).caption, QStringLiteral("Data (/tmp)"));
    QCOMPARE(items.at(1).icon, 2);
    QCOMPARE(items.at(2).caption, QStringLiteral("Diskdrev(/)"));
    QCOMPARE(items.at(2).icon, 12);
    // /home has no entry of its own, so the facts come from the first "/" entry. The expected 75
    // equals (100 − 25) × 100 / 100.
    const DriveFacts facts = e.driveFacts(QStringLiteral("/home"));
    QCOMPARE(facts.percent, 75);
    QCOMPARE(facts.fileSystem, QStringLiteral("ext4"));
    QCOMPARE(facts.typeName, QStringLiteral("Lokal disk"));
}

QTEST_GUILESS_MAIN(TestFolderList)
#include "tst_folderlist.moc"
