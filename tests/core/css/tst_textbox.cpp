// The text box's element and settings, and the CSS group box's data and double clicks.
#include "core/css/CssGroups.h"
#include "core/css/FontBox.h"
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each slot sets up its own editor and files, and the slots share nothing.
class TestTextBox : public QObject {
    Q_OBJECT
private slots:
    void element_data();
    void element();
    void noTextPutsCaretInside();
    void settings();
    void groupData();
    void valueDoubleClick_data();
    void valueDoubleClick();
    void findGroup();
};

namespace {
// Same helper as in the design tests. Each test file is its own program with its own main, so the
// copy sits in an unnamed namespace.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

void TestTextBox::element_data() {
    QTest::addColumn<QString>("settings"); // kode,style,family,size,color,bold,italic,colour,font
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // kode picks the element: 0 is p, 1 is div, 2 is span and 3 is pre. With medtagStyle off there
    // is no style attribute at all. With it on and no options, the attribute is empty.
    QTest::newRow("div size bold") << "1,1,0,1,0,1,0,#000000,Verdana"
                                   << "Eksempel"
                                   << "<div style=\"font-size: 8pt; font-weight: bold;\">\nEksempel\n</div>";
    // In pre, CRLF and LF both become LF and no <br> is added. In p, each line but the last ends
    // with <br>, and &, < and quotes are escaped.
    QTest::newRow("pre three lines, no br") << "3,1,0,0,0,0,0,#000000,Verdana"
                                            << "a\r\nb\nc"
                                            << "<pre style=\"\">\na\nb\nc\n</pre>";
    QTest::newRow("p br and escaping") << "0,0,0,0,0,0,0,#000000,Verdana"
                                       << "1 < 2 & \"x\"\nnext"
                                       << "<p>\n1 &lt; 2 &amp; &quot;x&quot;<br>\nnext\n</p>";
    // The colour is written upper-case, and the style parts come in the order color, font-style,
    // font-weight.
    QTest::newRow("colour and italic")
        << "2,1,0,0,1,1,1,#00ff00,Verdana"
        << "g"
        << "<span style=\"color: #00FF00; font-style: Italic; font-weight: bold;\">\ng\n</span>";
    // A family name with quotes is wrapped in single quotes with its double quotes escaped, while
    // "DejaVu Sans" is written bare despite its space. The settings are split on commas, so no
    // font name in these rows may contain one.
    QTest::newRow("family quoted") << "1,1,1,0,0,0,0,#000000,3D \"Font\""
                                   << "x"
                                   << "<div style=\"font-family: '3D &quot;Font&quot;';\">\nx\n</div>";
    QTest::newRow("plain family") << "1,1,1,0,0,0,0,#000000,DejaVu Sans"
                                  << "x"
                                  << "<div style=\"font-family: DejaVu Sans;\">\nx\n</div>";
}

void TestTextBox::element() {
    QFETCH(QString, settings);
    QFETCH(QString, text);
    QFETCH(QString, written);
    const QStringList s = settings.split(u',');
    FontBox b;
    b.kode = s[0].toInt();
    b.medtagStyle = s[1] == "1";
    b.family = s[2] == "1";
    b.size = s[3] == "1";
    b.color = s[4] == "1";
    b.bold = s[5] == "1";
    b.italic = s[6] == "1";
    b.colour = s[7];
    b.fontName = s[8];
    MemoryEditor e(QStringLiteral("before|after"));
    // The selection covers the "|", so write replaces it.
    e.setSelection(6, 1);
    Tinfotag t;
    t.setEditor(&e);
    b.write(t, text);
    // write inserts exactly what element returns, as one undo step that marks the editor modified.
    QCOMPARE(e.text(), QStringLiteral("before") + written + QStringLiteral("after"));
    QVERIFY(e.isModified());
    QCOMPARE(e.undoSteps(), 1);
    QCOMPARE(b.element(text), written);
}

void TestTextBox::noTextPutsCaretInside() {
    FontBox b;
    MemoryEditor e;
    Tinfotag t;
    t.setEditor(&e);
    // With no text, the element is written without line breaks, and the caret lands after the 14
    // characters of the opening tag.
    b.write(t, QString());
    QCOMPARE(e.text(), QStringLiteral("<div style=\"\"></div>"));
    QCOMPARE(e.caretOffset(), 14);
}

void TestTextBox::settings() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("font.txt"));
    FontBox b;
    // A missing file gives the defaults, Verdana at 8 points.
    b.load(path);
    QCOMPARE(b.fontName, QStringLiteral("Verdana"));
    QCOMPARE(b.fontSize, 8);
    b.fontName = QStringLiteral("DejaVu Serif");
    b.fontSize = 14;
    b.kode = 4;
    b.colour = QStringLiteral("#112233");
    b.italic = b.size = true;
    QVERIFY(b.save(path));
    // Fifteen lines are saved, and they load back to the same settingsLines.
    QCOMPARE(TextFile::readLines(path).size(), 15);
    FontBox back;
    back.load(path);
    QCOMPARE(back.settingsLines(), b.settingsLines());

    // Index out of range clamped; a word for a number keeps the defaults from there on; a pasted
    // colour is cleaned.
    QStringList lines = b.settingsLines();
    lines[6] = "99";
    // The control character and the zz are dropped, and the rest is upper-cased behind '#', giving
    // #00FF00.
    lines[8] = "\x01zz00ff00";
    lines[10] = "ja";
    writeFile(path, lines.join("\r\n").toLatin1());
    FontBox bad;
    bad.load(path);
    QCOMPARE(bad.kode, int(FontBox::kodes().size()) - 1);
    QCOMPARE(bad.colour, QStringLiteral("#00FF00"));
    QVERIFY(!bad.bold);
    QVERIFY(!bad.size);
}

void TestTextBox::groupData() {
    QTemporaryDir dir;
    const QString prog = dir.path();
    writeFile(prog + "/CSS/Properties/Basic Box.txt", "width\r\nheight\r\n");
    QByteArray huge;
    for (int i = 0; i < 100000; ++i)
        huge += "v" + QByteArray::number(i) + "\r\n";
    writeFile(prog + "/CSS/Values/Basic Box/width.txt", huge + "\xbb.\r\n");
    // groups() takes no folder and holds 22 entries.
    QCOMPARE(CssGroups::groups().size(), 22);
    // Properties come from CSS/Properties/<group>.txt, one per line. A missing file, or a name
    // leading out with .., yields an empty list.
    QCOMPARE(CssGroups::properties(prog, "Basic Box"), (QStringList{"width", "height"}));
    QVERIFY(CssGroups::properties(prog, "Speech").isEmpty()); // no file: empty column
    QVERIFY(CssGroups::properties(prog, "../CSS/Properties/Basic Box").isEmpty());
    const QStringList v = CssGroups::values(prog, "Basic Box", "width");
    // All 100001 value lines are read, with no cap.
    QCOMPARE(v.size(), 100001);
    QCOMPARE(v.last(), QStringLiteral("».")); // Windows-1252
    // A value that starts with » is a reference, and "»." names no target, so referenced is empty.
    QCOMPARE(CssGroups::kind(v.last()), CssGroups::ValueKind::Reference);
    QCOMPARE(CssGroups::referenced(v.last()), QString());
    // This path would lead to the existing properties file, so the empty list shows that names
    // with .. are refused.
    QVERIFY(CssGroups::values(prog, "Basic Box", "../../Properties/Basic Box").isEmpty());

    MemoryEditor e(QStringLiteral("a"));
    e.setCaret(1);
    Tinfotag t;
    t.setEditor(&e);
    // An @ rule is not written; the call returns a lookup into CSS.txt and leaves the text alone.
    const CssGroups::Lookup at = CssGroups::propertyDoubleClick("@keyframes", t);
    QCOMPARE(at.structure, QStringLiteral("CSS.txt"));
    QCOMPARE(at.entry, QStringLiteral("@keyframes"));
    QCOMPARE(e.text(), QStringLiteral("a"));
    // A plain property is written at the caret with ": " behind it, the caret moves past it, and
    // no lookup is returned.
    QVERIFY(CssGroups::propertyDoubleClick("width", t).isEmpty());
    QCOMPARE(e.text(), QStringLiteral("awidth: "));
    QCOMPARE(e.caretOffset(), 8);
}

void TestTextBox::valueDoubleClick_data() {
    // Writing a value completes the declaration. The colon and blank are added when missing, and
    // the property name goes in front when the caret does not follow a colon. A lone colon at the
    // start counts as no property. Type words such as LENGTH and COLOR write nothing and point to
    // a reference page, and headings and » references do neither.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("entry");
    QTest::newRow("after colon") << "width:" << 6 << "auto"
                                 << "width: auto;"
                                 << "";
    QTest::newRow("after colon blank") << "width: " << 7 << "auto"
                                       << "width: auto;"
                                       << "";
    QTest::newRow("empty line") << "" << 0 << "auto"
                                << "width: auto;"
                                << "";
    QTest::newRow("caret after first char only") << ":" << 1 << "auto"
                                                 << ":width: auto;"
                                                 << "";
    QTest::newRow("LENGTH") << "width:" << 6 << "LENGTH"
                            << "width:"
                            << "CSS Units";
    QTest::newRow("PROCENT") << "" << 0 << "PROCENT"
                             << ""
                             << "CSS Units";
    QTest::newRow("COLOR never writes") << "color:" << 6 << "COLOR"
                                        << "color:"
                                        << "CSS Colors";
    QTest::newRow("heading") << "" << 0 << "Nøgleord"
                             << ""
                             << "";
    QTest::newRow("colon heading") << "" << 0 << ":hover"
                                   << ""
                                   << "";
    QTest::newRow("reference") << "" << 0 << "». max-width"
                               << ""
                               << "";
}

void TestTextBox::valueDoubleClick() {
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(QString, value);
    QFETCH(QString, after);
    QFETCH(QString, entry);
    MemoryEditor e(line);
    e.setCaret(caret);
    Tinfotag t;
    t.setEditor(&e);
    const CssGroups::Lookup l = CssGroups::valueDoubleClick(value, "width", t);
    QCOMPARE(l.entry, entry);
    QCOMPARE(e.text(), after);
    // The editor is marked modified exactly when the text changed, so the lookup-only rows leave
    // it unmodified.
    QCOMPARE(e.isModified(), after != line);
}

void TestTextBox::findGroup() {
    QTemporaryDir dir;
    const QString path = dir.filePath("alleCssProp.txt");
    // Each property line is followed by the name of its group, and the match ignores case. So
    // WIDTH finds Basic Box, and Color matches the property color, whose group is Color.
    writeFile(path, "color\r\nColor\r\nwidth\r\nBasic Box\r\norphan\r\n");
    QCOMPARE(CssGroups::findGroup(path, "WIDTH"), QStringLiteral("Basic Box"));
    QCOMPARE(CssGroups::findGroup(path, "Color"), QStringLiteral("Color"));
    // A property with no group line after it has no group.
    QCOMPARE(CssGroups::findGroup(path, "orphan"), QString());
    QCOMPARE(CssGroups::findGroup(path, "Basic Box"), QString()); // group lines are not properties
}

QTEST_APPLESS_MAIN(TestTextBox)
#include "tst_textbox.moc"
