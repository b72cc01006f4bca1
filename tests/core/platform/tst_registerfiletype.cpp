/*
 * Tests registration of file extensions with the desktop under a temporary data and configuration
 * folder set through the XDG variables. initTestCase seeds mimeapps.list with another program's
 * choices, and the slots then run in declaration order over the same files: .html is registered,
 * then an unknown extension, then both are removed. Each step checks the program's desktop file,
 * any MIME package file it wrote, and that associations it did not make are left in place.
 */
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

// File-type registration with the desktop, under temporary XDG folders.
class TestRegisterFileType : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    // Data and configuration roots inside the temporary folder, set once in initTestCase and read
    // by every later slot.
    QString m_data, m_config;

    static QString read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The single desktop entry shared by all registered extensions.
    QString desktop() const { return m_data + QStringLiteral("/applications/dererez-filtyper.desktop"); }
    QString mimeapps() const { return m_config + QStringLiteral("/mimeapps.list"); }

private slots:
    // The variables must be set before any LinuxPlatform is created so that every path resolves
    // inside the temporary folder.
    void initTestCase() {
        m_data = m_tmp.filePath(QStringLiteral("data"));
        m_config = m_tmp.filePath(QStringLiteral("config"));
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
        QDir().mkpath(m_config);
        // Someone else's choices stay.
        QFile f(mimeapps());
        f.open(QIODevice::WriteOnly);
        f.write("[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                "text/html=firefox.desktop;\nimage/png=eog.desktop;\n");
    }

    // An extension the MIME database already knows keeps its type, so no package file is written,
    // and the program is put ahead of the existing default for that type.
    void knownExtensionKeepsItsType() {
        LinuxPlatform p;
        QVERIFY(p.registerFileType(QStringLiteral(".html"), QStringLiteral("Åbnes med Dererez"),
                                   QStringLiteral("/opt/my apps/dererez")));
        QCOMPARE(
            QMimeDatabase().mimeTypeForFile(QStringLiteral("x.html"), QMimeDatabase::MatchExtension).name(),
            QStringLiteral("text/html"));
        QVERIFY(!QFile::exists(m_data + QStringLiteral("/mime/packages/dererez-html.xml")));
        const QString d = read(desktop());
        // The Exec line quotes a path that contains a blank and adds the file placeholder.
        QVERIFY2(d.contains(QStringLiteral("Exec=\"/opt/my apps/dererez\" %f\n")), qPrintable(d));
        QVERIFY(d.contains(QStringLiteral("MimeType=text/html;\n")));
        QVERIFY(
            read(mimeapps()).contains(QStringLiteral("text/html=dererez-filtyper.desktop;firefox.desktop;")));
    }

    // An unknown extension is given a type of its own built from the extension.
    void unknownExtensionGetsOwnType() {
        LinuxPlatform p;
        QCOMPARE(LinuxPlatform::mimeTypeFor(QStringLiteral(".zzqx")),
                 QStringLiteral("application/x-dererez-zzqx"));
        QVERIFY(p.registerFileType(QStringLiteral(".zzqx"), QStringLiteral("Åbnes med Dererez"),
                                   QStringLiteral("/usr/bin/dererez")));
        QVERIFY(QFile::exists(m_data + QStringLiteral("/mime/packages/dererez-zzqx.xml")));
        // The desktop entry lists both types, so registrations accumulate in one file.
        QVERIFY(read(desktop()).contains(QStringLiteral("MimeType=text/html;application/x-dererez-zzqx;")));
        QVERIFY(read(mimeapps())
                    .contains(QStringLiteral("application/x-dererez-zzqx=dererez-filtyper.desktop;")));
    }

    // Depends on both earlier slots: removing .html restores the old default alone, and the
    // desktop entry keeps only the other type.
    void removingTakesOnlyOurEntries() {
        LinuxPlatform p;
        QVERIFY(p.unregisterFileType(QStringLiteral(".html")));
        const QString apps = read(mimeapps());
        QVERIFY(apps.contains(QStringLiteral("text/html=firefox.desktop;\n")));
        QVERIFY(apps.contains(QStringLiteral("image/png=eog.desktop;")));
        QVERIFY(apps.contains(QStringLiteral("text/plain=gedit.desktop;")));
        QVERIFY(read(desktop()).contains(QStringLiteral("MimeType=application/x-dererez-zzqx;\n")));
        // The extension is accepted without a dot as well.
        QVERIFY(p.unregisterFileType(QStringLiteral("zzqx")));
        // Once no type is left, the desktop file and the package file are both removed and no
        // association naming the program remains.
        QVERIFY(!QFile::exists(desktop()));
        QVERIFY(!QFile::exists(m_data + QStringLiteral("/mime/packages/dererez-zzqx.xml")));
        QVERIFY(!read(mimeapps()).contains(QStringLiteral("dererez")));
    }

    void execQuoting_data() {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QString>("quoted");
        // A plain path is left bare; otherwise it is wrapped in double quotes with a backslash
        // before each dollar sign, quote, backtick and backslash.
        QTest::newRow("plain") << "/usr/bin/dererez"
                               << "/usr/bin/dererez";
        QTest::newRow("blank") << "/a b/x"
                               << "\"/a b/x\"";
        QTest::newRow("dollar and quote") << "/a$b\"c"
                                          << "\"/a\\$b\\\"c\"";
        QTest::newRow("backtick, backslash") << "/a`b\\c"
                                             << "\"/a\\`b\\\\c\"";
    }
    void execQuoting() {
        QFETCH(QString, arg);
        QFETCH(QString, quoted);
        QCOMPARE(LinuxPlatform::desktopExecArgument(arg), quoted);
    }

    void refusesOddExtensions() {
        LinuxPlatform p;
        // An extension with a path in it and an empty one are both refused.
        QVERIFY(!p.registerFileType(QStringLiteral("../x"), QStringLiteral("d"), QStringLiteral("/bin/x")));
        QVERIFY(!p.registerFileType(QStringLiteral(""), QStringLiteral("d"), QStringLiteral("/bin/x")));
    }
};

QTEST_GUILESS_MAIN(TestRegisterFileType)
#include "tst_registerfiletype.moc"
