#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the program takes from the operating system, behind one interface so that logic can be
// tested with FakePlatform. The Linux implementation is LinuxPlatform.
class Platform {
public:
    virtual ~Platform() = default;

    // Opens a file, folder, program or URL with the desktop's program for it. Returns a shell
    // result code: above 32 on success, 0..32 on failure (2 file not found, 31 no association).
    virtual int shellOpen(const QString& target, const QString& verb = QStringLiteral("open"),
                          const QString& parameters = {}, const QString& workingFolder = {}) = 0;
    // Runs a program with its arguments in a terminal window that stays open when it ends.
    virtual bool runInConsole(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Starts a program detached with an argument list (never a shell string).
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = {}) = 0;

    virtual bool moveToTrash(const QString& path, QString* error = nullptr) = 0;

    enum class Folder { Home, Desktop, Documents, Music, Pictures, Videos, Downloads, Temp, AppData };
    virtual QString specialFolder(Folder folder) const = 0;

    struct Drive {
        QString root;  // mount point
        QString label; // volume name, may be empty
        QString kind;  // "fixed", "removable", "network", "cdrom", "ram"
        qint64 bytesTotal = 0;
        qint64 bytesFree = 0;
        QString fileSystem; // "ext4", "tmpfs" ...; empty when unknown
    };
    virtual QList<Drive> drives() const = 0;
    // The drive (mounted file system) that holds path: by default the listed drive with the
    // longest root that is a prefix of path; kind and sizes as in drives().
    virtual Drive driveOf(const QString& path) const {
        Drive best;
        for (const Drive& d : drives()) {
            const QString root = d.root.endsWith(u'/') ? d.root : d.root + u'/';
            if ((path == d.root || path.startsWith(root) || d.root == QLatin1String("/")) &&
                d.root.size() > best.root.size())
                best = d;
        }
        return best;
    }
    // Empties the trash that serves the file system of path; false (with a reason) when there is
    // none or it could not be emptied.
    virtual bool emptyTrash(const QString& pathOnVolume, QString* error = nullptr) {
        Q_UNUSED(pathOnVolume);
        if (error)
            *error = QStringLiteral("Papirkurven kan ikke tømmes.");
        return false;
    }

    // The login name; empty when it cannot be read.
    virtual QString userName() const = 0;

    // Protects a secret for this user (authenticated encryption, base64 text) and back. A value
    // that does not decrypt is returned unchanged, so clear text from old files still reads.
    virtual QString protect(const QString& secret) = 0;
    virtual QString unprotect(const QString& stored) = 0;

    // Registers the program as the desktop's handler of a file type (xdg MIME + .desktop).
    virtual bool registerFileType(const QString& extension, const QString& description,
                                  const QString& command) = 0;
    virtual bool unregisterFileType(const QString& extension) = 0;

    virtual QStringList installedFonts() const = 0;

    // Opens target with the desktop's program for the verb ("open"; "edit": the desktop's
    // plain-text editor, never this program) or, for an executable target, runs it with the
    // arguments, each one argument as given. Returns a shell result code as shellOpen does; the
    // desktop opener's own failure is mapped (no handler: 31, missing file: 2).
    virtual int shellExecute(const QString& target, const QString& verb, const QStringList& arguments,
                             const QString& workingFolder) = 0;
    // True when the program can be started (found on the search path, or an executable path).
    virtual bool hasProgram(const QString& program) const = 0;
    // True when runInConsole can find a terminal window to run in.
    virtual bool hasConsole() const = 0;
};
