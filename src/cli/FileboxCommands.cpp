// dererez-cli list and page: the file box's folder list and the files it writes into a folder.
#include "cli/CliCommand.h"

#include "core/common/UserName.h"
#include "core/filebox/TGrundMetoder.h"
#include "core/filebox/THandlinger.h"
#include "core/filebox/TMakeStrukturer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Same translation context as the other command files.
QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const listUsage = "list MAPPE";
const char* const pageUsage = "page --kind film|musik|billeder|ny [--name NAVN] MAPPE [POST...]";

// Prints the message and the usage line; 2 is this file's exit code for bad arguments and missing
// folders or entries.
int usageError(QTextStream& err, const QString& message, const char* usage) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(usage)) << "\n";
    return 2;
}

// Prints one tab-separated row per node. A node with ID 0 gets only "0", "1" and its caption; any
// other node gets "1", icon, caption, kind letters of its extension, file-type label and size.
int runList(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usageError(err, tr("Der skal angives én mappe."), listUsage);
    // The path is made absolute and cleaned, so a relative or "a/../b" argument names the same
    // folder as its absolute form.
    const QString folder = QDir::cleanPath(QFileInfo(args.first()).absoluteFilePath());
    if (!QFileInfo(folder).isDir()) {
        err << tr("Mappen findes ikke: %1").arg(args.first()) << "\n";
        return 2;
    }
    for (const FolderListModel::Node& n : listFolderNodes(folder)) {
        if (n.rec.ID == 0) {
            out << "0\t1\t" << n.caption << "\n";
            continue;
        }
        const QString ext = TGrundMetoder::extensionOf(n.caption);
        out << "1\t" << n.icon << '\t' << n.caption << '\t' << TGrundMetoder::kindLetters(ext) << '\t'
            << TGrundMetoder::labelFiltype(n.caption) << '\t'
            << TGrundMetoder::sizeText(QFileInfo(n.rec.filnavn).size()) << "\n";
    }
    return 0;
}

// Options may come anywhere. The first plain argument is the folder and later ones are entries. An
// unknown "--" word is an error only before the folder; after it, the word becomes an entry. A
// trailing --kind or --name with no value falls through to these same rules.
int runPage(const QStringList& args, QTextStream& out, QTextStream& err) {
    int kind = -1;
    QString name, folder;
    QStringList entries;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--kind") && i + 1 < args.size()) {
            const QString k = args.at(++i);
            // -1 means --kind was not given; -2 marks an unknown word and stops at once.
            kind = k == QLatin1String("ny")         ? 0
                   : k == QLatin1String("film")     ? 1
                   : k == QLatin1String("musik")    ? 2
                   : k == QLatin1String("billeder") ? 3
                                                    : -2;
            if (kind == -2)
                return usageError(err, tr("Ukendt slags: %1").arg(k), pageUsage);
        } else if (a == QLatin1String("--name") && i + 1 < args.size()) {
            name = args.at(++i);
            // A name that UserName::check would change is refused instead of silently altered.
            if (UserName::check(name) != name)
                return usageError(err, tr("Navnet kan ikke bruges: %1").arg(name), pageUsage);
        } else if (a.startsWith(QLatin1String("--")) && folder.isEmpty()) {
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a), pageUsage);
        } else if (folder.isEmpty()) {
            folder = a;
        } else {
            entries.append(a);
        }
    }
    if (kind < 0 || folder.isEmpty())
        return usageError(err, tr("Der mangler --kind eller en mappe."), pageUsage);
    folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QFileInfo(folder).isDir()) {
        err << tr("Mappen findes ikke: %1").arg(folder) << "\n";
        return 2;
    }
    // Only a new file (kind 0) needs --name; the list kinds fall back to ListPages' default name
    // below.
    if (kind == 0 && name.isEmpty())
        return usageError(err, tr("En ny fil skal have et navn (--name)."), pageUsage);
    QStringList files;
    for (const QString& e : entries) {
        // An entry is a name in the folder, never a path out of it.
        const QString path = TGrundMetoder::joinPath(folder, e);
        // An entry must pass UserName::check unchanged and exist inside the folder. Folders among
        // the entries are accepted but not passed on; only files are.
        if (UserName::check(e) != e || !TGrundMetoder::entryExists(path)) {
            err << tr("Findes ikke i mappen: %1").arg(e) << "\n";
            return 2;
        }
        if (!QFileInfo(path).isDir())
            files.append(e);
    }
    // A film, music or picture list with no files after that filtering exits with 1.
    if (kind > 0 && files.isEmpty()) {
        err << tr("Der er ikke valgt en fil.") << "\n";
        return 1;
    }
    if (name.isEmpty())
        name = ListPages::defaultName(ListPages::Kind(kind));
    QString error;
    // The written file's path comes back on success; an empty string means failure, with the
    // reason in error.
    const QString written = THandlinger::writeTextFile(folder, name, kind, files, &error);
    if (written.isEmpty()) {
        err << error << "\n";
        return 1;
    }
    out << written << "\n";
    return 0;
}

// Registering at static initialisation is what puts list and page into cliCommands().
const CliRegistration listCommand({"list", "vis en mappe som filboksens liste", &runList});
const CliRegistration pageCommand({"page", "skriv en ny fil eller en film-, musik- eller billedliste",
                                   &runPage});

} // namespace
