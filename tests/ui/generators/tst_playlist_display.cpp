/*
 * Writes two short WAV files into a folder whose name has a blank, builds a playlist page from
 * them, and loads it in a QWebEnginePage. JavaScript clicks the second play button; the test then
 * checks the player's source URL, which row is marked, and that the engine could read the file's
 * length.
 */
#include "core/common/WebText.h"
#include "core/generators/Playlist.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>

// The playlist page in a real browser engine: the play button of the second piece loads the
// file with a blank and a Danish letter in its name and marks its row.
class TestPlaylistDisplay : public QObject {
    Q_OBJECT
private slots:
    void secondButtonPlaysSecondPiece();
};

namespace {
// A quarter second of silence: 8 kHz, 8 bit, mono PCM.
QByteArray wav() {
    // 2000 samples at 8000 per second is a quarter second. The RIFF size is 36 header bytes plus
    // the data. The format fields are PCM format 1, 1 channel, 8000 Hz, 8000 bytes per second,
    // 1-byte blocks and 8 bits. 0x80 is the midpoint of unsigned 8-bit samples, so the data is
    // silence.
    const quint32 samples = 2000;
    QByteArray b;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](quint16 v) {
        b.append(char(v & 0xff));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    u32(36 + samples);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    b.append("data");
    u32(samples);
    b.append(QByteArray(int(samples), char(0x80)));
    return b;
}

// runJavaScript answers asynchronously, so this waits up to 1000 steps of 10 ms, about ten
// seconds, while processing events. On timeout it returns "<no answer>", so comparisons fail
// instead of hanging.
QVariant run(QWebEnginePage& page, const QString& script) {
    QVariant result;
    bool done = false;
    page.runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    for (int i = 0; i < 1000 && !done; ++i)
        QTest::qWait(10);
    return done ? result : QVariant(QStringLiteral("<no answer>"));
}
} // namespace

void TestPlaylistDisplay::secondButtonPlaysSecondPiece() {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("Min musik"));
    QVERIFY(QDir().mkpath(base));
    for (const QString& n : {QStringLiteral("a.wav"), QStringLiteral("a æ.wav")}) {
        QFile f(base + u'/' + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav());
    }
    Playlist list;
    list.setBase(base);
    QVERIFY(list.addFiles({base + QStringLiteral("/a.wav"), base + QStringLiteral("/a æ.wav")}).isEmpty());
    const QString pagePath = dir.filePath(QStringLiteral("side.html"));
    QFile page(pagePath);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write((list.pageLines().join(u'\n') + u'\n').toUtf8());
    page.close();

    QWebEnginePage web;
    // Playback is allowed without a user gesture, so a scripted click can start the player.
    web.settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    QSignalSpy loaded(&web, &QWebEnginePage::loadFinished);
    web.load(QUrl::fromLocalFile(pagePath));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 30000);
    QVERIFY(loaded.first().first().toBool());
    QCOMPARE(run(web, QStringLiteral("document.getElementById('melodi0').checked")).toBool(), true);
    // The trailing 1 gives the script a plain value to return.
    run(web, QStringLiteral("document.querySelectorAll('button')[1].click(); 1"));
    // The file name is percent-encoded in UTF-8: the blank becomes %20 and æ becomes %C3%A6.
    const QString expected = WebText::fileUrl(base, true) + QStringLiteral("a%20%C3%A6.wav");
    QTRY_COMPARE_WITH_TIMEOUT(
        run(web, QStringLiteral("document.getElementById('afspiller').currentSrc")).toString(), expected,
        10000);
    QCOMPARE(run(web, QStringLiteral("document.getElementById('melodi1').checked")).toBool(), true);
    QCOMPARE(run(web, QStringLiteral("document.getElementById('melodi0').checked")).toBool(), false);
    // The file is there: the engine reads its length.
    QTRY_VERIFY_WITH_TIMEOUT(
        run(web, QStringLiteral("document.getElementById('afspiller').duration")).toDouble() > 0.2, 10000);
}

QTEST_MAIN(TestPlaylistDisplay)
#include "tst_playlist_display.moc"
