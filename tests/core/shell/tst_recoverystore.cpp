#include "core/shell/RecoveryStore.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestRecoveryStore : public QObject {
    Q_OBJECT
private slots:
    void copiesOutliveTheRunThatMadeThem();
};

// A run stores copies and is killed; the next run finds them, text and names intact, and not its
// own. Removing a copy (saved, or closed with "Nej") leaves nothing to offer.
void TestRecoveryStore::copiesOutliveTheRunThatMadeThem() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("options/gendan"));
    // Bytes that are not text, mixed line ends and Danish letters come back as they were.
    const QString odd = TextFile::decode(QByteArray("\xef\xbb\xbf"
                                                    "bl\xc3\xa5\xff\r\nx\ry\n"))
                            .text;
    {
        RecoveryStore crashed(folder);
        crashed.store(QStringLiteral("1"), QStringLiteral("/home/a/side.html"), QStringLiteral(".html"),
                      QStringLiteral("første"));
        crashed.store(QStringLiteral("1"), QStringLiteral("/home/a/side.html"), QStringLiteral(".html"), odd);
        crashed.store(QStringLiteral("2"), QString(), QStringLiteral(".css"), QStringLiteral("p {}\n"));
        crashed.store(QStringLiteral("3"), QStringLiteral("/home/a/gemt.js"), QStringLiteral(".js"),
                      QStringLiteral("x"));
        crashed.remove(QStringLiteral("3"));
        crashed.flush();
        QVERIFY(crashed.leftovers().isEmpty()); // its own copies are not offered to itself
    }
    RecoveryStore next(folder);
    auto copies = next.leftovers();
    QCOMPARE(copies.size(), 2);
    std::sort(copies.begin(), copies.end(),
              [](const auto& a, const auto& b) { return a.docType < b.docType; });
    QCOMPARE(copies[0].fileName, QString());
    QCOMPARE(copies[0].docType, QStringLiteral(".css"));
    QCOMPARE(copies[0].text, QStringLiteral("p {}\n"));
    QCOMPARE(copies[1].fileName, QStringLiteral("/home/a/side.html"));
    QCOMPARE(copies[1].text, odd);
    QCOMPARE(TextFile::encode(copies[1].text, TextFile::Encoding::Utf8Bom),
             QByteArray("\xef\xbb\xbf"
                        "bl\xc3\xa5\xff\r\nx\ry\n"));
    RecoveryStore::discard(copies[0]);
    QCOMPARE(next.leftovers().size(), 1);
    next.discardAll();
    QVERIFY(next.leftovers().isEmpty());
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
