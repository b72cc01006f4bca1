/*
 * Checks how InfoLookup turns an editor position into a help topic, a pair of structure name and
 * topic name. htmlRules fills a TPosData by hand with a cursor position kind, tag and attribute,
 * and passes a CSS word alongside. htmlFromDocument builds a MemoryEditor from text with the caret
 * marked by '|', attaches it to a Tinfotag and lets that work out the position. wordCommands
 * checks the ASP, CSS, VBS and JavaScript lookups on one three-line text.
 */
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "ui/structures/InfoLookup.h"

#include <QTest>

using InfoLookup::Topic;

// Registering TCursorPos lets it be a QTest data column.
Q_DECLARE_METATYPE(TCursorPos)

class TestInfoLookup : public QObject {
    Q_OBJECT
private slots:
    void htmlRules_data();
    void htmlRules();
    void htmlFromDocument_data();
    void htmlFromDocument();
    void wordCommands();
};

void TestInfoLookup::htmlRules_data() {
    QTest::addColumn<TCursorPos>("pos");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("cssWord");
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("topic");
    // Between codes the tag wins even when an attribute and a CSS word are present.
    QTest::newRow("between") << cpBetween << "ul"
                             << "style"
                             << "color"
                             << "Html5"
                             << "ul";
    QTest::newRow("no attribute") << cpInside << "img"
                                  << ""
                                  << ""
                                  << "Html5"
                                  << "img";
    // Inside an end code the topic is the tag name.
    QTest::newRow("end code") << cpInsideEnd << "table"
                              << ""
                              << ""
                              << "Html5"
                              << "table";
    // Inside a code with an attribute, the attribute is the topic, not the tag.
    QTest::newRow("attribute") << cpInside << "a"
                               << "href"
                               << ""
                               << "Html5"
                               << "href";
    // "STYLE" in upper case still counts as the style attribute, and a CSS word under it moves the
    // lookup to the CSS structure.
    QTest::newRow("style word") << cpInside << "p"
                                << "STYLE"
                                << "margin-top"
                                << "CSS"
                                << "margin-top";
    // A style attribute with no CSS word leads to the Html5 page on global attributes.
    QTest::newRow("style empty") << cpInside << "p"
                                 << "style"
                                 << ""
                                 << "Html5"
                                 << "Globale Attributter";
    // With no position known the result is the Html5 structure with an empty topic.
    QTest::newRow("nothing") << cpNone << ""
                             << ""
                             << ""
                             << "Html5"
                             << "";
}

void TestInfoLookup::htmlRules() {
    QFETCH(TCursorPos, pos);
    QFETCH(QString, tag);
    QFETCH(QString, attribute);
    QFETCH(QString, cssWord);
    QFETCH(QString, structure);
    QFETCH(QString, topic);
    TPosData d;
    d.CurPos = pos;
    d.Tag = tag;
    d.Attribut = attribute;
    // The extra parentheses keep the brace list's comma from splitting the macro's arguments.
    QCOMPARE(InfoLookup::htmlInformation(d, cssWord), (Topic{structure, topic}));
}

void TestInfoLookup::htmlFromDocument_data() {
    QTest::addColumn<QString>("text"); // '|' marks the caret
    QTest::addColumn<QString>("structure");
    QTest::addColumn<QString>("topic");
    QTest::newRow("css in style") << "<p style=\"co|lor: red\">x</p>"
                                  << "CSS"
                                  << "color";
    QTest::newRow("empty style") << "<p style=\"|\">x</p>"
                                 << "Html5"
                                 << "Globale Attributter";
    QTest::newRow("attribute value") << "<a href=\"ind|ex.html\">x</a>"
                                     << "Html5"
                                     << "href";
    QTest::newRow("code name") << "<inp|ut type=\"text\">"
                               << "Html5"
                               << "input";
}

void TestInfoLookup::htmlFromDocument() {
    QFETCH(QString, text);
    QFETCH(QString, structure);
    QFETCH(QString, topic);
    // The marker's index becomes the caret once the marker is removed. For example, "<inp|ut"
    // gives caret 4, between "p" and "u" of "<input".
    const int caret = int(text.indexOf(u'|'));
    MemoryEditor e(QString(text).remove(caret, 1));
    e.setCaret(caret);
    Tinfotag t;
    t.setEditor(&e);
    QCOMPARE(InfoLookup::htmlInformation(t), (Topic{structure, topic}));
}

void TestInfoLookup::wordCommands() {
    // Caret 5 is inside "Response" (R starts at index 3), and the result stops at the dot.
    MemoryEditor e(QStringLiteral("<% Response.Write(x) %>\n.box { border-top: 0 }\nWScript.Echo"));
    Tinfotag t;
    t.setEditor(&e);
    e.setCaret(5);
    QCOMPARE(InfoLookup::aspInformation(t), (Topic{"ASP", "Response"}));
    // The caret at the start of "top" still gives "border-top", so the hyphen belongs to the CSS
    // word.
    e.setCaret(int(e.text().indexOf(QStringLiteral("top"))));
    QCOMPARE(InfoLookup::cssInformation(t), (Topic{"CSS", "border-top"}));
    e.setCaret(int(e.text().indexOf(QStringLiteral("Echo"))) + 1);
    QCOMPARE(InfoLookup::scriptInformation(t), (Topic{"VBS", "Echo"}));
    // The same position gives the same word to both script lookups; only the structure name
    // differs.
    QCOMPARE(InfoLookup::javaScriptInformation(t), (Topic{"JavaScript", "Echo"}));
}

QTEST_GUILESS_MAIN(TestInfoLookup)
#include "tst_infolookup.moc"
