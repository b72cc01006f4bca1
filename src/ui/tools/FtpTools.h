#pragma once

#include "core/tools/FtpUploadJob.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Platform;
class Prompter;
class QPlainTextEdit;
class TftpForm;
class Workspace;

// The FTP bar's work: upload a document's file with the current connection, in the background, with
// its protocol lines in the document's upload report.
class FtpTools : public QObject {
    Q_OBJECT
public:
    FtpTools(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* boxParent);
    ~FtpTools() override;

    TftpForm* form() const { return m_form; }
    FtpUploadJob& job() { return m_job; }

    // "Upload fil til server" for a document: report is its upload report (cleared when shown);
    // an unnamed document is saved instead (save) and nothing is sent.
    void uploadDocument(const QString& filnavn, QPlainTextEdit* report, const std::function<void()>& save);
    // Sends one file; asks for missing connection data once. False when nothing was started.
    bool uploadFile(const QString& path, QPlainTextEdit* report);
    // "Sæt ftp egenskaber".
    void editProperties();

    // Is any document window open (the message after a successful upload is shown only without one).
    std::function<bool()> anyDocument = [] {
        return false;
    };
    // A short message in the status bar.
    std::function<void(const QString&)> showMessage = [](const QString&) {
    };

    // Shutdown: a running upload is aborted (it fails), the settings are written.
    void shutdown();

signals:
    void uploadFinished(bool ok);

private:
    Prompter& m_prompter;
    TftpForm* m_form;
    FtpUploadJob m_job;
    QPointer<QPlainTextEdit> m_report;
    bool m_shuttingDown = false;
};
