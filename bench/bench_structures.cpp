// Loading and saving a structure file pair of 20,000 nodes, against the floor of reading the two
// files line by line twice; and loading the shipped information structures as the information box
// does (DEREREZ_BENCH_DATA names another Program/Struktur folder to compare an older data set).
// Run: bench_structures --benchmark_filter=Struktur
#include "core/structures/TStruktur.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kNodes = 20000;

struct Pair {
    QTemporaryDir dir;
    QString tree;
    QString data;
    Pair() {
        tree = dir.filePath(QStringLiteral("struktur.txt"));
        data = dir.filePath(QStringLiteral("data.txt"));
        QByteArray t, d;
        QRandomGenerator rng(20000);
        int depth = 0;
        for (int i = 0; i < kNodes; ++i) {
            // Next depth: one deeper, the same, or back up some levels, as real structures go.
            const int r = int(rng.bounded(10));
            if (i > 0 && r < 3 && depth < 8)
                ++depth;
            else if (r >= 7)
                depth = int(rng.bounded(depth + 1));
            t += QByteArray(depth, '\t') + "Element " + QByteArray::number(i) +
                 " bl\xe5"
                 "b\xe6r\r\n";
            d += QByteArray::number(i % 10) + "side" + QByteArray::number(i) + "\r\n";
        }
        QFile ft(tree), fd(data);
        if (!ft.open(QIODevice::WriteOnly) || !fd.open(QIODevice::WriteOnly))
            std::abort();
        ft.write(t);
        fd.write(d);
    }
};

Pair& pair() {
    static Pair p;
    return p;
}

void BM_StrukturLoad(benchmark::State& state) {
    Pair& p = pair();
    TStruktur t;
    t.setStrukturfile(p.tree);
    t.setDatafile(p.data);
    t.setDataOn(true);
    for (auto _ : state) {
        if (!t.HentStruktur() || t.nodeCount() != kNodes)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(t.firstNode());
    }
}
BENCHMARK(BM_StrukturLoad)->Unit(benchmark::kMillisecond);

QString shippedStructures() {
    const QString env = qEnvironmentVariable("DEREREZ_BENCH_DATA");
    return env.isEmpty() ? QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Struktur") : env;
}

// Argument: which structure, by its place in this list.
const char* const kShipped[] = {"Html5", "CSS", "JavaScript", "ASP"};

void BM_ShippedStrukturLoad(benchmark::State& state) {
    const QString name = QLatin1String(kShipped[state.range(0)]);
    TStruktur t;
    t.bindInformation(shippedStructures() + u'/' + name);
    t.setDataOn(true);
    for (auto _ : state) {
        if (!t.HentStruktur() || t.nodeCount() == 0)
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(t.firstNode());
    }
    state.SetLabel(name.toStdString());
    state.counters["nodes"] = t.nodeCount();
}
BENCHMARK(BM_ShippedStrukturLoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_StrukturSave(benchmark::State& state) {
    Pair& p = pair();
    QTemporaryDir out;
    TStruktur t;
    t.setStrukturfile(p.tree);
    t.setDatafile(p.data);
    t.setDataOn(true);
    t.HentStruktur();
    t.setStrukturfile(out.filePath(QStringLiteral("struktur.txt")));
    t.setDatafile(out.filePath(QStringLiteral("data.txt")));
    for (auto _ : state) {
        if (!t.GemStruktur())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_StrukturSave)->Unit(benchmark::kMillisecond);

// The floor: both files read line by line, each line made a string, two times over.
void BM_ReadLinesTwice(benchmark::State& state) {
    Pair& p = pair();
    for (auto _ : state) {
        qsizetype total = 0;
        for (int round = 0; round < 2; ++round) {
            for (const QString& path : {p.tree, p.data}) {
                QFile f(path);
                if (!f.open(QIODevice::ReadOnly))
                    state.SkipWithError("read failed");
                while (!f.atEnd()) {
                    const QString line = QString::fromLatin1(f.readLine());
                    total += line.size();
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadLinesTwice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
