#include "cli/CliCommand.h"

#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QStringConverter>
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

// The report, encoded to UTF-8 straight into one kept buffer that goes out in pieces of about
// 64 KB: no row becomes a string of its own.
class ReportWriter : public ScriptReportSink {
public:
    explicit ReportWriter(QIODevice* device) : m_device(device), m_buf(kPiece, Qt::Uninitialized) {}
    ~ReportWriter() override { flush(); }
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    bool sawFault() const { return m_fault; }

    void text(QStringView t) { put(t); }
    void row(int icon, QStringView label, QStringView value) override {
        m_fault = m_fault || icon == 10;
        room(16);
        char* out = m_buf.data() + m_used;
        if (icon < 0)
            *out++ = '-';
        else
            out = std::to_chars(out, out + 12, icon).ptr;
        *out++ = '\t';
        m_used = out - m_buf.data();
        put(label);
        put(value);
        put(u"\n");
    }
    void pair(const ScriptPairModel::Row& r) {
        put(r.name);
        put(u"\t");
        put(r.value);
        put(u"\n");
    }
    void flush() {
        if (m_used > 0)
            m_device->write(m_buf.constData(), m_used);
        m_used = 0;
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;

    // Room for n more bytes: what is written so far goes out when the buffer would grow past a piece.
    void room(qsizetype n) {
        if (m_used + n <= m_buf.size())
            return;
        flush();
        if (n > m_buf.size())
            m_buf.resize(n);
    }
    void put(QStringView t) {
        // UTF-8 takes at most three bytes for a UTF-16 unit, and the encoder may add a held-back one.
        room(3 * t.size() + 4);
        char* out = m_buf.data() + m_used;
        qsizetype i = 0;
        if (!m_heldSurrogate) {
            for (; i < t.size() && t[i].unicode() < 0x80; ++i)
                *out++ = char(t[i].unicode());
        }
        if (i < t.size()) {
            // Script text is nearly always ASCII; the rest goes through the one encoder, which also
            // joins a surrogate pair cut between two pieces.
            out = m_encoder.appendToBuffer(out, t.sliced(i));
            m_heldSurrogate = t.back().isHighSurrogate();
        }
        m_used = out - m_buf.data();
    }

    QIODevice* m_device;
    QByteArray m_buf;
    qsizetype m_used = 0;
    QStringEncoder m_encoder{QStringEncoder::Utf8};
    bool m_heldSurrogate = false;
    bool m_fault = false;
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

    out.flush();
    ReportWriter report(out.device());
    report.text(u"[Linjeinformation]\n");
    if (line > 0) {
        // Only the rows of the line asked for are left in the report.
        script.registerAll(line - 1);
        for (const ScriptReportModel::Row& r : script.infoBox()->rows())
            report.row(r.icon, r.text, {});
    } else {
        // A whole script's rows are written as they come rather than kept.
        script.setReportSink(&report);
        script.registerAll(-1);
        script.setReportSink(nullptr);
    }
    report.text(u"[Variabler]\n");
    for (const ScriptPairModel::Row& r : script.VariabelDis()->rows())
        report.pair(r);
    report.text(u"[Objekter]\n");
    for (const ScriptPairModel::Row& r : script.ObjektDis()->rows())
        report.pair(r);
    report.flush();
    return failOnFaults && report.sawFault() ? 1 : 0;
}

const CliRegistration analyseCommand({"analyse", "analyser et VBScript linje for linje", &runAnalyse});

} // namespace
