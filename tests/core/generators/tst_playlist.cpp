/*
 * Tests Playlist, which turns a base folder and picked files inside it into parallel URL and title
 * lists, and then into a full HTML player page. It also tests the command-line playlist command
 * that prints that page. initTestCase builds a shared tree with a Musik folder, a look-alike
 * Musikken folder, a Film folder and a non-media file. Most tests and the cliErrors runs work in
 * that tree. The calls go setBase, then addFiles, then pageLines or write. checkBase and addFiles
 * return an empty list on success and otherwise the lines of a user message.
 */
#include "core/editor/MemoryEditor.h"
#include "core/generators/Playlist.h"
#include "core/html/Tinfotag.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The music and film box's list and page, and `dererez-cli playlist` byte for byte.
class TestPlaylist : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picking();
    void baseKeepsItsSlash();
    void pageOfOneEntry();
    void removeAndRenumber();
    void typeSwitchUsesVideo();
    void hostileNamesAreEscaped();
    void settings();
    void allFilesSkipsLinks();
    void cliExact();
    void cliErrors_data();
    void cliErrors();

private:
    // Creates an empty file at a path relative to the temporary folder, making any missing parent
    // folders first.
    void touch(const QString& rel);
    QTemporaryDir m_dir;
    // Used as the expected result of setBase on the Musik folder and as the prefix of picked
    // paths.
    QString m_music; // ends in "/"
};

void TestPlaylist::touch(const QString& rel) {
    const QString path = m_dir.filePath(rel);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TestPlaylist::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_music = m_dir.filePath("Musik") + u'/';
    touch("Musik/Rock/Sang 1.mp3");
    touch("Musik/b.m4a");
    touch("Musik/x.txt");
    touch("Musikken/c.mp3");
    touch("Film/f.mp4");
}

void TestPlaylist::picking() {
    Playlist p;
    // A new Playlist has no base, so checkBase gives the two-line message for a missing base.
    QCOMPARE(p.checkBase(), (QStringList{"Der mangler en grundurl.", "Vælg mappe."}));
    p.setBase(m_dir.filePath("nope"));
    QCOMPARE(p.checkBase(), (QStringList{"Grundurlen blev ikke fundet!", "Vælg mappe."}));
    // setBase adds the trailing slash, as the comparison with m_music shows.
    p.setBase(m_dir.filePath("Musik"));
    QCOMPARE(p.base(), m_music);
    QVERIFY(p.checkBase().isEmpty());
    // URLs are relative to the base. Titles are the file names without their extension.
    QVERIFY(p.addFiles({m_music + "Rock/Sang 1.mp3"}).isEmpty());
    QCOMPARE(p.urls, QStringList{"Rock/Sang 1.mp3"});
    QCOMPARE(p.titles, QStringList{"Sang 1"});
    // Outside the base, other letter case, a missing file: the pick stops, earlier files stay.
    const QStringList stop{"Fejl i oprettelsen af urlliste.",
                           "Der er muligvist ikke valgt ud fra grundurlen..", "Vælg igen!"};
    // Each call adds b.m4a and then stops at the bad entry, so the third b.m4a is never added.
    // Four calls add four copies, which with Sang 1 makes five urls, so duplicates are not
    // refused. The bad entries are a file outside the base, a folder differing only in letter
    // case, a missing file and the base folder itself.
    for (const QString& bad :
         {m_dir.filePath("Film/f.mp4"), m_dir.filePath("MUSIK/b.m4a"), m_music + "gone.mp3", m_music})
        QCOMPARE(p.addFiles({m_music + "b.m4a", bad, m_music + "b.m4a"}), stop);
    QCOMPARE(p.urls.size(), 5);
    // newList empties both lists and sets the name back to its default.
    p.newList();
    QVERIFY(p.urls.isEmpty() && p.titles.isEmpty());
    QCOMPARE(p.name, QString("Afspilningsliste"));
}

void TestPlaylist::baseKeepsItsSlash() {
    // A base without its slash would take in the files of a folder that merely starts alike.
    Playlist p;
    // setBase puts the slash back. Musikken/c.mp3 then no longer starts with the base and is
    // refused.
    p.musicBase = m_dir.filePath("Musik"); // as an old settings file may hold it
    p.setBase(p.musicBase);
    QVERIFY(!p.addFiles({m_dir.filePath("Musikken/c.mp3")}).isEmpty());
    QVERIFY(p.urls.isEmpty());
    // The root folder works as a base; the URL does not start with "/".
    p.setBase("/");
    QCOMPARE(p.base(), QString("/"));
    QVERIFY(p.addFiles({m_music + "b.m4a"}).isEmpty());
    QCOMPARE(p.urls.first(), m_music.mid(1) + "b.m4a");
    QVERIFY(p.pageLines().contains("<base href=\"file:///\">"));
}

void TestPlaylist::pageOfOneEntry() {
    Playlist p;
    // An empty list gives no page. The command line prints emptyMessage in that case, as cliExact
    // shows.
    QVERIFY(p.pageLines().isEmpty());
    QCOMPARE(Playlist::emptyMessage(), QString("Vælg filer til afspilning!"));
    p.setBase(m_music);
    QVERIFY(p.addFiles({m_music + "Rock/Sang 1.mp3"}).isEmpty());
    const QStringList l = p.pageLines();
    // One entry gives exactly one case in the script's switch and one bare <tr> line. The header
    // row is written on a single line, so it is not counted.
    QCOMPARE(l.count("case 0:"), 1);
    QCOMPARE(l.filter("case ").size(), 1);
    QCOMPARE(l.count("<tr>"), 1);
    // The radio button of the first entry starts checked.
    QVERIFY(l.contains(" <td><input type=\"radio\" name=\"aktuel\" id=\"melodi0\" disabled checked></td>"));
    // Index 3 follows the doctype, html and head lines.
    QCOMPARE(l.at(3), QString("<meta charset=\"utf-8\">"));
    // The space is percent-encoded in URLs but kept in the title cell.
    QVERIFY(l.contains("eleSrc=\"Rock/Sang%201.mp3\";"));
    QVERIFY(l.contains("<source src=\"Rock/Sang%201.mp3\">"));
    QVERIFY(l.contains(" <td>Sang 1</td>"));
    QVERIFY(l.contains("<base href=\"" + QUrl::fromLocalFile(m_music).toString(QUrl::FullyEncoded) + "\">"));
    // Written as one insertion into the new document.
    MemoryEditor e;
    Tinfotag t;
    t.setEditor(&e);
    QVERIFY(p.write(t));
    QCOMPARE(e.text(), l.join(u'\n') + u'\n');
    QCOMPARE(e.undoSteps(), 1);
}

void TestPlaylist::removeAndRenumber() {
    Playlist p;
    p.setBase(m_music);
    // Entries 0, 1, 2 and 4 are Sang 1, and entry 3 is b.m4a.
    for (int i = 0; i < 5; ++i)
        QVERIFY(p.addFiles({m_music + (i == 3 ? "b.m4a" : "Rock/Sang 1.mp3")}).isEmpty());
    // Valid indexes are 0 to 4, so 5 and -1 are refused with false.
    QVERIFY(!p.removeAt(5));
    QVERIFY(!p.removeAt(-1));
    QVERIFY(p.removeAt(3));
    QCOMPARE(p.urls.count("b.m4a"), 0);
    QCOMPARE(p.titles.count("b"), 0);
    const QStringList l = p.pageLines();
    // Four entries remain, renumbered 0 to 3, so case 3 and the button for melodi3 now belong to
    // the entry that was at index 4.
    QCOMPARE(l.filter("case ").size(), 4);
    QVERIFY(l.contains("case 3:"));
    QVERIFY(l.contains(" <td><button onclick=\"afspil(3,'melodi3')\">Afspil</button></td>"));
}

void TestPlaylist::typeSwitchUsesVideo() {
    Playlist p;
    p.setBase(m_music);
    QVERIFY(p.addFiles({m_music + "b.m4a"}).isEmpty());
    // The type is switched after picking. pageLines then uses the video element, another button
    // glyph and filmBase for the base tag.
    p.type = Playlist::Type::Video;
    // normalizedBase gives the folder with its trailing slash, as the check of the base tag shows.
    p.filmBase = Playlist::normalizedBase(m_dir.filePath("Film"));
    QCOMPARE(p.word(Playlist::Word::PickCaption), QString("Vælg film"));
    const QStringList l = p.pageLines();
    QVERIFY(l.contains("<video controls id=\"afspiller\" style=\"width: auto;\">"));
    QVERIFY(l.contains("content: \"\\25B6\" \" \";"));
    QVERIFY(l.filter("<base href=").first().endsWith("/Film/\">"));
}

void TestPlaylist::hostileNamesAreEscaped() {
    // The name mixes a quote that would end a script string, HTML specials and URL specials.
    const QString evil = "a\";alert(1);\"<&>'%#.mp3";
    touch("Musik/" + evil);
    Playlist p;
    p.setBase(m_music);
    p.name = "</title><script>x</script>";
    QVERIFY(p.addFiles({m_music + evil}).isEmpty());
    const QString page = p.pageLines().join(u'\n');
    QVERIFY(!page.contains("<script>x"));
    // The page title is HTML-escaped, so the script tag never appears raw.
    QVERIFY(page.contains("<title>&lt;/title&gt;&lt;script&gt;x&lt;/script&gt;</title>"));
    // In the script string every special character, including the apostrophe and the parentheses,
    // is percent-encoded, so the string cannot be closed early.
    QVERIFY(page.contains("eleSrc=\"a%22%3Balert%281%29%3B%22%3C%26%3E%27%25%23.mp3\";"));
    // In the title cell only the HTML specials are escaped. The apostrophe, % and # stay as they
    // are.
    QVERIFY(page.contains(" <td>a&quot;;alert(1);&quot;&lt;&amp;&gt;'%#</td>"));
}

void TestPlaylist::settings() {
    const QString path = m_dir.filePath("musikFilm.txt");
    Playlist p;
    // Reading a missing file keeps the defaults of 576 by 553.
    p.readSettings(path); // missing: defaults stay
    QCOMPARE(p.width, 576);
    QCOMPARE(p.height, 553);
    p.width = 600;
    p.musicBase = m_music;
    // The round trip keeps width and musicBase, and an empty filmBase is read back empty.
    QVERIFY(p.writeSettings(path));
    Playlist q;
    q.readSettings(path);
    QCOMPARE(q.width, 600);
    QCOMPARE(q.musicBase, m_music);
    QCOMPARE(q.filmBase, QString());
    // Damaged: a bad number stops the reading; a Windows folder is not taken.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second value is not a number, so reading stops there. Width becomes 700, height keeps
    // 553 and the folder value is never read, leaving musicBase at /m/.
    f.write("700\r\nhøj\r\n/x\r\n");
    f.close();
    Playlist r;
    r.musicBase = "/m/";
    r.readSettings(path);
    QCOMPARE(r.width, 700);
    QCOMPARE(r.height, 553);
    QCOMPARE(r.musicBase, QString("/m/"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // LF line ends are read too. C: is not taken as the music folder, and /film becomes the film
    // folder with its slash added.
    f.write("1\n2\nC:\n/film\n");
    f.close();
    r.readSettings(path);
    QCOMPARE(r.musicBase, QString("/m/"));
    QCOMPARE(r.filmBase, QString("/film/"));
}

void TestPlaylist::allFilesSkipsLinks() {
    QTemporaryDir d;
    QVERIFY(QDir().mkpath(d.filePath("a/b")));
    // The upper-case extension and the non-ASCII name are included. The mp4 file counts only for
    // video.
    for (const char* n : {"a/b/z.mp3", "a/B.mp3", "a/ø.mp3", "Z.MP3", "a/v.mp4"}) {
        QFile f(d.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A loop of links and a link to a file: neither is followed.
    QVERIFY(::symlink("..", d.filePath("a/b/loop").toLocal8Bit().constData()) == 0);
    QVERIFY(::symlink("z.mp3", d.filePath("a/b/l.mp3").toLocal8Bit().constData()) == 0);
    const QString base = d.path() + u'/';
    QStringList rel;
    for (const QString& f : Playlist::allFiles(d.path(), Playlist::Type::Audio))
        rel << f.mid(base.size());
    // The order is by code point: upper case comes before lower case and ø after the ASCII
    // letters. So Z.MP3 comes first, and a/B.mp3 precedes a/b/z.mp3.
    QCOMPARE(rel, (QStringList{"Z.MP3", "a/B.mp3", "a/b/z.mp3", "a/ø.mp3"}));
    // Only a/v.mp4 matches the video type.
    QCOMPARE(Playlist::allFiles(d.path(), Playlist::Type::Video).size(), 1);
}

namespace {
// The result of one CLI run. code stays -1 when the run times out.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};
Run cli(const QStringList& args, const QString& cwd) {
    QProcess p;
    p.setWorkingDirectory(cwd);
    p.start(QStringLiteral(DEREREZ_CLI_PATH), args);
    // On a timeout the default Run is returned, so the caller's check of the exit code fails.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}
} // namespace

void TestPlaylist::cliExact() {
    QTemporaryDir d;
    QVERIFY(QDir().mkpath(d.filePath("M/Rock")));
    for (const char* n : {"M/Rock/Sang 1.mp3", "M/a æ.mp3"}) {
        QFile f(d.filePath(n));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // --all picks every audio file under the base. Rock/Sang 1.mp3 comes before a æ.mp3 because
    // upper case sorts first.
    const Run r = cli({"playlist", "--name", "Min & din", "--base", "M", "--all"}, d.path());
    QCOMPARE(r.code, 0);
    // The base tag holds the encoded file URL of the base folder with its slash, which depends on
    // the temporary path.
    const QByteArray base = QUrl::fromLocalFile(d.filePath("M") + u'/').toEncoded();
    // Non-ASCII names are percent-encoded as UTF-8 in the script and written as raw UTF-8 in the
    // title cell. The source element holds the first entry.
    const QByteArray expected =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Min &amp; din</title>\n"
        "<base href=\"" +
        base +
        "\">\n\n<script>\nfunction afspil(melodiNo,checkid){\nvar eleSrc;\n"
        "switch(melodiNo){\ncase 0:\neleSrc=\"Rock/Sang%201.mp3\";\nbreak;\ncase 1:\n"
        "eleSrc=\"a%20%C3%A6.mp3\";\nbreak;\n}\nvar ele=document.getElementById(\"afspiller\");\n"
        "ele.src=eleSrc;\nele.autoplay=true;\ndocument.getElementById(checkid).checked=true;}\n</script>\n\n"
        "<style type=\"text/css\">\n*{font-family: Verdana; font-size: 9pt; color: #000000;}\ncaption{\n"
        "color: #0000FF;\nmargin-bottom: 4px;\n}\ntable,th,td{\nborder: 1px solid #888888;\n"
        "border-collapse:collapse;\n}\nth{\npadding-left: 4px;\npadding-right: 4px;\npadding-top: 4px;\n"
        "padding-bottom: 4px;\ncolor: #FFFFFF;\nbackground-color:#228822;\ntext-align: left;\n}\ntd{\n"
        "padding-left: 4px;\npadding-right: 4px;\npadding-top: 2px;\npadding-bottom: 2px;\n}\n"
        "button::before{\ncontent: \"\\266C\" \" \";\n}\n</style>\n\n</head>\n<body>\n\n"
        "<audio controls id=\"afspiller\" style=\"width: auto; height: 50px;\">\n"
        "<source src=\"Rock/Sang%201.mp3\">\n</audio><br>\n\n<table>\n<caption>Min &amp; din</caption>\n"
        "<colgroup>\n <col span=\"1\" style=\"background-color: #DDDDDD;\">\n"
        " <col span=\"1\" style=\"background-color: #FFFFFF;\">\n <col style=\"background-color: "
        "#FFFFFF;\">\n"
        "</colgroup>\n<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>\n<tr>\n"
        " <td><input type=\"radio\" name=\"aktuel\" id=\"melodi0\" disabled checked></td>\n <td>Sang 1</td>\n"
        " <td><button onclick=\"afspil(0,'melodi0')\">Afspil</button></td>\n</tr>\n<tr>\n"
        " <td><input type=\"radio\" name=\"aktuel\" id=\"melodi1\" disabled></td>\n"
        " <td>a \xC3\xA6</td>\n <td><button onclick=\"afspil(1,'melodi1')\">Afspil</button></td>\n</tr>\n"
        "</table>\n\n</body>\n</html>\n";
    QCOMPARE(r.out, expected);
    QVERIFY(r.err.isEmpty());
    // Given files keep their order; a list file gives the same page as the files.
    const Run given = cli({"playlist", "--base", "M", "M/a æ.mp3", "M/Rock/Sang 1.mp3"}, d.path());
    QCOMPARE(given.code, 0);
    QVERIFY(given.out.indexOf("a%20%C3%A6") < given.out.indexOf("Rock/Sang"));
    QFile list(d.filePath("list.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // The list file mixes CRLF and LF and has an empty line, which is skipped. Its paths are
    // relative to the working folder, like the arguments.
    list.write("M/a \xC3\xA6.mp3\r\n\nM/Rock/Sang 1.mp3\n");
    list.close();
    QCOMPARE(cli({"playlist", "--base", "M", "--files-from", "list.txt"}, d.path()).out, given.out);
    // --video with --all finds no video file in M, so the empty-list message comes with exit code
    // 1.
    const Run video = cli({"playlist", "--video", "--base", "M", "--all"}, d.path());
    QCOMPARE(video.code, 1);
    QCOMPARE(video.err, QByteArray("Vælg filer til afspilning!\n"));
}

void TestPlaylist::cliErrors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("err");
    // The rows run in the shared tree, where Musik and Film exist but nope does not.
    QTest::newRow("missing base folder") << QStringList{"--base", "nope", "--all"} << 1
                                         << QByteArray("Grundurlen blev ikke fundet!\nVælg mappe.\n");
    QTest::newRow("empty base") << QStringList{"--base", "", "--all"} << 1
                                << QByteArray("Der mangler en grundurl.\nVælg mappe.\n");
    QTest::newRow("file outside") << QStringList{"--base", "Musik", "Film/f.mp4"} << 1
                                  << QByteArray(
                                         "Fejl i oprettelsen af urlliste.\nDer er muligvist ikke valgt ud "
                                         "fra grundurlen..\nVælg igen!\n");
    // Code 2 rows are usage errors whose message is not compared. Stdout must still be empty.
    QTest::newRow("no base") << QStringList{"--all"} << 2 << QByteArray();
    QTest::newRow("no files") << QStringList{"--base", "Musik"} << 2 << QByteArray();
    QTest::newRow("all and files") << QStringList{"--base", "Musik", "--all", "x.mp3"} << 2 << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--base", "Musik", "--bogus"} << 2 << QByteArray();
}

void TestPlaylist::cliErrors() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QByteArray, err);
    const Run r = cli(QStringList{"playlist"} + args, m_dir.path());
    QCOMPARE(r.code, code);
    QVERIFY(r.out.isEmpty());
    // An empty expected text means the message is not checked.
    if (!err.isEmpty())
        QCOMPARE(r.err, err);
}

QTEST_GUILESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
