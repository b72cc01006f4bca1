/*
 * Tests the word lists kept one file per letter in a folder, their prefix lookup, adding and
 * removing words, the explanation files in the Forklaringer subfolder, and how DictionaryReading
 * picks the word at the caret. Each test writes letter files into a fresh QTemporaryDir through
 * Dictionary::letterFile and opens a Dictionary on that folder. Tests often open a second
 * Dictionary to prove that what was written reads back. Byte-level checks cover blank and
 * oversized lines and the encoding an existing file already has, which adding a word must keep
 * unless the word cannot be held in it.
 */
#include "core/editor/MemoryEditor.h"
#include "core/notebooks/Dictionary.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as an empty array, so comparing a missing file fails the
// check instead of stopping the test.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDictionary : public QObject {
    Q_OBJECT
private slots:
    void letters_data();
    void letters();
    void lookup_data();
    void lookup();
    void lookupMatchesLinearScan();
    void addAndRemove();
    void explanationsIgnoreCase();
    void damagedLetterFiles();
    void keepsEncoding_data();
    void keepsEncoding();
    void wordWhose1252BytesReadAsUtf8();
    void reading_data();
    void reading();
    void readingLongLineAndSelection();
    void cleanName();
};

void TestDictionary::letters_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("letter");
    // Letters 0 to 25 are a to z in either case, and 26 to 28 are æ, ø and å; any other first
    // character, or an empty word, gives -1.
    QTest::newRow("a") << "abe" << 0;
    QTest::newRow("Z") << "Zebra" << 25;
    QTest::newRow("æ") << "æble" << 26;
    QTest::newRow("Ø") << "Øre" << 27;
    QTest::newRow("å") << "å" << 28;
    QTest::newRow("digit") << "4-takt" << -1;
    QTest::newRow("ü") << "über" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestDictionary::letters() {
    QFETCH(QString, word);
    QFETCH(int, letter);
    QCOMPARE(Dictionary::letterOf(word), letter);
    if (letter >= 0)
        QCOMPARE(Dictionary::letterOf(Dictionary::letterCaption(letter)), letter);
}

void TestDictionary::lookup_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("words");
    // Letter 7 is written out of order and in mixed case below, yet the words come back as Hus,
    // husene, huset, so the list is ordered without regard to case.
    const QStringList hus{"Hus", "husene", "huset"};
    // When the word is not stored, found is its longest beginning that some stored word shares,
    // and words lists every stored word with that beginning: husk fails, and hus matches all
    // three.
    QTest::newRow("husk: prefix hus") << "husk" << false << "hus" << hus;
    // An exact hit ignores case but reports the stored spelling.
    QTest::newRow("HUS: stored Hus") << "HUS" << true << "Hus" << QStringList{"Hus"};
    QTest::newRow("whole word as prefix") << "huse" << false << "huse" << QStringList{"husene", "huset"};
    QTest::newRow("first letter only") << "hat" << false << "h" << QStringList{"Hus", "husene", "huset"};
    QTest::newRow("no letter") << "9" << false << "" << QStringList{};
    // A letter with no file gives the same empty result as a word with no letter.
    QTest::newRow("empty letter") << "zzz" << false << "" << QStringList{};
    QTest::newRow("before all") << "aa" << false << "a" << QStringList{"abe"};
}

void TestDictionary::lookup() {
    QFETCH(QString, word);
    QFETCH(bool, exact);
    QFETCH(QString, found);
    QFETCH(QStringList, words);
    QTemporaryDir dir;
    writeBytes(Dictionary::letterFile(dir.path(), 7), "huset\r\nHus\r\nhusene\r\n");
    writeBytes(Dictionary::letterFile(dir.path(), 0), "abe\r\n");
    Dictionary d;
    d.open(dir.path(), true);
    const Dictionary::Found f = d.lookup(word);
    QCOMPARE(f.exact, exact);
    QCOMPARE(f.found, found);
    QCOMPARE(f.words, words);
}

// The neighbour rule gives what trying every prefix against every word gives.
void TestDictionary::lookupMatchesLinearScan() {
    QTemporaryDir dir;
    const QStringList stored{"bad", "Bade", "badebro", "bål", "Bog", "bogen", "bogstav", "by", "Bygning"};
    // This letter file has plain LF endings, which open must read as well as CR LF.
    writeBytes(Dictionary::letterFile(dir.path(), 1), stored.join("\n").toUtf8());
    Dictionary d;
    d.open(dir.path(), false);
    const QStringList probes{"b",  "ba",  "bad",       "BADEBROEN", "bo", "bogs",
                             "bx", "byg", "BYGNINGER", "bål",       "båd"};
    for (const QString& w : probes) {
        const Dictionary::Found f = d.lookup(w);
        QString expectFound;
        QStringList expectWords;
        bool exact = false;
        // The reference answer is exact when any stored word equals the probe ignoring case.
        // Otherwise, the probe is cut one character at a time from the end until some word starts
        // with what remains.
        for (const QString& s : stored)
            exact = exact || s.compare(w, Qt::CaseInsensitive) == 0;
        if (!exact) {
            // For bogs the full probe already matches bogstav. For bx nothing starts with bx, so
            // the loop drops to b and takes all nine words. For båd it stops at bå, with bål.
            for (int n = int(w.size()); n > 0 && expectWords.isEmpty(); --n) {
                // Taking the candidates from d.words(1) makes the check also demand that lookup
                // lists them in the dictionary's own order.
                for (const QString& s : d.words(1)) {
                    if (s.startsWith(w.left(n), Qt::CaseInsensitive))
                        expectWords.append(s);
                }
                if (!expectWords.isEmpty())
                    expectFound = w.left(n);
            }
            // found and words are compared only on a miss; on an exact hit only the flag is
            // checked.
            QCOMPARE(f.found, expectFound);
            QCOMPARE(f.words, expectWords);
        }
        QCOMPARE(f.exact, exact);
    }
}

void TestDictionary::addAndRemove() {
    QTemporaryDir dir;
    Dictionary d;
    d.open(dir.path(), true);
    QVERIFY(QFileInfo(dir.filePath("Forklaringer")).isDir());
    // add reports Exists for a word stored in any case, NoLetter for 4-takt and .., whose first
    // characters are not letters, and Refused for a/b.
    QCOMPARE(d.add("Hus"), Dictionary::Change::Done);
    QCOMPARE(d.add("hus"), Dictionary::Change::Exists);
    QCOMPARE(d.add("øre"), Dictionary::Change::Done);
    QCOMPARE(d.add("4-takt"), Dictionary::Change::NoLetter);
    QCOMPARE(d.add("a/b"), Dictionary::Change::Refused);
    QCOMPARE(d.add(".."), Dictionary::Change::NoLetter);
    QCOMPARE(d.add("husene"), Dictionary::Change::Done);
    // Each word goes to the file of its first letter: øre to 27, Hus and husene to 7.
    QCOMPARE(TextFile::readLines(Dictionary::letterFile(dir.path(), 27)), QStringList{"øre"});
    QCOMPARE(TextFile::readLines(Dictionary::letterFile(dir.path(), 7)), (QStringList{"Hus", "husene"}));

    // Removing a word deletes its own explanation, not that of a word sharing its beginning.
    QVERIFY(d.saveExplanation("Hus", "et hus"));
    QVERIFY(d.saveExplanation("husene", "flere"));
    QCOMPARE(d.remove("husene"), Dictionary::Change::Done);
    QVERIFY(d.deleteExplanation("husene"));
    QVERIFY(!QFile::exists(dir.filePath("Forklaringer/husene.txt")));
    // A name that Qt would read as a resource path has no explanation file.
    QCOMPARE(d.explanationFile(":hus"), QString());
    // An empty word also has no explanation file.
    QCOMPARE(d.explanationFile(""), QString());
    QVERIFY(!d.saveExplanation(":hus", "x"));
    QVERIFY(QFile::exists(dir.filePath("Forklaringer/Hus.txt")));
    // A second remove finds nothing and reports Missing.
    QCOMPARE(d.remove("husene"), Dictionary::Change::Missing);

    // A fresh Dictionary reading the folder proves that remove rewrote the letter file.
    Dictionary again;
    again.open(dir.path(), false);
    QCOMPARE(again.words(7), QStringList{"Hus"});
}

void TestDictionary::explanationsIgnoreCase() {
    QTemporaryDir dir;
    Dictionary d;
    d.open(dir.path(), true);
    QCOMPARE(d.add("Hus"), Dictionary::Change::Done);
    // No file yet: HUS saves under the stored spelling.
    QVERIFY(d.saveExplanation("HUS", "Et sted at bo\r\nmed tag"));
    QVERIFY(QFile::exists(dir.filePath("Forklaringer/Hus.txt")));
    // The text comes back unchanged, CR LF included, while the name lookup ignores case.
    QCOMPARE(d.explanation("hus"), QString("Et sted at bo\r\nmed tag"));
    // A file in another case is found and written back under its own name.
    writeBytes(dir.filePath("Forklaringer/TAG.txt"), "tagsten");
    // Tag was never added as a word, yet its explanation file is still read.
    QCOMPARE(d.explanation("Tag"), QString("tagsten"));
    QVERIFY(d.saveExplanation("tag", "tegl"));
    QCOMPARE(readBytes(dir.filePath("Forklaringer/TAG.txt")), QByteArray("tegl"));
    QVERIFY(!QFile::exists(dir.filePath("Forklaringer/tag.txt")));
    // A name that climbs out of the folder gets no file, and nothing is saved for it.
    QVERIFY(d.explanationFile("../x").isEmpty());
    QVERIFY(!d.saveExplanation("../x", "no"));
}

void TestDictionary::damagedLetterFiles() {
    QTemporaryDir dir;
    // Blank lines, duplicates, a misfiled word and a 10 MB line: nothing crashes or is lost.
    QByteArray big(10 * 1024 * 1024, 'b');
    writeBytes(Dictionary::letterFile(dir.path(), 1), "\r\nbil\r\n\r\nBil\r\nabe\r\n" + big + "\r\nbus\r\n");
    Dictionary d;
    d.open(dir.path(), false);
    // Blank lines are dropped, but both bil and Bil are kept, together with abe and the long line,
    // giving five words.
    QCOMPARE(d.words(1).size(), 5);
    QCOMPARE(d.words(1).first(), QString("abe")); // kept in the list that files it
    QVERIFY(d.lookup("bil").exact);
    QCOMPARE(d.lookup("bu").words, QStringList{"bus"});
    // The prefix search reaches into the 10 MB word: bbbx fails, and bbb is its longest shared
    // beginning.
    QCOMPARE(d.lookup("bbbx").found, QString("bbb"));
    QCOMPARE(d.add("BUS"), Dictionary::Change::Exists);
    // Adding bål rewrites the file with all six words, among them the case duplicate, the misfiled
    // abe and the whole long line.
    QCOMPARE(d.add("bål"), Dictionary::Change::Done);
    const QStringList back = TextFile::readLines(Dictionary::letterFile(dir.path(), 1));
    QCOMPARE(back.size(), 6);
    QVERIFY(back.contains(QString::fromLatin1(big)));
}

void TestDictionary::keepsEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("after");
    // Each row holds a file's bytes before and after adding ÆØÅæøå: the new line is appended in
    // the file's own encoding, ending in CR LF.
    QTest::newRow("1252") << QByteArray("\xe6gte\r\n")
                          << QByteArray("\xe6gte\r\n\xc6\xd8\xc5\xe6\xf8\xe5\r\n");
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf\xc3\xa6gte\r\n")
                              << QByteArray("\xef\xbb\xbf\xc3\xa6gte\r\n"
                                            "\xc3\x86\xc3\x98\xc3\x85\xc3\xa6\xc3\xb8\xc3\xa5\r\n");
    // Explicit lengths are needed because the UTF-16 bytes contain zeros, where a plain char
    // string would end. 14 is a two-byte mark plus six two-byte units, and 30 adds eight more: six
    // letters, CR and LF.
    QTest::newRow("utf16le") << QByteArray("\xff\xfe\xe6\0g\0t\0e\0\r\0\n\0", 14)
                             << QByteArray("\xff\xfe\xe6\0g\0t\0e\0\r\0\n\0"
                                           "\xc6\0\xd8\0\xc5\0\xe6\0\xf8\0\xe5\0\r\0\n\0",
                                           30);
}

void TestDictionary::keepsEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString file = Dictionary::letterFile(dir.path(), 26);
    writeBytes(file, bytes);
    Dictionary d;
    d.open(dir.path(), false);
    QCOMPARE(d.add("ÆØÅæøå"), Dictionary::Change::Done);
    QCOMPARE(readBytes(file), after);
    // A word 1252 cannot hold turns a 1252 file into UTF-8 with its mark.
    QCOMPARE(d.add("æ€ŧ"), Dictionary::Change::Done);
    // A second Dictionary proves both words read back, whichever encoding the file ended in.
    Dictionary again;
    again.open(dir.path(), false);
    QVERIFY(again.lookup("æ€ŧ").exact);
    QVERIFY(again.lookup("ÆØÅæøå").exact);
}

void TestDictionary::wordWhose1252BytesReadAsUtf8() {
    // "Ã¦" in Windows-1252 is the UTF-8 of "æ": written so, the list would read back changed.
    QTemporaryDir dir;
    const QString file = Dictionary::letterFile(dir.path(), 0);
    // The file starts as plain ASCII with no mark.
    writeBytes(file, "abe\r\n");
    Dictionary d;
    d.open(dir.path(), true);
    QCOMPARE(d.add("abÃ¦"), Dictionary::Change::Done);
    Dictionary again;
    again.open(dir.path(), false);
    QCOMPARE(again.words(0), (QStringList{"abe", "abÃ¦"}));
    // After the add, the file starts with the UTF-8 byte order mark.
    QVERIFY(readBytes(file).startsWith("\xef\xbb\xbf"));
    // The same for an explanation.
    QVERIFY(d.saveExplanation("abe", "Ã¦"));
    QCOMPARE(d.explanation("abe"), QStringLiteral("Ã¦"));
}

void TestDictionary::reading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<bool>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // Outside code mode, the word ends at punctuation, and start and length give its place in the
    // text: forbi begins at 3 and runs 5.
    QTest::newRow("forbi!") << "se forbi! nu" << 6 << 0 << false << "forbi" << 3 << 5;
    // A selection is read as the word after trimming. The ten selected characters end in a blank,
    // leaving font-size of length 9, and the hyphen stays part of the word.
    QTest::newRow("font-size + blank") << "a { font-size 2 }" << 4 << 10 << false << "font-size" << 4 << 9;
    // Danish letters count as word characters, so caret 3 yields the whole ten-letter word from 0.
    QTest::newRow("Danish letters") << "blåbærgrød er" << 3 << 0 << false << "blåbærgrød" << 0 << 10;
    // A caret at line end takes the word before it, not the start of the next line.
    QTest::newRow("caret at line end") << "ord\nnæste" << 3 << 0 << false << "ord" << 0 << 3;
    // Between blanks there is no word, and the place collapses to the caret: 2, with length 0.
    QTest::newRow("caret in blanks") << "a  b" << 2 << 0 << false << "" << 2 << 0;
    // In code mode the word has no place, so start and length go unchecked; caret 10 falls inside
    // border, which begins at 7.
    QTest::newRow("code word") << "<table border=1>" << 10 << 0 << true << "border" << 0 << 0;
    // Code mode reads only font out of font-size2.
    QTest::newRow("code word no digits") << "font-size2" << 2 << 0 << true << "font" << 0 << 0;
}

void TestDictionary::reading() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, code);
    QFETCH(QString, word);
    QFETCH(int, start);
    QFETCH(int, length);
    MemoryEditor e(text);
    e.setSelection(selStart, selLength);
    const DictionaryReading::Word w = DictionaryReading::read(e, code);
    QCOMPARE(w.word, word);
    // hasPlace is set exactly when code is false.
    QCOMPARE(w.hasPlace, !code);
    if (!code) {
        QCOMPARE(w.start, start);
        QCOMPARE(w.length, length);
    }
}

void TestDictionary::readingLongLineAndSelection() {
    QString text(5 * 1024 * 1024, u'x');
    text += QStringLiteral(" slutord");
    MemoryEditor e(text);
    e.setCaret(int(text.size()));
    // The word is found at the end of a 5 MB line, starting seven characters before the end.
    DictionaryReading::Word w = DictionaryReading::read(e, false);
    QCOMPARE(w.word, QString("slutord"));
    QCOMPARE(w.start, int(text.size()) - 7);
    // A word longer than the reading reach is cut there.
    e.setCaret(1000);
    // Caret 1000 lies deep in the x run, which reaches past the cap on both sides, so the word
    // comes back 2 * maxWord long.
    w = DictionaryReading::read(e, false);
    QCOMPARE(w.word.size(), 2 * DictionaryReading::maxWord);
    // A 5 MB selection: its first line, capped.
    MemoryEditor sel(QStringLiteral("første linje\n") + QString(5 * 1024 * 1024, u'y'));
    sel.setSelection(0, sel.length());
    w = DictionaryReading::read(sel, false);
    // The whole selection gives its first line, twelve characters ending before the line break at
    // 12.
    QCOMPARE(w.word, QString("første linje"));
    // Starting at 13, just after the line break, the selection is all y and is cut to maxWord.
    sel.setSelection(13, sel.length() - 13);
    w = DictionaryReading::read(sel, false);
    QCOMPARE(w.word.size(), DictionaryReading::maxWord);
}

void TestDictionary::cleanName() {
    // cleanName drops characters such as !, / and dots while keeping letters, æ and blanks.
    QCOMPARE(DictionaryLibrary::cleanName("Mine ord!"), QString("Mine ord"));
    QCOMPARE(DictionaryLibrary::cleanName("../æble/ord"), QString("æbleord"));
}

// No GUI object is needed here, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
