/*
 * Drives the shown find box, built over a host with a single in-memory document, against a folder
 * of 3000 generated HTML pages. initTestCase writes the folder once, and both tests then search it
 * through the box's folder search. The search runs in the background and sends its rows in
 * batches. The tests follow that progress through QSignalSpy on its rowsFound and finished
 * signals. A double-clicked hit reaches the host's openFile, and the test checks that call through
 * the editor's selection.
 */
#include "core/editor/FileTypeList.h"
#include "core/editor/MemoryEditor.h"
#include "core/shell/Prompter.h"
#include "ui/common/CommandTable.h"
#include "ui/search/FindHost.h"
#include "ui/search/Tfindform.h"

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

// One open document; files open into it as the dispatcher would.
class OneDocumentHost : public FindHost {
public:
    MemoryEditor editor;
    QString name = QStringLiteral("Dokument1");
    // const_cast is needed because documents() is const but hands out a mutable editor pointer.
    QList<Document> documents() const override { return {{name, const_cast<MemoryEditor*>(&editor)}}; }
    // Replaces the editor's whole text with the file read as UTF-8 and renames the document to the
    // full path, so later activateCaption calls match only that path.
    void openFile(const QString& fileName) override {
        QFile f(fileName);
        f.open(QIODevice::ReadOnly);
        editor.setText(QString::fromUtf8(f.readAll()));
        name = fileName;
    }
    bool activateCaption(const QString& caption) override { return caption == name; }
    QString activeName() const override { return name; }
    Editor* activeEditor() const override { return const_cast<MemoryEditor*>(&editor); }
    void showPosition() override {}
    QString startFolder() const override { return QDir::tempPath(); }
    void HelpInfo(const QString&, const QString&) override {}
};

} // namespace

// The find box on a real screen: a large folder searched while the box stays usable, hits
// opened by double-click, Esc stopping a search.
class TestFindBoxDisplay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void largeFolderInBatches();
    void escapeStops();

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

// Each page has 40 lines, and every fourth one (0, 4, …, 36) holds "rødgrød" twice. That gives 10
// × 2 = 20 hits per file and 60000 over all files.
void TestFindBoxDisplay::initTestCase() {
    m_folder = m_dir.path() + QStringLiteral("/stor");
    QDir().mkpath(m_folder);
    QByteArray body;
    for (int line = 0; line < 40; ++line)
        body +=
            line % 4 == 0 ? "<p>Her er rødgrød med fløde, og endnu en rødgrød.</p>\n" : "<p>Intet her.</p>\n";
    for (int i = 0; i < 3000; ++i) {
        // The index is zero-padded to four digits, giving side0000.html to side2999.html.
        QFile f(m_folder + QStringLiteral("/side%1.html").arg(i, 4, 10, QChar(u'0')));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
}

void TestFindBoxDisplay::largeFolderInBatches() {
    OneDocumentHost host;
    ScriptedPrompter prompter;
    CommandTable commands;
    FileTypeList types;
    types.setEntries(FileTypeList::defaultEntries());
    Tfindform box(host, prompter, commands, types, 0, m_dir.path() + QStringLiteral("/findoptions.txt"));
    box.showBox();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setMappe(m_folder);
    box.findChild<QCheckBox*>(QStringLiteral("filtyperCheck"))->setChecked(true);
    box.findEdit()->setEditText(QStringLiteral("rødgrød"));
    // Each rowsFound emission is one batch; more than one shows that the rows arrived in pieces
    // while the box stayed live.
    QSignalSpy batches(&box.folderSearch(), &Search::FolderSearch::rowsFound);
    QSignalSpy done(&box.folderSearch(), &Search::FolderSearch::finished);
    box.FindSD();
    // FindSD returns while the search is still running, so the result is awaited through the
    // finished spy.
    QVERIFY(box.folderSearch().isRunning());
    QVERIFY(done.wait(60000));
    QCOMPARE(box.count(), 3000 * 10 * 2);
    QVERIFY2(batches.size() > 1, "the rows came in one piece");
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("countdis"))->text(), QStringLiteral("60000"));
    // An optional screenshot is saved only when this environment variable names a target file.
    if (qEnvironmentVariableIsSet("DEREREZ_FIND_SCREENSHOT"))
        box.grab().save(qEnvironmentVariable("DEREREZ_FIND_SCREENSHOT"));

    // A double-click on a hit opens its file and selects the hit.
    QTreeWidget* list = box.hitList();
    QTreeWidgetItem* item = list->topLevelItem(3);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    // A single click first makes the item current, then the double-click opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // Column 0 of a hit holds the file path, and column 1 holds the hit's offset, which must
    // become the selection start.
    QCOMPARE(host.name, item->text(0));
    QCOMPARE(host.editor.selectionStart(), item->text(1).toInt());
    QCOMPARE(host.editor.selectedText(), QStringLiteral("rødgrød"));
}

void TestFindBoxDisplay::escapeStops() {
    OneDocumentHost host;
    ScriptedPrompter prompter;
    CommandTable commands;
    FileTypeList types;
    Tfindform box(host, prompter, commands, types, 0, m_dir.path() + QStringLiteral("/findoptions.txt"));
    box.showBox();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setMappe(m_folder);
    box.findEdit()->setEditText(QStringLiteral("rødgrød"));
    QSignalSpy done(&box.folderSearch(), &Search::FolderSearch::finished);
    box.FindSD();
    // Esc comes straight after the start, before 3000 files can be read, so fewer than all 60000
    // hits are expected.
    QTest::keyClick(&box, Qt::Key_Escape);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.first().at(0).toBool(), true); // stopped
    QVERIFY(box.count() < 60000);
    QVERIFY(!box.folderSearch().isRunning());
}

QTEST_MAIN(TestFindBoxDisplay)
#include "tst_findbox_display.moc"
