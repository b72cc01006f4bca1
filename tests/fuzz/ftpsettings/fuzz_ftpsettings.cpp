// libFuzzer target of the FTP settings reader: the input is ftpegenskaber.txt and, after the first
// NUL byte, a named connection file. Any bytes load without crashing and the same every time; a
// file read completely saves and reads back to the same connection, its password protected.
#include "core/tools/FtpSettings.h"
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// std::abort ends the run on any failed check, so libFuzzer reports the current input as a crash
// and keeps it.
void check(bool ok) {
    if (!ok)
        std::abort();
}

// Succeeds only when the file opens and all size bytes are written; a short write counts as
// failure, so the caller skips the input instead of checking a truncated file.
bool writeBytes(const QString& path, const char* data, qsizetype size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data, size) == size;
}

// Compares every text field plus savePassword and tls; the window position is compared separately
// by the callers.
bool same(const FtpConnection& a, const FtpConnection& b) {
    return a.host == b.host && a.port == b.port && a.user == b.user && a.password == b.password &&
           a.folder == b.folder && a.savePassword == b.savePassword && a.tls == b.tls;
}

// Compares only the three load flags, so two loads of one file can be checked for the same
// outcome.
bool sameResult(const FtpSettings::LoadResult& a, const FtpSettings::LoadResult& b) {
    return a.exists == b.exists && a.complete == b.complete && a.clearPassword == b.clearPassword;
}

// False when any text field holds a CR or LF, whatever bytes the file held.
bool oneLine(const FtpConnection& c) {
    for (const QString* s : {&c.host, &c.port, &c.user, &c.password, &c.folder})
        if (s->contains(u'\r') || s->contains(u'\n'))
            return false;
    return true;
}

// What a resave stores and reads back: the password only when it is to be kept.
FtpConnection stored(FtpConnection c) {
    if (!c.savePassword)
        c.password.clear();
    return c;
}

void roundTrip(const QString& out, Platform& platform, const FtpConnection& c, bool main, int top, int left) {
    // Starts true so the check below passes only if the save itself clears it.
    bool protectFailed = true;
    const bool saved = main ? FtpSettings::saveMain(out, platform, c, top, left, nullptr, &protectFailed)
                            : FtpSettings::saveConnection(out, platform, c, nullptr, &protectFailed);
    if (!saved)
        return; // a write failure is reported, not a fault of the reader
    check(!protectFailed);
    FtpConnection back;
    // Start at -1 so a loadMain that leaves them unset fails the comparison with top and left.
    int t = -1, l = -1;
    const auto r = main ? FtpSettings::loadMain(out, platform, back, &t, &l)
                        : FtpSettings::loadConnection(out, platform, back);
    if (qEnvironmentVariableIsSet("FUZZ_DEBUG"))
        fprintf(stderr, "exists %d complete %d clear %d\nsaved:  %s|%s|%s|%s|%s\nloaded: %s|%s|%s|%s|%s\n",
                r.exists, r.complete, r.clearPassword, qPrintable(c.host), qPrintable(c.port),
                qPrintable(c.user), qPrintable(c.password), qPrintable(c.folder), qPrintable(back.host),
                qPrintable(back.port), qPrintable(back.user), qPrintable(back.password),
                qPrintable(back.folder));
    // A file just saved must read back as existing and complete, with no clear-text password.
    check(r.exists && r.complete && !r.clearPassword);
    check(same(back, stored(c)));
    if (main)
        check(t == top && l == left);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-ftpsettings-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    check(made);
    // Static, so every input in the run reuses one key file in the run's folder.
    static LinuxPlatform platform(dir + QStringLiteral("/key"));

    const auto* data = reinterpret_cast<const char*>(bytes);
    // Bytes before the first NUL form the main file and the rest the connection file; with no NUL
    // both get the whole input. Example: "ab\0cd", size 5, gives mainSize 2 and a connection size
    // of 5 - 2 - 1 = 2.
    const auto* split = static_cast<const char*>(std::memchr(data, 0, size));
    const qsizetype mainSize = split ? split - data : qsizetype(size);
    const QString mainFile = dir + QStringLiteral("/ftpegenskaber.txt");
    const QString connFile = dir + QStringLiteral("/forbindelse.txt");
    if (!writeBytes(mainFile, data, mainSize) ||
        !writeBytes(connFile, split ? split + 1 : data, split ? qsizetype(size) - mainSize - 1 : mainSize))
        return 0;

    for (const bool main : {true, false}) {
        const QString& file = main ? mainFile : connFile;
        FtpConnection c;
        int top = 0, left = 0;
        const auto r = main ? FtpSettings::loadMain(file, platform, c, &top, &left)
                            : FtpSettings::loadConnection(file, platform, c);
        // Both files were just written, so each load must report the file as existing.
        check(r.exists && oneLine(c));
        FtpConnection again;
        int top2 = 0, left2 = 0;
        // A second load must match the first in every flag, field and position.
        const auto r2 = main ? FtpSettings::loadMain(file, platform, again, &top2, &left2)
                             : FtpSettings::loadConnection(file, platform, again);
        check(sameResult(r, r2) && same(c, again) && top == top2 && left == left2);
        // Only a completely read connection is resaved, since only then must every field read
        // back.
        if (r.complete)
            roundTrip(dir + QStringLiteral("/gemt.txt"), platform, c, main, top, left);
    }
    return 0;
}
