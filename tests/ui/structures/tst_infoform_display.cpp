/*
 * Drives one Tinfoform information box through page display, history, page search, the address
 * field, link handling, editing and settings. The box is built once in initTestCase over a
 * FakeStructureHost holding the copied Html5 help files plus two pages written here. The box and
 * host live across all slots, which QTest runs in declaration order, so later slots build on
 * earlier ones. For example, historySteps walks the two rows the previous slots added, and
 * webLinkOpensInUsersBrowser clicks in the page addressField left shown. The shown helper wraps
 * any call that loads a page and returns the name carried by the pageShown signal.
 */
#include "ui/structures/FakeStructureHost.h"

#include "core/shell/TextFile.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/StructureTreeView.h"
#include "ui/structures/Tinfoform.h"
#include "ui/structures/UrlHistory.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#ifdef DEREREZ_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

// The information box with a real browser engine: needs a display (run under xvfb-run).
class TestInfoformDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void engineCreatedOnFirstPage();
    void helpInfoSelectsNodeAndReportsLocation();
    void unknownTopicShowsFirstNodeWithoutReload();
    void historySteps();
    void pageSearchWholeWord();
    void addressField();
    void webLinkOpensInUsersBrowser();
    void pagesNeverReachTheNetwork();
    void editCommandsAndAutoEdit();
    void homeMadeMenuAndSettings();

private:
    // Runs f and waits until the box reports a shown page; returns the page's name.
    QString shown(const std::function<void()>& f);

    // The host records what the box asks of it (files opened and closed, prompter messages,
    // platform calls) and holds the active file and editor the box reads, so assertions check
    // these lists.
    std::unique_ptr<FakeStructureHost> m_host;
    std::unique_ptr<Tinfoform> m_box;
};

void TestInfoformDisplay::initTestCase() {
    m_host = std::make_unique<FakeStructureHost>();
    const QString h = QStringLiteral("Struktur/Html5/");
    // Copies the structure and data files, the two pages, and the design stylesheet and script.
    // editStylesheet and editJavascript open those last two files later, and
    // editCommandsAndAutoEdit finally deletes their folder.
    QVERIFY(m_host->copyShipped({h + "struktur.txt", h + "data.txt", h + "tekstfiler/Html5.html",
                                 h + "tekstfiler/p.html", h + "tekstfiler/Design og funktioner/design.css",
                                 h + "tekstfiler/Design og funktioner/funktioner.js"}));
    // A page that only holds the word inside a longer word, and one that links to the web.
    m_host->writeProgramFile(h + "tekstfiler/ord.html", "<html><body>afsnittet</body></html>");
    // web.html's link with id "w" is the one webLinkOpensInUsersBrowser clicks; the image also
    // points off the machine.
    m_host->writeProgramFile(h + "tekstfiler/web.html",
                             "<html><body><a id=\"w\" href=\"https://example.invalid/side?a=1\">web</a>"
                             "<img src=\"https://example.invalid/billede.png\"></body></html>");
    // Built after the files exist but before any page is asked for, so engineCreatedOnFirstPage
    // can see that no browser view exists yet.
    m_box = std::make_unique<Tinfoform>(*m_host);
}

void TestInfoformDisplay::cleanupTestCase() {
    // The box was constructed over a reference to the host, so it is destroyed first.
    m_box.reset();
    m_host.reset();
}

QString TestInfoformDisplay::shown(const std::function<void()>& f) {
    // The spy exists before f runs, so a pageShown emitted synchronously inside f is already
    // caught.
    QSignalSpy spy(m_box.get(), &Tinfoform::pageShown);
    f();
    // Waits only when f emitted nothing yet, for up to 30 seconds for the engine to load. On
    // timeout the sentinel text makes the caller's QCOMPARE fail and show it.
    if (spy.isEmpty() && !spy.wait(30000))
        return QStringLiteral("<no page>");
    // Takes the last emission, so when f shows several pages in turn the final one is returned.
    return spy.last().first().toString();
}

void TestInfoformDisplay::engineCreatedOnFirstPage() {
    // Created with the program's help loaded (missing here: an empty tree) and no browser yet.
    QCOMPARE(m_box->newNavn(), QStringLiteral("Information"));
    QVERIFY(m_box->struktur().isEmpty());
    QVERIFY(!m_box->pageViewCreated());
    // Asking for a topic before any structure is loaded returns false and still does not create
    // the browser view: it is made only when a page is actually shown.
    QVERIFY(!m_box->goToInfo(QStringLiteral("Dererez")));
    QVERIFY(!m_box->pageViewCreated());
}

void TestInfoformDisplay::helpInfoSelectsNodeAndReportsLocation() {
    // loadCount is cumulative across slots, so each check compares against the count taken at
    // entry.
    const int loads = m_box->loadCount();
    // The topic "P" selects the node "p", so topic matching ignores case; the page shown is that
    // node's file.
    QCOMPARE(shown([this] { m_box->HelpInfo(QStringLiteral("Html5"), QStringLiteral("P")); }),
             QStringLiteral("p.html"));
    QVERIFY(m_box->pageViewCreated());
    QVERIFY(m_box->isVisible());
    // Exactly one structure read for the first HelpInfo.
    QCOMPARE(m_box->loadCount(), loads + 1);
    QCOMPARE(m_box->windowTitle(), QStringLiteral("Html5"));
    QCOMPARE(m_box->struktur().selectedNode()->text(), QStringLiteral("p"));
    QCOMPARE(m_box->tree()->currentIndex(), m_box->struktur().selectedIndex());
    QCOMPARE(m_box->locationName(), QStringLiteral("p.html"));
    QCOMPARE(m_box->addressField()->text(), QStringLiteral("p.html"));
    // hjemmeside is the full path of the shown file under the host's program folder, while
    // locationName and the address field hold only the file name.
    QVERIFY(m_box->hjemmeside().endsWith(QStringLiteral("/Struktur/Html5/tekstfiler/p.html")));
    // The topic goes into the search field as given, in its original case.
    QCOMPARE(m_box->searchField()->text(), QStringLiteral("P"));
    // History keeps the node text and the structure name in two parallel lists; urlIndex is the
    // row of the page now shown.
    QCOMPARE(m_box->history().urlListe(), QStringList{QStringLiteral("p")});
    QCOMPARE(m_box->history().strukturliste(), QStringList{QStringLiteral("Html5")});
    QCOMPARE(m_box->urlIndex(), 0);
}

void TestInfoformDisplay::unknownTopicShowsFirstNodeWithoutReload() {
    const int loads = m_box->loadCount();
    bool found = true;
    // An unknown topic makes goToInfo return false but still shows the first node of the loaded
    // structure.
    QCOMPARE(shown([&] { found = m_box->goToInfo(QStringLiteral("findes-ikke")); }),
             QStringLiteral("Html5.html"));
    QVERIFY(!found);
    QCOMPARE(m_box->struktur().selectedNode(), m_box->struktur().firstNode());
    // The structure name differs only in case from the loaded one, so it counts as the same
    // structure.
    m_box->HelpInfo(QStringLiteral("HTML5"), QStringLiteral("Html5"));
    QCOMPARE(m_box->loadCount(), loads); // the structure loaded is not read again
    // Two rows, "p" from the previous slot and "Html5", with the position on the newer one.
    QCOMPARE(m_box->history().count(), 2);
    QCOMPARE(m_box->urlIndex(), 1);
}

void TestInfoformDisplay::historySteps() {
    // Stepping back shows the previous row's page without adding a row.
    QCOMPARE(shown([this] { m_box->goBack(); }), QStringLiteral("p.html"));
    QCOMPARE(m_box->urlIndex(), 0);
    QCOMPARE(m_box->history().count(), 2);
    QCOMPARE(m_box->history().selectedRow(), 0);
    m_box->goBack(); // at the first row it stays there
    QCOMPARE(m_box->urlIndex(), 0);
    // goLast jumps to the last row and shows its page.
    QCOMPARE(shown([this] { m_box->goLast(); }), QStringLiteral("Html5.html"));
    QCOMPARE(m_box->urlIndex(), 1);
    // Visiting a page again finds its row instead of adding one.
    QCOMPARE(shown([this] { m_box->HelpInfo(QStringLiteral("Html5"), QStringLiteral("p")); }),
             QStringLiteral("p.html"));
    // Still two rows; the position moves to the row found, 0.
    QCOMPARE(m_box->history().count(), 2);
    QCOMPARE(m_box->urlIndex(), 0);
    // Emptying the lists resets the position.
    m_box->history().clear();
    // -1 means no row; from here on the history is empty for later slots.
    QCOMPARE(m_box->urlIndex(), -1);
}

void TestInfoformDisplay::pageSearchWholeWord() {
    // Upper-case "AFSNIT" still finds the p page, so the page search ignores case; results are
    // listed by node text, without ".html".
    m_box->searchField()->setText(QStringLiteral("AFSNIT"));
    m_box->searchPages();
    QStringList found;
    for (int i = 0; i < m_box->resultList()->count(); ++i)
        found.append(m_box->resultList()->item(i)->text());
    QVERIFY2(found.contains(QStringLiteral("p")), qPrintable(found.join(u',')));
    QVERIFY(!found.contains(QStringLiteral("ord"))); // it holds "afsnittet" only

    // An empty search field produces a prompter message instead of a search.
    m_box->searchField()->clear();
    m_box->searchPages();
    QCOMPARE(m_host->prompterObj.messages.last(), QStringLiteral("Der mangler en søgetekst."));
}

void TestInfoformDisplay::addressField() {
    // A file name in the pages folder is shown in the box.
    m_box->addressField()->setText(QStringLiteral("web.html"));
    QCOMPARE(shown([this] { m_box->go(); }), QStringLiteral("web.html"));
    // Text that is no page goes to shellOpen as a web search with the text percent-encoded: "+"
    // becomes %2B, each space %20, "&" %26 and "?" %3F, giving c%2B%2B%20%26%20b%3F.
    m_box->addressField()->setText(QStringLiteral("c++ & b?"));
    m_box->go();
    QCOMPARE(m_host->platformObj.calls.last().what, QStringLiteral("shellOpen"));
    QCOMPARE(m_host->platformObj.calls.last().args.first(),
             QStringLiteral("https://www.google.com/search?q=c%2B%2B%20%26%20b%3F"));
}

void TestInfoformDisplay::webLinkOpensInUsersBrowser() {
#ifdef DEREREZ_HAVE_WEBENGINE
    // Relies on addressField having shown web.html and created the view.
    auto* view = m_box->findChild<QWebEngineView*>();
    QVERIFY(view);
    QCOMPARE(m_box->locationName(), QStringLiteral("web.html")); // shown by the address field
    const int before = m_host->platformObj.count(QStringLiteral("shellOpen"));
    // Clicking the link through script hands its URL, query included, to the platform's shellOpen
    // instead of navigating the box.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('w').click();"));
    // Polled, because the engine handles the navigation request asynchronously.
    QTRY_COMPARE_WITH_TIMEOUT(m_host->platformObj.count(QStringLiteral("shellOpen")), before + 1, 10000);
    QCOMPARE(m_host->platformObj.calls.last().args.first(),
             QStringLiteral("https://example.invalid/side?a=1"));
    // Gives any navigation time to happen before checking the view is still on its local file.
    QTest::qWait(300);
    QVERIFY(view->url().isLocalFile()); // the box stays on its page
    // A window the page opens by itself, with no link under the pointer, is refused.
    view->page()->runJavaScript(QStringLiteral("window.open('https://example.invalid/pop');"));
    QTest::qWait(300);
    // The count is unchanged from before the window.open call.
    QCOMPARE(m_host->platformObj.count(QStringLiteral("shellOpen")), before + 1);
#else
    QSKIP("built without a browser engine");
#endif
}

void TestInfoformDisplay::pagesNeverReachTheNetwork() {
    // Everything a page could fetch by itself points at a server on this machine, which must never
    // see a connection.
    QTcpServer server;
    // Listens on loopback with a port the system picks, so no fixed port is needed.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QByteArray base = "http://127.0.0.1:" + QByteArray::number(server.serverPort());
    // net.html tries every way a page can fetch by itself, each aimed at the local server. These
    // include a stylesheet, prefetch, dns-prefetch, a script, an image, an iframe, a ping on a
    // link, fetch, sendBeacon and a redirect through location.href.
    m_host->writeProgramFile(QStringLiteral("Struktur/Html5/tekstfiler/net.html"),
                             "<html><head><link rel=\"stylesheet\" href=\"" + base +
                                 "/a.css\">"
                                 "<link rel=\"prefetch\" href=\"" +
                                 base + "/b\"><link rel=\"dns-prefetch\" href=\"" + base +
                                 "\"><script src=\"" + base +
                                 "/c.js\"></script></head><body>"
                                 "<img src=\"" +
                                 base + "/d.png\"><iframe src=\"" + base +
                                 "/e\"></iframe>"
                                 "<a id=\"p\" ping=\"" +
                                 base +
                                 "/ping\" href=\"#x\">x</a>"
                                 "<script>fetch('" +
                                 base +
                                 "/f').catch(function(){});"
                                 "navigator.sendBeacon('" +
                                 base +
                                 "/g', 'x');"
                                 "location.href='" +
                                 base + "/h';</script></body></html>");
    // Baseline, so only openings caused by this page are counted.
    const int opens = m_host->platformObj.count(QStringLiteral("shellOpen"));
    // newNavn is the loaded structure's name; loading Html5 when it is not loaded makes Infomappe
    // point at the Html5 pages folder where net.html was written.
    if (m_box->newNavn() != QLatin1String("Html5")) // run on its own
        shown([this] { m_box->HelpInfo(QStringLiteral("Html5"), QStringLiteral("p")); });
    QCOMPARE(shown([this] { m_box->showPage(m_box->struktur().Infomappe() + QStringLiteral("net.html")); }),
             QStringLiteral("net.html"));
#ifdef DEREREZ_HAVE_WEBENGINE
    // Clicking the link with the ping attribute would make a ping request if pings were allowed.
    if (auto* view = m_box->findChild<QWebEngineView*>())
        view->page()->runJavaScript(QStringLiteral("document.getElementById('p').click();"));
#endif
    // Gives all those requests time to be made before the server is checked.
    QTest::qWait(1500);
    QVERIFY(!server.hasPendingConnections());
    // Checks both connections already queued and any arriving within a further 200 ms.
    QVERIFY(!server.waitForNewConnection(200));
    // A page that sends itself to the web is not followed, and nothing opens by itself.
    QCOMPARE(m_host->platformObj.count(QStringLiteral("shellOpen")), opens);
    // The location.href redirect was not followed: the box still shows net.html.
    QCOMPARE(m_box->locationName(), QStringLiteral("net.html"));
}

void TestInfoformDisplay::editCommandsAndAutoEdit() {
    // Puts the box on p.html when the earlier slots did not leave it there, so hjemmeside ends in
    // /p.html below.
    if (m_box->newNavn() != QLatin1String("Html5") || m_box->locationName() != QLatin1String("p.html"))
        shown([this] { m_box->HelpInfo(QStringLiteral("Html5"), QStringLiteral("p")); });
    // Infomappe is the pages folder path, joined directly with relative names, so it ends in a
    // separator.
    const QString pages = m_box->struktur().Infomappe();
    // Cleared so only the three files opened below are compared.
    m_host->opened.clear();
    m_box->editPage();
    m_box->editStylesheet();
    m_box->editJavascript();
    // The page itself, then the stylesheet and the script from the "Design og funktioner" folder,
    // in call order.
    QCOMPARE(m_host->opened,
             (QStringList{m_box->hjemmeside(), pages + QStringLiteral("Design og funktioner/design.css"),
                          pages + QStringLiteral("Design og funktioner/funktioner.js")}));
    QVERIFY(m_box->hjemmeside().endsWith(QStringLiteral("/p.html")));

    // Auto edit: the page shown is opened for editing, the one left is closed when it is the
    // active document, and a save shows the page again.
    m_box->setAutoEdit(true);
    // Cleared so the comparison below holds only what auto edit opens.
    m_host->opened.clear();
    // Making the page about to be left the active document is the condition for auto edit to close
    // it.
    m_host->activeFile = m_box->hjemmeside();
    // Leaving p.html for Html5.html closes the former and opens the latter for editing.
    QCOMPARE(shown([this] { m_box->HelpInfo(QStringLiteral("Html5"), QStringLiteral("Html5")); }),
             QStringLiteral("Html5.html"));
    QCOMPARE(m_host->closed, QStringList{pages + QStringLiteral("p.html")});
    QCOMPARE(m_host->opened, QStringList{pages + QStringLiteral("Html5.html")});
    // The new page is now the active document, and it is the one being saved below.
    m_host->activeFile = m_box->hjemmeside();
#ifdef DEREREZ_HAVE_WEBENGINE
    auto* view = m_box->findChild<QWebEngineView*>();
    // A save of the shown file reloads it in the engine, which loadFinished reveals.
    QSignalSpy loads(view->page(), &QWebEnginePage::loadFinished);
    m_box->documentSaved(m_box->hjemmeside());
    QVERIFY(loads.wait(10000));
    QCOMPARE(m_host->closed.size(), 1); // the page read again is the same page: nothing closes
#endif
    // Switched off so later slots open nothing by themselves.
    m_box->setAutoEdit(false);

    // Without the design folder the edit commands say the file is missing.
    m_host->prompterObj.messages.clear();
    // Deletes the host's copy of the design folder, so the stylesheet can no longer be found.
    QDir(pages + QStringLiteral("Design og funktioner")).removeRecursively();
    m_box->editStylesheet();
    QCOMPARE(m_host->prompterObj.messages, QStringList{QStringLiteral("Filen blev ikke fundet.")});
}

void TestInfoformDisplay::homeMadeMenuAndSettings() {
    // With no structures of one's own the menu holds just one placeholder entry.
    QCOMPARE(m_box->homeMenu()->actions().size(), 1);
    QCOMPARE(m_box->homeMenu()->actions().first()->text(), QStringLiteral("Ingen strukturer"));
    // Each folder under the info directory becomes a menu entry once buildHomeMenu runs again.
    QDir().mkpath(m_host->workspace().infodir() + QStringLiteral("/Egne noter"));
    m_box->buildHomeMenu();
    QCOMPARE(m_box->homeMenu()->actions().first()->text(), QStringLiteral("Egne noter"));
    QCOMPARE(m_box->homeMenu()->actions().first()->statusTip(), QStringLiteral("Informationsstruktur"));

    // saveSettings writes info.txt in the workspace options; the file holds six lines.
    QVERIFY(m_box->saveSettings());
    const QStringList lines = TextFile::readLines(m_host->workspace().option(QStringLiteral("info.txt")));
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[2].toInt() >= 818 && lines[3].toInt() >= 600);
}

int main(int argc, char** argv) {
    // QtWebEngine needs shared OpenGL contexts switched on before the QApplication object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestInfoformDisplay t;
    // qExec runs the slots in declaration order, which the shared box relies on.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_infoform_display.moc"
