/*
 * Implements playlist, which builds a play-list web page from files under a base folder and prints
 * it to out. Options fill in the Playlist; exactly one file source is taken: --all, --files-from
 * LISTE, or file arguments. The base is set and checked before files are added, and addFiles must
 * report nothing before pageText is asked for. Exit codes are 2 for bad arguments or an unreadable
 * list file, 1 for messages from the base check or from adding files, or an empty page, and 0 when
 * the page is written.
 */
#include "cli/CliCommand.h"

#include "core/generators/Playlist.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

int usage(QTextStream& err, const QString& message) {
    err << message << "\n"
        << tr("Brug: dererez-cli playlist [--video] [--name TEKST] --base MAPPE (--all | --files-from LISTE "
              "| FIL...)")
        << "\n";
    return 2;
}

// One file name a line; names are bytes on disk, decoded as the file system does.
bool readList(const QString& path, QStringList& files) {
    // Lines may end in LF or CR LF, and empty lines are skipped.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray all = f.readAll();
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            files << QFile::decodeName(line);
    }
    return true;
}

int runPlaylist(const QStringList& args, QTextStream& out, QTextStream& err) {
    Playlist list;
    bool all = false, haveBase = false;
    QString base, fromList;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // A value option given as the last word has no value and so falls through to the
        // unknown-option error.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--video")) {
            list.type = Playlist::Type::Video;
        } else if (a == QLatin1String("--all")) {
            all = true;
        } else if (a == QLatin1String("--name") && hasValue) {
            list.name = args.at(++i);
        } else if (a == QLatin1String("--base") && hasValue) {
            base = args.at(++i);
            haveBase = true;
        } else if (a == QLatin1String("--files-from") && hasValue) {
            fromList = args.at(++i);
        } else if (a == QLatin1String("--")) {
            files += args.mid(i + 1);
            break;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage(err, tr("Ukendt tilvalg: %1").arg(a));
        } else {
            files << a;
        }
    }
    if (!haveBase)
        return usage(err, tr("Der mangler --base."));
    // Exactly one source must be given: --all together with files, for example, is refused. An
    // empty --files-from value counts as not given.
    if (int(all) + int(!fromList.isEmpty()) + int(!files.isEmpty()) != 1)
        return usage(err, tr("Angiv enten --all, --files-from eller filer."));

    list.setBase(base);
    // The base is checked before any list is read, so a bad base fails with no file touched.
    if (const QStringList m = list.checkBase(); !m.isEmpty()) {
        err << m.join(u'\n') << "\n";
        return 1;
    }
    if (all) {
        files = Playlist::allFiles(list.base(), list.type);
    } else if (!fromList.isEmpty() && !readList(fromList, files)) {
        err << tr("Filen \"%1\" kan ikke læses.").arg(fromList) << "\n";
        return 2;
    }
    // Messages from adding files are joined one per line and give exit code 1, so no page is
    // written.
    if (const QStringList m = list.addFiles(files); !m.isEmpty()) {
        err << m.join(u'\n') << "\n";
        return 1;
    }
    const QString text = list.pageText();
    if (text.isEmpty()) {
        err << Playlist::emptyMessage() << "\n";
        return 1;
    }
    out << text;
    return 0;
}

const CliRegistration reg({"playlist", "skriv hjemmesiden med en afspilningsliste", &runPlaylist});

} // namespace
