// dererez-cli find: the find box's folder search (and replace) for scripts.
#include "cli/CliCommand.h"

#include "core/search/FileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

#include <malloc.h>

namespace {

// Looks the text up under the "dererez-cli" translation context, so the Danish source text comes
// back when no translation is loaded.
QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const findUsage =
    "find [--case] [--word] [--recursive] [--mask MASKE] [--replace TEKST] TEKST MAPPE...";

// Prints the message, then the usage line, to err and returns 2, the exit code for a bad command
// line.
int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(findUsage)) << "\n";
    return 2;
}

// Writes the rows as UTF-8 straight to the stream's device. The rows of one line share its text,
// and a long line with many hits would otherwise be converted again for every row.
class RowWriter {
public:
    // Flushing the stream first matters because rows bypass it and go straight to its device: text
    // already queued in the QTextStream would otherwise come out after them.
    explicit RowWriter(QTextStream& out) : m_out(out) { m_out.flush(); }
    ~RowWriter() { flush(); }

    void write(const Search::FindRow& r) {
        // Consecutive rows with the same document name reuse one UTF-8 conversion, so a file with
        // many hits converts its name once.
        if (r.document != m_document) {
            m_document = r.document;
            m_documentUtf8 = r.document.toUtf8();
        }
        // Compares the data pointer and size, not the characters: rows that share one QString's
        // data reuse its UTF-8, while an equal text held in other memory is only converted again.
        if (r.text.constData() != m_text.constData() || r.text.size() != m_text.size()) {
            m_text = r.text;
            m_textUtf8 = r.text.toUtf8();
        }
        // Each row is "document:line:column:position:text", for example "/home/a/x.vbs:3:5:40:Dim
        // y".
        m_buffer += m_documentUtf8;
        m_buffer += ':';
        m_buffer += QByteArray::number(r.line);
        m_buffer += ':';
        m_buffer += QByteArray::number(r.column);
        m_buffer += ':';
        m_buffer += QByteArray::number(r.position);
        m_buffer += ':';
        // Above 64 KiB of UTF-8, and only when the stream has a device: the buffer with this row's
        // prefix is flushed first, so the prefix still comes before the text, and the newline then
        // starts the next buffer.
        if (m_textUtf8.size() > (1 << 16) && m_out.device()) {
            // A long line goes out as it is, not copied into the buffer first.
            flush();
            m_out.device()->write(m_textUtf8);
            m_buffer += '\n';
            return;
        }
        m_buffer += m_textUtf8;
        m_buffer += '\n';
        // The buffer goes out once it reaches 1 MiB, so memory stays bounded however many rows one
        // folder gives.
        if (m_buffer.size() >= 1 << 20)
            flush();
    }
    void flush() {
        if (m_buffer.isEmpty())
            return;
        // A stream with no device gets the bytes decoded back to a QString and written through the
        // stream.
        if (QIODevice* d = m_out.device())
            d->write(m_buffer);
        else
            m_out << QString::fromUtf8(m_buffer);
        m_buffer.resize(0); // keeps its memory
    }

private:
    QTextStream& m_out;
    QString m_document, m_text;
    QByteArray m_documentUtf8, m_textUtf8, m_buffer;
};

// Exit code 2 for a bad command line, 0 when at least one row was found, 1 when none was. A word
// not starting with "--" is positional anywhere, "--" makes all later words positional, and --mask
// or --replace given as the last word, with no value, is reported as an unknown option.
int runFindCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    Search::Options options;
    bool recursive = false;
    QString mask = QStringLiteral("*.*");
    QString replacement;
    bool replace = false;
    QStringList positional;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (optionsEnded || !a.startsWith(QLatin1String("--"))) {
            positional.append(a);
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--case")) {
            options.matchCase = true;
        } else if (a == QLatin1String("--word")) {
            options.wholeWord = true;
        } else if (a == QLatin1String("--recursive")) {
            recursive = true;
        } else if (a == QLatin1String("--mask") && i + 1 < args.size()) {
            mask = args.at(++i);
        } else if (a == QLatin1String("--replace") && i + 1 < args.size()) {
            replacement = args.at(++i);
            replace = true;
        } else {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a));
        }
    }
    // The first positional word is the search text and the rest are folders, so at least one
    // folder is required.
    if (positional.size() < 2)
        return usageError(err, tr("Der mangler en søgetekst og en mappe."));
    const QString text = positional.takeFirst();
    if (text.isEmpty())
        return usageError(err, tr("Søgeteksten er tom."));
    QStringList folders;
    // Every folder is checked before the search starts, so one bad name fails the command with no
    // rows written.
    for (const QString& f : std::as_const(positional)) {
        if (!QFileInfo(f).isDir())
            return usageError(err, tr("\"%1\" er ikke en mappe.").arg(f));
        folders.append(QDir(f).absolutePath());
    }

    // Long lines make large short-lived strings; keeping freed memory in the process spares the
    // kernel mapping and clearing fresh pages for each of them.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // One matcher, built from the text and options, serves every file of every folder.
    const Search::TextMatcher matcher(text, options);
    RowWriter writer(out);
    int rows = 0;
    for (const QString& folder : std::as_const(folders)) {
        const bool listed = Search::forEachFile(
            folder, mask, recursive, [&](int folderFd, const char* name, const QString& path) {
                Search::FindRows found;
                const Search::FileOutcome o = Search::searchFileAt(folderFd, name, path, matcher,
                                                                   replace ? &replacement : nullptr, found);
                if (!o.message.isEmpty()) {
                    writer.flush(); // messages keep their place among the rows
                    err << o.message << "\n";
                    err.flush();
                }
                for (const Search::FindRow& r : std::as_const(found))
                    writer.write(r);
                // Found rows are counted whether or not a replacement was made, and the count
                // decides the exit code.
                rows += int(found.size());
                return true;
            });
        // A folder that cannot be listed gets a message on err and the walk goes on with the next
        // folder; it does not change the exit code by itself.
        if (!listed) {
            writer.flush();
            err << tr("Mappen \"%1\" kan ikke læses.").arg(folder) << "\n";
            err.flush();
        }
    }
    writer.flush();
    return rows > 0 ? 0 : 1;
}

// Registers the command as "find" with its help text when the program's static objects are set up.
const CliRegistration findCommand({"find", "find (og erstat) tekst i filerne i mapper som findboksen",
                                   &runFindCommand});

} // namespace
