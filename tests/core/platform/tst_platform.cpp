/*
 * Tests LinuxPlatform's protection of secret strings with a key file, its result for opening a
 * missing file, and BulkMemory's raw blocks and vector allocator. protect() must give a different
 * output each time for the same input, and unprotect() must reverse it with the same key file,
 * even in a new instance. Values it cannot decrypt, whether plain text, altered or made with
 * another key, come back unchanged rather than failing.
 */
#include "platform/BulkMemory.h"
#include "platform/LinuxPlatform.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void protectRoundTrip();
    void protectKeepsEveryCharacter_data();
    void protectKeepsEveryCharacter();
    void clearTextAndTamperedValuesStayReadable();
    void shellOpenOfMissingFile();
    void bulkMemoryHoldsWhatIsWritten();
};

void TestPlatform::protectRoundTrip() {
    QTemporaryDir dir;
    // The key path's folders do not exist yet, so the platform must create them when it writes the
    // key.
    const QString key = dir.filePath(QStringLiteral("cfg/dererez/key"));
    LinuxPlatform p(key);
    const QString secret = QStringLiteral("hemmeligt ÆØÅ \"kodeord\"");
    const QString a = p.protect(secret);
    const QString b = p.protect(secret);
    QVERIFY(!a.contains(QStringLiteral("hemmeligt")));
    QVERIFY(a != b); // a fresh nonce each time
    QCOMPARE(p.unprotect(a), secret);
    QCOMPARE(LinuxPlatform(key).unprotect(b), secret); // the key persists
    // The key file must not be readable by group or others.
    QCOMPARE(QFileInfo(key).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    // An empty secret is stored as an empty string, not encrypted.
    QCOMPARE(p.protect(QString()), QString());
}

void TestPlatform::protectKeepsEveryCharacter_data() {
    QTest::addColumn<QString>("secret");
    // Rows with a leading zero-width no-break space, an embedded NUL, a character outside the BMP
    // and line ends check that no character is dropped or changed.
    QTest::newRow("leading zero-width no-break space") << QStringLiteral("\uFEFF21");
    QTest::newRow("two of them") << QStringLiteral("\uFEFF\uFEFFx");
    QTest::newRow("NUL inside") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600 kode");
    QTest::newRow("line ends") << QStringLiteral(" \r\n ");
}

void TestPlatform::protectKeepsEveryCharacter() {
    QFETCH(QString, secret);
    QTemporaryDir dir;
    LinuxPlatform p(dir.filePath(QStringLiteral("key")));
    const QString stored = p.protect(secret);
    QVERIFY(!stored.isEmpty() && stored != secret);
    QCOMPARE(p.unprotect(stored), secret);
}

void TestPlatform::clearTextAndTamperedValuesStayReadable() {
    QTemporaryDir dir;
    LinuxPlatform p(dir.filePath(QStringLiteral("key")));
    QCOMPARE(p.unprotect(QStringLiteral("gammelt kodeord")), QStringLiteral("gammelt kodeord"));
    QString stored = p.protect(QStringLiteral("x"));
    // Changes one character near the end of the stored value, so decryption fails.
    stored[stored.size() - 3] = stored[stored.size() - 3] == u'A' ? u'B' : u'A';
    QCOMPARE(p.unprotect(stored), stored); // does not decrypt: taken as it stands
    // A second key file in the same folder means a different key, so the value protected with the
    // first key cannot be decrypted.
    LinuxPlatform other(dir.filePath(QStringLiteral("other-key")));
    const QString mine = p.protect(QStringLiteral("y"));
    QCOMPARE(other.unprotect(mine), mine);
}

void TestPlatform::shellOpenOfMissingFile() {
    LinuxPlatform p(QStringLiteral("/nonexistent/key"));
    // The key path does not exist; only the missing file decides the result code checked here.
    QCOMPARE(p.shellOpen(QStringLiteral("/nonexistent/file.pdf"), QStringLiteral("open"), {}, {}), 2);
}

QTEST_GUILESS_MAIN(TestPlatform)
void TestPlatform::bulkMemoryHoldsWhatIsWritten() {
    // Small blocks, blocks around the huge-page size, and a vector that grows through them.
    for (const std::size_t bytes : {std::size_t(0), std::size_t(1), std::size_t(1) << 20,
                                    BulkMemory::hugePageBytes - 1, BulkMemory::hugePageBytes * 3 + 5}) {
        // Even a zero-byte request must give a non-null pointer.
        auto* p = static_cast<unsigned char*>(BulkMemory::allocate(bytes));
        QVERIFY(p);
        for (std::size_t i = 0; i < bytes; ++i)
            p[i] = static_cast<unsigned char>(i * 7);
        // A stride of 4093, just under 4096, samples the block at a different offset in each page.
        for (std::size_t i = 0; i < bytes; i += 4093)
            QCOMPARE(p[i], static_cast<unsigned char>(i * 7));
        BulkMemory::release(p, bytes);
    }
    std::vector<int, BulkMemory::Allocator<int>> v;
    // Three million ints (about 12 MB) make the vector reallocate many times through the
    // allocator; the checks cover its first, middle and last elements.
    for (int i = 0; i < 3000000; ++i)
        v.push_back(i);
    QCOMPARE(v.front(), 0);
    QCOMPARE(v[1234567], 1234567);
    QCOMPARE(v.back(), 2999999);
}

#include "tst_platform.moc"
