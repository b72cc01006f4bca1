// The CSS and design boxes inside the main window: their commands, the design-folder commands on
// a saved document, and the settings files written at shutdown.
#include "core/editor/Editor.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/common/CommandTable.h"
#include "ui/css/TcssForm.h"
#include "ui/css/Tfontform.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/Tmainform.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

// One slot drives a whole main window from start to shutdown; each step builds on the documents
// and files the one before left, so the order of steps matters.
class TestCssInstall : public QObject {
    Q_OBJECT
private slots:
    void commandsAndDesignFolder();
};

namespace {
// Makes the parent folders first, and returns the path so one call can both create a file and name
// it.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
} // namespace

// The shipped folder holds a stylesheet and a script under "Design og funktioner"; the window
// starts from it with a temporary workspace, and the scripted prompter takes its questions.
void TestCssInstall::commandsAndDesignFolder() {
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("shipped"));
    writeFile(shipped + QStringLiteral("/Design og funktioner/design.css"), "body{}");
    writeFile(shipped + QStringLiteral("/Design og funktioner/funktioner.js"), "function f(){}");
    FakePlatform platform;
    ScriptedPrompter prompter;
    Tmainform::StartOptions o;
    o.workspaceRoot = dir.filePath(QStringLiteral("ws"));
    o.shippedData = shipped;
    auto* w = new Tmainform(platform, &prompter, o);
    w->show();
    // A short wait lets the shown window handle its pending events before the commands are read.
    QTest::qWait(20);
    CommandTable& t = w->commands();
    // QVERIFY2 puts the failing id in the message.
    for (const char* id :
         {"css.boks", "css.gruppeboks", "css.findgruppe", "design.layout", "design.designmappe",
          "design.billedmappe", "design.stylesheet", "design.javascript"})
        QVERIFY2(t.action(QString::fromLatin1(id)), id);
    QCOMPARE(t.action(QStringLiteral("design.designmappe"))->toolTip(),
             QStringLiteral("Opret designmappe og indfør stylesheet"));
    QCOMPARE(t.action(QStringLiteral("css.gruppeboks"))->toolTip(),
             QStringLiteral("Boks med grupperede css egenskaber"));
    // updateEnabled is called before each isEnabled check in this test.
    t.updateEnabled();
    QVERIFY(!t.action(QStringLiteral("design.designmappe"))->isEnabled()); // no document with a name

    // "CSS boksen" shows the box and is disabled while it is shown.
    QVERIFY(t.action(QStringLiteral("css.boks"))->isEnabled());
    t.action(QStringLiteral("css.boks"))->trigger();
    auto* box = w->findChild<TcssForm*>();
    QVERIFY(box && box->isVisible());
    t.updateEnabled();
    QVERIFY(!t.action(QStringLiteral("css.boks"))->isEnabled());
    box->hide();

    const QString page = writeFile(dir.filePath(QStringLiteral("site/index.html")),
                                   "<html><head><title>T</title>\r\n</head><body></body></html>\r\n");
    w->openwin(page);
    t.updateEnabled();
    QVERIFY(t.action(QStringLiteral("design.designmappe"))->isEnabled());
    // The code bar's "Tekst" button also shows the text box.
    QVERIFY(t.action(QStringLiteral("dokument.snippet.tekst")));
    t.action(QStringLiteral("dokument.snippet.tekst"))->trigger();
    auto* font = w->findChild<Tfontform*>();
    QVERIFY(font && font->isVisible());
    font->hide();

    // With no design folder yet, the command copies the shipped files beside the page and puts a
    // link and a script line after the first line, with the spaces of the folder name written as
    // %20; no question is asked.
    t.action(QStringLiteral("design.designmappe"))->trigger();
    const QString folder = dir.filePath(QStringLiteral("site/Design og funktioner"));
    QCOMPARE(TextFile::readLines(folder + QStringLiteral("/design.css")),
             QStringList{QStringLiteral("body{}")});
    // value() gives an empty string for a missing index, so a short text fails the comparison
    // instead of reading out of range.
    const QStringList lines = w->activeDocument()->Edit->text().split(u'\n');
    QCOMPARE(lines.value(1),
             QStringLiteral(
                 "<link rel=\"stylesheet\" type=\"text/css\" href=\"Design%20og%20funktioner/design.css\">"));
    QCOMPARE(lines.value(2), QStringLiteral("<script type=\"text/javascript\" "
                                            "src=\"Design%20og%20funktioner/funktioner.js\"></script>"));
    QVERIFY(prompter.asked.isEmpty());

    // Again: both files exist; "Nej" keeps the script, a closed question keeps the stylesheet.
    writeFile(folder + QStringLiteral("/design.css"), "mine");
    prompter.answers = {Prompter::Answer::No, Prompter::Answer::Closed};
    t.action(QStringLiteral("design.designmappe"))->trigger();
    // One question for each file that already exists, answered in queue order: the script, then
    // the stylesheet.
    QCOMPARE(prompter.asked.size(), 2);
    QCOMPARE(TextFile::readLines(folder + QStringLiteral("/design.css")),
             QStringList{QStringLiteral("mine")});

    t.action(QStringLiteral("design.billedmappe"))->trigger();
    // The image command makes a Billeder folder beside the page.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("site/Billeder"))).isDir());

    const int before = int(w->documents().size());
    t.action(QStringLiteral("design.stylesheet"))->trigger();
    QCOMPARE(int(w->documents().size()), before + 1);
    w->openwin(page);
    QFile::remove(folder + QStringLiteral("/funktioner.js"));
    t.action(QStringLiteral("design.javascript"))->trigger();
    QVERIFY(prompter.messages.last().endsWith(QStringLiteral("\nblev ikke fundet.")));

    // Settings of the boxes are written at shutdown.
    for (Twinform* d : w->documents())
        d->Edit->setModified(false);
    QVERIFY(w->shutdown());
    const Workspace& ws = w->shared().workspace;
    for (const char* f : {"css.txt", "font.txt", "design.txt"})
        QVERIFY2(QFileInfo::exists(ws.option(QString::fromLatin1(f))), f);
    QCOMPARE(TextFile::readLines(ws.option(QStringLiteral("design.txt"))).size(), 32);
    // The window was made with new and no parent, so the test deletes it.
    delete w;
}

QTEST_MAIN(TestCssInstall)
#include "tst_cssinstall.moc"
