#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

#include <QTemporaryDir>
#include <QTest>

using TextFile::Encoding;

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void cp1252AllHighBytes();
    void oddUtf16();
    void splitLines_data();
    void splitLines();
    void failedWriteKeepsOldFile();
    void settingsReaderStopsAtFirstFailure();
    void unrepresentableSettingsStayReadable();
};

void TestTextFile::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("<p>hej</p>\r\n") << int(Encoding::Windows1252)
                           << QStringLiteral("<p>hej</p>\r\n");
    QTest::newRow("cp1252") << QByteArray("\xe6\xf8\xe5\x80") << int(Encoding::Windows1252)
                            << QStringLiteral("æøå€");
    QTest::newRow("utf8 no bom") << QByteArray("bl\xc3\xa5"
                                               "b\xc3\xa6r\n")
                                 << int(Encoding::Utf8) << QStringLiteral("blåbær\n");
    QTest::newRow("utf8 bom") << QByteArray("\xef\xbb\xbf"
                                            "a\xc3\xb8")
                              << int(Encoding::Utf8Bom) << QStringLiteral("aø");
    QTest::newRow("utf16le") << QByteArray("\xff\xfe"
                                           "a\0\xe6\0",
                                           6)
                             << int(Encoding::Utf16LE) << QStringLiteral("aæ");
    QTest::newRow("utf16be") << QByteArray("\xfe\xff\0a\0\xe6", 6) << int(Encoding::Utf16BE)
                             << QStringLiteral("aæ");
    QTest::newRow("invalid utf8 is cp1252")
        << QByteArray("\xc3\x28") << int(Encoding::Windows1252) << QStringLiteral("Ã(");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd") << int(Encoding::Windows1252)
                                     << QStringLiteral("a\r\nb\nc\rd");
    QTest::newRow("nul bytes") << QByteArray("a\0b", 3) << int(Encoding::Windows1252)
                               << QString::fromUtf16(u"a\0b", 3);
}

void TestTextFile::roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    const auto d = TextFile::decode(bytes);
    QCOMPARE(int(d.encoding), encoding);
    QCOMPARE(d.text, text);
    QCOMPARE(TextFile::encode(d.text, d.encoding), bytes);
}

void TestTextFile::cp1252AllHighBytes() {
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes.append(char(b));
    const auto d = TextFile::decode(bytes);
    QCOMPARE(d.encoding, Encoding::Windows1252);
    QCOMPARE(d.text.at(0), QChar(0x20AC));
    QCOMPARE(TextFile::encode(d.text, d.encoding), bytes);
}

void TestTextFile::oddUtf16() {
    const auto d = TextFile::decode(QByteArray("\xff\xfe"
                                               "a\0b",
                                               5));
    QCOMPARE(d.encoding, Encoding::Utf16LE);
    QCOMPARE(d.text, QStringLiteral("a\uFFFD"));
}

void TestTextFile::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf no end") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QStringLiteral("\r\n\r\nx") << QStringList{"", "", "x"};
    QTest::newRow("cr") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
}

void TestTextFile::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TestTextFile::failedWriteKeepsOldFile() {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("gone/x.txt"));
    QString err;
    QVERIFY(!TextFile::write(p, QByteArray("x"), &err));
    QVERIFY(err.contains(QStringLiteral("kan ikke gemmes")));
    const QString q = dir.filePath(QStringLiteral("ok.txt"));
    QVERIFY(TextFile::write(q, QByteArray("old"), &err));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(q, QFileDevice::ReadOwner);
    if (QFileInfo(q).isWritable()) // running as root: permissions do not stop writes
        QSKIP("permissions do not apply to this user");
    QVERIFY(!TextFile::write(q, QByteArray("new"), &err));
    QFile f(q);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

void TestTextFile::settingsReaderStopsAtFirstFailure() {
    SettingsReader r(QStringList{"Sky", "12", "abc", "7"});
    QString s;
    int a = 0, b = -5, c = -5;
    QVERIFY(r.text(s));
    QVERIFY(r.integer(a));
    QVERIFY(!r.integer(b));
    QVERIFY(!r.integer(c)); // sticky
    QCOMPARE(a, 12);
    QCOMPARE(b, -5);
    QCOMPARE(c, -5);
    QCOMPARE(r.position(), 3);
}

void TestTextFile::unrepresentableSettingsStayReadable() {
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("s.txt"));
    const QStringList lines{QStringLiteral("/home/łukasz/x.html"), QStringLiteral("æ")};
    QVERIFY(TextFile::writeLines(p, lines));
    QCOMPARE(TextFile::readLines(p), lines);
    QVERIFY(TextFile::writeLines(p, {QStringLiteral("æøå")}));
    QFile f(p);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xe6\xf8\xe5\r\n"));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
