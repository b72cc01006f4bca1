/*
 * Implements Platform for a Linux desktop with Qt, libsodium and POSIX calls. Opening and editing
 * go through shellExecute, which checks the target and working folder, hands a file or URL to
 * xdg-open or to the default text editor via gio, waits briefly for the exit status in
 * detachedStatus and maps it through xdgOpenResult to the integer codes callers expect. The trash
 * follows the freedesktop layout, and the home trash is created before a move. Secrets are sealed
 * with a key read from or written to a key file once and then cached in m_key. File types are
 * registered by writing a MIME package, one hidden .desktop entry and mimeapps.list defaults under
 * the user's data and config folders.
 */
#include "platform/LinuxPlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <sodium.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// An empty keyFile selects the default path under the user's config folder; a non-empty one is
// used as given.
LinuxPlatform::LinuxPlatform(QString keyFile) : m_keyFile(std::move(keyFile)) {
    if (m_keyFile.isEmpty())
        m_keyFile = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/dererez/key");
}

// An empty parameters string yields no argument at all, so an executable target without parameters
// goes to the opener instead of being run directly.
int LinuxPlatform::shellOpen(const QString& target, const QString& verb, const QString& parameters,
                             const QString& workingFolder) {
    // The parameters are one argument: splitting a string would let a name add arguments.
    return shellExecute(target, verb, parameters.isEmpty() ? QStringList() : QStringList{parameters},
                        workingFolder);
}

namespace {

// The terminals tried, in this order, by both hasConsole and runInConsole; the function-local
// static is built on first use.
const QStringList& terminalNames() {
    static const QStringList names{QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                                   QStringLiteral("konsole"), QStringLiteral("xfce4-terminal"),
                                   QStringLiteral("xterm")};
    return names;
}

// The .desktop file of a desktop id in the XDG application folders.
QString desktopFile(const QString& id) {
    // Gives the full path of the first match, or an empty string when no applications folder holds
    // the id.
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

// Runs program detached and waits a short while for its exit status; a program still running
// then has found its handler and counts as started (-1). -2: it could not be started.
int detachedStatus(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QTemporaryFile status(QDir::tempPath() + QStringLiteral("/dererez-open-XXXXXX"));
    // Without a status file the exit status cannot be learnt: a start that succeeds counts as
    // still running (-1), one that fails as -2.
    if (!status.open())
        return QProcess::startDetached(program, arguments, workingFolder) ? -1 : -2;
    // Closed so the shell can write it; the QTemporaryFile object still deletes it on return
    // unless told otherwise.
    status.close();
    // The status is written by a small shell whose arguments are the program and its own
    // arguments, so nothing of the target is ever parsed as shell text.
    QStringList args{QStringLiteral("-c"), QStringLiteral("s=\"$1\"; shift; \"$@\"; echo $? > \"$s\""),
                     QStringLiteral("dererez"), status.fileName(), program};
    // In the shell $0 is the placeholder third element and $1 the status path, so after shift "$@"
    // is exactly the program followed by its own arguments.
    args += arguments;
    // An empty status file means "not finished yet".
    if (!QProcess::startDetached(QStringLiteral("/bin/sh"), args, workingFolder))
        return -2;
    QElapsedTimer t;
    t.start();
    // Polls every 25 ms for up to 3 seconds; the first non-empty content is the exit status, so
    // "4\n" trims to 4 and returns at once.
    while (t.elapsed() < 3000) {
        QFile f(status.fileName());
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray b = f.readAll().trimmed();
            if (!b.isEmpty())
                return b.toInt();
        }
        QThread::msleep(25);
    }
    status.setAutoRemove(false); // the shell still writes to it; the temporary folder is cleaned
    return -1;
}

} // namespace

// Maps an opener's exit status, plus -1 (still running) and -2 (not started) from detachedStatus,
// to the codes callers see: 42 started, 31 no usable opener or handler, 2 missing file, 5 no read
// permission, 1 anything else. For example xdg-open exiting with 4 becomes 31.
int LinuxPlatform::xdgOpenResult(int exitStatus) {
    switch (exitStatus) {
    case -1:
    case 0:
        return 42;
    case -2:
    case 127:
        return 31; // the opener itself cannot run
    case 2:
        return 2; // file missing
    case 3:       // no method available for opening
    case 4:       // the desktop's opener failed: no handler for the type
        return 31;
    case 5:
        return 5; // no permission to read
    default:
        return 1;
    }
}

int LinuxPlatform::shellExecute(const QString& target, const QString& verb, const QStringList& arguments,
                                const QString& workingFolder) {
    // Anything with a scheme separator or a mailto: prefix is passed on as it stands; everything
    // else is taken as a local path.
    const bool isUrl = target.contains(QStringLiteral("://")) || target.startsWith(QStringLiteral("mailto:"));
    // The checks come in order: a missing local target gives 2 before the working folder is looked
    // at for 3.
    if (!isUrl && !QFileInfo::exists(target))
        return 2; // file not found
    if (!workingFolder.isEmpty() && !QFileInfo(workingFolder).isDir())
        return 3; // path not found
    const QFileInfo fi(target);
    // An executable file given arguments is started directly with them (42 on success, 31
    // otherwise); without arguments it goes to the opener like any other file.
    if (!isUrl && fi.isFile() && fi.isExecutable() && !arguments.isEmpty())
        return QProcess::startDetached(fi.absoluteFilePath(), arguments, workingFolder) ? 42 : 31;
    // Local paths are made absolute against this process's current folder, so the working folder
    // handed to the opener does not change which file is meant.
    const QString arg = isUrl ? target : fi.absoluteFilePath();
    // For "edit" the default handler of text/plain is asked of xdg-mime and launched through gio
    // with its .desktop file; a failure at any step gives 31.
    if (verb == QLatin1String("edit")) {
        // The desktop's plain-text editor; this program never counts as one.
        if (!hasProgram(QStringLiteral("xdg-mime")) || !hasProgram(QStringLiteral("gio")))
            return 31;
        QProcess q;
        q.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
        // Gives up after 5 seconds without an answer.
        if (!q.waitForFinished(5000))
            return 31;
        const QString id = QString::fromLocal8Bit(q.readAllStandardOutput()).trimmed();
        // Empty output means no default is set; the prefix test is how this program's own entry is
        // recognised.
        if (id.isEmpty() || id.startsWith(QStringLiteral("dererez")))
            return 31;
        const QString desktop = desktopFile(id);
        if (desktop.isEmpty())
            return 31;
        // gio launch opens arg with that exact application, and its exit status goes through the
        // same mapping as xdg-open's.
        return xdgOpenResult(
            detachedStatus(QStringLiteral("gio"), {QStringLiteral("launch"), desktop, arg}, workingFolder));
    }
    // Every other verb, an empty one included, goes to xdg-open.
    if (!hasProgram(QStringLiteral("xdg-open")))
        return 31;
    return xdgOpenResult(detachedStatus(QStringLiteral("xdg-open"), {arg}, workingFolder));
}

// A name holding a slash is checked as a path; a bare name is searched for along PATH.
bool LinuxPlatform::hasProgram(const QString& program) const {
    if (program.contains(u'/')) {
        const QFileInfo fi(program);
        return fi.isFile() && fi.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// True as soon as any one of the known terminals is found; runInConsole tries the same list.
bool LinuxPlatform::hasConsole() const {
    for (const QString& t : terminalNames())
        if (hasProgram(t))
            return true;
    return false;
}

bool LinuxPlatform::runInConsole(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder) {
    // The terminal runs the program, then waits for a key so its output can be read.
    QStringList inner{program};
    inner += arguments;
    // The shell runs "$@" with $0 set to the placeholder name, so the program and each argument
    // stay separate words; echo puts a blank line before the prompt.
    QStringList shellArgs{QStringLiteral("-c"),
                          QStringLiteral("\"$@\"; echo; read -r -p 'Tryk Enter for at lukke...' _"),
                          QStringLiteral("dererez")};
    shellArgs += inner;
    // Reset first, so a failed call leaves no pid from an earlier console.
    m_consolePid = 0;
    // Terminals are tried in list order; the first that starts wins, and one that is found but
    // fails to start makes way for the next.
    for (const QString& t : terminalNames()) {
        const QString exe = QStandardPaths::findExecutable(t);
        if (exe.isEmpty())
            continue;
        // Each terminal's way to run a program with its own argument list (xfce4-terminal's -e
        // would take one command string).
        QStringList args;
        if (t == QLatin1String("gnome-terminal"))
            args << QStringLiteral("--");
        else if (t == QLatin1String("xfce4-terminal"))
            args << QStringLiteral("-x");
        else
            args << QStringLiteral("-e");
        // bash runs the script rather than sh, since read -p is a bash option.
        args << QStringLiteral("bash") << shellArgs;
        qint64 pid = 0;
        if (QProcess::startDetached(exe, args, workingFolder, &pid)) {
            // The pid is that of the terminal process as started.
            m_consolePid = pid;
            return true;
        }
    }
    return false;
}

bool LinuxPlatform::startDetached(const QString& program, const QStringList& arguments,
                                  const QString& workingFolder) {
    // Unlike shellExecute, this runs program with no existence or working-folder checks.
    return QProcess::startDetached(program, arguments, workingFolder);
}

namespace {

// The trash of the home file system ($XDG_DATA_HOME/Trash).
QString homeTrash() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

// Compares device numbers; lstat judges a symbolic link a by where the link itself lies, while b
// is followed. Either call failing gives false.
bool onSameFileSystem(const QString& a, const QString& b) {
    struct stat sa, sb;
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

// True when a path that QFile::moveToTrash reported lies in a trash's "files" folder.
bool isInTrash(const QString& inTrash) {
    // Accepts the reported path when its folder is named files and the folder above is a home
    // trash (Trash), a per-user top-level trash (.Trash-uid) or lies inside a .Trash folder. For
    // example /mnt/x/.Trash-1000/files/a.txt gives trash /mnt/x/.Trash-1000, whose name starts
    // with .Trash- and passes.
    const QString folder = QFileInfo(inTrash).absolutePath();
    if (!folder.endsWith(QLatin1String("/files")))
        return false;
    const QString trash = folder.left(folder.size() - 6);
    const QString name = trash.mid(trash.lastIndexOf(u'/') + 1);
    return name == QLatin1String("Trash") || name.startsWith(QLatin1String(".Trash-")) ||
           trash.contains(QLatin1String("/.Trash/"));
}

} // namespace

bool LinuxPlatform::moveToTrash(const QString& path, QString* error) {
    const QFileInfo fi(path);
    // A dangling symbolic link still counts as present: exists() follows the link, isSymLink()
    // does not.
    if (!fi.exists() && !fi.isSymLink()) {
        if (error)
            *error = QStringLiteral("Filen findes ikke.");
        return false;
    }
    // Qt falls back to a "files" folder under the current folder when the home trash's parent
    // is missing, so make the home trash first when the item lives on the home file system.
    const QString trash = homeTrash();
    const QString home = QDir::homePath();
    if (onSameFileSystem(fi.absoluteFilePath(), home)) {
        QDir().mkpath(trash + QStringLiteral("/files"));
        QDir().mkpath(trash + QStringLiteral("/info"));
        // The home trash itself is limited to owner access.
        QFile::setPermissions(trash,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString inTrash;
    // On success inTrash holds the item's new path, which isInTrash then checks.
    if (QFile::moveToTrash(fi.absoluteFilePath(), &inTrash)) {
        if (isInTrash(inTrash))
            return true;
        // Moved somewhere that is no trash: put it back and report the failure.
        QFile::rename(inTrash, fi.absoluteFilePath());
        if (error)
            *error = QStringLiteral("Der findes ingen brugbar papirkurv.");
        return false;
    }
    if (error)
        *error = QStringLiteral("Der findes ingen brugbar papirkurv.");
    return false;
}

// Empties the home trash when pathOnVolume is empty or on the home file system, otherwise the two
// per-user trashes at the root of its mount, .Trash-uid and .Trash/uid. Each existing trash loses
// its files, info and expunged folders; the first removal that fails stops with false, and with no
// trash folder at all the result is false.
bool LinuxPlatform::emptyTrash(const QString& pathOnVolume, QString* error) {
    QStringList trashes;
    const QString home = QDir::homePath();
    if (onSameFileSystem(pathOnVolume.isEmpty() ? home : pathOnVolume, home)) {
        trashes << homeTrash();
    } else {
        const QString root = QStorageInfo(pathOnVolume).rootPath();
        const QString uid = QString::number(::getuid());
        trashes << root + QStringLiteral("/.Trash-") + uid << root + QStringLiteral("/.Trash/") + uid;
    }
    bool any = false;
    for (const QString& t : trashes) {
        if (!QFileInfo(t).isDir())
            continue;
        any = true;
        for (const char* sub : {"files", "info", "expunged"}) {
            QDir d(t + u'/' + QLatin1String(sub));
            if (d.exists() && !d.removeRecursively()) {
                if (error)
                    *error = QStringLiteral("Papirkurven kunne ikke tømmes helt.");
                return false;
            }
        }
        // Made again empty so the trash keeps its layout for the next move.
        QDir().mkpath(t + QStringLiteral("/files"));
        QDir().mkpath(t + QStringLiteral("/info"));
        // directorysizes describes folders under files, all of which are now gone.
        QFile::remove(t + QStringLiteral("/directorysizes"));
    }
    if (!any && error)
        *error = QStringLiteral("Der findes ingen papirkurv.");
    return any;
}

Platform::Drive LinuxPlatform::driveOf(const QString& path) const {
    const QStorageInfo s(path);
    Drive d;
    // A path that QStorageInfo cannot resolve gives a default-constructed Drive.
    if (!s.isValid())
        return d;
    d.root = s.rootPath();
    d.label = s.name();
    d.fileSystem = QString::fromLatin1(s.fileSystemType());
    d.kind = driveKindOf(s);
    d.bytesTotal = s.bytesTotal();
    d.bytesFree = s.bytesAvailable();
    return d;
}

QString LinuxPlatform::specialFolder(Folder folder) const {
    // Every Folder maps to one standard location; Home is also the starting value, so any other
    // enumerator value gets the home folder.
    QStandardPaths::StandardLocation loc = QStandardPaths::HomeLocation;
    switch (folder) {
    case Folder::Home:
        loc = QStandardPaths::HomeLocation;
        break;
    case Folder::Desktop:
        loc = QStandardPaths::DesktopLocation;
        break;
    case Folder::Documents:
        loc = QStandardPaths::DocumentsLocation;
        break;
    case Folder::Music:
        loc = QStandardPaths::MusicLocation;
        break;
    case Folder::Pictures:
        loc = QStandardPaths::PicturesLocation;
        break;
    case Folder::Videos:
        loc = QStandardPaths::MoviesLocation;
        break;
    case Folder::Downloads:
        loc = QStandardPaths::DownloadLocation;
        break;
    case Folder::Temp:
        loc = QStandardPaths::TempLocation;
        break;
    case Folder::AppData:
        loc = QStandardPaths::AppDataLocation;
        break;
    }
    return QStandardPaths::writableLocation(loc);
}

// The tests run in order, so the file system type wins over the mount point: a network share
// mounted under /media/ is network, not removable, and whatever is left is fixed.
QString LinuxPlatform::driveKindOf(const QStorageInfo& s) {
    const QByteArray fs = s.fileSystemType();
    const QString root = s.rootPath();
    if (fs == "nfs" || fs == "nfs4" || fs == "cifs" || fs == "smbfs" || fs == "smb3" ||
        fs.startsWith("fuse.sshfs"))
        return QStringLiteral("network");
    if (fs == "iso9660" || fs == "udf")
        return QStringLiteral("cdrom");
    if (fs == "tmpfs" || fs == "ramfs")
        return QStringLiteral("ram");
    if (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/")))
        return QStringLiteral("removable");
    return QStringLiteral("fixed");
}

QList<Platform::Drive> LinuxPlatform::drives() const {
    QList<Drive> out;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        // Only valid, ready volumes count.
        if (!s.isValid() || !s.isReady())
            continue;
        const QByteArray fs = s.fileSystemType();
        // Pseudo file systems are no drives; an overlay root (containers) is the system drive.
        if (fs == "tmpfs" || fs == "devtmpfs" || fs == "proc" || fs == "sysfs" ||
            (fs == "overlay" && s.rootPath() != QLatin1String("/")) || fs == "squashfs" ||
            fs.startsWith("cgroup"))
            continue;
        Drive d;
        d.root = s.rootPath();
        d.label = s.name();
        d.kind = driveKindOf(s);
        d.fileSystem = QString::fromLatin1(fs);
        d.bytesTotal = s.bytesTotal();
        d.bytesFree = s.bytesAvailable();
        out.append(d);
    }
    return out;
}

QString LinuxPlatform::userName() const {
    // The account name of the real user id from the password database; USER is the fallback when
    // there is no entry or its name is empty.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

// Loads the secret key once and caches it in m_key, so later calls return at once. A key file of
// any length other than crypto_secretbox_KEYBYTES is ignored: with create a new random key then
// replaces it, without create the answer is false, which lets unprotect read without ever making a
// key.
bool LinuxPlatform::loadKey(bool create) {
    if (m_key.size() == crypto_secretbox_KEYBYTES)
        return true;
    if (sodium_init() < 0)
        return false;
    QFile f(m_keyFile);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray k = f.readAll();
        if (k.size() == crypto_secretbox_KEYBYTES) {
            m_key = k;
            return true;
        }
    }
    if (!create)
        return false;
    QByteArray k(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(k.data(), size_t(k.size()));
    QDir().mkpath(QFileInfo(m_keyFile).absolutePath());
    // QSaveFile writes a temporary file and renames it on commit, so a partly written key never
    // replaces the file.
    QSaveFile out(m_keyFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // Owner-only permissions are set on the temporary file before the key is written and again on
    // the final file after commit.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (out.write(k) != k.size() || !out.commit())
        return false;
    QFile::setPermissions(m_keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_key = k;
    return true;
}

QString LinuxPlatform::protect(const QString& secret) {
    // An empty secret, or no usable key, gives an empty string.
    if (secret.isEmpty() || !loadKey(true))
        return {};
    const QByteArray plain = secret.toUtf8();
    // The layout is the nonce, then the MAC and cipher text as crypto_secretbox_easy writes them,
    // all base64 encoded; a 5-byte secret gives 24 + 16 + 5 = 45 bytes, which is 60 base64
    // characters.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.constData()), size_t(plain.size()),
                          nonce, reinterpret_cast<const unsigned char*>(m_key.constData()));
    return QString::fromLatin1(box.toBase64());
}

QString LinuxPlatform::unprotect(const QString& stored) {
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray box = decoded.decoded;
    const int overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // A value that is not valid base64, too short for nonce and MAC, without a key or failing
    // authentication comes back unchanged, so a plain value passes through as itself.
    if (!decoded || box.size() < overhead || !loadKey(false))
        return stored;
    QByteArray plain(box.size() - overhead, '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    // The length given is the MAC plus the cipher text, everything after the nonce.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
                                   reinterpret_cast<const unsigned char*>(m_key.constData())) != 0)
        return stored;
    // fromUtf8 would drop a leading U+FEFF, which is part of the secret.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(plain);
}

namespace {

// The one .desktop entry shared by every registered extension.
const char* const desktopName = "dererez-filtyper.desktop";

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString mimeappsList() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

// Drops one leading dot and lowercases; any character other than letters, digits, _, -, + and .
// gives an empty string, which callers treat as invalid. For example ".TXT" gives "txt" and "a b"
// gives "".
QString cleanExtension(const QString& extension) {
    const QString ext = (extension.startsWith(u'.') ? extension.mid(1) : extension).toLower();
    for (const QChar c : ext)
        if (!(c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'+' || c == u'.'))
            return {};
    return ext;
}

// Creates missing parent folders and replaces the file whole through QSaveFile.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// A file that cannot be opened reads as no lines; a trailing newline does not leave an empty last
// line.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Adds or removes "mime=ours" in [Default Applications] of mimeapps.list; every other line stays.
bool setDefaultApplication(const QString& mime, bool on) {
    const QString ours = QString::fromLatin1(desktopName);
    QStringList lines = readLines(mimeappsList());
    // section becomes the index of the [Default Applications] header and end the index of the next
    // header after it, or the line count when none follows.
    int section = -1, end = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (t.startsWith(u'[')) {
            if (section >= 0 && end == lines.size())
                end = i;
            if (t == QLatin1String("[Default Applications]"))
                section = i, end = int(lines.size());
        }
    }
    // Without such a section removing is already done; adding appends the section, after a blank
    // line unless the file already ends with one.
    if (section < 0) {
        if (!on)
            return true;
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QStringLiteral("[Default Applications]");
        section = int(lines.size()) - 1;
        end = int(lines.size());
    }
    // Walks the section backwards, so removing a line does not shift those still to visit; ours is
    // dropped from every line for mime, and a line left with no application is removed.
    for (int i = end - 1; i > section; --i) {
        const QString key = lines.at(i).section(u'=', 0, 0).trimmed();
        if (key != mime)
            continue;
        QStringList apps = lines.at(i).section(u'=', 1).split(u';', Qt::SkipEmptyParts);
        apps.removeAll(ours);
        if (apps.isEmpty())
            lines.removeAt(i), --end;
        else
            lines[i] = mime + u'=' + apps.join(u';') + u';';
    }
    if (on) {
        // Ours first: the desktop takes the first entry as the default.
        bool merged = false;
        for (int i = section + 1; i < end; ++i)
            if (lines.at(i).section(u'=', 0, 0).trimmed() == mime) {
                // Ours goes in front of what remains, so "text/x-a=editor.desktop;" becomes
                // "text/x-a=" followed by ours, a semicolon and "editor.desktop;".
                lines[i] = mime + u'=' + ours + u';' + lines.at(i).section(u'=', 1);
                merged = true;
            }
        if (!merged)
            lines.insert(end, mime + u'=' + ours + u';');
    }
    return writeWhole(mimeappsList(), (lines.join(u'\n') + u'\n').toUtf8());
}

// The types of the entry's MimeType= line; none when the file or that line is missing.
QStringList desktopMimeTypes(const QString& path) {
    for (const QString& l : readLines(path))
        if (l.startsWith(QLatin1String("MimeType=")))
            return l.mid(9).split(u';', Qt::SkipEmptyParts);
    return {};
}

bool writeDesktop(const QString& path, const QStringList& types, const QString& description,
                  const QString& command) {
    // With no types left the entry is removed; a file that was already absent counts as success.
    if (types.isEmpty())
        return QFile::remove(path) || !QFileInfo::exists(path);
    QString exec = LinuxPlatform::desktopExecArgument(command);
    // The string escape of the desktop format comes on top of the Exec quoting; % is a field code.
    exec.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
    QString comment = description;
    // A line break would end the Comment key and start a new line of the entry.
    comment.replace(u'\n', u' ').replace(u'\r', u' ');
    // %f is the field code for a single file name.
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Dererez\nComment=%1\n"
                                        "Exec=%2 %f\nMimeType=%3;\nNoDisplay=true\nTerminal=false\n")
                             .arg(comment, exec, types.join(u';'));
    return writeWhole(path, text.toUtf8());
}

} // namespace

// An extension the MIME database knows by its glob gives that type and known true; an empty or
// unknown extension, or a type this program made itself, gives application/x-dererez- plus the
// extension and known false.
QString LinuxPlatform::mimeTypeFor(const QString& extension, bool* known) {
    const QString ext = cleanExtension(extension);
    const QMimeType t =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + ext, QMimeDatabase::MatchExtension);
    const bool isKnown = !ext.isEmpty() && t.isValid() && !t.isDefault() &&
                         !t.name().startsWith(QLatin1String("application/x-dererez-"));
    if (known)
        *known = isKnown;
    return isKnown ? t.name() : QStringLiteral("application/x-dererez-") + ext;
}

QString LinuxPlatform::desktopExecArgument(const QString& arg) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needs = arg.isEmpty();
    for (const QChar c : arg)
        needs = needs || reserved.contains(c);
    if (!needs)
        return arg;
    QString q;
    for (const QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            q += u'\\';
        q += c;
    }
    return u'"' + q + u'"';
}

// Registers in three steps, each stopping on failure: a MIME package for an unknown extension, the
// type added to the shared .desktop entry (rewritten with this description and command), and that
// entry made the type's default.
bool LinuxPlatform::registerFileType(const QString& extension, const QString& description,
                                     const QString& command) {
    const QString ext = cleanExtension(extension);
    if (ext.isEmpty() || command.isEmpty())
        return false;
    bool known = false;
    const QString mime = mimeTypeFor(ext, &known);
    const QString data = dataHome();
    if (!known) {
        // Only an extension the desktop does not know gets a type of its own.
        const QString xml =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                           "  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                           "    <glob pattern=\"*.%3\"/>\n  </mime-type>\n</mime-info>\n")
                .arg(mime, description.toHtmlEscaped(), ext.toHtmlEscaped());
        if (!writeWhole(data + QStringLiteral("/mime/packages/dererez-") + ext + QStringLiteral(".xml"),
                        xml.toUtf8()))
            return false;
        // Rebuilds the database so the new glob takes effect; its exit status is not checked.
        QProcess::execute(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    }
    const QString desktop = data + QStringLiteral("/applications/") + QString::fromLatin1(desktopName);
    QStringList types = desktopMimeTypes(desktop);
    if (!types.contains(mime))
        types << mime;
    if (!writeDesktop(desktop, types, description, command))
        return false;
    return setDefaultApplication(mime, true);
}

// The type is found as on registering: the private name when this program's package file exists,
// otherwise the database's answer. Every step runs even after an earlier one fails, and ok tells
// whether all succeeded.
bool LinuxPlatform::unregisterFileType(const QString& extension) {
    const QString ext = cleanExtension(extension);
    if (ext.isEmpty())
        return false;
    const QString data = dataHome();
    const QString ownXml = data + QStringLiteral("/mime/packages/dererez-") + ext + QStringLiteral(".xml");
    const QString mime =
        QFileInfo::exists(ownXml) ? QStringLiteral("application/x-dererez-") + ext : mimeTypeFor(ext);
    bool ok = setDefaultApplication(mime, false);
    const QString desktop = data + QStringLiteral("/applications/") + QString::fromLatin1(desktopName);
    QStringList types = desktopMimeTypes(desktop);
    if (types.removeAll(mime) > 0) {
        // Keep the rest of the entry as it was written.
        if (types.isEmpty()) {
            ok = QFile::remove(desktop) && ok;
        } else {
            QStringList lines = readLines(desktop);
            for (QString& l : lines)
                if (l.startsWith(QLatin1String("MimeType=")))
                    l = QStringLiteral("MimeType=") + types.join(u';') + u';';
            ok = writeWhole(desktop, (lines.join(u'\n') + u'\n').toUtf8()) && ok;
        }
    }
    // Removing the package succeeds only when it exists, so the database is rebuilt only then.
    if (QFile::remove(ownXml))
        QProcess::execute(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    return ok;
}

QStringList LinuxPlatform::installedFonts() const {
    // Font families come from the window system's font database (LinuxDesktopPlatform); a program
    // without windows has none to offer.
    return {};
}
