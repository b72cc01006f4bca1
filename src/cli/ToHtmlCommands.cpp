// dererez-cli to-html: a text or rich-text file as the HTML output box shows it.
#include "cli/CliCommand.h"

#include "core/editor/TextToHtml.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace {

// Every command file has its own copy of tr, so all of them translate under the one "dererez-cli"
// context.
QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

// Shown after every usage error that runToHtml reports.
const char* const usage = "to-html [--rtf] [--font NAVN] [--size N] FIL";

// Lines written through one buffer that is kept, in pieces of about 64 KB: a page of many short
// lines costs a few writes.
class BufferedLines {
public:
    // One piece is reserved up front, so the buffer does not grow until a line pushes it past
    // 65536 bytes.
    explicit BufferedLines(QIODevice* device) : m_device(device) { m_buf.reserve(kPiece); }
    // The destructor writes what is left of the last piece when runToHtml returns, on the failure
    // path as well as on success.
    ~BufferedLines() { flush(); }
    BufferedLines(const BufferedLines&) = delete;
    BufferedLines& operator=(const BufferedLines&) = delete;

    void line(QByteArrayView utf8) {
        m_buf += utf8;
        m_buf += '\n';
        // The check runs after the line is added, so a single line longer than 64 KB is still
        // written whole.
        if (m_buf.size() >= kPiece)
            flush();
    }
    // Empties the buffer after writing it, so an empty buffer writes nothing and a second flush,
    // as from the destructor, adds no output.
    void flush() {
        if (!m_buf.isEmpty())
            m_device->write(m_buf);
        m_buf.resize(0);
    }

private:
    static constexpr qsizetype kPiece = 1 << 16;
    QIODevice* m_device;
    QByteArray m_buf;
};

int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(usage)) << "\n";
    // Exit code 2 marks a usage error for every command in this program.
    return 2;
}

int runToHtml(const QStringList& args, QTextStream& out, QTextStream& err) {
    bool forceRtf = false;
    TextToHtml::PlainFont font;
    QString file;
    // A --font or --size with no value after it falls through to the unknown-option branch,
    // because it starts with "--".
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--rtf")) {
            forceRtf = true;
        } else if (a == QLatin1String("--font") && i + 1 < args.size()) {
            font.family = args.at(++i);
            if (font.family.trimmed().isEmpty())
                return usageError(err, tr("Ugyldigt fontnavn: \"%1\"").arg(font.family));
        } else if (a == QLatin1String("--size") && i + 1 < args.size()) {
            bool ok = false;
            const double size = args.at(++i).toDouble(&ok);
            // The accepted range is above 0 and up to 1638: "12.5" passes, while "0", "-3", "nan",
            // "inf" and "2000" are rejected.
            if (!ok || !std::isfinite(size) || size <= 0 || size > 1638)
                return usageError(err, tr("Ugyldig størrelse: %1").arg(args.at(i)));
            font.pointSize = size;
        } else if ((a.startsWith(QLatin1String("--")) && a != QLatin1String("--")) || !file.isEmpty()) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a));
        } else if (a == QLatin1String("--") && i + 1 < args.size() && file.isEmpty()) {
            file = args.at(++i);
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return usageError(err, tr("Der mangler en fil."));
    QString error;
    // Lines go out as they are made; an unreadable file fails before the first.
    out.flush();
    BufferedLines lines(out.device());
    // The file is read as RTF when --rtf is given or when isRtfName says so for its name.
    if (!TextToHtml::convertFile(
            file, forceRtf || TextToHtml::isRtfName(file), font,
            [&lines](QByteArrayView line) { lines.line(line); }, &error)) {
        // Line ends in the message become "\n", so a carriage return does not overwrite the text
        // on a terminal.
        err << error.replace(u'\r', u'\n') << "\n";
        return 2;
    }
    return 0;
}

// A static object: it adds the command to the registry in main.cpp before main runs.
const CliRegistration toHtmlCommand({"to-html", "omskriv en tekst- eller rtf-fil til html", &runToHtml});

} // namespace
