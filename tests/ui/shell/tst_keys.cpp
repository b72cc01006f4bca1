// Every shortcut of the command table reaches its own command: from a focused code editor, from a
// rich-text editor and inside the box that owns it; never "Ambiguous shortcut overload", never the
// editor's own key map first (Ctrl+L once cut a line instead of closing the document).
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Tmainform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyShortcutReachesItsCommand_data();
    void everyShortcutReachesItsCommand();
    void commandMessageSurvivesTheKeyRelease();
    void tabRowSwitchesTheActiveDocument();
    void positionFollowsTheCaretOfASelection();
    void openDialogShowsFilesWithoutExtension();
};

namespace {
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
        g_warnings << text;
}

struct Fixture {
    QTemporaryDir dir;
    FakePlatform platform;
    ScriptedPrompter prompter;
    std::unique_ptr<Tmainform> w;
    Fixture() {
        Tmainform::StartOptions o;
        o.workspaceRoot = dir.filePath(QStringLiteral("ws"));
        o.shippedData = dir.filePath(QStringLiteral("none"));
        w = std::make_unique<Tmainform>(platform, &prompter, o);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    ~Fixture() {
        for (Twinform* d : w->documents())
            d->Edit->setModified(false);
        w->close();
    }
};
} // namespace

void TestKeys::init() {
    g_warnings.clear();
}

void TestKeys::everyShortcutReachesItsCommand_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("html") << QStringLiteral("*.html");
    QTest::newRow("text") << QStringLiteral("*.txt");
    QTest::newRow("css") << QStringLiteral("*.css");
    QTest::newRow("rich text") << QStringLiteral("*.rtf");
}

void TestKeys::everyShortcutReachesItsCommand() {
    QFETCH(QString, type);
    Fixture f;
    f.w->openwin({}, type);
    Twinform* doc = f.w->activeDocument();
    QVERIFY(doc);
    QStringList failed;
    const auto previous = qInstallMessageHandler(collectWarnings);
    for (const CommandTable::Entry& e : f.w->commands().entries()) {
        if (e.info.keys.isEmpty())
            continue;
        QWidget* target = nullptr;
        if (e.info.scope == CommandScope::Box) {
            if (!e.owner)
                continue;
            e.owner->show();
            QApplication::setActiveWindow(e.owner->window());
            // A box's keys are sent to its list or tree; its text fields keep their own editing keys.
            auto* view = e.owner->findChild<QAbstractItemView*>();
            target = view && view->isVisible() ? static_cast<QWidget*>(view) : e.owner.data();
        } else {
            QApplication::setActiveWindow(f.w.get());
            doc->Edit->setFocus();
            target = doc->Edit->widget();
        }
        target->setFocus();
        QApplication::processEvents();
        // The command's own work is not run (some open dialogs or close the program).
        QObject::disconnect(e.action, &QAction::triggered, nullptr, nullptr);
        e.action->setEnabled(true);
        QSignalSpy spy(e.action, &QAction::triggered);
        const QString before = doc->Edit->text();
        QTest::keySequence(target, e.info.keys);
        if (spy.count() != 1)
            failed << e.info.id + u' ' + e.info.keys.toString();
        if (e.info.scope == CommandScope::Box)
            e.owner->hide();
        if (doc->Edit->text() != before)
            failed << e.info.id + QStringLiteral(" changed the text");
    }
    qInstallMessageHandler(previous);
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
    for (const QString& w : g_warnings)
        QVERIFY2(!w.contains(QLatin1String("Ambiguous")), qPrintable(w));
}

void TestKeys::commandMessageSurvivesTheKeyRelease() {
    // Ctrl+K with no code before the caret says so in the third panel, and the position report of
    // the same key release does not wipe it.
    Fixture f;
    f.w->openwin({}, QStringLiteral("*.html"));
    Twinform* doc = f.w->activeDocument();
    doc->Edit->setText(QString());
    doc->Edit->setFocus();
    f.w->updateActions(); // what the idle update does
    f.w->action(QStringLiteral("html.slutkode"))->trigger();
    QCOMPARE(f.w->status().text(StatusPanels::Message), QStringLiteral("Der er ingen aktuel kode"));
    QTest::keyClick(doc->Edit->widget(), Qt::Key_Right);
    QCOMPARE(f.w->status().text(StatusPanels::Message), QStringLiteral("Pos"));
    QTest::keyClick(doc->Edit->widget(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(f.w->status().text(StatusPanels::Message), QStringLiteral("Der er ingen aktuel kode"));
    QTest::keyClick(doc->Edit->widget(), Qt::Key_Right);
    QCOMPARE(f.w->status().text(StatusPanels::Message), QStringLiteral("Pos"));
}

void TestKeys::tabRowSwitchesTheActiveDocument() {
    // The wheel or the keys over the tab row change the current tab without a click: the active
    // document (and so Ctrl+S) follows.
    Fixture f;
    f.w->openwin({}, QStringLiteral("*.html"));
    f.w->openwin({}, QStringLiteral("*.css"));
    QTabBar* tabs = f.w->documentArea().tabBar();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(f.w->activeDocument()->DocExt, QStringLiteral(".css"));
    tabs->setCurrentIndex(0);
    QCOMPARE(f.w->activeDocument()->DocExt, QStringLiteral(".html"));
    tabs->setCurrentIndex(1);
    QCOMPARE(f.w->activeDocument()->DocExt, QStringLiteral(".css"));
}

void TestKeys::positionFollowsTheCaretOfASelection() {
    Fixture f;
    f.w->openwin({}, QStringLiteral("*.txt"));
    Twinform* doc = f.w->activeDocument();
    doc->Edit->setText(QStringLiteral("ab\ncd\nef"));
    // A selection made downwards: it starts at 1, the caret stands at its end on the third line.
    doc->Edit->setSelection(1, 6);
    doc->XYinfo();
    QCOMPARE(doc->posY(), 2);
    QCOMPARE(doc->posX(), 1);
    QCOMPARE(f.w->status().text(StatusPanels::Position), QStringLiteral("1,3"));
    QCOMPARE(f.w->status().text(StatusPanels::Selection), QStringLiteral("1"));
}

void TestKeys::openDialogShowsFilesWithoutExtension() {
    Fixture f;
    f.w->action(QStringLiteral("fil.hent"))->trigger();
    QCOMPARE(f.prompter.dialogFilters.value(0), QStringLiteral("Alle filer|*"));
}

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
