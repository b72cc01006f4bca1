// The shared text helpers every generated page and every user-typed name goes through.
#include "core/common/UserName.h"
#include "core/common/WebText.h"

#include <QTest>

class TestWebText : public QObject {
    Q_OBJECT
private slots:
    void escaping();
    void urlEncoding_data();
    void urlEncoding();
    void typedUrls_data();
    void typedUrls();
    void fontFamilies_data();
    void fontFamilies();
    void userNames_data();
    void userNames();
};

// Double quote, <, > and & are escaped, while the single quote and non-ASCII letters pass through
// unchanged.
void TestWebText::escaping() {
    QCOMPARE(WebText::htmlEscape(QStringLiteral("a\";alert(1);\".mp3 <b> & 'x'")),
             QStringLiteral("a&quot;;alert(1);&quot;.mp3 &lt;b&gt; &amp; 'x'"));
    QCOMPARE(WebText::htmlEscape(QStringLiteral("rødgrød")), QStringLiteral("rødgrød"));
}

// segment encodes '/' as %2F and path keeps it; all other characters are the same in both.
// Non-ASCII letters are percent-encoded as UTF-8 bytes: æ becomes %C3%A6.
void TestWebText::urlEncoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("path");
    QTest::newRow("unreserved") << "aZ09-._~"
                                << "aZ09-._~"
                                << "aZ09-._~";
    QTest::newRow("blank and danish") << "a æ.wav"
                                      << "a%20%C3%A6.wav"
                                      << "a%20%C3%A6.wav";
    QTest::newRow("reserved") << "#?%&+"
                              << "%23%3F%25%26%2B"
                              << "%23%3F%25%26%2B";
    QTest::newRow("path") << "Design og funktioner/design.css"
                          << "Design%20og%20funktioner%2Fdesign.css"
                          << "Design%20og%20funktioner/design.css";
}

void TestWebText::urlEncoding() {
    QFETCH(QString, text);
    QFETCH(QString, segment);
    QFETCH(QString, path);
    QCOMPARE(WebText::urlEncode(text), segment);
    QCOMPARE(WebText::urlEncodePath(text), path);
    QCOMPARE(WebText::fileUrl(QStringLiteral("/home/a b/Musik"), true),
             QStringLiteral("file:///home/a%20b/Musik/"));
    QCOMPARE(WebText::fileUrl(QStringLiteral("/")), QStringLiteral("file:///"));
}

// typedUrl keeps valid %XX escapes and turns a stray '%' into %25 (%zz becomes %25zz, a final %
// becomes %25). It writes & as &amp;, and percent-encodes quotes, blanks, <, >, backslash, line
// ends and non-ASCII letters, so the result cannot end an attribute value.
void TestWebText::typedUrls_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("address kept") << "https://x.dk/a?b=1&c=2#d"
                                  << "https://x.dk/a?b=1&amp;c=2#d";
    QTest::newRow("escapes kept, stray percent") << "a%20b%zz%"
                                                 << "a%20b%25zz%25";
    QTest::newRow("cannot leave the attribute") << "x\" onclick=\"a()\"><b>"
                                                << "x%22%20onclick=%22a()%22%3E%3Cb%3E";
    QTest::newRow("danish, backslash, line end") << "æ\\b\n"
                                                 << "%C3%A6%5Cb%0A";
}

void TestWebText::typedUrls() {
    QFETCH(QString, typed);
    QFETCH(QString, attribute);
    QCOMPARE(WebText::typedUrl(typed), attribute);
}

void TestWebText::fontFamilies_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("css");
    QTest::newRow("identifiers") << "Courier New"
                                 << "Courier New";
    QTest::newRow("digit first") << "3Dumb"
                                 << "'3Dumb'";
    QTest::newRow("quote and backslash") << "It's\\x"
                                         << "'It\\'s\\\\x'";
    QTest::newRow("double blank") << "A  B"
                                  << "'A  B'";
}

void TestWebText::fontFamilies() {
    QFETCH(QString, family);
    QFETCH(QString, css);
    QCOMPARE(WebText::cssFontFamily(family), css);
}

// check returns the trimmed name, or an empty string when it refuses. Slash, backslash, line end,
// NUL, . and .. are refused, as is a colon at the start after trimming; a colon further in is
// kept. A dot inside a name passes for File but not for Structure.
void TestWebText::userNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("structure");
    QTest::addColumn<QString>("name"); // empty: refused
    QTest::newRow("trimmed") << "  Min side " << false << "Min side";
    QTest::newRow("empty") << "   " << false << "";
    QTest::newRow("dot") << "." << false << "";
    QTest::newRow("dot dot") << ".." << false << "";
    QTest::newRow("slash") << "a/b" << false << "";
    QTest::newRow("backslash") << "a\\b" << false << "";
    QTest::newRow("line end") << "a\nb" << false << "";
    QTest::newRow("nul") << QString(QChar(0)) + "a" << false << "";
    QTest::newRow("leading colon") << " :side" << false << "";
    QTest::newRow("colon inside") << "kl. 12:00" << false << "kl. 12:00";
    QTest::newRow("dot in file name") << "Min.side" << false << "Min.side";
    QTest::newRow("dot in structure") << "Min.struktur" << true << "";
    QTest::newRow("danish") << "Ærø" << true << "Ærø";
}

void TestWebText::userNames() {
    QFETCH(QString, typed);
    QFETCH(bool, structure);
    QFETCH(QString, name);
    QString why;
    const QString got =
        UserName::check(typed, structure ? UserName::Kind::Structure : UserName::Kind::File, &why);
    QCOMPARE(got, name);
    // A reason is given exactly when the name is refused.
    QCOMPARE(why.isEmpty(), !name.isEmpty());
}

QTEST_GUILESS_MAIN(TestWebText)
#include "tst_webtext.moc"
