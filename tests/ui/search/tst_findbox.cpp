/*
 * Tests the find box (Tfindform) against FakeFindHost, a set of open documents held in memory that
 * records opened files, position reports and help requests. init creates a new host, prompter,
 * command table and box for each test, and cleanup deletes them. The temporary folder holding the
 * options file belongs to the test object, so it is shared by all tests. Commands go through run,
 * which refreshes the enabled states and requires the action to be enabled before triggering it.
 * Hits are read back from the box's tree by rows, as "name|offset|line" strings.
 */
#include "core/editor/FileTypeList.h"
#include "core/editor/MemoryEditor.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "ui/common/CommandTable.h"
#include "ui/search/FindHost.h"
#include "ui/search/Tfindform.h"
#include "ui/structures/PageSearch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Open documents held in memory; opening a file makes a document of it unless refused.
class FakeFindHost : public FindHost {
public:
    // An empty name marks an unsaved document, which is then known only by its caption.
    struct Doc {
        QString name;
        QString caption;
        std::unique_ptr<MemoryEditor> editor;
    };
    // Each editor lives on the heap, so a reference returned by add stays valid when later calls
    // to add make the vector grow.
    std::vector<Doc> docs;
    // Index into docs of the active document; -1 means none.
    int active = -1;
    QStringList opened;
    bool refuse = false; // the dispatcher hands the file to another program
    // Counts calls to showPosition.
    int positionReports = 0;
    QStringList help;
    QString folder;

    MemoryEditor& add(const QString& name, const QString& caption, const QString& text) {
        docs.push_back({name, caption, std::make_unique<MemoryEditor>(text)});
        // Each added document becomes the active one.
        active = int(docs.size()) - 1;
        return *docs.back().editor;
    }
    QList<Document> documents() const override {
        QList<Document> out;
        for (const Doc& d : docs)
            out.append({d.name.isEmpty() ? d.caption : d.name, d.editor.get()});
        return out;
    }
    void openFile(const QString& fileName) override {
        // Every request is recorded, including refused ones and files that are already open.
        opened.append(fileName);
        if (refuse)
            return;
        // A file that is already open is only activated, not read again.
        for (int i = 0; i < int(docs.size()); ++i)
            if (docs[i].name == fileName) {
                active = i;
                return;
            }
        QFile f(fileName);
        f.open(QIODevice::ReadOnly);
        QString text = TextFile::decode(f.readAll()).text;
        // Turning CRLF into LF keeps offsets at one character per line break: "one\r\ntwo hit\r\n"
        // becomes "one\ntwo hit\n", so "hit" starts at offset 8.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        add(fileName, QFileInfo(fileName).fileName(), text);
    }
    // Only unsaved documents match, since a saved document is found by its name.
    bool activateCaption(const QString& caption) override {
        for (int i = 0; i < int(docs.size()); ++i)
            if (docs[i].name.isEmpty() && docs[i].caption == caption) {
                active = i;
                return true;
            }
        return false;
    }
    QString activeName() const override {
        if (active < 0)
            return {};
        return docs[active].name.isEmpty() ? docs[active].caption : docs[active].name;
    }
    Editor* activeEditor() const override { return active < 0 ? nullptr : docs[active].editor.get(); }
    void showPosition() override { ++positionReports; }
    QString startFolder() const override { return folder; }
    // Each request is stored as "s/t", for example "Information/Findboksen".
    void HelpInfo(const QString& s, const QString& t) override { help.append(s + u'/' + t); }
};

} // namespace

class TestFindBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findAndReplaceInOpenDocuments();
    void emptyTextKeepsRows();
    void showSelected();
    void openAllStopsAtAGoneDocument();
    void removeAndClear();
    void enabledRules();
    void folderSearch();
    void folderButtonAndHelp();
    void settings();
    void pageSearchSharesTheWordRule();

private:
    QStringList rows() const;
    void run(const char* id);
    // Lives for the whole test object, so files written by one test stay there for later tests;
    // init uses its path as the host's start folder.
    QTemporaryDir m_dir;
    FakeFindHost* m_host = nullptr;
    ScriptedPrompter* m_prompter = nullptr;
    CommandTable* m_commands = nullptr;
    Tfindform* m_box = nullptr;
    FileTypeList m_types;
};

void TestFindBox::init() {
    m_host = new FakeFindHost;
    m_host->folder = m_dir.path();
    m_prompter = new ScriptedPrompter;
    m_commands = new CommandTable;
    // The Skjult entry is marked false, and the settings test expects the filter to hold only the
    // other two entries.
    m_types.setEntries({{QStringLiteral("Hjemmeside"), QStringLiteral("*.html"), true},
                        {QStringLiteral("Skjult"), QStringLiteral("*.asp"), false},
                        {QStringLiteral("Tekst"), QStringLiteral("*.txt"), true}});
    m_box = new Tfindform(*m_host, *m_prompter, *m_commands, m_types, 0,
                          m_dir.path() + QStringLiteral("/findoptions.txt"));
}

void TestFindBox::cleanup() {
    // The box goes first, before the host, prompter and command table that were passed to its
    // constructor.
    delete m_box;
    delete m_commands;
    delete m_prompter;
    delete m_host;
}

QStringList TestFindBox::rows() const {
    QStringList out;
    QTreeWidget* list = m_box->hitList();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list->topLevelItem(i);
        out.append(it->text(0) + u'|' + it->text(1) + u'|' + it->text(2));
    }
    return out;
}

void TestFindBox::run(const char* id) {
    m_commands->updateEnabled();
    // All find box commands have ids beginning with "find.".
    QAction* a = m_commands->action(QStringLiteral("find.") + QLatin1String(id));
    QVERIFY(a);
    // A failed check ends only run; the failure is recorded and the calling test goes on to its
    // next line.
    QVERIFY2(a->isEnabled(), id);
    a->trigger();
}

void TestFindBox::findAndReplaceInOpenDocuments() {
    MemoryEditor& saved =
        m_host->add(QStringLiteral("/site/a.html"), QStringLiteral("a.html"), QStringLiteral("aaa\nxa"));
    MemoryEditor& unsaved = m_host->add({}, QStringLiteral("Dokument1"), QStringLiteral("bab"));
    saved.setCaret(4);
    m_box->findEdit()->setEditText(QStringLiteral("a"));
    m_box->replaceEdit()->setEditText(QStringLiteral("aa"));
    // Each row shows a hit's offset and line in the text as it stands after that replacement.
    // "aaa\nxa" gives "aaaa" at 0, "aaaaa" at 2, "aaaaaa" at 4, then "xaa" at 6+1+1=8; "bab" gives
    // "baab" at 1, so there are five rows.
    run("erstatAabne");
    QCOMPARE(rows(), (QStringList{"/site/a.html|0|aaaa", "/site/a.html|2|aaaaa", "/site/a.html|4|aaaaaa",
                                  "/site/a.html|8|xaa", "Dokument1|1|baab"}));
    QCOMPARE(saved.text(), QStringLiteral("aaaaaa\nxaa"));
    // The caret stays at its old offset, and all replacements in one document form a single undo
    // step.
    QCOMPARE(saved.caretOffset(), 4);
    QCOMPARE(saved.undoSteps(), 1);
    QCOMPARE(unsaved.text(), QStringLiteral("baab"));
    QCOMPARE(m_box->fTekst(), QStringLiteral("aa"));
    QCOMPARE(m_box->findChild<QLabel*>(QStringLiteral("countdis"))->text(), QStringLiteral("5"));
    // The texts are remembered once each.
    run("findAabne");
    QCOMPARE(m_box->findEdit()->count(), 1);
    QCOMPARE(m_box->replaceEdit()->count(), 1);
    // The new search replaces the list: "aaaaaa\nxaa" holds 8 a's and "baab" holds 2, giving 10
    // rows, while each combo box still holds its text only once.
    QCOMPARE(m_box->count(), 10);
}

void TestFindBox::emptyTextKeepsRows() {
    m_host->add({}, QStringLiteral("Dokument1"), QStringLiteral("abc ab"));
    m_box->findEdit()->setEditText(QStringLiteral("ab"));
    m_box->findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true); // "Kun hele ord"
    m_box->Find(false);
    // With whole words only, the "ab" inside "abc" is skipped and only offset 4 is found.
    QCOMPARE(rows(), QStringList{"Dokument1|4|abc ab"});
    m_box->findEdit()->setEditText(QString());
    // With an empty find text, neither Find nor FindSD changes the list.
    m_box->Find(false);
    m_box->FindSD(false);
    QCOMPARE(rows().size(), 1);
}

void TestFindBox::showSelected() {
    const QString file = m_dir.path() + QStringLiteral("/show.html");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is written with CRLF line ends; the host's openFile turns them into LF, so the hit
    // stays at offset 8.
    f.write("one\r\ntwo hit\r\n");
    f.close();
    m_host->add({}, QStringLiteral("Dokument1"), QStringLiteral("no hit here"));
    // InsertInDis adds a row directly from a name, a line and an offset.
    m_box->InsertInDis(file, QStringLiteral("two hit"), 8);
    m_box->InsertInDis(QStringLiteral("Dokument1"), QStringLiteral("no hit here"), 3);
    m_box->findEdit()->setEditText(QStringLiteral("hit"));
    m_box->Find(false); // FTekst = "hit"; the open document's row replaces the list
    QCOMPARE(rows(), QStringList{"Dokument1|3|no hit here"});
    // Find dropped the file row, so it is added again and becomes row 1.
    m_box->InsertInDis(file, QStringLiteral("two hit"), 8);

    // A file row: opened through the dispatcher, the hit selected, the editor focused.
    m_box->hitList()->setCurrentItem(m_box->hitList()->topLevelItem(1));
    run("visValgte");
    QCOMPARE(m_host->opened, QStringList{file});
    // The file was opened by openFile, so the active editor is the one created there.
    MemoryEditor* e = static_cast<MemoryEditor*>(m_host->activeEditor());
    QCOMPARE(m_host->activeName(), file);
    QCOMPARE(e->selectionStart(), 8);
    QCOMPARE(e->selectedText(), QStringLiteral("hit"));
    QVERIFY(e->hasFocus());
    QCOMPARE(m_host->positionReports, 1);

    // An unsaved document by its caption, by double-click.
    QTreeWidgetItem* first = m_box->hitList()->topLevelItem(0);
    m_box->hitList()->setCurrentItem(first);
    // Emitting the signal acts like a double-click on the row.
    emit m_box->hitList()->itemDoubleClicked(first, 0);
    QCOMPARE(m_host->activeName(), QStringLiteral("Dokument1"));
    QCOMPARE(m_host->activeEditor()->selectedText(), QStringLiteral("hit"));

    // The dispatcher refuses the file: nothing is selected in the document that stays active.
    m_host->refuse = true;
    // The caret is set first, so any selection made by showSelected would show in selectionLength.
    m_host->activeEditor()->setCaret(0);
    m_box->hitList()->setCurrentItem(m_box->hitList()->topLevelItem(1));
    m_box->showSelected();
    QCOMPARE(m_host->activeName(), QStringLiteral("Dokument1"));
    QCOMPARE(m_host->activeEditor()->selectionLength(), 0);

    // A row whose document is gone is removed when shown.
    m_box->InsertInDis(QStringLiteral("Dokument9"), QStringLiteral("x"), 0);
    m_box->hitList()->setCurrentItem(m_box->hitList()->topLevelItem(2));
    m_box->showSelected();
    // The Dokument9 row matches no document and is removed, so three rows become two.
    QCOMPARE(m_box->count(), 2);
}

void TestFindBox::openAllStopsAtAGoneDocument() {
    QStringList files;
    for (const char* name : {"o1.txt", "o2.txt"}) {
        const QString path = m_dir.path() + u'/' + QLatin1String(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("xx find\n");
        files.append(path);
    }
    m_box->findEdit()->setEditText(QStringLiteral("find"));
    // With no documents open, Find only sets the search text, which the later opening uses to
    // select "find".
    m_box->Find(false); // no documents: FTekst set, list empty
    m_box->InsertInDis(files[0], QStringLiteral("xx find"), 3);
    m_box->InsertInDis(files[1], QStringLiteral("xx find"), 3);
    // Both files are opened in row order; the last one opened stays active with "find" selected.
    run("aabenAlle");
    QCOMPARE(m_host->opened, files);
    QCOMPARE(m_host->activeName(), files[1]);
    QCOMPARE(m_host->activeEditor()->selectedText(), QStringLiteral("find"));
    m_box->InsertInDis(QStringLiteral("Dokument7"), QStringLiteral("gone"), 0);
    m_box->InsertInDis(files[0], QStringLiteral("xx find"), 3);
    m_host->opened.clear();
    // The rows are files[0], files[1], Dokument7, files[0]. The walk opens the first two, removes
    // the Dokument7 row and stops there, so the last row is not opened and four rows become three.
    m_box->openAll();
    QCOMPARE(m_host->opened, files);
    QCOMPARE(m_box->count(), 3); // the gone row removed, the walk stopped there
}

void TestFindBox::removeAndClear() {
    m_box->InsertInDis(QStringLiteral("a"), QStringLiteral("x"), 0);
    m_box->InsertInDis(QStringLiteral("b"), QStringLiteral("y"), 1);
    m_box->hitList()->setCurrentItem(m_box->hitList()->topLevelItem(0));
    // The current row is removed and the count label follows the list.
    run("fjernValgte");
    QCOMPARE(rows(), QStringList{"b|1|y"});
    QCOMPARE(m_box->findChild<QLabel*>(QStringLiteral("countdis"))->text(), QStringLiteral("1"));
    m_box->findEdit()->setEditText(QStringLiteral("f"));
    m_box->replaceEdit()->setEditText(QStringLiteral("r"));
    // sletAlt empties the list and both edit texts.
    run("sletAlt");
    QCOMPARE(m_box->count(), 0);
    QCOMPARE(m_box->findEdit()->currentText(), QString());
    QCOMPARE(m_box->replaceEdit()->currentText(), QString());
    QCOMPARE(m_box->findChild<QLabel*>(QStringLiteral("countdis"))->text(), QStringLiteral("0"));
}

void TestFindBox::enabledRules() {
    // The states are refreshed before each read, so every check sees the box as it is at that
    // moment.
    auto enabled = [&](const char* id) {
        m_commands->updateEnabled();
        return m_commands->action(QStringLiteral("find.") + QLatin1String(id))->isEnabled();
    };
    // With no text, no document and no rows, only rydfind is on among the commands checked.
    QVERIFY(!enabled("findAabne"));
    QVERIFY(!enabled("findMappe"));
    QVERIFY(!enabled("aabenAlle"));
    QVERIFY(!enabled("visValgte"));
    QVERIFY(enabled("rydfind"));
    m_box->findEdit()->setEditText(QStringLiteral("x"));
    // findAabne needs both a find text and an open document, while findMappe needs only the text.
    QVERIFY(!enabled("findAabne")); // no document open
    QVERIFY(enabled("findMappe"));
    m_host->add({}, QStringLiteral("Dokument1"), QStringLiteral("x"));
    QVERIFY(enabled("findAabne"));
    QVERIFY(enabled("erstatAabne"));
    m_box->InsertInDis(QStringLiteral("Dokument1"), QStringLiteral("x"), 0);
    QVERIFY(enabled("aabenAlle"));
    QVERIFY(enabled("sletAlt"));
    // visValgte needs a current row; aabenAlle and sletAlt only need rows.
    QVERIFY(!enabled("visValgte"));
    m_box->hitList()->setCurrentItem(m_box->hitList()->topLevelItem(0));
    QVERIFY(enabled("visValgte"));
    QVERIFY(enabled("fjernValgte"));
}

void TestFindBox::folderSearch() {
    const QString folder = m_dir.path() + QStringLiteral("/site");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder + u'/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // The literal is split because a hex escape would otherwise take in the following 'd', which
    // is a hex digit; this page stores the word as single bytes rather than UTF-8.
    put(QStringLiteral("b.html"), "<p>r\xF8"
                                  "dgr\xF8"
                                  "d</p>\n");
    put(QStringLiteral("a.txt"), "rødgrød\n");
    // The upper-case copy is also a hit, so the folder search ignores case.
    put(QStringLiteral("sub/c.html"), "RØDGRØD\n");
    m_box->setMappe(folder);
    // setMappe adds a trailing slash.
    QCOMPARE(m_box->mappe(), folder + u'/');
    m_box->findEdit()->setEditText(QStringLiteral("rødgrød"));
    // Filter "Hjemmeside (*.html)": only the folder's own .html files.
    QSignalSpy done(&m_box->folderSearch(), &Search::FolderSearch::finished);
    run("findMappe");
    QVERIFY(done.wait(10000));
    // The hit is at offset 3, after "<p>".
    QCOMPARE(rows(), QStringList{folder + QStringLiteral("/b.html|3|<p>rødgrød</p>")});
    // All file types and the sub-folders.
    m_box->findChild<QCheckBox*>(QStringLiteral("undermappeCheck"))->setChecked(true);
    m_box->findChild<QCheckBox*>(QStringLiteral("filtyperCheck"))->setChecked(true);
    m_box->FindSD();
    QVERIFY(done.wait(10000));
    QCOMPARE(rows(), (QStringList{folder + QStringLiteral("/a.txt|0|rødgrød"),
                                  folder + QStringLiteral("/b.html|3|<p>rødgrød</p>"),
                                  folder + QStringLiteral("/sub/c.html|0|RØDGRØD")}));
    // A folder that does not exist: nothing happens, the rows stay.
    m_box->setMappe(folder + QStringLiteral("/none"));
    // A folder that does not exist starts no search, so there is nothing to wait for and the three
    // rows stay.
    m_box->FindSD();
    QCOMPARE(m_box->count(), 3);
}

void TestFindBox::folderButtonAndHelp() {
    // The prompter holds one folder answer; the second "mappe" finds none left, and the test
    // treats that as a cancel.
    m_prompter->folders = QStringList{QStringLiteral("/tmp/chosen")};
    run("mappe");
    QCOMPARE(m_prompter->dialogTitles, QStringList{"Vælg søgebibliotek"});
    QCOMPARE(m_box->mappe(), QStringLiteral("/tmp/chosen/"));
    run("mappe"); // cancelled: the folder stays
    QCOMPARE(m_box->mappe(), QStringLiteral("/tmp/chosen/"));
    run("information");
    QCOMPARE(m_host->help, QStringList{"Information/Findboksen"});
}

void TestFindBox::settings() {
    const QString optfil = m_dir.path() + QStringLiteral("/findoptions.txt");
    QFile::remove(optfil);
    // The box has never been shown, so GemOpt writes no file.
    m_box->GemOpt(); // never shown: nothing written
    QVERIFY(!QFile::exists(optfil));
    // The lines "120", "80" and "1" place the box at (80, 120), top first, and check the
    // sub-folder box.
    QVERIFY(TextFile::writeLines(optfil, {QStringLiteral("120"), QStringLiteral("80"), QStringLiteral("1")}));
    m_box->showBox();
    QCOMPARE(m_box->mappe(),
             m_dir.path() + u'/'); // the active document's folder before the file box hands one
    QVERIFY(m_box->findChild<QCheckBox*>(QStringLiteral("undermappeCheck"))->isChecked());
    QCOMPARE(m_box->pos(), QPoint(80, 120));
    m_box->GemOpt();
    const QStringList lines = TextFile::readLines(optfil);
    QCOMPARE(lines.size(), 3);
    // Saving keeps the sub-folder flag on the third line.
    QCOMPARE(lines[2], QStringLiteral("1"));
    // A damaged file is ignored.
    QVERIFY(TextFile::writeLines(optfil, {QStringLiteral("top?")}));
    CommandTable commands;
    // The second box gets its own CommandTable and reads the damaged file at showBox.
    Tfindform other(*m_host, *m_prompter, commands, m_types, 1, optfil);
    other.showBox();
    QVERIFY(!other.findChild<QCheckBox*>(QStringLiteral("undermappeCheck"))->isChecked());
    // The filter holds the shown types, the main type box's entry selected.
    auto* filter = other.findChild<QComboBox*>(QStringLiteral("filterBoks"));
    // The hidden Skjult entry is left out, so two of the three types are listed.
    QCOMPARE(filter->count(), 2);
    QCOMPARE(filter->currentText(), QStringLiteral("Tekst (*.txt)"));
    other.selectFileType(0);
    QCOMPARE(filter->currentIndex(), 0);
    FileTypeList changed;
    changed.setEntries({{QStringLiteral("CSS"), QStringLiteral("*.css"), true},
                        {QStringLiteral("Hjemmeside"), QStringLiteral("*.html"), true}});
    // After a refill, the entry shown before stays selected by name: Hjemmeside moves from index 0
    // to index 1 and is still current.
    other.refillFileTypes(changed);
    QCOMPARE(filter->count(), 2);
    QCOMPARE(filter->currentText(), QStringLiteral("Hjemmeside (*.html)"));
}

// The information box's page search finds whole words by the same rule.
void TestFindBox::pageSearchSharesTheWordRule() {
    // Words are found without regard to case, including Æ; an underscore joins a word, while
    // blanks, brackets and dots separate words.
    QVERIFY(!PageSearch::containsWord(u"the abc", u"ab"));
    QVERIFY(!PageSearch::containsWord(u"_ab", u"ab"));
    QVERIFY(PageSearch::containsWord(u"x (AB).", u"ab"));
    QVERIFY(PageSearch::containsWord(u"Æble æble", u"ÆBLE"));

    // A folder large enough to be searched on several cores: the names come back complete and in
    // the folder's order, whatever the encoding of each page.
    QTemporaryDir dir;
    QStringList expected;
    // Names are padded to three digits, so sorting by name matches sorting by number. Pages with i
    // % 7 == 3 (3, 10, ..., 297) are hits, 43 in all. Odd pages are written in Windows-1252 and
    // even pages in UTF-8, and "æbler" is not a whole-word hit.
    for (int i = 0; i < 300; ++i) {
        const QString name = QStringLiteral("side%1").arg(i, 3, 10, QChar(u'0'));
        QFile f(dir.filePath(name + QStringLiteral(".html")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const bool hit = i % 7 == 3;
        const QString text =
            hit ? QStringLiteral("<p>Et Æble på siden %1</p>").arg(i) : QStringLiteral("<p>æbler</p>");
        f.write(i % 2 ? TextFile::encode(text, TextFile::Encoding::Windows1252) : text.toUtf8());
        if (hit)
            expected.append(name);
    }
    // The hits must come back in exactly the folder's order, not just as the same set.
    QCOMPARE(PageSearch::search(dir.path(), QStringLiteral("æble")), expected);
}

QTEST_MAIN(TestFindBox)
#include "tst_findbox.moc"
