#include "cli/CliCommand.h"

#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringBuilder>
#include <QTextStream>

#include <charconv>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const analyseUsage =
    "analyse [--workspace MAPPE] [--line N] [--only-faults] [--hide-not-analysed] [--fail-on-faults] FIL";

int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(analyseUsage)) << "\n";
    return 2;
}

// The report goes out in large pieces: neither field by field through the stream nor gathered whole.
class ReportWriter {
public:
    explicit ReportWriter(QTextStream& out) : m_out(out) { m_pending.reserve(kPiece + 4096); }

    void text(QStringView t) {
        m_pending += t;
        written();
    }
    void row(const ScriptReportModel::Row& r) {
        if (r.icon < 0) {
            m_pending += u'-';
        } else {
            char digits[12];
            const char* end = std::to_chars(digits, digits + sizeof digits, r.icon).ptr;
            m_pending += QLatin1String(digits, end);
        }
        m_pending += u'\t' % r.text % u'\n';
        written();
    }
    void pair(const ScriptPairModel::Row& r) {
        m_pending += r.name % u'\t' % r.value % u'\n';
        written();
    }
    void flush() {
        m_out << m_pending;
        m_pending.resize(0);
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;
    void written() {
        if (m_pending.size() >= kPiece)
            flush();
    }
    QTextStream& m_out;
    QString m_pending;
};

// The values structure's folder: the workspace's when one is named, else the shipped data.
QString scriptFolder(const QString& workspace) {
    if (!workspace.isEmpty()) {
        LinuxPlatform platform;
        return Workspace(platform, workspace).strukturdir();
    }
    return Workspace::shippedProgramDir() + QStringLiteral("/Script/");
}

int runAnalyse(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString workspace, file;
    int line = 0;
    bool onlyFaults = false, hideNotAnalysed = false, failOnFaults = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--workspace") && i + 1 < args.size()) {
            workspace = args.at(++i);
        } else if (a == QLatin1String("--line") && i + 1 < args.size()) {
            bool ok = false;
            line = args.at(++i).toInt(&ok);
            if (!ok || line < 1)
                return usageError(err, tr("Ugyldigt linjenummer: %1").arg(args.at(i)));
        } else if (a == QLatin1String("--only-faults")) {
            onlyFaults = true;
        } else if (a == QLatin1String("--hide-not-analysed")) {
            hideNotAnalysed = true;
        } else if (a == QLatin1String("--fail-on-faults")) {
            failOnFaults = true;
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a));
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return usageError(err, tr("Der mangler en fil."));

    TextFile::Decoded doc;
    QString error;
    if (!QFileInfo(file).isFile() || !TextFile::read(file, doc, &error)) {
        err << (error.isEmpty() ? tr("Filen \"%1\" kan ikke læses.").arg(file) : error) << "\n";
        return 2;
    }
    // Every line end (CR LF, CR, LF) ends a line.
    QString text = doc.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    MemoryEditor editor(text);
    if (line > editor.lineCount()) {
        err << tr("Linje %1 findes ikke: filen har %2 linjer.").arg(line).arg(editor.lineCount()) << "\n";
        return 2;
    }

    const QString folder = scriptFolder(workspace);
    const QString treeFile = folder + QStringLiteral("ValuesStruktur.txt");
    const QString dataFile = folder + QStringLiteral("ValuesData.txt");
    if (!QFileInfo(treeFile).isFile() || !QFileInfo(dataFile).isFile()) {
        err << tr("Der mangler en strukturfil.") << " (" << treeFile << ", " << dataFile << ")\n";
        return 2;
    }
    TStruktur values;
    values.setStrukturfile(treeFile);
    values.setDatafile(dataFile);
    values.setDataOn(true);
    if (!values.HentStruktur() && !values.lastError().isEmpty())
        err << values.lastError() << "\n";

    TwinScript script;
    script.setMessageHandler([&err](const QString& m) { err << m << "\n"; });
    script.setStrukturValues(&values);
    script.KunFejlInfo = onlyFaults;
    script.IkkeNonAna = hideNotAnalysed;
    script.setEditor(&editor);

    ReportWriter report(out);
    bool faults = false;
    auto row = [&](const ScriptReportModel::Row& r) {
        faults = faults || r.icon == 10;
        report.row(r);
    };
    report.text(u"[Linjeinformation]\n");
    if (line > 0) {
        // Only the rows of the line asked for are left in the report.
        script.registerAll(line - 1);
        for (const ScriptReportModel::Row& r : script.infoBox()->rows())
            row(r);
    } else {
        // A whole script's rows are written as they come rather than kept.
        script.infoBox()->setSink(row);
        script.registerAll(-1);
        script.infoBox()->setSink({});
    }
    report.text(u"[Variabler]\n");
    for (const ScriptPairModel::Row& r : script.VariabelDis()->rows())
        report.pair(r);
    report.text(u"[Objekter]\n");
    for (const ScriptPairModel::Row& r : script.ObjektDis()->rows())
        report.pair(r);
    report.flush();
    return failOnFaults && faults ? 1 : 0;
}

const CliRegistration analyseCommand({"analyse", "analyser et VBScript linje for linje", &runAnalyse});

} // namespace
