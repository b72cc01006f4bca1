#pragma once

#include "core/tools/FtpUpload.h"

#include <QObject>
#include <QThread>

#include <memory>

// Runs one upload session off the calling thread, one at a time. Status lines and the result come
// back as signals in the thread that owns the job, as they happen.
class FtpUploadJob : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~FtpUploadJob() override; // aborts and waits

    bool busy() const { return m_thread != nullptr; }
    // Starts sending localPath; false when an upload is already running.
    bool start(const FtpTarget& target, const QString& localPath);
    // Makes a running upload fail at once and waits for it to end (shutdown).
    void abortAndWait();

signals:
    void statusLine(const QString& line);
    void finished(const FtpSession::Result& result);

private:
    QThread* m_thread = nullptr;
    std::shared_ptr<FtpSession> m_session;
};
