#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using TextFile::Encoding;

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void cp1252AllHighBytes();
    void whatReadsBackAs1252();
    void oddUtf16();
    void undecodableBytesRoundTrip_data();
    void undecodableBytesRoundTrip();
    void everyCorpusAndRandomInputRoundTrips();
    void largeFilesReadAsDecoded_data();
    void largeFilesReadAsDecoded();
    void editChangesOnlyThatPlace();
    void splitLines_data();
    void splitLines();
    void failedWriteKeepsOldFile();
    void inPlaceWriteFailingMidwayRestores_data();
    void inPlaceWriteFailingMidwayRestores();
    void readOnlyFolderAsUser();
    void killDuringInPlaceWriteLeavesOldOrNew();
    void errorCauses();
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
    const QByteArray bytes("\xff\xfe"
                           "a\0b",
                           5);
    const auto d = TextFile::decode(bytes);
    QCOMPARE(d.encoding, Encoding::Utf16LE);
    QCOMPARE(d.text.size(), 3); // 'a' and one private-use character (a surrogate pair)
    QCOMPARE(d.undecodable, 1);
    QCOMPARE(TextFile::encode(d.text, d.encoding), bytes);

    // Found by fuzzing: text written after the odd byte. A byte in the middle would shift every
    // unit after it, so there the byte is written as the character that stands for it; that reads
    // back as two escaped units, and from then on the bytes stay the same.
    const QString typed = d.text + QStringLiteral("\r\nc");
    const QByteArray saved = TextFile::encode(typed, d.encoding);
    QCOMPARE(saved.size() % 2, 0);
    const auto again = TextFile::decode(saved);
    QVERIFY(again.text.startsWith(u'a'));
    QVERIFY(again.text.endsWith(QStringLiteral("\r\nc")));
    QCOMPARE(TextFile::encode(again.text, again.encoding), saved);
}

void TestTextFile::undecodableBytesRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("undecodable");
    // 37 bytes: a mark, text and 5 bytes that are not UTF-8.
    QTest::newRow("utf8 bom, 7 invalid")
        << QByteArray("\xef\xbb\xbf<p>bl\xc3\xa5\xff\xfe\x80 tekst \xc3\x28\xed\xa0\x80</p>x") << 7;
    QTest::newRow("utf16 lone high") << QByteArray("\xff\xfe\x00\xd8"
                                                   "a\0",
                                                   6)
                                     << 1;
    QTest::newRow("utf16 lone low be") << QByteArray("\xfe\xff\xdc\x00\0a", 6) << 1;
    QTest::newRow("utf16 reversed pair") << QByteArray("\xff\xfe\x00\xdc\x00\xd8", 6) << 2;
    QTest::newRow("utf16 escape-range pair") << QByteArray("\xff\xfe\xc0\xdb\x00\xdc", 6) << 0;
    QTest::newRow("utf8 holding escape chars") << QByteArray("\xef\xbb\xbf\xef\x9e\x80\xef\x9f\xbf", 9) << 0;
    QTest::newRow("utf8 no bom holding escape") << QByteArray("a\xef\x9e\x81\xc3\xa6") << 0;
    QTest::newRow("truncated sequence at end") << QByteArray("\xef\xbb\xbf"
                                                             "ab\xe2\x82")
                                               << 2;
    // Found by fuzzing: UTF-16 with a noncharacter, an odd byte at the end.
    QTest::newRow("fuzz utf16 noncharacters")
        << QByteArray::fromBase64("//7//mHwgf/+/wpxDQ0KY7u/YiB0oIA8b3Bsw6WegA==") << 1;
    QTest::newRow("utf8 double mark") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx") << 0;
    QTest::newRow("binary as 1252") << QByteArray("\x00\x01\r\x7f\x81\xff\r\r\n\x8d", 10) << 5;
    // Every byte value: the editor's direct route into UTF-8 must agree with the text route for
    // each of them (28 controls, DEL and the five unassigned bytes are counted).
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        everyByte[i] = char(i);
    QTest::newRow("every byte as 1252") << everyByte << 34;
}

void TestTextFile::undecodableBytesRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, undecodable);
    const auto d = TextFile::decode(bytes);
    QCOMPARE(int(d.undecodable), undecodable);
    QCOMPARE(TextFile::encode(d.text, d.encoding), bytes);
    // The UTF-8 route of the editor says the same.
    Encoding enc;
    qsizetype bad = -1;
    const QByteArray utf8 = TextFile::decodeToUtf8(bytes, enc, &bad);
    QCOMPARE(enc, d.encoding);
    QCOMPARE(int(bad), undecodable);
    QCOMPARE(TextFile::utf8ToText(utf8), d.text);
    QCOMPARE(TextFile::encode(TextFile::utf8ToText(utf8), enc), bytes);
}

namespace {
QList<QByteArray> corpusAndRandomInputs() {
    QList<QByteArray> inputs;
    QDirIterator it(QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/fuzz"), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.fileName().contains(QStringLiteral("/corpus")) && f.open(QIODevice::ReadOnly))
            inputs.append(f.readAll());
    }
    QRandomGenerator rng(4711);
    const QByteArray marks[] = {QByteArray(), QByteArray("\xef\xbb\xbf"), QByteArray("\xff\xfe"),
                                QByteArray("\xfe\xff")};
    for (int i = 0; i < 4000; ++i) {
        QByteArray b = marks[i % 4];
        const int n = int(rng.bounded(40));
        for (int k = 0; k < n; ++k) {
            // Mostly the bytes that matter: line ends, lead and continuation bytes, surrogate halves.
            static const char pick[] = {'a',    '\r',   '\n',   '\0',   '\xc3', '\xa6',
                                        '\xef', '\x9e', '\xd8', '\xdc', '\xff', '\x80'};
            b.append(rng.bounded(3) == 0 ? char(rng.bounded(256)) : pick[rng.bounded(int(sizeof pick))]);
        }
        inputs.append(b);
    }
    return inputs;
}
} // namespace

void TestTextFile::everyCorpusAndRandomInputRoundTrips() {
    const auto inputs = corpusAndRandomInputs();
    QVERIFY(inputs.size() > 4000);
    for (const QByteArray& b : inputs) {
        const auto d = TextFile::decode(b);
        if (TextFile::encode(d.text, d.encoding) != b)
            QFAIL(qPrintable(QStringLiteral("not kept: ") + QString::fromLatin1(b.toHex(' '))));
    }
}

void TestTextFile::largeFilesReadAsDecoded_data() {
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("encodingValue");
    QTest::newRow("ascii") << QByteArray("<p class=\"a\">tekst</p>\n") << int(Encoding::Windows1252);
    QTest::newRow("utf8") << QByteArray("<p>bl\xc3\xa5"
                                        "b\xc3\xa6r</p>\r\n")
                          << int(Encoding::Utf8);
    QTest::newRow("utf8 with escape-range characters")
        << QByteArray("<p>\xef\x9e\x81 og \xc3\xa6</p>\n") << int(Encoding::Utf8);
    QTest::newRow("1252 with control bytes")
        << QByteArray("<b>\xe6\x81\x01\t\x7f</b>\x0c\n\x9d") << int(Encoding::Windows1252);
    QTest::newRow("utf8 with control bytes")
        << QByteArrayLiteral("\x00<i>\xc3\xb8\x1b</i>\x7f\n") << int(Encoding::Utf8);
}

// Files of a megabyte and more take their own read path: the same text, encoding and count of
// bytes that are not text as decoding the bytes, and the same bytes written back.
void TestTextFile::largeFilesReadAsDecoded() {
    QFETCH(QByteArray, unit);
    QFETCH(int, encodingValue);
    const auto encoding = Encoding(encodingValue);
    QByteArray bytes;
    // Units at every alignment to the sixteen-byte blocks of the scans.
    for (int i = 0; bytes.size() < (3 << 20) / 2; ++i)
        bytes += unit + QByteArray(i % 17, 'x');
    qsizetype expectedUndecodable = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7f ||
            (encoding == Encoding::Windows1252 &&
             (c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d)))
            ++expectedUndecodable;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stor.html"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
    f.close();

    TextFile::Decoded read;
    QVERIFY(TextFile::read(path, read));
    const TextFile::Decoded decoded = TextFile::decode(bytes);
    QCOMPARE(read.encoding, encoding);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(read.undecodable, expectedUndecodable);
    QCOMPARE(decoded.undecodable, expectedUndecodable);
    QVERIFY(read.text == decoded.text);
    QVERIFY(TextFile::encode(read.text, read.encoding) == bytes);
}

// Text inserted at one place changes the bytes at that place only.
void TestTextFile::editChangesOnlyThatPlace() {
    for (const QByteArray& b : corpusAndRandomInputs()) {
        const auto d = TextFile::decode(b);
        if (d.encoding == Encoding::Utf16LE || d.encoding == Encoding::Utf16BE)
            continue; // the inserted text has other bytes there; checked below by units
        // Insert after the first text character that is not a private-use escape.
        qsizetype at = d.text.size() / 2;
        while (at > 0 && (d.text[at - 1].isSurrogate() || d.text[at - 1].unicode() >= 0xF700))
            --at;
        const QString edited = d.text.left(at) + u'X' + d.text.mid(at);
        const QByteArray out = TextFile::encode(edited, d.encoding);
        const QByteArray prefix = TextFile::encode(d.text.left(at), d.encoding);
        QCOMPARE(out.size(), b.size() + 1);
        QCOMPARE(out.left(prefix.size()), b.left(prefix.size()));
        QCOMPARE(out.at(prefix.size()), 'X');
        QCOMPARE(out.mid(prefix.size() + 1), b.mid(prefix.size()));
    }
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

namespace {
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray filled(qsizetype n, char c) {
    QByteArray b(n, c);
    b.append("end");
    return b;
}

// Runs body in a child process (with its own limits and user) and returns its exit code.
template <class F> int inChild(F body) {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}
} // namespace

void TestTextFile::inPlaceWriteFailingMidwayRestores_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("same file system as the cache") << QDir::tempPath();
    // The guard copy is then made through a buffer, as the kernel copies only within one.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        QTest::newRow("another file system") << QStringLiteral("/dev/shm");
}

// A write cut off by the file size limit: the old contents are put back, the message says why.
void TestTextFile::inPlaceWriteFailingMidwayRestores() {
    QFETCH(QString, folder);
    QTemporaryDir dir(folder + QStringLiteral("/dererez-XXXXXX")), cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString p = dir.filePath(QStringLiteral("side.html"));
    const QByteArray old = filled(3 << 20, 'o');
    QVERIFY(TextFile::write(p, old));
    const int rc = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{4 << 20, 4 << 20};
        setrlimit(RLIMIT_FSIZE, &lim);
        QString err;
        if (TextFile::writeInPlace(p, filled(5 << 20, 'n'), &err))
            return 1;
        return err.contains(QStringLiteral("større end systemet tillader")) ? 0 : 2;
    });
    QCOMPARE(rc, 0);
    QCOMPARE(fileBytes(p), old);
    QVERIFY(QDir(TextFile::guardFolder()).entryList(QDir::Files).isEmpty());
    // And the same path succeeding.
    QVERIFY(TextFile::writeInPlace(p, QByteArray("kort")));
    QCOMPARE(fileBytes(p), QByteArray("kort"));
    QVERIFY(QDir(TextFile::guardFolder()).entryList(QDir::Files).isEmpty());
}

// As an ordinary user (the test drops root's rights in a child): a writable file in a folder that
// allows no new file is saved in place; a write failing midway there keeps the old text; a file
// without write permission is refused with a Danish reason.
void TestTextFile::readOnlyFolderAsUser() {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() != 0 && !nobody)
        QSKIP("needs either root (to become another user) or a user 'nobody'");
    QTemporaryDir dir, cache;
    QFile::setPermissions(cache.path(), QFileDevice::Permissions(0x7777));
    const QString p = dir.filePath(QStringLiteral("side.html"));
    const QString locked = dir.filePath(QStringLiteral("laast.html"));
    const QByteArray old = filled(30000, 'o');
    QVERIFY(TextFile::write(p, old));
    QVERIFY(TextFile::write(locked, old));
    QFile::setPermissions(p, QFileDevice::Permissions(0x6666));
    QFile::setPermissions(locked, QFileDevice::Permissions(0x4444));
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x5555));
    const int rc = inChild([&]() -> int {
        if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
            return 10;
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        QString err;
        if (!TextFile::write(p, QByteArray("ny tekst"), &err))
            return 11;
        if (fileBytes(p) != "ny tekst")
            return 12;
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{40960, 40960};
        setrlimit(RLIMIT_FSIZE, &lim);
        if (TextFile::write(p, filled(100000, 'n'), &err) || fileBytes(p) != "ny tekst")
            return 13;
        if (TextFile::write(locked, QByteArray("x"), &err))
            return 14;
        if (!err.contains(QStringLiteral("ikke tilladelse")))
            return 15;
        if (TextFile::write(dir.filePath(QStringLiteral("ny.html")), QByteArray("x"), &err))
            return 16;
        return err.contains(QStringLiteral("ikke tilladelse")) ? 0 : 17;
    });
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7700));
    QCOMPARE(rc, 0);
    QCOMPARE(fileBytes(locked), old);
}

// Killed at any moment of an in-place write, the file is the old or the new contents once the
// guard copy has been put back at the next start.
void TestTextFile::killDuringInPlaceWriteLeavesOldOrNew() {
    QTemporaryDir dir, cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString p = dir.filePath(QStringLiteral("stor.html"));
    const QByteArray old = filled(4 << 20, 'o');
    const QByteArray neu = filled(6 << 20, 'n');
    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 20; ++round) {
        QVERIFY(TextFile::write(p, round % 2 ? neu : old));
        const QByteArray before = fileBytes(p);
        const QByteArray after = round % 2 ? old : neu;
        const pid_t pid = fork();
        if (pid == 0) {
            TextFile::writeInPlace(p, after);
            _exit(0);
        }
        usleep(useconds_t(1000 * (round * 12)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        TextFile::restoreInterruptedWrites();
        const QByteArray now = fileBytes(p);
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("round %1: %2 bytes").arg(round).arg(now.size())));
        (now == before ? sawOld : sawNew)++;
    }
    QVERIFY(QDir(TextFile::guardFolder()).entryList(QDir::Files).isEmpty());
    qInfo("old %d, new %d", sawOld, sawNew);
}

void TestTextFile::errorCauses() {
    QVERIFY(TextFile::errorCause(ENOSPC).contains(QStringLiteral("Disken er fuld")));
    QVERIFY(TextFile::errorCause(EROFS).contains(QStringLiteral("skrivebeskyttet")));
    QVERIFY(TextFile::errorCause(ENOENT).contains(QStringLiteral("findes ikke")));
    QTemporaryDir dir;
    QString err;
    QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("gone/x.txt")), QByteArray("x"), &err));
    QVERIFY2(err.contains(QStringLiteral("findes ikke")), qPrintable(err));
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

// The one rule for choosing Windows-1252 when writing: every character in the code page, and bytes
// that do not happen to form UTF-8 (which the reader would then take them for).
void TestTextFile::whatReadsBackAs1252() {
    QVERIFY(TextFile::readsBackAs1252(QString()));
    QVERIFY(TextFile::readsBackAs1252(QStringLiteral("blåbærgrød € 5")));
    QVERIFY(!TextFile::readsBackAs1252(QStringLiteral("中文")));
    QVERIFY(TextFile::canEncode1252(QStringLiteral("Ã¦")));
    QVERIFY(!TextFile::readsBackAs1252(QStringLiteral("Ã¦"))); // its bytes C3 A6 read as "æ"
    QVERIFY(TextFile::readsBackAs1252(QStringLiteral("Ã ¦")));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
