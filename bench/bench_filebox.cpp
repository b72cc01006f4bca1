// The file box's copy and listing, driven from the command line so that bench/compare_filebox.sh
// can time them beside cp -r and ls -1:
//   bench_filebox paste SOURCE DESTINATION   paste-copy SOURCE (a folder or a file) into DESTINATION
//   bench_filebox list FOLDER                list FOLDER into the folder list model
#include "core/filebox/THandlinger.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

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
        const int n = engine.PasteElementer(false, args.at(2));
        std::printf("%d\n", n);
        return n == 1 ? 0 : 1;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("list")) {
        if (!engine.makeStruktur2(args.at(1), true, true))
            return 2;
        std::printf("%d\n", engine.Struktur2()->rowCount());
        return 0;
    }
    std::fprintf(stderr, "brug: bench_filebox paste KILDE DESTINATION | list MAPPE\n");
    return 2;
}
