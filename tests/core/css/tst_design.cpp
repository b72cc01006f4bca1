// The design box's rule and column rows, its settings file, and the design-folder commands.
#include "core/css/DesignBox.h"
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot builds its own DesignBox, editor or temporary directory, so the slots share no state
// and can run alone or in any order.
class TestDesign : public QObject {
    Q_OBJECT
private slots:
    void cssRule();
    void flexColumns();
    void widthColumns_data();
    void widthColumns();
    void refusedInput();
    void settings();
    void designmappe_data();
    void designmappe();
    void designmappeErrors();
    void folderCommands();
};

namespace {
// Creates the parent folders first, so nested paths such as the template folder can be written in
// one call, and Truncate drops any longer earlier content. A failed QVERIFY here only leaves this
// helper; the calling test is marked failed but carries on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
// Returns the marker "<missing>" for a file that can't be opened, so a comparison against expected
// bytes fails with a readable value rather than with an empty array.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

void TestDesign::cssRule() {
    DesignBox d;
    QString message;
    // With default settings the rule is wrapped in a style element, uses the selector kontainer
    // and writes flex display, a 2px margin and a 4px padding.
    QCOMPARE(d.cssLines(&message),
             (QStringList{"<style type=\"text/css\">", ".kontainer{", "box-sizing: border-box;",
                          "display: flex;", "margin: 2px;", "padding: 4px;", "}", "</style>"}));
    // Turning off styleKode drops the style wrapper, a margin of "0" drops the margin line, and
    // display index 0 drops the display line. Each enabled option adds its line in the fixed order
    // shown below, with widths given in px.
    d.ramme = true;
    d.borderWidth = "1";
    d.skygge = true;
    d.tekst = true;
    d.fordel = true;
    d.baggrund = true;
    d.styleKode = false;
    d.margin = "0";
    d.display = 0;
    QCOMPARE(
        d.cssLines(&message),
        (QStringList{".kontainer{", "box-sizing: border-box;", "padding: 4px;", "background-color: #FFFFFF;",
                     "border-style: solid solid solid solid;", "border-width: 1px;", "border-color: #000000;",
                     "box-shadow: 3px 2px #808080;", "text-justify: distribute;", "color: #000000;", "}"}));
    // A radius without a width still writes the radius; no offsets, no shadow.
    d.borderWidth = "0";
    // skygge stays true from the block above, so the missing shadow line comes from the two zero
    // offsets alone.
    d.radius = "5";
    d.lodret = d.vandret = "0";
    const QStringList l = d.cssLines(&message);
    QVERIFY(l.contains("border-radius: 5px;"));
    QVERIFY(!l.contains("border-width: 0px;"));
    QVERIFY(!l.join(u' ').contains("box-shadow"));
    // With no selector name the result is empty and the reason goes to message, so callers must
    // read message whenever the list comes back empty.
    d.name.clear();
    QVERIFY(d.cssLines(&message).isEmpty());
    QCOMPARE(message, QStringLiteral("Der mangler et selektor-navn!"));

    // Written as lines at the caret, "</style>" without a line break.
    DesignBox w;
    MemoryEditor e(QStringLiteral("x"));
    Tinfotag t;
    t.setEditor(&e);
    // The whole rule goes in as one undo step and leaves the caret at the end of the text, and the
    // last line gets no trailing line break.
    DesignBox::write(t, w.cssLines(&message), true);
    QVERIFY(e.text().startsWith(QStringLiteral("<style type=\"text/css\">\n.kontainer{\n")));
    QVERIFY(e.text().endsWith(QStringLiteral("}\n</style>")));
    QCOMPARE(e.caretOffset(), e.length());
    QCOMPARE(e.undoSteps(), 1);
}

void TestDesign::flexColumns() {
    DesignBox d;
    // A count of 0 is raised to 1. With 2 rows, each row is an opening kontainer div, one div per
    // column and a closing div, so 2 × (1 + 2) = 6 lines. The quote in the class name comes out as
    // &quot;, so the attribute stays closed.
    d.flexColumns = "0";
    d.flexRows = "2";
    d.flexColumn = "a\"b";
    QString message;
    QCOMPARE(d.flexLines(&message),
             (QStringList{"<div class=\"kontainer\">", "<div class=\"a&quot;b\"></div>", "</div>",
                          "<div class=\"kontainer\">", "<div class=\"a&quot;b\"></div>", "</div>"}));
    QCOMPARE(d.flexColumns, QStringLiteral("1")); // a count of 0 is set to 1 in its field
}

void TestDesign::widthColumns_data() {
    // With the default row width of 600 (see egentligBredde below), each column gets a whole pixel
    // width. Three columns get 197px, and 3 × 197 = 591, so the remainder of the division is not
    // spread over the columns. min-width and max-width are written only when their flags are on,
    // no flags and no height give no style attribute, and a column count of 0 still writes one
    // column.
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("minW");
    QTest::addColumn<bool>("maxW");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("column");
    QTest::newRow("2 columns") << "2" << true << false << "0"
                               << "<div class=\"spalte\" style=\"min-width: 298px;\"></div>";
    QTest::newRow("3 columns, remainder dropped")
        << "3" << true << true << "0"
        << "<div class=\"spalte\" style=\"min-width: 197px; max-width: 197px;\"></div>";
    QTest::newRow("no styles") << "2" << false << false << "0"
                               << "<div class=\"spalte\"></div>";
    QTest::newRow("height only") << "0" << false << false << "40"
                                 << "<div class=\"spalte\" style=\"height: 40px;\"></div>";
}

void TestDesign::widthColumns() {
    QFETCH(QString, columns);
    QFETCH(bool, minW);
    QFETCH(bool, maxW);
    QFETCH(QString, height);
    QFETCH(QString, column);
    DesignBox d;
    d.widthColumns = columns;
    d.minWidth = minW;
    d.maxWidth = maxW;
    d.height = height;
    QString message;
    const QStringList l = d.flexBreddeLines(&message);
    QCOMPARE(message, QString());
    // The row is an opening flex div, one line per column and a closing div. The count is clamped
    // to at least 1, as in the height-only row, and only the first column line is compared.
    const int c = qMax(columns.toInt(), 1);
    QCOMPARE(l.size(), c + 2);
    QCOMPARE(l.first(), QStringLiteral("<div style=\"display: flex;\">"));
    QCOMPARE(l.at(1), column);
    QCOMPARE(l.last(), QStringLiteral("</div>"));
    // The reported width is built from the row width, so the column settings leave it at the
    // default.
    QCOMPARE(d.egentligBredde(), QStringLiteral("600+2*margin"));
}

void TestDesign::refusedInput() {
    DesignBox d;
    QString message;
    // Margin must be a whole number, otherwise flexBreddeLines writes nothing.
    d.margin = "to";
    QVERIFY(d.flexBreddeLines(&message).isEmpty());
    QCOMPARE(message, QStringLiteral("Margin skal være et helt tal."));
    d.margin = "2";
    message.clear();
    // A billion columns would pass the 100000-line cap, so flexLines refuses and returns no lines.
    d.flexColumns = "1000000000";
    QVERIFY(d.flexLines(&message).isEmpty());
    QCOMPARE(message, QStringLiteral("Der kan højst skrives 100000 linjer."));
    message.clear();
    // A row count beyond the integer range is refused with a message; its exact text is not pinned
    // here.
    d.widthRows = "99999999999999999999999";
    QVERIFY(d.flexBreddeLines(&message).isEmpty());
    QVERIFY(!message.isEmpty());
    // An empty row width gives an empty result, and leading zeros are dropped, so "0099" reads as
    // 99.
    d.rowWidth = "";
    QCOMPARE(d.egentligBredde(), QString());
    d.rowWidth = "0099";
    QCOMPARE(d.egentligBredde(), QStringLiteral("99+2*margin"));
}

void TestDesign::settings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.txt"));
    DesignBox d;
    // A missing settings file leaves the fields at their defaults, for example top at 8.
    d.load(path); // missing: defaults
    QCOMPARE(d.top, 8);
    d.top = 40;
    d.name = QStringLiteral("boks");
    d.borderStyle = 6;
    d.skygge = true;
    d.height = "12";
    d.minWidth = false;
    // The file holds 32 lines, and loading it back yields the same settingsLines.
    QVERIFY(d.save(path));
    QCOMPARE(TextFile::readLines(path).size(), 32);
    DesignBox back;
    back.load(path);
    QCOMPARE(back.settingsLines(), d.settingsLines());

    // A word for a number: the defaults from that line on; an index out of range is clamped.
    QStringList lines = d.settingsLines();
    lines[4] = "77";  // border style index
    lines[8] = "tre"; // border width
    writeFile(path, lines.join("\r\n").toLatin1());
    DesignBox bad;
    bad.load(path);
    QCOMPARE(bad.top, 40);
    QCOMPARE(bad.borderStyle, int(DesignBox::borderStyles().size()) - 1);
    QCOMPARE(bad.textColour, QStringLiteral("#000000"));
    QCOMPARE(bad.borderWidth, QStringLiteral("0"));
    QCOMPARE(bad.name, QStringLiteral("kontainer"));
    QVERIFY(bad.minWidth);
}

void TestDesign::designmappe_data() {
    // The first prompt concerns funktioner.js and the second design.css. A tag is inserted only
    // for a file that was copied, so Nej for both leaves the document as it was, and Closed on the
    // second keeps the old stylesheet and leaves out its link.
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QList<Prompter::Answer>>("answers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QByteArray>("css");
    // The tags go on the lines after the title line, link first, with the folder's spaces written
    // as %20 in the URLs.
    const QString doc = "<html><head><title>T</title>\n</head></html>";
    const QString both =
        "<html><head><title>T</title>\n"
        "<link rel=\"stylesheet\" type=\"text/css\" href=\"Design%20og%20funktioner/design.css\">\n"
        "<script type=\"text/javascript\" src=\"Design%20og%20funktioner/funktioner.js\"></script>\n"
        "</head></html>";
    using A = Prompter::Answer;
    QTest::newRow("new folder") << doc << false << QList<A>{} << both << QByteArray("body{}");
    QTest::newRow("Ja overwrites both")
        << doc << true << QList<A>{A::Yes, A::Yes} << both << QByteArray("body{}");
    QTest::newRow("Nej keeps both") << doc << true << QList<A>{A::No, A::No} << doc << QByteArray("mine");
    QTest::newRow("closed keeps the file")
        << doc << true << QList<A>{A::Yes, A::Closed}
        << "<html><head><title>T</title>\n<script type=\"text/javascript\" "
           "src=\"Design%20og%20funktioner/funktioner.js\"></script>\n</head></html>"
        << QByteArray("mine");
    // Without a title line nothing is inserted, yet the template files are still copied. An empty
    // document receives the two tags joined by one line break, with no trailing one.
    QTest::newRow("no title line") << "<p>x</p>" << false << QList<A>{} << "<p>x</p>" << QByteArray("body{}");
    QTest::newRow("empty document")
        << "" << false << QList<A>{}
        << "<link rel=\"stylesheet\" type=\"text/css\" "
           "href=\"Design%20og%20funktioner/design.css\">\n<script type=\"text/javascript\" "
           "src=\"Design%20og%20funktioner/funktioner.js\"></script>"
        << QByteArray("body{}");
}

void TestDesign::designmappe() {
    QFETCH(QString, document);
    QFETCH(bool, existing);
    QFETCH(QList<Prompter::Answer>, answers);
    QFETCH(QString, after);
    QFETCH(QByteArray, css);
    QTemporaryDir dir;
    // The templates sit in their own folder, and the target folder of the same name is made beside
    // the document.
    const QString templ = dir.filePath(QStringLiteral("Program/Design og funktioner"));
    writeFile(templ + QStringLiteral("/design.css"), "body{}");
    writeFile(templ + QStringLiteral("/funktioner.js"), "function f(){}");
    const QString doc = dir.filePath(QStringLiteral("site/index.html"));
    writeFile(doc, "x");
    const QString folder = dir.filePath(QStringLiteral("site/Design og funktioner"));
    if (existing) {
        writeFile(folder + QStringLiteral("/design.css"), "mine");
        writeFile(folder + QStringLiteral("/funktioner.js"), "mine");
    }
    MemoryEditor e(document);
    Tinfotag t;
    t.setEditor(&e);
    ScriptedPrompter p;
    p.answers = answers;
    // An empty return means success.
    QCOMPARE(DesignFolder::designmappe(doc, templ, t, p), QString());
    QCOMPARE(e.text(), after);
    QCOMPARE(readFile(folder + QStringLiteral("/design.css")), css);
    // The prompter is asked only when the target files already exist, once per file.
    QCOMPARE(p.asked.size(), existing ? 2 : 0);
    if (existing)
        QCOMPARE(p.asked.first(),
                 QStringLiteral("Der eksisterer et javascript med samme navn. Skal det overskrives?"));
}

void TestDesign::designmappeErrors() {
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("index.html"));
    MemoryEditor e(QStringLiteral("<title>x</title>"));
    Tinfotag t;
    t.setEditor(&e);
    ScriptedPrompter p;
    // The document is not on disk: nothing happens.
    QCOMPARE(DesignFolder::designmappe(doc, dir.path(), t, p), QString());
    // folderFor gives the design folder path next to the document, and nothing is created there
    // while the document is missing.
    QVERIFY(!QFileInfo::exists(DesignFolder::folderFor(doc)));
    writeFile(doc, "x");
    // Missing templates.
    const QString message = DesignFolder::designmappe(doc, dir.filePath(QStringLiteral("none")), t, p);
    // The message ends with the same suffix that existingFile uses, and the document text stays
    // unchanged.
    QVERIFY(message.endsWith(QStringLiteral("\nblev ikke fundet.")));
    QCOMPARE(e.text(), QStringLiteral("<title>x</title>"));
    // The design folder is a file: kept, with a message.
    QDir(DesignFolder::folderFor(doc)).removeRecursively();
    writeFile(DesignFolder::folderFor(doc), "data");
    QVERIFY(!DesignFolder::designmappe(doc, dir.path(), t, p).isEmpty());
    QCOMPARE(readFile(DesignFolder::folderFor(doc)), QByteArray("data"));
}

void TestDesign::folderCommands() {
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("a b/index.html"));
    writeFile(doc, "x");
    // billedmappe makes the Billeder folder beside the document and returns an empty message, also
    // when the folder is already there.
    QCOMPARE(DesignFolder::billedmappe(doc), QString());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a b/Billeder"))).isDir());
    QCOMPARE(DesignFolder::billedmappe(doc), QString()); // already there
    QString message;
    // A missing file gives an empty path and a message of the full expected path plus the suffix.
    // The directory name "a b" keeps its space here, unlike the %20 in inserted links.
    QCOMPARE(DesignFolder::existingFile(doc, QStringLiteral("design.css"), &message), QString());
    QCOMPARE(message,
             dir.filePath(QStringLiteral("a b/Design og funktioner/design.css")) + "\nblev ikke fundet.");
    writeFile(dir.filePath(QStringLiteral("a b/Design og funktioner/funktioner.js")), "x");
    // A file that is present comes back as its full path.
    QCOMPARE(DesignFolder::existingFile(doc, QStringLiteral("funktioner.js"), &message),
             dir.filePath(QStringLiteral("a b/Design og funktioner/funktioner.js")));
}

// No application object is created, so the code under test must work without one.
QTEST_APPLESS_MAIN(TestDesign)
#include "tst_design.moc"
