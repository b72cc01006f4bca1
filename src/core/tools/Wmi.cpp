/*
 * Answers a fixed set of WMI class names with values gathered on Linux from /proc, /sys and /etc,
 * Qt's system information and the Platform. localValues maps a class name, ignoring case, to one
 * collector. Each collector returns instances as ordered name/value pairs, and root lets the files
 * come from another tree. readCatalogue and readClassList parse the class files, and renderScript
 * expands script templates from a Class. valuesText and valuesHtml format gathered instances as
 * CRLF text or an HTML page.
 */
#include "core/tools/Wmi.h"

#include "core/common/WebText.h"
#include "core/shell/TextFile.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QThread>

namespace Wmi {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Wmi", text);
}

// A small file of /proc, /sys or /etc; empty when missing. Capped: these files are tiny, and a
// fake tree must not make us read without end.
QByteArray readSmall(const QString& path, qint64 cap = 1 << 20) {
    // A missing or unreadable file gives an empty array, so every field drawn from it becomes
    // empty.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads up to cap bytes, or to end of file when it is shorter.
    return f.read(cap);
}

QString readLine(const QString& path) {
    // Only the first line is kept, trimmed; later lines are ignored.
    return QString::fromUtf8(readSmall(path, 4096)).section(u'\n', 0, 0).trimmed();
}

// "Key: value" lines (/proc/meminfo, /proc/cpuinfo blocks, /proc/<pid>/status).
QList<QPair<QString, QString>> keyValues(const QString& text, QChar sep = u':') {
    QList<QPair<QString, QString>> out;
    for (const QString& line : text.split(u'\n')) {
        // i > 0 skips lines without the separator and lines that begin with it. The split is at
        // the first separator, so "a: b: c" gives "a" and "b: c".
        const int i = line.indexOf(sep);
        if (i > 0)
            out.append({line.left(i).trimmed(), line.mid(i + 1).trimmed()});
    }
    return out;
}

// The first matching key wins; a missing key gives an empty string.
QString value(const QList<QPair<QString, QString>>& kv, const QString& key) {
    for (const auto& [k, v] : kv)
        if (k == key)
            return v;
    return {};
}

// "12345 kB" -> "12345".
QString kb(const QString& v) {
    // Takes everything before the first space; an empty value stays empty.
    return v.section(u' ', 0, 0);
}

QString osRelease(const QString& root, const QString& key) {
    for (const auto& [k, v] :
         keyValues(QString::fromUtf8(readSmall(root + QStringLiteral("etc/os-release"))), u'=')) {
        if (k == key) {
            QString s = v;
            // One character is dropped from each end whenever the value starts with a quote, so
            // PRETTY_NAME="My OS 1" gives My OS 1.
            if (s.size() >= 2 && (s.startsWith(u'"') || s.startsWith(u'\'')))
                s = s.mid(1, s.size() - 2);
            return s;
        }
    }
    return {};
}

QString wmiTime(const QDateTime& t) {
    // Fourteen digits of local time followed by ".000000"; the fraction is always zero and no UTC
    // offset is added.
    return t.toString(QStringLiteral("yyyyMMddHHmmss.000000"));
}

QStringList processIds(const QString& root) {
    // Only all-digit names are kept, and they are sorted as numbers, so "10" comes after "9".
    QStringList ids = QDir(root + QStringLiteral("proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    ids = ids.filter(digits);
    std::sort(ids.begin(), ids.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    return ids;
}

QList<Instance> operatingSystem(const QString& root) {
    const auto mem = keyValues(QString::fromUtf8(readSmall(root + QStringLiteral("proc/meminfo"))));
    Instance i;
    i.append({QStringLiteral("Caption"), osRelease(root, QStringLiteral("PRETTY_NAME"))});
    i.append({QStringLiteral("CSName"), QSysInfo::machineHostName()});
    i.append({QStringLiteral("Manufacturer"), osRelease(root, QStringLiteral("NAME"))});
    i.append({QStringLiteral("Version"), readLine(root + QStringLiteral("proc/sys/kernel/osrelease"))});
    i.append({QStringLiteral("OSArchitecture"), QSysInfo::currentCpuArchitecture()});
    i.append({QStringLiteral("TotalVisibleMemorySize"), kb(value(mem, QStringLiteral("MemTotal")))});
    i.append({QStringLiteral("FreePhysicalMemory"), kb(value(mem, QStringLiteral("MemAvailable")))});
    i.append({QStringLiteral("TotalVirtualMemorySize"), kb(value(mem, QStringLiteral("SwapTotal")))});
    i.append({QStringLiteral("FreeVirtualMemory"), kb(value(mem, QStringLiteral("SwapFree")))});
    // The first field of proc/uptime is seconds since boot. If the file is missing or unreadable,
    // this gives 0 and an empty LastBootUpTime.
    const double up = QString::fromUtf8(readSmall(root + QStringLiteral("proc/uptime"), 256))
                          .section(u' ', 0, 0)
                          .toDouble();
    i.append({QStringLiteral("LastBootUpTime"),
              up > 0 ? wmiTime(QDateTime::currentDateTime().addSecs(-qint64(up))) : QString()});
    i.append({QStringLiteral("LocalDateTime"), wmiTime(QDateTime::currentDateTime())});
    i.append({QStringLiteral("NumberOfProcesses"), QString::number(processIds(root).size())});
    return {i};
}

QList<Instance> processor(const QString& root) {
    // The first block of /proc/cpuinfo describes the processor; the blocks count the logical ones.
    const QString info = QString::fromUtf8(readSmall(root + QStringLiteral("proc/cpuinfo"), 4 << 20));
    // Blocks are separated by blank lines, and SkipEmptyParts drops a trailing empty part.
    // Example: eight processor blocks give NumberOfLogicalProcessors 8.
    const QStringList blocks = info.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    if (blocks.isEmpty())
        return {};
    const auto kv = keyValues(blocks.first());
    Instance i;
    i.append({QStringLiteral("DeviceID"), QStringLiteral("CPU0")});
    i.append({QStringLiteral("Name"), value(kv, QStringLiteral("model name"))});
    i.append({QStringLiteral("Manufacturer"), value(kv, QStringLiteral("vendor_id"))});
    // "2400.000" becomes "2400"; the fraction is cut, not rounded.
    i.append({QStringLiteral("CurrentClockSpeed"), value(kv, QStringLiteral("cpu MHz")).section(u'.', 0, 0)});
    const QString maxKHz =
        readLine(root + QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    i.append({QStringLiteral("MaxClockSpeed"),
              maxKHz.isEmpty() ? QString() : QString::number(maxKHz.toLongLong() / 1000)});
    i.append({QStringLiteral("NumberOfCores"), value(kv, QStringLiteral("cpu cores"))});
    i.append({QStringLiteral("NumberOfLogicalProcessors"), QString::number(blocks.size())});
    i.append({QStringLiteral("Architecture"), QSysInfo::currentCpuArchitecture()});
    return {i};
}

QList<Instance> processes(const QString& root) {
    QList<Instance> out;
    for (const QString& pid : processIds(root)) {
        const QString dir = root + QStringLiteral("proc/") + pid + u'/';
        const auto status =
            keyValues(QString::fromUtf8(readSmall(dir + QStringLiteral("status"), 64 * 1024)));
        if (status.isEmpty())
            continue; // the process ended meanwhile
        QByteArray cmd = readSmall(dir + QStringLiteral("cmdline"), 64 * 1024);
        // The arguments are NUL-separated; they become single spaces, and the trailing one is
        // trimmed when the line is added.
        cmd.replace('\0', ' ');
        Instance i;
        i.append({QStringLiteral("ProcessId"), pid});
        i.append({QStringLiteral("Name"), value(status, QStringLiteral("Name"))});
        i.append({QStringLiteral("ParentProcessId"), value(status, QStringLiteral("PPid"))});
        i.append({QStringLiteral("ThreadCount"), value(status, QStringLiteral("Threads"))});
        const QString rss = kb(value(status, QStringLiteral("VmRSS")));
        i.append({QStringLiteral("WorkingSetSize"),
                  rss.isEmpty() ? QString() : QString::number(rss.toLongLong() * 1024)});
        // The exe link's target, or empty when it cannot be read, as for other users' processes.
        i.append({QStringLiteral("ExecutablePath"), QFileInfo(dir + QStringLiteral("exe")).symLinkTarget()});
        i.append({QStringLiteral("CommandLine"), QString::fromUtf8(cmd).trimmed()});
        out.append(i);
    }
    return out;
}

QList<Instance> logicalDisks(Platform& platform) {
    QList<Instance> out;
    for (const Platform::Drive& d : platform.drives()) {
        // Maps the Platform's drive kind to a DriveType number; any kind not listed, including
        // fixed disks, gets 3.
        const int type = d.kind == QLatin1String("removable") ? 2
                         : d.kind == QLatin1String("network") ? 4
                         : d.kind == QLatin1String("cdrom")   ? 5
                         : d.kind == QLatin1String("ram")     ? 6
                                                              : 3;
        out.append({{QStringLiteral("DeviceID"), d.root},
                    {QStringLiteral("VolumeName"), d.label},
                    {QStringLiteral("DriveType"), QString::number(type)},
                    {QStringLiteral("Size"), QString::number(d.bytesTotal)},
                    {QStringLiteral("FreeSpace"), QString::number(d.bytesFree)}});
    }
    return out;
}

QString dmi(const QString& root, const char* name) {
    return readLine(root + QStringLiteral("sys/class/dmi/id/") + QString::fromLatin1(name));
}

QList<Instance> bios(const QString& root) {
    // bios_version fills three properties; one instance is returned even when every dmi file is
    // missing.
    return {{{QStringLiteral("Manufacturer"), dmi(root, "bios_vendor")},
             {QStringLiteral("Name"), dmi(root, "bios_version")},
             {QStringLiteral("SMBIOSBIOSVersion"), dmi(root, "bios_version")},
             {QStringLiteral("Version"), dmi(root, "bios_version")},
             {QStringLiteral("ReleaseDate"), dmi(root, "bios_date")}}};
}

QList<Instance> computerSystem(const QString& root, Platform& platform) {
    const auto mem = keyValues(QString::fromUtf8(readSmall(root + QStringLiteral("proc/meminfo"))));
    const QString total = kb(value(mem, QStringLiteral("MemTotal")));
    return {{{QStringLiteral("Name"), QSysInfo::machineHostName()},
             {QStringLiteral("Manufacturer"), dmi(root, "sys_vendor")},
             {QStringLiteral("Model"), dmi(root, "product_name")},
             {QStringLiteral("SystemType"), QSysInfo::currentCpuArchitecture()},
             {QStringLiteral("NumberOfLogicalProcessors"), QString::number(QThread::idealThreadCount())},
             {QStringLiteral("TotalPhysicalMemory"),
              total.isEmpty() ? QString() : QString::number(total.toLongLong() * 1024)},
             {QStringLiteral("UserName"), platform.userName()}}};
}

QList<Instance> environment(Platform& platform) {
    QList<Instance> out;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList keys = env.keys();
    // Sorted so the output order does not depend on the environment's order; each instance repeats
    // the user name.
    keys.sort();
    for (const QString& k : keys)
        out.append({{QStringLiteral("Name"), k},
                    {QStringLiteral("VariableValue"), env.value(k)},
                    {QStringLiteral("UserName"), platform.userName()}});
    return out;
}

} // namespace

bool isClassName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A C-style identifier of at most 200 characters.
    return name.size() <= 200 && re.match(name).hasMatch();
}

QList<Class> readCatalogue(const QString& path) {
    QList<Class> out;
    QSet<QString> seen;
    bool inClass = false;
    // A line with a non-empty first tab field starts a class and must have exactly two fields. A
    // line starting with a tab adds a property to the last accepted class, and needs exactly three
    // fields with a non-empty third.
    for (const QString& line : TextFile::readLines(path)) {
        // Only a # in the first column marks a comment; an indented # line is parsed.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList f = line.split(u'\t');
        if (!f.first().isEmpty()) {
            inClass = false;
            // Example: "Win32_BIOS\tlinux" adds a class with its flag set. A later "win32_bios\tx"
            // is a duplicate by lower case and is skipped, and inClass stays false, so its
            // property lines are dropped too.
            if (f.size() != 2 || !isClassName(f.at(0)) || seen.contains(f.at(0).toLower()))
                continue;
            seen.insert(f.at(0).toLower());
            out.append({f.at(0), f.at(1).trimmed() == QLatin1String("linux"), {}});
            inClass = true;
        } else if (inClass && f.size() == 3 && isClassName(f.at(1)) && !f.at(2).trimmed().isEmpty()) {
            out.last().properties.append({f.at(1), f.at(2).trimmed()});
        }
    }
    return out;
}

// A linear search ignoring case; the pointer stays valid only while the catalogue list is
// unchanged.
const Class* find(const QList<Class>& catalogue, const QString& name) {
    for (const Class& c : catalogue)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

QStringList classNames(const QList<Class>& catalogue) {
    QStringList out;
    for (const Class& c : catalogue)
        out << c.name;
    return out;
}

QStringList readClassList(const QString& path) {
    QStringList out;
    for (const QString& line : TextFile::readLines(path)) {
        const QString name = line.trimmed();
        // Duplicates are removed only when they match exactly; names differing in case are both
        // kept.
        if (isClassName(name) && !out.contains(name))
            out << name;
    }
    return out;
}

QStringList renderScript(const QStringList& templateLines, const Class& cls) {
    QStringList out;
    for (const QString& line : templateLines) {
        QString l = line;
        // The class placeholder is replaced first. A line holding the property placeholder is
        // emitted once per property, so a class with no properties drops that line entirely.
        l.replace(QStringLiteral("{{KLASSE}}"), cls.name);
        if (l.contains(QStringLiteral("{{EGENSKAB}}"))) {
            for (const Property& p : cls.properties)
                out << QString(l).replace(QStringLiteral("{{EGENSKAB}}"), p.name);
        } else {
            out << l;
        }
    }
    return out;
}

std::optional<QList<Instance>> localValues(const QString& className, Platform& platform,
                                           const QString& root) {
    // The root is made to end with '/', so collectors can append "proc/..." directly; an empty
    // root becomes "/".
    const QString r = root.endsWith(u'/') ? root : root + u'/';
    const QString n = className.toLower();
    if (n == QLatin1String("win32_operatingsystem"))
        return operatingSystem(r);
    if (n == QLatin1String("win32_processor"))
        return processor(r);
    if (n == QLatin1String("win32_process"))
        return processes(r);
    if (n == QLatin1String("win32_logicaldisk"))
        return logicalDisks(platform);
    if (n == QLatin1String("win32_bios"))
        return bios(r);
    if (n == QLatin1String("win32_computersystem"))
        return computerSystem(r, platform);
    if (n == QLatin1String("win32_environment"))
        return environment(platform);
    // nullopt marks a class with no collector. A known class can still return an empty list, such
    // as processor with no cpuinfo.
    return std::nullopt;
}

QString valuesHeading() {
    return tr("Værdier fra denne Linux-maskine, ikke fra WMI");
}

QString valuesText(const QString& className, const QList<Instance>& instances) {
    QStringList lines{valuesHeading(), tr("Klasse: %1").arg(className), QString()};
    for (const Instance& i : instances) {
        for (const auto& [k, v] : i)
            lines << k + QStringLiteral(": ") + v;
        lines << QString(40, u'-');
    }
    // Each instance ends with a rule of 40 dashes, and lines are joined with CRLF plus a final
    // CRLF.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString valuesHtml(const QString& className, const QList<Instance>& instances) {
    using WebText::htmlEscape;
    QStringList l{
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"da\">"),
        QStringLiteral("<head><meta charset=\"utf-8\"><title>%1</title></head>").arg(htmlEscape(className)),
        QStringLiteral("<body>"),
        QStringLiteral("<h1>%1</h1>").arg(htmlEscape(valuesHeading())),
        QStringLiteral("<h2>%1</h2>").arg(htmlEscape(className))};
    for (const Instance& i : instances) {
        l << QStringLiteral("<table border=\"1\">");
        for (const auto& [k, v] : i)
            l << QStringLiteral("<tr><th>%1</th><td>%2</td></tr>").arg(htmlEscape(k), htmlEscape(v));
        l << QStringLiteral("</table><br>");
    }
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString noSourceText(const QString& className) {
    return tr("Klassen %1 har ingen kilde på Linux; scriptet er til Windows.").arg(className);
}

} // namespace Wmi
