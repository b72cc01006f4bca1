// dererez-cli: the program's logic for scripts and CI, without windows.
#include "cli/HtmlCommands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {
const char* const usage = "Brug: dererez-cli KOMMANDO [TILVALG] ...\n"
                          "\n"
                          "Kommandoer:\n"
                          "  tag          vis html-koden ved en position i en fil\n"
                          "  check        kontroller en html-fil for koder og slutkoder\n"
                          "  --help       vis denne hjælp\n"
                          "  --version    vis programmets version\n";
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dererez-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DEREREZ_VERSION));
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        out << QString::fromUtf8(usage);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "dererez-cli " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    }
    if (args.first() == QLatin1String("tag"))
        return runTagCommand(args.mid(1), out, err);
    if (args.first() == QLatin1String("check"))
        return runCheckCommand(args.mid(1), out, err);
    err << QStringLiteral("Ukendt kommando: %1\n").arg(args.first()) << QString::fromUtf8(usage);
    return 2;
}
