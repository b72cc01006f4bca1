/*
 * Builds a main window on a fake platform and a scripted prompter, then drives its document
 * commands through the window's command table. Each test gets a new temporary directory, a
 * workspace inside it, a cleared call record and a new prompter from init(). Documents are opened
 * by writing their bytes to a file and passing the path to openwin. Commands are triggered only
 * after the table recomputes which commands are enabled. The tests then check the recorded
 * platform calls, the prompter's messages and the editor text. cleanup() marks every document
 * unmodified before closing, so closing meets no unsaved edits.
 */
#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/DocumentCommands.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Tmainform.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// The document commands plugged into a main window through the app context: the table, the bars,
// and each kind of command acting on the active document.
class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void declared();
    void runSavesFirstThenRunsThePlan();
    void searchFieldAndWord();
    void snippetsAndSelectionCommands();
    void toHtmlAsksForUnsuitableTypes();
    void standardFontOnlyBySave();

private:
    QString file(const QString& name, const QByteArray& bytes);
    Twinform* open(const QString& name, const QByteArray& bytes);
    void trigger(const QString& id);

    // Records each platform call as a name and its arguments; tests also set which programs count
    // as missing and what shellExecute returns.
    FakePlatform m_platform;
    // Hands out scripted answers in order and records what was told (messages) and what was asked.
    ScriptedPrompter m_prompter;
    // Held by pointer so each init() can replace it: the old directory is removed and every test
    // writes its files into a new one.
    std::unique_ptr<QTemporaryDir> m_dir;
    Tmainform* m_w = nullptr;
    CommandTable* m_table = nullptr; // the main window's, where the commands are installed
};

void TestDocumentCommands::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_platform.calls.clear();
    m_prompter = ScriptedPrompter();
    Tmainform::StartOptions o;
    o.workspaceRoot = m_dir->filePath(QStringLiteral("ws"));
    // A path inside the temporary directory that nothing creates.
    o.shippedData = m_dir->filePath(QStringLiteral("no-shipped-data"));
    m_w = new Tmainform(m_platform, &m_prompter, o);
    m_w->show();
    // Lets the shown window handle its pending events before the commands are used.
    QTest::qWait(20);
    m_table = &m_w->commands();
}

void TestDocumentCommands::cleanup() {
    // Clearing the flag first means closing never finds unsaved changes.
    for (Twinform* d : m_w->documents())
        d->Edit->setModified(false);
    m_w->close();
    delete m_w;
}

// Returns the full path inside the temporary directory; the QFile destructor closes and flushes
// the file before openwin reads it.
QString TestDocumentCommands::file(const QString& name, const QByteArray& bytes) {
    const QString p = m_dir->filePath(name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
}

// Assumes openwin makes the new window active; returns null if nothing was opened, which the
// callers check.
Twinform* TestDocumentCommands::open(const QString& name, const QByteArray& bytes) {
    m_w->openwin(file(name, bytes));
    return m_w->activeDocument();
}

// The enabled state is computed only on request, so it is refreshed before the check. A failed
// QVERIFY2 returns from this helper only, but the test is still marked failed.
void TestDocumentCommands::trigger(const QString& id) {
    m_table->updateEnabled();
    QAction* a = m_table->action(id);
    QVERIFY2(a, qPrintable(id));
    QVERIFY2(a->isEnabled(), qPrintable(id));
    a->trigger();
}

void TestDocumentCommands::declared() {
    const CommandTable::Entry* f9 = m_table->entry(QStringLiteral("dokument.aktiver"));
    QVERIFY(f9);
    QCOMPARE(f9->info.keys, QKeySequence(Qt::Key_F9));
    QCOMPARE(f9->info.scope, CommandScope::Document);
    QCOMPARE(f9->info.caption, QStringLiteral("Aktiver scriptet"));
    QCOMPARE(m_table->entry(QStringLiteral("dokument.sendtilsoegefeltet"))->info.keys,
             QKeySequence(Qt::CTRL | Qt::Key_G));
    QStringList vbs;
    // The bar's actions carry the command ids as their object names.
    for (QAction* a : m_table->barCommands(QString::fromLatin1(DocumentBar::VbScript)))
        vbs << a->objectName();
    for (const char* id : {"dokument.aktiver", "dokument.cscript", "dokument.vbsord",
                           "dokument.snippet.wscriptecho", "dokument.snippet.funktioner"})
        QVERIFY2(vbs.contains(QString::fromLatin1(id)), id);
    // A snippet group is an action carrying a submenu, not a plain command.
    QVERIFY(m_table->action(QStringLiteral("dokument.snippet.struktur"))->menu());
    // Without a document the document commands are off.
    m_table->updateEnabled();
    QVERIFY(!m_table->action(QStringLiteral("dokument.aktiver"))->isEnabled());
    // With no document, words typed in the search field are not taken as commands.
    QVERIFY(!searchFieldEntered(*m_table, QStringLiteral("go")));
    QVERIFY(m_table->action(QStringLiteral("dokument.cscript"))->isEnabled()); // always
}

void TestDocumentCommands::runSavesFirstThenRunsThePlan() {
    // The space and the ampersand in the name check that the file name reaches the platform as a
    // single argument.
    Twinform* d = open(QStringLiteral("hej & dig.vbs"), "WScript.Echo 1\r\n");
    QVERIFY(d);
    d->Edit->setCaret(0);
    // Makes the document modified, so the run command must save it before starting.
    d->Edit->replaceSelection(QStringLiteral("' ændret\n"));
    trigger(QStringLiteral("dokument.aktiver"));
    QVERIFY(!d->Edit->isModified()); // saved first
    QCOMPARE(m_platform.calls.last().what, QStringLiteral("startDetached"));
    // The plan runs wine with wscript, the bare file name and, last, the file's directory.
    QCOMPARE(m_platform.calls.last().args,
             (QStringList{"wine", "wscript", "hej & dig.vbs", QFileInfo(d->Filnavn).absolutePath()}));

    // With wine reported missing, the command tells the user about the package instead of starting
    // anything.
    m_platform.missingPrograms = {QStringLiteral("wine")};
    trigger(QStringLiteral("dokument.cscript"));
    QVERIFY(m_prompter.messages.last().contains(QStringLiteral("pakken \"wine\"")));
    m_platform.missingPrograms.clear();

    open(QStringLiteral("side.html"), "<p>x</p>");
    // Entering the run word for an HTML page opens it through shellExecute with the verb "open";
    // result 31 selects the message about no associated program.
    m_platform.shellResult = 31;
    QVERIFY(searchFieldEntered(*m_table, QStringLiteral("KØR")));
    QCOMPARE(m_platform.calls.last().what, QStringLiteral("shellExecute"));
    QCOMPARE(m_platform.calls.last().args[1], QStringLiteral("open"));
    QCOMPARE(m_prompter.messages.last(),
             QStringLiteral("Der er ikke associeret noget program med givne filefternavn."));
    m_platform.shellResult = 42;
    // Any other word is not a command, so the function returns false.
    QVERIFY(!searchFieldEntered(*m_table, QStringLiteral("andet")));
}

void TestDocumentCommands::searchFieldAndWord() {
    Twinform* d = open(QStringLiteral("a.html"), "<form action>");
    // In "<form action>" offset 4 lies inside "form" (f=1 … m=4); offset 8 lies inside "action"
    // (a=6).
    d->Edit->setCaret(4);
    trigger(QStringLiteral("dokument.sendtilsoegefeltet"));
    QCOMPARE(m_w->searchText(), QStringLiteral("form"));
    // Pointing at the button beside the search field sends the word too.
    d->Edit->setCaret(8);
    auto* panel = m_w->findChild<QToolBar*>(QStringLiteral("Hovedpanelet"));
    QVERIFY(panel);
    QWidget* button = panel->widgetForAction(m_table->action(QStringLiteral("dokument.sendtilsoegefeltet")));
    QVERIFY(button);
    // Only entering the button sends the word under the caret; the action is not triggered.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(m_w->searchText(), QStringLiteral("action"));
    trigger(QStringLiteral("dokument.google"));
    // The search command builds its query from the search field's text.
    QCOMPARE(m_platform.calls.last().args.first(), QStringLiteral("https://www.google.com/search?q=action"));
}

void TestDocumentCommands::snippetsAndSelectionCommands() {
    Twinform* d = open(QStringLiteral("b.html"), "");
    QMenu* menu = m_table->action(QStringLiteral("dokument.snippet.links"))->menu();
    QAction* item = nullptr;
    // The menu item is found by its caption, which is the snippet text itself.
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("<a href=\"\"></a>"))
            item = a;
    QVERIFY(item);
    item->trigger();
    QCOMPARE(d->Edit->text(), QStringLiteral("<a href=\"\"></a>"));
    // The caret lands between the quotes: `<a href="` is 9 characters.
    QCOMPARE(d->Edit->caretOffset(), 9);
    // posX shows that the caret position report was refreshed after the insert.
    QCOMPARE(d->posX(), 9); // the position report ran

    d->Edit->setCaret(0);
    trigger(QStringLiteral("dokument.udskift"));
    // Without a selection the command only shows a message.
    QCOMPARE(m_prompter.messages.last(), QStringLiteral("Der skal vælges en tekst!"));
    d->Edit->setSelection(0, d->Edit->length());
    trigger(QStringLiteral("dokument.udskift"));
    // Each < and > in the selection is replaced by its entity.
    QCOMPARE(d->Edit->text(), QStringLiteral("&lt;a href=\"\"&gt;&lt;/a&gt;"));

    // The attribute menu starts with the window's four attribute commands; the selector menu
    // ends with the four CSS information items.
    QMenu* attributes = m_table->action(QStringLiteral("dokument.snippet.attributter"))->menu();
    QStringList captions;
    for (QAction* a : attributes->actions())
        captions << a->text().section(u'\t', 0, 0);
    QCOMPARE(captions.mid(0, 4), QStringList({"Indsæt class-attribut", "Indsæt style-attribut",
                                              "Indsæt id-attribut", "Indsæt onclick-event"}));
    Twinform* p = open(QStringLiteral("p.html"), "<p>x</p>");
    // Offset 2 is inside the <p> tag, where the attribute is inserted.
    p->Edit->setCaret(2);
    attributes->actions().first()->trigger();
    QVERIFY2(p->Edit->text().contains(QStringLiteral("class=\"")), qPrintable(p->Edit->text()));
    captions.clear();
    for (QAction* a : m_table->action(QStringLiteral("dokument.snippet.css"))->menu()->actions())
        captions << a->text();
    QCOMPARE(captions.mid(captions.size() - 4),
             QStringList({"Farver", "Selektorer", "Enheder", "Boksmodellen"}));
}

void TestDocumentCommands::toHtmlAsksForUnsuitableTypes() {
    open(QStringLiteral("c.html"), "<p>");
    // The .html file is asked about; answering No stops before any output box is made.
    m_prompter.answers = {Prompter::Answer::No};
    trigger(QStringLiteral("dokument.udskrivhtml"));
    QCOMPARE(m_prompter.asked.last(),
             QStringLiteral(
                 "Filtypen .html er muligvist uegnet.\nEr det en tekstfil, der kan omskrives til HTML?"));
    QVERIFY(!m_w->findChild<QWidget*>(QStringLiteral("ThtmlForm")));
    // A .txt file is not asked about: the box opens and its output file is written into the
    // program directory.
    open(QStringLiteral("d.txt"), "Hej");
    trigger(QStringLiteral("dokument.udskrivhtml"));
    auto* form = m_w->findChild<QWidget*>(QStringLiteral("ThtmlForm"));
    QVERIFY(form && form->isVisible());
    QVERIFY(QFile::exists(m_w->workspace().programdir() + QStringLiteral("htmlUdskrift.html")));
}

void TestDocumentCommands::standardFontOnlyBySave() {
    open(QStringLiteral("e.txt"), "x");
    auto* fontBox = m_w->findChild<QComboBox*>(QStringLiteral("dokument.fontboks"));
    QVERIFY(fontBox);
    const QString before = m_w->options().bogstavName;
    fontBox->setCurrentText(QStringLiteral("DejaVu Sans Mono"));
    // setCurrentText does not emit textActivated, so the user's choice is simulated by emitting
    // it.
    emit fontBox->textActivated(QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(m_w->options().bogstavName, before); // choosing a font does not change the standard
    // Only this command copies the box's font into the saved standard.
    trigger(QStringLiteral("dokument.gemstandardfont"));
    QCOMPARE(m_w->options().bogstavName, QStringLiteral("DejaVu Sans Mono"));
}

QTEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
