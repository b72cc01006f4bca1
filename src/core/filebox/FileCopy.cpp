/*
 * Copies, counts, removes and renames files and folder trees through POSIX calls, and reports
 * progress through a shared Progress whose atomic counters and cancel flag another thread can read
 * or set while the work runs. copyTree creates each target folder and hands every entry to
 * copyEntry. copyEntry sends regular files to copyRegular and symbolic links to copyLink; both
 * build the result under a temporary name and rename it over the target only when it is complete.
 * countTree totals bytes with the same weights that copyEntry later adds to posSize, so the two
 * can be compared as a fraction. Errors come back as the path followed by the system's error text.
 */
#include "core/filebox/FileCopy.h"

#include "core/filebox/TGrundMetoder.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileCopy {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("FileCopy", text);
}

QByteArray enc(const QString& s) {
    return QFile::encodeName(s);
}

void setError(QString* error, const QString& path, int err) {
    if (error)
        *error = tr("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(err)));
}

// Shared by every thread; together with the process id it keeps temporary names apart within and
// across processes.
std::atomic<unsigned> tempCounter{0};

// A new, empty file beside target that nobody else uses.
int createTemp(const QByteArray& target, QByteArray& tempPath) {
    // The folder part keeps its trailing slash, so "/a/b/report.txt" gives
    // "/a/b/.~report.txt.1234-0.part".
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray name = slash >= 0 ? target.mid(slash + 1) : target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = dir + ".~" + name.left(180) + '.' + QByteArray::number(::getpid()) + '-' +
                   QByteArray::number(tempCounter.fetch_add(1)) + ".part";
        // O_EXCL makes the open fail when the name already exists; only that case tries a new
        // name, any other error returns -1 with errno set.
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A write may take fewer bytes than asked for, so the rest is written in a loop, and a call
// interrupted by a signal is repeated.
bool writeAll(int fd, const char* data, ssize_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= w;
    }
    return true;
}

Result copyData(int in, int out, qint64 size, Progress& progress, int& err) {
    // 8 << 20 is 8 MiB per copy_file_range call.
    constexpr size_t chunk = 8 << 20;
    qint64 done = 0;
    bool useRange = true;
    std::vector<char> buffer;
    for (;;) {
        if (progress.cancel.load())
            return Result::Cancelled;
        ssize_t n = -1;
        if (useRange) {
            n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
            // These errors mean the kernel cannot copy between these two files, so the code falls
            // back to read and write; this is only allowed before any byte has been copied, and
            // afterwards any error is a failure.
            if (n < 0 &&
                (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                 errno == EBADF) &&
                done == 0) {
                useRange = false;
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(1 << 20);
            // The 1 MiB buffer is allocated only when the fallback is actually used.
            n = ::read(in, buffer.data(), buffer.size());
            if (n > 0 && !writeAll(out, buffer.data(), n)) {
                err = errno;
                return Result::Failed;
            }
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return Result::Failed;
        }
        // A count of zero from either path means end of file.
        if (n == 0)
            break;
        done += n;
        progress.fileDone.store(done);
    }
    // The size comes from fstat at open; a file that grew from 100 to 150 bytes gives done 150,
    // which differs from 100, so the copy fails with EIO.
    if (done != size) { // the source changed while it was copied
        err = EIO;
        return Result::Failed;
    }
    return Result::Ok;
}

Result copyRegular(const QByteArray& src, const struct stat& st, const QByteArray& dst, Progress& progress,
                   bool flush, QString* error) {
    // O_NOFOLLOW refuses a link put in place of the file, and O_NONBLOCK keeps the open from
    // hanging if the path is now a FIFO; the fstat below then rejects anything that is not a
    // regular file.
    const int in = ::open(src.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        setError(error, QFile::decodeName(src), errno);
        return Result::Failed;
    }
    struct stat ist;
    if (::fstat(in, &ist) != 0 || !S_ISREG(ist.st_mode)) { // replaced under us: never copy a FIFO
        ::close(in);
        setError(error, QFile::decodeName(src), EINVAL);
        return Result::Failed;
    }
    QByteArray temp;
    const int out = createTemp(dst, temp);
    if (out < 0) {
        setError(error, QFile::decodeName(dst), errno);
        ::close(in);
        return Result::Failed;
    }
    progress.fileSize.store(ist.st_size);
    progress.fileDone.store(0);
    int err = 0;
    Result r = copyData(in, out, ist.st_size, progress, err);
    ::close(in);
    if (r == Result::Ok) {
        ::fchmod(out, st.st_mode & 07777);
        const struct timespec times[2] = {ist.st_atim, ist.st_mtim};
        ::futimens(out, times);
        struct stat ost;
        // fsync runs only when flush is asked for; the size of the written file is checked against
        // the source either way.
        if (flush && ::fsync(out) != 0) {
            err = errno;
            r = Result::Failed;
        } else if (::fstat(out, &ost) != 0 || ost.st_size != ist.st_size) {
            err = EIO;
            r = Result::Failed;
        }
    }
    // A failed close still counts as a failure, but only when no earlier error is already
    // recorded.
    if (::close(out) != 0 && r == Result::Ok) {
        err = errno;
        r = Result::Failed;
    }
    // rename replaces the target in a single step, so the target is never seen half written.
    if (r == Result::Ok && ::rename(temp.constData(), dst.constData()) != 0) {
        err = errno;
        r = Result::Failed;
    }
    // The temporary file is removed on failure and on cancel, but only a failure sets an error
    // message.
    if (r != Result::Ok) {
        ::unlink(temp.constData());
        if (r == Result::Failed)
            setError(error, QFile::decodeName(dst), err);
    }
    return r;
}

Result copyLink(const QByteArray& src, const QByteArray& dst, QString* error) {
    std::vector<char> target(4096);
    // One byte is held back because readlink does not write a terminating null.
    const ssize_t n = ::readlink(src.constData(), target.data(), target.size() - 1);
    if (n < 0) {
        setError(error, QFile::decodeName(src), errno);
        return Result::Failed;
    }
    target[size_t(n)] = '\0';
    // The link is created under a temporary name and renamed over the target, so an existing
    // target is replaced in a single step.
    QByteArray temp =
        dst + ".~link." + QByteArray::number(::getpid()) + '-' + QByteArray::number(tempCounter.fetch_add(1));
    if (::symlink(target.data(), temp.constData()) != 0 || ::rename(temp.constData(), dst.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        setError(error, QFile::decodeName(dst), err);
        return Result::Failed;
    }
    return Result::Ok;
}

} // namespace

Result copyEntry(const QString& srcPath, const QString& dstPath, Progress& progress, bool flush,
                 QString* error) {
    const QByteArray src = enc(srcPath), dst = enc(dstPath);
    struct stat st;
    // lstat rather than stat, so a link is copied as a link and never followed.
    if (::lstat(src.constData(), &st) != 0) {
        setError(error, srcPath, errno);
        return Result::Failed;
    }
    Result r = Result::Ok;
    if (S_ISREG(st.st_mode))
        r = copyRegular(src, st, dst, progress, flush, error);
    else if (S_ISLNK(st.st_mode))
        r = copyLink(src, dst, error);
    else
        r = Result::Failed; // FIFOs, sockets, devices are not copied
    // For FIFOs, sockets and devices no message has been set yet, so this one explains why they
    // are refused.
    if (r == Result::Failed && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode) && error)
        *error = tr("%1: ikke en almindelig fil").arg(srcPath);
    if (r == Result::Ok) {
        // Regular files add their size, while empty files and links add 1, the same weights
        // countTree uses: a 500-byte file adds 500 and an empty one adds 1.
        progress.posSize.fetch_add(st.st_size == 0 || !S_ISREG(st.st_mode) ? 1 : st.st_size);
        progress.filesDone.fetch_add(1);
    }
    // The per-file counters are cleared whether or not the copy succeeded.
    progress.fileDone.store(0);
    progress.fileSize.store(0);
    return r;
}

// complete is only ever cleared here, never set, so the caller sets it to true first.
Result copyTree(const QString& src, const QString& dst, Progress& progress, bool flush, bool* complete,
                QString* error) {
    const QByteArray d = enc(dst);
    struct stat dst_st;
    if (::lstat(d.constData(), &dst_st) != 0) {
        struct stat sst;
        // The owner always gets rwx so that the copy can be filled: a 0555 source folder gives
        // 0755. When stat fails, 0755 is used.
        const mode_t mode = ::stat(enc(src).constData(), &sst) == 0 ? (sst.st_mode & 07777) | S_IRWXU : 0755;
        if (::mkdir(d.constData(), mode) != 0) {
            setError(error, dst, errno);
            *complete = false;
            return Result::Failed;
        }
    } else if (!S_ISDIR(dst_st.st_mode)) {
        setError(error, dst, ENOTDIR);
        *complete = false;
        return Result::Failed;
    }
    DIR* dir = ::opendir(enc(src).constData());
    if (!dir) {
        setError(error, src, errno);
        *complete = false;
        return Result::Failed;
    }
    // All names are read before any copying starts, so this folder is closed before the walk goes
    // deeper.
    std::vector<std::pair<QString, bool>> entries; // name, is a real folder
    const int fd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        bool isDir = e->d_type == DT_DIR;
        // Some file systems leave d_type unknown; fstatat without following links then decides, so
        // a link to a folder is copied as a link.
        if (e->d_type == DT_UNKNOWN) {
            struct stat st;
            isDir = ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        entries.emplace_back(QFile::decodeName(e->d_name), isDir);
    }
    ::closedir(dir);
    for (const auto& [name, isDir] : entries) {
        const QString s = TGrundMetoder::joinPath(src, name);
        const QString t = TGrundMetoder::joinPath(dst, name);
        Result r;
        if (isDir) {
            r = copyTree(s, t, progress, flush, complete, error);
        } else {
            struct stat st;
            // Special files are skipped and marked incomplete, and the walk goes on.
            if (::lstat(enc(s).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
                *complete = false; // a FIFO, socket or device stays behind
                continue;
            }
            r = copyEntry(s, t, progress, flush, error);
        }
        // The first failed or cancelled entry stops the whole walk, including any parent levels.
        if (r != Result::Ok) {
            *complete = false;
            return r;
        }
    }
    return Result::Ok;
}

bool renameNoReplace(const QString& src, const QString& dst) {
    const QByteArray s = enc(src), d = enc(dst);
    if (::renameat2(AT_FDCWD, s.constData(), AT_FDCWD, d.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS means the no-replace flag is unsupported here; any other error, such as
    // EEXIST, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: check first (a small window remains).
    struct stat st;
    if (::lstat(d.constData(), &st) == 0)
        return false;
    return ::rename(s.constData(), d.constData()) == 0;
}

// The counts are added to the caller's totals, which the caller zeroes first. Folders or entries
// that cannot be read are skipped without a message, and cancel is checked before each subfolder.
void countTree(const QString& folder, qint64& bytes, int& files, int& folders, Progress* progress) {
    DIR* dir = ::opendir(enc(folder).constData());
    if (!dir)
        return;
    const int fd = ::dirfd(dir);
    std::vector<QString> subs;
    while (const dirent* e = ::readdir(dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        struct stat st;
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            ++folders;
            if (progress)
                progress->foldersSeen.fetch_add(1);
            subs.push_back(TGrundMetoder::joinPath(folder, QFile::decodeName(e->d_name)));
        } else {
            ++files;
            // Each folder is counted in folders, not in bytes.
            bytes += S_ISREG(st.st_mode) ? qMax<qint64>(st.st_size, 1) : 1;
        }
    }
    ::closedir(dir);
    for (const QString& s : subs) {
        if (progress && progress->cancel.load())
            return;
        countTree(s, bytes, files, folders, progress);
    }
}

bool removeTree(const QString& path, QString* error) {
    const QByteArray p = enc(path);
    struct stat st;
    if (::lstat(p.constData(), &st) != 0) {
        setError(error, path, errno);
        return false;
    }
    // A link to a folder is removed as a link, because lstat does not follow it.
    if (!S_ISDIR(st.st_mode)) {
        if (::unlink(p.constData()) != 0) {
            setError(error, path, errno);
            return false;
        }
        return true;
    }
    DIR* dir = ::opendir(p.constData());
    if (!dir) {
        setError(error, path, errno);
        return false;
    }
    std::vector<QString> names;
    while (const dirent* e = ::readdir(dir))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, ".."))
            names.push_back(QFile::decodeName(e->d_name));
    ::closedir(dir);
    bool ok = true;
    for (const QString& n : names)
        ok = removeTree(TGrundMetoder::joinPath(path, n), error) && ok;
    if (ok && ::rmdir(p.constData()) != 0) {
        setError(error, path, errno);
        return false;
    }
    return ok;
}

bool isReadOnly(const QString& path) {
    struct stat st;
    // Read-only here means no one has write permission; stat follows links.
    return ::stat(enc(path).constData(), &st) == 0 && (st.st_mode & 0222) == 0;
}

bool setReadOnly(const QString& path, bool readOnly) {
    const QByteArray p = enc(path);
    struct stat st;
    if (::stat(p.constData(), &st) != 0)
        return false;
    // Making a file read-only clears all three write bits, while clearing it adds only the
    // owner's: 0644 becomes 0444, which becomes 0644 again.
    const mode_t mode = readOnly ? (st.st_mode & 07777 & ~mode_t(0222)) : ((st.st_mode & 07777) | S_IWUSR);
    // When the mode would not change, chmod is skipped.
    return mode == (st.st_mode & 07777) || ::chmod(p.constData(), mode) == 0;
}

bool setHiddenListed(const QString& folder, const QString& name, bool hidden) {
    QStringList names = TGrundMetoder::hiddenNames(folder);
    const bool listed = names.contains(name);
    // Already in the wanted state: nothing is written.
    if (listed == hidden)
        return true;
    if (hidden)
        names.append(name);
    else
        names.removeAll(name);
    const QString file = TGrundMetoder::joinPath(folder, QStringLiteral(".hidden"));
    // An empty list removes the .hidden file rather than leaving an empty one.
    if (names.isEmpty() && QFile::exists(file))
        return QFile::remove(file);
    // QSaveFile writes to a temporary file that commit puts in place, one UTF-8 name per line.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QString& n : names)
        out.write(n.toUtf8() + '\n');
    return out.commit();
}

} // namespace FileCopy
