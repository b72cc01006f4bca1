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
    script.registerAll(line > 0 ? line - 1 : -1);

    // A whole script's report has a few rows for every line: it is gathered and written at once.
    const QList<ScriptReportModel::Row>& rows = script.infoBox()->rows();
    QString report;
    report.reserve(64 + rows.size() * 24);
    bool faults = false;
    report += u"[Linjeinformation]\n";
    for (const ScriptReportModel::Row& r : rows) {
        faults = faults || r.icon == 10;
        if (r.icon < 0) {
            report += u'-';
        } else {
            char digits[12];
            const char* end = std::to_chars(digits, digits + sizeof digits, r.icon).ptr;
            report += QLatin1String(digits, end);
        }
        report += u'\t' % r.text % u'\n';
    }
    auto pairs = [&report](const ScriptPairModel* list) {
        for (const ScriptPairModel::Row& r : list->rows())
            report += r.name % u'\t' % r.value % u'\n';
    };
    report += u"[Variabler]\n";
    pairs(script.VariabelDis());
    report += u"[Objekter]\n";
    pairs(script.ObjektDis());
    out << report;
    return failOnFaults && faults ? 1 : 0;
}

const CliRegistration analyseCommand({"analyse", "analyser et VBScript linje for linje", &runAnalyse});

} // namespace
