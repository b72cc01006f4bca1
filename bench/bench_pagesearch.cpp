// The information box's page search over 2,000 pages, against grep -rliw on the same folder; and
// over the pages of the shipped Html5, CSS and JavaScript structures (DEREREZ_BENCH_DATA names
// another Program/Struktur folder to compare an older data set).
#include "ui/structures/PageSearch.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds the page folder once per process: the static QTemporaryDir lives until the program ends,
// and `made` makes every later call return the same 2,000 files, so the writing is never inside a
// timed loop after the first call.
QString folder() {
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        // Pages side0.html to side1999.html, each with a UTF-8 head and twelve identical
        // paragraphs, so every page costs the search the same to read.
        for (int i = 0; i < 2000; ++i) {
            QFile f(dir.filePath(QStringLiteral("side%1.html").arg(i)));
            f.open(QIODevice::WriteOnly);
            QByteArray page("<!DOCTYPE html>\n<html lang=\"da\">\n<head><meta "
                            "charset=\"utf-8\"><title>Side</title></head>\n<body>\n");
            for (int p = 0; p < 12; ++p)
                page += "<p>En kode skrives mellem mindre end og st\xc3\xb8rre end, og attributter "
                        "st\xc3\xa5r efter navnet.</p>\n";
            // Every seventh page (i = 0, 7, 14, … 1995) holds the searched word, so 286 of the
            // 2,000 pages are hits and the rest must be read through without a match.
            if (i % 7 == 0)
                page += "<p>Her n\xc3\xa6vnes ordet Blokelement.</p>\n";
            page += "</body>\n</html>\n";
            f.write(page);
        }
    }
    return dir.path();
}

// Calling folder() before the loop keeps the first call's file writing out of the timing; only the
// hit count goes to DoNotOptimize, so the search itself cannot be dropped.
void BM_PageSearch(benchmark::State& state) {
    const QString dir = folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(PageSearch::search(dir, QStringLiteral("blokelement")).size());
}
BENCHMARK(BM_PageSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration is three searches in a row, Html5, CSS and JavaScript, so the time reported is
// their sum.
void BM_ShippedPageSearch(benchmark::State& state) {
    const QString env = qEnvironmentVariable("DEREREZ_BENCH_DATA");
    // DEREREZ_SOURCE_DATA_DIR is pasted onto "/Struktur" at compile time; an empty or unset
    // environment variable falls back to it.
    const QString root = env.isEmpty() ? QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Struktur") : env;
    for (auto _ : state)
        for (const char* s : {"Html5", "CSS", "JavaScript"})
            benchmark::DoNotOptimize(
                PageSearch::search(root + u'/' + QLatin1String(s) + QStringLiteral("/tekstfiler"),
                                   QStringLiteral("element"))
                    .size());
}
BENCHMARK(BM_ShippedPageSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The grep baseline: -r walks the folder, -l prints each matching file name once, -i ignores case
// and -w needs a whole word, over the same 2,000 pages; a fresh process each iteration counts
// grep's start-up too.
void BM_GrepRecursiveWord(benchmark::State& state) {
    const QString dir = folder();
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral("grep"), {QStringLiteral("-rliw"), QStringLiteral("blokelement"), dir});
        // -1 waits with no time limit, so a slow run is measured in full instead of being cut off
        // at QProcess's default timeout.
        p.waitForFinished(-1);
        benchmark::DoNotOptimize(p.readAllStandardOutput().size());
    }
}
// Real time matters here above all: grep's work is done in a child process, whose CPU time the
// benchmark thread would not see.
BENCHMARK(BM_GrepRecursiveWord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The application object exists before any benchmark runs, so QProcess and the other Qt classes
// have one for the whole run.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
