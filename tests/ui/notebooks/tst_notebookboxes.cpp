/*
 * Tests the notebook boxes: the dictionary, the web panel with its group box, the project book,
 * bookmarks and the URL box, plus their installation. Each test builds its own NotebookFixture and
 * drives most commands through f.run, so each command's enabled rule is exercised too. The active
 * document is faked through FakeDocuments; tests set its editor pointer and clear it before their
 * local editor goes away. The prompter is scripted: answers are queued before a call, and the
 * recorded messages and questions are compared afterwards. Small helpers write files, catch one Qt
 * warning and send a key release.
 */
#include "NotebookFixture.h"

#include "core/editor/MemoryEditor.h"
#include "core/shell/TextFile.h"
#include "platform/LinuxPlatform.h"
#include "ui/editor/ScintillaEditor.h"
#include "ui/notebooks/NotebooksInstall.h"
#include "ui/notebooks/ProjectBookPanel.h"
#include "ui/notebooks/TbmForm.h"
#include "ui/notebooks/Tboksform.h"
#include "ui/notebooks/Tordbogform.h"
#include "ui/notebooks/Turlform1.h"
#include "ui/notebooks/WebPanel.h"
#include "ui/structures/UrlHistory.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusTipEvent>
#include <QStringListModel>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Creates the parent folders first and writes the bytes as given, so "\r\n" line ends stay in the
// file.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Qt's ambiguous-shortcut warnings collected while catchAmbiguous is installed. It is global
// because a message handler is a plain function without context.
QStringList ambiguous;

// Every other message is dropped, except a fatal one, which still aborts as it would under the
// default handler.
void catchAmbiguous(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.contains(QLatin1String("Ambiguous shortcut overload")))
        ambiguous.append(msg);
    if (type == QtFatalMsg)
        abort();
}

// Tests call this after moving the caret or selection and before reading currentWord, so the box
// gets a key release to react to.
void release(QWidget* w) {
    QKeyEvent e(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestNotebookBoxes : public QObject {
    Q_OBJECT
private slots:
    void dictionaryReadsThroughScintilla();
    void scintillaWindowAroundOffset();
    void dictionaryWindowCommands();
    void userDictionaries();
    void shortcutsByPlace();
    void webPanelVisit();
    void webPanelVisitThroughXdgOpen();
    void groupBoxPages();
    void projectBook();
    void bookmarks();
    void urlBox();
    void install();
};

void TestNotebookBoxes::dictionaryReadsThroughScintilla() {
    NotebookFixture f;
    writeFile(f.ws().ordbogBib() + "Normal/ordliste1.txt", "blåbærtærte\r\nbold\r\n");
    Tordbogform box(*f.ctx);
    box.installCommands();
    box.showBox();
    ScintillaEditor sci;
    sci.loadDocument(QStringLiteral("Æbler og blåbærgrød, tak\nfont-size 2"));
    f.documents.editor = &sci;
    box.attach(&sci, sci);
    box.setReading(true);

    sci.setCaret(13); // inside blåbærgrød, after multi-byte letters
    release(&sci);
    QCOMPARE(box.currentWord(), QString("blåbærgrød"));
    // The word itself is not in the list. The expected result is the longest start it shares with
    // a list word: "blåbær", from "blåbærgrød" and "blåbærtærte". That list word is then shown.
    box.find();
    QVERIFY(!box.foundInDictionary());
    QCOMPARE(box.foundWord(), QString("blåbær"));
    QCOMPARE(box.listWords(), QStringList{"blåbærtærte"});

    // "Udskift ord" puts the found word in place of the document's word.
    f.run("ord.udskift");
    // "blåbærgrød" gives way to the found "blåbær"; the rest of the line stays.
    QCOMPARE(sci.line(0), QString("Æbler og blåbær, tak"));
    // A double click on a list word replaces the remembered place.
    box.replaceByListWord("blåbærtærte");
    QCOMPARE(sci.line(0), QString("Æbler og blåbærtærte, tak"));
    QCOMPARE(box.currentWord(), QString("blåbærtærte"));
    QVERIFY(box.foundInDictionary());
    QVERIFY(sci.isModified());

    // A selection with one trailing blank; reading off reads nothing.
    sci.setSelection(sci.lineStart(1), 10);
    release(&sci);
    QCOMPARE(box.currentWord(), QString("font-size"));
    box.setReading(false);
    // With reading off, a caret move and a key release leave the previous word in place.
    sci.setCaret(2);
    release(&sci);
    QCOMPARE(box.currentWord(), QString("font-size"));

    // With Html chosen the code name at the caret is read.
    box.chooseStandard(1);
    box.setReading(true);
    sci.setCaret(sci.lineStart(1) + 2);
    release(&sci);
    // In Html mode the hyphen ends the name, so offset 2 inside "font-size" yields "font".
    QCOMPARE(box.currentWord(), QString("font"));
    // sci was declared after f and is destroyed first, so the pointer is cleared beforehand.
    f.documents.editor = nullptr;
}

// The adapter reads a window of the line without splitting a multi-byte letter, the same as the
// editor seam's own reading of the whole line.
void TestNotebookBoxes::scintillaWindowAroundOffset() {
    ScintillaEditor sci;
    const QString line = QStringLiteral("æøå blåbær ÆØÅ € æøå");
    sci.loadDocument(QStringLiteral("første\n") + line + QStringLiteral("\nsidste"));
    MemoryEditor mem(QStringLiteral("første\n") + line + QStringLiteral("\nsidste"));
    const int start = sci.lineStart(1);
    // Every position up to and including the line end is tried. The 40-wide windows reach past
    // both ends, so clamping is compared too.
    for (int at = 0; at <= line.size(); ++at) {
        for (const auto& [before, after] : {std::pair{0, 0}, {1, 1}, {2, 3}, {5, 40}, {40, 5}}) {
            // The out-parameters start at different values, so a call that leaves them untouched
            // cannot pass by chance.
            int i1 = -1, i2 = -2;
            const QString a = sci.lineTextAround(start + at, before, after, &i1);
            const QString b = mem.lineTextAround(start + at, before, after, &i2);
            QCOMPARE(a, b);
            QCOMPARE(i1, i2);
        }
    }
}

void TestNotebookBoxes::dictionaryWindowCommands() {
    NotebookFixture f;
    Tordbogform box(*f.ctx);
    box.installCommands();
    box.showBox();
    QCOMPARE(box.windowTitle(), QString("Ordbog: Normal"));
    QVERIFY(box.letterButtonText(27).isEmpty());
    box.setCurrentWord("øre");
    f.run("ord.indsaet");
    QCOMPARE(box.letterButtonText(27), QString("Ø"));
    QCOMPARE(box.explanationWord(), QString("øre"));
    box.explanationField()->setPlainText("Et mål for lyd\nog penge");
    f.commands.updateEnabled();
    // "ord.gem" becomes enabled once the explanation field holds text.
    QVERIFY(f.commands.action("ord.gem")->isEnabled());
    f.run("ord.gem");
    QVERIFY(QFile::exists(f.ws().ordbogBib() + "Normal/Forklaringer/øre.txt"));

    // The lookup ignores case: "ØRE" finds the entry stored as "øre" and its explanation, while
    // foundWord keeps the case that was typed.
    box.setCurrentWord("ØRE");
    QVERIFY(box.explanationText().isEmpty());
    f.run("ord.find");
    QVERIFY(box.foundInDictionary());
    QCOMPARE(box.foundWord(), QString("ØRE"));
    QCOMPARE(box.explanationText(), QString("Et mål for lyd\nog penge"));
    // The explanation file keeps one line per line of the field.
    QCOMPARE(TextFile::readLines(f.ws().ordbogBib() + "Normal/Forklaringer/øre.txt"),
             (QStringList{"Et mål for lyd", "og penge"}));
    // Inserting a word that is already present gives a message instead of a second entry.
    f.run("ord.indsaet");
    QCOMPARE(f.prompter().messages.last(), QString("Ordet var i ordbogen i forvejen."));
    box.setCurrentWord("4-takt");
    f.run("ord.indsaet");
    QCOMPARE(f.prompter().messages.size(), 2);

    // Removing the selected list word deletes its explanation.
    box.setCurrentWord("øre");
    box.find();
    // Removal works on the selected list row, so row 0 is chosen first.
    box.wordList()->setCurrentRow(0);
    f.run("ord.fjern");
    QVERIFY(box.dictionary().words(27).isEmpty());
    QVERIFY(!QFile::exists(f.ws().ordbogBib() + "Normal/Forklaringer/øre.txt"));
    QVERIFY(box.letterButtonText(27).isEmpty());

    // Closing turns reading off.
    box.openWithReading();
    // openWithReading sets both options; closeBox clears both, along with the current word.
    QVERIFY(f.options.anvendOrd && f.options.visOrdbog);
    box.closeBox();
    QVERIFY(!f.options.anvendOrd && !f.options.visOrdbog);
    QVERIFY(box.currentWord().isEmpty());
}

void TestNotebookBoxes::userDictionaries() {
    NotebookFixture f;
    // One valid folder name and one path climbing out of the folder. The second must be refused,
    // with exactly one message.
    writeFile(f.ws().ordbogBib() + "ordbogsmapper.txt", "Html Events\r\n../../etc\r\n");
    Tordbogform box(*f.ctx);
    QCOMPARE(box.userDictionaries(), QStringList{"Html Events"});
    QCOMPARE(f.prompter().messages.size(), 1); // the refused line
    box.showBox();
    // The "!" is dropped from the proposed name, and the cleaned name is put to the user; the
    // queued Yes accepts it.
    box.newNameField()->setText("Mine ord!");
    f.prompter().answers = {Prompter::Answer::Yes};
    box.makeDictionary();
    QCOMPARE(f.prompter().asked.last(),
             QString("Det nye nasvn vil blive til: \nMine ord\nKan navnet accepteres?"));
    QCOMPARE(box.dictionaryName(), QString("Mine ord"));
    // choice() is -1 for a user dictionary and 0 for Normal, as the checks below show.
    QCOMPARE(box.choice(), -1);
    QVERIFY(QFileInfo(f.ws().ordbogBib() + "Mine ord/Forklaringer").isDir());
    // "normal" is refused as taken although the existing name is "Normal", so names are compared
    // without regard to case.
    box.newNameField()->setText("normal");
    box.makeDictionary();
    QCOMPARE(f.prompter().messages.last(),
             QString("Navnet er allerede i anvendelse.\rGiv ordbogen et andet navn og prøv igen!"));

    f.prompter().answers = {Prompter::Answer::Yes};
    // After Yes the folder is gone, the name is struck from ordbogsmapper.txt, and the box falls
    // back to Normal.
    box.deleteDictionary();
    QCOMPARE(f.prompter().asked.last(), QString("Skal ordbogen\nMine ord\nslettes premanent?"));
    QVERIFY(!QFileInfo::exists(f.ws().ordbogBib() + "Mine ord"));
    QCOMPARE(TextFile::readLines(f.ws().ordbogBib() + "ordbogsmapper.txt"), QStringList{"Html Events"});
    QCOMPARE(box.dictionaryName(), QString("Normal"));
    QCOMPARE(box.choice(), 0);

    box.openUserDictionary("Html Events");
    QCOMPARE(box.choice(), -1);
    // A dictionary listed in ordbogsmapper.txt before the test is refused deletion, with a message
    // and no question.
    box.deleteDictionary();
    QCOMPARE(f.prompter().messages.last(), QString("Ordbog Html Events\rer indbygget på forhånd!"));

    box.saveSettings();
    // The settings file has six lines, and the open user dictionary's name is the last.
    const QStringList s = TextFile::readLines(f.ws().option("ordbog.txt"));
    QCOMPARE(s.size(), 6);
    QCOMPARE(s.at(5), QString("Html Events"));
}

void TestNotebookBoxes::shortcutsByPlace() {
    NotebookFixture f;
    MemoryEditor doc("abc");
    f.documents.editor = &doc;
    f.documents.file = "/tmp/x.html";
    // The file box and the document window's onclick command, declared as their owners do.
    auto* fileDock = new QDockWidget(QStringLiteral("Filboks"), &f.frame);
    auto* fileBox = new QLineEdit(fileDock);
    fileDock->setWidget(fileBox);
    f.frame.addDockWidget(Qt::LeftDockWidgetArea, fileDock);
    QStringList fired;
    // Box scope with fileDock as owner: the key applies only while focus is inside that dock.
    f.commands.add({"filbox.nymappe", "Ny mappe", {}, QKeySequence("Ctrl+M"), CommandScope::Box}, fileDock,
                   [&] { fired << "filbox.nymappe"; });
    f.commands.add({"filbox.slet", "Slet", {}, QKeySequence("Ctrl+D"), CommandScope::Box}, fileDock,
                   [&] { fired << "filbox.slet"; });
    // Document scope with no owner: the key applies in the document area, not in the file box.
    f.commands.add(
        {"html.onclick", "Indsæt onclick-event", {}, QKeySequence("Ctrl+Alt+D"), CommandScope::Document},
        nullptr, [&] { fired << "html.onclick"; });
    auto* docWidget = new QLineEdit(f.documentArea);
    TbmForm bm(*f.ctx, &f.frame);
    bm.installCommands();
    Tordbogform ordbog(*f.ctx, &f.frame);
    ordbog.installCommands();
    // Every command enabled: a row, a changed list, a saved list file and a current word.
    writeFile(bm.listFile(), "");
    bm.addBookmark();
    ordbog.setCurrentWord("ord");
    for (const char* id : {"bogmaerker.indsaet", "bogmaerker.visvalgte", "bogmaerker.visboks",
                           "bogmaerker.gem", "bogmaerker.hent", "ord.find"}) {
        QAction* a = f.commands.action(QString::fromLatin1(id));
        QVERIFY(a);
        // Record instead of running, so that the state stays for the next key.
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, [&fired, id] { fired << QString::fromLatin1(id); });
    }
    f.commands.updateEnabled();
    for (const char* id : {"bogmaerker.indsaet", "bogmaerker.visvalgte", "bogmaerker.visboks",
                           "bogmaerker.gem", "bogmaerker.hent", "ord.find"})
        QVERIFY2(f.commands.action(QString::fromLatin1(id))->isEnabled(), id);
    // Shortcuts fire only in an exposed, active window, so the frame and the bookmark box are both
    // shown and waited for.
    f.frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.frame));
    bm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bm));

    struct Case {
        QWidget* focus;
        const char* key;
        QString expect;
    };
    // Ctrl+M, Ctrl+D and Ctrl+Alt+D are bound more than once. Which command fires depends only on
    // where focus is; an empty expectation means nothing may fire.
    const QList<Case> cases{
        {docWidget, "Ctrl+M", "bogmaerker.indsaet"},
        {docWidget, "Ctrl+D", "bogmaerker.visvalgte"},
        {docWidget, "Ctrl+Alt+D", "html.onclick"},
        {docWidget, "Ctrl+F", "ord.find"},
        {docWidget, "Ctrl+R", ""},
        {fileBox, "Ctrl+M", "filbox.nymappe"},
        {fileBox, "Ctrl+D", "filbox.slet"},
        {fileBox, "Ctrl+Alt+D", ""},
        {bm.view(), "Ctrl+Alt+D", "bogmaerker.visboks"},
        {bm.view(), "Ctrl+R", "bogmaerker.gem"},
        {bm.view(), "Ctrl+H", "bogmaerker.hent"},
        {bm.view(), "Ctrl+M", ""},
    };
    const QtMessageHandler old = qInstallMessageHandler(catchAmbiguous);
    for (const Case& c : cases) {
        fired.clear();
        ambiguous.clear();
        // Activation and focus can arrive late, so the test waits until the focus widget really is
        // the target before sending the key.
        QWidget* top = c.focus->window();
        top->activateWindow();
        QApplication::setActiveWindow(top);
        c.focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), c.focus);
        const QKeySequence seq(QString::fromLatin1(c.key));
        // Only the first chord of the sequence is sent; every key in the table is a single chord.
        QTest::keyClick(c.focus, Qt::Key(seq[0].key()), seq[0].keyboardModifiers());
        // Qt reports an ambiguous overload instead of firing when two enabled actions claim one
        // key in the same place.
        QVERIFY2(ambiguous.isEmpty(), qPrintable(QString::fromLatin1(c.key) + ": " + ambiguous.join(' ')));
        QCOMPARE(fired.join(','), c.expect);
    }
    // The previous handler is restored so that later output prints normally.
    qInstallMessageHandler(old);
    f.documents.editor = nullptr;
}

void TestNotebookBoxes::webPanelVisit() {
    NotebookFixture f;
    // The file holds pairs of lines, an address and then its name, so four lines give two entries.
    writeFile(f.ws().option("webliste.txt"), "http://a.dk/\r\na\r\nhttp://b.dk/\r\nb\r\n");
    WebPanel panel(*f.ctx, &f.frame);
    panel.installCommands();
    QCOMPARE(panel.addressBox()->count(), 2);
    panel.addressBox()->setCurrentIndex(1);
    f.run("webpanel.besoeg");
    panel.addressBox()->setEditText("https://c.dk/side");
    panel.visit();
    // A file URL is refused with a message and never reaches shellOpen; only the http and https
    // addresses do.
    panel.addressBox()->setEditText("file:///etc/passwd");
    panel.visit();
    QCOMPARE(f.prompter().messages, QStringList{"Der mangler en gyldig webadresse!"});
    QStringList opened;
    for (const auto& c : f.structures.platformObj.calls)
        if (c.what == "shellOpen")
            opened << c.args.first();
    QCOMPARE(opened, (QStringList{"http://b.dk/", "https://c.dk/side"}));

    panel.addressBox()->setEditText("https://d.dk");
    panel.shortNameField()->setText("d");
    f.commands.updateEnabled();
    QVERIFY(f.commands.action("webpanel.indsaet")->isEnabled());
    // The new entry becomes current under its short name, the name field is cleared, and two more
    // lines bring the file to six.
    panel.addToList();
    QCOMPARE(panel.addressBox()->currentText(), QString("d"));
    QVERIFY(panel.shortNameField()->text().isEmpty());
    QCOMPARE(TextFile::readLines(f.ws().option("webliste.txt")).size(), 6);
}

void TestNotebookBoxes::webPanelVisitThroughXdgOpen() {
    QTemporaryDir bin;
    const QString log = bin.filePath("log");
    // The script appends each argument on its own line, so one line in the log means one call with
    // one argument.
    writeFile(bin.filePath("xdg-open"),
              QByteArray("#!/bin/sh\nprintf '%s\\n' \"$@\" >> ") + log.toUtf8() + "\n");
    QFile::setPermissions(bin.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Putting the directory first on PATH makes the real platform find the script under the name
    // xdg-open.
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
    NotebookFixture f;
    LinuxPlatform real;
    // The fixture's context is copied with the real LinuxPlatform put in place of the fake
    // platform; everything else is unchanged.
    AppContext ctx = *f.ctx;
    AppContext withReal{ctx.workspace,
                        ctx.options,
                        ctx.fileTypes,
                        ctx.recentFiles,
                        ctx.recentFolders,
                        ctx.infotag,
                        real,
                        ctx.prompter,
                        ctx.documents,
                        ctx.status,
                        ctx.commands,
                        ctx.structures,
                        ctx.html,
                        ctx.frame,
                        ctx.menu,
                        ctx.onShutdown,
                        ctx.onQueryClose,
                        ctx.onOptionsChanged,
                        ctx.optionsChanged};
    WebPanel panel(withReal, &f.frame);
    // The address with a blank and a semicolon must not reach the script at all.
    panel.addressBox()->setEditText("https://example.dk/a b?x=1;rm -rf");
    panel.visit();
    // "$(id)" must arrive as literal text, so no shell expands the argument on the way.
    panel.addressBox()->setEditText("https://example.dk/$(id)");
    panel.visit();
    qputenv("PATH", oldPath);
    // The script may finish after visit returns, so the log is polled.
    QTRY_COMPARE(TextFile::readLines(log).size(), 1);
    QCOMPARE(TextFile::readLines(log), QStringList{"https://example.dk/$(id)"});
}

void TestNotebookBoxes::groupBoxPages() {
    NotebookFixture f;
    WebPanel panel(*f.ctx, &f.frame);
    panel.installCommands();
    panel.showGroupBox();
    Tboksform* box = panel.groupBox();
    QVERIFY(box);
    box->field("gruppenavn")->setText("Nyheder");
    box->addGroup();
    QCOMPARE(box->groupList()->count(), 1);
    // Selecting the row makes it the panel's group, its label and the saved option.
    box->groupList()->setCurrentRow(0);
    QCOMPARE(panel.lists().group(), QString("Nyheder"));
    QCOMPARE(panel.groupLabel()->text(), QString("Nyheder"));
    QCOMPARE(f.options.gruppenavn, QString("Nyheder"));
    box->field("webadresse")->setText("https://dr.dk");
    box->field("kortNavn")->setText("DR");
    box->addEntry();
    box->field("webadresse")->setText("https://tv2.dk");
    box->field("kortNavn")->setText("TV2");
    box->addEntry();
    QCOMPARE(box->entryList()->count(), 2);
    // Entries added in the box also appear in the panel's address list.
    QCOMPARE(panel.addressBox()->count(), 2);
    box->entryList()->setCurrentRow(1);
    QCOMPARE(box->field("redigerAdresse")->text(), QString("https://tv2.dk"));
    // With row 1 current, moving by -1 puts TV2 first.
    box->moveEntry(-1);
    QCOMPARE(panel.lists().names(), (QStringList{"TV2", "DR"}));
    box->entryList()->item(0)->setCheckState(Qt::Checked);
    // Only the checked row is removed, after the queued Yes.
    f.prompter().answers = {Prompter::Answer::Yes};
    box->removeTicked();
    QCOMPARE(panel.lists().names(), QStringList{"DR"});
    // The status line shows the hint of the control under the mouse.
    QStatusTipEvent tip(QStringLiteral("Slet valgte gruppe"));
    QCoreApplication::sendEvent(box->field("gruppenavn"), &tip);
    QCOMPARE(box->statusText(), QString("Slet valgte gruppe"));
    // The store page.
    box->pages()->setCurrentIndex(3);
    QCOMPARE(box->storeGroups()->count(), 1);
    // Moving the groups as called here and saving clears the current group and the group list, and
    // writes the group to webLager.txt.
    box->moveGroups(true, true);
    box->saveStore();
    QVERIFY(panel.lists().group().isEmpty());
    QCOMPARE(TextFile::readLines(f.ws().option("webLager.txt")), QStringList{"Nyheder"});
    QCOMPARE(box->groupList()->count(), 0);
}

void TestNotebookBoxes::projectBook() {
    NotebookFixture f;
    ProjectBookPanel book(*f.ctx, &f.frame);
    book.installCommands();
    book.projectField()->setText("A");
    book.createProject();
    // A new project gets a tab named after it.
    QCOMPARE(book.pages()->tabText(0), QString("A"));
    book.topicField()->setText("T");
    book.createTopic();
    book.topicField()->setText("U");
    book.createTopic();
    // Both lists show one model and one selection; both fields one text.
    QCOMPARE(book.topicList(0)->model(), book.topicList(1)->model());
    QCOMPARE(book.topicList(0)->selectionModel(), book.topicList(1)->selectionModel());
    QCOMPARE(book.textField(0)->document(), book.textField(1)->document());
    // The topic created last becomes current.
    QCOMPARE(book.book().currentTopic(), QString("U"));
    book.text()->setPlainText("første\nanden");
    f.commands.updateEnabled();
    QVERIFY(f.commands.action("projektbog.gemteksten")->isEnabled());
    // The command's label is the current topic's name.
    QCOMPARE(f.commands.action("projektbog.gemteksten")->text(), QString("U"));
    f.run("projektbog.gemtekst");
    QCOMPARE(TextFile::readLines(f.ws().ProjektDir() + "/A/U.txt"), (QStringList{"første", "anden"}));

    // Switching topic with a changed text asks; closing the question keeps the topic.
    book.text()->setPlainText("kladde");
    // One answer is used per question. Closed makes the first switch fail and keeps the text; No
    // lets the second switch go ahead without saving.
    f.prompter().answers = {Prompter::Answer::Closed, Prompter::Answer::No};
    QVERIFY(!book.chooseTopic("T", false));
    QCOMPARE(book.book().currentTopic(), QString("U"));
    QCOMPARE(book.text()->toPlainText(), QString("kladde"));
    QVERIFY(book.chooseTopic("T", false));
    // The question names the topic being left.
    QCOMPARE(f.prompter().asked.last(), QString("\nSkal teksten til emnet \"U\" gemmes?"));

    // "Udskriv straks" with no document loads the text and writes nothing; with one it writes.
    book.writeAtOnce()->setChecked(true);
    QVERIFY(f.options.projectBookWriteAtOnce);
    QVERIFY(book.chooseTopic("U", true));
    QCOMPARE(book.text()->toPlainText(), QString("første\nanden"));
    MemoryEditor doc("<p>|</p>");
    // Selects the "|" at offset 3, length 1, as the place for the text.
    doc.setSelection(3, 1);
    f.documents.editor = &doc;
    // Both choices together must leave exactly U's saved text where the "|" was, with the markup
    // around it kept.
    QVERIFY(book.chooseTopic("T", true));
    QVERIFY(book.chooseTopic("U", true));
    QCOMPARE(doc.text(), QString("<p>første\nanden</p>"));
    QVERIFY(doc.isModified());
    f.documents.editor = nullptr;

    book.setLargeFont(false);
    // The small font is 8 points.
    QCOMPARE(book.textField(0)->font().pointSize(), 8);
    QCOMPARE(f.options.ProjektNavn, QString("A"));
    QVERIFY(book.mayClose());
}

void TestNotebookBoxes::bookmarks() {
    NotebookFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath("side.html");
    writeFile(file, "abc Hus def");
    TbmForm bm(*f.ctx, &f.frame);
    bm.installCommands();
    MemoryEditor doc("abc Hus def");
    // Offset 4, length 3 selects "Hus".
    doc.setSelection(4, 3);
    f.documents.editor = &doc;
    f.documents.file = file;
    f.run("bogmaerker.indsaet");
    // The second bookmark points at a file that never exists; it is removed later.
    f.documents.file = dir.filePath("slettet.html");
    f.run("bogmaerker.indsaet");
    QCOMPARE(bm.view()->topLevelItemCount(), 2);
    // Column 3 holds the selected text of the bookmark.
    QCOMPARE(bm.view()->topLevelItem(0)->text(3), QString("Hus"));

    // Not open: opened through the dispatcher, then selected when the text is still there.
    MemoryEditor opened("abc hus def");
    f.documents.editor = nullptr;
    f.documents.file.clear();
    // Plays the dispatcher: opening a file makes the given editor active under that name.
    f.documents.onOpen = [&](const QString& name) {
        f.documents.editor = &opened;
        f.documents.file = name;
    };
    bm.view()->setCurrentItem(bm.view()->topLevelItem(0));
    bm.showSelected();
    QCOMPARE(f.documents.opened, QStringList{file});
    // The open copy reads "hus" and is still selected, so the text match ignores case.
    QCOMPARE(opened.selectedText(), QString("hus"));
    QVERIFY(opened.hasFocus());
    // After a row is shown, the selection moves on to the next row.
    QCOMPARE(bm.list().selected(), 1);
    // The deleted file's row goes.
    bm.showSelected();
    // Showing the row for the missing file removes it and leaves the first row selected.
    QCOMPARE(bm.list().count(), 1);
    QCOMPARE(bm.list().selected(), 0);
    // When the dispatcher leaves another window active nothing is selected there.
    MemoryEditor other("zzzzzzzzzz");
    f.documents.onOpen = [&](const QString&) {
        f.documents.editor = &other;
        f.documents.file = "/andet.html";
    };
    bm.showSelected();
    // The active window is not the bookmarked file, so nothing is selected in it.
    QCOMPARE(other.selectionLength(), 0);

    f.run("bogmaerker.gem");
    QCOMPARE(TextFile::readLines(bm.listFile()).size(), 3);
    bm.saveSettings();
    QCOMPARE(TextFile::readLines(f.ws().option("bookmarkOpt.txt")).size(), 6);
    f.documents.editor = nullptr;
}

void TestNotebookBoxes::urlBox() {
    NotebookFixture f;
    UrlHistory history;
    // "p1" repeats "P1" in another case. After cleaning, the selected "P3" moves from row 3 to row
    // 2 with its entry.
    for (const char* p : {"P1", "P2", "p1", "P3"})
        history.append(QString::fromLatin1(p), "Html5");
    history.selectRow(3);
    Turlform1 box(*f.ctx, &f.frame);
    box.bind(history);
    QCOMPARE(box.urlListe()->count(), 4);
    box.cleanList();
    QCOMPARE(history.urlListe(), (QStringList{"P1", "P2", "P3"}));
    QCOMPARE(history.selectedRow(), 2);
    QCOMPARE(box.statusText(), QString("Der blev slettet 1 dobbeltgænger"));
    box.cleanList();
    // A second cleaning finds nothing and says so.
    QCOMPARE(box.statusText(), QString("Der var ingen dobbeltgængere"));
    box.strukturliste()->setCurrentRow(1);
    // Choosing a row in the structure list selects the same row in the URL list.
    QCOMPARE(box.urlListe()->currentRow(), 1);
    box.clearList();
    QCOMPARE(history.count(), 0);
    box.show();
    box.resize(300, 200);
    box.close();
    // Closing stores the box's width and height, one per line.
    QCOMPARE(TextFile::readLines(f.ws().option("urlboks1.txt")), (QStringList{"300", "200"}));
}

void TestNotebookBoxes::install() {
    NotebookFixture f;
    UrlHistory history;
    // Before installation there is no URL box to show.
    QVERIFY(!showNotebookUrlBox(f.frame, history));
    // The option is set first so that the project book panel is created.
    f.options.visProjektbogen = true;
    installNotebooks(*f.ctx);
    QVERIFY(showNotebookUrlBox(f.frame, history));
    QVERIFY(f.frame.findChild<ProjectBookPanel*>());
    // Installation registers one close query and one shutdown hook.
    QCOMPARE(f.queryClose.size(), 1);
    QCOMPARE(f.shutdown.size(), 1);
    QStringList ids;
    for (const auto& e : f.commands.entries())
        ids << e.info.id;
    for (const char* id : {"projektbog.vis", "ordbog.vis", "bogmaerker.indsaet", "webpanel.vis", "ord.find"})
        QVERIFY2(ids.contains(QString::fromLatin1(id)), id);
    // Running the shutdown hooks writes the dictionary and bookmark settings files.
    for (auto& s : f.shutdown)
        s();
    QVERIFY(QFile::exists(f.ws().option("ordbog.txt")));
    QVERIFY(QFile::exists(f.ws().option("bookmarkOpt.txt")));
}

QTEST_MAIN(TestNotebookBoxes)
#include "tst_notebookboxes.moc"
