/*
 * Drives one background FTP upload at a time, using the connection held in the TftpForm dialog.
 * uploadDocument and uploadFile check and validate the connection, target and remote name, then
 * start m_job. The job's status lines go to the report widget kept in m_report, and its finished
 * signal becomes a status message or an error box, then uploadFinished. shutdown and the
 * destructor set m_shuttingDown before aborting, which silences the finish handling.
 */
#include "ui/tools/FtpTools.h"

#include "core/shell/Prompter.h"
#include "ui/tools/TftpForm.h"

#include <QFileInfo>
#include <QPlainTextEdit>

FtpTools::FtpTools(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* boxParent)
    : QObject(boxParent), m_prompter(prompter),
      m_form(new TftpForm(workspace, platform, prompter, boxParent)) {
    // m_report is a QPointer, so a report destroyed mid-upload reads as null and its lines are
    // dropped; a hidden report gets none either.
    connect(&m_job, &FtpUploadJob::statusLine, this, [this](const QString& line) {
        if (m_report && !m_report->isHidden())
            m_report->appendPlainText(line);
    });
    connect(&m_job, &FtpUploadJob::finished, this, [this](const FtpSession::Result& r) {
        // An upload aborted at shutdown still finishes as a failure; returning here keeps it from
        // opening an error box or emitting uploadFinished.
        if (m_shuttingDown)
            return;
        if (r.ok) {
            // Only a file that arrived is reported as uploaded.
            const QString done = tr("Filen er uploaded til server.");
            showMessage(done);
            if (!anyDocument())
                m_prompter.inform(done);
        } else {
            m_prompter.error(r.error);
        }
        emit uploadFinished(r.ok);
    });
}

FtpTools::~FtpTools() {
    // Set before abortAndWait so the finished handler, if it runs during the wait, sees it.
    m_shuttingDown = true;
    m_job.abortAndWait();
}

void FtpTools::uploadDocument(const QString& filnavn, QPlainTextEdit* report,
                              const std::function<void()>& save) {
    if (report && !report->isHidden())
        report->clear();
    // An unnamed document has no file to send, so it is saved instead; with an empty save callback
    // nothing happens.
    if (filnavn.isEmpty()) {
        if (save)
            save();
        return;
    }
    if (QFileInfo(filnavn).isFile())
        uploadFile(filnavn, report);
}

bool FtpTools::uploadFile(const QString& path, QPlainTextEdit* report) {
    if (m_job.busy()) {
        m_prompter.inform(tr("Der er allerede en upload i gang."));
        return false;
    }
    FtpConnection c = m_form->connection();
    // Missing connection data opens the dialog once; cancelling, or accepting still incomplete
    // data, starts nothing.
    if (!c.complete()) {
        if (!m_form->edit())
            return false;
        c = m_form->connection();
        if (!c.complete())
            return false;
    }
    FtpTarget target;
    QString why;
    if (!FtpTarget::fromConnection(c, target, &why)) {
        m_prompter.error(why);
        return false;
    }
    // The remote name is the local file name without its folder, and it is checked only after the
    // target passed, so one error at most is shown.
    why = FtpSession::checkTarget(target);
    if (why.isEmpty())
        why = FtpSession::checkRemoteName(QFileInfo(path).fileName());
    if (!why.isEmpty()) {
        m_prompter.error(why);
        return false;
    }
    m_report = report;
    return m_job.start(target, path);
}

void FtpTools::editProperties() {
    m_form->edit();
}

void FtpTools::shutdown() {
    m_shuttingDown = true;
    m_job.abortAndWait();
    m_form->gemOpt();
}
