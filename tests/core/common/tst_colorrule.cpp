// The colour field rule shared by the CSS, design and text boxes.
#include "core/common/ColorRule.h"

#include <QTest>

class TestColorRule : public QObject {
    Q_OBJECT
private slots:
    void cleaning_data();
    void cleaning();
    void hugePaste();
};

// always picks Prefix::Always (text box) over Prefix::BelowHash. complete says whether parse
// accepts the cleaned text: only '#' followed by exactly six hex digits passes, so #0 and #1234567
// do not.
void TestColorRule::cleaning_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("always");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("complete");
    QTest::newRow("bare hex keeps no hash") << "c0c0c0" << false << "C0C0C0" << false;
    QTest::newRow("hash hex") << "#c0c0c0" << false << "#C0C0C0" << true;
    // Under BelowHash, an empty text or a first character below '#' (a blank or a control
    // character) becomes a single '#'. Other letters and the remaining blanks and control
    // characters are dropped, and hex digits are upper-cased.
    QTest::newRow("empty") << "" << false << "#" << false;
    QTest::newRow("blank first") << " 12ab" << false << "#12AB" << false;
    QTest::newRow("control first") << "\t\x01"
                                      "ff00ff"
                                   << false << "#FF00FF" << true;
    QTest::newRow("letters dropped") << "#zz12 34xg56" << false << "#123456" << true;
    QTest::newRow("text box adds hash") << "00ff00" << true << "#00FF00" << true;
    QTest::newRow("text box hash kept") << "#0" << true << "#0" << false;
    QTest::newRow("seven digits") << "#1234567" << false << "#1234567" << false;
}

// Besides the expected text, cleaning must be idempotent: a second clean returns its input
// unchanged. Every complete colour must round-trip through parse and hex.
void TestColorRule::cleaning() {
    QFETCH(QString, typed);
    QFETCH(bool, always);
    QFETCH(QString, shown);
    QFETCH(bool, complete);
    const QString cleaned =
        ColorRule::clean(typed, always ? ColorRule::Prefix::Always : ColorRule::Prefix::BelowHash);
    QCOMPARE(cleaned, shown);
    QCOMPARE(ColorRule::clean(cleaned, always ? ColorRule::Prefix::Always : ColorRule::Prefix::BelowHash),
             cleaned);
    QColor c;
    QCOMPARE(ColorRule::parse(cleaned, &c), complete);
    if (complete)
        QCOMPARE(ColorRule::hex(c), cleaned);
}

// The control characters yield one '#', the typed '#' stays and the digits are upper-cased, giving
// ##ABCDEF. parse refuses the double hash and accepts nullptr for the colour.
void TestColorRule::hugePaste() {
    QString paste(5'000'000, u'\x07');
    paste += QStringLiteral("#abcdef");
    QCOMPARE(ColorRule::clean(paste), QStringLiteral("##ABCDEF"));
    QVERIFY(!ColorRule::parse(ColorRule::clean(paste), nullptr));
}

QTEST_APPLESS_MAIN(TestColorRule)
#include "tst_colorrule.moc"
