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
#include <cstring>
#include <memory>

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
    explicit ReportWriter(QIODevice* device) : m_device(device) { grow(kPiece); }
    ~ReportWriter() override { flush(); }
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;

    bool sawFault() const { return m_fault; }

    void text(QStringView t) {
        room(t.size());
        m_out = put(m_out, t);
    }
    void row(int icon, QStringView label, QStringView value) override {
        m_fault = m_fault || icon == 10;
        room(16 + label.size() + value.size());
        // A local end pointer: the compiler cannot keep a member in a register across char stores.
        char* out = m_out;
        if (icon < 0)
            *out++ = '-';
        else
            out = std::to_chars(out, out + 12, icon).ptr;
        *out++ = '\t';
        out = put(out, label);
        out = put(out, value);
        m_out = put(out, u'\n');
    }
    void pair(const ScriptPairModel::Row& r) {
        room(2 + r.name.size() + r.value.size());
        char* out = put(m_out, r.name);
        out = put(out, u'\t');
        out = put(out, r.value);
        m_out = put(out, u'\n');
    }
    void flush() {
        if (m_out != m_buf.get())
            m_device->write(m_buf.get(), m_out - m_buf.get());
        m_out = m_buf.get();
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;

    // Room for the UTF-8 of `units` UTF-16 units (at most three bytes each, and one held back by the
    // encoder): what is written so far goes out first when it would not fit.
    void room(qsizetype units) {
        const qsizetype need = 3 * units + 4;
        if (m_end - m_out >= need)
            return;
        flush();
        if (m_end - m_out < need)
            grow(need);
    }
    void grow(qsizetype size) {
        m_buf.reset(new char[size_t(size)]);
        m_out = m_buf.get();
        m_end = m_out + size;
    }
    // Script text is nearly always ASCII: it is copied four units at a time. From the first
    // surrogate on, text goes through the one encoder; after a piece that ends in a high surrogate
    // the next goes through it too, so that a pair cut between two pieces is joined and a lone one
    // is marked as in a stream encoded in one go.
    char* put(char* out, char16_t c) {
        if (m_heldSurrogate)
            return put(out, QStringView(&c, 1));
        *out++ = char(c);
        return out;
    }
    char* put(char* out, QStringView t) {
        const char16_t* p = t.utf16();
        const qsizetype n = t.size();
        qsizetype i = 0;
        if (!m_heldSurrogate) {
            for (; i + 4 <= n; i += 4) {
                quint64 four;
                std::memcpy(&four, p + i, sizeof four);
                if (four & 0xff80ff80ff80ff80ULL)
                    break;
                out[0] = char(p[i]);
                out[1] = char(p[i + 1]);
                out[2] = char(p[i + 2]);
                out[3] = char(p[i + 3]);
                out += 4;
            }
            for (; i < n && p[i] < 0x80; ++i)
                *out++ = char(p[i]);
        }
        return i < n ? putOther(out, t.sliced(i)) : out;
    }
    // Text from a unit that is not ASCII on: Danish letters and the like take two or three bytes;
    // from a surrogate on, the text goes through the one encoder.
    Q_NEVER_INLINE char* putOther(char* out, QStringView t) {
        qsizetype i = 0;
        for (; i < t.size() && !m_heldSurrogate; ++i) {
            const char16_t c = t[i].unicode();
            if (c < 0x80) {
                *out++ = char(c);
            } else if (c < 0x800) {
                *out++ = char(0xc0 | (c >> 6));
                *out++ = char(0x80 | (c & 0x3f));
            } else if (QChar::isSurrogate(c)) {
                break;
            } else {
                *out++ = char(0xe0 | (c >> 12));
                *out++ = char(0x80 | ((c >> 6) & 0x3f));
                *out++ = char(0x80 | (c & 0x3f));
            }
        }
        if (i < t.size()) {
            out = m_encoder.appendToBuffer(out, t.sliced(i));
            m_heldSurrogate = t.back().isHighSurrogate();
        }
        return out;
    }

    QIODevice* m_device;
    std::unique_ptr<char[]> m_buf;
    char* m_out = nullptr;
    char* m_end = nullptr;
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
    if (text.contains(u'\r'))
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
