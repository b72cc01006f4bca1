/*
 * Checks the Search library at three levels: TextMatcher finding a needle in a string under
 * whole-word and case options, findInEditor walking and optionally replacing hits in a
 * MemoryEditor, and searchFile, folderFiles and maskMatches working on real files in a temporary
 * folder. Hits arrive in a FindRows list. Each FindRow has the document, a zero-based position, a
 * one-based line and column, and the text of the line. searchFile also returns a FileOutcome with
 * a status, a message and whether the file changed. The randomised test compares searchFile with
 * walkHits over the fully decoded text.
 */
#include "core/editor/MemoryEditor.h"
#include "core/search/DocumentFind.h"
#include "core/search/FileSearch.h"
#include "core/search/TextMatcher.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

using namespace Search;

// The matcher, the search through the editor seam, and the search of files in a folder.
class TestFind : public QObject {
    Q_OBJECT
private slots:
    void matcher_data();
    void matcher();
    void editor_data();
    void editor();
    void editorCaretAndUndo();
    void encodings_data();
    void encodings();
    void positionsAcrossLineEnds();
    void skipsBinaryFifoAndMissing();
    void listing();
    void masks_data();
    void masks();
    void replaceKeepsOtherBytes_data();
    void replaceKeepsOtherBytes();
    void replaceNotEncodable();
    void preCheckAgreesWithPlainSearch();
    void largeFileInBlocks();

private:
    QString write(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// Creates any parent folders and overwrites the file. qFatal stops the whole test program when the
// fixture cannot be written, since every check after it reads that file.
QString TestFind::write(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.path() + u'/' + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    f.write(bytes);
    return path;
}

void TestFind::matcher_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("expected");
    // An empty needle never matches, and indexIn returns -1.
    QTest::newRow("empty needle") << "abc"
                                  << "" << false << false << -1;
    QTest::newRow("plain") << "xxabc"
                           << "abc" << false << false << 2;
    QTest::newRow("case ignored") << "xxABC"
                                  << "abc" << false << false << 2;
    // With case kept, the upper-case ABC at 2 is passed over and the hit is at 6.
    QTest::newRow("case kept") << "xxABC abc"
                               << "abc" << false << true << 6;
    QTest::newRow("danish fold") << "en RØDGRØD her"
                                 << "rødgrød" << false << false << 3;
    QTest::newRow("danish case kept") << "RØDGRØD"
                                      << "rødgrød" << false << true << -1;
    QTest::newRow("whole word inside a word") << "abc"
                                              << "ab" << true << false << -1;
    QTest::newRow("whole word later") << "abc ab"
                                      << "ab" << true << false << 4;
    // "_ab" and "ab_" join ab to an underscore, so only the third ab, at 8, stands as a whole
    // word.
    QTest::newRow("underscore is a word char") << "_ab ab_ ab"
                                               << "ab" << true << false << 8;
    QTest::newRow("digit is a word char") << "1ab ab"
                                          << "ab" << true << false << 4;
    QTest::newRow("danish letter is a word char") << "æab ab"
                                                  << "ab" << true << false << 4;
    QTest::newRow("punctuation bounds") << "(ab)"
                                        << "ab" << true << false << 1;
    // Brackets, dots and stars are matched as plain characters, not as a regular expression.
    QTest::newRow("regex characters literal") << "a.b a*b [x]"
                                              << "[x]" << false << false << 8;
    QTest::newRow("dot literal") << "axb a.b"
                                 << "a.b" << false << false << 4;
    // As the row names say, ignoring case also matches these two characters to the plain letters s
    // and k.
    QTest::newRow("long s folds to s") << QString::fromUtf8("x\xC5\xBF") << "S" << false << false << 1;
    QTest::newRow("kelvin folds to k") << QString::fromUtf8("\xE2\x84\xAA") << "k" << false << false << 0;
}

void TestFind::matcher() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, word);
    QFETCH(bool, matchCase);
    QFETCH(int, expected);
    QCOMPARE(TextMatcher(needle, {word, matchCase}).indexIn(text), expected);
}

void TestFind::editor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("word");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("rows"); // position:line:column:text, separated by '|'
    QTest::addColumn<QString>("after");
    QTest::newRow("empty text finds nothing") << "abc"
                                              << "" << false << false << ""
                                              << ""
                                              << "abc";
    // Replacing at 0 gives "aaaa" and the search goes on after the inserted "aa", at 2, then at 4;
    // this gives three rows and no endless loop. Each row's text is the line after that
    // replacement.
    QTest::newRow("a to aa goes on after the replacement") << "aaa"
                                                           << "a" << false << true << "aa"
                                                           << "0:1:1:aaaa|2:1:3:aaaaa|4:1:5:aaaaaa"
                                                           << "aaaaaa";
    QTest::newRow("find only") << "xa\nbab"
                               << "a" << false << false << ""
                               << "1:1:2:xa|4:2:2:bab"
                               << "xa\nbab";
    QTest::newRow("whole word ab not in abc") << "abc ab"
                                              << "ab" << true << false << ""
                                              << "4:1:5:abc ab"
                                              << "abc ab";
    QTest::newRow("replace to empty") << "a-a-a"
                                      << "-" << false << true << ""
                                      << "1:1:2:aa-a|2:1:3:aaa"
                                      << "aaa";
    QTest::newRow("replace with line end") << "x;y;z"
                                           << ";" << false << true << "\n"
                                           << "1:1:2:x|3:2:2:y"
                                           << "x\ny\nz";
    // Right after a replacement a whole word sees the replacement's last character before it.
    QTest::newRow("whole word after a replacement") << "x-x x"
                                                    << "x" << true << true << "a"
                                                    << "0:1:1:a-x x|2:1:3:a-a x|4:1:5:a-a a"
                                                    << "a-a a";
    // The whole-word test looks at the text as it stands after each replacement: the new "a" is a
    // word character right before the second ";x", so that ";x" is not a whole word.
    QTest::newRow("whole word glued by the replacement") << ";x;x"
                                                         << ";x" << true << true << "a"
                                                         << "0:1:1:a;x"
                                                         << "a;x";
    // Here the replacement ";" is not a word character, so the second ";x" now stands alone and is
    // replaced too.
    QTest::newRow("whole word freed by the replacement") << ";x;x"
                                                         << ";x" << true << true << ";"
                                                         << "0:1:1:;;x|1:1:2:;;"
                                                         << ";;";
    // Once the first "a" is removed, the next one slides to position 0, and both rows report 0.
    QTest::newRow("empty replacement at the start") << "aab"
                                                    << "a" << false << true << ""
                                                    << "0:1:1:ab|0:1:1:b"
                                                    << "b";
    QTest::newRow("danish case folded") << "Æble æble"
                                        << "æble" << false << true << "pære"
                                        << "0:1:1:pære æble|5:1:6:pære pære"
                                        << "pære pære";
}

void TestFind::editor() {
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(bool, word);
    QFETCH(bool, replace);
    QFETCH(QString, replacement);
    QFETCH(QString, rows);
    QFETCH(QString, after);
    MemoryEditor e(text);
    FindRows found;
    // Case is always ignored here; a null replacement means find only.
    findInEditor(e, QStringLiteral("Dokument1"), TextMatcher(needle, {word, false}),
                 replace ? &replacement : nullptr, found);
    QStringList got;
    for (const FindRow& r : found) {
        QCOMPARE(r.document, QStringLiteral("Dokument1"));
        got.append(QStringLiteral("%1:%2:%3:%4").arg(r.position).arg(r.line).arg(r.column).arg(r.text));
    }
    QCOMPARE(got.join(u'|'), rows);
    QCOMPARE(e.text(), after);
}

void TestFind::editorCaretAndUndo() {
    MemoryEditor e(QStringLiteral("one two one\ntwo one"));
    // The expected caret stays at offset 5 although the hit before it shrinks by two characters.
    e.setCaret(5);
    FindRows rows;
    const QString r = QStringLiteral("1");
    findInEditor(e, QStringLiteral("x"), TextMatcher(QStringLiteral("one"), {}), &r, rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(e.text(), QStringLiteral("1 two 1\ntwo 1"));
    QCOMPARE(e.caretOffset(), 5);
    // All three replacements form one undo step, and undo restores the original text.
    QCOMPARE(e.undoSteps(), 1);
    QVERIFY(e.undo());
    QCOMPARE(e.text(), QStringLiteral("one two one\ntwo one"));
    // Without replacing nothing changes and no undo step is made.
    MemoryEditor f(QStringLiteral("abab"));
    // rows still holds the three earlier hits; only f's undo steps and modified flag are checked.
    findInEditor(f, QStringLiteral("x"), TextMatcher(QStringLiteral("b"), {}), nullptr, rows);
    QCOMPARE(f.undoSteps(), 0);
    QVERIFY(!f.isModified());
}

void TestFind::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<int>("hits");
    const QString danish = QStringLiteral("Her er rødgrød.\r\nOg RØDGRØD med fløde.\r\n");
    const QByteArray w1252 = TextFile::encode(danish, TextFile::Encoding::Windows1252);
    const QByteArray utf8 = danish.toUtf8();
    const QByteArray bom = TextFile::encode(danish, TextFile::Encoding::Utf8Bom);
    const QByteArray utf16 = TextFile::encode(danish, TextFile::Encoding::Utf16LE);
    // Each encoding is made from the same two-line Danish text with CR LF line ends.
    for (const auto& [name, bytes] : {std::pair{"1252", w1252}, std::pair{"utf8", utf8},
                                      std::pair{"utf8 bom", bom}, std::pair{"utf16le", utf16}}) {
        // Ignoring case, the two spellings on the two lines give two hits.
        QTest::addRow("%s ignoring case", name) << bytes << "rødgrød" << false << 2;
        QTest::addRow("%s upper ignoring case", name) << bytes << "RØDGRØD" << false << 2;
        QTest::addRow("%s case kept", name) << bytes << "rødgrød" << true << 1;
        QTest::addRow("%s ascii", name) << bytes << "med" << true << 1;
        QTest::addRow("%s ascii case", name) << bytes << "HER" << false << 1;
    }
}

void TestFind::encodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, needle);
    QFETCH(bool, matchCase);
    QFETCH(int, hits);
    // The data tag becomes the file name, so each row searches its own file.
    const QString path = write(QStringLiteral("enc/%1.txt").arg(QTest::currentDataTag()), bytes);
    FindRows rows;
    const FileOutcome o = searchFile(path, TextMatcher(needle, {false, matchCase}), nullptr, rows);
    QCOMPARE(o.status, FileOutcome::Searched);
    QCOMPARE(rows.size(), hits);
    for (const FindRow& r : rows) {
        QCOMPARE(r.document, path);
        // Each row's text holds the needle under the same case rule as the search.
        QVERIFY(r.text.contains(needle, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive));
    }
}

void TestFind::positionsAcrossLineEnds() {
    // CR LF, LF and CR each count one position; a byte-order mark counts none.
    const QString path = write(QStringLiteral("ends.txt"), "\xEF\xBB\xBFx\r\nx\nx\rxx");
    FindRows rows;
    searchFile(path, TextMatcher(QStringLiteral("x"), {}), nullptr, rows);
    QStringList got;
    for (const FindRow& r : rows)
        got.append(QStringLiteral("%1:%2:%3").arg(r.position).arg(r.line).arg(r.column));
    QCOMPARE(got.join(u' '), QStringLiteral("0:1:1 2:2:1 4:3:1 6:4:1 7:4:2"));
}

void TestFind::skipsBinaryFifoAndMissing() {
    // The length 13 is passed because the bytes hold NULs; the file contains "abc" yet is skipped
    // as binary, with no rows.
    const QString png = write(QStringLiteral("bin/a.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0abc", 13));
    const QString fifo = m_dir.path() + QStringLiteral("/bin/pipe");
    // Opening a FIFO for reading blocks until a writer appears, so searchFile must skip it without
    // reading.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TextMatcher m(QStringLiteral("abc"), {});
    FindRows rows;
    QCOMPARE(searchFile(png, m, nullptr, rows).status, FileOutcome::Skipped);
    QCOMPARE(searchFile(fifo, m, nullptr, rows).status, FileOutcome::Skipped); // and did not hang
    const FileOutcome gone = searchFile(m_dir.path() + QStringLiteral("/bin/gone"), m, nullptr, rows);
    QCOMPARE(gone.status, FileOutcome::Unreadable);
    QVERIFY(gone.message.contains(QStringLiteral("kan ikke læses")));
    QVERIFY(rows.isEmpty());
    // The listing leaves the FIFO out.
    QStringList files;
    QVERIFY(folderFiles(m_dir.path() + QStringLiteral("/bin"), QStringLiteral("*.*"), false, files));
    // Only the PNG is listed, and the FIFO is left out.
    QCOMPARE(files, QStringList{png});
}

void TestFind::listing() {
    const QString root = m_dir.path() + QStringLiteral("/list");
    for (const char* name : {"b.html", "A.html", "a.html", "c.txt", "noext", "sub/x.html", "sub/deep/y.html",
                             "Sub2/z.html", ".hidden.html"})
        write(QStringLiteral("list/") + QLatin1String(name), "x");
    // zlink points to sub; the recursive listing holds no zlink entries.
    QVERIFY(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/zlink")));
    QStringList files;
    QVERIFY(folderFiles(root, QStringLiteral("*.html"), false, files));
    const QString p = root + u'/';
    // Sorted by character value: "." before "A" before "a" before "b"; hidden files are included,
    // and without recursion sub folders are not entered.
    QCOMPARE(files, (QStringList{p + ".hidden.html", p + "A.html", p + "a.html", p + "b.html"}));
    files.clear();
    QVERIFY(folderFiles(root, QStringLiteral("*.*"), true, files));
    // The top folder's files come first, then sub, sub/deep and Sub2.
    QCOMPARE(files, (QStringList{p + ".hidden.html", p + "A.html", p + "a.html", p + "b.html", p + "c.txt",
                                 p + "noext", p + "sub/x.html", p + "sub/deep/y.html", p + "Sub2/z.html"}));
    // A folder that does not exist makes folderFiles return false.
    QVERIFY(!folderFiles(root + QStringLiteral("/none"), QStringLiteral("*.*"), false, files));
}

void TestFind::masks_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("all, no point") << "*.*"
                                   << "Makefile" << true;
    QTest::newRow("type") << "*.html"
                          << "index.html" << true;
    QTest::newRow("type ignoring case") << "*.HTML"
                                        << "index.Html" << true;
    QTest::newRow("other type") << "*.html"
                                << "index.txt" << false;
    // The extension must match in full, so "htm" does not match "html".
    QTest::newRow("longer type") << "*.htm"
                                 << "index.html" << false;
    QTest::newRow("question mark") << "?.txt"
                                   << "a.txt" << true;
    QTest::newRow("several") << "*.css;*.js"
                             << "a.js" << true;
    // A mask with a slash matches no name.
    QTest::newRow("slash matches nothing") << "sub/*.html"
                                           << "a.html" << false;
    QTest::newRow("danish") << "*.TXT"
                            << "ÆBLE.txt" << true;
}

void TestFind::masks() {
    QFETCH(QString, mask);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(maskMatches(mask, name), matches);
}

void TestFind::replaceKeepsOtherBytes_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("rows");
    // The unassigned byte and the mixed CR LF and CR line ends must come out as they went in.
    QTest::newRow("1252 keeps line ends and unassigned bytes")
        << QByteArray("r\xF8"
                      "d\r\nx\x81y r\xD8"
                      "D\rend")
        << "RØD"
        << "blå" << QByteArray("bl\xE5\r\nx\x81y bl\xE5\rend") << 2;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF\xC3\xA6"
                                            "ble\nMere \xC3\xA6"
                                            "ble\n")
                              << "æble"
                              << "pære" << QByteArray("\xEF\xBB\xBFp\xC3\xA6re\nMere p\xC3\xA6re\n") << 2;
    QTest::newRow("utf8 astral before the hit")
        << QByteArray("\xF0\x9F\x98\x80 a\r\na") << "a"
        << "\xC5\x91" << QByteArray("\xF0\x9F\x98\x80 \xC5\x91\r\n\xC5\x91") << 2;
    // 13 bytes: the mark, five UTF-16 units and a lone trailing "!" byte. Each "a" becomes "cc",
    // adding two bytes per hit, which makes 17 with the odd byte kept.
    QTest::newRow("utf16le odd byte kept") << QByteArray("\xFF\xFE"
                                                         "a\0b\0\r\0\n\0a\0!",
                                                         13)
                                           << "a"
                                           << "cc"
                                           << QByteArray("\xFF\xFE"
                                                         "c\0c\0b\0\r\0\n\0c\0c\0!",
                                                         17)
                                           << 2;
    QTest::newRow("a to aa") << QByteArray("aaa") << "a"
                             << "aa" << QByteArray("aaaaaa") << 3;
    // Without a hit the file is left byte for byte and changed stays false.
    QTest::newRow("no hit, file untouched") << QByteArray("xyz\x81") << "q"
                                            << "r" << QByteArray("xyz\x81") << 0;
}

void TestFind::replaceKeepsOtherBytes() {
    QFETCH(QByteArray, before);
    QFETCH(QString, needle);
    QFETCH(QString, replacement);
    QFETCH(QByteArray, after);
    QFETCH(int, rows);
    const QString path = write(QStringLiteral("replace.txt"), before);
    // Owner read, write and execute are set before the search; only the bytes are checked
    // afterwards.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    FindRows found;
    const FileOutcome o = searchFile(path, TextMatcher(needle, {}), &replacement, found);
    QCOMPARE(o.status, FileOutcome::Searched);
    QCOMPARE(found.size(), rows);
    // changed is true exactly when at least one row was found.
    QCOMPARE(o.changed, rows > 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
}

void TestFind::replaceNotEncodable() {
    const QByteArray before("r\xF8"
                            "d gr\xF8"
                            "d");
    const QString path = write(QStringLiteral("w1252.txt"), before);
    FindRows rows;
    const QString r = QStringLiteral("ő");
    const FileOutcome o = searchFile(path, TextMatcher(QStringLiteral("rød"), {}), &r, rows);
    // The replacement cannot be written in this file's encoding: no rows, a message, and the bytes
    // unchanged.
    QCOMPARE(o.status, FileOutcome::NotReplaced);
    QVERIFY(!o.message.isEmpty());
    QVERIFY(rows.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);

    // 8-bit bytes that would read back as UTF-8 ("Ã¦" as "æ"): the file is not changed either.
    const QByteArray ascii("abe x");
    const QString asciiPath = write(QStringLiteral("ascii.txt"), ascii);
    const QString mojibake = QStringLiteral("Ã¦");
    const FileOutcome o2 = searchFile(asciiPath, TextMatcher(QStringLiteral("x"), {}), &mojibake, rows);
    QCOMPARE(o2.status, FileOutcome::NotReplaced);
    QVERIFY(rows.isEmpty());
    QFile f2(asciiPath);
    QVERIFY(f2.open(QIODevice::ReadOnly));
    QCOMPARE(f2.readAll(), ascii);
}

// The byte-level pre-check must never drop a file the plain decoded search finds something in.
void TestFind::preCheckAgreesWithPlainSearch() {
    const QStringList pieces{"de",
                             "prec",
                             "ated",
                             "DEPRECATED",
                             "æ",
                             "Ø",
                             "\r\n",
                             "\n",
                             "\r",
                             " ",
                             "_",
                             "s",
                             "S",
                             "k",
                             QString::fromUtf8("\xC5\xBF"),
                             QString::fromUtf8("\xE2\x84\xAA"),
                             "ső",
                             "x"};
    const QStringList needles{"deprecated", "s", "K", "ø", "de", "ated s", "x\nd", "\r"};
    // The fixed seed makes every run go through the same 600 rounds, and the failure text names
    // round, needle, options and encoding to find the case again.
    QRandomGenerator rng(4711);
    for (int round = 0; round < 600; ++round) {
        QString text;
        const int n = rng.bounded(1, 120);
        for (int i = 0; i < n; ++i)
            text += pieces.at(rng.bounded(int(pieces.size())));
        // One of five encodings, chosen by index 0 to 4.
        const auto enc = static_cast<TextFile::Encoding>(rng.bounded(5));
        QByteArray bytes = TextFile::encode(text, enc);
        // Now and then bytes that no UTF-8 holds, or only just: a lone lead byte, a surrogate,
        // an overlong form, a four-byte character.
        static const QByteArray odd[] = {"\xC3", "\xED\xA0\x80", "\xC0\xAF", "\xF0\x9F\x98\x80",
                                         "\x81", "\xE2\x84"};
        // Odd bytes go only into 8-bit encodings. With a UTF-8 mark, bounded(size - 2) gives 0 to
        // size - 3, so the insertion point runs from 3 to size and the three mark bytes stay
        // intact.
        if (rng.bounded(3) == 0 && enc != TextFile::Encoding::Utf16LE && enc != TextFile::Encoding::Utf16BE) {
            const qsizetype at = enc == TextFile::Encoding::Utf8Bom ? 3 + rng.bounded(int(bytes.size()) - 2)
                                                                    : rng.bounded(int(bytes.size()) + 1);
            bytes.insert(at, odd[rng.bounded(6)]);
        }
        const QString path = write(QStringLiteral("random.txt"), bytes);
        // The whole file is decoded and CR LF and lone CR become LF, so each line end counts one
        // position, as searchFile counts it.
        QString plain = TextFile::decode(bytes).text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        for (const QString& needle : needles) {
            for (int opt = 0; opt < 4; ++opt) {
                // Bit 0 of opt turns on whole word and bit 1 keeps case, covering all four
                // combinations.
                const TextMatcher m(needle, {bool(opt & 1), bool(opt & 2)});
                FindRows expected, got;
                walkHits(plain, m, nullptr, path, {}, expected);
                searchFile(path, m, nullptr, got);
                if (got != expected)
                    QFAIL(qPrintable(QStringLiteral("round %1 needle %2 opt %3 enc %4")
                                         .arg(round)
                                         .arg(needle)
                                         .arg(opt)
                                         .arg(int(enc))));
            }
        }
    }
}

void TestFind::largeFileInBlocks() {
    // Larger than a whole read: searched in blocks of lines, counting the lines between hits.
    QByteArray filler;
    for (int i = 0; i < 1000; ++i)
        filler += "Linje med r\xC3\xB8"
                  "dgr\xC3\xB8"
                  "d og intet andet\r\n";
    QByteArray bytes;
    // Each filler line is 36 bytes (two 2-byte letters plus CR LF), so filler is 36000 bytes; 17
    // MiB / 36000 is 495, and adding 1 gives 496 copies, 496000 lines and just over 17 MiB.
    const int copies = 17 * 1024 * 1024 / int(filler.size()) + 1;
    bytes.reserve(qsizetype(copies) * filler.size() + 100);
    for (int i = 0; i < copies; ++i)
        bytes += filler;
    bytes += "sidste \xC3\xA6"
             "ble\rsl\xC3\xBAt";
    const QString path = write(QStringLiteral("large.txt"), bytes);
    FindRows rows;
    QCOMPARE(searchFile(path, TextMatcher(QStringLiteral("ÆBLE"), {}), nullptr, rows).status,
             FileOutcome::Searched);
    QCOMPARE(rows.size(), 1);
    const qsizetype lines = qsizetype(copies) * 1000;
    // 32 characters, plus one position for the CR LF.
    const qsizetype lineChars = QStringLiteral("Linje med rødgrød og intet andet").size() + 1;
    QCOMPARE(rows[0].line, lines + 1);
    QCOMPARE(rows[0].column, 8);
    // 496000 × 33 + 7 = 16368007; "sidste " is 7 characters, so the hit is in column 8.
    QCOMPARE(rows[0].position, lines * lineChars + 7);
    QCOMPARE(rows[0].text, QStringLiteral("sidste æble"));
    rows.clear();
    searchFile(path, TextMatcher(QStringLiteral("slút"), {}), nullptr, rows);
    QCOMPARE(rows.size(), 1);
    // A lone CR ends the line, so "slút" is on the next line.
    QCOMPARE(rows[0].line, lines + 2);
    // The file is over 17 MiB, so it is removed at once instead of waiting for the folder's
    // cleanup.
    QFile::remove(path);
}

QTEST_GUILESS_MAIN(TestFind)
#include "tst_find.moc"
