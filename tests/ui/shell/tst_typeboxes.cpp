/*
 * Tests the main window's file-type box and document-type box. Each test builds its own Fixture, a
 * main window on a temporary workspace whose confirmation questions are answered from a script.
 * The first test edits the file-type list through the box's fields and row commands, then checks
 * that the type box, the find box's filter and the saved option file follow the list, and that the
 * standard list can be restored. The second test ticks a document type, opens its template as a
 * new document and checks the ticks written when the box closes.
 */
#include "core/editor/FileTypeList.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Ttypeform.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/Tmainform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TestTypeBoxes : public QObject {
    Q_OBJECT
private slots:
    void fileTypeBoxCommands();
    void documentTypeBoxTicksAndTemplates();
};

namespace {
// The members are declared in this order, so the destructor body runs first, then w is destroyed,
// and the temporary directory is removed only after that.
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
    }
    // Clears every document's modified flag before closing, so close() never meets unsaved
    // documents.
    ~Fixture() {
        for (Twinform* d : w->documents())
            d->Edit->setModified(false);
        w->close();
    }
};
} // namespace

void TestTypeBoxes::fileTypeBoxCommands() {
    Fixture f;
    QCOMPARE(f.w->typeBox()->count(), 11);
    QCOMPARE(f.w->typeBox()->currentIndex(), 0);
    // The find box's filter follows the type box and its list.
    auto* filter = f.w->findChild<QComboBox*>(QStringLiteral("filterBoks"));
    QVERIFY(filter);
    // Choosing an entry in the type box must also set the find box's filter to the same text.
    f.w->typeBox()->setCurrentIndex(2);
    QCOMPARE(filter->currentText(), f.w->typeBox()->itemText(2));
    Ttypeform* t = f.w->fileTypeBox();
    QTreeWidget* list = t->list();
    QCOMPARE(list->topLevelItemCount(), 12);
    QVERIFY(!t->saveEnabled());

    t->textField()->setText(QStringLiteral("XML"));
    // The type is entered as ".xml" but stored as "*.xml". After insertRow the text field is empty
    // and saving is enabled.
    t->typeField()->setText(QStringLiteral(".xml"));
    t->insertRow();
    QCOMPARE(list->topLevelItem(12)->text(1), QStringLiteral("*.xml"));
    QVERIFY(t->saveEnabled());
    QVERIFY(t->textField()->text().isEmpty());
    t->textField()->setText(QStringLiteral("Alle"));
    t->typeField()->setText(QStringLiteral("*.*"));
    // "*.*" is kept as entered and becomes row 13, the fourteenth row.
    t->insertRow();
    QCOMPARE(list->topLevelItem(13)->text(1), QStringLiteral("*.*"));

    list->setCurrentItem(list->topLevelItem(13));
    // With row 13 current, moveSelected(-1) moves it up one place, so "Alle" ends up at row 12.
    t->moveSelected(-1);
    QCOMPARE(list->topLevelItem(12)->text(0), QStringLiteral("Alle"));

    // The scripted "No" cancels the deletion, so all 14 rows stay. The question names row 0's
    // type, "Hjemmeside".
    f.prompter.answers = {Prompter::Answer::No};
    list->setCurrentItem(list->topLevelItem(0));
    t->deleteSelected();
    QCOMPARE(list->topLevelItemCount(), 14);
    QCOMPARE(f.prompter.asked.last(), QStringLiteral("Skal filtypen:\nHjemmeside\nslettes permanent?"));

    t->saveAndClose();
    QCOMPARE(f.w->fileTypes().entries().size(), 14);
    // The type box had 11 entries and gains both new rows (13). The document-type box had 11 rows
    // and gains only XML (12).
    QCOMPARE(f.w->typeBox()->count(), 13); // "*.*" is in the type box ...
    QCOMPARE(filter->count(), f.w->typeBox()->count());
    QCOMPARE(f.w->documentTypeBox()->list()->topLevelItemCount(), 12); // ... not in the document-type box
    QCOMPARE(TextFile::readLines(f.w->workspace().option(QStringLiteral("typeliste.txt"))).size(), 42);
    QVERIFY(f.w->fileTypes().isTextType(QStringLiteral(".xml")));

    f.prompter.answers = {Prompter::Answer::Yes};
    // With "Yes" to the question, the default list returns: 12 rows in the box and 11 entries in
    // the type box.
    t->standardList();
    QCOMPARE(list->topLevelItemCount(), 12);
    QCOMPARE(f.w->typeBox()->count(), 11);
}

void TestTypeBoxes::documentTypeBoxTicksAndTemplates() {
    Fixture f;
    Topenform* o = f.w->documentTypeBox();
    QTreeWidget* list = o->list();
    QCOMPARE(list->topLevelItemCount(), 11);
    // The template folder may not exist yet in a fresh workspace. The JavaScript template is
    // written into it as "kliche.js".
    QDir().mkpath(f.w->workspace().klichedir());
    TextFile::write(f.w->workspace().klichedir() + QStringLiteral("/kliche.js"),
                    QStringLiteral("// skabelon"), TextFile::Encoding::Windows1252);
    // Ticking row 5 and opening it gives a new untitled document whose text is the template, so
    // Filnavn stays empty.
    list->topLevelItem(5)->setCheckState(0, Qt::Checked); // JavaScript
    list->setCurrentItem(list->topLevelItem(5));
    QVERIFY(o->openSelected());
    QCOMPARE(f.w->activeDocument()->Edit->text(), QStringLiteral("// skabelon"));
    QVERIFY(f.w->activeDocument()->Filnavn.isEmpty());
    o->done(QDialog::Accepted); // writes filtyper.txt
    const QStringList saved = TextFile::readLines(f.w->workspace().option(QStringLiteral("filtyper.txt")));
    QCOMPARE(saved.size(), 2 + 11);
    QCOMPARE(saved.at(2 + 5), QStringLiteral("1"));
    QCOMPARE(saved.at(2 + 4), QStringLiteral("0"));
}

QTEST_MAIN(TestTypeBoxes)
#include "tst_typeboxes.moc"
