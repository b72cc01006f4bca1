// libFuzzer target of dererez-cli's tag and check commands: the input is split on NUL bytes into
// the command ("tag" when the first part starts with 't', else "check"), its arguments, and last
// the contents of the document. An argument "@" stands for the document's path. Whatever the
// arguments, the command ends with 0, 1 or 2, says what went wrong only on the error stream, and
// gives the same output twice.
#include "cli/CliCommand.h"
#include "cli/HtmlCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The registry lives in the program's main; here the commands are called directly.
CliRegistration::CliRegistration(const CliCommand&) {}

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

struct Run {
    int code = 0;
    QString out, err;
};

Run run(bool tag, const QStringList& args) {
    Run r;
    QTextStream out(&r.out), err(&r.err);
    r.code = tag ? runTagCommand(args, out, err) : runCheckCommand(args, out, err);
    out.flush();
    err.flush();
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "dererez-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Every path the arguments name is kept inside one scratch folder, the working folder while the
    // command runs (libFuzzer reads its corpus relative to its own).
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-cliargs-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    check(made);
    static const QString home = QDir::currentPath();

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<QByteArray> parts = input.split('\0');
    if (parts.size() < 2)
        return 0;
    const bool tag = parts.takeFirst().startsWith('t');
    const QByteArray document = parts.takeLast();
    const QString docPath = dir + QStringLiteral("/doc.html");
    {
        QFile f(docPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(document) != document.size())
            return 0;
    }
    QStringList args;
    for (const QByteArray& p : std::as_const(parts)) {
        QString a = QString::fromLocal8Bit(p);
        if (a == QLatin1String("@"))
            a = docPath;
        else if (a.startsWith(u'/') || a.startsWith(u'~'))
            a = dir + a; // outside paths (/proc, /dev) are no part of what is tested
        a.replace(QStringLiteral(".."), QStringLiteral("__"));
        args << a;
    }

    check(QDir::setCurrent(dir));
    const Run first = run(tag, args);
    const Run second = run(tag, args);
    check(QDir::setCurrent(home));
    if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
        fprintf(stderr, "[%d]\n%s[err]\n%s", first.code, qPrintable(first.out), qPrintable(first.err));
    check(first.code == 0 || first.code == 1 || first.code == 2);
    if (first.code == 2) {
        check(first.out.isEmpty() && !first.err.isEmpty());
    } else {
        check(first.err.isEmpty());
        if (tag) {
            // Six lines; the last character is printed as it is, a line end too.
            const qsizetype last = first.out.lastIndexOf(QLatin1String("\nLastChar: "));
            check(first.out.startsWith(QLatin1String("CurPos: ")) && last > 0 &&
                  first.out.left(last).count(u'\n') == 4 && first.out.size() - last == 13);
        }
    }
    check(second.code == first.code && second.out == first.out && second.err == first.err);
    return 0;
}
