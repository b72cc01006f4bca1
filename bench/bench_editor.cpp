// Opening, saving and typing in large documents, against a bare QsciScintilla as the floor.
#include "core/shell/TextFile.h"
#include "ui/editor/ScintillaEditor.h"

#include <QApplication>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <benchmark/benchmark.h>

namespace {

// Rows are appended until the size reaches bytes, so the result overshoots by up to one row plus
// the closing tags. utf8 selects the row whose three non-ASCII letters are two-byte UTF-8
// sequences instead of single bytes. The CRLF endings give line-end detection something to find.
QByteArray makeHtml(qsizetype bytes, bool utf8) {
    const QByteArray row = utf8 ? QByteArray("<tr><td class=\"c\">Bl\xc3\xa5"
                                             "b\xc3\xa6rgr\xc3\xb8"
                                             "d</td><td>42</td></tr>\r\n")
                                : QByteArray("<tr><td class=\"c\">Bl\xe5"
                                             "b\xe6rgr\xf8"
                                             "d</td><td>42</td></tr>\r\n");
    QByteArray out("<!DOCTYPE html>\r\n<html>\r\n<body>\r\n<table>\r\n");
    // Reserving once avoids repeated regrowth over the roughly 20 MB of appends.
    out.reserve(bytes + row.size());
    while (out.size() < bytes)
        out += row;
    return out + "</table>\r\n</body>\r\n</html>\r\n";
}

const QByteArray& html(bool utf8) {
    // Both static buffers of 20 << 20 = 20,971,520 bytes are built once, on the first call, and
    // shared by all benchmarks.
    static const QByteArray cp = makeHtml(20 << 20, false);
    static const QByteArray u8 = makeHtml(20 << 20, true);
    return utf8 ? u8 : cp;
}

// The document window's path: decode, detect line ends, fill the editor.
void BM_OpenDocument(benchmark::State& state) {
    // The argument converts to bool: 0 selects the single-byte page, 1 the UTF-8 one.
    const QByteArray& bytes = html(state.range(0));
    for (auto _ : state) {
        ScintillaEditor e;
        e.setDocumentType(QStringLiteral(".html"));
        TextFile::Encoding enc;
        e.loadDocumentUtf8(TextFile::decodeToUtf8(bytes, enc));
        benchmark::DoNotOptimize(e.lineCount());
    }
    // Reports throughput in bytes per second of the source page.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_OpenDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the same bytes straight into a bare component.
void BM_BareScintilla(benchmark::State& state) {
    const QByteArray& bytes = html(state.range(0));
    for (auto _ : state) {
        // The floor skips decoding: the raw bytes go in as they are, so for Arg(0) the single-byte
        // letters are not converted.
        QsciScintilla e;
        e.setUtf8(true);
        e.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<unsigned long>(bytes.size()),
                        bytes.constData());
        benchmark::DoNotOptimize(e.lines());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_BareScintilla)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SaveDocument(benchmark::State& state) {
    ScintillaEditor e;
    const auto d = TextFile::decode(html(false));
    e.loadDocument(d.text);
    e.setCaret(0);
    e.insertText(QStringLiteral("x")); // modified: the text is encoded, not copied
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.html"));
    // Each iteration encodes the whole 20 MB document and overwrites the same file.
    for (auto _ : state)
        TextFile::write(path, e.documentText(), d.encoding);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

// One keystroke at the end of a 5 MB document with the position report's reads.
void BM_TypeAtEnd(benchmark::State& state) {
    ScintillaEditor e;
    e.setDocumentType(QStringLiteral(".html"));
    // 5 << 20 = 5,242,880 bytes of UTF-8 page, decoded once before timing.
    e.loadDocument(TextFile::decode(makeHtml(5 << 20, true)).text);
    e.setCaret(e.length());
    // The document grows by one letter per iteration. The reads compute the column as caret minus
    // the line's start, plus the line count.
    for (auto _ : state) {
        e.insertText(QStringLiteral("a"));
        const int caret = e.selectionStart();
        const int line = e.lineFromOffset(caret);
        benchmark::DoNotOptimize(caret - e.lineStart(line) + e.lineCount());
    }
}
BENCHMARK(BM_TypeAtEnd)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform must be chosen before QApplication is created, so no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
