// The CSS box's line forms, examples, resets and preview files, written into an in-memory document.
#include "core/css/CssBox.h"
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Command = CssBox::Command;
// Needed so Command can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(CssBox::Command)

class TestCssBox : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void nothingToWrite_data();
    void nothingToWrite();
    void shadowNumbersCheckedFirst_data();
    void shadowNumbersCheckedFirst();
    void writesOverCaretLine();
    void colourAndNumberFields();
    void examples();
    void resets();
    void previewFile();
    void previewErrors();
};

namespace {
// Key=value pairs separated by '|'.
void apply(CssBox& box, const QString& settings) {
    // Empty parts are skipped, so an empty settings string changes nothing. Only the first '='
    // splits, so keys may hold blanks and values keep any later '='. A refused set fails the test,
    // but QVERIFY returns only from apply, and the caller carries on.
    for (const QString& kv : settings.split(u'|', Qt::SkipEmptyParts)) {
        const qsizetype eq = kv.indexOf(u'=');
        QVERIFY2(box.set(kv.left(eq), kv.mid(eq + 1)), qPrintable(kv));
    }
}
} // namespace

// Each row applies its settings to a fresh box and builds one command. lastWithoutBreak says the
// final line is written with no line break after it.
void TestCssBox::lines_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("lastWithoutBreak");

    // By default Valgte includes the box shadow and the margin and padding groups, so switching
    // both off leaves no lines.
    QTest::newRow("all groups and frame boxes off: nothing")
        << Command::Valgte << "kontainer.Boksskygge=0|kontainer.Margin og padding=0" << QStringList{}
        << false;
    // The class wrapper uses the box name, kontainer by default, and is written even with no lines
    // inside it.
    QTest::newRow("class name only")
        << Command::Valgte
        << "kontainer.Boksskygge=0|kontainer.Margin og padding=0|kontainer.Medtag class-name=1"
        << QStringList{".kontainer{", "}"} << false;
    // With style code the rule is wrapped in style tags and the closing </style> gets no line
    // break. The shadow is off, but the default margin and padding group remains.
    QTest::newRow("style code ends the rule without a line break")
        << Command::Valgte
        << "kontainer.Boksskygge=0|kontainer.Medtag style-kode=1|kontainer.Medtag "
           "class-name=1|kontainer.name=boks"
        << QStringList{"<style type=\"text/css\">", ".boks{", "margin: 2px 2px 2px 2px;",
                       "padding: 2px 2px 2px 2px;", "}",      "</style>"}
        << true;
    // Inset writes two shadows: the second negates both offsets and takes the second colour.
    // Turning blur off drops the 8px blur length.
    QTest::newRow("inset without blur")
        << Command::Boksskygge
        << "kontainer.shadow-type=Inset "
           "boks|kontainer.blur?=0|kontainer.shadow-color-1=#808080|kontainer.shadow-color-2=#"
           "C0C0C0"
        << QStringList{"box-shadow: 4px 4px #808080 inset,-4px -4px #C0C0C0 inset;"} << false;
    QTest::newRow("inset with blur")
        << Command::Boksskygge
        << "kontainer.shadow-type=Inset "
           "boks|kontainer.shadow-color-1=#808080|kontainer.shadow-color-2=#C0C0C0"
        << QStringList{"box-shadow: 4px 4px 8px #808080 inset,-4px -4px 8px #C0C0C0 inset;"} << false;
    // The offset is read as an integer, so 007 gives 7. The mirrored shadow negates only the
    // non-zero offset: 0px stays 0px.
    QTest::newRow("outset, 007 read as a number")
        << Command::Boksskygge
        << "kontainer.shadow-type=Outset boks|kontainer.h-shadow=007|kontainer.v-shadow=0"
        << QStringList{"box-shadow: 7px 0px 8px #000000,-7px 0px 8px #000000;"} << false;
    // Border style none drops the border line, but the default 7px radius is still written.
    QTest::newRow("ramme style none keeps the radius")
        << Command::Ramme << "kontainer.border-style=none" << QStringList{"border-radius: 7px;"} << false;
    // With the radius switched off, only the border line remains, here with the given width of 3.
    QTest::newRow("ramme") << Command::Ramme << "kontainer.border-radius?=0|kontainer.border-width=3"
                           << QStringList{"border: 3px solid #000000;"} << false;
    // Leaving box-sizing out leaves only display, whose default is flex.
    QTest::newRow("bokstype one list left out")
        << Command::Bokstype << "kontainer.box-sizing=Medtag ikke" << QStringList{"display: flex;"} << false;
    // Switching on top and left writes them at their default of 0px.
    QTest::newRow("position") << Command::Position
                              << "kontainer.position=fixed|kontainer.top?=1|kontainer.left?=1"
                              << QStringList{"position: fixed;", "top: 0px;", "left: 0px;"} << false;
    // Padding values are written in top, right, bottom, left order, so padding-left 9 is the
    // fourth value.
    QTest::newRow("padding only") << Command::MarginOgPadding
                                  << "kontainer.Medtag margin=0|kontainer.padding-left=9"
                                  << QStringList{"padding: 2px 2px 2px 9px;"} << false;
    // By default neither text-align nor font-size is written, while color is always written.
    QTest::newRow("tekst with font-size off")
        << Command::Tekstegenskaber << "kontainer.text-justify: distribute=1"
        << QStringList{"text-justify: distribute;", "color: #000000;"} << false;
    QTest::newRow("tekst all")
        << Command::Tekstegenskaber
        << "kontainer.text-align: justify=1|kontainer.font-size?=1|kontainer.color=#aa0000"
        << QStringList{"text-align: justify;", "font-size: 14px;", "color: #AA0000;"} << false;
    QTest::newRow("baggrund") << Command::Baggrundsfarve << "" << QStringList{"background-color: #FFFFFF;"}
                              << false;

    // The default rulletekst output. The keyframes run left from the box width (400px) down to
    // minus the element width (-220px).
    const QStringList rulle{"div.rulleBoks{",
                            "width: 400px;",
                            "margin: 2px;",
                            "padding-top: 5px;",
                            "padding-bottom: 5px;",
                            "background-color: #FFFFFF;",
                            "overflow: hidden;",
                            "}",
                            "div.rulleElement{",
                            "position: relative;",
                            "animation-name: moveTekst;",
                            "width: 220px;",
                            "font-size: 14px;",
                            "color: #0000FF;",
                            "padding: 4px;",
                            "background-color: #FFFFFF;",
                            "border: 1px solid #000000;",
                            "animation-duration: 16s;",
                            "animation-iteration-count: infinite;",
                            "animation-timing-function: linear;",
                            "}",
                            "@keyframes moveTekst{",
                            "0%{left: 400px;}",
                            "100%{left: -220px;}",
                            "}"};
    QTest::newRow("rulletekst defaults, count 0 is infinite") << Command::Rulletekst << "" << rulle << false;
    QStringList counted = rulle;
    // Index 18 is the iteration-count line. Counting from div.rulleBoks{ at 0, the element block
    // starts at 8.
    counted.replace(18, "animation-iteration-count: 3;");
    // Unlike the kontainer rule, the rulletekst block wrapped in style tags still ends with a line
    // break.
    counted.prepend("<style type=\"text/css\">");
    counted.append("</style>");
    QTest::newRow("rulletekst count and style")
        << Command::Rulletekst << "rulleElement.animation-iteration-count=3|rulletekst.Medtag style-kode=1"
        << counted << false;
    // The borrowed kontainer border, radius and shadow go after the box background colour (index
    // 5) and before overflow.
    QStringList borrowed = rulle;
    borrowed.insert(6, "border: 1px solid #000000;");
    borrowed.insert(7, "border-radius: 7px;");
    borrowed.insert(8, "box-shadow: 4px 4px 8px #000000;");
    QTest::newRow("rulletekst borrows kontainer border and shadow")
        << Command::Rulletekst
        << "rulleBoks.Medtag border fra kontainer=1|rulleBoks.Medtag skygge fra kontainer=1" << borrowed
        << false;

    // The overflow line has no semicolon in the expected output; the test requires exactly this
    // text.
    QTest::newRow("starwars defaults") << Command::Starwars << ""
                                       << QStringList{"div#animationBox{",
                                                      "width: 150px;",
                                                      "height: 150px;",
                                                      "margin-left: 20px;",
                                                      "perspective: 300px;",
                                                      "perspective-origin: 65% 7%;",
                                                      "}",
                                                      "div#animationBox div.boks{",
                                                      "width: 208px;",
                                                      "height: 150px;",
                                                      "border-top: 4px solid black;",
                                                      "border-right: 4px solid gray;",
                                                      "border-bottom: 12px solid silver;",
                                                      "border-left: 4px solid gray;",
                                                      "padding: 4px;",
                                                      "background-color: #224466;",
                                                      "transform: rotateX(35deg);",
                                                      "overflow: hidden",
                                                      "}",
                                                      "div#animationBox div.boks div.rul{",
                                                      "position: relative;",
                                                      "font-size: 20px;",
                                                      "color: #FFFFFF;",
                                                      "text-align: center;",
                                                      "animation-name: rulTekst;",
                                                      "animation-duration: 12s;",
                                                      "animation-iteration-count: infinite;",
                                                      "animation-timing-function: linear;",
                                                      "}",
                                                      "@keyframes rulTekst{",
                                                      "0%{top: 140px;}",
                                                      "100%{top: -160px;}",
                                                      "}"}
                                       << false;

    // The column container block and the start of the heading block, which every artikel row
    // shares.
    const QStringList artikelHead{"div.kolonneKontainer{",
                                  "column-count: 2;",
                                  "column-gap: 12px;",
                                  "column-rule-style: solid;",
                                  "column-rule-color: #C0C0C0;",
                                  "column-rule-width: 2px;",
                                  "}",
                                  "div.kolonneOverskrift{",
                                  "font-size: 16px;",
                                  "font-weight: bold;",
                                  "color: #000080;",
                                  "text-align: center;",
                                  "margin-bottom: 6px;"};
    const QStringList artikelTail{"background-color: #FFFFFF;", "column-span: all;", "}",
                                  "div.artikelIndhold{", "}"};
    // The heading border style defaults to none, so turning on the width and setting a colour
    // still writes no border lines.
    QTest::newRow("artikel heading border none writes no border lines")
        << Command::Artikelkolonne
        << "kolonneOverskrift.border-width?=1|kolonneOverskrift.border-color=#FF0000"
        << artikelHead + artikelTail << false;
    // With a style set, only a bottom border is written by default, with width 1px and colour
    // #000000.
    QTest::newRow("artikel heading border-bottom only")
        << Command::Artikelkolonne << "kolonneOverskrift.border-style=dotted"
        << artikelHead +
               QStringList{"border-bottom-style: dotted;", "border-bottom-color: #000000;",
                           "border-bottom-width: 1px;"} +
               artikelTail
        << false;
    // Turning off the bottom-only switch writes whole-border lines, and turning off the width
    // drops the width line.
    QTest::newRow("artikel heading whole border without width")
        << Command::Artikelkolonne
        << "kolonneOverskrift.border-style=dotted|kolonneOverskrift.Indfør kun "
           "border-bottom=0|kolonneOverskrift.border-"
           "width?=0"
        << artikelHead + QStringList{"border-style: dotted;", "border-color: #000000;"} + artikelTail
        << false;
}

// Besides build, write must put the same lines into an empty document as one undo step.
void TestCssBox::lines() {
    QFETCH(Command, command);
    QFETCH(QString, settings);
    QFETCH(QStringList, expected);
    QFETCH(bool, lastWithoutBreak);
    CssBox box;
    apply(box, settings);
    const CssBox::Output out = box.build(command);
    QCOMPARE(out.message, QString());
    QCOMPARE(out.lines, expected);
    QCOMPARE(out.lastWithoutBreak, lastWithoutBreak);

    // Written from an empty document: one line each, the caret at the last line's end or below it.
    MemoryEditor e;
    Tinfotag t;
    t.setEditor(&e);
    QCOMPARE(box.write(command, t), QString());
    QString text = expected.join(u'\n');
    // Each line is followed by a line break unless lastWithoutBreak is set. The caret then lands
    // at the end of the text, either at the end of the last line or at the start of the empty line
    // below it.
    if (!expected.isEmpty() && !lastWithoutBreak)
        text += u'\n';
    QCOMPARE(e.text(), text);
    QCOMPARE(e.caretOffset(), int(text.size()));
    // Empty output must leave no undo step.
    QCOMPARE(e.undoSteps(), expected.isEmpty() ? 0 : 1);
}

// Settings under which a command produces no lines. write must then return a message instead of an
// empty string, and leave the document unchanged and unmodified.
void TestCssBox::nothingToWrite_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("settings");
    QTest::newRow("bokstype") << Command::Bokstype
                              << "kontainer.box-sizing=Medtag ikke|kontainer.display=Medtag ikke";
    // Position writes nothing unless a property is switched on.
    QTest::newRow("position") << Command::Position << "";
    QTest::newRow("margin og padding")
        << Command::MarginOgPadding << "kontainer.Medtag margin=0|kontainer.Medtag padding=0";
}

void TestCssBox::nothingToWrite() {
    QFETCH(Command, command);
    QFETCH(QString, settings);
    CssBox box;
    apply(box, settings);
    MemoryEditor e(QStringLiteral("x"));
    Tinfotag t;
    t.setEditor(&e);
    QCOMPARE(box.write(command, t), QStringLiteral("Der er ikke noget at udskrive!"));
    QCOMPARE(e.text(), QStringLiteral("x"));
    QVERIFY(!e.isModified());
}

// Each row puts a bad shadow offset into a command that writes a shadow, directly or borrowed from
// kontainer. The bad values are empty, 2147483648 (one past the largest 32-bit int) and a 20-digit
// number. set must accept them, because apply verifies it, so the refusal comes only when the
// output is built.
void TestCssBox::shadowNumbersCheckedFirst_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("settings");
    QTest::newRow("empty h") << Command::Valgte << "kontainer.h-shadow=|kontainer.Bokstype=1";
    QTest::newRow("v beyond 32 bits") << Command::Boksskygge << "kontainer.v-shadow=2147483648";
    QTest::newRow("rulletekst element shadow")
        << Command::Rulletekst
        << "kontainer.h-shadow=99999999999999999999|rulleElement.Medtag skygge fra kontainer=1";
    QTest::newRow("starwars") << Command::Starwars
                              << "kontainer.v-shadow=|boks.Medtag skygge fra kontainer=1";
    QTest::newRow("artikel") << Command::Artikelkolonne
                             << "kontainer.v-shadow=|kolonneKontainer.Medtag boksskygge fra kontainer=1";
}

void TestCssBox::shadowNumbersCheckedFirst() {
    QFETCH(Command, command);
    QFETCH(QString, settings);
    CssBox box;
    apply(box, settings);
    MemoryEditor e(QStringLiteral("a\nb"));
    Tinfotag t;
    t.setEditor(&e);
    // The offset is checked before any line is written, so the document keeps its text.
    QCOMPARE(box.write(command, t), QStringLiteral("Skyggens forskydning skal være et helt tal."));
    QCOMPARE(e.text(), QStringLiteral("a\nb")); // nothing half-written
    QStringList lines;
    QString message;
    // previewLines is checked only for the three pages that have their own preview; the Boksskygge
    // and Valgte commands map to no page here.
    if (command != Command::Boksskygge && command != Command::Valgte)
        QVERIFY(!box.previewLines(command == Command::Rulletekst ? CssBox::Page::Rulletekst
                                  : command == Command::Starwars ? CssBox::Page::Starwars
                                                                 : CssBox::Page::Artikelkolonne,
                                  lines, &message));
    // 2147483647 is the largest offset that is still read.
    QVERIFY(box.set(QStringLiteral("kontainer.h-shadow"), QStringLiteral("2147483647")));
    QVERIFY(box.set(QStringLiteral("kontainer.v-shadow"), QStringLiteral("1")));
    QCOMPARE(box.build(Command::Boksskygge).lines,
             QStringList{QStringLiteral("box-shadow: 2147483647px 1px 8px #000000;")});
}

void TestCssBox::writesOverCaretLine() {
    CssBox box;
    MemoryEditor e(QStringLiteral("first\nold text\nlast"));
    e.setCaret(9); // inside "old text"
    Tinfotag t;
    t.setEditor(&e);
    QCOMPARE(box.write(Command::MarginOgPadding, t), QString());
    QCOMPARE(e.text(), QStringLiteral("first\nmargin: 2px 2px 2px 2px;\npadding: 2px 2px 2px 2px;\n\nlast"));
    QCOMPARE(e.caretLine(), 3);
    QVERIFY(e.isModified());
    QCOMPARE(e.undoSteps(), 1);
    // One undo step restores the original text.
    QVERIFY(e.undo());
    QCOMPARE(e.text(), QStringLiteral("first\nold text\nlast"));
}

// Colour fields go through ColorRule with BelowHash: bare hex keeps no '#', and a leading control
// character adds a '#' in front of the typed one, giving ##1234AB. Number fields refuse decimals
// and negatives and keep the previous value of 1. Choice fields refuse unknown values, switches
// refuse anything but 0 and 1, and unknown keys are refused.
void TestCssBox::colourAndNumberFields() {
    CssBox box;
    QVERIFY(box.set(QStringLiteral("kontainer.color"), QStringLiteral("c0c0c0")));
    QCOMPARE(box.value(QStringLiteral("kontainer.color")), QStringLiteral("C0C0C0"));
    QVERIFY(box.set(QStringLiteral("kontainer.color"), QStringLiteral("\x01 #12zz34ab")));
    QCOMPARE(box.value(QStringLiteral("kontainer.color")), QStringLiteral("##1234AB"));
    QVERIFY(!box.set(QStringLiteral("kontainer.border-width"), QStringLiteral("1.5")));
    QVERIFY(!box.set(QStringLiteral("kontainer.border-width"), QStringLiteral("-1")));
    QCOMPARE(box.value(QStringLiteral("kontainer.border-width")), QStringLiteral("1"));
    QVERIFY(!box.set(QStringLiteral("kontainer.border-style"), QStringLiteral("wavy")));
    QVERIFY(!box.set(QStringLiteral("kontainer.Ramme"), QStringLiteral("ja")));
    QVERIFY(!box.set(QStringLiteral("kontainer.nosuch"), QStringLiteral("1")));
    // Every field of the table starts at its default and takes it back.
    for (const CssBox::Field& f : CssBox::fields())
        QVERIFY2(box.set(f.key, f.defaultValue), qPrintable(f.key));
}

// Example 6 for kontainer switches on every group, so Valgte writes the full list below.
void TestCssBox::examples() {
    CssBox box;
    box.example(CssBox::Page::Kontainer, 6);
    QCOMPARE(
        box.build(Command::Valgte).lines,
        (QStringList{"box-sizing: border-box;", "display: list-item;", "border: 1px solid #000000;",
                     "border-radius: 7px;", "box-shadow: 4px 4px 8px #808080;", "background-color: #EFFFEF;",
                     "position: relative;", "width: 460px;", "height: 150px;", "top: 20px;", "left: 20px;",
                     "margin: 2px 2px 2px 2px;", "padding: 4px 4px 4px 6px;", "text-align: justify;",
                     "text-justify: distribute;", "font-size: 16px;", "color: #008080;"}));
    box.example(CssBox::Page::Kontainer, 1); // turns the groups off again
    QCOMPARE(box.build(Command::Valgte).lines,
             (QStringList{"margin: 2px 2px 2px 2px;", "padding: 2px 2px 2px 2px;"}));

    box.example(CssBox::Page::Rulletekst, 9);
    const QStringList r9 = box.build(Command::Rulletekst).lines;
    QVERIFY(r9.contains("padding-bottom: 7px;"));
    QVERIFY(r9.contains("border: 3px inset #FF0000;"));
    QVERIFY(r9.contains("box-shadow: 3px 3px #FFA500 inset,-3px -3px #FFFF00 inset;"));
    QVERIFY(r9.contains("animation-timing-function: ease-in-out;"));
    QVERIFY(r9.contains("font-size: 18px;"));
    // This example gives the element its own shadow equal to the box shadow, so the line appears
    // twice.
    box.example(CssBox::Page::Rulletekst, 6); // element shadow replaces the box shadow
    const QStringList r6 = box.build(Command::Rulletekst).lines;
    QCOMPARE(r6.count("box-shadow: 3px 3px 5px #808080;"), 2);
    QVERIFY(r6.contains("background-color: #FF5522;"));

    // example overwrites earlier settings: the 999 set here becomes 208.
    box.set(QStringLiteral("boks.width"), QStringLiteral("999"));
    box.example(CssBox::Page::Starwars, 3);
    const QStringList s3 = box.build(Command::Starwars).lines;
    QVERIFY(s3.contains("width: 208px;"));
    QVERIFY(s3.contains("transform: rotateY(25deg);"));
    QVERIFY(s3.contains("box-shadow: 0px 4px 8px #8080A0;"));
    QVERIFY(s3.contains("perspective-origin: 16% 36%;"));

    box.example(CssBox::Page::Artikelkolonne, 4);
    const QStringList a4 = box.build(Command::Artikelkolonne).lines;
    QCOMPARE(a4.mid(6, 6), (QStringList{"border: 1px solid #000000;", "border-radius: 7px;",
                                        "box-shadow: 3px 3px 6px #8080A0;", "background-color: #CCEE00;",
                                        "padding: 4px 6px 6px 6px;", "}"}));
    QVERIFY(!a4.contains("font-weight: bold;"));
    QVERIFY(a4.contains("font-size: 13px;"));
    box.example(CssBox::Page::Artikelkolonne, 0); // out of range: nothing changes
    QCOMPARE(box.build(Command::Artikelkolonne).lines, a4);
}

// A reset returns a field to its reset value and turns off its switch, so the width falls back to
// 0 with width? off.
void TestCssBox::resets() {
    CssBox box;
    box.set(QStringLiteral("kontainer.width?"), QStringLiteral("1"));
    box.set(QStringLiteral("kontainer.width"), QStringLiteral("55"));
    box.reset(QStringLiteral("kontainer.width"));
    QCOMPARE(box.value(QStringLiteral("kontainer.width")), QStringLiteral("0"));
    QVERIFY(!box.isOn(QStringLiteral("kontainer.width?")));
    // Resetting a top field copies its value to the other sides. A top of 0 leaves margin-left at
    // 0 with the margin switch off, while a padding top of 9 gives padding-right 9 with the
    // padding switch on.
    box.set(QStringLiteral("kontainer.margin-top"), QStringLiteral("0"));
    box.reset(QStringLiteral("kontainer.margin-top"));
    QCOMPARE(box.value(QStringLiteral("kontainer.margin-left")), QStringLiteral("0"));
    QVERIFY(!box.isOn(QStringLiteral("kontainer.Medtag margin")));
    box.set(QStringLiteral("kontainer.padding-top"), QStringLiteral("9"));
    box.reset(QStringLiteral("kontainer.padding-top"));
    QCOMPARE(box.value(QStringLiteral("kontainer.padding-right")), QStringLiteral("9"));
    QVERIFY(box.isOn(QStringLiteral("kontainer.Medtag padding")));
    // The reset value need not equal the start value. The element font-size is written as 14px by
    // default but resets to 16, and the radius resets to 7 even after being set to 1.
    box.reset(QStringLiteral("rulleElement.font-size"));
    QCOMPARE(box.value(QStringLiteral("rulleElement.font-size")), QStringLiteral("16"));
    box.set(QStringLiteral("rulleElement.border-radius"), QStringLiteral("1"));
    box.reset(QStringLiteral("rulleElement.border-radius"));
    QCOMPARE(box.value(QStringLiteral("rulleElement.border-radius")), QStringLiteral("7"));
}

// The target folder does not exist yet and must be created. Each page writes its own file with
// CRLF line ends. The kontainer preview keeps the kontainer class name and has no style tags, even
// though the name andet and style code are set. The other pages write their own files from the
// same box.
void TestCssBox::previewFile() {
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Design og funktioner");
    CssBox box;
    box.set(QStringLiteral("kontainer.Medtag style-kode"), QStringLiteral("1"));
    box.set(QStringLiteral("kontainer.name"), QStringLiteral("andet"));
    box.set(QStringLiteral("rulleBoks.background-color"), QStringLiteral("#ABCDEF"));
    QString error;
    QVERIFY(box.writePreview(CssBox::Page::Kontainer, folder, &error));
    QFile f(folder + QStringLiteral("/cssDesign.css"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(),
             QByteArray(".kontainer{\r\nbox-shadow: 4px 4px 8px #000000;\r\nmargin: 2px 2px 2px 2px;\r\n"
                        "padding: 2px 2px 2px 2px;\r\n}\r\n"));
    QVERIFY(box.writePreview(CssBox::Page::Rulletekst, folder, &error));
    QVERIFY(TextFile::readLines(folder + QStringLiteral("/cssDesignRul.css"))
                .contains("background-color: #ABCDEF;"));
    QVERIFY(box.writePreview(CssBox::Page::Starwars, folder, &error));
    QVERIFY(box.writePreview(CssBox::Page::Artikelkolonne, folder, &error));
    QVERIFY(QFile::exists(folder + QStringLiteral("/cssArtikelKolonne.css")));
}

// When the folder path is taken by a file, writePreview fails with a message and leaves that
// file's contents alone.
void TestCssBox::previewErrors() {
    QTemporaryDir dir;
    CssBox box;
    QString error;
    // The folder is a file.
    const QString asFile = dir.path() + QStringLiteral("/Design og funktioner");
    QFile f(asFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    QVERIFY(!box.writePreview(CssBox::Page::Kontainer, asFile, &error));
    QVERIFY(error.contains(QStringLiteral("ikke en mappe")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("keep"));
    // A bad offset writes no file.
    box.set(QStringLiteral("kontainer.h-shadow"), QString());
    const QString ok = dir.path() + QStringLiteral("/ok");
    QVERIFY(!box.writePreview(CssBox::Page::Kontainer, ok, &error));
    QCOMPARE(error, QStringLiteral("Skyggens forskydning skal være et helt tal."));
    QVERIFY(!QFile::exists(ok + QStringLiteral("/cssDesign.css")));
}

QTEST_APPLESS_MAIN(TestCssBox)
#include "tst_cssbox.moc"
