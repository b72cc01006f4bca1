// The CSS box, the CSS group box, the design box and the text box as windows: their buttons, the
// colour fields, the live preview and the settings files.
#include "CssFixture.h"

#include "core/shell/TextFile.h"
#include "ui/common/PaletteButton.h"
#include "ui/css/TcssEgenskabsForm.h"
#include "ui/css/TcssForm.h"
#include "ui/css/Tdesignform.h"
#include "ui/css/Tfontform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

// Each slot builds its own CssFixture and boxes on the stack, so prompter messages, help calls and
// editor text never carry from one test into the next.
class TestCssBoxes : public QObject {
    Q_OBJECT
private slots:
    void cssBoxNeedsADocument();
    void exampleWritesPreviewAndShowsIt();
    void livePreviewFollowsFields();
    void previewFolderProblems();
    void colourFieldRule();
    void groupBox();
    void groupBoxFind();
    void designBox();
    void textBox();
};

namespace {
// Searches all descendants, not only direct children, and returns the first button whose caption
// matches exactly, or null; the calls below that click without QVERIFY rely on the caption being
// there.
QPushButton* button(QWidget* w, const QString& text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

// The same box first meets no active editor (docs.editor is still null), then an open document;
// the messages show which case each click took.
void TestCssBoxes::cssBoxNeedsADocument() {
    CssFixture f;
    TcssForm box(f.ctx);
    QPushButton* write = button(&box, QStringLiteral("Udskriv valgte"));
    QVERIFY(write);
    write->click();
    // Comparing against a one-element list proves the click with no document added exactly one
    // message.
    QCOMPARE(f.host.prompterObj.messages, QStringList{QStringLiteral("Der er ingen åbne dokumenter!")});
    f.openDocument(QStringLiteral("x"));
    button(&box, QStringLiteral("Udskriv position"))->click();
    QCOMPARE(f.host.prompterObj.messages.last(), QStringLiteral("Der er ikke noget at udskrive!"));
    QCOMPARE(f.editor.text(), QStringLiteral("x"));
    button(&box, QStringLiteral("Udskriv margin og padding"))->click();
    // Two lines, each with four 2px values and a closing line feed; the earlier "x" is not in the
    // result.
    QCOMPARE(f.editor.text(), QStringLiteral("margin: 2px 2px 2px 2px;\npadding: 2px 2px 2px 2px;\n"));
}

void TestCssBoxes::exampleWritesPreviewAndShowsIt() {
    CssFixture f;
    TcssForm box(f.ctx);
    auto* example = box.findChild<QPushButton*>(QStringLiteral("example.starwars.2"));
    QVERIFY(example);
    example->click();
    const QString file = box.previewFolder() + QStringLiteral("/cssStarwars.css");
    // contains() checks one line only, so the other lines of the written stylesheet may change
    // without breaking this test.
    QVERIFY(TextFile::readLines(file).contains(QStringLiteral("perspective-origin: 16% 36%;")));
    QCOMPARE(f.host.helpCalls, QStringList{QStringLiteral("CSS|CSS Starwars")});
    // The fields show the example's values.
    QCOMPARE(qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("boks.background-color")))->text(),
             QStringLiteral("#228844"));
    QVERIFY(qobject_cast<QCheckBox*>(box.fieldWidget(QStringLiteral("boks.Medtag skygge fra kontainer")))
                ->isChecked());
}

// The view is shown and already points at a css-kontainer page, so reloads can be counted; edits
// before preview() must not rewrite, edits after it are merged into one rewrite, and an invalid
// offset must leave the file alone.
void TestCssBoxes::livePreviewFollowsFields() {
    CssFixture f;
    TcssForm box(f.ctx);
    CountingView view;
    view.shown = QUrl::fromLocalFile(QStringLiteral("/x/css-kontainer.html"));
    view.show();
    box.setPreviewView(&view);
    auto* colour = qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.background-color")));
    colour->setText(QStringLiteral("#111111")); // no preview yet: nothing happens
    // Waiting 200 ms gives any pending timer the chance to fire, so a zero count means no rewrite
    // was scheduled.
    QTest::qWait(200);
    QCOMPARE(view.reloads, 0);
    QVERIFY(box.preview(CssBox::Page::Kontainer));
    box.box().set(QStringLiteral("kontainer.Baggrundsfarve"), QStringLiteral("1"));
    QSignalSpy refreshed(&box, &TcssForm::previewRefreshed);
    // Several quick changes make one rewrite.
    for (const char* c : {"#1", "#12", "#123456"})
        colour->setText(QString::fromLatin1(c));
    // Waits up to two seconds for the refresh signal; the extra 200 ms afterwards would catch a
    // second rewrite, so one reload proves the three edits were merged.
    QVERIFY(refreshed.wait(2000));
    QTest::qWait(200);
    QCOMPARE(view.reloads, 1);
    const QString file = box.previewFolder() + QStringLiteral("/cssDesign.css");
    QVERIFY(TextFile::readLines(file).contains(QStringLiteral("background-color: #123456;")));
    // A half-typed offset keeps the last good file.
    qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.h-shadow")))->setText(QString());
    // This wait is longer than the ones above, leaving time for a rewrite had the empty offset
    // scheduled one; the reload count and the unchanged box-shadow line show it did not.
    QTest::qWait(400);
    QCOMPARE(view.reloads, 1);
    QVERIFY(TextFile::readLines(file).contains(QStringLiteral("box-shadow: 4px 4px 8px #000000;")));
}

// An empty plain file is created where the preview folder should be (mkpath makes only its
// parent), so preview() cannot make the folder there.
void TestCssBoxes::previewFolderProblems() {
    CssFixture f;
    TcssForm box(f.ctx);
    const QString folder = box.previewFolder();
    QDir().mkpath(QFileInfo(folder).path());
    QFile asFile(folder);
    QVERIFY(asFile.open(QIODevice::WriteOnly));
    asFile.close();
    QVERIFY(!box.preview(CssBox::Page::Rulletekst));
    // One message and no help call, and the file left in the way is not replaced by a folder.
    QCOMPARE(f.host.prompterObj.messages.size(), 1);
    QVERIFY(f.host.helpCalls.isEmpty());
    QVERIFY(QFileInfo(folder).isFile());
}

// A paste over the whole text is only upper-cased, while typing after the "#" that clear() leaves
// keeps that "#"; in both cases the box model stores exactly what the field shows.
void TestCssBoxes::colourFieldRule() {
    CssFixture f;
    TcssForm box(f.ctx);
    auto* field = qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.color")));
    field->setText(QStringLiteral("c0c0c0")); // pasted over the whole text
    QCOMPARE(field->text(), QStringLiteral("C0C0C0"));
    QCOMPARE(box.box().value(QStringLiteral("kontainer.color")), QStringLiteral("C0C0C0"));
    field->clear();
    QCOMPARE(field->text(), QStringLiteral("#"));
    QTest::keyClicks(field, QStringLiteral("c0c0c0"));
    QCOMPARE(field->text(), QStringLiteral("#C0C0C0"));
    QCOMPARE(box.box().value(QStringLiteral("kontainer.color")), QStringLiteral("#C0C0C0"));
    // Choosing a palette entry writes it into the field.
    QLineEdit target;
    // attach binds a palette button to a plain line edit; the test deletes the returned button
    // itself while the edit still exists.
    PaletteButton* bound = PaletteButton::attach(&target);
    target.setText(QStringLiteral(" ff0000"));
    // " ff0000" becomes "#FF0000": the leading space gives way to "#", the digits are upper-cased,
    // and the button's colour follows the field.
    QCOMPARE(target.text(), QStringLiteral("#FF0000"));
    QCOMPARE(bound->currentColor(), QColor(Qt::red));
    const QList<QAction*> entries = bound->menu()->actions();
    QCOMPARE(entries.size(), 18); // "Valgt farve", a separator, sixteen colours
    QCOMPARE(entries.first()->toolTip(), QStringLiteral("Sidst valgte farve"));
    entries.at(3)->trigger(); // "Grå"
    // Index 3 is the second colour: 0 is the last chosen colour, 1 the separator, 2 the first of
    // the sixteen.
    QCOMPARE(entries.at(3)->toolTip(), QStringLiteral("Grå"));
    QCOMPARE(target.text(), QStringLiteral("#808080"));
    QCOMPARE(bound->currentColor(), QColor(0x80, 0x80, 0x80));
    delete bound;
}

// The program files give "Basic Box" two properties and width a values file of four lines: a
// heading, a keyword, LENGTH and a reference to @page.
void TestCssBoxes::groupBox() {
    CssFixture f;
    f.host.writeProgramFile(QStringLiteral("CSS/Properties/Basic Box.txt"), "width\r\n@page\r\n");
    f.host.writeProgramFile(QStringLiteral("CSS/Values/Basic Box/width.txt"),
                            "N\xf8gleord\r\nauto\r\nLENGTH\r\nx. @page\r\n");
    TcssEgenskabsForm box(f.ctx);
    QCOMPARE(box.currentGroup(), QStringLiteral("Animation")); // nothing shipped here: empty column
    QCOMPARE(box.propertyList()->topLevelItemCount(), 0);
    box.selectGroup(QStringLiteral("Basic Box"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Basic Box"));
    // The upper-case name still finds "width", and the header shows the name as the file spells
    // it.
    QVERIFY(box.selectProperty(QStringLiteral("WIDTH")));
    // Every line of the values file becomes a row, heading included, so value(i) matches the
    // file's line i.
    QCOMPARE(box.valueList()->topLevelItemCount(), 4);
    QCOMPARE(box.valueList()->headerItem()->text(0), QStringLiteral("width"));
    auto value = [&](int i) {
        return box.valueList()->topLevelItem(i);
    };
    // No document: a value asks for one; COLOR-like entries and headings never write.
    emit box.valueList()->itemDoubleClicked(value(1), 0);
    QCOMPARE(f.host.prompterObj.messages.last(), QStringLiteral("Der er ingen åbne dokumenter!"));
    f.openDocument(QStringLiteral("width:"));
    // Caret 6 is at the end of "width:", so the chosen value lands after the colon as " auto;".
    f.editor.setCaret(6);
    emit box.valueList()->itemDoubleClicked(value(0), 0);
    emit box.valueList()->itemDoubleClicked(value(2), 0);
    // Exactly one help call: the heading made none and LENGTH opened the units topic, while the
    // text stayed as it was.
    QCOMPARE(f.host.helpCalls, QStringList{QStringLiteral("CSS.txt|CSS Units")});
    QCOMPARE(f.editor.text(), QStringLiteral("width:"));
    emit box.valueList()->itemDoubleClicked(value(1), 0);
    QCOMPARE(f.editor.text(), QStringLiteral("width: auto;"));
    // A reference moves to the named property.
    emit box.valueList()->itemDoubleClicked(value(3), 0);
    QCOMPARE(box.currentProperty(), QStringLiteral("@page"));
    emit box.propertyList()->itemDoubleClicked(box.propertyList()->topLevelItem(1), 0);
    QCOMPARE(f.host.helpCalls.last(), QStringLiteral("CSS.txt|@page"));

    // css.txt is written when the box closes.
    const QString cssTxt = f.host.workspace().option(QStringLiteral("css.txt"));
    // The slot writes css.txt to the workspace option path when closed is emitted, which hiding
    // the shown box does here.
    connect(&box, &TcssEgenskabsForm::closed, &box, [&] { box.saveSettings(cssTxt); });
    box.setGeometry(40, 50, 700, 400);
    box.show();
    box.hide();
    QCOMPARE(TextFile::readLines(cssTxt).size(), 5);
    TcssEgenskabsForm again(f.ctx);
    again.readSettings(cssTxt);
    // A fresh box reads the file back: placed() reports a stored placement and the 700×400 size
    // set above returns.
    QVERIFY(again.placed());
    QCOMPARE(again.geometry().size(), QSize(700, 400));
}

// alleCssProp.txt lists each property on one line and its group on the next; "Color" is a group
// with no properties file, and the last caret is on no property.
void TestCssBoxes::groupBoxFind() {
    CssFixture f;
    f.host.writeProgramFile(QStringLiteral("CSS/Properties/Basic Box.txt"), "height\r\nwidth\r\n");
    f.host.writeProgramFile(QStringLiteral("Dir/alleCssProp.txt"),
                            "width\r\nBasic Box\r\ncolor\r\nColor\r\n");
    const QString list = f.host.workspace().programdir() + QStringLiteral("Dir/alleCssProp.txt");
    TcssEgenskabsForm box(f.ctx);
    f.openDocument(QStringLiteral("p { width: 2px; }"));
    f.editor.setCaret(6);
    // Caret 6 falls inside "width" (letters 4 to 8); the box shows itself, selects group and
    // property, and gives focus back to the editor.
    box.findAtCaret(list);
    QVERIFY(box.isVisible());
    QCOMPARE(box.currentGroup(), QStringLiteral("Basic Box"));
    QCOMPARE(box.currentProperty(), QStringLiteral("width"));
    QVERIFY(f.editor.hasFocus());
    f.editor.setText(QStringLiteral("p { color: red }"));
    f.editor.setCaret(6);
    box.findAtCaret(list); // "Color" has no properties file here
    QCOMPARE(f.host.prompterObj.messages.last(), QStringLiteral("color blev ikke fundet."));
    f.editor.setText(QStringLiteral("p { }"));
    f.editor.setCaret(2);
    box.findAtCaret(list);
    QCOMPARE(f.host.prompterObj.messages.last(), QStringLiteral("Der er ikke nogen aktuel css-egenskab."));
}

// The row-width field has no name and is found by its start value, 600; the label derived from it
// shows the row width plus two margins.
void TestCssBoxes::designBox() {
    CssFixture f;
    Tdesignform box(f.ctx);
    // The real width follows typing in the row width.
    QLineEdit* rowWidth = nullptr;
    for (QLineEdit* e : box.findChildren<QLineEdit*>())
        if (e->text() == QLatin1String("600"))
            rowWidth = e;
    QVERIFY(rowWidth);
    rowWidth->clear();
    QTest::keyClicks(rowWidth, QStringLiteral("590"));
    QCOMPARE(box.egentligBredde()->text(), QStringLiteral("590+2*margin"));
    rowWidth->clear();
    QTest::keyClicks(rowWidth, QStringLiteral("x"));                        // refused by the field
    QCOMPARE(box.egentligBredde()->text(), QStringLiteral("590+2*margin")); // empty: unchanged

    box.udskrivCss();
    QCOMPARE(f.host.prompterObj.messages.last(), QStringLiteral("Der er ingen åbne dokumenter!"));
    f.openDocument();
    // The column count is set before readSettings with an empty path, which shows the model in the
    // fields; udskrivFlex then writes one container holding one column.
    box.box().flexColumns = QStringLiteral("0");
    box.readSettings(QString()); // shows the model
    box.udskrivFlex();
    QCOMPARE(f.editor.text(),
             QStringLiteral("<div class=\"kontainer\">\n<div class=\"spalte\"></div>\n</div>\n"));

    const QString designTxt = f.host.workspace().option(QStringLiteral("design.txt"));
    box.saveSettings(designTxt);
    DesignBox saved;
    saved.load(designTxt);
    // The count reads back as "1", not the "0" set above, matching the single column written.
    QCOMPARE(saved.flexColumns, QStringLiteral("1"));
}

void TestCssBoxes::textBox() {
    CssFixture f;
    // The box chooses its font from the two families given here.
    Tfontform box(f.ctx, {QStringLiteral("DejaVu Sans"), QStringLiteral("Abc")});
    // Verdana is not installed here: the box takes another family.
    QVERIFY(box.box().fontName != QLatin1String("Verdana"));
    QLineEdit* colour = box.colourField();
    colour->clear();
    // Typing into the cleared field gives "#00FF00", the same "#" rule as the CSS box's colour
    // fields.
    QTest::keyClicks(colour, QStringLiteral("00ff00"));
    QCOMPARE(colour->text(), QStringLiteral("#00FF00"));
    QCOMPARE(box.previewText()->palette().color(QPalette::Text), QColor(0, 255, 0));
    box.previewText()->setPlainText(QStringLiteral("a<b"));
    f.openDocument();
    box.udskriv();
    // "<" is written as "&lt;", and the style attribute is empty for the box as set up here.
    QCOMPARE(f.editor.text(), QStringLiteral("<div style=\"\">\na&lt;b\n</div>"));

    // The page preview is created when the box is first shown and holds the element.
    QVERIFY(!box.pageView());
    box.show();
    QVERIFY(box.pageView());
    QVERIFY(TextFile::readLines(box.pageFile()).contains(QStringLiteral("a&lt;b")));

    const QString fontTxt = f.host.workspace().option(QStringLiteral("font.txt"));
    box.saveSettings(fontTxt);
    FontBox saved;
    saved.load(fontTxt);
    QCOMPARE(saved.colour, QStringLiteral("#00FF00"));
    QCOMPARE(TextFile::readLines(fontTxt).size(), 15);
}

QTEST_MAIN(TestCssBoxes)
#include "tst_cssboxes.moc"
