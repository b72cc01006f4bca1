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

private:
    bool loadKey(bool create);
    QString m_keyFile;
    QByteArray m_key;
};
