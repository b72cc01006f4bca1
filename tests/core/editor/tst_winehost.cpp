/*
 * Runs the plans that RunPlan builds for LinuxPlatform through a QProcess with a private wine
 * prefix, so the checks rest on what wine and xdg-open really do. The cscript test checks that a
 * script whose name and folder hold &, blanks and % runs as one file in its own folder. A batch
 * plan for a similar name comes back as a message instead. The xdg-open test checks how
 * shellExecute maps the opener's exit codes. initTestCase skips every test when wine is missing
 * and builds the folder both tests use.
 */
#include "core/editor/RunPlan.h"
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The plans run by the real hosts: wine's console script host gets a file name holding "&" in a
// folder "a b & %" and runs exactly that script there. The first run makes a wine prefix (~20 s).
class TestWineHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cscriptRunsTheNamedScript();
    void xdgOpenWithoutHandler();

private:
    int runPlan(const RunPlan::Plan& plan, QByteArray* output);
    QTemporaryDir m_dir;
    // The folder named "a b & %" inside m_dir; both tests write their files here.
    QString m_folder;
};

void TestWineHost::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
        QSKIP("wine is not installed (make test installs it)");
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.path() + QStringLiteral("/a b & %");
    QVERIFY(QDir().mkpath(m_folder));
}

// Runs the plan's program with its arguments in its working folder and returns the exit code. A
// run that passes 240 s is killed and gives -1; that limit leaves room for the first run to build
// the prefix.
int TestWineHost::runPlan(const RunPlan::Plan& plan, QByteArray* output) {
    // What the terminal would run, without the terminal.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A prefix inside m_dir leaves the user's own wine setup untouched and goes away with the
    // temporary folder.
    env.insert(QStringLiteral("WINEPREFIX"), m_dir.path() + QStringLiteral("/prefix"));
    // WINEDEBUG=-all keeps wine's debug lines out of the merged output that is searched for INJ.
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // An empty override disables the mscoree and mshtml DLLs in the new prefix.
    env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // With DISPLAY removed, the run does not depend on a display.
    env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(plan.workingFolder);
    // Standard error joins standard output, so text printed on either stream is searched.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(plan.program, plan.arguments);
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = p.readAll();
    return p.exitCode();
}

void TestWineHost::cscriptRunsTheNamedScript() {
    const QString script = m_folder + QStringLiteral("/x&echo INJ.vbs");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Set fso = CreateObject(\"Scripting.FileSystemObject\")\r\n"
            "Set t = fso.CreateTextFile(\"ud.txt\", True)\r\n"
            "t.WriteLine \"hej fra cscript\"\r\n"
            "t.Close\r\n");
    f.close();
    LinuxPlatform platform;
    // The script writes ud.txt by a relative name, so finding that file in m_folder proves the
    // console run used that folder.
    const RunPlan::Plan plan = RunPlan::cscript(script, platform);
    QCOMPARE(int(plan.action), int(RunPlan::Action::Console));
    QByteArray out;
    QCOMPARE(runPlan(plan, &out), 0);
    QVERIFY2(!out.contains("INJ"), out.constData()); // the name's "&" started nothing
    QFile written(m_folder + QStringLiteral("/ud.txt"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().trimmed(), QByteArray("hej fra cscript"));

    // The command processor is never handed such a name.
    const QString bat = m_folder + QStringLiteral("/x&echo INJ.bat");
    QFile b(bat);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.close();
    // Only the action is compared. The empty .bat exists so that the refusal comes from the name
    // and not from a missing file.
    QCOMPARE(int(RunPlan::batch(bat, platform).action), int(RunPlan::Action::Message));
}

void TestWineHost::xdgOpenWithoutHandler() {
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        QSKIP("xdg-open is not installed");
    // A type nothing on this machine opens: the opener's failure arrives as "no association".
    const QString path = m_folder + QStringLiteral("/data.dererez-none");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02");
    f.close();
    // A generic desktop and BROWSER=false leave xdg-open with no handler and a failing fallback.
    // These variables stay changed for the rest of this process.
    qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    qputenv("BROWSER", "false");
    qunsetenv("DISPLAY");
    LinuxPlatform platform;
    const int code = platform.shellExecute(path, QStringLiteral("open"), {}, m_folder);
    // A failing opener maps to 31, and a missing path gives 2.
    QCOMPARE(code, 31);
    QCOMPARE(platform.shellExecute(m_folder + QStringLiteral("/missing"), QStringLiteral("open"), {}, {}), 2);
    // The mapping on its own: xdg-open exit codes 3 and 4 give 31, 2 gives 2, and success gives a
    // value above 32.
    QCOMPARE(LinuxPlatform::xdgOpenResult(3), 31);
    QCOMPARE(LinuxPlatform::xdgOpenResult(4), 31);
    QCOMPARE(LinuxPlatform::xdgOpenResult(2), 2);
    QVERIFY(LinuxPlatform::xdgOpenResult(0) > 32);
}

QTEST_GUILESS_MAIN(TestWineHost)
#include "tst_winehost.moc"
