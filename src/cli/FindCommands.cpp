// dererez-cli find: the find box's folder search (and replace) for scripts.
#include "cli/CliCommand.h"

#include "core/search/FileSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const findUsage =
    "find [--case] [--word] [--recursive] [--mask MASKE] [--replace TEKST] TEKST MAPPE...";

int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(findUsage)) << "\n";
    return 2;
}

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
    if (positional.size() < 2)
        return usageError(err, tr("Der mangler en søgetekst og en mappe."));
    const QString text = positional.takeFirst();
    if (text.isEmpty())
        return usageError(err, tr("Søgeteksten er tom."));
    QStringList folders;
    for (const QString& f : std::as_const(positional)) {
        if (!QFileInfo(f).isDir())
            return usageError(err, tr("\"%1\" er ikke en mappe.").arg(f));
        folders.append(QDir(f).absolutePath());
    }

    const Search::TextMatcher matcher(text, options);
    int rows = 0;
    for (const QString& folder : std::as_const(folders)) {
        QStringList files;
        if (!Search::folderFiles(folder, mask, recursive, files)) {
            err << tr("Mappen \"%1\" kan ikke læses.").arg(folder) << "\n";
            continue;
        }
        for (const QString& file : std::as_const(files)) {
            Search::FindRows found;
            const Search::FileOutcome o =
                Search::searchFile(file, matcher, replace ? &replacement : nullptr, found);
            if (!o.message.isEmpty())
                err << o.message << "\n";
            for (const Search::FindRow& r : std::as_const(found))
                out << r.document << ':' << r.line << ':' << r.column << ':' << r.position << ':' << r.text
                    << '\n';
            rows += int(found.size());
        }
        out.flush();
    }
    return rows > 0 ? 0 : 1;
}

const CliRegistration findCommand({"find", "find (og erstat) tekst i filerne i mapper som findboksen",
                                   &runFindCommand});

} // namespace
