/*
 * Exercises the generator windows for playlists, tables, character codes, icon types and icon
 * boxes. Each runs against a workspace in a temporary folder and a scripted prompter: its queued
 * answers, files and folders replace dialogs, and its messages and asked lists record what was
 * shown. Two in-memory editors stand in for documents: m_doc is the active one, and m_newDoc is
 * returned whenever a window asks for a new HTML document. host() builds a GeneratorHost whose
 * callbacks all point at these members, so tests read every outcome from them. init resets all of
 * this before each test.
 */
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/generators/TLinkform.h"
#include "ui/generators/TListeform.h"
#include "ui/generators/TMusikFilmForm.h"
#include "ui/generators/TSkemaform.h"
#include "ui/generators/Ticonform.h"
#include "ui/generators/Tikonboxform.h"
#include "ui/generators/Tmedieform.h"
#include "ui/generators/Ttegnkodeform.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The generator windows on scripted answers and an in-memory document.
class TestGeneratorBoxes : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void musicAndFilm();
    void tableFieldsFollowTheCommand();
    void characterCodes();
    void iconTypesAndIconBox();
    void screenshots();

private:
    // Builds a fresh host for each window, wired to the members below.
    GeneratorHost host();
    QString touch(const QString& rel);
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Workspace> m_ws;
    FakePlatform m_platform;
    ScriptedPrompter m_prompter;
    Tinfotag m_taginf;
    MemoryEditor m_doc;
    MemoryEditor m_newDoc;
    // Counts calls to newHtmlDocument, which shows whether a window wrote to a new page or was
    // refused.
    int m_newDocs = 0;
    // Ids passed to runCommand, in call order.
    QStringList m_commands;
    // Each help request, stored as "s/t".
    QStringList m_help;
};

void TestGeneratorBoxes::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The workspace lives in ws under the temporary folder; its folders must exist before the
    // Program link goes inside it.
    m_ws = std::make_unique<Workspace>(m_platform, m_dir->filePath("ws"));
    QVERIFY(m_ws->createFolders());
    // The shipped data is only read here: a link stands in for the copy.
    QVERIFY(QFile::link(Workspace::shippedProgramDir(), m_dir->filePath("ws/Program")));
    // The prompter is reset so queued answers and recorded messages never cross from one test to
    // the next.
    m_prompter = ScriptedPrompter();
    m_doc.setText(QString());
    m_newDoc.setText(QString());
    m_newDocs = 0;
    m_commands.clear();
    m_help.clear();
    // The music folder points at a path that does not exist yet; musicAndFilm depends on this for
    // its first pickFiles.
    m_platform.folders[Platform::Folder::Music] = m_dir->filePath("Musik");
}

// The workspace is dropped before the folder it lives in is removed.
void TestGeneratorBoxes::cleanup() {
    m_ws.reset();
    m_dir.reset();
}

GeneratorHost TestGeneratorBoxes::host() {
    // The seven callbacks start empty and are filled in below.
    GeneratorHost h{m_taginf, m_prompter, m_platform, *m_ws, {}, {}, {}, {}, {}, {}, {}};
    h.activeEditor = [this]() -> Editor* {
        return &m_doc;
    };
    h.activeFile = [this] {
        return m_dir->filePath("site/index.html");
    };
    h.currentFolder = [this] {
        return m_dir->filePath("site");
    };
    h.newHtmlDocument = [this]() -> Editor* {
        ++m_newDocs;
        return &m_newDoc;
    };
    h.help = [this](const QString& s, const QString& t) {
        m_help << s + u'/' + t;
    };
    h.runCommand = [this](const QString& id) {
        m_commands << id;
    };
    return h;
}

// Creates an empty file, making parent folders first, and returns its full path.
QString TestGeneratorBoxes::touch(const QString& rel) {
    const QString path = m_dir->filePath(rel);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

void TestGeneratorBoxes::musicAndFilm() {
    const QString settings = m_ws->option("musikFilm.txt");
    // The box reads its settings from this file and writes them back; the end of the test reads
    // them again.
    TMusikFilmForm box(host(), settings);
    // The music folder of the desktop stands in until a folder is chosen.
    QCOMPARE(box.playlist().musicBase, m_dir->filePath("Musik") + u'/');
    QCOMPARE(box.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) != nullptr, true);
    // The name empties at the first click only.
    QCOMPARE(box.nameField()->text(), QString("Afspilningsliste"));
    QTest::mouseClick(box.nameField(), Qt::LeftButton);
    QCOMPARE(box.nameField()->text(), QString());
    box.nameField()->setText("Min liste");
    QTest::mouseClick(box.nameField(), Qt::LeftButton);
    QCOMPARE(box.nameField()->text(), QString("Min liste"));

    // Musik does not exist yet, so picking files stops with a message and no dialog.
    box.pickFiles(); // the folder does not exist yet
    QCOMPARE(m_prompter.messages.takeLast(), QString("Grundurlen blev ikke fundet!\nVælg mappe."));
    const QString a = touch("Musik/Rock/Sang 1.mp3");
    const QString b = touch("Musik/b.m4a");
    // The prompter returns both files. URLs are relative to the music base, giving "Rock/Sang
    // 1.mp3", and titles are file names without extension, so b.m4a becomes "b".
    m_prompter.files = {a, b};
    box.pickFiles();
    QCOMPARE(m_prompter.dialogTitles.last(), QString("Vælg musik til afspilningslisten"));
    QCOMPARE(box.titleList()->count(), 2);
    QCOMPARE(box.urlList()->item(0)->text(), QString("Rock/Sang 1.mp3"));
    // With no row selected in either list, removal is refused with a message. Selecting URL row 0
    // also selects title row 0, so the removal takes the pair.
    box.titleList()->setCurrentRow(-1);
    box.urlList()->setCurrentRow(-1);
    box.removeCurrent();
    QCOMPARE(m_prompter.messages.takeLast(), QString("Der er ikke valgt et element i listen!"));
    box.urlList()->setCurrentRow(0);
    QCOMPARE(box.titleList()->currentRow(), 0);
    box.removeCurrent();
    QCOMPARE(box.titleList()->count(), 1);
    QCOMPARE(box.titleList()->item(0)->text(), QString("b"));

    // The page goes to a new document as a single undo step; the active document is left empty.
    box.writePage();
    QCOMPARE(m_newDocs, 1);
    QVERIFY(m_newDoc.text().contains("<title>Min liste</title>"));
    QVERIFY(m_newDoc.text().contains("eleSrc=\"b.m4a\";"));
    QCOMPARE(m_newDoc.undoSteps(), 1);
    QVERIFY(m_doc.text().isEmpty());

    // Video: other words, the film folder, the lists kept.
    box.setType(Playlist::Type::Video);
    QCOMPARE(box.playlist().word(Playlist::Word::PickCaption), QString("Vælg film"));
    QCOMPARE(box.titleList()->count(), 1);
    m_prompter.folders = {m_dir->filePath("Film")};
    QDir().mkpath(m_dir->filePath("Film"));
    box.chooseFolder();
    QCOMPARE(box.playlist().filmBase, m_dir->filePath("Film") + u'/');
    // newList resets the name and empties the lists, so writing is refused with a message and no
    // new document is made.
    box.newList();
    QCOMPARE(box.nameField()->text(), QString("Afspilningsliste"));
    box.writePage();
    QCOMPARE(m_prompter.messages.takeLast(), QString("Vælg filer til afspilning!"));
    QCOMPARE(m_newDocs, 1);

    box.show();
    box.resize(600, 560);
    box.hide();
    // After show, resize and hide, the settings file holds the film folder and the window's width.
    Playlist back;
    back.readSettings(settings);
    QCOMPARE(back.filmBase, m_dir->filePath("Film") + u'/');
    QCOMPARE(back.width, box.width());
}

void TestGeneratorBoxes::tableFieldsFollowTheCommand() {
    TSkemaform box(host(), m_ws->option("skema.txt"));
    // A column count of 0 is raised to 1 and written back to the field. The table then starts with
    // a header row holding the XXX placeholder.
    box.field("Antal kolonner")->setText("0");
    box.writeTable();
    QCOMPARE(box.field("Antal kolonner")->text(), QString("1"));
    QVERIFY(m_doc.text().startsWith("<table>\n<tr><th>XXX</th></tr>"));
    // 2147483648 is one past the largest 32-bit int. It is refused with a message, and the
    // document is unchanged.
    box.field("Antal tbody rækker")->setText("2147483648");
    const QString before = m_doc.text();
    box.writeTable();
    QCOMPARE(m_prompter.messages.last(), QString("For mange linjer: højst 100000."));
    QCOMPARE(m_doc.text(), before);
    // saveSettings stores the corrected column count, "1".
    box.saveSettings();
    TableBox back;
    back.readSettings(m_ws->option("skema.txt"));
    QCOMPARE(back.columns, QString("1"));
}

void TestGeneratorBoxes::characterCodes() {
    Ttegnkodeform box(host(), m_ws->option("tegnkoder.txt"));
    // Created with the mixed signs.
    QVERIFY(box.list()->count() > 20);
    QVERIFY(box.list()->item(0)->text().startsWith(QString::fromUtf8("© ")));
    const int before = box.list()->count();
    // A missing category file returns false and leaves the list as it was.
    QVERIFY(!box.loadCategory("mangler.txt"));
    QCOMPARE(box.list()->count(), before);
    QVERIFY(box.loadCategory(QString::fromUtf8("det græske alfabet.txt")));
    box.choose(1);
    QCOMPARE(box.textField()->text(), QString("&Beta;"));
    // The two options together wrap the code in a font span and add &nbsp;.
    box.option(0)->click();
    box.option(1)->click();
    QCOMPARE(box.textField()->text(),
             QString("<span style=\"font-family: Arial; font-size: 18pt\">&Beta;&nbsp;</span>"));
    // write inserts the field's text at the caret: "ab" with the caret at 1 becomes "a&#946;b".
    box.textField()->setText("&#946;");
    m_doc.setText("ab");
    m_doc.setCaret(1);
    box.write();
    QCOMPARE(m_doc.text(), QString("a&#946;b"));
}

void TestGeneratorBoxes::iconTypesAndIconBox() {
    // The active file is site/index.html, and writing copies the picture into site/Billeder, so
    // site must exist.
    QDir().mkpath(m_dir->filePath("site"));
    Ticonform types(host());
    QCOMPARE(types.type().name, IconType::softName());
    Tikonboxform icons(host(), &types, m_ws->option("ikonbokse.txt"));
    icons.setKind(1);
    icons.writeTextbox();
    QVERIFY(m_doc.text().contains("<img src=\"Billeder/spm.png\" title=\"spørgsmål\">"));
    QVERIFY(QFileInfo::exists(m_dir->filePath("site/Billeder/spm.png")));
    // A blank type has no pictures: the type box opens and nothing is written for the picture.
    types.newBlank();
    types.type().pictures.clear();
    m_doc.setText({});
    icons.writeFlexbox();
    QVERIFY(types.isVisible());
    QVERIFY(m_doc.text().contains("<div class=\"billedboks\"></div>"));
    // The built-in type cannot be deleted; a hostile name is refused.
    types.nameField()->setText(IconType::softName());
    types.deleteType();
    QCOMPARE(m_prompter.messages.takeLast(), QString("Ikontype Soft kan ikke slettes."));
    types.newFromSoft();
    types.nameField()->setText("../../ud");
    QVERIFY(!types.saveType());
    QVERIFY(!QFileInfo::exists(m_ws->billedIkondir() + "../../ud.txt"));
    types.nameField()->setText("Min");
    QVERIFY(types.saveType());
    QCOMPARE(types.typeList()->count(), 1);
    // Saving over it asks first.
    types.enterExplanation("ny forklaring");
    m_prompter.answers = {Prompter::Answer::Yes};
    QVERIFY(types.saveType());
    QCOMPARE(m_prompter.asked.size(), 1);
    icons.setKind(0);
    icons.box().kind = 0;
    // The design-folder buttons run the main window's commands.
    for (QPushButton* b : icons.findChildren<QPushButton*>())
        if (b->text() == "Designmappe")
            b->click();
    QCOMPARE(m_commands, QStringList{"design.designmappe"});
    // Closing the type window leaves billed.txt in the option folder.
    types.close();
    QVERIFY(QFile::exists(m_ws->option("billed.txt")));
}

// Pictures of every box for a person to look at: DEREREZ_SHOTS names the folder.
void TestGeneratorBoxes::screenshots() {
    // The test is skipped unless the variable names a folder.
    const QString dir = qEnvironmentVariable("DEREREZ_SHOTS");
    if (dir.isEmpty())
        QSKIP("DEREREZ_SHOTS is not set");
    // types is a local object shared with the icon-box window, so it is shown but never deleted;
    // every other window is heap-made and deleted after its picture is saved.
    Ticonform types(host());
    const QList<QPair<QString, QWidget*>> boxes{
        {"musikfilm", new TMusikFilmForm(host(), m_ws->option("musikFilm.txt"))},
        {"skema", new TSkemaform(host(), m_ws->option("skema.txt"))},
        {"liste", new TListeform(host(), m_ws->option("liste.txt"))},
        {"links", new TLinkform(host(), m_ws->option("links.txt"))},
        {"medie", new Tmedieform(host(), m_ws->option("multimedie.txt"))},
        {"ikonbokse", new Tikonboxform(host(), &types, m_ws->option("ikonbokse.txt"))},
        {"ikontyper", &types},
        {"tegnkoder", new Ttegnkodeform(host(), m_ws->option("tegnkoder.txt"))},
    };
    for (const auto& [name, w] : boxes) {
        w->show();
        // The window must be exposed before grab, or the saved picture may be blank.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->grab().save(dir + u'/' + name + ".png"));
        w->hide();
        if (w != &types)
            delete w;
    }
}

QTEST_MAIN(TestGeneratorBoxes)
#include "tst_generatorboxes.moc"
