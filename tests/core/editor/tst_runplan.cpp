/*
 * Checks RunPlan, which turns a document path and a Platform into a Plan. A plan either opens the
 * file through the desktop, starts a program detached or in a console with given arguments and
 * working folder, or shows a message instead. FakePlatform provides a configurable list of
 * programs reported missing and a flag for whether a console exists, so every branch can be
 * reached without starting anything. Each row of plans_data names the planning function, the file
 * to create and the expected action, with its program and arguments or its message text. The
 * remaining slots cover the cmd name check, the shell error texts and the search URLs.
 */
#include "core/editor/RunPlan.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using RunPlan::Action;
using RunPlan::Plan;

// Which host gets which arguments in which folder, for awkward names and missing hosts.
class TestRunPlan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plans_data();
    void plans();
    void cmdNames_data();
    void cmdNames();
    void shellErrors();
    void searchUrls();

private:
    QString file(const QString& name);
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestRunPlan::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The folder name holds a blank, & and %, so every plan must carry it unchanged into paths and
    // working folders.
    m_folder = m_dir.path() + QStringLiteral("/a b & %");
    QVERIFY(QDir().mkpath(m_folder));
}

// Creates an empty file in the test folder and returns its full path.
QString TestRunPlan::file(const QString& name) {
    const QString path = m_folder + u'/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

using PlanFn = Plan (*)(const QString&, const Platform&);
// Registered so that a function pointer can be a column of test data.
Q_DECLARE_METATYPE(PlanFn)

void TestRunPlan::plans_data() {
    QTest::addColumn<PlanFn>("fn");
    QTest::addColumn<QString>("name"); // created in the folder; "" means unnamed, "!x" a name not on disk
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("command"); // program and arguments; for a message, a part of it
    const int open = int(Action::Open), det = int(Action::Detached), con = int(Action::Console),
              msg = int(Action::Message);
    const QStringList none;
    // wscript receives the name as one argument, so a name containing & is still run, detached.
    QTest::newRow("f9 vbs: wscript detached") << &RunPlan::run << "x&echo INJ.vbs" << none << det
                                              << QStringList{"wine", "wscript", "x&echo INJ.vbs"};
    // Batch files go through cmd /c in a console, by bare name relative to the working folder.
    QTest::newRow("f9 bat: cmd /c in a console")
        << &RunPlan::run << "kør æø.bat" << none << con << QStringList{"wine", "cmd", "/c", "kør æø.bat"};
    // The extension check ignores case, and a leading dash does not stop the run.
    QTest::newRow("f9 cmd ext") << &RunPlan::run << "-lead.CMD" << none << con
                                << QStringList{"wine", "cmd", "/c", "-lead.CMD"};
    // For cmd, a name with & or $( is not run, and a message is shown instead.
    QTest::newRow("f9 bat with & refused")
        << &RunPlan::run << "x&echo INJ.bat" << none << msg << QStringList{"kommandofortolkeren cmd"};
    QTest::newRow("f9 bat with $(x) refused")
        << &RunPlan::run << "$(x).bat" << none << msg << QStringList{"Brug kun bogstaver"};
    // PowerShell gets the full path after -File, unlike cmd and wscript, which get the bare name.
    QTest::newRow("f9 ps1: -File path")
        << &RunPlan::run << "s 1.ps1" << none << con
        << QStringList{"pwsh", "-NoExit", "-ExecutionPolicy", "Unrestricted", "-File", "@/s 1.ps1"};
    // A .wsf file is not run at all; the message gives the reason.
    QTest::newRow("f9 wsf: message") << &RunPlan::run << "a.wsf" << none << msg
                                     << QStringList{"wine kan ikke"};
    QTest::newRow("f9 html: desktop")
        << &RunPlan::run << "index.html" << none << open << QStringList{"@/index.html", "open"};
    // An empty path gives a message action with no text at all.
    QTest::newRow("f9 unnamed: nothing") << &RunPlan::run << "" << none << msg << QStringList{};
    // A path whose file does not exist gives the shell's file-not-found text.
    QTest::newRow("f9 deleted file") << &RunPlan::run << "!gone.vbs" << none << msg
                                     << QStringList{"Den specificerede fil blev ikke fundet."};
    QTest::newRow("f9 newline in name")
        << &RunPlan::run << "a\nb.vbs" << none << msg << QStringList{"styretegn"};
    // A missing host program turns into a message naming the package to install, and <console>
    // marks a missing terminal.
    QTest::newRow("no wine") << &RunPlan::run << "a.vbs" << QStringList{"wine"} << msg
                             << QStringList{"pakken \"wine\""};
    QTest::newRow("no pwsh") << &RunPlan::run << "a.ps1" << QStringList{"pwsh"} << msg
                             << QStringList{"pakken \"powershell\""};
    QTest::newRow("no terminal") << &RunPlan::run << "a.bat" << QStringList{"<console>"} << msg
                                 << QStringList{"pakken \"xterm\""};
    QTest::newRow("no xdg-open") << &RunPlan::run << "a.html" << QStringList{"xdg-open"} << msg
                                 << QStringList{"pakken \"xdg-utils\""};
    QTest::newRow("edit") << &RunPlan::edit << "a b.txt" << none << open << QStringList{"@/a b.txt", "edit"};
    QTest::newRow("cscript keeps & safe") << &RunPlan::cscript << "x&echo INJ.vbs" << none << con
                                          << QStringList{"wine", "cscript", "x&echo INJ.vbs"};
    QTest::newRow("cscript unnamed") << &RunPlan::cscript << "" << none << msg
                                     << QStringList{"Gem dokumentet og prøv igen."};
    // batch uses /k, which keeps the console open, where run uses /c.
    QTest::newRow("batch bat: /k") << &RunPlan::batch << "b.bat" << none << con
                                   << QStringList{"wine", "cmd", "/k", "b.bat"};
    QTest::newRow("batch ps1") << &RunPlan::batch << "c.PS1" << none << con
                               << QStringList{"pwsh",         "-NoExit", "-ExecutionPolicy",
                                              "Unrestricted", "-File",   "@/c.PS1"};
    QTest::newRow("batch unnamed") << &RunPlan::batch << "" << none << msg
                                   << QStringList{"Gem dokumentet og prøv igen."};
    QTest::newRow("goScript bat") << &RunPlan::goScript << "w.bat" << none << con
                                  << QStringList{"wine", "cmd", "/k", "w.bat"};
    // goScript is case-sensitive here: a lowercase .bat runs in cmd, while an uppercase .BAT is
    // opened through the desktop.
    QTest::newRow("goScript BAT opens")
        << &RunPlan::goScript << "w.BAT" << none << open << QStringList{"@/w.BAT", "open"};
}

void TestRunPlan::plans() {
    QFETCH(PlanFn, fn);
    QFETCH(QString, name);
    QFETCH(QStringList, missing);
    QFETCH(int, action);
    QFETCH(QStringList, command);
    FakePlatform platform;
    platform.missingPrograms = missing;
    // <console> is not a program name; it switches the platform's console flag off instead.
    platform.console = !missing.contains(QStringLiteral("<console>"));
    QString path;
    // A name starting with ! gives a path in the folder without creating the file.
    if (name.startsWith(u'!'))
        path = m_folder + u'/' + name.mid(1);
    else if (!name.isEmpty())
        path = file(name);
    const Plan p = fn(path, platform);
    QCOMPARE(int(p.action), action);
    for (QString& c : command)
        c.replace(QStringLiteral("@"), m_folder);
    if (p.action == Action::Message) {
        // An empty expectation requires an empty message; otherwise each part must appear in the
        // message.
        if (command.isEmpty())
            QVERIFY(p.message.isEmpty());
        for (const QString& part : command)
            QVERIFY2(p.message.contains(part), qPrintable(p.message));
        return;
    }
    if (p.action == Action::Open) {
        // For Open, the path is in program and the verb says open or edit, and there are no
        // arguments.
        QCOMPARE((QStringList{p.program, p.verb}), command);
        QVERIFY(p.arguments.isEmpty());
    } else {
        QCOMPARE(QStringList{p.program} + p.arguments, command);
    }
    // Except when goScript opens a file, every plan runs in the document's own folder.
    if (fn != &RunPlan::goScript || p.action != Action::Open)
        QCOMPARE(p.workingFolder, m_folder); // the document's folder
}

void TestRunPlan::cmdNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a-b_c 1.bat" << true;
    // Letters beyond ASCII are allowed; the cmd metacharacters in the rows below are not.
    QTest::newRow("danish") << "Æblegrød.bat" << true;
    QTest::newRow("ampersand") << "a&b.bat" << false;
    QTest::newRow("percent") << "%PATH%.bat" << false;
    QTest::newRow("quote") << "a\"b.bat" << false;
    QTest::newRow("caret") << "a^b.bat" << false;
    QTest::newRow("paren") << "a(b).bat" << false;
    QTest::newRow("newline") << "a\nb.bat" << false;
    // An empty name is not accepted either.
    QTest::newRow("empty") << "" << false;
}

void TestRunPlan::cmdNames() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(RunPlan::isCmdSafeName(name), safe);
}

void TestRunPlan::shellErrors() {
    QCOMPARE(RunPlan::shellErrorText(31),
             QStringLiteral("Der er ikke associeret noget program med givne filefternavn."));
    QCOMPARE(RunPlan::shellErrorText(2), QStringLiteral("Den specificerede fil blev ikke fundet."));
    // \r separates the two lines of the longer text.
    QCOMPARE(RunPlan::shellErrorText(30),
             QStringLiteral("Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke "
                            "fuldføres\rfordi andre \"DDE transactions\" skulle udføres."));
    QCOMPARE(RunPlan::shellErrorText(7), QStringLiteral("Meningsløs operation eller ukendt fejl."));
    QCOMPARE(RunPlan::shellErrorCaption(), QStringLiteral("Fejlinformation"));
}

void TestRunPlan::searchUrls() {
    // Each of &, #, + and % and the blank is percent-encoded, the blank as %20 rather than +, and
    // æ as its UTF-8 bytes C3 A6.
    QCOMPARE(RunPlan::googleSearchUrl(QStringLiteral("a&b #1+2 50% æ")),
             QStringLiteral("https://www.google.com/search?q=a%26b%20%231%2B2%2050%25%20%C3%A6"));
    QCOMPARE(RunPlan::youtubeSearchUrl(QStringLiteral("x y")),
             QStringLiteral("https://www.youtube.com/results?search_query=x%20y"));
    // The feedback URL only appends a fixed subject parameter to the given address.
    QCOMPARE(RunPlan::feedbackUrl(QStringLiteral("https://example.org/sendmail.asp")),
             QStringLiteral("https://example.org/sendmail.asp?strEmne=Dererez"));
    // The query survives QUrl whole.
    const QUrl u(RunPlan::googleSearchUrl(QStringLiteral("&#+%")));
    // Decoding the query gives back exactly the searched text, so none of its characters was taken
    // as a separator.
    QCOMPARE(QUrlQuery(u).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("&#+%"));
}

QTEST_GUILESS_MAIN(TestRunPlan)
#include "tst_runplan.moc"
