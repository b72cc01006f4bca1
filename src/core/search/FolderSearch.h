#pragma once

#include "core/search/FindRow.h"
#include "core/search/TextMatcher.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace Search {

// The folder search of the find box, run off the UI thread: rows arrive in batches while it runs,
// and it can be stopped. One search at a time; starting another stops the one running.
class FolderSearch : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString folder;
        QString mask = QStringLiteral("*.*");
        bool recursive = false;
        TextMatcher matcher;
        bool replace = false; // replace every hit and write the files back
        QString replacement;
    };

    explicit FolderSearch(QObject* parent = nullptr);
    ~FolderSearch() override;

    void start(const Request& request);
    // Stops the search; rows already delivered stay, no more arrive. finished() still comes.
    void cancel();
    bool isRunning() const { return m_running; }
    // Waits until the running search has ended (for tests and shutdown).
    void wait();

signals:
    void rowsFound(const Search::FindRows& rows);
    // files: how many were searched; messages: files that could not be read.
    void finished(bool cancelled, int files, const QStringList& messages);

private:
    void join();
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    bool m_running = false;
    int m_generation = 0;
};

} // namespace Search
