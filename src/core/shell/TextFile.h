#pragma once

#include "core/common/CharScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <type_traits>
#include <utility>

// The one text codec of the program: byte-order-mark detection on read (UTF-8, UTF-16 LE/BE),
// otherwise UTF-8 when the bytes are valid UTF-8 with non-ASCII characters, else Windows-1252.
// Writing uses the encoding that was found, with its byte-order mark.
namespace TextFile {

enum class Encoding { Windows1252, Utf8, Utf8Bom, Utf16LE, Utf16BE };

// Bytes that do not decode in the encoding found are kept as private-use characters and written
// back as the same bytes by encode(), so decode then encode gives back every byte sequence.
struct Decoded {
    QString text;
    Encoding encoding = Encoding::Windows1252;
    // How many bytes (or UTF-16 units) are not text in the encoding: undecodable ones, control
    // bytes other than white space, bytes Windows-1252 leaves unassigned.
    qsizetype undecodable = 0;
};

Decoded decode(const QByteArray& bytes);
// The same detection, with the text as UTF-8 bytes (no byte-order mark); for editors that hold
// UTF-8 this skips a round trip through UTF-16.
QByteArray decodeToUtf8(const QByteArray& bytes, Encoding& encoding, qsizetype* undecodable = nullptr);
QByteArray encode(const QString& text, Encoding encoding);
QString encodingName(Encoding encoding);
// UTF-8 to text keeping a leading U+FEFF as the character it is (QString::fromUtf8 drops it, which
// would lose a second byte-order mark or a text that starts with one).
QString utf8ToText(QByteArrayView utf8);
// True when Windows-1252 holds every character of text (so it reads back the same).
bool canEncode1252(const QString& text);
// True when text written in Windows-1252 reads back as the same text: the code page holds every
// character and its bytes do not happen to form UTF-8 ("Ã¦" would read back as "æ").
bool readsBackAs1252(const QString& text);

// Reads a whole file; false with a Danish error text when it cannot be read.
bool read(const QString& path, Decoded& out, QString* error = nullptr);
// Writes a whole file; a failed write leaves the old file as it was. Normally a new file replaces
// the old one (QSaveFile). Where the folder allows no new file but the file itself is writable,
// the file is written in place, guarded by a copy of the old contents in the cache folder that is
// put back when the write fails, or at the next start after a crash. Errors name the cause in
// Danish.
bool write(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The in-place path on its own (write() takes it only when it must).
bool writeInPlace(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// Puts back the old contents of files whose in-place write was cut off (the program was killed);
// returns their paths. Called once at start.
QStringList restoreInterruptedWrites();
// Folder of the guard copies.
QString guardFolder();
// The Danish words for a system error number (ENOSPC, EACCES, EROFS, ENOENT ...).
QString errorCause(int errnoValue);
bool write(const QString& path, const QString& text, Encoding encoding, QString* error = nullptr);
// For files the program makes again whenever needed (previews): replaced whole by a rename, but
// without waiting for the disk. Never for the user's documents or settings.
bool writeRegenerable(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Keeps a settings or list file that could not be read as "<name>.ulaeselig" beside it, before
// the program writes the file anew with its defaults. Returns the copy's path, or an empty text
// when there was no such file or no copy could be made.
QString keepUnreadable(const QString& path);

// Data and settings files: lines ending in CR LF, CR or LF; an empty file has no lines and the
// line end after the last line does not make an extra empty line.
QStringList splitLines(const QString& text);
// The same lines as views into text (UTF-16 or UTF-8), handed to f in order.
template <typename View, typename F> void forEachLineOf(View text, F&& f) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    const auto* d = [&] {
        if constexpr (std::is_same_v<View, QStringView>)
            return text.utf16();
        else
            return text.data();
    }();
    for (qsizetype i = 0; (i = CharScan::findAny<'\r', '\n'>(d, i, n)) < n; ++i) {
        f(text.sliced(start, i - start));
        if (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(text.sliced(start));
}
template <typename F> void forEachLine(QStringView text, F&& f) {
    forEachLineOf(text, std::forward<F>(f));
}
template <typename F> void forEachLine(QByteArrayView utf8, F&& f) {
    forEachLineOf(utf8, std::forward<F>(f));
}
QStringList readLines(const QString& path, bool* exists = nullptr);
// Written whole in Windows-1252 with CR LF, as every settings and data file.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace TextFile
