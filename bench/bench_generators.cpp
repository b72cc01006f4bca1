// "Udskriv hjemmeside" of a 10,000-piece playlist into a new document, beside opening the saved
// page: the program's document path from bytes to an editable editor.
#include "core/generators/Playlist.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"
#include "platform/Allocator.h"
#include "ui/editor/ScintillaEditor.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const Playlist& playlist() {
    static const Playlist list = [] {
        Playlist p;
        p.musicBase = QStringLiteral("/home/bruger/Musik/");
        for (int d = 0; d < 100; ++d)
            for (int f = 0; f < 100; ++f) {
                const QString title =
                    QStringLiteral("Sang %1 blåbærgrød").arg(d * 100 + f, 5, 10, QChar(u'0'));
                p.urls << QStringLiteral("Mappe %1 æøå/").arg(d, 3, 10, QChar(u'0')) + title +
                              QStringLiteral(".mp3");
                p.titles << title;
            }
        return p;
    }();
    return list;
}

// Until editable: the window is shown and has painted once with the text in it.
void settle(ScintillaEditor& e) {
    e.show();
    QCoreApplication::processEvents();
    e.repaint();
    benchmark::DoNotOptimize(e.lineCount());
}

void BM_WritePlaylistPage(benchmark::State& state) {
    Tinfotag taginf; // the program's one instance
    for (auto _ : state) {
        ScintillaEditor e;
        e.resize(900, 700);
        e.setDocumentType(QStringLiteral(".html"));
        taginf.setEditor(&e);
        playlist().write(taginf);
        settle(e);
        taginf.setEditor(nullptr);
    }
}
BENCHMARK(BM_WritePlaylistPage)->Unit(benchmark::kMillisecond);

// Opening the saved page: read the file, decode, fill the editor.
void BM_OpenSavedPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("side.html"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(playlist().pageText().toUtf8());
    f.close();
    for (auto _ : state) {
        ScintillaEditor e;
        e.resize(900, 700);
        e.setDocumentType(QStringLiteral(".html"));
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        TextFile::Encoding enc;
        e.loadDocumentUtf8(TextFile::decodeToUtf8(in.readAll(), enc));
        settle(e);
    }
}
BENCHMARK(BM_OpenSavedPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The program's own start-up setting: its document paths are what is measured.
    Allocator::keepDocumentBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
