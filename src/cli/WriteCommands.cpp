/*
 * Runs one registered box command against a document held in memory and prints the result.
 * runWrite splits the arguments into options, the box and command, and KEY=VALUE pairs. It then
 * finds the box among those added by WriteBoxRegistration objects and loads the document into a
 * MemoryEditor with '\n' line ends. A Tinfotag holding the shipped reference lists and a
 * ScriptedPrompter go to the runner through a WriteContext. The take methods of WriteRequest
 * record each key they read, so after the runner any key it did not read, or any message it left
 * in the prompter, turns into an error.
 */
#include "cli/WriteCommand.h"

#include "cli/CliCommand.h"
#include "core/editor/MemoryEditor.h"
#include "core/html/HtmlPaths.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const writeUsage = "write BOKS KOMMANDO [--doc FIL] [--caret N] [--settings FIL] [--text FIL] "
                               "[NØGLE=VÆRDI]...";

// A function-local static, so a WriteBoxRegistration in another file's static initialization finds
// the list built, whatever order the files are initialized in.
QList<WriteBox>& boxes() {
    static QList<WriteBox> list;
    return list;
}

// A sorted copy is used, so the usage text lists boxes by name whatever order they registered in.
QString boxList() {
    QList<WriteBox> sorted = boxes();
    std::sort(sorted.begin(), sorted.end(),
              [](const WriteBox& a, const WriteBox& b) { return std::strcmp(a.name, b.name) < 0; });
    QString text;
    for (const WriteBox& b : sorted)
        text += QStringLiteral("  %1: %2\n").arg(QString::fromUtf8(b.name), QString::fromUtf8(b.commands));
    return text;
}

// TextFile's own error is shown when it gives one; a path that is not a file gets the generic
// message.
bool readFile(const QString& file, QString& text, QTextStream& err) {
    TextFile::Decoded doc;
    QString error;
    if (!QFileInfo(file).isFile() || !TextFile::read(file, doc, &error)) {
        err << (error.isEmpty() ? tr("Filen \"%1\" kan ikke læses.").arg(file) : error) << "\n";
        return false;
    }
    text = doc.text;
    return true;
}

// The document's text with every line end (CR LF, CR, LF) as '\n'.
QString unixLines(QString text) {
    // CR LF is replaced first: the other order would turn "\r\n" into "\n\n". For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

int runWrite(const QStringList& args, QTextStream& out, QTextStream& err) {
    WriteRequest request;
    qint64 caret = 0;
    QStringList positional;
    // The first two arguments that are not options are the box and the command; every later one
    // must be a KEY=VALUE pair.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--doc") && hasValue) {
            request.docFile = args.at(++i);
        } else if (a == QLatin1String("--settings") && hasValue) {
            request.settingsFile = args.at(++i);
        } else if (a == QLatin1String("--text") && hasValue) {
            request.textFile = args.at(++i);
            request.hasText = true;
        } else if (a == QLatin1String("--caret") && hasValue) {
            bool ok = false;
            caret = args.at(++i).toLongLong(&ok);
            // Only a negative or unreadable position fails here; the upper bound is checked once
            // the document length is known.
            if (!ok || caret < 0)
                return writeUsageError(err, tr("Ugyldig position: %1").arg(args.at(i)));
        } else if (a.startsWith(QLatin1String("--"))) {
            return writeUsageError(err, tr("Ukendt tilvalg: %1").arg(a));
        } else if (positional.size() < 2) {
            positional.append(a);
        } else {
            const qsizetype eq = a.indexOf(u'=');
            // eq is -1 when there is no '=' and 0 for an empty key as in "=x"; both are rejected,
            // while "k=" gives key k an empty value.
            if (eq <= 0)
                return writeUsageError(err, tr("Forventede NØGLE=VÆRDI: %1").arg(a));
            request.values.append({a.left(eq), a.mid(eq + 1)});
        }
    }
    if (positional.size() < 2)
        return writeUsageError(err, tr("Der mangler en boks og en kommando."));
    request.box = positional.at(0);
    request.command = positional.at(1);

    const WriteBox* box = nullptr;
    // The loop does not stop at the first match, so if two boxes share a name the last one
    // registered is used.
    for (const WriteBox& b : boxes())
        if (request.box == QLatin1String(b.name))
            box = &b;
    if (!box)
        return writeUsageError(err, tr("Ukendt boks: %1").arg(request.box));

    QString text;
    // Without --doc the document is empty, and --caret can then only be 0.
    if (!request.docFile.isEmpty() && !readFile(request.docFile, text, err))
        return 2;
    // The settings and text files are only checked to exist here; reading them is left to the
    // runner.
    for (const QString& f : {request.settingsFile, request.textFile})
        if (!f.isEmpty() && !QFileInfo(f).isFile()) {
            err << tr("Filen \"%1\" kan ikke læses.").arg(f) << "\n";
            return 2;
        }
    MemoryEditor editor(unixLines(text));
    // A caret equal to the length is allowed and places it at the end of the document.
    if (caret > editor.length())
        return writeUsageError(
            err, tr("Positionen %1 ligger efter dokumentets slutning (%2).").arg(caret).arg(editor.length()));
    editor.setCaret(int(caret));

    Tinfotag taginf;
    // Reference lists come from the shipped program folder, not from a workspace.
    taginf.loadReferenceLists(HtmlPaths::fromProgramDir(Workspace::shippedProgramDir()));
    taginf.setEditor(&editor);
    ScriptedPrompter prompter;
    WriteContext context{editor, taginf, prompter, out, err};

    const int code = box->run(request, context);
    // The runner has already written its usage error, so leftover keys are not reported on top of
    // it.
    if (code == 2)
        return 2;
    // Unread keys are an error even when the runner succeeded, and nothing of the document is
    // printed.
    if (const QStringList left = request.leftover(); !left.isEmpty())
        return writeUsageError(err, tr("Ukendt nøgle: %1").arg(left.join(QLatin1String(", "))));
    // A message left in the prompter gives exit code 1 even when the runner returned 0.
    if (code == 1 || !prompter.messages.isEmpty()) {
        err << prompter.messages.join(u'\n') << "\n";
        return 1;
    }
    if (!context.printed)
        out << "Caret: " << editor.cursorPosition() << "\n" << editor.text();
    return 0;
}

const CliRegistration reg({"write", "kør en boks' kommando på et dokument i hukommelsen", &runWrite});

} // namespace

bool WriteRequest::has(const QString& key) const {
    return std::any_of(values.cbegin(), values.cend(), [&](const auto& p) { return p.first == key; });
}

// The last pair wins: with a=1 and a=2, take("a") gives "2". The key is marked as taken even when
// it is absent, so leftover never reports it.
QString WriteRequest::take(const QString& key, const QString& fallback) {
    QString value = fallback;
    for (const auto& p : values)
        if (p.first == key)
            value = p.second;
    if (!m_taken.contains(key))
        m_taken.append(key);
    return value;
}

// An absent key is still marked as taken and gives the fallback, with ok left alone. "1" gives
// true, "0" false, and anything else, such as "yes", gives false with *ok set to false. ok is
// never set to true, so the caller must start it at true.
bool WriteRequest::takeFlag(const QString& key, bool fallback, bool* ok) {
    if (!has(key)) {
        take(key);
        return fallback;
    }
    const QString v = take(key);
    if (v == QLatin1String("1"))
        return true;
    if (v != QLatin1String("0"))
        *ok = false;
    return false;
}

// The value is trimmed first, so " 42 " gives 42. "4x", or a number too large for qint64, gives
// the fallback with *ok set to false.
qint64 WriteRequest::takeNumber(const QString& key, qint64 fallback, bool* ok) {
    if (!has(key)) {
        take(key);
        return fallback;
    }
    const QString v = take(key).trimmed();
    bool good = false;
    const qint64 n = v.toLongLong(&good);
    if (!good) {
        *ok = false;
        return fallback;
    }
    return n;
}

// Each key that was never taken is listed once, in order of first appearance: for b=1 a=2 b=3 with
// none taken, the result is "b, a".
QStringList WriteRequest::leftover() const {
    QStringList out;
    for (const auto& p : values)
        if (!m_taken.contains(p.first) && !out.contains(p.first))
            out.append(p.first);
    return out;
}

WriteBoxRegistration::WriteBoxRegistration(const WriteBox& box) {
    boxes().append(box);
}

// Besides the message and the usage line, the text lists every registered box with its commands.
int writeUsageError(QTextStream& err, const QString& message) {
    err << message << "\n"
        << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(writeUsage)) << "\n"
        << tr("Bokse og kommandoer:") << "\n"
        << boxList();
    return 2;
}
