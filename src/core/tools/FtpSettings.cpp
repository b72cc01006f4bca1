/*
 * Reads and writes FTP connection settings as one-field-per-line files through SettingsReader and
 * SettingsWriter. loadMain and saveMain handle the main file, which puts the window's top and left
 * ahead of the connection lines. loadConnection and saveConnection handle a bare named connection.
 * Both pairs share readFields and writeFields, so the field order is identical. Passwords pass
 * through the platform's protect on the way to disk and unprotect on the way back.
 */
#include "core/tools/FtpSettings.h"

#include "core/shell/PositionalSettings.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>

// Host and port count as empty when they hold only spaces; user, password and folder are tested
// untrimmed, so a single space passes.
bool FtpConnection::complete() const {
    return !host.trimmed().isEmpty() && !port.trimmed().isEmpty() && !user.isEmpty() && !password.isEmpty() &&
           !folder.isEmpty();
}

namespace FtpSettings {

namespace {

// Reads the connection lines shared by both files, from the reader's current line on.
void readFields(SettingsReader& r, Platform& platform, FtpConnection& c, LoadResult& result) {
    QString stored;
    int proto = 0;
    // Each reader call consumes one line; the chain stops at the first unreadable line and leaves
    // later fields as they were.
    bool ok = r.text(c.host) && r.text(c.port) && r.text(c.user);
    if (ok && r.text(stored)) {
        // An unprotect result equal to its input is taken to mean the line was clear text, and
        // clearPassword asks the caller to resave. An empty line gives an empty password and does
        // not count as clear.
        c.password = stored.isEmpty() ? QString() : platform.unprotect(stored);
        result.clearPassword = !stored.isEmpty() && c.password == stored;
    }
    // The password read's own result does not feed ok, so r.failed() is checked here to stop after
    // a bad password line.
    ok = ok && !r.failed() && r.text(c.folder) && r.flag(c.savePassword);
    if (!ok)
        return;
    // The protocol line came later; files without it are plain FTP.
    if (r.position() < r.lineCount()) {
        if (r.integer(proto))
            c.tls = proto == 1;
        else
            return;
    } else {
        c.tls = false;
    }
    result.complete = true;
}

void writeFields(SettingsWriter& w, Platform& platform, const FtpConnection& c, bool* protectFailed) {
    QString stored;
    bool failed = false;
    // When saving is off or the password is empty, nothing is protected and the password line is
    // written empty.
    if (c.savePassword && !c.password.isEmpty()) {
        stored = platform.protect(c.password);
        // Never fall back to clear text: an empty line means "ask again".
        if (stored.isEmpty() || stored == c.password) {
            stored.clear();
            failed = true;
        }
    }
    if (protectFailed)
        *protectFailed = failed;
    // This order must match readFields: host, port, user, password, folder, flag, protocol.
    w.text(c.host)
        .text(c.port)
        .text(c.user)
        .text(stored)
        .text(c.folder)
        .flag(c.savePassword)
        .integer(c.tls ? 1 : 0);
}

} // namespace

LoadResult loadMain(const QString& path, Platform& platform, FtpConnection& c, int* top, int* left) {
    LoadResult result;
    SettingsReader r(path);
    result.exists = r.exists();
    if (!r.exists())
        return result;
    int t = 0, l = 0;
    // Example: a file whose first line is not an integer returns exists true and complete false,
    // and leaves c, top and left untouched.
    if (!r.integer(t) || !r.integer(l))
        return result;
    if (top)
        *top = t;
    if (left)
        *left = l;
    readFields(r, platform, c, result);
    return result;
}

bool saveMain(const QString& path, Platform& platform, const FtpConnection& c, int top, int left,
              QString* error, bool* protectFailed) {
    SettingsWriter w;
    w.integer(top).integer(left);
    writeFields(w, platform, c, protectFailed);
    return w.save(path, error);
}

LoadResult loadConnection(const QString& path, Platform& platform, FtpConnection& c) {
    LoadResult result;
    SettingsReader r(path);
    result.exists = r.exists();
    if (r.exists())
        readFields(r, platform, c, result);
    return result;
}

bool saveConnection(const QString& path, Platform& platform, const FtpConnection& c, QString* error,
                    bool* protectFailed) {
    SettingsWriter w;
    writeFields(w, platform, c, protectFailed);
    return w.save(path, error);
}

QStringList connectionNames(const QString& folder) {
    QStringList names;
    // QDir::Hidden keeps names that start with a dot. No sort is asked for here because the names
    // are sorted below, ignoring case. chopped(4) drops ".txt".
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    for (const QString& f : files)
        names << f.chopped(4);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString protectFailedText() {
    return QCoreApplication::translate("FtpSettings", "Passwordet kunne ikke beskyttes og er ikke gemt.");
}

} // namespace FtpSettings
