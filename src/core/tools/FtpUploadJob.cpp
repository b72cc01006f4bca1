/*
 * Runs one FtpSession upload on a QThread per start and delivers status lines and the result to
 * the job's thread as queued calls. The session is shared with the worker, so it lives until both
 * let go. start refuses while m_thread is set, and either the result delivery or abortAndWait
 * clears it.
 */
#include "core/tools/FtpUploadJob.h"

#include <QMetaObject>
#include <QPointer>

FtpUploadJob::~FtpUploadJob() {
    abortAndWait();
}

bool FtpUploadJob::start(const FtpTarget& target, const QString& localPath) {
    if (m_thread)
        return false;
    QPointer<FtpUploadJob> self(this);
    auto post = [self](auto fn) {
        // The job may be gone by the time the line arrives; then it is dropped.
        QMetaObject::invokeMethod(
            self.data(),
            [self, fn] {
                if (self)
                    fn(self.data());
            },
            Qt::QueuedConnection);
    };
    m_session = std::make_shared<FtpSession>(target, [post](const QString& line) {
        post([line](FtpUploadJob* job) { emit job->statusLine(line); });
    });
    // This copy keeps the session alive in the worker even after the job resets m_session.
    std::shared_ptr<FtpSession> session = m_session;
    m_thread = QThread::create([session, localPath, post] {
        const FtpSession::Result r = session->upload(localPath);
        session->close();
        post([r](FtpUploadJob* job) {
            // The worker has posted this but may not have returned yet, hence the wait. After
            // abortAndWait, m_thread is null and only the signal is sent.
            if (job->m_thread) {
                job->m_thread->wait();
                job->m_thread->deleteLater();
                job->m_thread = nullptr;
                job->m_session.reset();
            }
            emit job->finished(r);
        });
    });
    m_thread->start();
    return true;
}

void FtpUploadJob::abortAndWait() {
    if (!m_thread)
        return;
    // The abort flag makes curl's callbacks end the transfer, so the wait ends soon.
    m_session->abort();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_session.reset();
}
