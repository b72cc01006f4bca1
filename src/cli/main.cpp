// dererez-cli: the program's logic for scripts and CI, without windows.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {
const char* const usage = "Brug: dererez-cli KOMMANDO [TILVALG] ...\n"
                          "\n"
                          "Kommandoer:\n"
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
    err << QStringLiteral("Ukendt kommando: %1\n").arg(args.first()) << QString::fromUtf8(usage);
    return 2;
}
