/*
 * Implements the tag and check commands on one HTML file. Both load the file into a MemoryEditor,
 * load the reference lists from a workspace or the shipped data, attach the editor to a Tinfotag,
 * and set the caret or selection before asking it anything. tag calls GetTag and prints the
 * PosData fields; check calls ReadStructure, runs the requested checks and prints the indented
 * structure tree. Exit codes are 2 for bad arguments or an unreadable file, and otherwise 0, or 1
 * from check when --fail-on-findings is given and the last check found something.
 */
#include "cli/HtmlCommands.h"
#include "cli/CliCommand.h"

#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

struct Common {
    QString workspace;
    QString file;
};

// The code lists: the workspace's when one is named, else the data shipped with the program.
HtmlPaths listPaths(const QString& workspace) {
    // A named workspace supplies its own code lists; otherwise the lists come from the program's
    // shipped folder.
    if (!workspace.isEmpty()) {
        LinuxPlatform platform;
        return HtmlPaths::fromWorkspace(Workspace(platform, workspace));
    }
    return HtmlPaths::fromProgramDir(Workspace::shippedProgramDir());
}

// Rejects non-numbers and negatives, "-1" included, and leaves out untouched on failure.
bool parseInt(const QString& s, int& out) {
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok || v < 0)
        return false;
    out = v;
    return true;
}

bool loadDocument(const QString& file, MemoryEditor& editor, QTextStream& err) {
    TextFile::Decoded doc;
    QString error;
    // The isFile test comes first, so a missing file or a folder gets the plain message; an error
    // text from TextFile::read is shown in preference when it gives one.
    if (!QFileInfo(file).isFile() || !TextFile::read(file, doc, &error)) {
        err << (error.isEmpty() ? tr("Filen \"%1\" kan ikke læses.").arg(file) : error) << "\n";
        return false;
    }
    editor.setText(doc.text);
    return true;
}

int usageError(QTextStream& err, const QString& message, const char* usage) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(usage)) << "\n";
    return 2;
}

const char* const tagUsage = "tag [--workspace MAPPE] --caret N FIL";
const char* const checkUsage =
    "check [--workspace MAPPE] [--selection START:LÆNGDE] [--run KONTROL]... [--fail-on-findings] FIL\n"
    "Kontroller: unknown-codes, unknown-attributes, missing-end-codes, too-many-end-codes, attributes";

} // namespace

// Takes exactly one file, so a second positional word is an unknown option, and --caret is
// required.
int runTagCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString workspace, file;
    int caret = -1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--workspace") && i + 1 < args.size()) {
            workspace = args.at(++i);
        } else if (a == QLatin1String("--caret") && i + 1 < args.size()) {
            if (!parseInt(args.at(++i), caret))
                return usageError(err, tr("Ugyldig position: %1").arg(args.at(i)), tagUsage);
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a), tagUsage);
        } else {
            file = a;
        }
    }
    if (file.isEmpty() || caret < 0)
        return usageError(err, tr("Der mangler en fil eller en position."), tagUsage);

    MemoryEditor editor;
    if (!loadDocument(file, editor, err))
        return 2;
    // The caret may equal the length, at the very end of the text; only positions past it are
    // refused.
    if (caret > editor.length())
        return usageError(
            err, tr("Positionen %1 ligger efter dokumentets slutning (%2).").arg(caret).arg(editor.length()),
            tagUsage);
    // Lists are loaded and the editor attached before the caret is set and GetTag reads the
    // position.
    Tinfotag taginf;
    taginf.loadReferenceLists(listPaths(workspace));
    taginf.setEditor(&editor);
    editor.setCaret(caret);
    taginf.GetTag();
    const TPosData& p = taginf.PosData;
    // One "Name: value" line per PosData field, with CurPos shown by name.
    out << "CurPos: " << cursorPosName(p.CurPos) << "\n"
        << "Attribut: " << p.Attribut << "\n"
        << "cssKode: " << p.cssKode << "\n"
        << "Tag: " << p.Tag << "\n"
        << "PosIndex: " << p.PosIndex << "\n"
        << "LastChar: " << p.LastChar << "\n";
    return 0;
}

int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString workspace, file;
    QList<HtmlStructure::Check> checks;
    bool failOnFindings = false;
    int selStart = 0, selLength = 0;
    bool hasSelection = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--workspace") && i + 1 < args.size()) {
            workspace = args.at(++i);
        } else if (a == QLatin1String("--selection") && i + 1 < args.size()) {
            // START:LENGTH, for example "10:5" selects 5 characters from position 10; "10" or
            // "10:5:1" is refused.
            const QStringList parts = args.at(++i).split(u':');
            if (parts.size() != 2 || !parseInt(parts.at(0), selStart) || !parseInt(parts.at(1), selLength))
                return usageError(err, tr("Ugyldig markering: %1").arg(args.at(i)), checkUsage);
            hasSelection = true;
        } else if (a == QLatin1String("--run") && i + 1 < args.size()) {
            HtmlStructure::Check c;
            if (!HtmlStructure::checkFromName(args.at(++i), c))
                return usageError(err, tr("Ukendt kontrol: %1").arg(args.at(i)), checkUsage);
            // Checks run in the order given, and a check named twice runs twice.
            checks << c;
        } else if (a == QLatin1String("--fail-on-findings")) {
            failOnFindings = true;
        } else if (a.startsWith(QLatin1String("--")) || !file.isEmpty()) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a), checkUsage);
        } else {
            file = a;
        }
    }
    if (file.isEmpty())
        return usageError(err, tr("Der mangler en fil."), checkUsage);

    MemoryEditor editor;
    if (!loadDocument(file, editor, err))
        return 2;
    // The sum is taken in qint64 so a large start plus length cannot overflow int; a selection
    // ending exactly at the document's end is allowed.
    if (hasSelection && qint64(selStart) + selLength > editor.length())
        return usageError(err,
                          tr("Markeringen %1:%2 ligger uden for dokumentet (%3).")
                              .arg(selStart)
                              .arg(selLength)
                              .arg(editor.length()),
                          checkUsage);
    Tinfotag taginf;
    taginf.loadReferenceLists(listPaths(workspace));
    taginf.setEditor(&editor);
    // Without --selection the selection is set to 0:0.
    editor.setSelection(selStart, selLength);
    taginf.ReadStructure();

    HtmlStructure::CheckResult last;
    // Only the last check's result is kept; it alone gives the status line and the exit code.
    for (const HtmlStructure::Check c : std::as_const(checks))
        last = taginf.runCheck(c);
    // The tree goes to the stream in blocks of lines: a large page has tens of thousands of nodes.
    QString block;
    constexpr qsizetype blockSize = 1 << 14;
    // The extra 1024 characters leave room for the line that pushes a block over 16 Ki characters,
    // so the block rarely reallocates.
    block.reserve(blockSize + 1024);
    for (const auto& node : taginf.structure().nodes()) {
        HtmlStructure::appendIndentedNodeText(block, node.depth, node.text);
        block += u'\n';
        if (block.size() >= blockSize) {
            out << block;
            block.truncate(0);
        }
    }
    out << block;
    // The status line appears only when at least one check ran.
    if (!checks.isEmpty())
        out << "Status: " << last.status << "\n";
    return failOnFindings && last.count > 0 ? 1 : 0;
}

namespace {
const CliRegistration tagCommand({"tag", "vis html-koden ved en position i en fil", &runTagCommand});
const CliRegistration checkCommand({"check", "kontroller en html-fil for koder og slutkoder",
                                    &runCheckCommand});
} // namespace
