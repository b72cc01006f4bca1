/*
 * Tests drive the structure window Tstrukturform against a FakeStructureHost, which holds a
 * temporary workspace, a prompter that records messages and questions and returns queued answers,
 * and a platform object that counts calls. init builds a fresh host for every test and seeds it
 * with shipped script files and the CSS and Html5 information folders; make() then builds the form
 * on that host. Each test works the form through its fields and actions, then checks the files on
 * disk, the prompter's recorded text and the host's listsChanged counter. cleanup destroys the
 * form before the host.
 */
#include "ui/structures/FakeStructureHost.h"

#include "core/shell/TextFile.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/StructureEditPage.h"
#include "ui/structures/StructureLists.h"
#include "ui/structures/Tstrukturform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTest>

using Answer = Prompter::Answer;

namespace {

// Returns the whole file, or an empty array when it can't be opened. A missing file therefore
// fails any comparison against non-empty expected bytes instead of aborting the test.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each private slot is a QTest test function, and a slot ending in _data supplies rows to the slot
// of the same name. QTest calls init before and cleanup after every test function, so no test sees
// files or form state left by another.
class TestStrukturform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void createInformationStructure();
    void badNamesAreRefused_data();
    void badNamesAreRefused();
    void deleteInformationStructure_data();
    void deleteInformationStructure();
    void objectStructures();
    void insertWritesPageAndNode();
    void templateCharsetMatchesBytes_data();
    void templateCharsetMatchesBytes();
    void enterInTextField();
    void freeFileNameAndCheck();
    void changeFileNameRenamesPage();
    void deleteElementQuestions();
    void moveObjectIntoInformation();
    void objectElementFields();
    void pageKeysBeatApplicationShortcuts();

private:
    // Replaces any earlier form. The pointer stays owned by m_form and is valid only until the
    // next make() or cleanup().
    Tstrukturform* make();
    // Creates an information structure through the window and returns its folder.
    QString createInfo(const QString& name);

    // Owns the workspace and the recorders that the assertions read, such as prompterObj.messages,
    // prompterObj.asked and listsChanged.
    std::unique_ptr<FakeStructureHost> m_host;
    // Held so that createInfo can reuse the form a test already made, and so that cleanup can
    // destroy it at a known point.
    std::unique_ptr<Tstrukturform> m_form;
};

void TestStrukturform::init() {
    // A new host per test, so message lists, answer queues and counters always start empty.
    m_host = std::make_unique<FakeStructureHost>();
    // Besides the structure list, this copies the String structure's tree and data files.
    // objectStructures relies on them: it expects "String" to be listed as one of the program's
    // own structures.
    QVERIFY(m_host->copyShipped({QStringLiteral("Script/_strukturliste.txt"),
                                 QStringLiteral("Script/StringStruktur.txt"),
                                 QStringLiteral("Script/StringData.txt")}));
    // These two program files are expected to be copied into a new information structure's "Design
    // og funktioner" folder. The CR LF ending lets the byte comparison show that the copy is
    // exact.
    m_host->writeProgramFile(QStringLiteral("HTML/design.css"), "body { margin: 0; }\r\n");
    m_host->writeProgramFile(QStringLiteral("HTML/funktioner.js"), "// funktioner\r\n");
    // The two information structures that exist before any test creates one.
    // createInformationStructure expects exactly these after make(), and badNamesAreRefused
    // expects the count to stay at 2.
    QDir().mkpath(m_host->workspace().infodir() + QStringLiteral("/CSS"));
    QDir().mkpath(m_host->workspace().infodir() + QStringLiteral("/Html5"));
}

void TestStrukturform::cleanup() {
    // The form was built from *m_host, so it is destroyed first, while the host it was given still
    // exists.
    m_form.reset();
    m_host.reset();
}

Tstrukturform* TestStrukturform::make() {
    m_form = std::make_unique<Tstrukturform>(*m_host);
    return m_form.get();
}

QString TestStrukturform::createInfo(const QString& name) {
    // Reuses the current form if there is one, so the test's pointer f stays valid. Object mode is
    // switched off because an earlier step may have left it on. The returned path is only built,
    // not checked; callers verify that it exists.
    Tstrukturform* f = m_form ? m_form.get() : make();
    f->setCreateAsObject(false);
    f->strukturnavnField()->setText(name);
    f->createStructure();
    return m_host->workspace().infodir() + u'/' + name;
}

void TestStrukturform::createInformationStructure() {
    // Right after construction the list holds only the seeded CSS and Html5 folders, in that
    // order.
    Tstrukturform* f = make();
    QCOMPARE(f->infoStructures(), (QStringList{QStringLiteral("CSS"), QStringLiteral("Html5")}));
    // The name contains Danish letters and spaces, so folder and file handling is checked with
    // non-ASCII names.
    const QString folder = createInfo(QStringLiteral("Æbler og pærer"));
    QVERIFY(m_host->prompterObj.messages.isEmpty());
    QVERIFY(QFileInfo(folder + QStringLiteral("/tekstfiler/Design og funktioner")).isDir());
    QVERIFY(QFileInfo(folder + QStringLiteral("/Billeder")).isDir());
    QCOMPARE(readBytes(folder + QStringLiteral("/tekstfiler/Design og funktioner/design.css")),
             QByteArray("body { margin: 0; }\r\n"));
    QVERIFY(QFileInfo(folder + QStringLiteral("/tekstfiler/Design og funktioner/funktioner.js")).isFile());
    QVERIFY(f->infoStructures().contains(QStringLiteral("Æbler og pærer")));
    QCOMPARE(f->pages()->currentIndex(), int(Tstrukturform::InfoPage));
    QCOMPARE(f->infoPage()->label()->text(), QStringLiteral("Strukturnavn: Æbler og pærer"));
    QCOMPARE(f->strukturName(), QStringLiteral("Æbler og pærer"));
    // A successful create signals a list change exactly once.
    QCOMPARE(m_host->listsChanged, 1);

    // The same name in other letter case is refused and nothing is made.
    createInfo(QStringLiteral("æBLER OG PÆRER"));
    // The refusal message joins its two sentences with a bare CR.
    QCOMPARE(m_host->prompterObj.messages,
             QStringList{QStringLiteral("Der eksisterer en struktur med samme navn.\rFind på et nyt navn.")});
    QVERIFY(!QFileInfo::exists(m_host->workspace().infodir() + QStringLiteral("/æBLER OG PÆRER")));
    // The counter is unchanged, so a refused create signals nothing.
    QCOMPARE(m_host->listsChanged, 1);
}

void TestStrukturform::badNamesAreRefused_data() {
    // Each row gives a name, whether it is created as an object structure, and a piece of text
    // that the single refusal message must contain.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("object");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("Der mangler et strukturnavn!");
    QTest::newRow("empty") << QString() << false << missing;
    QTest::newRow("blanks") << QStringLiteral("   \t ") << false << missing;
    QTest::newRow("blanks object") << QStringLiteral("  ") << true << missing;
    QTest::newRow("dot dot") << QStringLiteral("..") << false << QStringLiteral("punktummer");
    QTest::newRow("dot") << QStringLiteral(" . ") << true << QStringLiteral("punktummer");
    QTest::newRow("up and out") << QStringLiteral("../ude") << false << QStringLiteral("/ eller \\");
    QTest::newRow("backslash") << QStringLiteral("..\\ude") << true << QStringLiteral("/ eller \\");
    QTest::newRow("slash object") << QStringLiteral("a/b") << true << QStringLiteral("/ eller \\");
    QTest::newRow("control") << QStringLiteral("a\nb") << false << QStringLiteral("styretegn");
    // Such a structure would be made and then never listed.
    QTest::newRow("inner dot") << QStringLiteral("Min.struktur") << false << QStringLiteral("punktum");
}

// Every bad name must produce exactly one message and leave everything as it was: the two
// information structures, no user object list file, the same entries in the program folder, and no
// list-change signal.
void TestStrukturform::badNamesAreRefused() {
    QFETCH(QString, name);
    QFETCH(bool, object);
    QFETCH(QString, message);
    Tstrukturform* f = make();
    // A snapshot of the program folder. Comparing it afterwards catches any file or folder that a
    // bad name such as "../ude" might have created there.
    const QStringList infoBefore = QDir(m_host->workspace().programdir()).entryList(QDir::AllEntries);
    f->setCreateAsObject(object);
    f->strukturnavnField()->setText(name);
    f->createStructure();
    QCOMPARE(m_host->prompterObj.messages.size(), 1);
    QVERIFY2(m_host->prompterObj.messages.first().contains(message),
             qPrintable(m_host->prompterObj.messages.first()));
    QCOMPARE(f->infoStructures().size(), 2);
    QVERIFY(!QFileInfo::exists(StructureLists::userObjectListFile(m_host->workspace())));
    QCOMPARE(QDir(m_host->workspace().programdir()).entryList(QDir::AllEntries), infoBefore);
    QCOMPARE(m_host->listsChanged, 0);

    // The move into an information structure takes its name by the same rule.
    m_host->prompterObj.messages.clear();
    // The same row's name goes through moveObjectToInformation, so both paths are checked against
    // one set of rules.
    f->objektstrukturnavnField()->setText(name);
    f->moveObjectToInformation();
    QCOMPARE(m_host->prompterObj.messages.size(), 1);
    QVERIFY(m_host->prompterObj.messages.first().contains(message));
    QCOMPARE(QDir(m_host->workspace().programdir()).entryList(QDir::AllEntries), infoBefore);
}

void TestStrukturform::deleteInformationStructure_data() {
    // Each row gives the structure to select, the queued answer, the expected message (empty when
    // a question is expected instead), and whether the folder should be gone afterwards.
    QTest::addColumn<QString>("name");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("gone");
    // The name is given in lower case against the listed "CSS", so protection must not depend on
    // letter case.
    QTest::newRow("CSS protected") << QStringLiteral("css") << Answer::Yes
                                   << QStringLiteral(
                                          "Denne fil må ikke slettes!\rDen anvendes til CSS information.")
                                   << false;
    QTest::newRow("Html5 protected") << QStringLiteral("Html5") << Answer::Yes
                                     << QStringLiteral(
                                            "Denne fil må ikke slettes!\rDen anvendes til HTML information.")
                                     << false;
    QTest::newRow("own, yes") << QStringLiteral("Egne noter") << Answer::Yes << QString() << true;
    QTest::newRow("own, no") << QStringLiteral("Egne noter") << Answer::No << QString() << false;
    // Closing the question dialog must keep the structure, just as "No" does.
    QTest::newRow("own, closed") << QStringLiteral("Egne noter") << Answer::Closed << QString() << false;
}

void TestStrukturform::deleteInformationStructure() {
    QFETCH(QString, name);
    QFETCH(Answer, answer);
    QFETCH(QString, message);
    QFETCH(bool, gone);
    Tstrukturform* f = make();
    // The structure gets one page, so a delete has both a tree and a page to remove.
    createInfo(QStringLiteral("Egne noter"));
    f->infoPage()->textField()->setText(QStringLiteral("Forside"));
    f->infoPage()->insert();
    // Taken after the setup's own list changes, so only the delete's change is counted.
    const int changedBefore = m_host->listsChanged;
    m_host->prompterObj.messages.clear();

    // Selecting a name that isn't listed fails. The delete that follows must report that no
    // structure is selected.
    QVERIFY(!f->selectInfoStructure(QStringLiteral("findes ikke")));
    f->deleteInfoStructure();
    QCOMPARE(m_host->prompterObj.messages, QStringList{QStringLiteral("Der er ikke valgt nogen struktur.")});
    m_host->prompterObj.messages.clear();

    QVERIFY(f->selectInfoStructure(name));
    // Finds the name as it is listed, so "css" becomes "CSS". The folder path then matches the
    // disk even on case-sensitive file systems.
    QString listed;
    for (const QString& n : f->infoStructures())
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            listed = n;
    const QString folder = m_host->workspace().infodir() + u'/' + listed;
    m_host->prompterObj.answers = {answer};
    f->deleteInfoStructure();
    // Protected rows expect their message and no question. Other rows expect the delete question
    // and no message.
    if (!message.isEmpty()) {
        QCOMPARE(m_host->prompterObj.messages, QStringList{message});
        QVERIFY(m_host->prompterObj.asked.isEmpty());
    } else {
        QCOMPARE(m_host->prompterObj.asked,
                 QStringList{QStringLiteral("Skal strukturen Egne noter slettes totalt?")});
    }
    QCOMPARE(!QFileInfo::exists(folder), gone);
    QCOMPARE(!f->infoStructures().contains(name, Qt::CaseInsensitive), gone);
    QCOMPARE(m_host->listsChanged, changedBefore + (gone ? 1 : 0));
    // After a real delete the form drops the tree, its structure file name and the label's name.
    if (gone) {
        QVERIFY(f->infoTree().isEmpty());
        QVERIFY(f->infoTree().Strukturfile().isEmpty());
        QCOMPARE(f->infoPage()->label()->text(), QStringLiteral("Strukturnavn: "));
    }
}

void TestStrukturform::objectStructures() {
    Tstrukturform* f = make();
    // The program's own object structures, read from the shipped files. The form must list exactly
    // these while the user has none.
    const QStringList system = StructureLists::systemObjectStructures(m_host->workspace());
    QVERIFY(system.contains(QStringLiteral("String")));
    QCOMPARE(f->objectStructures(), system);

    // With no structure of the user's own, nothing may be deleted.
    QVERIFY(f->selectObjectStructure(QStringLiteral("String")));
    f->deleteObjectStructure();
    QCOMPARE(m_host->prompterObj.messages.takeFirst(),
             QStringLiteral("Der er ingen strukturer, der må slettes."));

    // Two own object structures are created in the order Øvelser, Ark. The list file stores them
    // sorted, Ark before Øvelser.
    f->setCreateAsObject(true);
    for (const QString& n : {QStringLiteral("Øvelser"), QStringLiteral("Ark")}) {
        f->strukturnavnField()->setText(n);
        f->createStructure();
    }
    QVERIFY(m_host->prompterObj.messages.isEmpty());
    QCOMPARE(TextFile::readLines(StructureLists::userObjectListFile(m_host->workspace())),
             (QStringList{QStringLiteral("Ark"), QStringLiteral("Øvelser")}));
    // The program's structures come first, followed by the user's own in sorted order.
    QCOMPARE(f->objectStructures(), (system + QStringList{QStringLiteral("Ark"), QStringLiteral("Øvelser")}));
    QCOMPARE(f->pages()->currentIndex(), int(Tstrukturform::ObjectPage));
    // The label shows the structure created last, Ark.
    QCOMPARE(f->objectPage()->label()->text(), QStringLiteral("Strukturnavn: Ark"));

    // A name already listed, shipped or own, in any case.
    f->strukturnavnField()->setText(QStringLiteral("string"));
    f->createStructure();
    QCOMPARE(m_host->prompterObj.messages.takeFirst(),
             QStringLiteral("Der eksisterer en struktur med samme navn.\rFind på et nyt navn."));

    // The program's own structures stay.
    QVERIFY(f->selectObjectStructure(QStringLiteral("String")));
    f->deleteObjectStructure();
    QCOMPARE(m_host->prompterObj.messages.takeFirst(),
             QStringLiteral("Strukturen String benyttes af programmet.\rDen må ikke slettes."));
    // The shipped tree file is still there after the refusal.
    QVERIFY(QFileInfo::exists(m_host->workspace().strukturdir() + QStringLiteral("StringStruktur.txt")));

    // An own one goes with both files after the question.
    f->objectPage()->textField()->setText(QStringLiteral("Første"));
    f->objectPage()->insert();
    const QString tree = m_host->workspace().strukturdir() + QStringLiteral("ArkStruktur.txt");
    QVERIFY(QFileInfo::exists(tree));
    QVERIFY(f->selectObjectStructure(QStringLiteral("Ark")));
    m_host->prompterObj.answers = {Answer::Yes};
    f->deleteObjectStructure();
    QCOMPARE(m_host->prompterObj.asked.last(), QStringLiteral("Skal strukturen Ark slettes totalt?"));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(!QFileInfo::exists(m_host->workspace().strukturdir() + QStringLiteral("ArkData.txt")));
    QCOMPARE(TextFile::readLines(StructureLists::userObjectListFile(m_host->workspace())),
             QStringList{QStringLiteral("Øvelser")});
    QVERIFY(!f->objectStructures().contains(QStringLiteral("Ark")));
    // The form no longer points at a structure file once its structure is gone.
    QVERIFY(f->objectTree().Strukturfile().isEmpty());
}

void TestStrukturform::insertWritesPageAndNode() {
    Tstrukturform* f = make();
    const QString folder = createInfo(QStringLiteral("Noter"));
    // Defaults on a new information structure: Auto gem, Ens tekst and Auto navn on, Sorter off.
    QVERIFY(f->infoPage()->autoGem()->isChecked() && f->infoPage()->ensTekst()->isChecked() &&
            f->infoPage()->autoNavn()->isChecked());
    QVERIFY(!f->infoPage()->sorter()->isChecked());

    // clear prepares the page for a new element, shown by insertAktiv.
    f->infoPage()->clear();
    QVERIFY(f->infoPage()->insertAktiv());
    // Picture index 3 becomes the leading digit of the data line. With Ens tekst on, the file name
    // is the node text, which gives "3Første side".
    f->infoPage()->setIkonIndex(3);
    f->infoPage()->textField()->setText(QStringLiteral("Første side"));
    f->infoPage()->insert();
    const QString page = folder + QStringLiteral("/tekstfiler/Første side.html");
    QVERIFY(QFileInfo::exists(page));
    QVERIFY(m_host->prompterObj.messages.isEmpty());
    // Saved at once ("Auto gem"): the data line is the picture and the file name.
    QCOMPARE(TextFile::readLines(folder + QStringLiteral("/data.txt")),
             QStringList{QStringLiteral("3Første side")});
    QCOMPARE(TextFile::readLines(folder + QStringLiteral("/struktur.txt")),
             QStringList{QStringLiteral("Første side")});
    // After a successful insert the text field is emptied for the next element.
    QVERIFY(f->infoPage()->textField()->text().isEmpty());
    // Auto gem has already written the tree, so nothing is left modified.
    QVERIFY(!f->infoTree().Modified());

    // The same page again is refused and nothing is inserted.
    f->infoPage()->textField()->setText(QStringLiteral("Første side"));
    f->infoPage()->insert();
    // The existing-file message shows the full path with the platform's native separators.
    QCOMPARE(m_host->prompterObj.messages,
             QStringList{QStringLiteral("Filnavnet:\r") + QDir::toNativeSeparators(page) +
                         QStringLiteral("\reksisterer allerede!")});
    QCOMPARE(f->infoTree().nodeCount(), 1);

    // A file name taken from a node text with a separator never leaves the page folder.
    m_host->prompterObj.messages.clear();
    // A node text holding path separators would become a file name outside tekstfiler. It must be
    // refused with one message and no node.
    f->infoPage()->textField()->setText(QStringLiteral("../../ude"));
    f->infoPage()->insert();
    QCOMPARE(m_host->prompterObj.messages.size(), 1);
    QVERIFY(m_host->prompterObj.messages.first().startsWith(QStringLiteral("Filnavnet \"../../ude\"")));
    QCOMPARE(f->infoTree().nodeCount(), 1);
    QVERIFY(!QFileInfo::exists(m_host->workspace().infodir() + QStringLiteral("/ude.html")));

    // Without "Ens tekst" an empty file name is missing.
    m_host->prompterObj.messages.clear();
    // With Ens tekst off, the file name comes only from the file field. When that field is empty,
    // insert refuses.
    f->infoPage()->ensTekst()->setChecked(false);
    f->infoPage()->textField()->setText(QStringLiteral("Anden"));
    f->infoPage()->fileField()->clear();
    f->infoPage()->insert();
    QCOMPARE(m_host->prompterObj.messages, QStringList{QStringLiteral("Der mangler et filnavn!")});

    // "Opret fil" writes the page only.
    m_host->prompterObj.messages.clear();
    // createFile writes the page but adds no node, and it still empties the text field.
    f->infoPage()->fileField()->setText(QStringLiteral("kun-side"));
    f->infoPage()->createFile();
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/tekstfiler/kun-side.html")));
    QCOMPARE(f->infoTree().nodeCount(), 1);
    QVERIFY(f->infoPage()->textField()->text().isEmpty());
}

void TestStrukturform::templateCharsetMatchesBytes_data() {
    // Each row gives a title, the charset the template must declare for it, and the title's bytes
    // after HTML escaping in that charset. Titles in the rows are written as windows-1252, Danish
    // letters and the euro sign included, while the Greek title needs utf-8.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QByteArray>("titleBytes");
    QTest::newRow("danish") << QStringLiteral("Æbler & <pærer>") << QStringLiteral("windows-1252")
                            << QByteArray("\xC6"
                                          "bler &amp; &lt;p\xE6rer&gt;");
    QTest::newRow("euro") << QStringLiteral("Pris i €") << QStringLiteral("windows-1252")
                          << QByteArray("Pris i \x80");
    QTest::newRow("greek") << QStringLiteral("λ-udtryk") << QStringLiteral("utf-8")
                           << QByteArray("\xCE\xBB-udtryk");
}

// The template's layout is checked as bytes, then the file is decoded in the charset it declares,
// and the escaped title must come back unchanged.
void TestStrukturform::templateCharsetMatchesBytes() {
    QFETCH(QString, title);
    QFETCH(QString, charset);
    QFETCH(QByteArray, titleBytes);
    const QString page = m_host->dir.filePath(QStringLiteral("side.html"));
    QString error;
    QVERIFY(StructureLists::writeTemplatePage(page, title, &error));
    const QByteArray bytes = readBytes(page);
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting 16 CR LF lines on '\n' gives 17 pieces, because the last newline leaves an empty
    // piece.
    QCOMPARE(lines.size(), 17); // 16 lines, each ending in CR LF
    QVERIFY(bytes.contains("<title>" + titleBytes + "</title>\r\n"));
    QVERIFY(bytes.contains("<div class=\"overskrift\">" + titleBytes + "</div>\r\n"));
    QVERIFY(bytes.contains("charset=" + charset.toLatin1() + "\">"));
    QCOMPARE(lines[4].trimmed(),
             "<meta http-equiv=\"content-type\" content=\"text/html; charset=" + charset.toLatin1() + "\">");
    // Line index 12 is an empty line, so only its CR remains after the split.
    QCOMPARE(lines[12], QByteArray("\r"));
    QCOMPARE(lines[15].trimmed(), QByteArray("</html>"));
    // Read back in the charset it declares, the title is the one written.
    QStringDecoder dec(charset == QLatin1String("utf-8") ? "utf-8" : "windows-1252");
    QString text = dec(bytes);
    // A leading byte-order mark, if the file has one, is dropped before the text is compared.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QVERIFY(!dec.hasError());
    // The ampersand is replaced first. Otherwise the ampersands in "&lt;" and "&gt;" would be
    // escaped a second time.
    QString escaped = title;
    escaped.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
    QVERIFY(text.contains(QStringLiteral("<title>") + escaped + QStringLiteral("</title>")));
}

void TestStrukturform::enterInTextField() {
    Tstrukturform* f = make();
    const QString folder = createInfo(QStringLiteral("Noter"));
    // "Auto navn" without "Ens tekst": a constructed name, then insert.
    f->infoPage()->ensTekst()->setChecked(false);
    f->infoPage()->clear();
    f->infoPage()->textField()->setText(QStringLiteral("Indledning"));
    f->infoPage()->textEnter();
    QCOMPARE(f->infoTree().nodeCount(), 1);
    QCOMPARE(f->infoTree().firstNode()->data(), QStringLiteral("dokument0"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/tekstfiler/dokument0.html")));

    // Neither option: Enter moves on to the file name field, where Enter inserts.
    f->infoPage()->autoNavn()->setChecked(false);
    f->infoPage()->textField()->setText(QStringLiteral("Afslutning"));
    f->infoPage()->textEnter();
    QCOMPARE(f->infoTree().nodeCount(), 1);
    f->infoPage()->fileField()->clear();
    f->infoPage()->fileEnter();
    // The file field's Enter reports a missing name ending in a full stop, unlike insert's
    // message, which ends in "!".
    QCOMPARE(m_host->prompterObj.messages, QStringList{QStringLiteral("Der mangler et filnavn.")});
    f->infoPage()->fileField()->setText(QStringLiteral("slut"));
    f->infoPage()->fileEnter();
    QCOMPARE(f->infoTree().nodeCount(), 2);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/tekstfiler/slut.html")));

    // A clicked node is not prepared for a new element: Enter changes it.
    StrukturNode* first = f->infoTree().firstNode();
    f->infoPage()->loadNode(first);
    QVERIFY(!f->infoPage()->insertAktiv());
    f->infoPage()->textField()->setText(QStringLiteral("Indledning ny"));
    f->infoPage()->textEnter();
    QCOMPARE(f->infoTree().nodeCount(), 2);
    QCOMPARE(f->infoTree().firstNode()->text(), QStringLiteral("Indledning ny"));
}

void TestStrukturform::freeFileNameAndCheck() {
    Tstrukturform* f = make();
    const QString folder = createInfo(QStringLiteral("Mange"));
    // Ens tekst is off and the files are given explicit names p0 to p11, so no dokumentN page
    // exists yet.
    f->infoPage()->ensTekst()->setChecked(false);
    for (int i = 0; i < 12; ++i) {
        f->infoPage()->textField()->setText(QStringLiteral("Punkt %1").arg(i));
        f->infoPage()->fileField()->setText(QStringLiteral("p%1").arg(i));
        f->infoPage()->insert();
    }
    QCOMPARE(f->infoTree().nodeCount(), 12);
    // dokument12.html is written straight to disk without a node, so that name is taken.
    QVERIFY(StructureLists::writeTemplatePage(folder + QStringLiteral("/tekstfiler/dokument12.html"),
                                              QStringLiteral("x"), nullptr));
    // With dokument12.html on disk, the name that is made is dokument13.
    f->infoPage()->makeFileName();
    QCOMPARE(f->infoPage()->fileField()->text(), QStringLiteral("dokument13"));

    // Three checks run in order: the free dokument13 ("eksisterer ikke"), the taken dokument12
    // ("eksisterer allerede"), and an empty field. The first two messages name the file with its
    // .html added.
    f->infoPage()->checkFile();
    f->infoPage()->fileField()->setText(QStringLiteral("dokument12"));
    f->infoPage()->checkFile();
    f->infoPage()->fileField()->clear();
    f->infoPage()->checkFile();
    QCOMPARE(m_host->prompterObj.messages,
             (QStringList{QStringLiteral("Filnavnet:\rdokument13.html\reksisterer ikke!"),
                          QStringLiteral("Filnavnet:\rdokument12.html\reksisterer allerede!"),
                          QStringLiteral("Der er ikke noget aktuelt filnavn!")}));
}

void TestStrukturform::changeFileNameRenamesPage() {
    Tstrukturform* f = make();
    const QString pages = createInfo(QStringLiteral("Noter")) + QStringLiteral("/tekstfiler/");
    // Inserted with Ens tekst on, so the pages are alfa.html and beta.html and the nodes' data are
    // alfa and beta.
    for (const QString& t : {QStringLiteral("alfa"), QStringLiteral("beta")}) {
        f->infoPage()->textField()->setText(t);
        f->infoPage()->insert();
    }
    // From here on the file field is edited apart from the node text.
    f->infoPage()->ensTekst()->setChecked(false);
    StrukturNode* alfa = f->infoTree().findText(QStringLiteral("alfa"));
    QVERIFY(alfa);

    // A taken name is refused.
    f->infoPage()->loadNode(alfa);
    f->infoPage()->fileField()->setText(QStringLiteral("beta"));
    f->infoPage()->edit();
    QCOMPARE(m_host->prompterObj.messages,
             QStringList{QStringLiteral("Filnavnet:\rbeta\reksisterer allerede!")});
    // The refused edit leaves the node's file name as it was.
    QCOMPARE(alfa->data(), QStringLiteral("alfa"));

    // A free name asks, and "Nej" changes nothing.
    f->infoPage()->loadNode(alfa);
    f->infoPage()->fileField()->setText(QStringLiteral("gamma"));
    m_host->prompterObj.answers = {Answer::No};
    f->infoPage()->edit();
    QCOMPARE(
        m_host->prompterObj.asked.last(),
        QStringLiteral(
            "Der er indført et nyt filnavn, der ikke er anvendt iforvejen. Skal det nye navn anvendes?"));
    QCOMPARE(alfa->data(), QStringLiteral("alfa"));
    // After "No" the old page is still on disk.
    QVERIFY(QFileInfo::exists(pages + QStringLiteral("alfa.html")));

    // "Ja": the page follows the node's new name, and the change is saved.
    f->infoPage()->loadNode(alfa);
    f->infoPage()->textField()->setText(QStringLiteral("Alfa ny"));
    f->infoPage()->fileField()->setText(QStringLiteral("gamma"));
    m_host->prompterObj.answers = {Answer::Yes};
    f->infoPage()->edit();
    // The node is found again by its new text, since the edit changed both text and file name.
    alfa = f->infoTree().findText(QStringLiteral("Alfa ny"));
    QVERIFY(alfa);
    QCOMPARE(alfa->data(), QStringLiteral("gamma"));
    QVERIFY(!QFileInfo::exists(pages + QStringLiteral("alfa.html")));
    QVERIFY(QFileInfo::exists(pages + QStringLiteral("gamma.html")));
    // Auto gem writes the change at once. The data line is the default picture 0 followed by the
    // new name.
    QVERIFY(TextFile::readLines(pages + QStringLiteral("../data.txt")).contains(QStringLiteral("0gamma")));

    // Only the letter case changes: no question, the page is renamed too.
    const int asked = int(m_host->prompterObj.asked.size());
    f->infoPage()->loadNode(alfa);
    f->infoPage()->fileField()->setText(QStringLiteral("Gamma"));
    f->infoPage()->edit();
    QCOMPARE(m_host->prompterObj.asked.size(), asked);
    QVERIFY(QFileInfo::exists(pages + QStringLiteral("Gamma.html")));
    QVERIFY(!QFileInfo::exists(pages + QStringLiteral("gamma.html")));
}

void TestStrukturform::deleteElementQuestions() {
    Tstrukturform* f = make();
    const QString pages = createInfo(QStringLiteral("Noter")) + QStringLiteral("/tekstfiler/");
    // Placement index 3 sets the tree to add each new node as the last child of the selected one.
    f->infoPage()->placement()->setCurrentIndex(3); // "Som sidste underpunkt"
    QCOMPARE(f->infoTree().Flytmode(), NodeAttachMode::naAddChild);
    // Each new node is selected after insert, so the next one becomes its child. This builds the
    // chain rod, barn, barnebarn.
    for (const QString& t : {QStringLiteral("rod"), QStringLiteral("barn"), QStringLiteral("barnebarn")}) {
        f->infoPage()->textField()->setText(t);
        f->infoPage()->insert();
        f->infoTree().select(f->infoTree().findText(t));
    }
    QCOMPARE(f->infoTree().nodeCount(), 3);

    // Three removals, each answered "No". The question depends on the node: a leaf, a node with
    // children, and the first node, where the whole structure is offered. No node goes.
    f->infoTree().select(f->infoTree().findText(QStringLiteral("barnebarn")));
    m_host->prompterObj.answers = {Answer::No};
    f->infoPage()->remove();
    f->infoTree().select(f->infoTree().findText(QStringLiteral("barn")));
    m_host->prompterObj.answers = {Answer::No};
    f->infoPage()->remove();
    f->infoTree().select(f->infoTree().firstNode());
    m_host->prompterObj.answers = {Answer::No};
    f->infoPage()->remove();
    QCOMPARE(m_host->prompterObj.asked,
             (QStringList{QStringLiteral("Skal elementet barnebarn slettes?"),
                          QStringLiteral("Skal elementet barn med underelementer slettes?"),
                          QStringLiteral("Skal hele strukturen slettes?")}));
    QCOMPARE(f->infoTree().nodeCount(), 3);

    // "Ja" on the child: the node and its child's page go, the grandchild's page stays.
    f->infoTree().select(f->infoTree().findText(QStringLiteral("barn")));
    m_host->prompterObj.answers = {Answer::Yes};
    f->infoPage()->remove();
    QCOMPARE(f->infoTree().nodeCount(), 1);
    // The platform fake counts the pages sent to the trash.
    QCOMPARE(m_host->platformObj.count(QStringLiteral("moveToTrash")), 2);
    // The tree is left modified after this removal.
    QVERIFY(f->infoTree().Modified());
}

void TestStrukturform::moveObjectIntoInformation() {
    // A hand-written object structure: a root "Tre" and two tab-indented children whose texts
    // contain HTML-special characters. Its data file carries a "|" field list.
    m_host->writeProgramFile(QStringLiteral("Script/TreStruktur.txt"), "Tre\r\n\tet & to\r\n\t<p>\r\n");
    m_host->writeProgramFile(QStringLiteral("Script/TreData.txt"), "0Definition|syntax\r\n1a\r\n1b\r\n");
    Tstrukturform* f = make();
    f->objektstrukturnavnField()->setText(QStringLiteral("Tre"));
    f->moveObjectToInformation();
    QVERIFY(m_host->prompterObj.messages.isEmpty());
    const QString folder = m_host->workspace().infodir() + QStringLiteral("/Tre");
    // The data file is made from the node texts, and every node has its page.
    QCOMPARE(TextFile::readLines(folder + QStringLiteral("/data.txt")),
             (QStringList{QStringLiteral("0Tre"), QStringLiteral("0et & to"), QStringLiteral("0<p>")}));
    for (const QString& p : {QStringLiteral("Tre"), QStringLiteral("et & to"), QStringLiteral("<p>")})
        QVERIFY2(QFileInfo::exists(folder + QStringLiteral("/tekstfiler/") + p + QStringLiteral(".html")),
                 qPrintable(p));
    // The file name keeps the raw "<p>", and only the page title is escaped.
    QVERIFY(readBytes(folder + QStringLiteral("/tekstfiler/<p>.html")).contains("<title>&lt;p&gt;</title>"));
    // After the move the label shows the name and the item count, 3.
    QCOMPARE(f->infoPage()->label()->text(), QStringLiteral("Strukturnavn: Tre. Antal items: 3"));
    QVERIFY(f->infoStructures().contains(QStringLiteral("Tre")));
    QCOMPARE(f->pages()->currentIndex(), int(Tstrukturform::InfoPage));
    QCOMPARE(m_host->listsChanged, 1);

    // A second time the name is taken.
    f->moveObjectToInformation();
    QCOMPARE(m_host->prompterObj.messages,
             QStringList{QStringLiteral("Der eksisterer en struktur med samme navn.\rFind på et nyt navn.")});
}

void TestStrukturform::objectElementFields() {
    Tstrukturform* f = make();
    // An object structure, so its data goes to EgneData.txt in the structure folder.
    f->setCreateAsObject(true);
    f->strukturnavnField()->setText(QStringLiteral("Egne"));
    f->createStructure();
    const QString data = m_host->workspace().strukturdir() + QStringLiteral("EgneData.txt");

    f->objectPage()->clear();
    // The first element fills only field 0. Its data line is the picture digit and that field.
    f->objectPage()->setIkonIndex(2);
    f->objectPage()->textField()->setText(QStringLiteral("metode()"));
    f->objectPage()->objectField(0)->setText(QStringLiteral("Gør noget"));
    f->objectPage()->insert();
    f->objectPage()->textField()->setText(QStringLiteral("fuld"));
    f->objectPage()->objectField(0)->setText(QStringLiteral("Def"));
    f->objectPage()->objectField(1)->setText(QStringLiteral("s1"));
    // Field 2 stays empty, and the data line joins only the filled fields with '|', giving
    // "2Def|s1|s3".
    f->objectPage()->objectField(3)->setText(QStringLiteral("s3"));
    f->objectPage()->insert();
    QCOMPARE(TextFile::readLines(data),
             (QStringList{QStringLiteral("2Gør noget"), QStringLiteral("2Def|s1|s3")}));

    // A click loads the fields; changing needs the first field.
    StrukturNode* full = f->objectTree().findText(QStringLiteral("fuld"));
    // Loading refills the fields in stored order, so s3 now lands in field 2.
    f->objectPage()->loadNode(full);
    QCOMPARE(f->objectPage()->objectField(0)->text(), QStringLiteral("Def"));
    QCOMPARE(f->objectPage()->objectField(1)->text(), QStringLiteral("s1"));
    QCOMPARE(f->objectPage()->objectField(2)->text(), QStringLiteral("s3"));
    QCOMPARE(f->objectPage()->ikonIndex(), 2);
    f->objectPage()->setIkonIndex(5);
    f->objectPage()->objectField(0)->clear();
    // Arediger1 is enabled only while field 0 has text. updateActions has to run after each field
    // change before the state is checked.
    f->updateActions();
    QVERIFY(!f->action(QStringLiteral("Arediger1"))->isEnabled());
    f->objectPage()->objectField(0)->setText(QStringLiteral("Ny def"));
    f->updateActions();
    QVERIFY(f->action(QStringLiteral("Arediger1"))->isEnabled());
    // The edit writes the new picture 5 and the changed first field.
    f->objectPage()->edit();
    QCOMPARE(TextFile::readLines(data).last(), QStringLiteral("5Ny def|s1|s3"));
}

void TestStrukturform::pageKeysBeatApplicationShortcuts() {
    // The main window binds Ctrl+K for the whole program; on the page the key is "Klargør".
    QWidget mainWindow;
    // An application-wide Ctrl+K on another window stands for the program's main shortcut. The spy
    // counts how often it fires.
    auto* appWide = new QAction(&mainWindow);
    appWide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    appWide->setShortcutContext(Qt::ApplicationShortcut);
    mainWindow.addAction(appWide);
    mainWindow.show();
    QSignalSpy appWideSpy(appWide, &QAction::triggered);

    Tstrukturform* f = make();
    createInfo(QStringLiteral("Noter"));
    // The form is shown and made the active window so that key events reach it as they would for a
    // user.
    f->show();
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
    f->infoPage()->textField()->setFocus();
    f->infoPage()->textField()->setText(QStringLiteral("noget"));
    // updateActions enables the page's actions for the current field contents before the key is
    // sent.
    f->updateActions();
    QTest::keyClick(f->infoPage()->textField(), Qt::Key_K, Qt::ControlModifier);
    // Ctrl+K on the page acts as "Klargør": it clears the text field, prepares for a new element,
    // and does not fire the application-wide action.
    QVERIFY(f->infoPage()->textField()->text().isEmpty());
    QVERIFY(f->infoPage()->insertAktiv());
    QCOMPARE(appWideSpy.count(), 0);

    // Outside the page the program's key is left alone.
    f->pages()->setCurrentIndex(Tstrukturform::ListPage);
    f->strukturnavnField()->setFocus();
    QTest::keyClick(f->strukturnavnField(), Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(appWideSpy.count(), 1);
}

int main(int argc, char** argv) {
    // A QApplication, not a core application, because the tests create and show widgets.
    QApplication app(argc, argv);
    TestStrukturform t;
    // Runs every private slot of the test object, with the command-line arguments passed on to
    // QTest.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_strukturform.moc"
