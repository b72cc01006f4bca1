/*
 * Checks the notebook classes against real files in a temporary folder: ProjectBook keeps a
 * project list, one folder per project with a topic list, and one text file per topic;
 * BookmarkList saves and loads bookmark records; WebLists keeps address and name pairs in groups.
 * Every ProjectBook and WebLists test passes a ScriptedPrompter, which records each message and
 * question and replays queued answers in order, so the tests can check both the wording and the
 * count of prompts. Most tests build a fresh object over files written earlier, so both the saving
 * and the loading side are covered.
 */
#include "core/editor/MemoryEditor.h"
#include "core/notebooks/Bookmarks.h"
#include "core/notebooks/ProjectBook.h"
#include "core/notebooks/WebLists.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// A failed open ends only this helper, not the calling test, so the test goes on and fails at a
// later comparison.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file gives an empty array, so comparing with it also covers the case
// where nothing was written.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using A = Prompter::Answer;

} // namespace

class TestNotebooks : public QObject {
    Q_OBJECT
private slots:
    void projectTopicText();
    void projectMessages();
    void names_data();
    void names();
    void deleteProjectKeepsTopics();
    void leaveChangedText();
    void damagedProjectList();
    void topicKeepsEncoding_data();
    void topicKeepsEncoding();
    void saveIntoReadOnlyFolderKeepsOldFile();

    void bookmarkNumbers();
    void bookmarkFileRoundTrip();
    void bookmarkDamagedFile_data();
    void bookmarkDamagedFile();
    void bookmarkSelect();

    void webPairs();
    void webEditsByRow();
    void webSortWithDuplicates();
    void webGroups();
    void webOddList();
    void urlCheck_data();
    void urlCheck();
    void duplicatesMessage();
};

// The root is a subfolder that does not exist yet; load() must create it before any project is
// added.
void TestNotebooks::projectTopicText() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.filePath("Projekter"), p);
    book.load();
    QVERIFY(QFileInfo(dir.filePath("Projekter")).isDir());
    QVERIFY(book.createProject("A"));
    QCOMPARE(book.currentProject(), QString("A"));
    QVERIFY(book.createTopic("T"));
    QCOMPARE(book.currentTopic(), QString("T"));
    QVERIFY(book.saveText("linje 1\r\nlinje 2"));
    QCOMPARE(TextFile::readLines(dir.filePath("Projekter/Projekter.txt")), QStringList{"A"});
    QCOMPARE(TextFile::readLines(dir.filePath("Projekter/A/Emnefil.txt")), QStringList{"T"});
    // Text is written byte for byte, so the CRLF line ends passed to saveText stay on disk.
    QCOMPARE(readBytes(dir.filePath("Projekter/A/T.txt")), QByteArray("linje 1\r\nlinje 2"));

    // A second book over the same folder shows that the project list, topic list and topic text
    // can all be read back, and that doing so raises no message.
    ProjectBook again(dir.filePath("Projekter"), p);
    again.load();
    again.openProject("A");
    QCOMPARE(again.topics(), QStringList{"T"});
    QCOMPARE(again.chooseTopic("T"), QString("linje 1\r\nlinje 2"));
    QVERIFY(p.messages.isEmpty());

    // Written into a document as several lines at the caret.
    MemoryEditor doc("før|efter");
    // Selects the single bar character at offset 3, so the replacement lands between "før" and
    // "efter" and its CRLF turns into a single newline in the editor.
    doc.setSelection(3, 1);
    doc.replaceSelection(again.chooseTopic("T"));
    QCOMPARE(doc.text(), QString("førlinje 1\nlinje 2efter"));
}

// Each refused call must add exactly one message, in the order checked at the end.
void TestNotebooks::projectMessages() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    bool clear = false;
    QVERIFY(!book.createTopic("T"));
    QVERIFY(!book.createProject("  "));
    QVERIFY(book.createProject("A"));
    // A duplicate name sets the out flag and leaves no current project, as the next check shows.
    QVERIFY(!book.createProject("A", &clear));
    QVERIFY(clear);
    QVERIFY(book.currentProject().isEmpty());
    // "a" differs from "A" only in case and is still accepted, so name comparison is
    // case-sensitive.
    QVERIFY(book.createProject("a")); // case counts
    QVERIFY(!book.createTopic(""));
    QVERIFY(book.createTopic("T"));
    QVERIFY(!book.createTopic("T"));
    QCOMPARE(p.messages,
             (QStringList{"Vælg et projekt og prøv igen!", "Der mangler et projektnavn!",
                          "Projektet eksisterer allerede!\rGiv det et nyt navn.", "Der mangler et emnenavn!",
                          "Emnenavnet eksisterer allerede!\rGiv det et nyt navn."}));
}

// The topic column says whether the name is tried as a topic (inside project P) or as a project;
// the last two rows clash with the list file names, the first of them only when case is ignored.
void TestNotebooks::names_data() {
    QTest::addColumn<bool>("topic");
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << false << "a/b";
    QTest::newRow("backslash") << true << "a\\b";
    QTest::newRow("dotdot") << false << "..";
    QTest::newRow("parent path") << true << "../x";
    QTest::newRow("control") << true << QString("a\tb");
    QTest::newRow("project list") << false << "projekter.txt";
    QTest::newRow("topic list") << true << "Emnefil";
}

void TestNotebooks::names() {
    QFETCH(bool, topic);
    QFETCH(QString, name);
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    if (topic) {
        QVERIFY(book.createProject("P"));
        QVERIFY(!book.createTopic(name));
        QVERIFY(book.topics().isEmpty());
    } else {
        QVERIFY(!book.createProject(name));
        QVERIFY(book.projects().isEmpty());
    }
    QCOMPARE(p.messages.size(), 1);
    // A refused topic leaves just project P's folder and the project list (2 entries); a refused
    // project leaves the root empty.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), topic ? 2 : 0);
}

void TestNotebooks::deleteProjectKeepsTopics() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    QVERIFY(book.createProject("A"));
    QVERIFY(book.createTopic("T"));
    QVERIFY(book.saveText("x"));
    // The answers are used one per question: No refuses the first topic deletion, Yes allows the
    // second, Closed refuses the first project deletion, and Yes allows the second.
    p.answers = {A::No, A::Yes, A::Closed, A::Yes};
    QVERIFY(!book.deleteTopic());
    QVERIFY(book.deleteTopic());
    QVERIFY(!QFile::exists(dir.filePath("A/T.txt")));
    QVERIFY(book.createTopic("U"));
    QVERIFY(book.saveText("y"));
    QVERIFY(!book.deleteProject());
    QVERIFY(book.deleteProject());
    QVERIFY(book.projects().isEmpty());
    // Deleting a project only drops it from the list; its folder and topic files stay, so
    // re-creating "A" below shows topic "U" again.
    QVERIFY(QFile::exists(dir.filePath("A/U.txt")));
    // Four questions were asked, the two about the topic first, so index 3 is the second question
    // about the project.
    QCOMPARE(p.asked.at(0), QString("\nSkal emnet \"T\" slettes permanent?"));
    QCOMPARE(p.asked.at(3), QString("\nSkal projektet \"A\" slettes permanent?"));
    QVERIFY(book.createProject("A"));
    QCOMPARE(book.topics(), QStringList{"U"});
    // An empty project's folder goes.
    QVERIFY(book.createProject("B"));
    p.answers = {A::Yes};
    QVERIFY(book.deleteProject());
    QVERIFY(!QFileInfo::exists(dir.filePath("B")));
}

void TestNotebooks::leaveChangedText() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    QVERIFY(book.createProject("A"));
    QVERIFY(book.createTopic("T"));
    // An unchanged text never asks, whatever text is passed.
    QVERIFY(book.mayLeaveText(false, "ignored"));
    QVERIFY(p.asked.isEmpty());
    // Closed keeps the user on the text (false); No lets them leave without saving; Yes saves the
    // draft and then lets them leave.
    p.answers = {A::Closed, A::No, A::Yes};
    QVERIFY(!book.mayLeaveText(true, "kladde"));
    QVERIFY(book.mayLeaveText(true, "kladde"));
    QVERIFY(!QFile::exists(dir.filePath("A/T.txt")));
    QVERIFY(book.mayLeaveText(true, "kladde"));
    QCOMPARE(readBytes(dir.filePath("A/T.txt")), QByteArray("kladde"));
    QCOMPARE(p.asked.first(), QString("\nSkal teksten til emnet \"T\" gemmes?"));
}

void TestNotebooks::damagedProjectList() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("Projekter.txt"), "God\r\n../ond\r\n\r\nGod\r\nAnden\r\n");
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    QCOMPARE(book.projects(), (QStringList{"God", "Anden"}));
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages.first().contains("Projekter.txt"));
    QVERIFY(p.messages.first().contains("2, 4"));
}

void TestNotebooks::topicKeepsEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("after");
    // Each row gives a topic file's original bytes and the bytes expected after saving new text;
    // the row names give the encoding.
    QTest::newRow("1252") << QByteArray("gl\xe6"
                                        "de")
                          << QByteArray("\xc6\xd8\xc5\xe6\xf8\xe5");
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbfgl\xc3\xa6"
                                            "de")
                              << QByteArray("\xef\xbb\xbf\xc3\x86\xc3\x98\xc3\x85\xc3\xa6\xc3\xb8\xc3\xa5");
    QTest::newRow("utf16be") << QByteArray("\xfe\xff\0a", 4)
                             << QByteArray("\xfe\xff\0\xc6\0\xd8\0\xc5\0\xe6\0\xf8\0\xe5", 14);
}

// The file is overwritten behind the book, and chooseTopic reads it again, so saveText must write
// in the encoding found in that file, including any byte order mark.
void TestNotebooks::topicKeepsEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    QVERIFY(book.createProject("A"));
    QVERIFY(book.createTopic("T"));
    writeBytes(dir.filePath("A/T.txt"), bytes);
    book.chooseTopic("T");
    QVERIFY(book.saveText("ÆØÅæøå"));
    QCOMPARE(readBytes(dir.filePath("A/T.txt")), after);
}

void TestNotebooks::saveIntoReadOnlyFolderKeepsOldFile() {
    // Permission bits do not stop the root user, so the refusal under test could not happen.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    ScriptedPrompter p;
    ProjectBook book(dir.path(), p);
    book.load();
    QVERIFY(book.createProject("A"));
    QVERIFY(book.createTopic("T"));
    QVERIFY(book.saveText("gammel"));
    // The folder is made read-only and the file too, so neither replacing nor rewriting the file
    // can succeed.
    QFile::setPermissions(dir.filePath("A"), QFile::ReadOwner | QFile::ExeOwner);
    QFile::setPermissions(dir.filePath("A/T.txt"), QFile::ReadOwner);
    QVERIFY(!book.saveText("ny"));
    // Write access is restored before the check, as the temporary folder cannot be removed while
    // its contents are locked.
    QFile::setPermissions(dir.filePath("A"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(readBytes(dir.filePath("A/T.txt")), QByteArray("gammel"));
    QCOMPARE(p.messages.size(), 1);
}

// Numbers are not renumbered on removal: "/c" keeps 3, and the new row takes the row count (3) as
// its number, so "3" appears twice; selected() points at the row just added.
void TestNotebooks::bookmarkNumbers() {
    BookmarkList l;
    l.add("/a.html", 1, "x");
    l.add("/b.html", 2, "y");
    l.add("/c.html", 3, "z");
    l.removeAt(1);
    l.add("/d.html", 4, "w");
    QStringList numbers;
    for (const Bookmark& b : l.rows())
        numbers << b.number;
    QCOMPARE(numbers, (QStringList{"1", "3", "3"}));
    QCOMPARE(l.selected(), 2);
    QVERIFY(l.changed());
    // The icon kind is decided by the extension without regard to case; a name with no extension
    // gives "other".
    QCOMPARE(BookmarkList::iconKind("/x/A.HTML"), QString("html"));
    QCOMPARE(BookmarkList::iconKind("/x/noext"), QString("other"));
}

void TestNotebooks::bookmarkFileRoundTrip() {
    QTemporaryDir dir;
    const QString file = dir.filePath("bookmarkliste.txt");
    BookmarkList l;
    // The text has a newline, a literal backslash-n, a CRLF and a trailing backslash, so saving
    // must escape it to keep each field on its own line.
    const QString tricky = QStringLiteral("linje 1\nC:\\sti\\n\r\nÆØÅæøå\\");
    l.add("/sti/æble.html", 12, tricky);
    l.add("", 0, "");
    QVERIFY(l.save(file));
    QVERIFY(!l.changed());
    // Three lines per bookmark, document, position and text, even for the empty bookmark: 2 × 3 =
    // 6.
    QCOMPARE(TextFile::readLines(file).size(), 6);

    BookmarkList back;
    back.add("/først.txt", 5, "før");
    QString problem;
    // With false the loaded rows are appended after the existing one, so the file's two rows
    // become rows 1 and 2, and the last one is numbered 3.
    back.load(file, false, &problem);
    QVERIFY(problem.isEmpty());
    QCOMPARE(back.count(), 3);
    QCOMPARE(back.rows().at(1).text, tricky);
    QCOMPARE(back.rows().at(1).document, QString("/sti/æble.html"));
    QCOMPARE(back.rows().at(2).number, QString("3"));
    QVERIFY(back.changed());
    // With true the list is replaced and counts as unchanged, since it now matches the file.
    back.load(file, true, &problem);
    QCOMPARE(back.count(), 2);
    QVERIFY(!back.changed());
}

void TestNotebooks::bookmarkDamagedFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("skipped");
    // A bookmark takes three lines, so the fourth line starts an incomplete record and is skipped;
    // in the second row a position that is not a number stops reading, and every line from there
    // to the end is reported.
    QTest::newRow("four lines") << QByteArray("/a\r\nt\r\n7\r\n/b\r\n") << 1 << "linje 4.";
    QTest::newRow("position abc") << QByteArray("/a\r\nt\r\n7\r\n/b\r\nu\r\nabc\r\n/c\r\nv\r\n9\r\n") << 1
                                  << "linje 4, 5, 6, 7, 8, 9.";
}

void TestNotebooks::bookmarkDamagedFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(QString, skipped);
    QTemporaryDir dir;
    writeBytes(dir.filePath("b.txt"), bytes);
    BookmarkList l;
    QString problem;
    l.load(dir.filePath("b.txt"), true, &problem);
    QCOMPARE(l.count(), rows);
    QVERIFY2(problem.endsWith(skipped), qPrintable(problem));
}

void TestNotebooks::bookmarkSelect() {
    MemoryEditor e("abc Hus def");
    Bookmark b;
    b.position = 4;
    b.text = "hus";
    // The text matches regardless of case, and the selection takes the editor's own spelling.
    QVERIFY(BookmarkList::selectInEditor(e, b));
    QCOMPARE(e.selectedText(), QString("Hus"));
    b.text = "hat";
    // On a mismatch the call returns false but still selects the bookmark's length (3) from its
    // position.
    QVERIFY(!BookmarkList::selectInEditor(e, b));
    QCOMPARE(e.selectionStart(), 4);
    QCOMPARE(e.selectionLength(), 3);
    MemoryEditor two("a\nbc");
    b.position = 0;
    b.text = "a\nb";
    // The match may cross a newline in the editor.
    QVERIFY(BookmarkList::selectInEditor(two, b));
}

void TestNotebooks::webPairs() {
    QTemporaryDir dir;
    // The file alternates an address line with a short-name line.
    writeBytes(dir.filePath("webliste.txt"), "http://a.dk/\r\na\r\nhttp://b.dk/\r\nb\r\n");
    ScriptedPrompter p;
    WebLists w(dir.path(), p);
    w.load({});
    QCOMPARE(w.names(), (QStringList{"a", "b"}));
    QCOMPARE(w.addressFor("b"), QString("http://b.dk/"));
    // A name that is not in the list but is itself a valid address is returned unchanged.
    QCOMPARE(w.addressFor("https://c.dk"), QString("https://c.dk"));
    QVERIFY(!w.addEntry("", "x", false));
    QVERIFY(!w.addEntry("ftp://x", "x", false));
    // A blank short name is refused only in this call, where the flag is true.
    QVERIFY(!w.addEntry("https://c.dk", " ", true));
    QVERIFY(w.addEntry("https://c.dk", "c", false));
    QCOMPARE(p.messages, (QStringList{"Der mangler en webadresse.", "Der mangler en gyldig webadresse!",
                                      "Der mangler et kort navn!"}));
    // The accepted entry is saved right away, making three pairs, or six lines.
    QCOMPARE(TextFile::readLines(dir.filePath("webliste.txt")).size(), 6);
}

void TestNotebooks::webEditsByRow() {
    QTemporaryDir dir;
    // A short name equal to another entry's address.
    writeBytes(dir.filePath("webliste.txt"), "http://x.dk/\r\nhttp://y.dk/\r\nhttp://y.dk/\r\ny\r\n"
                                             "http://z.dk/\r\nz\r\n");
    ScriptedPrompter p;
    WebLists w(dir.path(), p);
    w.load({});
    p.answers = {A::Yes};
    // Rows are removed by index, so the first entry goes even though its name equals the next
    // entry's address.
    QVERIFY(w.removeRows({0}));
    QCOMPARE(w.names(), (QStringList{"y", "z"}));
    QCOMPARE(w.entries().first().address, QString("http://y.dk/"));
    // editRow needs exactly one selected row; both two rows and none are refused.
    QVERIFY(!w.editRow({0, 1}, "http://n.dk", "n"));
    QVERIFY(!w.editRow({}, "http://n.dk", "n"));
    QVERIFY(w.editRow({1}, "http://n.dk", "n"));
    QCOMPARE(w.entries().at(1).address, QString("http://n.dk"));
    QVERIFY(!w.moveUp(0));
    QVERIFY(!w.moveDown(1));
    QVERIFY(w.moveDown(0));
    QCOMPARE(w.names(), (QStringList{"n", "y"}));
    // Moving a row rewrites the list file at once.
    QCOMPARE(TextFile::readLines(dir.filePath("webliste.txt")),
             (QStringList{"http://n.dk", "n", "http://y.dk/", "y"}));
    QVERIFY(!w.removeRows({}));
    QCOMPARE(p.messages.last(), QString("Der er ikke valgt elementer!"));
}

void TestNotebooks::webSortWithDuplicates() {
    QTemporaryDir dir;
    // File order is B, a, b, A; names equal apart from case keep that order after sorting, giving
    // a before A and B before b.
    writeBytes(dir.filePath("webliste.txt"),
               "http://2.dk/\r\nB\r\nhttp://1.dk/\r\na\r\nhttp://3.dk/\r\nb\r\nhttp://4.dk/\r\nA\r\n");
    ScriptedPrompter p;
    WebLists w(dir.path(), p);
    w.load({});
    w.sortByName();
    QStringList got;
    for (const WebEntry& e : w.entries())
        got << e.name + " " + e.address;
    QCOMPARE(got, (QStringList{"a http://1.dk/", "A http://4.dk/", "B http://2.dk/", "b http://3.dk/"}));
}

void TestNotebooks::webGroups() {
    QTemporaryDir dir;
    ScriptedPrompter p;
    WebLists w(dir.path(), p);
    w.load({});
    QVERIFY(!w.addGroup(""));
    QVERIFY(!w.addGroup("../x"));
    QVERIFY(w.addGroup("Nyheder"));
    QVERIFY(w.makeCurrent("Nyheder"));
    // Group names are matched with case.
    QVERIFY(!w.makeCurrent("NYHEDER"));
    QVERIFY(w.addEntry("https://dr.dk", "DR", false));
    // Adding an entry to a group writes that group's own list file.
    QVERIFY(QFile::exists(dir.filePath("webliste Nyheder.txt")));
    // Renaming keeps the entries; they go to the new file at the next save, the old file stays.
    QVERIFY(w.renameGroup("Aviser"));
    QCOMPARE(w.names(), QStringList{"DR"});
    QCOMPARE(TextFile::readLines(dir.filePath("webgruppe.txt")), QStringList{"Aviser"});
    QVERIFY(w.saveEntries());
    QVERIFY(QFile::exists(dir.filePath("webliste Aviser.txt")));
    QVERIFY(QFile::exists(dir.filePath("webliste Nyheder.txt")));
    // A group whose file was never written.
    QVERIFY(w.addGroup("Tom"));
    QVERIFY(w.makeCurrent("Tom"));
    p.answers = {A::Yes};
    // Deleting a group whose file was never written still removes it and leaves no current group,
    // though it reports that the file was not found.
    QVERIFY(w.deleteGroup());
    QCOMPARE(p.asked.last(), QString("Skal programgruppen Tom slettes?"));
    QCOMPARE(p.messages.last(), QString("Filen blev ikke fundet!"));
    QCOMPARE(w.groups(), QStringList{"Aviser"});
    QVERIFY(w.group().isEmpty());
    // The store page: the current group moved away makes none current.
    QVERIFY(w.makeCurrent("Aviser"));
    // Moving the current group to the store clears the current group and writes the store list.
    w.setGroupsAndStore({}, {"Aviser"});
    QVERIFY(w.group().isEmpty());
    QCOMPARE(TextFile::readLines(dir.filePath("webLager.txt")), QStringList{"Aviser"});
}

void TestNotebooks::webOddList() {
    QTemporaryDir dir;
    // An odd number of lines leaves the last address without a name; that pair is dropped and its
    // line reported.
    writeBytes(dir.filePath("webliste.txt"), "http://a.dk/\r\na\r\nhttp://b.dk/\r\n");
    ScriptedPrompter p;
    WebLists w(dir.path(), p);
    w.load({});
    QCOMPARE(w.names(), QStringList{"a"});
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages.first().endsWith("linje 3."));
}

void TestNotebooks::urlCheck_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("ok");
    // Only http and https addresses with a host and no blanks pass.
    QTest::newRow("http") << "http://example.dk" << true;
    QTest::newRow("https path") << "https://example.dk/a?b=c" << true;
    QTest::newRow("no scheme") << "example.dk" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "http://" << false;
    QTest::newRow("option") << "--help" << false;
    QTest::newRow("blank inside") << "http://a b.dk" << false;
}

void TestNotebooks::urlCheck() {
    QFETCH(QString, url);
    QFETCH(bool, ok);
    QCOMPARE(WebLists::isValidUrl(url), ok);
}

void TestNotebooks::duplicatesMessage() {
    // Zero has its own wording; one and larger counts differ in the ending of the noun.
    QCOMPARE(duplicatesRemovedMessage(0), QString("Der var ingen dobbeltgængere"));
    QCOMPARE(duplicatesRemovedMessage(1), QString("Der blev slettet 1 dobbeltgænger"));
    QCOMPARE(duplicatesRemovedMessage(3), QString("Der blev slettet 3 dobbeltgængere"));
}

QTEST_GUILESS_MAIN(TestNotebooks)
#include "tst_notebooks.moc"
