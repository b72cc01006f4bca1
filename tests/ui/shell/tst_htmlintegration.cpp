// The HTML assistance inside the real main and document windows.
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/html/HtmlPanel.h"
#include "ui/shell/Tmainform.h"

#include <QAction>
#include <QDirIterator>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTest>

class TestHtmlIntegration : public QObject {
    Q_OBJECT
private slots:
    void endCodeAndAttributeCommands();
    void tagAnalysisFollowsActiveDocument();
    void panelPlacementAndShutdown();
};

namespace {
// Builds a main window over a fresh temporary workspace with a copy of the shipped code lists. It
// can optionally preload the mainoptions file.
struct Fixture {
    QTemporaryDir dir;
    FakePlatform platform;
    ScriptedPrompter prompter;
    std::unique_ptr<Tmainform> w;
    explicit Fixture(const QByteArray& mainoptions = {}) {
        // Only the code lists: enough for the HTML assistance, quick to install.
        const QString shipped = dir.filePath(QStringLiteral("shipped"));
        const QString src = QStringLiteral(DEREREZ_SOURCE_DATA_DIR);
        // Each file keeps its path relative to the data folder. For example, <src>/Dir/x/y.txt is
        // copied to shipped/Dir/x/y.txt, because mid(src.size()) strips only the source prefix.
        QDirIterator it(src + QStringLiteral("/Dir"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString to = shipped + f.mid(src.size());
            QDir().mkpath(QFileInfo(to).absolutePath());
            QFile::copy(f, to);
        }
        // The options file is written only when bytes are given, under ws/tester/options, before
        // the window is constructed so that the window starts with it.
        if (!mainoptions.isEmpty()) {
            QDir().mkpath(dir.filePath(QStringLiteral("ws/tester/options")));
            QFile f(dir.filePath(QStringLiteral("ws/tester/options/mainoptions.txt")));
            f.open(QIODevice::WriteOnly);
            f.write(mainoptions);
        }
        Tmainform::StartOptions o;
        o.workspaceRoot = dir.filePath(QStringLiteral("ws"));
        o.shippedData = shipped;
        w = std::make_unique<Tmainform>(platform, &prompter, o);
        w->show();
    }
    // Every document is marked unmodified before the window closes, so closing raises no save
    // questions.
    ~Fixture() {
        for (Twinform* d : w->documents())
            d->Edit->setModified(false);
        w->close();
    }
    // Writes the file to the temporary folder, opens it in the main window and returns the
    // document that is then active.
    Twinform* open(const QString& name, const QByteArray& text) {
        const QString p = dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        w->openwin(p);
        w->updateActions(); // what the idle update does
        return w->activeDocument();
    }
};
} // namespace

void TestHtmlIntegration::endCodeAndAttributeCommands() {
    Fixture f;
    // The file is opened with CRLF line ends, and the editor's text shows them as plain newlines.
    Twinform* d = f.open(QStringLiteral("a.html"), "<ul>\r\n<li>en\r\n");
    d->Edit->setCaret(d->Edit->length());
    f.w->action(QStringLiteral("html.slutkode"))->trigger();
    QCOMPARE(d->Edit->text(), QStringLiteral("<ul>\n<li>en\n</li>"));
    // "<ul>\n<li>en\n" is 4 + 1 + 6 + 1 = 12 characters, so offset 12 is exactly where "</li>"
    // begins.
    QCOMPARE(d->Edit->caretOffset(), 12); // the caret stays before the end code it wrote
    d->Edit->setCaret(d->Edit->length());
    d->Edit->insertText(QStringLiteral("\n"));
    // With the li already closed, a second run on a new line closes the outer ul.
    f.w->action(QStringLiteral("html.slutkode"))->trigger();
    QVERIFY(d->Edit->text().endsWith(QLatin1String("</ul>")));
    QVERIFY(d->Edit->isModified());

    d->Edit->setCaret(3); // inside <ul>
    // The command is found by its shown text among the document's own actions, not through the
    // main window's table.
    for (QAction* a : d->actions())
        if (a->text() == QStringLiteral("Indsæt class-attribut"))
            a->trigger();
    QVERIFY2(d->Edit->text().startsWith(QLatin1String("<ul class=\"")), qPrintable(d->Edit->text()));
}

void TestHtmlIntegration::tagAnalysisFollowsActiveDocument() {
    Fixture f;
    Twinform* a = f.open(QStringLiteral("a.html"), "<p>x</p>");
    QCOMPARE(f.w->tagAnalysis().editor(), static_cast<Editor*>(a->Edit));
    // A CSS document also becomes the analysed editor; following the active document does not
    // depend on the HTML type.
    Twinform* b = f.open(QStringLiteral("b.css"), "p {}");
    QCOMPARE(f.w->tagAnalysis().editor(), static_cast<Editor*>(b->Edit));
    f.w->closeActiveDocument();
    QCOMPARE(f.w->tagAnalysis().editor(), static_cast<Editor*>(a->Edit)); // the remaining one is active again
    f.w->closeActiveDocument();
    // Once no document is left, the analysis holds no editor.
    QCOMPARE(f.w->tagAnalysis().editor(), nullptr);
}

void TestHtmlIntegration::panelPlacementAndShutdown() {
    QByteArray opts;
    // 37 option lines, one per line of mainoptions.txt. The same count is written back on
    // shutdown.
    const QStringList lines{"Sky", "1080", "862", "60", "400", "10", "Courier New", "0", "tester", "0", "0",
                            "",    "1",    "0",   "0",  "0",   "0",  "0",           "",  "0",      "0", "0",
                            "1",   "0",    "1",   "0",  "0",   "",   "0",           "0", "1",      "1", "1",
                            "0",   "1",    "0",   "0"};
    for (const QString& l : lines)
        opts += l.toUtf8() + "\r\n";
    Fixture f(opts);
    QVERIFY(!f.w->htmlDock()->isHidden());
    QCOMPARE(f.w->dockWidgetArea(f.w->htmlDock()), Qt::LeftDockWidgetArea); // line 22 is 0
    // Toggling the panel command hides the panel that was shown at start.
    f.w->action(QStringLiteral("html.panel"))->trigger();
    QVERIFY(f.w->htmlDock()->isHidden());
    QVERIFY(f.w->shutdown());
    QFile saved(f.w->workspace().option(QStringLiteral("mainoptions.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Index 12 was "1" in the given options; after the panel is hidden it is saved as "0".
    // Splitting on '\n' leaves the '\r' of each CRLF line.
    QCOMPARE(saved.readAll().split('\n').at(12), QByteArray("0\r"));
}

QTEST_MAIN(TestHtmlIntegration)
#include "tst_htmlintegration.moc"
