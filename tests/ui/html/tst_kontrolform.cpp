/*
 * Exercises Tkontrolform on a FakeHtmlHost. The tests read the active document into the structure
 * held by taginf, run the checks, and compare node texts and status lines. They also visit nodes
 * back in the right document, edit and restore the list files, and cover the close question and
 * the saved window settings. init points the paths at the shipped data, which stays read only;
 * tests that edit lists first call writableLists, which copies Html, Attributes and Backup into
 * the temporary folder and reloads taginf from there. The box is created lazily by box(), so
 * settings can build its own boxes and noDocument runs with nothing open.
 */
#include "FakeHtmlHost.h"

#include "core/shell/TextFile.h"
#include "ui/html/StructureModel.h"
#include "ui/html/Tkontrolform.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int count = 0;
    // Returning false lets every event through, so counting does not change what the widget draws.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Replaces the memo's text as typing does (the memo counts as changed).
static void replaceMemo(Tkontrolform& b, const QString& text) {
    // Going through the cursor leaves the memo marked as changed, which canGem and the close
    // question react to.
    b.memo()->selectAll();
    b.memo()->insertPlainText(text);
}

// The check box: reading a document, the checks, visiting findings, editing the lists.
class TestKontrolform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checksOnBrokenPage_data();
    void checksOnBrokenPage();
    void visitSelectsTheCode();
    void visitGoesToCheckedDocument();
    void progressShownInTheBox();
    void readsSelectionOnly();
    void noDocument();
    void editAndRestoreList();
    void attributeFiles();
    void restoreAllAttributeFiles();
    void closeQuestion();
    void settings();
    void deepNestingIsExpandedWithinBounds();

private:
    void writableLists();
    // Created on first use and made the active window; tests that never call box() have none, and
    // cleanup only hides a box that exists.
    Tkontrolform& box() {
        if (!m_box) {
            m_box = std::make_unique<Tkontrolform>(*m_host);
            m_box->show();
            QApplication::setActiveWindow(m_box.get());
        }
        return *m_box;
    }
    // Returns the index of the first node with exactly that text, or -1 when no node has it.
    int findNode(const QString& text) const {
        const auto& nodes = m_host->taginf.structure().nodes();
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].text == text)
                return int(i);
        return -1;
    }
    // Each node is indented by two spaces per depth level, e.g. depth 2 puts four spaces before
    // the text.
    QStringList nodeTexts() const {
        QStringList out;
        for (const auto& n : m_host->taginf.structure().nodes())
            out << QString(n.depth * 2, u' ') + n.text;
        return out;
    }
    // A click on the node's row in the tree, as the user gives it.
    void clickNode(int node) {
        QTreeView* tree = m_box->tree();
        const QModelIndex i = m_box->model()->indexOfNode(node);
        QVERIFY(i.isValid());
        // Scrolling first keeps the node's rect inside the viewport, so the click lands on its
        // row.
        tree->scrollTo(i);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(i).center());
    }
    // Joins the lines with '\n', the same form the memo text and the expected strings use.
    QString file(const QString& path) const { return TextFile::readLines(path).join(u'\n'); }

    // Held by pointer so that init gives every test a new temporary folder, and cleanup removes it
    // after the box and host.
    std::unique_ptr<QTemporaryDir> m_dir;
    HtmlPaths m_paths;
    std::unique_ptr<FakeHtmlHost> m_host;
    std::unique_ptr<Tkontrolform> m_box;
};

// Built to give the findings the checks expect: p left open inside div, b closed by /i, an unknown
// attribute foo on p, Danish letters before later codes, and self-closing br and img.
static const char* brokenPage = "<html>\n"
                                "<body>\n"
                                "<div><p>x</div>\n"
                                "<b>y</i>\n"
                                "<p class=\"a\" foo=\"b\">æøå</p>\n"
                                "<br/><img src=\"a.png\" />\n"
                                "</body>\n"
                                "</html>";

void TestKontrolform::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The shipped lists, read only; the tests that edit them take a copy.
    m_paths = HtmlPaths::fromProgramDir(shippedProgram());
    m_host = std::make_unique<FakeHtmlHost>(m_dir->filePath(QStringLiteral("ws")), m_paths);
    // The options folder is created up front so the box has a place for its settings file.
    QDir().mkpath(m_host->workspace().optdir());
}

void TestKontrolform::writableLists() {
    const QString program = m_dir->filePath(QStringLiteral("Program"));
    QVERIFY(copyTree(shippedProgram() + QStringLiteral("/Dir/Html"), program + QStringLiteral("/Dir/Html")));
    QVERIFY(copyTree(shippedProgram() + QStringLiteral("/Dir/Attributes"),
                     program + QStringLiteral("/Dir/Attributes")));
    QVERIFY(copyTree(shippedProgram() + QStringLiteral("/Backup"), program + QStringLiteral("/Backup")));
    // m_host was built on the shipped paths in init, so after switching to the copy the lists are
    // loaded into taginf again.
    m_paths = HtmlPaths::fromProgramDir(program);
    m_host->taginf.loadReferenceLists(m_paths);
}

void TestKontrolform::cleanup() {
    if (m_box)
        m_box->hide();
    // The box is destroyed before the host it was built on, and the folder goes last.
    m_box.reset();
    m_host.reset();
    m_dir.reset();
}

void TestKontrolform::checksOnBrokenPage_data() {
    QTest::addColumn<int>("check");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("status");
    using C = HtmlStructure::Check;
    // An empty findings list means every node still shows just its name.
    QTest::newRow("unknown codes") << int(C::UnknownCodes) << QStringList() << "Ingen ukendte koder";
    QTest::newRow("unknown attributes")
        << int(C::UnknownAttributes) << QStringList{"p Ukendt: foo"} << "1 ukendt attribut";
    QTest::newRow("missing end codes")
        << int(C::MissingEndCodes) << QStringList{"p Mangler måske slutkode", "b Mangler måske slutkode"}
        << "Der mangler 2 slutkoder";
    QTest::newRow("too many end codes")
        << int(C::TooManyEndCodes) << QStringList{"/i Mangler måske startkode"}
        << "Der er 1 slutkode for meget";
    // Attribute findings list each name followed by a space, so the trailing space is part of the
    // expected text.
    QTest::newRow("attributes") << int(C::Attributes) << QStringList{"p class foo ", "img src "}
                                << "Der er 2 koder med attributter";
}

void TestKontrolform::checksOnBrokenPage() {
    QFETCH(int, check);
    QFETCH(QStringList, findings);
    QFETCH(QString, status);
    m_host->open(QString::fromUtf8(brokenPage));
    Tkontrolform& b = box();
    QVERIFY(b.canKodeKontrol());
    b.KodeKontrol();
    QVERIFY(b.isVisible());
    // The first document opened in a fresh host has number 1, which is what strukturNo reports
    // after reading it.
    QCOMPARE(b.strukturNo(), 1);
    QCOMPARE(b.model()->data(b.model()->index(0, 0), Qt::DisplayRole).toString(),
             QStringLiteral("Hjemmeside"));
    b.runCheck(HtmlStructure::Check(check));
    QCOMPARE(b.statusText(), status);
    // Every finding is in the tree; every other node shows its bare name.
    QStringList found;
    const auto& nodes = m_host->taginf.structure().nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A node whose text differs from its name carries a finding; collecting in node order also
        // fixes the order in which findings are expected.
        if (nodes[i].text != nodes[i].name)
            found << nodes[i].text;
        QCOMPARE(b.model()->data(b.model()->indexOfNode(int(i)), Qt::DisplayRole).toString(), nodes[i].text);
    }
    QCOMPARE(found, findings);
}

void TestKontrolform::visitSelectsTheCode() {
    const QString page = QString::fromUtf8(brokenPage);
    FakeHtmlHost::Doc& d = m_host->open(page);
    // The caret starts at 0, so every visit has to move it.
    d.editor.setCaret(0);
    Tkontrolform& b = box();
    b.KodeKontrol();
    b.runCheck(HtmlStructure::Check::MissingEndCodes);

    // The finding on the third line: the name of the code is selected.
    clickNode(findNode(QStringLiteral("p Mangler måske slutkode")));
    // Adding 1 skips the '<', so only the name is selected.
    QCOMPARE(d.editor.selectionStart(), int(page.indexOf(QStringLiteral("<p>x"))) + 1);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("p"));
    QVERIFY(d.editor.hasFocus());

    b.runCheck(HtmlStructure::Check::TooManyEndCodes);
    clickNode(findNode(QStringLiteral("/i Mangler måske startkode")));
    QCOMPARE(d.editor.selectionStart(), int(page.indexOf(QStringLiteral("</i>"))) + 1);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("/i"));

    // After the Danish letters, on a later line, and by Enter in the tree.
    const QModelIndex html = b.model()->indexOfNode(findNode(QStringLiteral("/html")));
    b.tree()->setCurrentIndex(html);
    QTest::keyClick(b.tree(), Qt::Key_Return);
    // selectionStart is compared with a QString index, so each of æøå before it must count as one
    // position.
    QCOMPARE(d.editor.selectionStart(), int(page.lastIndexOf(QStringLiteral("</html>"))) + 1);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("/html"));
    // A self-closing code selects its name only.
    clickNode(findNode(QStringLiteral("br")));
    QCOMPARE(d.editor.selectionStart(), int(page.indexOf(QStringLiteral("<br/>"))) + 1);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("br"));

    // The root puts the caret at the start.
    clickNode(0);
    QCOMPARE(d.editor.selectionStart(), 0);
    QCOMPARE(d.editor.selectionLength(), 0);
    // A document that got shorter since reading: the caret goes to the start.
    d.editor.setText(QStringLiteral("<p>"));
    d.editor.setCaret(3);
    clickNode(findNode(QStringLiteral("/html")));
    QCOMPARE(d.editor.selectionStart(), 0);
    QCOMPARE(d.editor.selectionLength(), 0);
    // The visit only moves the caret; isModified stays false.
    QVERIFY(!d.editor.isModified());
}

void TestKontrolform::visitGoesToCheckedDocument() {
    FakeHtmlHost::Doc& a = m_host->open(QStringLiteral("<p>\n<b>x</b>"));
    const int aNo = a.no;
    Tkontrolform& b = box();
    b.KodeKontrol();
    // Opening the second document makes it active, so the visit must switch back to the document
    // that was read.
    FakeHtmlHost::Doc& other = m_host->open(QStringLiteral("<div>\n\n<i>y</i></div>"));
    QCOMPARE(m_host->activeDocNo(), other.no);
    clickNode(findNode(QStringLiteral("/b")));
    QCOMPARE(m_host->activeDocNo(), aNo);
    QCOMPARE(a.editor.selectedText(), QStringLiteral("/b"));
    QCOMPARE(other.editor.selectionLength(), 0);

    // "Indlæs" reads the active document, which then is the one findings go to.
    m_host->activateDocument(other.no);
    b.Indlaes();
    QCOMPARE(b.strukturNo(), other.no);
    // a is activated first, so the switch back to other can be seen.
    m_host->activateDocument(aNo);
    clickNode(findNode(QStringLiteral("/i")));
    QCOMPARE(m_host->activeDocNo(), other.no);
    QCOMPARE(other.editor.selectedText(), QStringLiteral("/i"));

    // The checked document closed: nothing is selected anywhere.
    m_host->close(other.no);
    a.editor.setCaret(1);
    clickNode(findNode(QStringLiteral("/i")));
    QCOMPARE(m_host->activeDocNo(), aNo);
    QCOMPARE(a.editor.selectionStart(), 1);
    QCOMPARE(a.editor.selectionLength(), 0);
    QCOMPARE(b.statusText(), QStringLiteral("Det kontrollerede dokument er ikke åbent."));
}

void TestKontrolform::progressShownInTheBox() {
    QString page;
    // 3000 lines, each a <p class="x"> start and a </p> end, give 6000 nodes, which with the root
    // is the 1 + 6000 rows checked at the end.
    for (int i = 0; i < 3000; ++i)
        page += QStringLiteral("<p class=\"x\">linje %1</p>\n").arg(i);
    m_host->open(page);
    // The host's own progress callback is lent to the box and given back.
    int hostCalls = 0;
    // Installed before box() is called; hostCalls must stay 0 while the box reads and checks.
    m_host->taginf.OnProgress = [&hostCalls](int) {
        ++hostCalls;
    };
    Tkontrolform& b = box();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    QSignalSpy bar(b.progressBar(), &QProgressBar::valueChanged);
    // The box keeps repainting while it reads.
    PaintCounter paints;
    b.progressBar()->installEventFilter(&paints);
    b.KodeKontrol();
    // More than three paints during one call to KodeKontrol shows that the box let events run
    // while reading.
    QVERIFY(paints.count > 3);
    QVERIFY(bar.size() > 10);
    QCOMPARE(bar.last().first().toInt(), 100);
    QCOMPARE(b.statusText(), QStringLiteral("100%"));
    QVERIFY(!b.busy());
    bar.clear();
    b.runCheck(HtmlStructure::Check::UnknownAttributes);
    QVERIFY(bar.size() > 10);
    // A check starts the bar again from 0, so the first value of this second run is 0.
    QCOMPARE(bar.first().first().toInt(), 0);
    QCOMPARE(bar.last().first().toInt(), 100);
    QCOMPARE(b.statusText(), QStringLiteral("Ingen ukendte attributter"));
    QCOMPARE(hostCalls, 0);
    QVERIFY(m_host->taginf.OnProgress);
    // Calling the callback reaches the host's lambda, which shows the original was handed back.
    m_host->taginf.OnProgress(5);
    QCOMPARE(hostCalls, 1);
    QCOMPARE(b.model()->rowCount(), 1 + 6000);
}

void TestKontrolform::readsSelectionOnly() {
    FakeHtmlHost::Doc& d = m_host->open(QStringLiteral("<div>\n<b>x</b>\n</div>"));
    // "<div>\n" is six characters, so a selection from 6 spanning 8 characters covers exactly
    // <b>x</b>.
    d.editor.setSelection(6, 8);
    QCOMPARE(d.editor.selectedText(), QStringLiteral("<b>x</b>"));
    box().KodeKontrol();
    // Only the selection is read, so div is not in the structure and b is balanced.
    QCOMPARE(nodeTexts(), QStringList({"Hjemmeside", "b", "/b"}));
    box().runCheck(HtmlStructure::Check::MissingEndCodes);
    QCOMPARE(box().statusText(), QStringLiteral("Der mangler ikke slutkoder"));
}

void TestKontrolform::noDocument() {
    Tkontrolform& b = box();
    QVERIFY(!b.canKodeKontrol());
    b.KodeKontrol();
    b.Indlaes();
    QCOMPARE(b.statusText(), QStringLiteral("Der er ingen åbne dokumenter."));
    QCOMPARE(b.model()->rowCount(), 0);
    b.runCheck(HtmlStructure::Check::UnknownAttributes);
    QCOMPARE(b.statusText(), QStringLiteral("Der er ikke indlæst struktur"));
    // Visiting node 0 with no structure shows no prompt.
    b.visitNode(0);
    QVERIFY(m_host->prompts.messages.isEmpty());
}

void TestKontrolform::editAndRestoreList() {
    writableLists();
    Tkontrolform& b = box();
    QCOMPARE(b.memo()->toPlainText(), QStringLiteral("Indlæs fil til redigering!"));
    QCOMPARE(b.findChild<QLabel*>(QStringLiteral("filLabel"))->text(),
             QStringLiteral("Der er ikke indlæst en fil"));
    QVERIFY(!b.canGem());
    QVERIFY(!b.canHent());

    const QString list = m_paths.htmllistedir + QStringLiteral("MedSlutkode.txt");
    const QString original = file(list);
    // The button loads MedSlutkode.txt from the writable copy unchanged, so Gem stays off until
    // the memo is edited.
    b.findChild<QPushButton*>(QStringLiteral("medSlutkoderKnap"))->click();
    QCOMPARE(b.loadedFile(), list);
    QCOMPARE(b.findChild<QLabel*>(QStringLiteral("filLabel"))->text(), QStringLiteral("Koder med slutkoder"));
    QCOMPARE(b.memo()->toPlainText(), original);
    QVERIFY(!b.canGem());
    QVERIFY(b.canHent());

    b.memo()->moveCursor(QTextCursor::End);
    b.memo()->insertPlainText(QStringLiteral("\nminkode"));
    QVERIFY(b.canGem());
    QVERIFY(b.findChild<QPushButton*>(QStringLiteral("gemKnap"))->isEnabled());
    b.findChild<QPushButton*>(QStringLiteral("gemKnap"))->click();
    QVERIFY(!b.canGem());
    QVERIFY(file(list).endsWith(QStringLiteral("\nminkode")));
    // Gem writes the file and also updates the list held by taginf.
    QVERIFY(m_host->taginf.Tagliste.contains(u"MINKODE"));

    // "Hent" puts the original back in the file and in the memo, changed, so "Gem" takes it into use.
    b.findChild<QPushButton*>(QStringLiteral("hentKnap"))->click();
    QCOMPARE(file(list), original);
    QCOMPARE(b.memo()->toPlainText(), original);
    QVERIFY(b.canGem());
    // Hent only restores the file; until Gem runs, taginf still holds the entry added before.
    QVERIFY(m_host->taginf.Tagliste.contains(u"minkode"));
    b.Gem();
    QVERIFY(!m_host->taginf.Tagliste.contains(u"minkode"));
    QVERIFY(m_host->prompts.messages.isEmpty());

    // The boolean-attribute list reloads into the tag analysis too.
    QVERIFY(b.loadList(Tkontrolform::ListFile::Undtagelser));
    QCOMPARE(b.loadedFile(), m_paths.attributedir + QStringLiteral("_undtagelser.txt"));
    replaceMemo(b, QStringLiteral("minattribut"));
    b.Gem();
    QVERIFY(m_host->taginf.UAttributliste.contains(u"minattribut"));
    // replaceMemo left one line, so the reloaded list has exactly one entry.
    QCOMPARE(m_host->taginf.UAttributliste.size(), 1);

    // A changed memo is not replaced without the question; kept when it is closed unanswered.
    replaceMemo(b, QStringLiteral("endnu en"));
    // Answers are used in order: Closed for this load attempt, and No for the next one.
    m_host->prompts.answers = {Prompter::Answer::Closed, Prompter::Answer::No};
    QVERIFY(!b.loadList(Tkontrolform::ListFile::Ekskluderet));
    QCOMPARE(b.memo()->toPlainText(), QStringLiteral("endnu en"));
    QCOMPARE(m_host->prompts.asked.last(),
             QStringLiteral("Filen \"_undtagelser.txt\" er ændret.\rSkal den gemmes?"));
    // Answering No drops the memo's change; the file still holds minattribut from the earlier
    // save.
    QVERIFY(b.loadList(Tkontrolform::ListFile::Ekskluderet));
    QCOMPARE(b.findChild<QLabel*>(QStringLiteral("filLabel"))->text(),
             QStringLiteral("Koder der ikke medtages"));
    QCOMPARE(file(m_paths.attributedir + QStringLiteral("_undtagelser.txt")), QStringLiteral("minattribut"));
}

void TestKontrolform::attributeFiles() {
    writableLists();
    Tkontrolform& b = box();
    // Switches to the second page and its file list, where the attribute files are listed by name.
    b.pages()->setCurrentIndex(1);
    b.editPages()->setCurrentIndex(1);
    QListWidget* files = b.fileList();
    const auto p = files->findItems(QStringLiteral("p.txt"), Qt::MatchExactly);
    QCOMPARE(p.size(), 1);
    QVERIFY(!files->findItems(QStringLiteral("_globaleAttributter.txt"), Qt::MatchExactly).isEmpty());
    files->scrollToItem(p.first());
    const QPoint at = files->visualItemRect(p.first()).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(b.loadedFile(), m_paths.attributedir + QStringLiteral("p.txt"));
    // The double-click loads the file and returns to the memo page, index 0.
    QCOMPARE(b.editPages()->currentIndex(), 0);
    QCOMPARE(b.findChild<QLabel*>(QStringLiteral("filLabel"))->text(), QStringLiteral("p.txt"));
    // Unlike MedSlutkode.txt in editAndRestoreList, an attribute file has no Hent.
    QVERIFY(!b.canHent());
    b.memo()->appendPlainText(QStringLiteral("foo"));
    b.Gem();
    QVERIFY(file(m_paths.attributedir + QStringLiteral("p.txt")).endsWith(QStringLiteral("\nfoo")));

    // Check 2 takes the saved file into account at once.
    m_host->open(QStringLiteral("<p class=\"a\" foo=\"b\">"));
    b.KodeKontrol();
    b.runCheck(HtmlStructure::Check::UnknownAttributes);
    // foo was added to p.txt, so foo on p no longer counts as unknown.
    QCOMPARE(b.statusText(), QStringLiteral("Ingen ukendte attributter"));
    // No names outside the folder.
    QVERIFY(!b.loadAttributeFile(QStringLiteral("../Html/MedSlutkode.txt")));
}

void TestKontrolform::restoreAllAttributeFiles() {
    writableLists();
    Tkontrolform& b = box();
    const QString p = m_paths.attributedir + QStringLiteral("p.txt");
    const QString original = file(p);
    QVERIFY(TextFile::writeLines(p, {"rettet"}));
    QVERIFY(TextFile::writeLines(m_paths.attributedir + QStringLiteral("_undtagelser.txt"), {"x"}));
    // reloadList puts the changed _undtagelser.txt into taginf, so finding checked there after
    // Gendan shows the list was reloaded from the restored file.
    m_host->taginf.reloadList(QStringLiteral("_undtagelser.txt"));

    // No refuses, so p.txt keeps its edited text.
    m_host->prompts.answers = {Prompter::Answer::No};
    b.findChild<QPushButton*>(QStringLiteral("gendanKnap"))->click();
    QCOMPARE(m_host->prompts.asked,
             QStringList{
                 "Skal alle filer overskrives med de oprindelige?\rHandlingen kan ikke annulleres, så hvis "
                 "filer er redigerede, går de tabt."});
    QCOMPARE(file(p), QStringLiteral("rettet"));

    // Yes restores p.txt from the Backup copy without any message.
    m_host->prompts.answers = {Prompter::Answer::Yes};
    b.Gendan();
    QCOMPARE(file(p), original);
    QVERIFY(m_host->taginf.UAttributliste.contains(u"checked"));
    QVERIFY(m_host->prompts.messages.isEmpty());

    // Missing folders are named.
    const QString backup = m_paths.backupdir + QStringLiteral("Attributes");
    // With the backup folder renamed away, Gendan names its path; since only two questions are
    // asked in the whole test, an absent folder is reported without the question being asked.
    QVERIFY(QDir().rename(backup, backup + QStringLiteral("-x")));
    b.Gendan();
    QCOMPARE(m_host->prompts.messages.last(),
             QStringLiteral("Mappen\r") + backup + QStringLiteral("\rblev ikke fundet."));
    QVERIFY(QDir().rename(backup + QStringLiteral("-x"), backup));
    // chopped(1) drops the trailing separator of attributedir so the folder itself can be renamed.
    const QString attrs = m_paths.attributedir.chopped(1);
    QVERIFY(QDir().rename(attrs, attrs + QStringLiteral("-x")));
    b.Gendan();
    QCOMPARE(m_host->prompts.messages.last(),
             QStringLiteral("Mappen\r") + attrs + QStringLiteral("\rblev ikke fundet."));
    QCOMPARE(m_host->prompts.asked.size(), 2);
}

void TestKontrolform::closeQuestion() {
    writableLists();
    const QString settings = m_host->workspace().option(QStringLiteral("kontrol.txt"));
    Tkontrolform& b = box();
    // Nothing changed: no question.
    QVERIFY(b.close());
    QVERIFY(m_host->prompts.asked.isEmpty());
    // Closing writes the settings file's four lines even when nothing is asked.
    QCOMPARE(TextFile::readLines(settings).size(), 4);

    b.show();
    QVERIFY(b.loadList(Tkontrolform::ListFile::UdenSlutkode));
    const QString list = b.loadedFile();
    const QString original = file(list);
    b.memo()->appendPlainText(QStringLiteral("ny"));
    // Closed cancels: close returns false and the box stays visible.
    m_host->prompts.answers = {Prompter::Answer::Closed};
    QVERIFY(!b.close());
    QVERIFY(b.isVisible());
    QCOMPARE(m_host->prompts.asked.last(),
             QStringLiteral("Filen \"UdenSlutkode.txt\" er ændret.\rSkal den gemmes?"));
    m_host->prompts.answers = {Prompter::Answer::No};
    // No discards the change, leaving the file as it was.
    QVERIFY(b.close());
    QCOMPARE(file(list), original);
    b.show();
    // The memo still holds "ny", so this time Yes saves it on close.
    m_host->prompts.answers = {Prompter::Answer::Yes};
    QVERIFY(b.close());
    QVERIFY(file(list).endsWith(QStringLiteral("\nny")));
    // Saving on close also reloads Nosluttagliste from the file.
    QVERIFY(m_host->taginf.Nosluttagliste.contains(u"ny"));
}

void TestKontrolform::settings() {
    const QString settings = m_host->workspace().option(QStringLiteral("kontrol.txt"));
    {
        Tkontrolform b(*m_host);
        // Defaults; the width is raised to the smallest the box allows.
        QCOMPARE(b.pos(), QPoint(100, 100));
        QCOMPARE(b.size(), QSize(285, 370));
    }
    // The four lines are read as y, x, width and height, so "50", "60" gives the position (60,
    // 50).
    QVERIFY(TextFile::writeLines(settings, {"50", "60", "300", "400"}));
    {
        Tkontrolform b(*m_host);
        QCOMPARE(b.pos(), QPoint(60, 50));
        QCOMPARE(b.size(), QSize(300, 400));
        b.move(70, 80);
        b.saveSettings();
    }
    // move(70, 80) is saved as 80 then 70, in the same y-first order.
    QCOMPARE(TextFile::readLines(settings), QStringList({"80", "70", "300", "400"}));
    // A broken line keeps the defaults from there on.
    QVERIFY(TextFile::writeLines(settings, {"50", "x", "300", "400"}));
    Tkontrolform b(*m_host);
    // The first line, 50, is still used as y; the broken x line and everything after it keep the
    // defaults 100, 285 and 370.
    QCOMPARE(b.pos(), QPoint(100, 50));
    QCOMPARE(b.size(), QSize(285, 370));
}

// 30,000 nested codes: reading, unfolding and the checks finish without exhausting the stack.
void TestKontrolform::deepNestingIsExpandedWithinBounds() {
    const int depth = 30000;
    // 30000 <div> followed by 30000 </div> give 60000 nodes, which with the root is the 2 * depth
    // + 1 checked at the end.
    const QString page = QStringLiteral("<div>").repeated(depth) + QStringLiteral("</div>").repeated(depth);
    m_host->open(page);
    Tkontrolform& b = box();
    b.KodeKontrol();
    // Unfolding everything must stop at maxExpandedDepth levels, however deep the tree is.
    b.findChild<QPushButton*>(QStringLiteral("treeUdfoldKnap"))->click();
    b.tree()->scrollToBottom();
    // The view is scrolled and events are processed so that expansion and layout run on the deep
    // tree before it is measured.
    QApplication::processEvents();
    QModelIndex top;
    // The first top-level row with children is taken as the outermost div.
    for (int r = 0; r < b.model()->rowCount() && !top.isValid(); ++r)
        if (b.model()->rowCount(b.model()->index(r, 0)) > 0)
            top = b.model()->index(r, 0);
    int deepest = 0;
    // Walks down through the first child while each level is expanded, counting the expanded
    // levels.
    for (QModelIndex i = top; i.isValid() && b.tree()->isExpanded(i); i = b.model()->index(0, 0, i))
        ++deepest;
    QCOMPARE(deepest, Tkontrolform::maxExpandedDepth);
    for (auto c : {HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes})
        b.runCheck(c);
    QApplication::processEvents();
    // Both checks ran on the deep tree and left the node count unchanged.
    QCOMPARE(m_host->taginf.structure().nodeCount(), 2 * depth + 1);
}

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestKontrolform)
#include "tst_kontrolform.moc"
