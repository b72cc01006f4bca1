// The tag analysis on every key release, and the whole document check.
//
//   bench_html [--benchmark_filter=...]        DEREREZ_BENCH_PAGE=<page.html> picks the real page
//
// BM_GetTagEnd5MB: the caret at the end of a 5 MB page whose body is never closed, so the
// between scan walks back over every code to the start (its worst case). Key by key the text
// before the caret stays as it was, so the analysis compares it with its checkpoint and scans
// only the part after it; BM_GetTagEnd5MBFirstCall is the full scan without a checkpoint.
// Instructions, a figure that does not move with the machine's load:
//   valgrind --tool=callgrind --collect-atstart=no bench_html --instructions=gettag|gettag-first|check
// collects only the measured calls (ten of them); bench/compare_html.sh divides.
// BM_CheckPage: reading the structure of a large real page and running all five checks.
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <limits>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

QString findPage() {
    const QString env = qEnvironmentVariable("DEREREZ_BENCH_PAGE");
    if (!env.isEmpty())
        return env;
    const QDir toolchains(QDir::homePath() + QStringLiteral("/.rustup/toolchains"));
    for (const QString& tc : toolchains.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString p = toolchains.filePath(tc) + QStringLiteral("/share/doc/rust/html/book/print.html");
        if (QFileInfo::exists(p))
            return p;
    }
    return {};
}

// A made-up page of the same kind as the real one, every code closed.
QString madeUpPage() {
    QString s =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head><title>x</title></head>\n<body>\n");
    for (int i = 0; i < 20000; ++i)
        s += QStringLiteral("<div class=\"c\"><p>Text <a href=\"#x%1\">link</a> and <b>bold</b><br>\n"
                            "more <code>code</code></p>\n<ul><li>one</li><li>two</li></ul></div>\n")
                 .arg(i);
    s += QStringLiteral("</body>\n</html>\n");
    return s;
}

QString pageText() {
    static const QString text = [] {
        TextFile::Decoded d;
        const QString page = findPage();
        if (!page.isEmpty() && TextFile::read(page, d))
            return d.text;
        // No page on this machine: a made-up one of the same kind.
        return madeUpPage();
    }();
    return text;
}

void loadLists(Tinfotag& t) {
    const QString program = Workspace::shippedProgramDir();
    if (!program.isEmpty())
        t.loadReferenceLists(HtmlPaths::fromProgramDir(program));
    if (t.Tagliste.isEmpty()) {
        t.Nosluttagliste.setEntries({"!DOCTYPE", "area", "base", "br", "col", "embed", "hr", "img", "input",
                                     "link", "meta", "source", "track", "wbr"});
        t.Tagliste.setEntries(
            {"a",        "b",          "body",     "button", "code",   "div",   "em",     "h1",
             "h2",       "h3",         "h4",       "head",   "html",   "i",     "li",     "main",
             "nav",      "ol",         "p",        "pre",    "script", "span",  "strong", "style",
             "table",    "td",         "th",       "title",  "tr",     "ul",    "figure", "figcaption",
             "section",  "kbd",        "thead",    "tbody",  "svg",    "path",  "button", "sup",
             "template", "blockquote", "noscript", "label",  "select", "option"});
        t.AlleTagliste.setEntries(t.Nosluttagliste.entries() + t.Tagliste.entries());
        t.Excludeliste.setEntries({"!", "%", "?"});
    }
}

QString fiveMegabytes() {
    // Real pages leave codes open for the scan (SVG written with "/>", labels in scripts), so the
    // worst case is built from the made-up page, whose codes all close.
    const QString page = madeUpPage();
    qsizetype from = page.indexOf(QLatin1String("<body"));
    from = from < 0 ? 0 : page.indexOf(u'>', from) + 1;
    qsizetype to = page.lastIndexOf(QLatin1String("</body>"));
    if (to < from)
        to = page.size();
    // Comments count as open codes for the scan; without them it walks back to the body.
    QString body = page.mid(from, to - from);
    for (qsizetype c = body.indexOf(QLatin1String("<!--")); c >= 0;
         c = body.indexOf(QLatin1String("<!--"), c)) {
        const qsizetype e = body.indexOf(QLatin1String("-->"), c);
        body.remove(c, e < 0 ? body.size() - c : e + 3 - c);
    }
    QString s = QStringLiteral("<html><body>\n");
    while (s.size() < 5 * 1024 * 1024)
        s += body;
    return s;
}

void BM_GetTagEnd5MB(benchmark::State& state) {
    Tinfotag t;
    loadLists(t);
    MemoryEditor e(fiveMegabytes());
    e.setCaret(e.length());
    t.setEditor(&e);
    const QString tag = t.GetTag();
    if (tag != QLatin1String("body")) {
        state.SkipWithError(("the scan stopped at " + tag.toStdString()).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(t.GetTag());
    state.SetBytesProcessed(int64_t(state.iterations()) * e.length() * 2);
}
BENCHMARK(BM_GetTagEnd5MB)->Unit(benchmark::kMicrosecond);

void BM_GetTagEnd5MBFirstCall(benchmark::State& state) {
    // The same without the checkpoint: what the first analysis after a jump costs.
    Tinfotag t;
    loadLists(t);
    t.checkpointDistance = std::numeric_limits<qsizetype>::max();
    MemoryEditor e(fiveMegabytes());
    e.setCaret(e.length());
    t.setEditor(&e);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.GetTag());
    state.SetBytesProcessed(int64_t(state.iterations()) * e.length() * 2);
}
BENCHMARK(BM_GetTagEnd5MBFirstCall)->Unit(benchmark::kMicrosecond);

void BM_GetTagTypical(benchmark::State& state) {
    // The caret a few codes after its element's start, as it is most of the time.
    Tinfotag t;
    loadLists(t);
    MemoryEditor e(fiveMegabytes() + QStringLiteral("<ul>\n<li><a href=\"x\">y</a></li>\n"));
    e.setCaret(e.length());
    t.setEditor(&e);
    for (auto _ : state)
        benchmark::DoNotOptimize(t.GetTag());
}
BENCHMARK(BM_GetTagTypical)->Unit(benchmark::kMicrosecond);

void BM_CheckPage(benchmark::State& state) {
    Tinfotag t;
    loadLists(t);
    MemoryEditor e(pageText());
    t.setEditor(&e);
    int findings = 0;
    for (auto _ : state) {
        t.ReadStructure();
        for (auto c : {HtmlStructure::Check::UnknownCodes, HtmlStructure::Check::UnknownAttributes,
                       HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes,
                       HtmlStructure::Check::Attributes})
            findings += t.runCheck(c).count;
    }
    benchmark::DoNotOptimize(findings);
    state.counters["nodes"] = t.structure().nodeCount();
    state.SetBytesProcessed(int64_t(state.iterations()) * e.length() * 2);
}
BENCHMARK(BM_CheckPage)->Unit(benchmark::kMillisecond);

// Ten measured calls of one scenario, collected by callgrind and nothing else.
int countInstructions(const char* scenario) {
    constexpr int calls = 10;
    Tinfotag t;
    loadLists(t);
    if (std::strcmp(scenario, "check") == 0) {
        MemoryEditor e(pageText());
        t.setEditor(&e);
        t.ReadStructure();
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < calls; ++i) {
            t.ReadStructure();
            for (auto c : {HtmlStructure::Check::UnknownCodes, HtmlStructure::Check::UnknownAttributes,
                           HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes,
                           HtmlStructure::Check::Attributes})
                t.runCheck(c);
        }
        CALLGRIND_TOGGLE_COLLECT;
    } else {
        if (std::strcmp(scenario, "gettag-first") == 0)
            t.checkpointDistance = std::numeric_limits<qsizetype>::max();
        MemoryEditor e(fiveMegabytes());
        e.setCaret(e.length());
        t.setEditor(&e);
        t.GetTag(); // leaves the checkpoint behind
        CALLGRIND_TOGGLE_COLLECT;
        for (int i = 0; i < calls; ++i)
            benchmark::DoNotOptimize(t.GetTag());
        CALLGRIND_TOGGLE_COLLECT;
    }
    std::printf("calls: %d\n", calls);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--instructions=", 15) == 0)
            return countInstructions(argv[i] + 15);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
