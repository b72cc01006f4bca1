#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

struct FtpConnection;

// Where an upload goes and how it gets there.
struct FtpTarget {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString folder; // changed to as typed; empty: the login folder
    bool tls = false;
    QString caFile; // extra trusted certificate(s); empty: the system's
    int connectTimeoutSeconds = 20;
    int idleTimeoutSeconds = 30; // no progress and no server answer for this long fails

    // From the box's fields; false with a Danish reason when the port is no number.
    static bool fromConnection(const FtpConnection& c, FtpTarget& out, QString* why = nullptr);
};

// One FTP or FTPS session: log in once, send files into one folder, close. Each file is stored under
// a temporary name and renamed into place, so a failed transfer never leaves a truncated remote
// file; the temporary file is deleted where the server lets us. Blocking: run it off the UI thread.
class FtpSession {
public:
    enum class Stage { None, Connect, Folder, Send, Rename };

    struct Result {
        bool ok = false;
        Stage stage = Stage::None;
        QString remotePath; // folder + "/" + name, no doubled "/"
        qint64 bytes = 0;
        QString error; // the client's text
    };

    // status gets each protocol line as it happens (the password masked) and "Disconnected." last.
    FtpSession(FtpTarget target, std::function<void(const QString&)> status = {});
    ~FtpSession(); // closes
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // Checks the connection data without touching the network: names with CR, LF or NUL would
    // inject commands, a host must be a host name. Empty when sound, else a Danish reason.
    static QString checkTarget(const FtpTarget& target);
    // A remote file name: refused when empty or holding "/", CR, LF or NUL.
    static QString checkRemoteName(const QString& name);

    // Connects and logs in (TLS first when asked). False with the client's text.
    bool open(QString* error = nullptr);
    // Sends one local file under its own name into the folder (opens first if needed).
    Result upload(const QString& localPath);
    // Ends the session (QUIT) and reports "Disconnected.". Safe to call twice.
    void close();

    // Makes the running and any later transfer fail at once; thread-safe.
    void abort() { m_abort = true; }
    bool aborted() const { return m_abort; }

    // The remote path shown for a name in a folder.
    static QString remotePath(const QString& folder, const QString& name);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::atomic_bool m_abort{false};
};
