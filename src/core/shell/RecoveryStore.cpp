/*
 * Keeps one recovery file per document id, named by a per-run session prefix, a hash of the id and
 * ".gendan". Writes and removals queue on a one-thread pool and run in call order. flush and the
 * destructor wait for that queue. leftovers reads back the copies of other runs, oldest first.
 */
#include "core/shell/RecoveryStore.h"

#include "core/shell/TextFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <atomic>
#include <unistd.h>

namespace {
const QString suffix = QStringLiteral(".gendan");
std::atomic<int> storesMade{0};
} // namespace

RecoveryStore::RecoveryStore(QString folder)
    : m_folder(std::move(folder)),
      m_session(QString::number(QDateTime::currentMSecsSinceEpoch()) + u'-' + QString::number(::getpid()) +
                u'-' + QString::number(++storesMade)) {
    // One writer: copies of one document land in the order they were taken.
    m_pool.setMaxThreadCount(1);
}

RecoveryStore::~RecoveryStore() {
    m_pool.waitForDone();
}

QString RecoveryStore::pathOf(const QString& id) const {
    // The first 16 hex digits of the SHA-1 of the id give each id one path per run. A later store
    // overwrites the earlier copy, and remove finds it.
    const QByteArray h = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return m_folder + u'/' + m_session + u'-' + QString::fromLatin1(h) + suffix;
}

void RecoveryStore::store(const QString& id, const QString& fileName, const QString& docType,
                          const QString& text) {
    const QString path = pathOf(id);
    const QString folder = m_folder;
    // The lambda captures its values by copy, so the caller's strings may change or go away before
    // the task runs.
    m_pool.start([path, folder, fileName, docType, text] {
        // Line 1: the file name, line 2: the type, then the text as UTF-8 (the private-use
        // characters of bytes that are not text included, so they come back as they were).
        QByteArray bytes = fileName.toUtf8() + '\n' + docType.toUtf8() + '\n' + text.toUtf8();
        // The folder is made on each write, so a folder removed meanwhile comes back.
        QDir().mkpath(folder);
        TextFile::write(path, bytes);
    });
}

void RecoveryStore::remove(const QString& id) {
    const QString path = pathOf(id);
    // Queued like a store, so it runs after any earlier store of the same id and cannot be
    // overtaken by it.
    m_pool.start([path] { QFile::remove(path); });
}

void RecoveryStore::flush() {
    m_pool.waitForDone();
}

QList<RecoveryStore::Copy> RecoveryStore::leftovers() const {
    QList<Copy> out;
    QDir dir(m_folder);
    for (const QString& name : dir.entryList({u'*' + suffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
        // This run's own copies are skipped by their prefix.
        if (name.startsWith(m_session))
            continue;
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        const qsizetype a = bytes.indexOf('\n');
        const qsizetype b = a < 0 ? -1 : bytes.indexOf('\n', a + 1);
        // A file with fewer than two line breaks has no text part and is skipped.
        if (b < 0)
            continue;
        // utf8ToText turns the stored escape characters back into the characters they were.
        out.append({f.fileName(), QString::fromUtf8(bytes.left(a)),
                    QString::fromUtf8(bytes.mid(a + 1, b - a - 1)),
                    TextFile::utf8ToText(QByteArrayView(bytes).sliced(b + 1))});
    }
    return out;
}

void RecoveryStore::discard(const Copy& copy) {
    QFile::remove(copy.path);
}

void RecoveryStore::discardAll() {
    // leftovers skips this run's copies, so only copies from earlier runs are removed.
    for (const Copy& c : leftovers())
        discard(c);
}
