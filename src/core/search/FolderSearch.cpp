#include "core/search/FolderSearch.h"

#include "core/search/FileSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace Search {

namespace {
constexpr qint64 kBatchMs = 100; // rows reach the list at least this often
constexpr int kBatchRows = 2000; // or when this many are waiting
} // namespace

FolderSearch::FolderSearch(QObject* parent) : QObject(parent) {}

FolderSearch::~FolderSearch() {
    if (m_cancel)
        m_cancel->store(true);
    join();
}

void FolderSearch::join() {
    if (m_thread.joinable())
        m_thread.join();
}

void FolderSearch::cancel() {
    if (m_cancel)
        m_cancel->store(true);
}

void FolderSearch::wait() {
    join();
    // Deliver what the thread posted before it ended.
    QCoreApplication::sendPostedEvents(this);
}

void FolderSearch::start(const Request& request) {
    cancel();
    join();
    QCoreApplication::removePostedEvents(this); // batches of the search that was stopped
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_running = true;
    const int generation = ++m_generation;
    QPointer<FolderSearch> self(this);
    auto cancel = m_cancel;
    // The thread posts to this object only through queued calls, checked against the generation
    // so that a batch of a stopped search never lands in a new one's list.
    auto post = [self, generation](std::function<void(FolderSearch&)> f) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, f] {
                if (self && self->m_generation == generation)
                    f(*self);
            },
            Qt::QueuedConnection);
    };
    m_thread = std::thread([request, cancel, post] {
        QStringList messages;
        int searched = 0;
        FindRows batch;
        QElapsedTimer clock;
        clock.start();
        auto flush = [&] {
            if (batch.isEmpty())
                return;
            post([rows = std::move(batch)](FolderSearch& s) { emit s.rowsFound(rows); });
            batch = {};
            clock.restart();
        };
        const bool listed = forEachFile(
            request.folder, request.mask, request.recursive,
            [&](int folderFd, const char* name, const QString& path) {
                if (cancel->load())
                    return false;
                const FileOutcome o =
                    searchFileAt(folderFd, name, path, request.matcher,
                                 request.replace ? &request.replacement : nullptr, batch, cancel.get());
                if (o.status == FileOutcome::Searched)
                    ++searched;
                if (!o.message.isEmpty())
                    messages.append(o.message);
                if (batch.size() >= kBatchRows || clock.elapsed() >= kBatchMs)
                    flush();
                return true;
            },
            cancel.get());
        if (!listed)
            messages.append(
                QCoreApplication::translate("Search", "Mappen \"%1\" kan ikke læses.").arg(request.folder));
        flush();
        const bool stopped = cancel->load();
        post([stopped, searched, messages](FolderSearch& s) {
            s.m_running = false;
            emit s.finished(stopped, searched, messages);
        });
    });
}

} // namespace Search
