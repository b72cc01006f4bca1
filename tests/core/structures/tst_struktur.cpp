/*
 * Checks how TStruktur loads, edits, moves, sorts and saves a tree of texts and its matching data
 * lines. Each case writes its input files into a fresh temporary folder, builds the model with
 * make(), and calls HentStruktur to load and GemStruktur to save. It compares the result as a
 * compact shape string, or as the exact bytes written back. Dialog text goes to the scripted
 * prompter's message list, and trash requests go to the fake platform's call log, so both can be
 * checked. init() resets that shared state before every case.
 */
#include "core/shell/Prompter.h"
#include "core/structures/TStruktur.h"
#include "platform/FakePlatform.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY in a void helper records the failure and returns from this helper only; the calling case
// keeps running.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The tree as "A(B(C)),D": texts in tree order, children in brackets.
QString shape(const StrukturNode* first) {
    // The loop walks one sibling chain and recurses into each child chain. A null first node gives
    // an empty list, which joins to "", the shape of an empty tree.
    QStringList parts;
    for (const StrukturNode* n = first; n; n = n->nextSibling()) {
        QString s = n->text();
        // Only nodes with children get brackets. An empty-text leaf therefore shows as nothing
        // between commas, as in "A,,B".
        if (n->childCount())
            s += u'(' + shape(n->firstChild()) + u')';
        parts.append(s);
    }
    return parts.join(u',');
}

// Lookups here are case-sensitive, so "syltet" and "Syltet" are different nodes. The cases treat a
// null result as no match.
StrukturNode* byText(const TStruktur& t, const QString& text) {
    return t.findText(text, Qt::CaseSensitive);
}

} // namespace

// Each private slot is a case; a slot ending in _data supplies the rows that its same-named case
// fetches with QFETCH.
class TestStruktur : public QObject {
    Q_OBJECT
private slots:
    void init();
    void fourLineExampleRoundTrip();
    void readLevels_data();
    void readLevels();
    void badLevelStopsAndProtectsFiles();
    void missingFiles();
    void dataFileDamaged_data();
    void dataFileDamaged();
    void pictureIndex();
    void encodings_data();
    void encodings();
    void danishNamesAndLookups();
    void placementModes_data();
    void placementModes();
    void mouseMoves();
    void sortAllLevels();
    void modifiedAndAutoSave();
    void deleteNodeWithPages();
    void failedTreeWriteKeepsPair();
    void textsThatWouldNotReadBack();
    void deepTreeAndBinding();

private:
    // Held by pointer so that init() can replace it with a new folder. The old folder is removed
    // when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Paths to the tree file and data file inside m_dir. danishNamesAndLookups overwrites them,
    // and init() sets them again.
    QString m_tree, m_data;
    // Collects every message TStruktur shows. Cases check its messages list for the exact wording
    // or for silence.
    ScriptedPrompter m_prompter;
    FakePlatform m_platform;
    // Builds a TStruktur pointed at m_tree, m_data and the tekstfiler folder; dataOn false leaves
    // data lines out.
    std::unique_ptr<TStruktur> make(bool dataOn = true);
};

std::unique_ptr<TStruktur> TestStruktur::make(bool dataOn) {
    auto t = std::make_unique<TStruktur>(&m_prompter, &m_platform);
    // The tester is parented to the model, so it is deleted with it. It checks the model's
    // consistency on every change and reports breaches as QtTest failures.
    new QAbstractItemModelTester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, t.get());
    t->setStrukturfile(m_tree);
    t->setDatafile(m_data);
    // The page folder is the tekstfiler subfolder that init() creates.
    t->setInfomappe(m_dir->filePath(QStringLiteral("tekstfiler")));
    t->setDataOn(dataOn);
    return t;
}

void TestStruktur::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir(m_dir->path()).mkdir(QStringLiteral("tekstfiler"));
    m_tree = m_dir->filePath(QStringLiteral("struktur.txt"));
    m_data = m_dir->filePath(QStringLiteral("data.txt"));
    // A fresh prompter drops the messages left by the previous case.
    m_prompter = ScriptedPrompter();
    // Clearing the call log lets count("moveToTrash") count only this case's calls.
    m_platform.calls.clear();
}

void TestStruktur::fourLineExampleRoundTrip() {
    // One tab per level and CRLF line ends. Each data line is a picture digit followed by the data
    // text, one line per node in tree order.
    const QByteArray tree("A\r\n\tB\r\n\t\tC\r\nD\r\n");
    const QByteArray data("0a\r\n1b\r\n2c\r\n3d\r\n");
    writeBytes(m_tree, tree);
    writeBytes(m_data, data);
    auto t = make();
    QVERIFY(t->HentStruktur());
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C)),D"));
    QCOMPARE(t->nodeCount(), 4);
    // C sits under B under A, so its level is 2. Its data line "2c" gives picture 2 and data "c".
    QCOMPARE(byText(*t, "C")->level(), 2);
    QCOMPARE(byText(*t, "C")->picture(), 2);
    QCOMPARE(byText(*t, "C")->data(), QStringLiteral("c"));
    // Loading alone must not mark the tree as changed.
    QVERIFY(!t->Modified());

    // Saving writes the same bytes, whatever line ends and indent characters were read.
    writeBytes(m_tree, "");
    // Both files are emptied first, so the comparisons below prove that GemStruktur wrote them.
    writeBytes(m_data, "");
    QVERIFY(t->GemStruktur());
    QCOMPARE(readBytes(m_tree), tree);
    QCOMPARE(readBytes(m_data), data);

    // Blanks as indent, a bare LF and a final bare CR without a line end. Saving still writes tabs
    // and CRLF, identical to the first tree.
    writeBytes(m_tree, "A\n B\n  C\rD");
    QVERIFY(t->HentStruktur());
    QVERIFY(t->GemStruktur());
    QCOMPARE(readBytes(m_tree), tree);
}

void TestStruktur::readLevels_data() {
    QTest::addColumn<QByteArray>("tree");
    QTest::addColumn<QString>("shape");
    // The first line's indent is ignored and A becomes top-level; C's one tab then puts it under
    // B.
    QTest::newRow("first line deep is top-level") << QByteArray("\t\tA\r\nB\r\n\tC\r\n") << "A,B(C)";
    // Indent may drop several levels at once: after C at level 2, D returns to level 1 and E to
    // level 0.
    QTest::newRow("back two levels") << QByteArray("A\n\tB\n\t\tC\n\tD\nE\n") << "A(B(C),D),E";
    // A blank and a tab each count as one level, so " \t" and "\t " both put C and D at level 2
    // under B.
    QTest::newRow("blanks and tabs mixed") << QByteArray("A\n B\n \tC\n\t D\n") << "A(B(C,D))";
    // An empty line is an empty-text node, not something skipped.
    QTest::newRow("blank lines are nodes") << QByteArray("A\r\n\r\nB\r\n") << "A,,B";
    QTest::newRow("texts keep inner and trailing blanks")
        << QByteArray("to ord \r\n\tog tre ord\r\n") << "to ord (og tre ord)";
    // An empty file loads successfully as a tree with no nodes.
    QTest::newRow("empty file") << QByteArray() << "";
}

void TestStruktur::readLevels() {
    QFETCH(QByteArray, tree);
    QFETCH(QString, shape);
    writeBytes(m_tree, tree);
    // Data is off, so only the tree file matters here.
    auto t = make(false);
    QVERIFY(t->HentStruktur());
    QCOMPARE(::shape(t->firstNode()), shape);
    // None of these rows may produce a message.
    QVERIFY(m_prompter.messages.isEmpty());
}

void TestStruktur::badLevelStopsAndProtectsFiles() {
    // Four blanks give level 4 directly under level-0 A. The expected message shows this is
    // rejected, and loading stops at B.
    const QByteArray tree("A\r\n    B\r\nC\r\n");
    const QByteArray data("0a\r\n0b\r\n0c\r\n");
    writeBytes(m_tree, tree);
    writeBytes(m_data, data);
    auto t = make();
    QVERIFY(!t->HentStruktur());
    QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("Invalid level (4) for item \"B\"")});
    // Only the lines before the bad one are kept, so C is not loaded either.
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A"));
    QVERIFY(t->incomplete());

    // The lines never read must not be overwritten by a save.
    t->select(t->firstNode());
    // The last argument asks NyNode to save, but the incomplete load blocks that save as well.
    t->NyNode(QStringLiteral("Ny"), QStringLiteral("ny"), 0, false, true);
    // Both files keep their original bytes and the change stays marked as unsaved.
    QVERIFY(!t->GemStruktur());
    QCOMPARE(readBytes(m_tree), tree);
    QCOMPARE(readBytes(m_data), data);
    QVERIFY(t->Modified());

    // A clean load lifts the guard.
    writeBytes(m_tree, "A\r\n\tB\r\nC\r\n");
    // The same tree with a valid level loads fully, clears incomplete() and allows saving again.
    QVERIFY(t->HentStruktur());
    QVERIFY(!t->incomplete());
    QVERIFY(t->GemStruktur());
}

void TestStruktur::missingFiles() {
    auto t = make();
    // No tree file: empty tree, false, no message.
    writeBytes(m_tree, "X\r\n");
    // The first load gives the tree a node, so the next failed load is shown to clear it.
    QVERIFY(t->HentStruktur());
    QFile::remove(m_tree);
    // A missing tree file loads as an empty tree and returns false without any message.
    QVERIFY(!t->HentStruktur());
    QCOMPARE(t->nodeCount(), 0);
    QVERIFY(m_prompter.messages.isEmpty());

    // No data file: made from the node texts.
    writeBytes(m_tree, "Første\r\n\tAnden side\r\n");
    // Without a data file, loading writes one made from the node texts, each with picture 0, in
    // the 8-bit code page.
    QFile::remove(m_data);
    QVERIFY(t->HentStruktur());
    QCOMPARE(readBytes(m_data), QByteArray("0F\xf8rste\r\n0Anden side\r\n"));
    const StrukturNode* second = byText(*t, QStringLiteral("Anden side"));
    QCOMPARE(second->picture(), 0);
    QCOMPARE(second->data(), QStringLiteral("Anden side"));
    // The generated data file does not count as an unsaved change.
    QVERIFY(!t->Modified());

    // An empty tree without data file makes no data file.
    writeBytes(m_tree, "");
    QFile::remove(m_data);
    // An empty tree without a data file still loads successfully.
    QVERIFY(t->HentStruktur());
    QVERIFY(!QFile::exists(m_data));

    // No file names: nothing is saved.
    TStruktur blank(&m_prompter, &m_platform);
    // This model has no file names at all, so GemStruktur has nowhere to write.
    blank.setDataOn(true);
    blank.NyNode(QStringLiteral("A"), QString(), 0, false, false);
    QVERIFY(!blank.GemStruktur());
    blank.setStrukturfile(m_tree);
    QVERIFY(!blank.GemStruktur()); // data on, but no data file name
}

void TestStruktur::dataFileDamaged_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    // Each row gives the damaged data, a fragment of the expected message and the bytes that a
    // later save should write.
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("shorter than the tree")
        << QByteArray("1a\r\n2b\r\n") << QStringLiteral("har 2 linjer, men strukturen har 3 elementer")
        << QByteArray("1a\r\n2b\r\n0\r\n");
    QTest::newRow("line without digit")
        << QByteArray("1a\r\nb\r\n3c\r\n") << QStringLiteral("Linje 2 i datafilen")
        << QByteArray("1a\r\nb\r\n3c\r\n");
    // An empty data line is written back as "0", a line without a leading digit is kept as it was,
    // and a short file is padded with "0" lines.
    QTest::newRow("empty line") << QByteArray("1a\r\n\r\n3c\r\n") << QStringLiteral("Linje 2 i datafilen")
                                << QByteArray("1a\r\n0\r\n3c\r\n");
}

void TestStruktur::dataFileDamaged() {
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(QByteArray, saved);
    writeBytes(m_tree, "A\r\n\tB\r\nC\r\n");
    writeBytes(m_data, data);
    auto t = make();
    // The damaged data makes loading return false after one message, yet all three nodes load.
    QVERIFY(!t->HentStruktur());
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY2(m_prompter.messages[0].contains(message), qPrintable(m_prompter.messages[0]));
    QCOMPARE(t->nodeCount(), 3);
    // A's line "1a" still supplies picture 1.
    QCOMPARE(t->firstNode()->picture(), 1);
    // Saving keeps every line that was there.
    QVERIFY(t->GemStruktur());
    // Unlike a bad tree level, damaged data does not block saving.
    QCOMPARE(readBytes(m_data), saved);
}

void TestStruktur::pictureIndex() {
    auto t = make();
    // Picture 3 and data "intro" give the stored line "3intro".
    t->NyNode(QStringLiteral("Intro"), QStringLiteral("intro"), 3, false, false);
    const StrukturNode* n = t->firstNode();
    QCOMPARE(n->dataLine(), QStringLiteral("3intro"));
    QCOMPARE(n->picture(), 3);
    // The picture can also be read through the model via PictureRole.
    QCOMPARE(t->data(t->indexOf(n), TStruktur::PictureRole).toInt(), 3);

    // Picture 12 with saving on; it is written out as "12to".
    t->NyNode(QStringLiteral("To"), QStringLiteral("to"), 12, false, true);
    QCOMPARE(t->topLevel(1)->picture(), 12);
    QCOMPARE(readBytes(m_data), QByteArray("3intro\r\n12to\r\n"));
    // On reading, only the first digit is the picture. "12to" therefore loads as picture 1 with
    // data "2to".
    QVERIFY(t->HentStruktur());
    QCOMPARE(t->topLevel(1)->picture(), 1);
    QCOMPARE(t->topLevel(1)->data(), QStringLiteral("2to"));

    // Without data the node has neither data nor picture.
    auto plain = make(false);
    // With data off, the given data and picture are dropped: hasData() is false and picture() is
    // -1.
    plain->NyNode(QStringLiteral("P"), QStringLiteral("p"), 4, false, false);
    QVERIFY(!plain->firstNode()->hasData());
    QCOMPARE(plain->firstNode()->picture(), -1);
    QCOMPARE(plain->SelectedData(), QString());
}

void TestStruktur::encodings_data() {
    QTest::addColumn<QByteArray>("tree");
    QTest::addColumn<int>("encoding");
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf"
                                            "Bl\xc3\xa5\r\n\tR\xc3\xb8"
                                            "d\r\n")
                              << int(TextFile::Encoding::Utf8Bom);
    QTest::newRow("cp1252") << QByteArray("Bl\xe5\r\n\tR\xf8"
                                          "d\r\n")
                            << int(TextFile::Encoding::Windows1252);
    // The length 24 is given explicitly because the UTF-16 bytes contain NULs, which would end the
    // literal early.
    QTest::newRow("utf16le") << QByteArray("\xff\xfe"
                                           "B\0l\0\xe5\0\r\0\n\0\t\0R\0\xf8\0d\0\r\0\n\0",
                                           24)
                             << int(TextFile::Encoding::Utf16LE);
}

void TestStruktur::encodings() {
    QFETCH(QByteArray, tree);
    QFETCH(int, encoding);
    writeBytes(m_tree, tree);
    // With no data file, loading generates one from the node texts.
    QFile::remove(m_data);
    auto t = make();
    QVERIFY(t->HentStruktur());
    QCOMPARE(shape(t->firstNode()), QStringLiteral("Blå(Rød)"));
    // The encoding found on load is reported and kept for saving.
    QCOMPARE(int(t->encoding()), encoding);
    QVERIFY(t->GemStruktur());
    // Saving reproduces the input byte for byte, including any byte-order mark.
    QCOMPARE(readBytes(m_tree), tree);
    // The data file is always in the 8-bit code page.
    QCOMPARE(readBytes(m_data), QByteArray("0Bl\xe5\r\n0R\xf8"
                                           "d\r\n"));

    // A tree never read is written in the 8-bit code page; letters it cannot hold switch it to
    // UTF-8 with its mark rather than being lost.
    QFile::remove(m_tree);
    // A model with no tree read yet; each NyNode with saving on writes the whole tree.
    auto fresh = make(false);
    fresh->NyNode(QStringLiteral("Æble"), {}, 0, false, true);
    QCOMPARE(readBytes(m_tree), QByteArray("\xc6"
                                           "ble\r\n"));
    // This text cannot be stored in the 8-bit page. The whole file, including the earlier node, is
    // rewritten as UTF-8 with its mark.
    fresh->NyNode(QStringLiteral("Łódź"), {}, 0, false, true);
    QCOMPARE(readBytes(m_tree), QByteArray("\xef\xbb\xbf\xc3\x86"
                                           "ble\r\n\xc5\x81\xc3\xb3"
                                           "d\xc5\xba\r\n"));
    // The UTF-8 file reads back with the text intact.
    QVERIFY(fresh->HentStruktur());
    QCOMPARE(fresh->topLevel(1)->text(), QStringLiteral("Łódź"));
}

void TestStruktur::danishNamesAndLookups() {
    QDir(m_dir->path()).mkpath(QStringLiteral("Blå bog/tekstfiler"));
    // A folder name with a non-ASCII letter checks that paths with such letters work.
    const QString folder = m_dir->filePath(QStringLiteral("Blå bog"));
    m_tree = folder + QStringLiteral("/struktur.txt");
    m_data = folder + QStringLiteral("/data.txt");
    writeBytes(m_tree, "\xc6"
                       "ble og p\xe6re\r\n\tS\xf8"
                       "d fl\xf8"
                       "de\r\n\tsyltet\r\n");
    writeBytes(m_data, "0\xe6"
                       "ble side\r\n5s\xf8"
                       "d fl\xf8"
                       "de\r\n6Syltet\r\n");
    auto t = make();
    t->setInfomappe(folder + QStringLiteral("/tekstfiler"));
    QVERIFY(t->HentStruktur());
    // The page folder is returned with a trailing slash added.
    QCOMPARE(t->Infomappe(), folder + QStringLiteral("/tekstfiler/"));

    QSignalSpy selected(t.get(), &TStruktur::selectedChanged);
    // The file name without folder and extension, "sød fløde", equals B's data text. That node is
    // selected (one selectedChanged) and its text is returned.
    QCOMPARE(t->getNodeTekst(folder + QStringLiteral("/tekstfiler/sød fløde.html")),
             QStringLiteral("Sød fløde"));
    QCOMPARE(t->selectedNode()->text(), QStringLiteral("Sød fløde"));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(t->SelectedData(), QStringLiteral("sød fløde"));
    // A Windows path with ".htm" works the same way: "æble side" matches the first node's data.
    QCOMPARE(t->getNodeTekst(QStringLiteral("C:\\x\\æble side.htm")), QStringLiteral("Æble og pære"));
    // Letter case counts; no match selects nothing new.
    QCOMPARE(t->getNodeTekst(QStringLiteral("syltet.html")), QString());
    QCOMPARE(t->selectedNode()->text(), QStringLiteral("Æble og pære"));
    // A bare name without extension also matches, and the node's own text is returned.
    QCOMPARE(t->getNodeTekst(QStringLiteral("Syltet")), QStringLiteral("syltet"));

    // Without a case argument, findText matches regardless of letter case.
    QCOMPARE(t->findText(QStringLiteral("SYLTET")), byText(*t, QStringLiteral("syltet")));
    // Starting at the last node with the last argument true, the search still reaches the first
    // node.
    QCOMPARE(t->findText(QStringLiteral("æble og pære"), Qt::CaseInsensitive,
                         byText(*t, QStringLiteral("syltet")), true),
             t->firstNode());

    t->setDataOn(false);
    QCOMPARE(t->SelectedData(), QString());
    // With data off, there is nothing to look up, so even a matching name returns empty.
    QCOMPARE(t->getNodeTekst(QStringLiteral("Syltet")), QString());
}

void TestStruktur::placementModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shape");
    // Tree A(B,C),D with B selected.
    QTest::newRow("naAdd") << int(NodeAttachMode::naAdd) << "A(B(X),C,N),D";
    QTest::newRow("naAddFirst") << int(NodeAttachMode::naAddFirst) << "A(N,B(X),C),D";
    QTest::newRow("naAddChild") << int(NodeAttachMode::naAddChild) << "A(B(X,N),C),D";
    QTest::newRow("naAddChildFirst") << int(NodeAttachMode::naAddChildFirst) << "A(B(N,X),C),D";
    QTest::newRow("naInsert") << int(NodeAttachMode::naInsert) << "A(N,B(X),C),D";
}

void TestStruktur::placementModes() {
    QFETCH(int, mode);
    QFETCH(QString, shape);
    writeBytes(m_tree, "A\r\n\tB\r\n\t\tX\r\n\tC\r\nD\r\n");
    auto t = make();
    QVERIFY(t->HentStruktur());
    t->setFlytmode(NodeAttachMode(mode));
    t->select(byText(*t, QStringLiteral("B")));
    // Saving is off, so the file stays as written and the model is reloaded below.
    t->NyNode(QStringLiteral("N"), QStringLiteral("n"), 0, false, false);
    QCOMPARE(::shape(t->firstNode()), shape);
    // Adding leaves the selection on B.
    QCOMPARE(t->selectedNode()->text(), QStringLiteral("B")); // the new node is not selected
    // Five nodes from the file plus N.
    QCOMPARE(t->nodeCount(), 6);

    // The same placement moves a node: D goes where N went.
    writeBytes(m_tree, "A\r\n\tB\r\n\t\tX\r\n\tC\r\nD\r\n");
    // The reload resets the tree before the same mode is used to move a node.
    QVERIFY(t->HentStruktur());
    QVERIFY(
        t->moveNode(byText(*t, QStringLiteral("D")), byText(*t, QStringLiteral("B")), NodeAttachMode(mode)));
    // The expected shape comes from the row. For naAdd, "A(B(X),C,N),D" loses ",D" and N becomes
    // D, giving "A(B(X),C,D)".
    QCOMPARE(::shape(t->firstNode()), QString(shape).remove(QStringLiteral(",D")).replace(u'N', u'D'));
    QVERIFY(t->Modified());
}

void TestStruktur::mouseMoves() {
    writeBytes(m_tree, "A\r\n\tB\r\n\t\tC\r\nD\r\nE\r\n");
    auto t = make();
    QVERIFY(t->HentStruktur());
    // Turns a node text into its model index, as a view would pass it.
    auto at = [&](const char* text) {
        return t->indexOf(byText(*t, QString::fromLatin1(text)));
    };
    QSignalSpy cursor(t.get(), &TStruktur::mouseMoveChanged);

    // The first node does not start a move.
    t->MusDown(at("A"));
    // Pressing the first node does not arm a move, so the release on D below changes nothing.
    QVERIFY(!t->MouseDown());
    t->MusUp(at("D"), false);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C)),D,E"));

    // Onto itself or nowhere: nothing moves.
    t->MusDown(at("E"));
    // E is not first, so pressing it arms a move.
    QVERIFY(t->MouseDown());
    t->MusUp(at("E"), false);
    QVERIFY(!t->MouseDown());
    t->MusDown(at("E"));
    // Releasing outside any row, an invalid index, also moves nothing.
    t->MusUp(QModelIndex(), false);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C)),D,E"));
    QVERIFY(!t->Modified());

    // A second press cancels the move.
    t->MusDown(at("E"));
    // A press while a move is armed disarms it instead of starting a new one.
    t->MusDown(at("D"));
    QVERIFY(!t->MouseDown());
    t->MusUp(at("B"), false);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C)),D,E"));

    t->setFlytmode(NodeAttachMode::naAddChild);
    t->MusDown(at("E"));
    // With naAddChild, E becomes C's last child.
    t->MusUp(at("C"), false);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C(E))),D"));
    QVERIFY(t->Modified());
    // The two ends of the last move stay readable: NodeDown is the dragged node and NodeUp is the
    // target.
    QCOMPARE(t->NodeDown()->text(), QStringLiteral("E"));
    QCOMPARE(t->NodeUp()->text(), QStringLiteral("C"));

    // A node cannot go into its own subtree.
    t->MusDown(at("B"));
    // E now lies inside B's subtree, so this drop is refused.
    t->MusUp(at("E"), false);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A(B(C(E))),D"));

    // As base node: before the first node of the tree.
    t->MusDown(at("C"));
    // With the last argument true, C and its child E go before the tree's first node, whatever the
    // target is.
    t->MusUp(at("D"), true);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("C(E),A(B),D"));
    // C is now the first node, so it cannot start a move.
    QVERIFY(!t->isMovable(byText(*t, QStringLiteral("C"))));
    QVERIFY(cursor.size() >= 2);

    QVERIFY(t->GemStruktur());
    QCOMPARE(readBytes(m_tree), QByteArray("C\r\n\tE\r\nA\r\n\tB\r\nD\r\n"));
}

void TestStruktur::sortAllLevels() {
    // Mixed case and Danish letters at the top level and among b's children.
    writeBytes(m_tree, "å\r\nb\r\n\tz\r\n\tÆg\r\n\tA\r\nA\r\nø\r\nB\r\n");
    auto t = make(false);
    QVERIFY(t->HentStruktur());
    // A persistent index must follow z to its new row.
    QPersistentModelIndex z = t->indexOf(byText(*t, QStringLiteral("z")));
    t->sortAll();
    // Letters sort ignoring case, with Æ, Ø and Å after Z and ø before å; each level is sorted
    // separately.
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A,b(A,z,Æg),B,ø,å"));
    QVERIFY(t->Modified());
    QCOMPARE(t->data(z).toString(), QStringLiteral("z"));
    QCOMPARE(z.row(), 1);

    // NyNode with sorter sorts instead of saving.
    t->setStrukturfile(m_tree);
    // Cleared so that the check below shows the sort sets Modified again.
    t->setModified(false);
    const QByteArray before = readBytes(m_tree);
    // Sort and save both requested: the node is inserted and sorted, and the file keeps its old
    // bytes.
    t->NyNode(QStringLiteral("Ab"), {}, 0, true, true);
    QCOMPARE(shape(t->firstNode()), QStringLiteral("A,Ab,b(A,z,Æg),B,ø,å"));
    QVERIFY(t->Modified());
    QCOMPARE(readBytes(m_tree), before);
}

void TestStruktur::modifiedAndAutoSave() {
    writeBytes(m_tree, "A\r\n\tB\r\n");
    auto t = make();
    QVERIFY(t->HentStruktur());
    QVERIFY(!t->Modified());
    QSignalSpy spy(t.get(), &TStruktur::modifiedChanged);

    // Empty text does nothing.
    t->NyNode(QString(), QStringLiteral("x"), 0, false, false);
    // RedigerNode edits the selected node; with nothing selected, it does nothing.
    t->RedigerNode(QStringLiteral("Z"), QStringLiteral("z"), 0, false, false); // nothing selected
    QCOMPARE(t->nodeCount(), 2);
    QVERIFY(!t->Modified());

    // Saving on: both files are written and the change is no longer unsaved.
    t->NyNode(QStringLiteral("C"), QStringLiteral("c"), 2, false, true);
    QVERIFY(!t->Modified());
    QCOMPARE(readBytes(m_tree), QByteArray("A\r\n\tB\r\nC\r\n"));
    // A and B have data built from their texts because no data file existed; C keeps its own
    // picture and data.
    QCOMPARE(readBytes(m_data), QByteArray("0A\r\n0B\r\n2c\r\n"));

    t->select(byText(*t, QStringLiteral("B")));
    // The edit replaces text, data and picture of B without saving.
    t->RedigerNode(QStringLiteral("B2"), QStringLiteral("b2"), 7, false, false);
    QVERIFY(t->Modified());
    QCOMPARE(t->SelectedData(), QStringLiteral("b2"));
    QCOMPARE(t->selectedNode()->picture(), 7);
    QVERIFY(t->GemStruktur());
    QVERIFY(!t->Modified());
    QCOMPARE(readBytes(m_data), QByteArray("0A\r\n7b2\r\n2c\r\n"));

    // An automatic save that cannot be made leaves the change marked as unsaved.
    t->setStrukturfile(QString());
    // The automatic save cannot run without a tree file name, so Modified stays true.
    t->NyNode(QStringLiteral("D"), QStringLiteral("d"), 0, false, true);
    QVERIFY(t->Modified());
    // modifiedChanged fired for each change of the flag: set by the edit, cleared by the save and
    // set again here.
    QVERIFY(spy.size() >= 3);
}

void TestStruktur::deleteNodeWithPages() {
    writeBytes(m_tree, "Top\r\nNode\r\n\tBarn\r\n\t\tBarnebarn\r\n\tUden side\r\nSidst\r\n");
    // "ingen" has no page file, and "../sidst" points outside the page folder.
    writeBytes(m_data, "0top\r\n0node\r\n0barn\r\n0barnebarn\r\n0ingen\r\n0../sidst\r\n");
    const QString pages = m_dir->filePath(QStringLiteral("tekstfiler/"));
    for (const char* p : {"top", "node", "barn", "barnebarn"})
        writeBytes(pages + QLatin1String(p) + QStringLiteral(".html"), "<p>");
    writeBytes(m_dir->filePath(QStringLiteral("sidst.html")), "<p>");
    auto t = make();
    QVERIFY(t->HentStruktur());

    // With nothing selected, deleting does nothing.
    t->SletNode(); // nothing selected
    QCOMPARE(t->nodeCount(), 6);

    t->select(byText(*t, QStringLiteral("Node")));
    // Node goes with its whole subtree, leaving two nodes and no selection.
    t->SletNode();
    QCOMPARE(shape(t->firstNode()), QStringLiteral("Top,Sidst"));
    QCOMPARE(t->nodeCount(), 2);
    QVERIFY(t->Modified());
    QCOMPARE(t->selectedNode(), nullptr);
    // Only Node's and Barn's pages go to the trash: two calls, while the grandchild's page
    // remains.
    QVERIFY(!QFile::exists(pages + QStringLiteral("node.html")));
    QVERIFY(!QFile::exists(pages + QStringLiteral("barn.html")));
    QVERIFY(QFile::exists(pages + QStringLiteral("barnebarn.html")));
    QVERIFY(QFile::exists(pages + QStringLiteral("top.html")));
    QCOMPARE(m_platform.count(QStringLiteral("moveToTrash")), 2);

    // A data text naming a file outside the page folder never reaches the trash.
    t->select(byText(*t, QStringLiteral("Sidst")));
    // The page one level above the page folder stays, and no trash call is made.
    t->SletNode();
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("sidst.html"))));
    QCOMPARE(m_platform.count(QStringLiteral("moveToTrash")), 2);

    // FileDeleteRB returns false for a file that does not exist.
    QVERIFY(!t->FileDeleteRB(pages + QStringLiteral("findes-ikke.html")));
    QVERIFY(t->FileDeleteRB(pages + QStringLiteral("top.html")));
    QVERIFY(t->GemStruktur());
    // Only Top remains, so the data file holds a single line.
    QCOMPARE(readBytes(m_data), QByteArray("0top\r\n"));
}

void TestStruktur::failedTreeWriteKeepsPair() {
    writeBytes(m_tree, "A\r\n");
    writeBytes(m_data, "1a\r\n");
    auto t = make();
    QVERIFY(t->HentStruktur());
    t->NyNode(QStringLiteral("B"), QStringLiteral("b"), 2, false, false);
    // The tree file cannot be written: its folder is gone.
    t->setStrukturfile(m_dir->filePath(QStringLiteral("mangler/struktur.txt")));
    // The tree file cannot be created, so the save fails with one message.
    QVERIFY(!t->GemStruktur());
    // The data file, which could be written, is left as it was, keeping the two files in step.
    QCOMPARE(readBytes(m_data), QByteArray("1a\r\n"));
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY(t->Modified());

    QFile::remove(m_data);
    // With the data file gone, the failed save does not create it.
    QVERIFY(!t->GemStruktur());
    QVERIFY(!QFile::exists(m_data));
}

void TestStruktur::textsThatWouldNotReadBack() {
    auto t = make();
    // Leading blanks would read back as indent, so they are stripped. The CR and LF in the data
    // become one blank each, giving "to  linjer".
    t->NyNode(QStringLiteral("  Indrykket"), QStringLiteral("to\r\nlinjer"), 1, false, false);
    // This text is empty once stripped, so no node is added.
    t->NyNode(QStringLiteral("\t "), QStringLiteral("tom"), 1, false, false);
    QCOMPARE(t->nodeCount(), 1);
    QCOMPARE(t->firstNode()->text(), QStringLiteral("Indrykket"));
    t->setFlytmode(NodeAttachMode::naAddChild);
    // The line break inside the text is turned into a blank.
    t->NyNode(QStringLiteral("Barn\nmed linjeskift"), QStringLiteral("b"), 1, false, true);
    QVERIFY(t->HentStruktur());
    QCOMPARE(shape(t->firstNode()), QStringLiteral("Indrykket(Barn med linjeskift)"));
    QCOMPARE(t->firstNode()->data(), QStringLiteral("to  linjer"));
    // Windows-1252 bytes that read back as UTF-8 ("Ã¦" as "æ"): the tree is written as UTF-8.
    t->NyNode(QStringLiteral("Ã¦ble"), QStringLiteral("c"), 1, false, true);
    // The text reads back unchanged and does not turn into another text.
    QVERIFY(t->HentStruktur());
    QVERIFY(byText(*t, "Ã¦ble"));
    QVERIFY(!byText(*t, "æble"));
}

void TestStruktur::deepTreeAndBinding() {
    // A node a level deeper on every line: loaded, saved, sorted and deleted without recursion.
    QByteArray tree;
    // 2000 levels, the last line carrying 1999 tabs.
    const int depth = 2000;
    for (int i = 0; i < depth; ++i)
        tree += QByteArray(i, '\t') + "n" + QByteArray::number(i) + "\r\n";
    QDir(m_dir->path()).mkpath(QStringLiteral("Dyb/tekstfiler"));
    writeBytes(m_dir->filePath(QStringLiteral("Dyb/struktur.txt")), tree);
    // No make(): here all file names come from bindInformation.
    TStruktur t(&m_prompter, &m_platform);
    t.setDataOn(true);
    // From one folder it derives the data file, the page folder and an HTML folder inside it, and
    // the tree file read below.
    t.bindInformation(m_dir->filePath(QStringLiteral("Dyb")));
    QCOMPARE(t.Datafile(), m_dir->filePath(QStringLiteral("Dyb/data.txt")));
    QCOMPARE(t.Infomappe(), m_dir->filePath(QStringLiteral("Dyb/tekstfiler/")));
    QCOMPARE(t.Htmlmappe(), m_dir->filePath(QStringLiteral("Dyb/tekstfiler/Design og funktioner/")));
    QVERIFY(t.HentStruktur());
    QCOMPARE(t.nodeCount(), depth);
    QCOMPARE(t.nodes().constLast()->level(), depth - 1);
    // Each level has one node, so sorting keeps the order, and the saved bytes equal the input.
    t.sortAll();
    QVERIFY(t.GemStruktur());
    QCOMPARE(readBytes(t.Strukturfile()), tree);
    t.select(t.firstNode());
    // Deleting the first node removes the whole chain of 2000 nodes.
    t.SletNode();
    QCOMPARE(t.nodeCount(), 0);

    // Here the files are named by putting the name before "Struktur.txt" and "Data.txt" in the
    // folder, with no page folder.
    t.bindObject(m_dir->path(), QStringLiteral("HTML koder"));
    QCOMPARE(t.Strukturfile(), m_dir->filePath(QStringLiteral("HTML koderStruktur.txt")));
    QCOMPARE(t.Datafile(), m_dir->filePath(QStringLiteral("HTML koderData.txt")));
    QVERIFY(t.Infomappe().isEmpty());
}

// Provides main with a QCoreApplication, so no GUI is needed. The moc include is required because
// Q_OBJECT is declared in this file.
QTEST_GUILESS_MAIN(TestStruktur)
#include "tst_struktur.moc"
