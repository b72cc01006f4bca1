#pragma once

#include "platform/Platform.h"

class QStorageInfo;

class LinuxPlatform : public Platform {
public:
    // keyFile: where the per-user key for protect/unprotect lives; empty for the standard place
    // ($XDG_CONFIG_HOME/dererez/key).
    explicit LinuxPlatform(QString keyFile = {});

    int shellOpen(const QString& target, const QString& verb, const QString& parameters,
                  const QString& workingFolder) override;
    bool runInConsole(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override;
    bool moveToTrash(const QString& path, QString* error) override;
    QString specialFolder(Folder folder) const override;
    QList<Drive> drives() const override;
    Drive driveOf(const QString& path) const override;
    bool emptyTrash(const QString& pathOnVolume, QString* error = nullptr) override;
    static QString driveKindOf(const QStorageInfo& info);
    QString userName() const override;
    QString protect(const QString& secret) override;
    QString unprotect(const QString& stored) override;
    bool registerFileType(const QString& extension, const QString& description,
                          const QString& command) override;
    bool unregisterFileType(const QString& extension) override;
    QStringList installedFonts() const override;
    int shellExecute(const QString& target, const QString& verb, const QStringList& arguments,
                     const QString& workingFolder) override;
    bool hasProgram(const QString& program) const override;
    bool hasConsole() const override;
    // The shell result code for an exit status of xdg-open.
    static int xdgOpenResult(int exitStatus);

    // The process id of the terminal the last runInConsole started (0 when none started).
    qint64 lastConsolePid() const { return m_consolePid; }
    // The MIME type a registration gives an extension: the desktop's own type for a known
    // extension, else a new application/x-dererez-<ext>.
    static QString mimeTypeFor(const QString& extension, bool* known = nullptr);
    // One Exec argument quoted as the desktop entry format asks (before the string escape).
    static QString desktopExecArgument(const QString& arg);

private:
    qint64 m_consolePid = 0;
    bool loadKey(bool create);
    QString m_keyFile;
    QByteArray m_key;
};
