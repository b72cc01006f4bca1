#include "cli/CliCommand.h"

#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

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

    bool faults = false;
    out << "[Linjeinformation]\n";
    for (const ScriptReportModel::Row& r : script.infoBox()->rows()) {
        faults = faults || r.icon == 10;
        out << (r.icon < 0 ? QStringLiteral("-") : QString::number(r.icon)) << '\t' << r.text << '\n';
    }
    out << "[Variabler]\n";
    for (const ScriptPairModel::Row& r : script.VariabelDis()->rows())
        out << r.name << '\t' << r.value << '\n';
    out << "[Objekter]\n";
    for (const ScriptPairModel::Row& r : script.ObjektDis()->rows())
        out << r.name << '\t' << r.value << '\n';
    return failOnFaults && faults ? 1 : 0;
}

const CliRegistration analyseCommand({"analyse", "analyser et VBScript linje for linje", &runAnalyse});

} // namespace
