/*
 * Drives the fragment writers (table, list, link, media, icon and character-code boxes) against a
 * MemoryEditor reached through a Tinfotag, and compares the resulting text to expected markup with
 * the caret marked by '|'. Most slots pair a *_data table with a slot that fetches each row, sets
 * the box fields, runs the writer through run() and checks the text and the editor's undo step
 * count. Refusal tests check that a writer returning a non-empty message leaves the document and
 * its undo history untouched. Settings, icon-type and character-code tests create their files
 * under a QTemporaryDir, so each run starts from an empty folder.
 */
#include "core/editor/MemoryEditor.h"
#include "core/generators/CharCodes.h"
#include "core/generators/IconBox.h"
#include "core/generators/LinkBox.h"
#include "core/generators/ListBox.h"
#include "core/generators/MediaBox.h"
#include "core/generators/TableBox.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The fragment boxes write through the tag analysis component into an in-memory document.
class TestWriters : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void tableRefusesBeforeWriting_data();
    void tableRefusesBeforeWriting();
    void tableSettingsRoundTripAndDamage();
    void lists_data();
    void lists();
    void links_data();
    void links();
    void media_data();
    void media();
    void mediaRefusesBadNumbers();
    void iconWriting();
    void iconPictureCopyAndHostilePictures();
    void iconTypes();
    void charCodes();
    void charCodeFiles();

private:
    // Runs a writer on a document with the caret at `caret`; returns the text with "|" at the caret.
    template <typename F> QString run(const QString& doc, int caret, F&& write, int* steps = nullptr) {
        // A fresh editor per call means a writer never sees text or undo history left by an
        // earlier call.
        MemoryEditor e(doc);
        e.setCaret(caret);
        Tinfotag t;
        // The writer reaches the document only through this Tinfotag, so the editor must be bound
        // before write runs.
        t.setEditor(&e);
        write(t);
        // Undo steps are read before the caret marker is added. The table, link and media tests
        // expect exactly one step per successful write, so each writer must group all its edits.
        if (steps)
            *steps = e.undoSteps();
        QString s = e.text();
        // Inserting '|' at caretOffset makes the caret position part of the compared string. For
        // example, caret 1 in 'ab' yields 'a|b'.
        return s.insert(e.caretOffset(), u'|');
    }
};

// Each row gives setup tokens for setupTable, the expected markup, the text b.columns holds
// afterwards and the CSS body written between the style tags.
void TestWriters::table_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("columnsAfter");
    QTest::addColumn<QString>("css");
    QTest::newRow("tags, row lines, cell text")
        << QStringList{"cols=2", "head=1", "body=2", "tags"}
        << "<table>\n<thead>\n<tr><th>XXX</th><th>XXX</th></tr>\n</thead>\n<tbody>\n"
           "<tr><td>XXX</td><td>XXX</td></tr>\n<tr><td>XXX</td><td>XXX</td></tr>\n</tbody>\n</table>|"
        << "2"
        << "thead{}\ntbody{}\ntfoot{}\ntable,th,td{}\nth,td{}\nth{}\ntd{}\n";
    // cols=0 is corrected to one column. columnsAfter '1' shows that writeTable stores the
    // corrected count back into the box. With no head or body tokens, one header row and one body
    // row are written.
    QTest::newRow("0 columns is 1, rows without tags")
        << QStringList{"cols=0"} << "<table>\n<tr><th>XXX</th></tr>\n<tr><td>XXX</td></tr>\n</table>|"
        << "1"
        << "table,th,td{}\nth,td{}\nth{}\ntd{}\n";
    // With row lines off, each cell and each row tag stands on its own line. With text off, cells
    // are empty. The '<' in the caption becomes '&lt;'. colgroup=2 gives two col lines with empty
    // span and colour placeholders.
    QTest::newRow("cells on lines, no text, caption escaped, class, colgroup")
        << QStringList{"cols=2", "head=0", "lines off", "text off", "caption=a<b", "class", "colgroup=2"}
        << "<table class=\"\">\n<caption>a&lt;b</caption>\n<colgroup>\n"
           "<col span=\"\" style=\"background-color: #;\">\n<col span=\"\" style=\"background-color: #;\">\n"
           "</colgroup>\n<tr>\n<td></td>\n<td></td>\n</tr>\n</table>|"
        << "2"
        << "caption{}\ntable,td{}\nth{}\ntd{}\n";
}

// Turns 'key=value' and bare flag tokens into TableBox fields. section(u'=', 1) yields everything
// after the first '=', which is empty for flags. Unknown tokens are ignored.
static void setupTable(TableBox& b, const QStringList& setup) {
    for (const QString& s : setup) {
        const QString v = s.section(u'=', 1);
        if (s.startsWith("cols="))
            b.columns = v;
        else if (s.startsWith("head="))
            b.theadRows = v;
        else if (s.startsWith("body="))
            b.tbodyRows = v;
        else if (s.startsWith("caption="))
            b.caption = v;
        else if (s.startsWith("colgroup=")) {
            // A colgroup also switches on span, style and background, so both col lines in the
            // expected markup carry all three attributes.
            b.colgroupColumns = v;
            b.colSpan = b.colStyle = b.colBackground = true;
        } else if (s == "tags")
            b.theadTag = b.tbodyTag = b.tfootTag = true;
        else if (s == "lines off")
            b.rowLines = false;
        else if (s == "text off")
            b.cellText = false;
        else if (s == "class")
            b.tableClass = true;
    }
}

void TestWriters::table() {
    QFETCH(QStringList, setup);
    QFETCH(QString, expected);
    QFETCH(QString, columnsAfter);
    QFETCH(QString, css);
    TableBox b;
    setupTable(b, setup);
    int steps = 0;
    // writeTable returns an empty string on success. Any other value is an error message and fails
    // the QVERIFY inside the writer call.
    QCOMPARE(run(
                 "", 0, [&](Tinfotag& t) { QVERIFY(b.writeTable(t).isEmpty()); }, &steps),
             expected);
    // The normalised count is read back from the box, not from the markup.
    QCOMPARE(b.columns, columnsAfter);
    QCOMPARE(steps, 1);
    // The CSS follows the options: thead rows give th rules.
    QCOMPARE(run("", 0, [&](Tinfotag& t) { b.writeCss(t); }),
             "<style type=\"text/css\">\n" + css + "</style>|");
}

// Each row puts one bad value into one count field. The message is what writeTable returns instead
// of writing.
void TestWriters::tableRefusesBeforeWriting_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    const QString many = "For mange linjer: højst 100000.";
    // One past the 32-bit signed maximum must be refused rather than wrap to a negative count.
    QTest::newRow("2^31 rows") << "body"
                               << "2147483648" << many;
    // A value far beyond 64 bits must also give the too-many-lines message instead of overflowing.
    QTest::newRow("2^63 columns") << "cols"
                                  << "9223372036854775808000" << many;
    // With row lines off, every cell takes its own line. So 60000 columns over the two body rows
    // set below already passes the 100000 cap named in the message.
    QTest::newRow("rows times cells") << "cols"
                                      << "60000" << many; // with row lines off below
    // Trailing letters make the whole count invalid rather than being read as 12.
    QTest::newRow("letters") << "head"
                             << "12a"
                             << "Antallet skal være et helt tal.";
}

void TestWriters::tableRefusesBeforeWriting() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    TableBox b;
    b.tbodyRows = "2";
    b.rowLines = false;
    (field == "body" ? b.tbodyRows : field == "cols" ? b.columns : b.theadRows) = value;
    MemoryEditor e("keep");
    Tinfotag t;
    t.setEditor(&e);
    // The refusal comes before any edit, so the text stays 'keep' and no undo step is recorded.
    QCOMPARE(b.writeTable(t), message);
    QCOMPARE(e.text(), QString("keep"));
    QCOMPARE(e.undoSteps(), 0);
}

// Saves settings to a temporary file, reads them into a fresh box and checks the values survive.
// Then it feeds hand-made files to check partial reading.
void TestWriters::tableSettingsRoundTripAndDamage() {
    QTemporaryDir dir;
    const QString path = dir.filePath("skema.txt");
    TableBox b;
    b.top = 20;
    b.tfootTag = true;
    b.rowLines = false;
    b.columns = "7";
    b.colgroupColumns = "3";
    QVERIFY(b.writeSettings(path));
    TableBox c;
    c.readSettings(path);
    QCOMPARE(c.top, 20);
    QVERIFY(c.tfootTag && !c.rowLines);
    QCOMPARE(c.columns, QString("7"));
    QCOMPARE(c.colgroupColumns, QString("3"));
    // A damaged line stops the reading there; earlier values stay, a count with letters is ignored.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second line lands in left and the third sets theadTag. The 'x' after them ends the
    // reading, so the later tag flags stay off and the final 1 is never used.
    f.write("30\r\n40\r\n1\r\nx\r\n1\r\n");
    f.close();
    TableBox d;
    d.readSettings(path);
    QCOMPARE(d.left, 40);
    QVERIFY(d.theadTag && !d.tbodyTag && !d.tfootTag);
    QFile g(dir.filePath("b.txt"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    // This file uses bare newline endings and holds a letters line 'zz'. Whatever the reader
    // skips, theadRows must come out as '1'.
    g.write("1\n2\n0\n0\n0\n0\n0\n0\n0\n1\n1\n1\nzz\n1\n0\n4\n0\n");
    g.close();
    TableBox e;
    e.readSettings(g.fileName());
    QCOMPARE(e.theadRows, QString("1"));
}

// type selects the list kind by number; the rows use 0 for ul, 3 for select, 4 for datalist and 2
// for dl. items is the count as text, and command picks the writer.
void TestWriters::lists_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("command"); // 0 list, 1 optgroup, 2 css
    QTest::addColumn<QString>("expected");
    QTest::newRow("ul 2") << 0 << "2" << 0 << "<ul>\n<li></li>\n<li></li>\n</ul>|";
    // With zero items, the caret is left on an empty line inside the list, ready for typing.
    QTest::newRow("ul 0: caret between") << 0 << "0" << 0 << "<ul>\n|\n</ul>";
    // An empty count text is read as zero items.
    QTest::newRow("empty count is 0") << 3 << "" << 0 << "<select>\n|\n</select>";
    QTest::newRow("datalist 1") << 4 << "1" << 0
                                << "<input list=\"\">\n<datalist id=\"\">\n<option value=\"\">\n</datalist>|";
    // writeOptgroup reads optgroupItems, which lists() sets to the same count as items.
    QTest::newRow("optgroup 0") << 3 << "0" << 1 << "<optgroup label=\"\">\n|\n</optgroup>";
    QTest::newRow("optgroup 1") << 3 << "1" << 1
                                << "<optgroup label=\"\">\n<option value=\"\"></option>\n</optgroup>|";
    // The dl CSS ends with a newline before the caret, unlike the list writers above.
    QTest::newRow("dl css") << 2 << "0" << 2 << "<style type=\"text/css\">\ndl{}\ndt{}\ndd{}\n</style>\n|";
}

void TestWriters::lists() {
    QFETCH(int, type);
    QFETCH(QString, items);
    QFETCH(int, command);
    QFETCH(QString, expected);
    ListBox b;
    b.type = type;
    b.items = b.optgroupItems = items;
    QCOMPARE(run("", 0,
                 [&](Tinfotag& t) {
                     QVERIFY((command == 0   ? b.writeList(t)
                              : command == 1 ? b.writeOptgroup(t)
                                             : b.writeCss(t))
                                 .isEmpty());
                 }),
             expected);
    // With onlyChosen and styleCode off, writeCss writes the same 14 empty rule bodies whatever
    // type the row set.
    b.onlyChosen = false;
    b.styleCode = false;
    QCOMPARE(run("", 0, [&](Tinfotag& t) { b.writeCss(t); }).count("{}"), 14);
}

// kind picks the element; the rows use 0 for a name anchor, 1 for href, 2 for href plus br, 3 for
// a stylesheet link and 4 for a script. tags is a bit mask of wrapping elements.
void TestWriters::links_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("target");
    QTest::addColumn<unsigned>("tags");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three href") << 1 << "x.html"
                                << "Hej"
                                << "3" << false << 0u
                                << "<a href=\"LINK|\">TEKST</a>\n<a href=\"LINK\">TEKST</a>\n"
                                   "<a href=\"LINK\">TEKST</a>\n";
    QTest::newRow("three empty") << 1 << ""
                                 << ""
                                 << "3" << false << 0u
                                 << "<a href=\"|\"></a>\n<a href=\"\"></a>\n<a href=\"\"></a>\n";
    // Bits 2 and 6 wrap the anchor in p and nav. Quotes and angle brackets in the link are
    // percent-encoded, and the text is HTML-escaped. An empty count still writes one anchor.
    QTest::newRow("one, escaped, target, p and nav")
        << 1 << "a\"><script>"
        << "<b>&"
        << "" << true << ((1u << 2) | (1u << 6))
        << "<p>\n<nav>\n<a href=\"a%22%3E%3Cscript%3E|\" "
           "target=\"_blank\">&lt;b&gt;&amp;</a>\n</nav>\n</p>\n";
    // A name anchor leaves out target even when withTarget is set.
    QTest::newRow("name ignores target") << 0 << "n"
                                         << "t"
                                         << "1" << true << 0u << "<a name=\"n|\">t</a>\n";
    QTest::newRow("href with br") << 2 << "u"
                                  << "t"
                                  << "1" << false << 0u << "<a href=\"u|\">t</a><br>\n";
    // A stylesheet link is written once regardless of count 5, and target is not added. The caret
    // ends inside href.
    QTest::newRow("stylesheet") << 3 << "s.css"
                                << "t"
                                << "5" << true << 1u
                                << "<link rel=\"stylesheet\" type=\"text/css\" href=\"s.css|\">";
    QTest::newRow("script") << 4 << "a.js"
                            << ""
                            << "1" << false << 0u
                            << "<script type=\"text/javascript\" src=\"a.js|\"></script>";
}

void TestWriters::links() {
    QFETCH(int, kind);
    QFETCH(QString, link);
    QFETCH(QString, text);
    QFETCH(QString, count);
    QFETCH(bool, target);
    QFETCH(unsigned, tags);
    QFETCH(QString, expected);
    LinkBox b;
    b.kind = kind;
    b.link = link;
    b.text = text;
    b.count = count;
    b.withTarget = target;
    b.tags = tags;
    int steps = 0;
    QCOMPARE(run(
                 "", 0, [&](Tinfotag& t) { QVERIFY(b.writeLinks(t).isEmpty()); }, &steps),
             expected);
    QCOMPARE(steps, 1);
}

// Setup tokens work like setupTable's. media() creates song.mp3 and x.xyz in a temporary folder,
// so only those two names exist when write looks for files.
void TestWriters::media_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("expected");
    // The type attribute is written only for an existing file with a known extension, as the next
    // two rows show.
    QTest::newRow("audio controls src existing mp3")
        << QStringList{"audio", "controls", "src", "file=song.mp3"}
        << "\n<audio controls>\n<source src=\"song.mp3\" type=\"audio/mpeg\">\n</audio>\n\n|";
    // tags=9 wraps the element in section and div in place of the blank lines around it.
    QTest::newRow("missing file: no type; ogg; section div")
        << QStringList{"audio", "src", "file=none.ogg", "tags=9"}
        << "<section><div>\n<audio>\n<source src=\"none.ogg\">\n</audio>\n</div></section>\n|";
    // For audio, width and height go into a style attribute, and an empty height is written as
    // 0px.
    QTest::newRow("unknown type written without type")
        << QStringList{"audio", "src", "file=x.xyz", "width=10", "height="}
        << "\n<audio style=\"width: 10px; height:0px;\">\n<source src=\"x.xyz\">\n</audio>\n\n|";
    // An empty poster is written as NONAME. Quotes and brackets in the file name are
    // percent-encoded.
    QTest::newRow("video numbers, poster and hostile name")
        << QStringList{"video", "src", "width=640", "poster=", "file=a\"<b>.mp4", "preload=none"}
        << "\n<video preload=\"none\" width=\"640\" poster=\"NONAME\">\n"
           "<source src=\"a%22%3Cb%3E.mp4\" type=\"video/mp4\">\n</video>\n\n|";
    // An address keeps its scheme and slashes. The space is percent-encoded and '&' is
    // HTML-escaped.
    QTest::newRow("img with address kept")
        << QStringList{"img", "src", "alt", "title", "height=5", "file=https://x.dk/a b&c.png"}
        << "\n<img src=\"https://x.dk/a%20b&amp;c.png\" alt=\"\" title=\"\" height=\"5\">\n\n|";
}

void TestWriters::media() {
    QFETCH(QStringList, setup);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Each file is created empty and closed when its QFile leaves the loop body.
    for (const char* n : {"song.mp3", "x.xyz"}) {
        QFile f(dir.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    MediaBox b;
    for (const QString& s : setup) {
        const QString v = s.section(u'=', 1);
        if (s == "audio" || s == "video" || s == "img")
            b.element = s == "audio" ? MediaBox::Audio : s == "video" ? MediaBox::Video : MediaBox::Img;
        else if (s == "controls")
            b.controls = true;
        else if (s == "src")
            b.src = true;
        else if (s == "alt")
            b.alt = true;
        else if (s == "title")
            b.title = true;
        else if (s.startsWith("file="))
            b.file = v;
        else if (s.startsWith("tags="))
            b.tags = v.toUInt();
        else if (s.startsWith("width=")) {
            b.widthOn = true;
            b.width = v;
        } else if (s.startsWith("height=")) {
            b.heightOn = true;
            b.height = v;
        } else if (s.startsWith("poster=")) {
            b.posterOn = true;
            b.poster = v;
        } else if (s.startsWith("preload=")) {
            b.preload = true;
            b.preloadValue = v;
        }
    }
    int steps = 0;
    QCOMPARE(run(
                 "", 0, [&](Tinfotag& t) { QVERIFY(b.write(t, dir.path()).isEmpty()); }, &steps),
             expected);
    QCOMPARE(steps, 1);
}

void TestWriters::mediaRefusesBadNumbers() {
    // audioType matches the extension regardless of case and returns an empty string for an
    // unknown extension such as aiff.
    QCOMPARE(MediaBox::audioType("A.MP3"), QString("audio/mpeg"));
    QCOMPARE(MediaBox::audioType("a.m4a"), QString("audio/mp4"));
    QCOMPARE(MediaBox::audioType("a.opus"), QString("audio/ogg"));
    QCOMPARE(MediaBox::audioType("a.flac"), QString("audio/flac"));
    QCOMPARE(MediaBox::audioType("a.weba"), QString("audio/webm"));
    QCOMPARE(MediaBox::audioType("a.aiff"), QString());
    // A unit suffix, a negative number and an oversized number are each refused with the
    // whole-number message before anything is written.
    for (const char* bad : {"12px", "-1", "99999999999"}) {
        MediaBox b;
        b.element = MediaBox::Video;
        b.widthOn = true;
        b.width = bad;
        MemoryEditor e("keep");
        Tinfotag t;
        t.setEditor(&e);
        QCOMPARE(b.write(t, "/"), QString("Antallet skal være et helt tal."));
        QCOMPARE(e.text(), QString("keep"));
    }
}

void TestWriters::iconWriting() {
    IconBox b;
    b.withHeading = true;
    b.heading = "A & <B>";
    // With the caret at 0 in 'x\ny', the flexbox replaces the first line: 'x' disappears, 'y'
    // follows the closing section, and the caret sits on the empty line inside the text box.
    QCOMPARE(
        run("x\ny", 0, [&](Tinfotag& t) { b.writeFlexbox(t, "<img>"); }),
        QString(
            "<section>\n<div class=\"overskrift\">A &amp; &lt;B&gt;</div>\n<div class=\"tekstkontainer\">\n"
            "<div class=\"billedboks\"><img></div>\n<div class=\"tekstboks\">\n|\n</div>\n</div>\n"
            "</section>\ny"));
    b.withHeading = false;
    // "Uden billede": no picture line.
    QCOMPARE(IconBox::pictureText(IconKinds::none, IconType(), "/nonexistent", "/nonexistent"), QString());
    // Without a border, the fieldset gets class udenRamme. With fieldsetBorder set it has no
    // class, and the passed text comes before the caret line.
    QCOMPARE(run("", 0, [&](Tinfotag& t) { b.writeTextbox(t, {}); }),
             QString("<fieldset class=\"udenRamme\">\n<div class=\"tekstboks\">\n|\n</div>\n</fieldset>"));
    b.fieldsetBorder = true;
    QCOMPARE(run("", 0, [&](Tinfotag& t) { b.writeTextbox(t, "P"); }),
             QString("<fieldset>\n<div class=\"tekstboks\">\nP\n|\n</div>\n</fieldset>"));
    // No type loaded: the type box must open, no picture.
    bool needBox = false;
    // The optional needBox out-flag is set when no type is loaded, so the caller can open the type
    // box.
    QCOMPARE(IconBox::pictureText(0, IconType(), "/nonexistent", "/nonexistent", &needBox), QString());
    QVERIFY(needBox);
}

// Builds a program picture tree and a site folder. pictureText copies the chosen picture into the
// site's Billeder folder and reports the copy through created.
void TestWriters::iconPictureCopyAndHostilePictures() {
    QTemporaryDir dir;
    const QString program = dir.filePath("Program/Billeder");
    QVERIFY(QDir().mkpath(program + "/Spørgsmål"));
    QVERIFY(QDir().mkpath(dir.filePath("site")));
    QFile src(program + "/Spørgsmål/spm.png");
    QVERIFY(src.open(QIODevice::WriteOnly));
    src.write("png");
    src.close();
    IconType type;
    type.setSoft(IconType::softName());
    bool created = false;
    // Kind 1 of the built-in type uses spm.png from the Spørgsmål folder.
    QCOMPARE(IconBox::pictureText(1, type, dir.filePath("site"), program, nullptr, &created),
             QString("<img src=\"Billeder/spm.png\" title=\"spørgsmål\">"));
    QVERIFY(created);
    QVERIFY(QFile::exists(dir.filePath("site/Billeder/spm.png")));
    // A picture line naming a path out of the kind folder falls back to the default picture; a
    // name with blanks and quotes is percent-encoded, an explanation escaped.
    type.pictures[1] = "../../../etc/passwd";
    type.explanations[1] = "\"><script>";
    QCOMPARE(IconBox::pictureText(1, type, dir.filePath("site"), program),
             QString("<img src=\"Billeder/spm.png\" title=\"&quot;&gt;&lt;script&gt;\">"));
    type.pictures[1] = "mit \"ikon\".png";
    // An empty site folder skips the copy but still writes the Billeder path.
    QCOMPARE(IconBox::pictureText(1, type, {}, program),
             QString("<img src=\"Billeder/mit%20%22ikon%22.png\" title=\"&quot;&gt;&lt;script&gt;\">"));
    // Explanations count only when all eleven are there.
    type.explanations.removeLast();
    // With only ten explanations, kind 2 gets its default picture ide.png and an empty title.
    QCOMPARE(IconBox::pictureText(2, type, {}, program),
             QString("<img src=\"Billeder/ide.png\" title=\"\">"));
}

void TestWriters::iconTypes() {
    QTemporaryDir dir;
    const QString ikon = dir.filePath("Ikonfiler");
    ScriptedPrompter p;
    IconType t;
    // A missing type file gives the defaults under that name.
    QVERIFY(t.load(ikon, "Ny"));
    QCOMPARE(t.name, QString("Ny"));
    QCOMPARE(t.pictureOf(8), QString("reolbooks.png"));
    // Names that are not plain file names are refused, nothing written.
    for (const char* bad : {"../ud", "a/b", "", "  ", ".."}) {
        QVERIFY(!t.saveAs(ikon, bad, p));
        QVERIFY(!t.load(ikon, bad));
    }
    // Five names give five messages, so only one of the two calls per name reports to the
    // prompter.
    QCOMPARE(p.messages.size(), 5);
    QVERIFY(!QFileInfo::exists(dir.filePath("ud.txt")));
    t.setPicture(0, "egen.png");
    // The reload at the end shows the newline stored as a space.
    t.setExplanation(0, "to\nlinjer");
    QVERIFY(t.changed);
    QVERIFY(t.saveAs(ikon, "Min", p));
    // Saving under a new name asks nothing.
    QVERIFY(p.asked.isEmpty());
    IconType u;
    QVERIFY(u.load(ikon, "Min"));
    QCOMPARE(u.pictures.size(), 11);
    QCOMPARE(u.explanationOf(0), QString("to linjer"));
    QCOMPARE(u.pictureOf(0), QString("egen.png"));
    // Changes ignoring case do not mark the type.
    u.setPicture(0, "EGEN.PNG");
    // setPicture compares ignoring case, so 'EGEN.PNG' over 'egen.png' leaves changed false.
    QVERIFY(!u.changed);
    // Overwriting asks; "Nej" keeps the old files.
    u.setPicture(1, "andet.png");
    p.answers = {Prompter::Answer::No};
    // Answering No makes saveAs return false. The reload below shows picture 1 still holds its
    // earlier value.
    QVERIFY(!u.saveAs(ikon, "Min", p));
    QCOMPARE(p.asked.last(), QString("Navnet eksisterer allerede. Skal filerne overskrives?\n"
                                     "Typen gemmes med indførte egenskaber!"));
    IconType v;
    v.load(ikon, "Min");
    QCOMPARE(v.pictureOf(1), QString("spm.png"));
    // A three-line type file is incomplete: the icon box opens the type box and writes no picture.
    QFile three(IconType::typeFile(ikon, "Tre"));
    QVERIFY(three.open(QIODevice::WriteOnly));
    three.write("a.png\r\nb.png\r\nc.png\r\n");
    three.close();
    IconType w;
    QVERIFY(w.load(ikon, "Tre"));
    bool needBox = false;
    QCOMPARE(IconBox::pictureText(0, w, {}, {}, &needBox), QString());
    QVERIFY(needBox);
    // 'Ny' is missing because loading an absent type wrote no file.
    QCOMPARE(IconType::typeNames(ikon), (QStringList{"Min", "Tre"}));
    // Deleting: the built-in type is refused, others asked.
    p.messages.clear();
    QVERIFY(!IconType::remove(ikon, IconType::softName(), p));
    QCOMPARE(p.messages, QStringList{"Ikontype Soft kan ikke slettes."});
    // A name that climbs out of the folder is refused even though it resolves to an existing type.
    QVERIFY(!IconType::remove(ikon, "../Ikonfiler/Min", p));
    p.answers = {Prompter::Answer::Yes};
    QVERIFY(IconType::remove(ikon, "Min", p));
    QCOMPARE(p.asked.last(), QString("\rSkal Min slettes permanent?"));
    QCOMPARE(IconType::typeNames(ikon), QStringList{"Tre"});
    // Removal deletes the explanation file as well as the type file.
    QVERIFY(!QFileInfo::exists(IconType::explanationFile(ikon, "Min")));
}

void TestWriters::charCodes() {
    CharCodes c;
    // Lines alternate between a display line and its code line, so six lines give three entries.
    c.lines = QStringList{"α alfa", "&alpha;", "β beta", "&beta;", "γ gamma", "&gamma;"};
    QCOMPARE(c.entries().size(), 3);
    QString m;
    QCOMPARE(c.textFor(1, false, false, &m), QString("&beta;"));
    // With both flags set, the code is wrapped in an Arial 18pt span and followed by &nbsp;.
    QCOMPARE(c.textFor(1, true, true, &m),
             QString("<span style=\"font-family: Arial; font-size: 18pt\">&beta;&nbsp;</span>"));
    // Without the line flag, the code goes in at the caret. With it, the code replaces the caret's
    // line and the caret lands on a new empty line below it, as in 'ab\ncd' becoming
    // '&beta;\n|\ncd'.
    QCOMPARE(run("ab", 1, [&](Tinfotag& t) { CharCodes::write(t, "&beta;", false); }), QString("a&beta;|b"));
    QCOMPARE(run("ab\ncd", 1, [&](Tinfotag& t) { CharCodes::write(t, "&beta;", true); }),
             QString("&beta;\n|\ncd"));
    // An entry without its code line writes nothing.
    c.lines.removeLast();
    QCOMPARE(c.textFor(2, false, false, &m), QString());
    QCOMPARE(m, QString("Tegnfilen mangler koden til det valgte tegn."));
    // A negative index must yield either text or a message, never nothing at all.
    QVERIFY(!c.textFor(-1, false, false, &m).isEmpty() || !m.isEmpty());
}

void TestWriters::charCodeFiles() {
    QTemporaryDir dir;
    // Writes raw bytes so that encodings and damaged content reach the loader unchanged. The QFile
    // closes on return.
    auto file = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    CharCodes c;
    // CRLF line ends split the file like plain newlines.
    QVERIFY(c.load(file("a.txt", "\xEF\xBB\xBF\xC2\xBD halv\r\n&frac12;\r\n")));
    QCOMPARE(c.entries(), QStringList{"½ halv"});
    // Missing file: the list is kept.
    QVERIFY(!c.load(dir.filePath("nope.txt")));
    QCOMPARE(c.entries(), QStringList{"½ halv"});
    // UTF-16 with BOM.
    QByteArray u16("\xFF\xFE", 2);
    // Each UTF-16 unit is written low byte first, matching the FF FE marker placed before it.
    for (QChar ch : QString("Ω ohm\n&ohm;\n"))
        u16 += char(ch.unicode() & 0xff), u16 += char(ch.unicode() >> 8);
    QVERIFY(c.load(file("b.txt", u16)));
    QString m;
    QCOMPARE(c.textFor(0, false, false, &m), QString("&ohm;"));
    // Empty and binary files load without harm.
    QVERIFY(c.load(file("c.txt", "")));
    QCOMPARE(c.entries().size(), 0);
    // The bytes form two lines, which pair into one entry however unreadable they are.
    QVERIFY(c.load(file("d.bin", QByteArray("\x00\xff\xfe\x01\n\x80", 6))));
    QCOMPARE(c.entries().size(), 1);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestWriters)
#include "tst_writers.moc"
