/*
 * Tests the document command windows on their own, without a main window. It covers the font size
 * box, the find and replace dialogs, the print box and its layout arithmetic, printing to PDF
 * files, and the HTML output box. The dialogs reach their editor only through callbacks, so a
 * MemoryEditor or a null editor can be handed in. PrintLayout::read turns the box's comma-decimal
 * strings into margins, and PrintLayout::area turns those margins into a page rectangle in device
 * dots. ThtmlForm converts a text file through a Tinfotag, writes the result to its output file
 * and passes the lines to a writer callback.
 */
#include "core/editor/MemoryEditor.h"
#include "core/editor/PrintLayout.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"
#include "ui/editor/FindDialogs.h"
#include "ui/editor/TFontSizeComboBox.h"
#include "ui/editor/ThtmlForm.h"
#include "ui/editor/Tprintform.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <Qsci/qsciscintilla.h>

// The document commands' windows: size box, find dialogs, print box and printing, HTML output box.
class TestDocumentWindows : public QObject {
    Q_OBJECT
private slots:
    void fontSizes();
    void findDialogs();
    void printBoxFields();
    void printLayout_data();
    void printLayout();
    void printCopiesAndMargin_data();
    void printCopiesAndMargin();
    void htmlForm();

private:
    // A single directory for all test functions; file names carry the row flag and job number, so
    // the rows never overwrite each other.
    QTemporaryDir m_dir;
};

void TestDocumentWindows::fontSizes() {
    TFontSizeComboBox box;
    box.setEditText(QStringLiteral("12"));
    box.setFontName(QStringLiteral("DejaVu Sans Mono"));
    // The list holds 16 sizes from 8 to 72, whatever font is set.
    QCOMPARE(box.count(), 16);
    QCOMPARE(box.itemText(0), QStringLiteral("8"));
    QCOMPARE(box.itemText(15), QStringLiteral("72"));
    QCOMPARE(box.currentText(), QStringLiteral("12")); // the entry equal to its text is selected
    // size() parses the edit text; text that is not a number gives 0.
    QCOMPARE(box.size(), 12);
    box.setEditText(QStringLiteral("x"));
    QCOMPARE(box.size(), 0);
}

void TestDocumentWindows::findDialogs() {
    MemoryEditor e(QStringLiteral("Et ord, et andet ORD"));
    int reports = 0;
    // The editor is fetched through the callback at each search, and the second callback runs once
    // after each search, so reports reaches 2.
    TFindDialog find(
        TFindDialog::Mode::Find, [&] { return static_cast<Editor*>(&e); }, [&] { ++reports; });
    find.setFindText(QStringLiteral("ord"));
    find.findNext();
    QCOMPARE(e.selectionStart(), 3);
    find.findNext();
    // Offset 17 is the "O" of "ORD" in "Et ord, et andet ORD".
    QCOMPARE(e.selectionStart(), 17); // case ignored
    QCOMPARE(reports, 2);
    TFindDialog replace(
        TFindDialog::Mode::Replace, [&] { return static_cast<Editor*>(&e); }, [&] { ++reports; });
    replace.setFindText(QStringLiteral("ord"));
    // The characters & # + % are inserted literally.
    replace.replaceField()->setText(QStringLiteral("&#+%"));
    replace.replaceAll();
    QCOMPARE(e.text(), QStringLiteral("Et &#+%, et andet &#+%"));
    // All replacements together form a single undo step.
    QCOMPARE(e.undoSteps(), 1);
    // Without a document nothing happens.
    TFindDialog none(TFindDialog::Mode::Find, [] { return static_cast<Editor*>(nullptr); }, {});
    none.setFindText(QStringLiteral("x"));
    none.findNext();
}

void TestDocumentWindows::printBoxFields() {
    Tprintform box;
    QCOMPARE(box.windowTitle(), QStringLiteral("Udskriv dokument"));
    const PrintLayout::Fields defaults = box.fields();
    QCOMPARE(defaults.left, QStringLiteral("2,5"));
    QCOMPARE(defaults.bottom, QStringLiteral("1,5"));
    box.field(0)->clear();
    // Typing "3a,.5" keeps only digits and one comma, giving "3,5" with the cursor after it.
    QTest::keyClicks(box.field(0), QStringLiteral("3a,.5"));
    QCOMPARE(box.field(0)->text(), QStringLiteral("3,5")); // letters and the dot disappear
    QCOMPARE(box.field(0)->cursorPosition(), 3);
    box.field(4)->clear();
    // Field 4 is the copy count, so the comma is dropped as well: "1,2x" becomes "12".
    QTest::keyClicks(box.field(4), QStringLiteral("1,2x"));
    QCOMPARE(box.field(4)->text(), QStringLiteral("12"));
    // The box's only push button restores the default fields.
    box.findChild<QPushButton*>()->click(); // "Standard"
    QCOMPARE(box.fields().left, QStringLiteral("2,5"));
    QCOMPARE(box.fields().copies, QStringLiteral("1"));
}

void TestDocumentWindows::printLayout_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    // Field order is left, right, top, bottom (in cm) and then the copy count.
    QTest::newRow("defaults") << QStringList{"2,5", "1", "2", "1,5", "1"} << true << "";
    QTest::newRow("empty field") << QStringList{"", "1", "2", "1,5", "1"} << false
                                 << "Der mangler en værdi, prøv igen!";
    QTest::newRow("two commas") << QStringList{"2,,5", "1", "2", "1,5", "1"} << false
                                << "ikke et gyldigt tal";
    // A count of 10^12 and a count of 0 are both refused with the copy count message.
    QTest::newRow("copies 10^12") << QStringList{"2,5", "1", "2", "1,5", "1000000000000"} << false
                                  << "Kopiantal";
    QTest::newRow("copies 0") << QStringList{"2,5", "1", "2", "1,5", "0"} << false << "Kopiantal";
}

void TestDocumentWindows::printLayout() {
    QFETCH(QStringList, fields);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    PrintLayout::Margins m;
    QString why;
    QCOMPARE(PrintLayout::read({fields[0], fields[1], fields[2], fields[3], fields[4]}, m, &why), ok);
    // On success the message stays empty, and every string contains "".
    QVERIFY2(why.contains(message), qPrintable(why));
    if (!ok)
        return;
    // A4 at 600 dpi, printable area offset by 30 dots.
    const QRect a = PrintLayout::area(m, 600, 600, 4961, 7016, 30, 30);
    QCOMPARE(a.left(), 591 - 30);
    QCOMPARE(a.top(), 472 - 30);
    QCOMPARE(a.right() + 1, 4961 - 236 - 30);
    QCOMPARE(a.bottom() + 1, 7016 - 354 - 30);
    m.left = 30; // 30 cm leaves nothing on A4
    // A 30 cm margin is wider than the 21 cm page, so the area is empty.
    QVERIFY(PrintLayout::area(m, 600, 600, 4961, 7016).isEmpty());
}

void TestDocumentWindows::printCopiesAndMargin_data() {
    QTest::addColumn<bool>("rich");
    QTest::newRow("plain text") << false;
    QTest::newRow("rich text") << true;
}

void TestDocumentWindows::printCopiesAndMargin() {
    QFETCH(bool, rich);
    QsciScintilla sci;
    QTextEdit edit;
    const QString text = QStringLiteral("WWWW første linje\nanden linje\n") + QString(200, u'x');
    sci.setText(text);
    edit.setPlainText(text);
    QWidget* w = rich ? static_cast<QWidget*>(&edit) : &sci;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Full-page mode puts the origin at the paper edge, so area() is called without offsets.
    printer.setFullPage(true);
    PrintLayout::Margins m;
    // With no fields given, read still succeeds and the margins are the defaults; the left margin
    // measured below is 2.5 cm.
    QVERIFY(PrintLayout::read({}, m, nullptr));
    const QRect area =
        PrintLayout::area(m, printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height());
    QStringList files;
    // The callback runs before each of the 3 copies, so each copy goes to its own PDF file.
    QVERIFY(printEditor(w, printer, area, 3, [&](int job) {
        files << m_dir.filePath(QStringLiteral("job%1-%2.pdf").arg(rich).arg(job));
        printer.setOutputFileName(files.last());
    }));
    QCOMPARE(files.size(), 3); // one job per copy
    for (const QString& f : files)
        QVERIFY2(QFileInfo(f).size() > 0, qPrintable(f));

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString prefix = m_dir.filePath(QStringLiteral("page%1").arg(rich));
    // Renders the first PDF at 100 dpi in grey; -singlefile makes the output name prefix.pgm.
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-gray"),
                                QStringLiteral("-singlefile"), files.first(), prefix}),
             0);
    QImage page(prefix + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    // Finds the leftmost dark pixel in any row; for example 98 px at 100 dpi is 0.98 in, or 2.49
    // cm.
    int left = page.width();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < left; ++x)
            if (qGray(page.pixel(x, y)) < 128)
                left = x;
    const double cm = left / 100.0 * 2.54;
    QVERIFY2(cm >= 2.45 && cm <= 2.75, qPrintable(QString::number(cm))); // the left margin: 2.5 cm
}

void TestDocumentWindows::htmlForm() {
    const QString out = m_dir.filePath(QStringLiteral("htmlUdskrift.html"));
    QStringList written;
    // The writer records each line and reports success.
    ThtmlForm form(out,
                   [&](const QString& l) {
                       written << l;
                       return true;
                   },
                   {});
    QCOMPARE(form.windowTitle(), QStringLiteral("Html udskrift"));
    const QString src = m_dir.filePath(QStringLiteral("a.txt"));
    // The text has a CR LF, an empty line and a euro sign.
    QVERIFY(TextFile::write(src, QStringLiteral("Hej <du>\r\n\r\nVerden €"), TextFile::Encoding::Utf8));
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(10);
    // The conversion runs in the tag analysis component; its progress hook is the box's meanwhile
    // and the check box's again afterwards.
    Tinfotag taginf;
    int checkProgress = 0;
    taginf.OnProgress = [&](int) {
        ++checkProgress;
    };
    // During convert the progress hook belongs to the box. Afterwards the caller's hook is back in
    // place and was never called.
    QVERIFY(form.convert(taginf, src, false, font));
    QCOMPARE(checkProgress, 0);
    QVERIFY(taginf.OnProgress);
    const QStringList lines = form.lines();
    QCOMPARE(lines.size(), 4);
    // Each line end becomes <br> and the angle brackets become entities.
    QCOMPARE(lines[1], QStringLiteral("Hej &lt;du&gt;<br><br>"));
    QCOMPARE(form.statusText(), QStringLiteral("100%"));
    TextFile::Decoded d;
    QVERIFY(TextFile::read(out, d));
    // The narrower encoding is chosen because every character, the euro sign included, exists in
    // Windows-1252.
    QCOMPARE(d.encoding, TextFile::Encoding::Windows1252); // every character fits
    QCOMPARE(TextFile::splitLines(d.text), lines);

    form.setWordWrap(true);
    // Wrapped display turns off the output button; turning wrapping off enables it again.
    QVERIFY(!form.udskrivButton()->isEnabled());
    QCOMPARE(form.textArea()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(form.lines(), lines); // read back from the file
    form.setWordWrap(false);
    QVERIFY(form.udskrivButton()->isEnabled());
    // Sends the converted lines, in order, to the writer callback.
    form.udskriv();
    QCOMPARE(written, lines);

    // A character outside Windows-1252: UTF-8 with a byte-order mark.
    QVERIFY(TextFile::write(src, QStringLiteral("pil →"), TextFile::Encoding::Utf8));
    QVERIFY(form.convert(taginf, src, false, font));
    QVERIFY(TextFile::read(out, d));
    QCOMPARE(d.encoding, TextFile::Encoding::Utf8Bom);
    // An unreadable file: an error, the box survives.
    QString error;
    // A missing file makes convert return false with a message, and the box can still be used.
    QVERIFY(!form.convert(taginf, m_dir.filePath(QStringLiteral("gone.txt")), false, font, &error));
    QVERIFY(error.contains(QStringLiteral("kan ikke læses")));
}

QTEST_MAIN(TestDocumentWindows)
#include "tst_documentwindows.moc"
