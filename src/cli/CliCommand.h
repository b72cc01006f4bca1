#pragma once

#include <QStringList>

class QTextStream;

// One subcommand of dererez-cli. Each command's source file registers itself with a static
// CliRegistration, so a new command needs only its own file.
struct CliCommand {
    const char* name;
    const char* summary; // one Danish line for --help
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

struct CliRegistration {
    explicit CliRegistration(const CliCommand& command);
};

// The registered commands, sorted by name.
QList<CliCommand> cliCommands();
