/*
 * Qt Test cases for Wmi, which reads a catalogue of WMI-style classes and properties, renders
 * script templates for a class, and fills some classes with values read from Linux files under a
 * root folder. put builds a fake tree (proc, etc, sys) inside a temporary folder, and localValues
 * reads from that root. A FakePlatform supplies the drive list. Values come back as instances of
 * key/value pairs, which get searches.
 */
#include "core/shell/TextFile.h"
#include "core/tools/Wmi.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWmi : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Creates the parent folders first, so nested paths such as sys/proc/42/status can be written.
    void put(const QString& rel, const QByteArray& bytes) {
        const QString p = m_tmp.filePath(rel);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    static QString get(const Wmi::Instance& i, const QString& key) {
        for (const auto& [k, v] : i)
            if (k == key)
                return v;
        return QStringLiteral("<none>");
    }

private slots:
    // A class line is a name, a tab and "linux" or "-"; property lines start with a tab and give a
    // name and a type. A property before any class, a class name with a blank, a property without
    // a type or with a semicolon, and a second class differing only in case are all dropped. That
    // leaves two classes, with two properties and one.
    void catalogueSkipsBadLines() {
        put(QStringLiteral("kat.txt"), "# kommentar\n"
                                       "\tFoer\tstring\n" // property before any class
                                       "Win32_BIOS\tlinux\n\tName\tstring\n\tVersion\tstring\n"
                                       "Bad Name\t-\n\tX\tstring\n" // not an identifier: its lines go too
                                       "Win32_Share\t-\n\tPath\tstring\n\tno type\t\n\tA;B\tstring\n"
                                       "WIN32_bios\tlinux\n\tDup\tstring\n"); // duplicate, any case
        const auto cat = Wmi::readCatalogue(m_tmp.filePath(QStringLiteral("kat.txt")));
        QCOMPARE(Wmi::classNames(cat), (QStringList{"Win32_BIOS", "Win32_Share"}));
        QVERIFY(cat.first().linuxSource);
        QCOMPARE(cat.first().properties.size(), 2);
        QCOMPARE(cat.at(1).properties.size(), 1);
        // find matches the class name in any letter case.
        QVERIFY(Wmi::find(cat, QStringLiteral("win32_share")));
    }

    // Blank lines, names with a semicolon or a path, and repeated names are dropped, in first-seen
    // order, with CR LF endings accepted. isClassName rejects a quote or blank and a leading
    // digit.
    void classListAndNames() {
        put(QStringLiteral("classes.txt"),
            "Win32_Process\r\n\r\nx;DELETE\r\n../a\r\nWin32_Process\r\n_Ok1\r\n");
        QCOMPARE(Wmi::readClassList(m_tmp.filePath(QStringLiteral("classes.txt"))),
                 (QStringList{"Win32_Process", "_Ok1"}));
        QVERIFY(!Wmi::isClassName(QStringLiteral("Win32_Process\" OR 1")));
        QVERIFY(!Wmi::isClassName(QStringLiteral("1abc")));
    }

    // Lines holding {{EGENSKAB}} are repeated once per property, in catalogue order. {{KLASSE}} is
    // replaced in place with the class name.
    void scriptRepeatsPropertyLines() {
        const Wmi::Class c{QStringLiteral("Win32_BIOS"), true, {{"Name", "string"}, {"Version", "string"}}};
        QCOMPARE(Wmi::renderScript({"' {{KLASSE}}", "SELECT * FROM {{KLASSE}}",
                                    "  Echo \"{{EGENSKAB}}\" & o.{{EGENSKAB}}", "Next"},
                                   c),
                 (QStringList{"' Win32_BIOS", "SELECT * FROM Win32_BIOS", "  Echo \"Name\" & o.Name",
                              "  Echo \"Version\" & o.Version", "Next"}));
    }

    // The tree holds two processes, 42 and 7, so NumberOfProcesses is 2, and Win32_Process lists 7
    // first.
    void valuesFromAFakeMachine() {
        put(QStringLiteral("sys/proc/meminfo"), "MemTotal:       16000 kB\nMemAvailable:    8000 kB\n");
        put(QStringLiteral("sys/proc/uptime"), "100.5 50.0\n");
        put(QStringLiteral("sys/proc/cpuinfo"),
            "processor\t: 0\nvendor_id\t: GenuineTest\nmodel name\t: Test <CPU> & co\n"
            "cpu MHz\t\t: 2400.123\ncpu cores\t: 2\n\nprocessor\t: 1\nmodel name\t: x\n");
        put(QStringLiteral("sys/proc/42/status"), "Name:\tbash\nPPid:\t1\nThreads:\t1\nVmRSS:\t  10 kB\n");
        // cmdline is NUL-separated with a trailing NUL. The length 8 keeps the NULs, and
        // CommandLine joins the parts with a blank as "bash -i".
        put(QStringLiteral("sys/proc/42/cmdline"), QByteArray("bash\0-i\0", 8));
        put(QStringLiteral("sys/proc/7/status"), "Name:\tinit\nPPid:\t0\n");
        put(QStringLiteral("sys/etc/os-release"), "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian 12\"\n");
        put(QStringLiteral("sys/sys/class/dmi/id/bios_vendor"), "Testfirma\n");
        FakePlatform p;
        p.driveList = {{QStringLiteral("/"), QStringLiteral("rod"), QStringLiteral("fixed"), 100, 40,
                        QStringLiteral("ext4")}};
        const QString root = m_tmp.filePath(QStringLiteral("sys"));

        auto os = Wmi::localValues(QStringLiteral("Win32_OperatingSystem"), p, root);
        QVERIFY(os && os->size() == 1);
        QCOMPARE(get(os->first(), QStringLiteral("Caption")), QStringLiteral("Debian 12"));
        QCOMPARE(get(os->first(), QStringLiteral("TotalVisibleMemorySize")), QStringLiteral("16000"));
        QCOMPARE(get(os->first(), QStringLiteral("NumberOfProcesses")), QStringLiteral("2"));

        // The lower-case class name still matches. Two processor blocks give 2 logical processors,
        // and "2400.123" MHz becomes 2400.
        auto cpu = Wmi::localValues(QStringLiteral("win32_processor"), p, root);
        QCOMPARE(get(cpu->first(), QStringLiteral("NumberOfLogicalProcessors")), QStringLiteral("2"));
        QCOMPARE(get(cpu->first(), QStringLiteral("CurrentClockSpeed")), QStringLiteral("2400"));

        auto procs = Wmi::localValues(QStringLiteral("Win32_Process"), p, root);
        QCOMPARE(procs->size(), 2);
        QCOMPARE(get(procs->at(0), QStringLiteral("ProcessId")), QStringLiteral("7")); // numeric order
        QCOMPARE(get(procs->at(1), QStringLiteral("CommandLine")), QStringLiteral("bash -i"));
        // VmRSS of 10 kB gives WorkingSetSize 10240, that is 10 × 1024.
        QCOMPARE(get(procs->at(1), QStringLiteral("WorkingSetSize")), QStringLiteral("10240"));

        auto disks = Wmi::localValues(QStringLiteral("Win32_LogicalDisk"), p, root);
        // The drive marked "fixed" gives DriveType 3.
        QCOMPARE(get(disks->first(), QStringLiteral("DriveType")), QStringLiteral("3"));
        QCOMPARE(get(Wmi::localValues(QStringLiteral("Win32_BIOS"), p, root)->first(),
                     QStringLiteral("Manufacturer")),
                 QStringLiteral("Testfirma"));

        // Win32_Share gives no result at all, unlike the empty list that a missing tree gives for
        // a supported class.
        QVERIFY(!Wmi::localValues(QStringLiteral("Win32_Share"), p, root));
        // An empty tree gives empty values, not a crash.
        QVERIFY(Wmi::localValues(QStringLiteral("Win32_Processor"), p, m_tmp.filePath(QStringLiteral("tom")))
                    ->isEmpty());

        // valuesHtml escapes <, > and &. Both forms begin with the same note. The text form
        // follows it with a "Klasse:" line, with CR LF line ends.
        const QString html = Wmi::valuesHtml(QStringLiteral("Win32_Processor"), *cpu);
        QVERIFY(html.contains(QStringLiteral("Test &lt;CPU&gt; &amp; co")));
        QVERIFY(html.contains(QStringLiteral("Værdier fra denne Linux-maskine, ikke fra WMI")));
        QVERIFY(Wmi::valuesText(QStringLiteral("Win32_Processor"), *cpu)
                    .startsWith(QStringLiteral(
                        "Værdier fra denne Linux-maskine, ikke fra WMI\r\nKlasse: Win32_Processor\r\n")));
    }
};

QTEST_GUILESS_MAIN(TestWmi)
#include "tst_wmi.moc"
