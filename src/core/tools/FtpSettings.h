#pragma once

#include <QString>
#include <QStringList>

class Platform;

// One FTP connection as the properties box holds it.
struct FtpConnection {
    QString host;
    QString port = QStringLiteral("21");
    QString user;
    QString password; // in clear, in memory only
    QString folder = QStringLiteral("/");
    bool savePassword = false;
    bool tls = false; // explicit TLS (FTPS), required for the whole session

    // Host, port, user name, password and folder are all filled in.
    bool complete() const;
};

// The settings file ftpegenskaber.txt and the named connection files ftpmappe/<name>.txt. The
// password line holds the password protected by the platform; a line that is not such a value is
// a clear password from an older file and is used as it is.
namespace FtpSettings {

struct LoadResult {
    bool exists = false;
    bool complete = false;      // every line was read
    bool clearPassword = false; // the password line held clear text (resave to protect it)
};

// ftpegenskaber.txt: top, left, host, port, user, password, folder, flag, protocol (0 FTP, 1 FTPS;
// missing = FTP). A damaged file leaves the fields as far as they were read.
LoadResult loadMain(const QString& path, Platform& platform, FtpConnection& c, int* top = nullptr,
                    int* left = nullptr);
// False with a Danish error when the file could not be written. *protectFailed is set when the
// password could not be protected: its line is then written empty.
bool saveMain(const QString& path, Platform& platform, const FtpConnection& c, int top, int left,
              QString* error = nullptr, bool* protectFailed = nullptr);

// ftpmappe/<name>.txt: host, port, user, password, folder, flag, protocol.
LoadResult loadConnection(const QString& path, Platform& platform, FtpConnection& c);
bool saveConnection(const QString& path, Platform& platform, const FtpConnection& c, QString* error = nullptr,
                    bool* protectFailed = nullptr);

// The connection names of a folder (its .txt files without extension), sorted ignoring case.
QStringList connectionNames(const QString& folder);

// The message shown when a password could not be protected and was therefore not stored.
QString protectFailedText();

} // namespace FtpSettings
