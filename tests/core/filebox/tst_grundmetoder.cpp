/*
 * Table-driven checks of the free functions in TGrundMetoder, plus the special-folder lookups of
 * TMapper. The functions covered map a name to its extension, kind letters, list icon and type
 * label, format byte counts, pick free file and folder names, and split paths. initTestCase makes
 * Danish the default locale before any slot runs, so the size texts are expected with a decimal
 * comma and dots between thousands. specialFolders() feeds TMapper folders through FakePlatform
 * and a user-dirs.dirs file, and records its messages in a ScriptedPrompter.
 */
#include "core/filebox/TGrundMetoder.h"
#include "core/filebox/TMapper.h"
#include "core/shell/Prompter.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace TGrundMetoder;

// File kinds, list icons, size texts, unique names and path pieces.
class TestGrundMetoder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("da_DK"))); }
    void kinds_data();
    void kinds();
    void sizeTexts_data();
    void sizeTexts();
    void uniqueNames();
    void pathPiecesAndNames();
    void specialFolders();
};

void TestGrundMetoder::kinds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("filtype");
    // Extensions match regardless of case ("A.JPG", "notes.TXT"). The label shows the extension
    // lowercased in parentheses and uppercased before "-fil".
    QTest::newRow("picture in capitals") << "A.JPG"
                                         << "B" << 3 << "Billedfil: JPG-fil (.jpg)";
    // jpeg and htm share a label group with jpg and html but get neither their letters nor their
    // icon.
    QTest::newRow("jpeg is no picture") << "a.jpeg"
                                        << "-" << 2 << "Billedfil: JPEG-fil (.jpeg)";
    QTest::newRow("htm is no text") << "a.htm"
                                    << "-" << 2 << "Webfil: HTM-fil (.htm)";
    QTest::newRow("html") << "index.html"
                          << "T" << 23 << "Webfil: HTML-fil (.html)";
    QTest::newRow("txt") << "notes.TXT"
                         << "ET" << 6 << "Tekstfil: TXT-fil (.txt)";
    QTest::newRow("bat") << "x.bat"
                         << "ET" << 25 << "Batchfil: BAT-fil (.bat)";
    QTest::newRow("rtf") << "x.rtf"
                         << "ET" << 20 << "RTF-fil (.rtf)";
    QTest::newRow("music") << "s.m4a"
                           << "M" << 10 << "Musikfil: M4A-fil (.m4a)";
    QTest::newRow("video") << "f.m4v"
                           << "V" << 8 << "Videofil: M4V-fil (.m4v)";
    QTest::newRow("avi") << "f.avi"
                         << "-" << 9 << "Videofil: AVI-fil (.avi)";
    QTest::newRow("ps1") << "f.ps1"
                         << "T" << 26 << "PS1-fil (.ps1)";
    QTest::newRow("pas") << "f.pas"
                         << "-" << 18 << "Delphi/Pascalfil: PAS-fil (.pas)";
    // A name without a dot and a name whose only dot leads both have an empty extension, giving
    // the bare "-fil (.)" label.
    QTest::newRow("no extension") << "README"
                                  << "-" << 2 << "-fil (.)";
    QTest::newRow("dot file") << ".bashrc"
                              << "-" << 2 << "-fil (.)";
    QTest::newRow("unknown") << "x.xyz"
                             << "-" << 2 << "XYZ-fil (.xyz)";
}

void TestGrundMetoder::kinds() {
    QFETCH(QString, name);
    QFETCH(QString, letters);
    QFETCH(int, icon);
    QFETCH(QString, filtype);
    const QString ext = extensionOf(name);
    QCOMPARE(kindLetters(ext), letters);
    QCOMPARE(fileIcon(ext), icon);
    QCOMPARE(labelFiltype(name), filtype);
}

void TestGrundMetoder::sizeTexts_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("summary");
    QTest::newRow("0") << qint64(0) << "0 bytes (0 bytes)"
                       << "0 bytes";
    QTest::newRow("999") << qint64(999) << "999 bytes (999 bytes)"
                         << "999 bytes";
    // Units start at 1000 bytes but divide by 1024: 1000 / 1024 = 0.977 shows as 0,98 KB, and 1023
    // / 1024 = 0.999 rounds up to 1,00 KB.
    QTest::newRow("1000") << qint64(1000) << "0,98 KB (1.000 bytes)"
                          << "0,98 KB";
    QTest::newRow("1023") << qint64(1023) << "1,00 KB (1.023 bytes)"
                          << "1,00 KB";
    QTest::newRow("1 MB") << qint64(1048576) << "1,00 MB (1.048.576 bytes)"
                          << "1,00 MB";
    // 1 000 000 000 / 1024³ = 0.931, so 0,93 GB.
    QTest::newRow("10 digits") << qint64(1000000000) << "0,93 GB (1.000.000.000 bytes)"
                               << "0,93 GB";
    // 1024⁴ bytes reach TB in the full text, while the summary stops at GB and shows 1024 GB with
    // a thousands dot.
    QTest::newRow("13 digits") << qint64(1099511627776) << "1,00 TB (1.099.511.627.776 bytes)"
                               << "1.024,00 GB";
}

void TestGrundMetoder::sizeTexts() {
    QFETCH(qint64, n);
    QFETCH(QString, full);
    QFETCH(QString, summary);
    QCOMPARE(sizeText(n), full);
    // The two false flags give the short form without the exact byte count in parentheses.
    QCOMPARE(sizeText(n, false, false), summary);
}

void TestGrundMetoder::uniqueNames() {
    QTemporaryDir dir;
    const QString x = dir.path();
    QDir(x).mkdir(QStringLiteral("Ny mappe"));
    QDir(x).mkdir(QStringLiteral("Ny mappe (1)"));
    // "Ny mappe" and "Ny mappe (1)" are taken, so the counter goes on to (2). A free name comes
    // back unchanged.
    QCOMPARE(uniqueFolderName(x + QStringLiteral("/Ny mappe")), x + QStringLiteral("/Ny mappe (2)"));
    QCOMPARE(uniqueFolderName(x + QStringLiteral("/Andet")), x + QStringLiteral("/Andet"));
    QFile(x + QStringLiteral("/a.txt")).open(QIODevice::WriteOnly);
    // The suffix and the counter go in before the extension.
    QCOMPARE(uniqueFileName(x + QStringLiteral("/a.txt"), QStringLiteral(" Kopi")),
             x + QStringLiteral("/a Kopi (1).txt"));
    QCOMPARE(uniqueFileName(x + QStringLiteral("/b.txt"), QStringLiteral(" Kopi")),
             x + QStringLiteral("/b.txt"));
    // A dangling link occupies its name too.
    QFile::link(x + QStringLiteral("/gone"), x + QStringLiteral("/link.txt"));
    // Without a suffix argument only the counter is added.
    QCOMPARE(uniqueFileName(x + QStringLiteral("/link.txt")), x + QStringLiteral("/link (1).txt"));
}

void TestGrundMetoder::pathPiecesAndNames() {
    // The root stays "/" for both the last part and the display name.
    QCOMPARE(getLastDirectory(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(getLastDirectory(QStringLiteral("/home/bo/")), QStringLiteral("bo"));
    QCOMPARE(displayName(QStringLiteral("/")), QStringLiteral("/"));
    QCOMPARE(parentFolder(QStringLiteral("/home")), QStringLiteral("/"));
    // One piece per level, each holding the path up to that level: "/", "/home", "/home/bo".
    const auto pieces = pathPieces(QStringLiteral("/home/bo"));
    QCOMPARE(pieces.size(), 3);
    QCOMPARE(pieces.at(0).caption, QStringLiteral("/"));
    QCOMPARE(pieces.at(1).path, QStringLiteral("/home"));
    QCOMPARE(pieces.at(2).caption, QStringLiteral("bo"));
    QCOMPARE(driveTypeName(driveKind(QStringLiteral("ram"))), QStringLiteral("RAM disk"));
    QCOMPARE(driveTypeName(driveKind(QStringLiteral("network"))), QStringLiteral("Fjern disk"));
}

void TestGrundMetoder::specialFolders() {
    QTemporaryDir home;
    FakePlatform platform;
    platform.folders[Platform::Folder::Home] = home.path();
    platform.folders[Platform::Folder::Documents] = home.path() + QStringLiteral("/Dokumenter");
    ScriptedPrompter prompter;
    TMapper mapper(platform, &prompter, QStringLiteral("tester"));
    // Missing folders give their message and nothing.
    QVERIFY(mapper.GetMyDocuments().isEmpty());
    QVERIFY(mapper.GetOneDrive().isEmpty());
    QCOMPARE(prompter.messages, QStringList({QStringLiteral("Kunne ikke finde dokumentmappen."),
                                             QStringLiteral("Mappen blev ikke fundet.")}));
    QDir(home.path()).mkdir(QStringLiteral("Dokumenter"));
    QCOMPARE(mapper.GetMyDocuments(), home.path() + QStringLiteral("/Dokumenter"));
    // Without a Downloads folder the home folder stands in for "C:".
    QCOMPARE(mapper.GetMyDownLoad(QStringLiteral("tester")), home.path());
    QDir(home.path()).mkdir(QStringLiteral("Downloads"));
    QCOMPARE(mapper.GetMyDownLoad(QStringLiteral("tester")), home.path() + QStringLiteral("/Downloads"));
    // The public share from user-dirs.dirs, and its named sub-folder.
    QDir(home.path()).mkpath(QStringLiteral(".config"));
    QDir(home.path()).mkpath(QStringLiteral("Delt/Musik"));
    QFile f(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A comment line the parser must skip, then the public share written with $HOME, which has to
    // be expanded to the test home.
    f.write("# comment\nXDG_PUBLICSHARE_DIR=\"$HOME/Delt\"\n");
    f.close();
    // XDG_CONFIG_HOME is set to an empty value so that the user-dirs.dirs written under the test
    // home is the one read.
    qputenv("XDG_CONFIG_HOME", QByteArray());
    QCOMPARE(mapper.GetAllUsers(), home.path() + QStringLiteral("/Delt"));
    QCOMPARE(mapper.GetCommonMusic(), home.path() + QStringLiteral("/Delt/Musik"));
    // There is no video sub-folder under Delt, so the share itself is returned.
    QCOMPARE(mapper.GetCommonVideo(), home.path() + QStringLiteral("/Delt"));
}

QTEST_GUILESS_MAIN(TestGrundMetoder)
#include "tst_grundmetoder.moc"
