#include "core/shell/TextFile.h"
#include "ui/editor/ScintillaEditor.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using TextFile::Encoding;

class TestScintillaEditor : public QObject {
    Q_OBJECT
private slots:
    void everyInputKeptAndEditedAtOnePlace_data();
    void everyInputKeptAndEditedAtOnePlace();
    void lineEndsTravelWithTheirLines();
    void longLineIsShownPlain();
    void everyEditIsReported();
};

namespace {
// What the document window does on open.
void open(ScintillaEditor& e, const QByteArray& bytes, Encoding& enc) {
    e.loadDocumentUtf8(TextFile::decodeToUtf8(bytes, enc));
}

// Offsets of line starts in text (CR LF, CR, LF each one end).
QList<qsizetype> lineStarts(const QString& t) {
    QList<qsizetype> starts{0};
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        if (t[i] == u'\r' || t[i] == u'\n')
            starts.append(i + 1);
    }
    return starts;
}
} // namespace

void TestScintillaEditor::everyInputKeptAndEditedAtOnePlace_data() {
    QTest::addColumn<QByteArray>("bytes");
    QDirIterator it(QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/fuzz"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.fileName().contains(QStringLiteral("/corpus")) && f.open(QIODevice::ReadOnly))
            QTest::newRow(qPrintable(QFileInfo(f).fileName())) << f.readAll();
    }
    QTest::newRow("binary lone cr") << QByteArray("\x00\x01\rab\r\x81\xff\nq\r\r\ncd\rx", 18);
    QTest::newRow("utf8 bom invalid") << QByteArray("\xef\xbb\xbfl\xc3\xa6se\r\n\xff\xfe mere\nslut\r\n");
    QTest::newRow("utf16 lone surrogate") << QByteArray("\xff\xfe"
                                                        "a\0\r\0\n\0\x00\xd8\r\0b\0\n\0c",
                                                        17);
    QTest::newRow("no end at end") << QByteArray("a\nb\r\nc");
    // Found by fuzzing: a second byte-order mark is text and stays.
    QTest::newRow("double mark utf8") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf"
                                                    "a\r\nb\nc");
    QTest::newRow("double mark utf16")
        << QByteArray::fromBase64("//7//mHwgf/+/wpxDQ0KY7u/YiB0oIA8b3Bsw6WegA==");
}

// Opened and written unchanged, every byte is kept; with a line inserted in the middle, the
// bytes differ at that place only.
void TestScintillaEditor::everyInputKeptAndEditedAtOnePlace() {
    QFETCH(QByteArray, bytes);
    ScintillaEditor e;
    e.setDocumentType(QStringLiteral(".html"));
    Encoding enc;
    open(e, bytes, enc);
    QCOMPARE(TextFile::encode(e.documentText(), enc), bytes);

    const QString original = TextFile::decode(bytes).text;
    const auto starts = lineStarts(original);
    const int line = int(starts.size() / 2);
    e.setCaret(e.lineStart(line));
    e.insertText(QStringLiteral("X"));
    const QString expected = original.left(starts[line]) + u'X' + original.mid(starts[line]);
    QCOMPARE(TextFile::encode(e.documentText(), enc), TextFile::encode(expected, enc));
}

void TestScintillaEditor::lineEndsTravelWithTheirLines() {
    ScintillaEditor e;
    Encoding enc;
    open(e, QByteArray("a\r\nb\nc\r\nd\re"), enc);
    QCOMPARE(e.lineEnd(), ScintillaEditor::LineEnd::CrLf);
    // A new line takes the document's style; the lines around it keep theirs.
    e.setCaret(e.lineStart(1));
    e.insertText(QStringLiteral("ny\n"));
    QCOMPARE(e.documentText(), QStringLiteral("a\r\nny\r\nb\nc\r\nd\re"));
    // Deleting a line elsewhere moves the others' ends with them.
    e.setSelection(0, 2);
    e.replaceSelection(QString());
    QCOMPARE(e.documentText(), QStringLiteral("ny\r\nb\nc\r\nd\re"));
    // Replacing the whole text gives every line the document's style.
    e.setText(QStringLiteral("x\ny"));
    QCOMPARE(e.documentText(), QStringLiteral("x\r\ny"));
}

void TestScintillaEditor::longLineIsShownPlain() {
    ScintillaEditor e;
    e.setDocumentType(QStringLiteral(".html"));
    Encoding enc;
    QByteArray big("<p>");
    big.append(QByteArray(2 << 20, 'a'));
    open(e, big, enc);
    QVERIFY(e.isHuge());
    QCOMPARE(e.wrapMode(), QsciScintilla::WrapNone);
    QVERIFY(!e.lexer());
    open(e, QByteArray("<p>kort</p>\n"), enc);
    QVERIFY(!e.isHuge());
    QVERIFY(e.lexer());
    QCOMPARE(e.wrapMode(), QsciScintilla::WrapWord);
}

// Recovery copies and the script box listen for changes: typing, undo and replacing through the
// seam in a window that is not shown all report the changed line, at once.
void TestScintillaEditor::everyEditIsReported() {
    ScintillaEditor hidden;
    hidden.loadDocument(QStringLiteral("a\nb\nc"));
    QSignalSpy hiddenEdits(&hidden, &ScintillaEditor::contentEdited);
    hidden.setSelection(2, 1);
    hidden.replaceSelection(QStringLiteral("B"));
    QVERIFY(!hiddenEdits.isEmpty());
    for (const QList<QVariant>& e : std::as_const(hiddenEdits))
        QCOMPARE(e.first().toInt(), 1);

    ScintillaEditor shown;
    shown.loadDocument(QStringLiteral("a\nb\nc"));
    shown.resize(300, 200);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QSignalSpy edits(&shown, &ScintillaEditor::contentEdited);
    shown.setCaret(4);
    QTest::keyClicks(&shown, QStringLiteral("xy"));
    QCOMPARE(edits.size(), 2); // at once, before anything else reads the text
    QCOMPARE(edits.last().first().toInt(), 2);
    QCOMPARE(shown.documentText(), QStringLiteral("a\nb\nxyc"));
    edits.clear();
    shown.undo();
    QVERIFY(!edits.isEmpty());
}

QTEST_MAIN(TestScintillaEditor)
#include "tst_scintillaeditor.moc"
