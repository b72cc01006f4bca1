// libFuzzer target of the stored-password protection of the Linux platform. Any stored text that
// was not made by protect() comes back from unprotect() as it is (it is an old clear password), the
// same every time; any password protect() stores comes back exactly, and a stored value changed in
// one character is never taken for another password.
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstdlib>
#include <unistd.h>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-unprotect-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    check(made);
    static LinuxPlatform platform(dir + QStringLiteral("/key"));
    // A platform whose key file is damaged (a wrong length) cannot open anything.
    static const QString badKey = dir + QStringLiteral("/bad-key");
    static const bool badMade = [] {
        QFile f(badKey);
        return f.open(QIODevice::WriteOnly) && f.write("short") == 5;
    }();
    check(badMade);
    static LinuxPlatform damaged(badKey);

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The input as a stored line, read as the settings reader would (Latin-1 and UTF-8).
    for (const QString& stored : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
        const QString once = platform.unprotect(stored);
        check(once == stored);
        check(platform.unprotect(stored) == once);
        check(damaged.unprotect(stored) == stored);
    }

    // The input as a password typed by the user (a leading U+FEFF kept: it is a character).
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString secret = utf8(bytes);
    const QString box = platform.protect(secret);
    if (secret.isEmpty()) {
        check(box.isEmpty());
        return 0;
    }
    check(!box.isEmpty() && box != secret);
    for (const QChar c : box)
        check(c.unicode() < 0x80 && c.unicode() > 0x20);
    check(platform.unprotect(box) == secret);
    check(damaged.unprotect(box) == box);
    // One character changed: the value no longer opens and stands as it is.
    QString changed = box;
    const qsizetype at = qsizetype(data[0]) % changed.size();
    changed[at] = changed[at] == u'A' ? u'B' : u'A';
    const QString opened = platform.unprotect(changed);
    check(opened == changed || opened == secret);
    return 0;
}
