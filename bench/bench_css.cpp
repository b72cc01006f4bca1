// The CSS box's previews.
//
//   bench_css [--benchmark_filter=...]      writing each page's preview file (lines and file)
//   bench_css --latency                     needs a display (xvfb-run): a field change to the
//                                           reloaded page, beside a bare cache-bypassing reload of
//                                           the same page in the same view; medians of 50 each
//   valgrind --tool=callgrind --collect-atstart=no bench_css --instructions=PAGE
//                                           instructions of a thousand preview writes
// bench/compare_css.sh runs all three and prints the ratios.
#include "core/css/CssBox.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/css/TcssForm.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/InfoPageView.h"
#include "ui/structures/StructureHost.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

// The benchmarks index this array with state.range(0), and DenseRange(0, 3) supplies 0 to 3.
// Adding a page needs a wider range as well.
const CssBox::Page pages[] = {CssBox::Page::Kontainer, CssBox::Page::Rulletekst, CssBox::Page::Starwars,
                              CssBox::Page::Artikelkolonne};

QString folder() {
    // Created on the first call and kept for the whole process. Every benchmark writes into the
    // same subfolder of it, and Qt removes the directory when the static is destroyed at exit.
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("Design og funktioner"));
}

void BM_PreviewWrite(benchmark::State& state) {
    CssBox box;
    const CssBox::Page page = pages[state.range(0)];
    // The page's fields are filled before timing starts, so each iteration writes the same
    // preview.
    box.example(page, 2);
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(box.writePreview(page, folder(), &error));
    state.SetLabel(CssBox::pageKey(page).toStdString());
}
BENCHMARK(BM_PreviewWrite)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same previews as BM_PreviewWrite without any file write: lines generated and converted to
// bytes. The difference between the two is the file's share.
void BM_PreviewLines(benchmark::State& state) {
    CssBox box;
    const CssBox::Page page = pages[state.range(0)];
    box.example(page, 2);
    for (auto _ : state) {
        QStringList lines;
        box.previewLines(page, lines, nullptr);
        benchmark::DoNotOptimize(CssBox::previewBytes(lines).size());
    }
    state.SetLabel(CssBox::pageKey(page).toStdString());
}
BENCHMARK(BM_PreviewLines)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The floor of any file write here: open, write and close of the same bytes, no Qt.
void BM_FloorPosixWrite(benchmark::State& state) {
    // No example is filled in here, so the bytes are those of the box's default Rulletekst
    // preview.
    CssBox box;
    QStringList lines;
    box.previewLines(CssBox::Page::Rulletekst, lines, nullptr);
    const QByteArray bytes = CssBox::previewBytes(lines);
    // open with O_CREAT makes the file but not its folder, so the folder is created first.
    QDir().mkpath(folder());
    // encodeName turns the path into the local 8-bit file name that the POSIX open expects.
    const QByteArray path = QFile::encodeName(folder() + QStringLiteral("/floor.css"));
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::close(fd);
    }
}
BENCHMARK(BM_FloorPosixWrite)->Unit(benchmark::kMicrosecond);

int countInstructions(const char* name) {
    CssBox box;
    CssBox::Page page = CssBox::Page::Kontainer;
    // An unknown name matches no page and leaves the default, Kontainer.
    for (CssBox::Page p : pages)
        if (CssBox::pageKey(p) == QLatin1String(name))
            page = p;
    box.example(page, 2);
    QString error;
    // The first write happens outside the collected region, so creating the folder is not counted
    // in the thousand calls.
    box.writePreview(page, folder(), &error); // the folder exists from here on
    constexpr int calls = 1000;
    int ok = 0;
    // Under --collect-atstart=no callgrind counts only between the two toggles. Without the
    // valgrind header the macro is empty and the loop simply runs.
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < calls; ++i)
        ok += box.writePreview(page, folder(), &error);
    CALLGRIND_TOGGLE_COLLECT;
    // ok sums the writes' boolean results, so it shows how many of the 1000 succeeded.
    std::printf("calls: %d (%d)\n", calls, ok);
    return 0;
}

// ---- latency in a real browser ----

class NoDocuments : public DocumentManager {
public:
    // A document manager with no documents: queries return null or empty, and closing always
    // reports success.
    void openwin(const QString&, const QString&) override {}
    void skiftDir(const QString&) override {}
    Twinform* activeDocument() const override { return nullptr; }
    Editor* activeEditor() const override { return nullptr; }
    QString activeFile() const override { return {}; }
    QString activeType() const override { return {}; }
    QList<Twinform*> documents() const override { return {}; }
    QList<Twinform*> documentsInTabOrder() const override { return {}; }
    void activate(Twinform*) override {}
    bool lukDokument(const QString&, const Twinform*) override { return true; }
    void closeActiveDocument() override {}
    void LukAlle() override {}
    bool closingAll() const override { return false; }
    QString currentFolder() const override { return {}; }
};

class Host : public StructureHost {
public:
    // Only references are kept, so the workspace, prompter and platform must outlive the host.
    // Every other call does nothing or returns null, empty or true.
    Host(const Workspace& ws, Prompter& p, Platform& pl) : m_ws(ws), m_p(p), m_pl(pl) {}
    const Workspace& workspace() const override { return m_ws; }
    Prompter& prompter() override { return m_p; }
    Platform& platform() override { return m_pl; }
    QString jsObjektName() const override { return {}; }
    void setJsObjektName(const QString&) override {}
    void openDocument(const QString&) override {}
    Editor* activeEditor() override { return nullptr; }
    QString activeDocumentFile() const override { return {}; }
    QString activeDocumentType() const override { return {}; }
    bool closeDocument(const QString&) override { return true; }
    QString searchText() const override { return {}; }
    void setSearchText(const QString&) override {}
    void HelpInfo(const QString&, const QString&) override {}
    void reloadInfoStructure(const QString&, const QString&) override {}
    void structureListsChanged() override {}

private:
    const Workspace& m_ws;
    Prompter& m_p;
    Platform& m_pl;
};

// Runs the event loop until the view reports a loaded page; milliseconds since start.
double waitLoaded(InfoPageView* view, const QElapsedTimer& t) {
    // The loop ends on the view's pageLoaded signal or after 10,000 ms, whichever comes first. A
    // timed-out wait therefore enters the samples as roughly 10 seconds. The caller restarts t
    // before its action, so the figure covers the action and the load.
    QEventLoop loop;
    QObject::connect(view, &InfoPageView::pageLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's samples as they were. For example, {3,
// 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int latency(int argc, char** argv) {
    // Chromium reads these flags when the web engine starts, so they are set before the
    // application is created.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    FakePlatform platform;
    Workspace ws(platform, dir.filePath(QStringLiteral("ws")));
    const QString shipped = Workspace::shippedProgramDir() + QStringLiteral("/Struktur/CSS/tekstfiler/");
    const QString info = ws.infodir() + QStringLiteral("/CSS/tekstfiler/");
    // QFile::copy creates no folders, so the subfolder for the CSS and script must exist before
    // the copies.
    QDir().mkpath(info + QStringLiteral("Design og funktioner"));
    for (const char* f :
         {"css-kontainer.html", "Design og funktioner/design.css", "Design og funktioner/funktioner.js"})
        QFile::copy(shipped + QString::fromUtf8(f), info + QString::fromUtf8(f));
    ScriptedPrompter prompter;
    NoDocuments docs;
    Host host(ws, prompter, platform);
    Tinfotag infotag;
    TcssForm box(CssBoxContext{ws, prompter, docs, host, infotag});
    InfoPageView* view = InfoPageView::create(nullptr);
    view->resize(900, 700);
    view->show();
    // The box previews into this view. All the timings below wait on its pageLoaded signal.
    box.setPreviewView(view);
    box.example(CssBox::Page::Kontainer, 4);
    QElapsedTimer t;
    t.start();
    view->navigate(QUrl::fromLocalFile(info + QStringLiteral("css-kontainer.html")));
    // This first load is a warm-up, and its time is discarded.
    waitLoaded(view, t);
    auto* field = qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.background-color")));
    std::vector<double> change, reload;
    for (int i = 0; i < 50; ++i) {
        // Interleaved, so both see the same state of the machine.
        t.restart();
        // Alternates between two colours, so each iteration's text differs from the one before: i
        // = 0 sets #FFEFEF, i = 1 sets #EFFFEF.
        field->setText(i % 2 ? QStringLiteral("#EFFFEF") : QStringLiteral("#FFEFEF"));
        change.push_back(waitLoaded(view, t));
        t.restart();
        view->reload();
        reload.push_back(waitLoaded(view, t));
    }
    const double c = median(change), r = median(reload);
    std::printf("Field change to reloaded page: median %.2f ms\n", c);
    std::printf("Bare cache-bypassing reload:   median %.2f ms\n", r);
    // For example, a 12 ms change against a 10 ms reload prints 1.20x, exactly at the target.
    std::printf("Ratio %.2fx (target: at most 1.2x)\n", c / r);
    // The view was created without a parent, so it is deleted by hand while the application still
    // exists.
    delete view;
    return 0;
}

} // namespace

// The two special modes are checked before Google Benchmark sees the arguments, and the first
// match wins. 15 is the length of "--instructions=", so argv[i] + 15 is the page key.
int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--instructions=", 15) == 0)
            return countInstructions(argv[i] + 15);
        if (std::strcmp(argv[i], "--latency") == 0)
            return latency(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
