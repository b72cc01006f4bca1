/*
 * Runs the editing commands against a MemoryEditor whose text, caret and selection come from
 * marked strings. Each data-driven slot takes one table row, runs one command and compares the
 * outcome: text, selection, modified flag, undo count or focus. Find and replace cases also check
 * that nothing is changed or marked modified beyond what the command does. The file-based cases
 * write their input into a QTemporaryDir, so each run starts from an empty folder.
 */
#include "../html/HtmlFixture.h"

#include "core/editor/EditCommands.h"

#include <QTemporaryDir>
#include <QTest>

using namespace EditCommands;

// Find, replace, the entity swaps, the word for the search field, the document information and
// the case correction, on the in-memory editor ('|' marks the caret, two mark a selection).
class TestEditCommands : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void replace_data();
    void replace();
    void replaceAllIsOneUndoStep();
    void hostileSearchTexts();
    void entities_data();
    void entities();
    void wordForSearch_data();
    void wordForSearch();
    void documentInformation();
    void correctCase();
};

void TestEditCommands::find_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("flags");        // 1 match case, 2 whole word, 4 upward
    QTest::addColumn<QString>("selected"); // the text with the selection marked by [ ]
    // The search starts at the caret, not at the start of the word holding it. The caret sits at
    // offset 2 inside the first abc, so the second abc is selected.
    QTest::newRow("down from caret") << "ab|c abc"
                                     << "abc" << 0 << "abc [abc]";
    QTest::newRow("down skips selection") << "|abc| abc"
                                          << "abc" << 0 << "abc [abc]";
    // On no match the caret stays where it was, shown as an empty selection [] at offset 1. The
    // empty search text in the next row leaves it the same way.
    QTest::newRow("no match changes nothing") << "a|bc"
                                              << "x" << 0 << "a[]bc";
    QTest::newRow("empty text does nothing") << "a|bc"
                                             << "" << 0 << "a[]bc";
    QTest::newRow("case ignored") << "|x ABC"
                                  << "abc" << 0 << "x [ABC]";
    QTest::newRow("case counts") << "|ABC abc"
                                 << "abc" << 1 << "ABC [abc]";
    QTest::newRow("whole word") << "|abcd abc"
                                << "abc" << 2 << "abcd [abc]";
    // Searching upward, a match that ends exactly at the caret still counts, so the a at offset 1
    // is found.
    QTest::newRow("up: one letter just left of caret") << "xa|"
                                                       << "a" << 4 << "x[a]";
    // With the selection at 6..7, the upward search passes over it and takes the nearest a before
    // it, at offset 4.
    QTest::newRow("up: last before selection") << "a a a |a|"
                                               << "a" << 4 << "a a [a] a";
    QTest::newRow("up: nothing before") << "|a"
                                        << "a" << 4 << "[]a";
    QTest::newRow("danish letters") << "|æble ÆBLE"
                                    << "æble" << 1 << "[æble] ÆBLE";
}

// Builds the bracket notation from the editor state, inserting the closing bracket first. For 'abc
// abc' with the selection at 4 and length 3, ']' lands at 7 and then '[' at 4, giving 'abc [abc]'.
// In the other order the '[' would shift the text and put ']' one place too far right.
static QString marked(const MemoryEditor& e) {
    QString t = e.text();
    t.insert(e.selectionStart() + e.selectionLength(), u']');
    t.insert(e.selectionStart(), u'[');
    return t;
}

void TestEditCommands::find() {
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(int, flags);
    QFETCH(QString, selected);
    MemoryEditor e;
    setDocument(e, before);
    // The third option is on unless bit 4 is set, so flags 0 search downward and flags 4 upward.
    FindOptions o{bool(flags & 1), bool(flags & 2), !(flags & 4)};
    EditCommands::find(e, what, o);
    QCOMPARE(marked(e), selected);
    // Finding only moves the selection, so the document must stay unmodified.
    QCOMPARE(e.isModified(), false);
}

void TestEditCommands::replace_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("after");
    // Without a selection, replaceOne does not start at the caret. The first a in the document, at
    // offset 0, is replaced although the caret sits at 4.
    QTest::newRow("caret in the middle: first from the start") << "a b |a b a"
                                                               << "a"
                                                               << "X" << false << "X b a b a";
    // With a selection, the selected match is left alone and the next match after it is replaced.
    QTest::newRow("after the selection") << "|a| a a"
                                         << "a"
                                         << "X" << false << "a X a";
    // Inserted text is not searched again, so replacing a by aa stops after three hits and leaves
    // six letters.
    QTest::newRow("all a by aa ends") << "aaa"
                                      << "a"
                                      << "aa" << true << "aaaaaa";
    QTest::newRow("all to nothing") << "a-b-c"
                                    << "-"
                                    << "" << true << "abc";
    QTest::newRow("all none") << "abc"
                              << "x"
                              << "y" << true << "abc";
    // The search and replacement texts are taken literally; none of & # + % has a special meaning.
    QTest::newRow("all with & # + %") << "x&#+%y &#+%"
                                      << "&#+%"
                                      << "%" << true << "x%y %";
}

void TestEditCommands::replace() {
    QFETCH(QString, before);
    QFETCH(QString, what);
    QFETCH(QString, with);
    QFETCH(bool, all);
    QFETCH(QString, after);
    MemoryEditor e;
    setDocument(e, before);
    if (all)
        replaceAll(e, what, with, {});
    else
        replaceOne(e, what, with, {});
    QCOMPARE(e.text(), after);
    // QString::remove strips the caret markers from before in place, so the plain original is
    // compared with the result. The editor counts as modified exactly when the text changed, which
    // is false for the 'all none' row.
    QCOMPARE(e.isModified(), before.remove(u'|') != after);
}

void TestEditCommands::replaceAllIsOneUndoStep() {
    MemoryEditor e(QStringLiteral("one two one\nthree one"));
    // replaceAll returns the number of replacements, here three spread over two lines.
    QCOMPARE(replaceAll(e, QStringLiteral("one"), QStringLiteral("1"), {}), 3);
    QCOMPARE(e.text(), QStringLiteral("1 two 1\nthree 1"));
    // All replacements are grouped, so a single undo restores the original text.
    QCOMPARE(e.undoSteps(), 1);
    QVERIFY(e.undo());
    QCOMPARE(e.text(), QStringLiteral("one two one\nthree one"));
}

void TestEditCommands::hostileSearchTexts() {
    // A search text far longer than the document, and a large document replaced in one pass.
    MemoryEditor e(QString(2000, u'a'));
    // A 10000-letter search text cannot fit in 2000 letters, so find returns false.
    QVERIFY(!EditCommands::find(e, QString(10000, u'a'), {}));
    // Each of the 2000 letters becomes two, which doubles the length to 4000.
    QCOMPARE(replaceAll(e, QStringLiteral("a"), QStringLiteral("bb"), {}), 2000);
    QCOMPARE(e.length(), 4000);
    MemoryEditor big(QString(5'000'000, u'x') + QStringLiteral("needle"));
    // Default options ignore case, so NEEDLE matches the lowercase word after five million x's and
    // is selected from offset 5,000,000.
    QVERIFY(EditCommands::find(big, QStringLiteral("NEEDLE"), {}));
    QCOMPARE(big.selectionStart(), 5'000'000);
}

void TestEditCommands::entities_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("toEntities");
    QTest::addColumn<QString>("after");
    QTest::newRow("udskift") << "|<b>x</b>|" << true << "&lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("annuller") << "|&lt;b&gt;x&lt;/b&gt;|" << false << "<b>x</b>";
    // Only lowercase entity names are converted back; &LT; stays as typed.
    QTest::newRow("capitals are no entity") << "|&LT;|" << false << "&LT;";
    // An entity is converted only when it ends in a semicolon.
    QTest::newRow("without semicolon at the end") << "|a&lt|" << false << "a&lt";
    // Converting to entities touches only < and >; &, double and single quotes are kept.
    QTest::newRow("only < and >") << "|&amp; \"'|" << true << "&amp; \"'";
}

void TestEditCommands::entities() {
    QFETCH(QString, before);
    QFETCH(bool, toEntities);
    QFETCH(QString, after);
    MemoryEditor e;
    // The brackets around the row text lie outside the selection, so the comparison also shows
    // that text outside the selection is untouched.
    setDocument(e, QStringLiteral("[") + before + QStringLiteral("]"));
    QVERIFY(toEntities ? entitiesFromSelection(e) : charactersFromSelection(e));
    QCOMPARE(e.text(), QStringLiteral("[") + after + QStringLiteral("]"));
    QCOMPARE(e.selectedText(), after); // the result stays selected
    // The command leaves the focus on the editor.
    QVERIFY(e.hasFocus());

    // An editor with text but no selection is refused and keeps its text.
    MemoryEditor none(QStringLiteral("<b>"));
    QVERIFY(!entitiesFromSelection(none)); // the window says "Der skal vælges en tekst!"
    QCOMPARE(none.text(), QStringLiteral("<b>"));
}

void TestEditCommands::wordForSearch_data() {
    QTest::addColumn<QString>("doc");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("startpos");
    // startpos is the word's offset in the whole document; after '<' the word form starts at
    // offset 1.
    QTest::newRow("inside form code") << "<for|m action>"
                                      << "form" << 1;
    // A hyphen stays inside a word while the comma ends it, so the compound is taken whole from
    // offset 2.
    QTest::newRow("danish compound") << "x æble-|grød, y"
                                     << "æble-grød" << 2;
    // A selection is kept except for one trailing blank. Two blanks become one here, and in the
    // next row one blank becomes none.
    QTest::newRow("selection less one blank") << "a |word  |b"
                                              << "word " << 2;
    QTest::newRow("selection one blank") << "a |word |b"
                                         << "word" << 2;
    // Offsets count across lines: a, b, the newline, c, d and the blank put ef at offset 6.
    QTest::newRow("second line") << "ab\ncd |ef"
                                 << "ef" << 6;
    // There is no word between the two commas, so the word is empty and startpos is the caret at
    // 3.
    QTest::newRow("no word") << "a ,|, b"
                             << "" << 3;
    // A character above 255 is a word boundary, so the word starts at c, offset 3.
    QTest::newRow("above 255 ends a word") << "ab\u0100c|d"
                                           << "cd" << 3;
}

void TestEditCommands::wordForSearch() {
    QFETCH(QString, doc);
    QFETCH(QString, word);
    QFETCH(int, startpos);
    MemoryEditor e;
    setDocument(e, doc);
    const WordAtCaret w = EditCommands::wordForSearch(e);
    QCOMPARE(w.word, word);
    QCOMPARE(w.startpos, startpos);
    // In every row selL equals the word's length, including 0 for the empty word.
    QCOMPARE(w.selL, int(word.size()));
}

void TestEditCommands::documentInformation() {
    QTemporaryDir dir;
    // The file name is written with an uppercase extension.
    const QString path = dir.path() + QStringLiteral("/index.HTML");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("12345");
    f.close();
    const QStringList lines = EditCommands::documentInformation(path, QStringLiteral(".html")).split(u'\r');
    QCOMPARE(lines.size(), 6); // five lines, each ending in a carriage return
    QCOMPARE(lines[0], QStringLiteral("Filnavn: index.HTML"));
    // The folder line ends with a slash.
    QCOMPARE(lines[1], QStringLiteral("Mappe: ") + dir.path() + u'/');
    // Only the prefix is compared, because the modification time differs from run to run.
    QVERIFY(lines[2].startsWith(QStringLiteral("Sidst modificeret: ")));
    QCOMPARE(lines[3], QStringLiteral("Dokumenttype: ukendt")); // the extension's case counts
    // The size is the byte count, five for '12345'.
    QCOMPARE(lines[4], QStringLiteral("Filstørelse: 5 bytes"));
    QCOMPARE(documentTypeName(QStringLiteral(".ps1")), QStringLiteral("Powershell script"));
    // Without a path, the text names the passed extension as a possible type, on two lines joined
    // by a carriage return.
    QCOMPARE(EditCommands::documentInformation({}, QStringLiteral(".vbs")),
             QStringLiteral("Ingen information.\rMulig type: .vbs"));
    // A path to a file that does not exist gives an empty string.
    QCOMPARE(
        EditCommands::documentInformation(dir.path() + QStringLiteral("/gone.txt"), QStringLiteral(".txt")),
        QString());
}

void TestEditCommands::correctCase() {
    QTemporaryDir dir;
    const QString tree = dir.path() + QStringLiteral("/VBS/struktur.txt");
    // The tab-indented lines carry the spellings that the correction below applies.
    QVERIFY(writeFile(tree, {"Sætninger", "\tDim", "\tMsgBox", "Objekter", "\tWScript"}));
    MemoryEditor e;
    // Only the selected part is corrected; X and echo have no entry and keep their case.
    setDocument(e, QStringLiteral("x |dim X: msgbox(wscript.echo)| y"));
    int replaced = -1;
    QVERIFY(EditCommands::correctCase(e, tree, &replaced));
    QCOMPARE(e.text(), QStringLiteral("x Dim X: MsgBox(WScript.echo) y"));
    // Three words were changed: dim, msgbox and wscript.
    QCOMPARE(replaced, 3);
    // Afterwards the caret sits at offset 2, where the selection started.
    QCOMPARE(e.caretOffset(), 2);
    // The three changes form a single undo step.
    QCOMPARE(e.undoSteps(), 1);

    // Nothing differs: the text stays untouched and unmodified.
    setDocument(e, QStringLiteral("|Dim æ_X|"));
    e.setModified(false);
    // An already correct selection still counts as success, with zero replacements.
    QVERIFY(EditCommands::correctCase(e, tree, &replaced));
    QCOMPARE(replaced, 0);
    QVERIFY(!e.isModified());
    QCOMPARE(e.caretOffset(), 0);

    // A missing structure: nothing replaced; no selection: refused.
    setDocument(e, QStringLiteral("|dim|"));
    // The ASP folder was never created, yet the call still succeeds and leaves the text as it was.
    QVERIFY(EditCommands::correctCase(e, dir.path() + QStringLiteral("/ASP/struktur.txt"), &replaced));
    QCOMPARE(e.text(), QStringLiteral("dim"));
    setDocument(e, QStringLiteral("dim|"));
    // Without a selection the command refuses, and the count pointer may be left out.
    QVERIFY(!EditCommands::correctCase(e, tree));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestEditCommands)
#include "tst_editcommands.moc"
