// dererez-cli: the program's logic for scripts and CI, without windows.
#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {

// A function-local static, so a CliRegistration in any file's static initialization finds the list
// built whatever order the files are initialized in.
QList<CliCommand>& registry() {
    static QList<CliCommand> commands;
    return commands;
}

QString usage() {
    QString text = QStringLiteral("Brug: dererez-cli KOMMANDO [TILVALG] ...\n\nKommandoer:\n");
    for (const CliCommand& c : cliCommands())
        text +=
            QStringLiteral("  %1%2\n").arg(QString::fromUtf8(c.name), -13).arg(QString::fromUtf8(c.summary));
    text += QStringLiteral("  %1vis denne hjælp\n").arg(QStringLiteral("--help"), -13);
    text += QStringLiteral("  %1vis programmets version\n").arg(QStringLiteral("--version"), -13);
    return text;
}

} // namespace

CliRegistration::CliRegistration(const CliCommand& command) {
    registry().append(command);
}

// A sorted copy of the registry, so help and command lookup do not depend on the order commands
// registered in.
QList<CliCommand> cliCommands() {
    QList<CliCommand> out = registry();
    std::sort(out.begin(), out.end(),
              [](const CliCommand& a, const CliCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    return out;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dererez-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DEREREZ_VERSION));
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        out << usage();
        // With no arguments the help is still printed, but the exit code is 2, as for a usage
        // error; --help and -h exit with 0.
        return args.isEmpty() ? 2 : 0;
    }
    if (args.first() == QLatin1String("--version")) {
        out << "dererez-cli " << QCoreApplication::applicationVersion() << "\n";
        return 0;
    }
    for (const CliCommand& c : cliCommands())
        if (args.first() == QLatin1String(c.name))
            return c.run(args.mid(1), out, err);
    err << QStringLiteral("Ukendt kommando: %1\n").arg(args.first()) << usage();
    return 2;
}
