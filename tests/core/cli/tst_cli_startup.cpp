#include <QProcess>
#include <QTest>

// dererez-cli is started for every check a script makes; it must not pull in the GUI libraries
// the windowed program needs (they double its start-up), whatever a core class links against.
class TestCliStartup : public QObject {
    Q_OBJECT
private slots:
    void loadsNoGuiLibrary();
};

void TestCliStartup::loadsNoGuiLibrary() {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"),
               QStringLiteral("1")); // the dynamic loader lists, runs nothing
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(DEREREZ_CLI_PATH), {});
    QVERIFY(p.waitForFinished(30000));
    const QString loaded = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(loaded.contains(QLatin1String("libQt6Core")), qPrintable(loaded));
    for (const char* gui : {"libQt6Gui", "libQt6Widgets", "libGL", "libxkbcommon", "libfontconfig"})
        QVERIFY2(!loaded.contains(QLatin1String(gui)), qPrintable(loaded));
}

QTEST_GUILESS_MAIN(TestCliStartup)
#include "tst_cli_startup.moc"
