/*
 * A test double of Platform: each method that acts on the system appends a Call with its name and
 * arguments to calls, and each query answers from a public field that a test sets beforehand.
 * Tests read calls directly or count entries of one name with count(). protect and unprotect stand
 * in for encryption with a plain "enc:" prefix, so a value round-trips and an unprefixed one comes
 * back unchanged. moveToTrash also deletes an existing file, so callers see it gone.
 */
#pragma once

#include "platform/Platform.h"

#include <QHash>

// Records what the program asked of the system; answers from its public fields. For tests.
class FakePlatform : public Platform {
public:
    // One recorded request: what is the method's name and args its arguments in order; for the
    // console and detached starts the program comes first and the working folder last.
    struct Call {
        QString what;
        QStringList args;
    };
    QList<Call> calls;
    // Returned by both shellOpen and shellExecute; 42 is also what LinuxPlatform returns for a
    // start that succeeded.
    int shellResult = 42;
    // Returned by both runInConsole and startDetached.
    bool consoleResult = true;
    QString user = QStringLiteral("tester");
    QStringList fonts{QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono")};
    // A folder with no entry answers an empty string, since QHash::value yields a
    // default-constructed value.
    QHash<Folder, QString> folders;
    QList<Drive> driveList;

    int shellOpen(const QString& target, const QString& verb, const QString& parameters,
                  const QString& workingFolder) override {
        calls.append({QStringLiteral("shellOpen"), {target, verb, parameters, workingFolder}});
        return shellResult;
    }
    bool runInConsole(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        calls.append(
            {QStringLiteral("runInConsole"), QStringList{program} + arguments + QStringList{workingFolder}});
        return consoleResult;
    }
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override {
        calls.append(
            {QStringLiteral("startDetached"), QStringList{program} + arguments + QStringList{workingFolder}});
        return consoleResult;
    }
    bool moveToTrash(const QString& path, QString* error) override;
    QString specialFolder(Folder folder) const override { return folders.value(folder); }
    QList<Drive> drives() const override { return driveList; }
    QString userName() const override { return user; }
    QString protect(const QString& secret) override { return QStringLiteral("enc:") + secret; }
    // Strips the four-character prefix that protect adds: "enc:pw" gives "pw", while "pw" stays
    // "pw".
    QString unprotect(const QString& stored) override {
        return stored.startsWith(QStringLiteral("enc:")) ? stored.mid(4) : stored;
    }
    bool registerFileType(const QString& extension, const QString& description,
                          const QString& command) override {
        calls.append({QStringLiteral("registerFileType"), {extension, description, command}});
        return true;
    }
    bool unregisterFileType(const QString& extension) override {
        calls.append({QStringLiteral("unregisterFileType"), {extension}});
        return true;
    }
    QStringList installedFonts() const override { return fonts; }
    QStringList missingPrograms; // hasProgram() is false for these
    bool console = true;         // hasConsole()
    int shellExecute(const QString& target, const QString& verb, const QStringList& arguments,
                     const QString& workingFolder) override {
        calls.append({QStringLiteral("shellExecute"),
                      QStringList{target, verb} + arguments + QStringList{workingFolder}});
        return shellResult;
    }
    bool hasProgram(const QString& program) const override { return !missingPrograms.contains(program); }
    bool hasConsole() const override { return console; }
    int count(const QString& what) const;
};
