/*
 * Tests the main window's document handling: opening files by type, tab captions, closing one or
 * all documents, and shutdown with its save questions. They also cover save-as, encodings kept
 * byte for byte, editor offsets, templates, reopening, recent lists, the properties box, the file
 * box and crash recovery. Each test builds windows with make(), over a fresh temporary folder and
 * a ScriptedPrompter. The prompter's answers and files lists are consumed in order by each
 * question or dialog, and the questions, messages and dialog details it receives are recorded for
 * the checks. cleanup clears the modified flags before closing and deleting every window, so no
 * question is left pending between tests.
 */
#include "core/filebox/THandlinger.h"
#include "core/shell/Prompter.h"
#include "core/shell/RecoveryStore.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/RichTextEditor.h"
#include "ui/editor/ScintillaEditor.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Twinform.h"
#include "ui/filebox/Topenfilform.h"
#include "ui/shell/Tegenskabsform.h"
#include "ui/shell/Tmainform.h"
#include "ui/structures/Tinfoform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

using Answer = Prompter::Answer;

class TestMainform : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dispatcherAndTabs();
    void unknownType();
    void newDocumentCaption();
    void closeAllWritesOpenDocuments();
    void closeAllWithoutDocumentsDeletesList();
    void shutdownSavesModifiedNamed();
    void shutdownStopsForUnnamedSaveAs();
    void closeQuestionClosedKeepsWindow();
    void saveAsAppendsTypeAndRenames();
    void saveAsOntoOpenFileClosesOther();
    void failedSaveKeepsDocument();
    void encodingsRoundTrip_data();
    void encodingsRoundTrip();
    void scintillaOffsetsWithDanishLetters();
    void richTextDocument();
    void richTextOffsets();
    void binaryAndHugeFiles();
    void templateMissingIsCreated();
    void dokumenterReopenedAtStart();
    void recentOnClose();
    void workspaceThatCannotBeCreated();
    void propertiesBoxAppliesAtOnce();
    void newTextFileThroughDocumentTypeBox();
    void recoveryCopiesKeptUntilChosen();
    void saveAsUsesShownFileBox();

private:
    // Creates and shows a window over this test's temporary workspace. The shipped data folder
    // given does not exist, which is why userMessages filters out the missing-structure notice.
    Tmainform* make(const QStringList& args = {});
    // The messages less the script box's notice that this test workspace has no shipped data.
    QStringList userMessages() const {
        QStringList out = m_prompter.messages;
        out.removeAll(QStringLiteral("Der mangler en strukturfil."));
        return out;
    }
    QString file(const QString& name, const QByteArray& bytes);
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePlatform m_platform;
    ScriptedPrompter m_prompter;
    // QPointer turns null if a window is destroyed elsewhere, so cleanup's check skips it.
    QList<QPointer<Tmainform>> m_windows;
};

void TestMainform::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // A fresh prompter drops scripted answers and records left by the previous test function.
    m_prompter = ScriptedPrompter();
}

void TestMainform::cleanup() {
    for (auto& w : m_windows)
        if (w) {
            // Throw the documents away without questions.
            for (Twinform* d : w->documents())
                d->Edit->setModified(false);
            w->close();
            delete w;
        }
    m_windows.clear();
}

Tmainform* TestMainform::make(const QStringList& args) {
    Tmainform::StartOptions o;
    o.workspaceRoot = m_dir->filePath(QStringLiteral("ws"));
    o.shippedData = m_dir->filePath(QStringLiteral("no-shipped-data"));
    o.arguments = args;
    auto* w = new Tmainform(m_platform, &m_prompter, o);
    m_windows << w;
    w->show();
    QTest::qWait(20); // first-show work
    return w;
}

// Creates missing parent folders, writes the bytes and returns the full path. The QFile is closed
// when it goes out of scope, before the caller opens the path.
QString TestMainform::file(const QString& name, const QByteArray& bytes) {
    const QString p = m_dir->filePath(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
}

void TestMainform::dispatcherAndTabs() {
    const QString html = file(QStringLiteral("mappe med blank/Index.HTML"), "<p>hej</p>\r\n");
    // The quotes around a path with a space must be stripped. The ".HTML" extension is stored
    // lower case, while the caption keeps the name as written, numbered "1.".
    Tmainform* w = make({QStringLiteral("\"") + html + QStringLiteral("\"")});
    QCOMPARE(w->documents().size(), 1);
    Twinform* d = w->activeDocument();
    QCOMPARE(d->DocExt, QStringLiteral(".html"));
    QCOMPARE(d->CapNavn, QStringLiteral("1. Index.HTML"));
    QVERIFY(d->isHtmlType());
    QCOMPARE(w->tabTexts(), QStringList{"1. Index.HTML"});

    w->openwin(html); // same path: no second window
    QCOMPARE(w->documents().size(), 1);
    const QString other = file(QStringLiteral("mappe med blank/index.html"), "x");
    w->openwin(other); // another file that differs in case
    QCOMPARE(w->documents().size(), 2);
    QCOMPARE(w->tabTexts(), QStringList({"1. Index.HTML", "2. index.html"}));

    // Neither of these two opens a document. The fake platform records one shellOpen between them,
    // and no question is asked.
    w->openwin(file(QStringLiteral("lib.DLL"), "x"));
    w->openwin(file(QStringLiteral("film.mp4"), "x"));
    QCOMPARE(w->documents().size(), 2);
    QCOMPARE(m_platform.count(QStringLiteral("shellOpen")), 1);
    QVERIFY(m_prompter.asked.isEmpty());

    // Closing the second document leaves only the first tab, still numbered 1.
    w->closeActiveDocument();
    QCOMPARE(w->tabTexts(), QStringList{"1. Index.HTML"});
    w->closeActiveDocument();

    // A file whose name really holds a quote opens from the command line too.
    const QString quoted = file(QStringLiteral("sag \"ny\".txt"), "x");
    Tmainform* w2 = make({quoted});
    QCOMPARE(w2->documents().size(), 1);
    QCOMPARE(w2->activeDocument()->Filnavn, quoted);
    // The first window, now empty, is unaffected by the second one.
    QVERIFY(w->tabTexts().isEmpty());
    QCOMPARE(w->statusText(1), QString()); // the closed window cleared its panels
}

void TestMainform::unknownType() {
    Tmainform* w = make();
    const QString pdf = file(QStringLiteral("a.PDF"), "%PDF");
    // Answers are used in order: No to the first question leaves the file closed, Yes to the
    // second opens it.
    m_prompter.answers = {Answer::No, Answer::Yes};
    w->openwin(pdf);
    // The question names the extension in lower case even though the file is a.PDF.
    QCOMPARE(m_prompter.asked.first(),
             QStringLiteral("Filtypen .pdf er ukendt.\nEr det en tekstfil, der kan åbnes til redigering?"));
    QCOMPARE(w->documents().size(), 0);
    w->openwin(pdf);
    QCOMPARE(w->documents().size(), 1);
}

void TestMainform::newDocumentCaption() {
    Tmainform* w = make();
    w->openwin({}, QStringLiteral("*.css"));
    w->openwin({}, QStringLiteral("*.css"));
    // Unnamed documents are numbered in opening order and show their type in brackets.
    QCOMPARE(w->tabTexts(), QStringList({"1. Dokument (.css)", "2. Dokument (.css)"}));
    QCOMPARE(w->activeDocument()->DocExt, QStringLiteral(".css"));
    QVERIFY(w->activeDocument()->Filnavn.isEmpty());
}

void TestMainform::closeAllWritesOpenDocuments() {
    Tmainform* w = make();
    const QString a = file(QStringLiteral("a.html"), "a");
    const QString b = file(QStringLiteral("b.css"), "b");
    w->openwin({}, QStringLiteral("*.txt"));
    w->openwin(a);
    w->openwin({}, QStringLiteral("*.js"));
    w->openwin(b);
    // None of the four documents is modified, so no question is asked.
    w->LukAlle();
    QVERIFY(m_prompter.asked.isEmpty());
    QCOMPARE(w->documents().size(), 0);
    // Only the two named files are listed, b before a; the unnamed .txt and .js documents leave no
    // entry.
    QCOMPARE(TextFile::readLines(w->workspace().option(QStringLiteral("dokumenter.txt"))),
             QStringList({b, a}));
    QVERIFY(w->tabTexts().isEmpty());
}

void TestMainform::closeAllWithoutDocumentsDeletesList() {
    Tmainform* w = make();
    const QString list = w->workspace().option(QStringLiteral("dokumenter.txt"));
    TextFile::writeLines(list, {QStringLiteral("/x")});
    // Closing all with no documents open removes an existing list rather than writing an empty
    // one.
    w->LukAlle();
    QVERIFY(!QFileInfo::exists(list));
}

void TestMainform::shutdownSavesModifiedNamed() {
    Tmainform* w = make();
    const QString a = file(QStringLiteral("a.txt"), "old\r\n");
    w->openwin(a);
    w->activeDocument()->Edit->setCaret(0);
    w->activeDocument()->Edit->insertText(QStringLiteral("new "));
    // The single Yes answers the one save question for the modified named file.
    m_prompter.answers = {Answer::Yes};
    QVERIFY(w->shutdown());
    QCOMPARE(m_prompter.asked, QStringList{"Skal documentet 1. a.txt gemmes?"});
    QFile f(a);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The inserted text is saved in front of the old content, and the file's CRLF line end is
    // kept.
    QCOMPARE(f.readAll(), QByteArray("new old\r\n"));
    QCOMPARE(TextFile::readLines(w->workspace().option(QStringLiteral("dokumenter.txt"))), QStringList{a});
    QCOMPARE(TextFile::readLines(w->workspace().option(QStringLiteral("mainoptions.txt"))).size(), 37);
    QVERIFY(QFileInfo::exists(w->workspace().option(QStringLiteral("reopen.txt"))));
    QVERIFY(QFileInfo::exists(w->workspace().option(QStringLiteral("reopendir.txt"))));
}

void TestMainform::shutdownStopsForUnnamedSaveAs() {
    Tmainform* w = make();
    w->openwin({}, QStringLiteral("*.html"));
    w->activeDocument()->Edit->insertText(QStringLiteral("<p>"));
    // prompter.files is empty, so the save-as dialog returns no name. shutdown then returns false
    // before mainoptions.txt is written.
    m_prompter.answers = {Answer::Yes}; // save? yes; the dialog is then cancelled
    QVERIFY(!w->shutdown());
    QCOMPARE(m_prompter.dialogTitles, QStringList{"Gem dokument som"});
    QCOMPARE(m_prompter.dialogProposals, QStringList{"IkkeNavngivet.html"});
    QCOMPARE(w->documents().size(), 1);
    QVERIFY(!w->closingAll());
    QVERIFY(!QFileInfo::exists(w->workspace().option(QStringLiteral("mainoptions.txt"))));
}

void TestMainform::closeQuestionClosedKeepsWindow() {
    Tmainform* w = make();
    const QString a = file(QStringLiteral("a.txt"), "x");
    const QString b = file(QStringLiteral("b.txt"), "y");
    w->openwin(a);
    w->openwin(b);
    w->activeDocument()->Edit->insertText(QStringLiteral("z"));
    // Closed answers the first question; the close-all stops with both documents open and writes
    // no list.
    m_prompter.answers = {Answer::Closed};
    w->LukAlle();
    QCOMPARE(w->documents().size(), 2);
    QVERIFY(!w->closingAll());
    QVERIFY(!QFileInfo::exists(w->workspace().option(QStringLiteral("dokumenter.txt"))));
    // No closes without saving, so b keeps its original byte.
    m_prompter.answers = {Answer::No};
    w->LukAlle();
    QCOMPARE(w->documents().size(), 0);
    QFile f(b);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("y"));
}

void TestMainform::saveAsAppendsTypeAndRenames() {
    Tmainform* w = make();
    w->openwin({}, QStringLiteral("*.css"));
    Twinform* d = w->activeDocument();
    d->Edit->insertText(QStringLiteral("p { color: red; }"));
    // The name given has no extension; the save appends the document's .css type and renames
    // caption and tab to match.
    m_prompter.files = {m_dir->filePath(QStringLiteral("style"))};
    w->Gem();
    QCOMPARE(m_prompter.dialogFilters, QStringList{"Filtype|*.css"});
    QCOMPARE(d->Filnavn, m_dir->filePath(QStringLiteral("style.css")));
    QCOMPARE(d->CapNavn, QStringLiteral("1. style.css"));
    QCOMPARE(w->tabTexts(), QStringList{"1. style.css"});
    QVERIFY(!d->Edit->isModified());
    // Status panel 4 reports the saved path.
    QCOMPARE(w->statusText(4), QStringLiteral("Filen: ") + d->Filnavn + QStringLiteral(" er gemt!"));
    // An empty files list cancels the dialog, and the name stays as it was.
    m_prompter.files.clear();
    w->GemSomDokument(); // cancelled: nothing changes
    QCOMPARE(d->Filnavn, m_dir->filePath(QStringLiteral("style.css")));
}

void TestMainform::saveAsOntoOpenFileClosesOther() {
    Tmainform* w = make();
    const QString target = file(QStringLiteral("t.html"), "old");
    w->openwin(target);
    w->openwin({}, QStringLiteral("*.html"));
    Twinform* d = w->activeDocument();
    d->Edit->insertText(QStringLiteral("new"));
    // The new document is saved onto a path that is already open in the first window, and Yes
    // answers the overwrite question.
    m_prompter.files = {target};
    m_prompter.answers = {Answer::Yes};
    QVERIFY(d->GemSomDokument());
    QCOMPARE(m_prompter.asked.first(), QStringLiteral("Filen ") + target +
                                           QStringLiteral(" eksisterer allerede!\nSkal den overskrives?"));
    // The short wait lets the other window's close finish before the document count is checked.
    QTest::qWait(10);
    QCOMPARE(w->documents().size(), 1);
    QCOMPARE(w->activeDocument()->Filnavn, target);
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("new"));
}

void TestMainform::failedSaveKeepsDocument() {
    Tmainform* w = make();
    const QString a = file(QStringLiteral("sub/a.txt"), "x");
    w->openwin(a);
    Twinform* d = w->activeDocument();
    d->Edit->insertText(QStringLiteral("y"));
    // Removing the folder makes the next write of the open file fail.
    QDir(m_dir->filePath(QStringLiteral("sub"))).removeRecursively(); // the folder vanished
    QVERIFY(!d->Gem());
    // The save failure must produce exactly one user message.
    QVERIFY2(userMessages().size() == 1, qPrintable(m_prompter.messages.join(u'|')));
    QVERIFY(userMessages().first().contains(QStringLiteral("kan ikke gemmes")));
    QVERIFY(d->Edit->isModified());
    // Closing with "Ja" does not lose the text when the save fails.
    m_prompter.answers = {Answer::Yes};
    // Yes to the save question tries a save that fails, so the document stays open with its edited
    // text.
    w->closeActiveDocument();
    QCOMPARE(w->documents().size(), 1);
    QCOMPARE(d->Edit->text(), QStringLiteral("yx"));
}

void TestMainform::encodingsRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // The expected file after "!" is typed at offset 0 and saved again.
    QTest::addColumn<QByteArray>("afterEdit"); // "!" typed at the start
    QTest::newRow("cp1252 crlf") << QByteArray("bl\xe5\r\nb\xe6r\r\n") << "a.html"
                                 << QByteArray("!bl\xe5\r\nb\xe6r\r\n");
    QTest::newRow("utf8 lf") << QByteArray("bl\xc3\xa5\nb\xc3\xa6r\n") << "a.txt"
                             << QByteArray("!bl\xc3\xa5\nb\xc3\xa6r\n");
    // With a byte-order mark, the "!" lands after the mark, not before it.
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf\xc3\xa6") << "a.css"
                              << QByteArray("\xef\xbb\xbf!\xc3\xa6");
    // The lengths are given because these bytes hold NULs, and QByteArray from a char pointer
    // alone would stop at the first one.
    QTest::newRow("utf16le") << QByteArray("\xff\xfe\xe6\0\r\0\n\0", 8) << "a.vbs"
                             << QByteArray("\xff\xfe!\0\xe6\0\r\0\n\0", 10);
    // All three kinds of line end in one file must survive unchanged.
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << "a.js" << QByteArray("!a\r\nb\nc\rd");
    QTest::newRow("nul") << QByteArray("a\0b", 3) << "a.txt" << QByteArray("!a\0b", 4);
    // Plain text in a rich-text window keeps its line ends and its no-break spaces.
    QTest::newRow("not rtf") << QByteArray("plain\xa0x\r\ny\r\n") << "a.rtf"
                             << QByteArray("!plain\xa0x\r\ny\r\n");
}

void TestMainform::encodingsRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QByteArray, afterEdit);
    Tmainform* w = make();
    const QString p = file(name, bytes);
    w->openwin(p);
    Twinform* d = w->activeDocument();
    // An unchanged save must write back exactly the bytes that were read.
    QVERIFY(d->Gem()); // unchanged: byte for byte
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    f.close();
    d->Edit->setCaret(0);
    d->Edit->insertText(QStringLiteral("!"));
    QVERIFY(d->Gem());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), afterEdit);
}

void TestMainform::scintillaOffsetsWithDanishLetters() {
    ScintillaEditor e;
    // CRLF is loaded as plain newlines; the trailing newline makes an empty third line, so
    // lineCount is 3.
    e.loadDocument(QStringLiteral("æøå\r\nÆbl😀x\r\n"));
    QCOMPARE(e.text(), QStringLiteral("æøå\nÆbl😀x\n"));
    QCOMPARE(e.lineCount(), 3);
    QCOMPARE(e.lineStart(1), 4);
    QCOMPARE(e.line(1), QStringLiteral("Æbl😀x"));
    e.setCaret(7);
    QCOMPARE(e.caretLine(), 1);
    QCOMPARE(e.caretColumn(), 3);
    // Each Danish letter counts 2 bytes: æøå gives 6, the newline 7, Æ 9, and "bl" 11.
    QCOMPARE(e.bytePosition(7), 11);
    // Start 4 with length 3 selects "Æbl".
    e.setSelection(4, 3);
    QCOMPARE(static_cast<Editor&>(e).selectedText(), QStringLiteral("Æbl"));
    e.replaceSelection(QStringLiteral("øl"));
    QCOMPARE(e.text(), QStringLiteral("æøå\nøl😀x\n"));
    // After the replacement, the selection starts at 4 + 2 = 6, after the inserted "øl".
    QCOMPARE(e.selectionStart(), 6);
    e.setCaret(8); // after the two code units of the emoji
    // Columns count UTF-16 units: ø, l and the emoji's two units give 4.
    QCOMPARE(e.caretColumn(), 4);
    e.insertText(QStringLiteral("å"));
    QCOMPARE(e.line(1), QStringLiteral("øl😀åx"));
    // length() counts the same UTF-16 units as QString.
    QCOMPARE(e.length(), int(e.text().size()));
    e.beginUndoStep();
    e.insertLine(0, QStringLiteral("først"));
    e.replaceLine(2, QStringLiteral("z"));
    e.endUndoStep();
    QCOMPARE(e.text(), QStringLiteral("først\næøå\nz\n"));
    // One undo reverts both changes, because they were made within a single undo step.
    e.undo();
    QCOMPARE(e.text(), QStringLiteral("æøå\nøl😀åx\n"));
    // documentText gives the line ends back as they were loaded, CRLF here.
    QCOMPARE(e.documentText(), QStringLiteral("æøå\r\nøl😀åx\r\n"));
}

void TestMainform::richTextDocument() {
    Tmainform* w = make();
    const QByteArray rtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
        "\\f0\\fs24 Bl\\'e5 {\\b fed} {\\cf1 r\\'f8d}\\par\n}");
    const QString p = file(QStringLiteral("brev.rtf"), rtf);
    w->openwin(p);
    Twinform* d = w->activeDocument();
    QVERIFY(d->isRichText());
    QVERIFY(!d->Edit->isPlainText());
    QCOMPARE(d->Edit->text(), QStringLiteral("Blå fed rød"));
    d->Edit->setCaret(0);
    d->Edit->insertText(QStringLiteral("Kære "));
    QVERIFY(d->Gem());
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    // The saved file must still be RTF and keep its bold formatting.
    QVERIFY(saved.startsWith("{\\rtf1"));
    QVERIFY(saved.contains("\\b"));
    f.close();
    w->closeActiveDocument();
    // Closing and reopening confirms that the saved RTF reads back to the edited text.
    w->openwin(p); // read back: same text
    QCOMPARE(w->activeDocument()->Edit->text(), QStringLiteral("Kære Blå fed rød"));
}

void TestMainform::richTextOffsets() {
    RichTextEditor e;
    // Same offset rules as the Scintilla editor; without a trailing newline there are only 2
    // lines.
    e.loadDocument(QStringLiteral("æøå\nÆbl😀x"));
    QCOMPARE(e.lineCount(), 2);
    QCOMPARE(e.lineStart(1), 4);
    e.setCaret(7);
    QCOMPARE(e.caretLine(), 1);
    QCOMPARE(e.caretColumn(), 3);
    e.setSelection(4, 3);
    QCOMPARE(static_cast<Editor&>(e).selectedText(), QStringLiteral("Æbl"));
    e.replaceSelection(QStringLiteral("øl"));
    QCOMPARE(e.text(), QStringLiteral("æøå\nøl😀x"));
    QCOMPARE(e.selectionStart(), 6);
    e.beginUndoStep();
    e.insertLine(0, QStringLiteral("først"));
    e.replaceLine(2, QStringLiteral("z"));
    e.endUndoStep();
    QCOMPARE(e.text(), QStringLiteral("først\næøå\nz"));
    e.undo();
    QCOMPARE(e.text(), QStringLiteral("æøå\nøl😀x"));
}

void TestMainform::binaryAndHugeFiles() {
    Tmainform* w = make();
    QByteArray binary;
    // 7919 is odd, so i × 7919 mod 256 runs through all 256 byte values in each block of 256. That
    // gives each value 16 times over 4096 bytes.
    for (int i = 0; i < 4096; ++i)
        binary.append(char(i * 7919 % 256));
    const QString bin = file(QStringLiteral("data.txt"), binary);
    w->openwin(bin);
    QVERIFY(w->activeDocument()->Gem());
    QFile f(bin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), binary); // unchanged bytes are written back as they were
    // 8 << 20 bytes of 'a' form one 8 MiB line before the CRLF, followed by a second line "<p>".
    const QString longLine = file(QStringLiteral("lang.html"), QByteArray(8 << 20, 'a') + "\r\n<p>");
    w->openwin(longLine);
    QCOMPARE(w->activeDocument()->Edit->lineCount(), 2);
    QCOMPARE(w->activeDocument()->Edit->line(1), QStringLiteral("<p>"));
}

void TestMainform::templateMissingIsCreated() {
    Tmainform* w = make();
    // Without the template folder, the call only reports one error and opens nothing.
    w->openNewDocument(QStringLiteral("*.css"), true); // no template folder: the error, nothing else
    QVERIFY2(userMessages().size() == 1, qPrintable(m_prompter.messages.join(u'|')));
    QCOMPARE(w->documents().size(), 0);
    m_prompter.messages.clear();
    QDir().mkpath(w->workspace().klichedir());
    // With the folder present, the missing kliche.css is created and opened under its own path,
    // together with the message.
    w->openNewDocument(QStringLiteral("*.css"), true);
    const QString kliche = w->workspace().klichedir() + QStringLiteral("/kliche.css");
    QVERIFY(QFileInfo::exists(kliche));
    QCOMPARE(w->activeDocument()->Filnavn, kliche);
    QCOMPARE(m_prompter.messages, QStringList{"Der fandtes ikke nogen kliche til filtypen.\rDen er nu "
                                              "oprettet.\rSkriv klicheen og gem filen."});
    TextFile::write(kliche, QStringLiteral("body {}\r\n"), TextFile::Encoding::Windows1252);
    // With a template in place, a new unnamed document gets its text. It is captioned 2 because
    // the template file is still open as 1, and its CRLF shows as a plain newline.
    w->openNewDocument(QStringLiteral("*.css"), true);
    Twinform* d = w->activeDocument();
    QVERIFY(d->Filnavn.isEmpty());
    QCOMPARE(d->CapNavn, QStringLiteral("2. Dokument (.css)"));
    QCOMPARE(d->Edit->text(), QStringLiteral("body {}\n"));
}

void TestMainform::dokumenterReopenedAtStart() {
    const QString a = file(QStringLiteral("a.html"), "a");
    {
        Tmainform* w = make();
        // The option is set before the shutdown that writes the list, which w2 over the same
        // workspace then reads at start.
        w->options().openDokumenter = true;
        w->openwin(a);
        QVERIFY(w->shutdown());
    }
    Tmainform* w2 = make();
    QCOMPARE(w2->documents().size(), 1);
    QCOMPARE(w2->activeDocument()->Filnavn, a);
}

void TestMainform::recentOnClose() {
    Tmainform* w = make();
    w->options().autoSenesteFM = true;
    const QString a = file(QStringLiteral("dir/a.html"), "a");
    w->openwin(a);
    w->closeActiveDocument();
    QCOMPARE(w->recentFiles().items().first().Filnavn, a);
    // The recent-file caption begins with a space before the name, and the recent-folder caption
    // is just the folder's name.
    QCOMPARE(w->recentFiles().items().first().Caption, QStringLiteral(" a.html"));
    QCOMPARE(w->recentFolders().items().first().Caption, QStringLiteral("dir"));
}

void TestMainform::workspaceThatCannotBeCreated() {
    const QString doc = file(QStringLiteral("a.html"), "<p>");
    // The root's parent path is a plain file, so the workspace cannot be created there.
    const QString blocker = file(QStringLiteral("fil"), "x"); // a file where the root's parent should be
    Tmainform::StartOptions o;
    o.workspaceRoot = blocker + QStringLiteral("/Dererez");
    o.shippedData = m_dir->filePath(QStringLiteral("no-shipped-data"));
    o.arguments = {doc};
    auto* w = new Tmainform(m_platform, &m_prompter, o);
    m_windows << w;
    w->show();
    QTest::qWait(20);
    QVERIFY2(userMessages().size() == 1, qPrintable(m_prompter.messages.join(u'|')));
    QVERIFY(userMessages().first().startsWith(QStringLiteral("Arbejdsmappen ")));
    // The argument document still opens after the single workspace message.
    QCOMPARE(w->documents().size(), 1);
    QCOMPARE(w->activeDocument()->Filnavn, doc);
}

// Each page's "Gem" shows its change in the running program, not only at the next start.
void TestMainform::propertiesBoxAppliesAtOnce() {
    Tmainform* w = make({file(QStringLiteral("side.html"), "<p>x</p>")});
    Twinform* d = w->activeDocument();
    auto* props = w->findChild<Tegenskabsform*>();
    QVERIFY(d && props);
    // Returns the first checkbox of the properties box with this text, or null.
    const auto check = [props](const QString& text) {
        for (QCheckBox* c : props->findChildren<QCheckBox*>())
            if (c->text() == text)
                return c;
        return static_cast<QCheckBox*>(nullptr);
    };
    // The Html-bogen is taken to be shown when any tab widget in the document has at least 3
    // pages.
    const auto bookShown = [d] {
        const auto books = d->findChildren<QTabWidget*>();
        return std::any_of(books.cbegin(), books.cend(), [](QTabWidget* t) { return t->count() >= 3; });
    };
    const bool bookBefore = bookShown();
    props->showBox();

    // The Html-bogen and the separate bars swap places in the open document, both ways.
    for (const bool book : {!bookBefore, bookBefore}) {
        check(QStringLiteral("Html-bogen"))->setChecked(book);
        // When the book is off, the code tool bar is turned on so the separate bars have something
        // to show.
        if (!book)
            check(QStringLiteral("Kode redskabslinjen"))->setChecked(true);
        // Each page has its own Gem button, indexed by page, and its change must take effect at
        // once.
        props->gemButton(1)->click();
        QCOMPARE(bookShown(), book);
        QVERIFY(d->findChild<QLineEdit*>() != nullptr); // the search field lives on
    }

    // The HTML panel moves to its side.
    auto* htmlDock = w->findChild<QDockWidget*>(QStringLiteral("HtmlPanel"));
    QGroupBox* htmlSide = nullptr;
    for (QGroupBox* g : props->findChildren<QGroupBox*>())
        if (g->title() == QStringLiteral("Html panelet: Placering"))
            htmlSide = g;
    QVERIFY(htmlDock && htmlSide);
    const Qt::DockWidgetArea before = w->dockWidgetArea(htmlDock);
    // The radio button for the side the panel is not on is chosen, so the move is always
    // observable.
    const QString other =
        before == Qt::RightDockWidgetArea ? QStringLiteral("Venstre") : QStringLiteral("Højre");
    for (QRadioButton* r : htmlSide->findChildren<QRadioButton*>())
        if (r->text() == other)
            r->setChecked(true);
    props->gemButton(0)->click();
    QVERIFY(w->dockWidgetArea(htmlDock) != before);

    // The information box's automatic fold follows "Andre elementer".
    auto* info = w->findChild<Tinfoform*>();
    QVERIFY(info);
    const bool fold = info->autoExpand();
    check(QStringLiteral("Sammenfold/Udfold automatisk"))->setChecked(!fold);
    props->gemButton(2)->click();
    QCOMPARE(info->autoExpand(), !fold);
}

// The file box's "Ny tekstfil" picks the type in the document-type box, whose open button reads
// "Skab tekstfil" meanwhile, and writes the file in the file box's folder; no document opens.
void TestMainform::newTextFileThroughDocumentTypeBox() {
    const QString page = file(QStringLiteral("mappe/side.html"), "x");
    Tmainform* w = make({page});
    auto* fileBox = w->findChild<Topenfilform*>();
    auto* types = w->findChild<Topenform*>();
    QVERIFY(fileBox && types);
    fileBox->placeAndShow();
    fileBox->skiftDir(page);
    QString buttonText;
    // The test expects this to run inside the trigger call below, while the type box is showing.
    // It records the default button's temporary text, then picks the *.css row with a
    // double-click.
    QTimer::singleShot(0, types, [types, &buttonText] {
        for (QPushButton* b : types->findChildren<QPushButton*>())
            if (b->isDefault())
                buttonText = b->text();
        QTreeWidget* list = types->list();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(1) == QStringLiteral("*.css"))
                list->setCurrentItem(list->topLevelItem(i));
        emit list->itemDoubleClicked(list->currentItem(), 0);
    });
    // Enabled states are refreshed first, so the file-box command can be triggered.
    w->commands().updateEnabled();
    w->action(QStringLiteral("filbox.nytekstfil"))->trigger();
    QCOMPARE(buttonText, QStringLiteral("Skab tekstfil"));
    QCOMPARE(w->documents().size(), 1);
    // Exactly one .css file must be created in the file box's folder.
    const QStringList made = QDir(m_dir->filePath(QStringLiteral("mappe"))).entryList({"*.css"}, QDir::Files);
    QCOMPARE(made.size(), 1);
    // After the box closes, its default button has its usual text back.
    for (QPushButton* b : types->findChildren<QPushButton*>())
        if (b->isDefault())
            QCOMPARE(b->text(), QStringLiteral("Åben valgte filtype"));
}

// Copies left by a crash: a question closed without a choice keeps them for the next start;
// "Gendan" brings the text back as a changed document.
void TestMainform::recoveryCopiesKeptUntilChosen() {
    // This window serves only to find the recovery folder's path in the workspace; it is closed
    // before the copy is written.
    Tmainform* first = make();
    const QString gendan = first->workspace().option(QStringLiteral("gendan"));
    first->close();
    {
        RecoveryStore crashed(gendan);
        // A copy with id "1", no file name and the .html type, as left by a crash; flush writes it
        // out.
        crashed.store(QStringLiteral("1"), QString(), QStringLiteral(".html"),
                      QStringLiteral("<p>ikke gemt</p>"));
        crashed.flush();
    }
    QCOMPARE(RecoveryStore(gendan).leftovers().size(), 1);
    Tmainform* w = make(); // nothing answered: the question counts as closed
    QTest::qWait(20);
    QCOMPARE(m_prompter.asked.size(), 1);
    QVERIFY(w->documents().isEmpty());
    // The question was closed without a choice, so the copy is kept for the next start.
    QCOMPARE(RecoveryStore(gendan).leftovers().size(), 1);
    w->close();

    // Yes to the recovery question restores the text as a modified document and removes the copy.
    m_prompter.answers = {Answer::Yes};
    Tmainform* again = make();
    QTest::qWait(20);
    QCOMPARE(again->documents().size(), 1);
    QCOMPARE(again->activeDocument()->Edit->documentText(), QStringLiteral("<p>ikke gemt</p>"));
    QVERIFY(again->activeDocument()->Edit->isModified());
    QVERIFY(RecoveryStore(gendan).leftovers().isEmpty());
}

// Save As with the file box shown puts the box into save mode with the name proposed; no dialog.
void TestMainform::saveAsUsesShownFileBox() {
    const QString page = file(QStringLiteral("mappe/side.html"), "x");
    Tmainform* w = make({page});
    auto* fileBox = w->findChild<Topenfilform*>();
    QVERIFY(fileBox);
    QVERIFY(!w->activeDocument()->GemSomDokument()); // hidden box: the dialog, cancelled
    QCOMPARE(m_prompter.dialogTitles, QStringList{"Gem dokument som"});
    w->action(QStringLiteral("filbox.vis"))->trigger(); // shown, it shows the document's folder
    // The shown box switches to the active document's folder.
    QCOMPARE(fileBox->engine().Grundmappe, QFileInfo(page).absolutePath());
    // Save-as returns false here because the save is left to the box in save mode, and no second
    // dialog opens.
    QVERIFY(!w->activeDocument()->GemSomDokument());
    QVERIFY(fileBox->saveMode());
    QCOMPARE(m_prompter.dialogTitles.size(), 1);
    QCOMPARE(fileBox->windowTitle(), QStringLiteral("Gem dokument"));
}

QTEST_MAIN(TestMainform)
#include "tst_mainform.moc"
