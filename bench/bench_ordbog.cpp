// The dictionary's work on every caret move: reading the word at the caret and looking it up.
//
//   bench_ordbog [--benchmark_filter=...]
//
// 100,000 words in the 29 letter files. BM_CaretShortLine and BM_CaretEnd5MB read the word and
// look it up in a short line and at the end of a 5 MB one-line document; BM_FloorLowerBound is
// one std::lower_bound over all the words in a sorted std::vector<QString> (case-insensitive),
// the least any look-up can cost. BM_Load29Files opens the dictionary, BM_ReadLines29Files only
// reads the files' lines.
// Instructions, a figure that does not move with the machine's load:
//   valgrind --tool=callgrind --collect-atstart=no bench_ordbog --instructions=short|long|floor
// collects only the measured calls (a thousand of them); bench/compare_ordbog.sh divides.
#include "core/editor/MemoryEditor.h"
#include "core/notebooks/Dictionary.h"
#include "core/shell/TextFile.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

constexpr int wordCount = 100000;

struct Fixture {
    QTemporaryDir dir;
    QStringList words;  // every word, as written
    QStringList probes; // words to look up: stored ones with their last letter changed
    Fixture() {
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzæøå");
        QRandomGenerator rng(4711);
        QList<QStringList> byLetter(Dictionary::LetterCount);
        for (int i = 0; i < wordCount; ++i) {
            QString w;
            const int len = 4 + int(rng.bounded(8));
            for (int k = 0; k < len; ++k)
                w += letters.at(int(rng.bounded(k == 0 ? 29 : 26)));
            if (i % 3 == 0)
                w[0] = w.at(0).toUpper();
            words << w;
            byLetter[Dictionary::letterOf(w)] << w;
        }
        // Written sorted, as the program writes its lists.
        for (int n = 0; n < Dictionary::LetterCount; ++n) {
            QStringList list = byLetter.at(n);
            std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
            TextFile::writeLines(Dictionary::letterFile(dir.path(), n), list);
        }
        for (int i = 0; i < 64; ++i) {
            QString p = words.at(int(rng.bounded(wordCount)));
            p[p.size() - 1] = QChar(u'q');
            probes << p;
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

const Dictionary& dictionary() {
    static Dictionary d = [] {
        Dictionary x;
        x.open(fixture().dir.path(), false);
        return x;
    }();
    return d;
}

// One caret move: read the word, look it up.
int caretMove(const Editor& e) {
    const DictionaryReading::Word w = DictionaryReading::read(e, false);
    return int(dictionary().lookup(w.word).words.size());
}

MemoryEditor shortLine(const QString& probe) {
    MemoryEditor e(QStringLiteral("<p>Et ord som ") + probe + QStringLiteral(" i en kort linje</p>"));
    e.setCaret(13 + int(probe.size()) / 2);
    return e;
}

MemoryEditor longLine(const QString& probe) {
    QString s;
    s.reserve(5 * 1024 * 1024 + 64);
    while (s.size() < 5 * 1024 * 1024)
        s += QStringLiteral("<td>tekst i en lang linje uden linjeskift</td>");
    s += u' ' + probe;
    MemoryEditor e(s);
    e.setCaret(e.length());
    return e;
}

void BM_CaretShortLine(benchmark::State& state) {
    const MemoryEditor e = shortLine(fixture().probes.first());
    for (auto _ : state)
        benchmark::DoNotOptimize(caretMove(e));
}
BENCHMARK(BM_CaretShortLine);

void BM_CaretEnd5MB(benchmark::State& state) {
    const MemoryEditor e = longLine(fixture().probes.first());
    for (auto _ : state)
        benchmark::DoNotOptimize(caretMove(e));
}
BENCHMARK(BM_CaretEnd5MB);

std::vector<QString> sortedWords() {
    std::vector<QString> v(fixture().words.begin(), fixture().words.end());
    std::sort(v.begin(), v.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return v;
}

void BM_FloorLowerBound(benchmark::State& state) {
    const std::vector<QString> v = sortedWords();
    const QString probe = fixture().probes.first();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            std::lower_bound(v.begin(), v.end(), probe, [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            }));
}
BENCHMARK(BM_FloorLowerBound);

void BM_Load29Files(benchmark::State& state) {
    for (auto _ : state) {
        Dictionary d;
        d.open(fixture().dir.path(), false);
        benchmark::DoNotOptimize(d.wordCount());
    }
}
BENCHMARK(BM_Load29Files)->Unit(benchmark::kMillisecond);

void BM_ReadLines29Files(benchmark::State& state) {
    for (auto _ : state) {
        qsizetype n = 0;
        for (int i = 0; i < Dictionary::LetterCount; ++i)
            n += TextFile::readLines(Dictionary::letterFile(fixture().dir.path(), i)).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReadLines29Files)->Unit(benchmark::kMillisecond);

int countInstructions(const char* scenario) {
    constexpr int calls = 1000;
    const QStringList& probes = fixture().probes;
    dictionary();
    int sum = 0;
    if (std::strcmp(scenario, "floor") == 0) {
        const std::vector<QString> v = sortedWords();
        const auto less = [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        };
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < calls; ++i)
            sum += int(std::lower_bound(v.begin(), v.end(), probes.at(i % probes.size()), less) - v.begin());
        CALLGRIND_TOGGLE_COLLECT;
    } else {
        const bool isLong = std::strcmp(scenario, "long") == 0;
        std::vector<MemoryEditor> editors;
        for (const QString& p : probes)
            editors.push_back(isLong ? longLine(p) : shortLine(p));
        if (isLong)
            editors.resize(4); // 5 MB each
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < calls; ++i)
            sum += caretMove(editors.at(size_t(i) % editors.size()));
        CALLGRIND_TOGGLE_COLLECT;
    }
    std::printf("calls: %d (%d)\n", calls, sum);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--instructions=", 15) == 0)
            return countInstructions(argv[i] + 15);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
