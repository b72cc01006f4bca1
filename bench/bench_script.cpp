// The VBScript analyzer on a 50,004-line script: the whole run, and Enter at line 50,000 after a
// whole run (the analysis up to the line above resumes where the text is unchanged).
#include "ScriptBenchText.h"

#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

TStruktur& values() {
    static TStruktur v;
    static bool ready = false;
    if (!ready) {
        const QString folder = Workspace::shippedProgramDir() + QStringLiteral("/Script/");
        v.setStrukturfile(folder + QStringLiteral("ValuesStruktur.txt"));
        v.setDatafile(folder + QStringLiteral("ValuesData.txt"));
        v.setDataOn(true);
        v.HentStruktur();
        ready = true;
    }
    return v;
}

// Single calls, for counting instructions under callgrind (--toggle-collect on these names).
__attribute__((noinline)) void wholeRunOnce(TwinScript& s) {
    s.registerAll(-1);
}
__attribute__((noinline)) void analyseAfterEnter(TwinScript& s, int line) {
    s.invalidateFrom(line);
    s.registerAll(line);
}

void BM_AnalyseWhole(benchmark::State& state) {
    MemoryEditor editor(scriptBenchText());
    TwinScript s;
    s.setStrukturValues(&values());
    s.setEditor(&editor);
    for (auto _ : state) {
        s.registerAll(-1);
        benchmark::DoNotOptimize(s.infoBox()->count());
    }
    state.counters["lines"] = editor.lineCount();
}
BENCHMARK(BM_AnalyseWhole)->Unit(benchmark::kMillisecond);

// The whole run as the command-line tool runs it: each report row handed on, none kept.
void BM_AnalyseStreamed(benchmark::State& state) {
    MemoryEditor editor(scriptBenchText());
    TwinScript s;
    s.setStrukturValues(&values());
    s.setEditor(&editor);
    struct Counted : ScriptReportSink {
        qsizetype chars = 0;
        void row(int, QStringView label, QStringView value) override { chars += label.size() + value.size(); }
    } counted;
    s.setReportSink(&counted);
    for (auto _ : state) {
        s.registerAll(-1);
        benchmark::DoNotOptimize(counted.chars);
    }
    state.counters["lines"] = editor.lineCount();
}
BENCHMARK(BM_AnalyseStreamed)->Unit(benchmark::kMillisecond);

// Enter at the end of line 50,000: a new line below it, then the analysis up to it.
void BM_EnterAtLine50000(benchmark::State& state) {
    MemoryEditor editor(scriptBenchText());
    TwinScript s;
    s.setStrukturValues(&values());
    s.setEditor(&editor);
    s.registerAll(-1);
    const int line = 49999;
    for (auto _ : state) {
        state.PauseTiming();
        editor.insertLine(line + 1, QString());
        state.ResumeTiming();
        s.invalidateFrom(line);
        s.registerAll(line);
        state.PauseTiming();
        benchmark::DoNotOptimize(s.infoBox()->count());
        const int start = editor.lineStart(line + 1);
        editor.setSelection(start, 1);
        editor.replaceSelection(QString());
        s.invalidateFrom(line);
        state.ResumeTiming();
    }
    state.counters["analysed"] = s.lastRunLines();
}
BENCHMARK(BM_EnterAtLine50000)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && (qstrcmp(argv[1], "--once-whole") == 0 || qstrcmp(argv[1], "--once-enter") == 0)) {
        MemoryEditor editor(scriptBenchText());
        TwinScript s;
        s.setStrukturValues(&values());
        s.setEditor(&editor);
        wholeRunOnce(s);
        if (qstrcmp(argv[1], "--once-enter") == 0) {
            editor.insertLine(50000, QString());
            analyseAfterEnter(s, 49999);
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
