// The file box's copy and listing, driven from the command line so that bench/compare_filebox.sh
// can time them beside cp -r and ls -1:
//   bench_filebox paste SOURCE DESTINATION   paste-copy SOURCE (a folder or a file) into DESTINATION
//   bench_filebox list FOLDER                list FOLDER into the folder list model
#include "core/filebox/THandlinger.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

#include <sys/resource.h>

namespace {

// Seconds of CPU (user + system, every thread) used by the process so far.
double cpuSeconds() {
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The operation's own wall and CPU seconds on stdout: the program is already running when the
// user pastes or lists, so its start-up is not part of the figure.
struct Timing {
    QElapsedTimer wall;
    double cpu = cpuSeconds();
    Timing() { wall.start(); }
    ~Timing() { std::printf("%.3f %.3f\n", double(wall.nsecsElapsed()) / 1e9, cpuSeconds() - cpu); }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    LinuxPlatform platform;
    THandlinger engine(platform, nullptr, QString());
    if (args.size() == 3 && args.at(0) == QLatin1String("paste")) {
        const QFileInfo source(args.at(1));
        engine.makeStruktur2(source.absolutePath(), false, true);
        engine.selectFile(source.absoluteFilePath());
        for (int r = 0; r < engine.Struktur2()->rowCount(); ++r)
            if (engine.Struktur2()->node(r).caption == source.fileName())
                engine.selectRow(r);
        engine.infoStruktur2();
        if (engine.CopyElementer() != 1)
            return 2;
        int n = 0;
        {
            Timing t;
            n = engine.PasteElementer(false, args.at(2));
        }
        return n == 1 ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("list")) {
        Timing t;
        return engine.makeStruktur2(args.at(1), true, true) ? 0 : 2;
    }
    std::fprintf(stderr, "brug: bench_filebox paste KILDE DESTINATION | list MAPPE\n");
    return 2;
}
