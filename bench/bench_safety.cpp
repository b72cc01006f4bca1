// Saving through the guarded in-place path beside the atomic one, typing at the end and in the
// middle of one very long line, and opening a large page until the editor is idle beside a bare
// QsciScintilla.
// Instructions of ten keys on a 20 MB line, a figure that does not move with the machine's load:
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//       bench_safety --instructions=keystroke-end|keystroke-middle
// (without instrumenting the set-up, which measures the whole line once: hours under callgrind).
#include "core/shell/TextFile.h"
#include "platform/Allocator.h"
#include "ui/editor/ScintillaEditor.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

QByteArray makeHtml(qsizetype bytes) {
    const QByteArray row("<tr><td class=\"c\">Bl\xe5"
                         "b\xe6rgr\xf8"
                         "d</td><td>42</td></tr>\r\n");
    QByteArray out("<!DOCTYPE html>\r\n<html>\r\n<body>\r\n<table>\r\n");
    out.reserve(bytes + row.size());
    while (out.size() < bytes)
        out += row;
    return out + "</table>\r\n</body>\r\n</html>\r\n";
}

const QByteArray& page50() {
    static const QByteArray b = makeHtml(50 << 20);
    return b;
}

void BM_SaveAtomic(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.html"));
    TextFile::write(path, page50());
    for (auto _ : state)
        TextFile::write(path, page50());
    state.SetBytesProcessed(state.iterations() * page50().size());
}
BENCHMARK(BM_SaveAtomic)->Unit(benchmark::kMillisecond);

void BM_SaveInPlaceGuarded(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.html"));
    TextFile::write(path, page50());
    for (auto _ : state)
        TextFile::writeInPlace(path, page50());
    state.SetBytesProcessed(state.iterations() * page50().size());
}
BENCHMARK(BM_SaveInPlaceGuarded)->Unit(benchmark::kMillisecond);

// Lets the editor finish what it does after a change: until the event loop has had nothing to do
// for a few rounds.
void untilIdle() {
    auto* d = QAbstractEventDispatcher::instance();
    int quiet = 0;
    while (quiet < 5) {
        if (d->processEvents(QEventLoop::AllEvents)) {
            quiet = 0;
        } else {
            ++quiet;
            QThread::msleep(2);
        }
    }
}

// A shown window holding one long line of MB megabytes, the caret at its end or in its middle,
// scrolled there and idle.
std::unique_ptr<ScintillaEditor> longLine(qsizetype megabytes, bool middle) {
    auto e = std::make_unique<ScintillaEditor>();
    e->setDocumentType(QStringLiteral(".html"));
    e->resize(1000, 700);
    e->show();
    QByteArray line("<p>");
    line.append(QByteArray(megabytes << 20, 'a'));
    e->loadDocumentUtf8(line);
    e->setCaret(middle ? e->length() / 2 : e->length());
    e->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    untilIdle();
    return e;
}

// One key, painted, and whatever the editor does after it.
void typeKey(ScintillaEditor& e) {
    e.insertText(QStringLiteral("b"));
    e.repaint();
    untilIdle();
}

// One key at the end of a single long line (MB) in a shown window, painted.
void BM_KeystrokeAtEndOfLongLine(benchmark::State& state) {
    const auto e = longLine(state.range(0), false);
    for (auto _ : state)
        typeKey(*e);
}
BENCHMARK(BM_KeystrokeAtEndOfLongLine)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

// One key in the middle of a single long line, shown there and painted: what follows the key moves.
void BM_KeystrokeInMiddleOfLongLine(benchmark::State& state) {
    const auto e = longLine(state.range(0), true);
    for (auto _ : state)
        typeKey(*e);
}
BENCHMARK(BM_KeystrokeInMiddleOfLongLine)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same with ordinary lines shown above and below the long one.
void BM_KeystrokeAtEndOfLongLineAmongOthers(benchmark::State& state) {
    ScintillaEditor e;
    e.setDocumentType(QStringLiteral(".html"));
    e.resize(1000, 700);
    e.show();
    QByteArray lines;
    for (int i = 0; i < 20; ++i)
        lines += "<p>linje</p>\n";
    e.loadDocumentUtf8(lines + "<p>" + QByteArray(qsizetype(state.range(0)) << 20, 'a') + "\n" + lines);
    const int end = int(e.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, 20));
    e.setCaret(end);
    e.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    untilIdle();
    for (auto _ : state) {
        e.insertText(QStringLiteral("b"));
        e.repaint();
        untilIdle();
    }
}
BENCHMARK(BM_KeystrokeAtEndOfLongLineAmongOthers)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

// Painting the start of a long line (what the blinking caret does after Home).
void BM_RepaintStartOfLongLine(benchmark::State& state) {
    ScintillaEditor e;
    e.setDocumentType(QStringLiteral(".html"));
    e.resize(1000, 700);
    e.show();
    e.loadDocumentUtf8("<p>" + QByteArray(qsizetype(state.range(0)) << 20, 'a'));
    e.setCaret(0);
    untilIdle();
    for (auto _ : state) {
        e.viewport()->update();
        e.repaint();
        untilIdle();
    }
}
BENCHMARK(BM_RepaintStartOfLongLine)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenUntilIdle(benchmark::State& state) {
    for (auto _ : state) {
        ScintillaEditor e;
        e.setDocumentType(QStringLiteral(".html"));
        e.resize(1000, 700);
        e.show();
        TextFile::Encoding enc;
        e.loadDocumentUtf8(TextFile::decodeToUtf8(page50(), enc));
        e.repaint();
        untilIdle();
    }
}
BENCHMARK(BM_OpenUntilIdle)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: the same bytes in a bare component with the same lexer.
void BM_BareScintillaOpenUntilIdle(benchmark::State& state) {
    for (auto _ : state) {
        QsciScintilla e;
        e.setUtf8(true);
        QsciLexerHTML lexer;
        e.setLexer(&lexer);
        e.resize(1000, 700);
        e.show();
        e.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(page50().size()),
                        page50().constData());
        e.repaint();
        untilIdle();
        e.setLexer(nullptr);
    }
}
BENCHMARK(BM_BareScintillaOpenUntilIdle)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten keys at the end or in the middle of a 20 MB line, collected by callgrind and nothing else.
int countInstructions(const char* scenario) {
    constexpr int keys = 10;
    const auto e = longLine(20, std::strcmp(scenario, "keystroke-middle") == 0);
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < keys; ++i)
        typeKey(*e);
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("keys: %d\n", keys);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The program's own start-up setting: its document paths are what is measured.
    Allocator::keepDocumentBuffers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--instructions=", 15) == 0)
            return countInstructions(argv[i] + 15);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
