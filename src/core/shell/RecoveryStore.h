#pragma once

#include <QList>
#include <QString>
#include <QThreadPool>

// Recovery copies of modified documents, one file per document in the workspace's
// options/gendan folder: the document's file name (empty when unnamed), its type (".html") and its
// text, as the document would be written. Copies are written off the UI thread, in order, through
// TextFile's safe write; a crash leaves them for the next start.
class RecoveryStore {
public:
    struct Copy {
        QString path;     // the copy itself
        QString fileName; // the document's file, empty when unnamed
        QString docType;
        QString text;
    };

    explicit RecoveryStore(QString folder);
    ~RecoveryStore(); // waits for the writes in progress

    // Queues the copy of document id (any name unique while the program runs).
    void store(const QString& id, const QString& fileName, const QString& docType, const QString& text);
    void remove(const QString& id);
    // Waits until every queued write is done.
    void flush();

    // The copies a previous run left (read on the calling thread; unreadable files are skipped).
    QList<Copy> leftovers() const;
    // Removes one left-over copy, or all of them.
    static void discard(const Copy& copy);
    void discardAll();

    const QString& folder() const { return m_folder; }

private:
    QString pathOf(const QString& id) const;
    QString m_folder;
    QString m_session; // prefix of this run's copies
    QThreadPool m_pool;
};
