// dererez-cli upload: sends files over one FTP/FTPS connection with the stored connection data.
#include "cli/CliCommand.h"

#include "core/common/UserName.h"
#include "core/shell/Workspace.h"
#include "core/tools/FtpSettings.h"
#include "core/tools/FtpUpload.h"
#include "platform/LinuxPlatform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("dererez-cli", text);
}

const char* const uploadUsage = "upload [--workspace MAPPE] [--connection NAVN] [--host VÆRT] [--port N] "
                                "[--user BRUGER] [--folder MAPPE] [--tls] [--cacert FIL] FIL...\n"
                                "Passwordet tages fra DEREREZ_FTP_PASSWORD eller den gemte forbindelse.";

int usageError(QTextStream& err, const QString& message) {
    err << message << "\n" << tr("Brug: dererez-cli %1").arg(QString::fromUtf8(uploadUsage)) << "\n";
    return 2;
}

// One field of a tab-separated line.
QString field(QString text) {
    // Tabs and line ends become spaces, so each result line keeps its tab-separated columns and
    // stays on one line.
    return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

// Names the step that failed on a FEJL line; any stage other than Folder and Rename reads "send".
QString stageWord(FtpSession::Stage stage) {
    switch (stage) {
    case FtpSession::Stage::Folder:
        return QStringLiteral("mappe");
    case FtpSession::Stage::Rename:
        return QStringLiteral("omdøb");
    default:
        return QStringLiteral("send");
    }
}

int runUpload(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString workspace, connection, caFile;
    // The set flag tells an option given with an empty value from one not given at all, so "--host
    // ''" still replaces the stored host.
    struct Override {
        bool set = false;
        QString value;
    } host, port, user, folder;
    bool tls = false;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        // take moves i past the value, like the other options with a value.
        auto take = [&](Override& o) {
            o.set = true;
            o.value = args.at(++i);
        };
        if (a == QLatin1String("--workspace") && hasValue)
            workspace = args.at(++i);
        else if (a == QLatin1String("--connection") && hasValue)
            connection = args.at(++i);
        else if (a == QLatin1String("--host") && hasValue)
            take(host);
        else if (a == QLatin1String("--port") && hasValue)
            take(port);
        else if (a == QLatin1String("--user") && hasValue)
            take(user);
        else if (a == QLatin1String("--folder") && hasValue)
            take(folder);
        else if (a == QLatin1String("--cacert") && hasValue)
            caFile = args.at(++i);
        else if (a == QLatin1String("--tls"))
            tls = true;
        else if (a == QLatin1String("--"))
            files += args.mid(i + 1), i = int(args.size());
        else if (a.startsWith(QLatin1String("--")))
            return usageError(err, tr("Ukendt tilvalg: %1").arg(a));
        else
            files << a;
    }
    if (files.isEmpty())
        return usageError(err, tr("Der mangler en fil."));

    // The stored data: a named connection, else the current one of the properties box.
    LinuxPlatform platform;
    const Workspace ws(platform, workspace);
    FtpConnection c;
    if (!connection.isEmpty()) {
        // An empty result from UserName::check is reported the same way as a missing file.
        const QString name = UserName::check(connection);
        // A named connection is read from the file "<name>.txt" in the workspace's ftpmappe
        // folder.
        const QString path = ws.option(QStringLiteral("ftpmappe/")) + name + QStringLiteral(".txt");
        if (name.isEmpty() || !QFileInfo(path).isFile()) {
            err << tr("Forbindelsen \"%1\" findes ikke.").arg(connection) << "\n";
            return 2;
        }
        FtpSettings::loadConnection(path, platform, c);
    } else {
        FtpSettings::loadMain(ws.option(QStringLiteral("ftpegenskaber.txt")), platform, c);
    }
    // Command-line values replace stored ones, and DEREREZ_FTP_PASSWORD replaces the stored
    // password, so the check below sees the merged data.
    if (host.set)
        c.host = host.value;
    if (port.set)
        c.port = port.value;
    if (user.set)
        c.user = user.value;
    if (folder.set)
        c.folder = folder.value;
    if (tls)
        c.tls = true;
    if (qEnvironmentVariableIsSet("DEREREZ_FTP_PASSWORD"))
        c.password = qEnvironmentVariable("DEREREZ_FTP_PASSWORD");
    if (!c.complete()) {
        err << tr("Forbindelsesdata mangler: vært, port, bruger, password og mappe skal være udfyldt.")
            << "\n";
        return 2;
    }
    FtpTarget target;
    QString why;
    // A failed conversion is shown with the usage text, as a usage error with exit code 2.
    if (!FtpTarget::fromConnection(c, target, &why))
        return usageError(err, why);
    // caFile is set before checkTarget, so the check covers the target as it will be used.
    target.caFile = caFile;
    if (why = FtpSession::checkTarget(target); !why.isEmpty()) {
        err << why << "\n";
        return 2;
    }

    // Every file is checked before connecting: all must be readable, with sound and distinct names.
    QSet<QString> names;
    // Names are compared by file name alone, because the remote name is the file name: "a/x.txt"
    // and "b/x.txt" are rejected as a pair before anything is sent.
    for (const QString& f : files) {
        const QFileInfo fi(f);
        if (!fi.isFile() || !fi.isReadable()) {
            err << tr("Filen \"%1\" kan ikke læses.").arg(f) << "\n";
            return 2;
        }
        if (why = FtpSession::checkRemoteName(fi.fileName()); !why.isEmpty()) {
            err << why << "\n";
            return 2;
        }
        if (names.contains(fi.fileName())) {
            err << tr("To filer har navnet \"%1\".").arg(fi.fileName()) << "\n";
            return 2;
        }
        names.insert(fi.fileName());
    }

    FtpSession session(target);
    if (!session.open(&why)) {
        err << tr("Forbindelsen mislykkedes: %1").arg(why) << "\n";
        // Exit code 3 is kept for a connection that could not be opened.
        return 3;
    }
    int sent = 0;
    // A failed file does not stop the rest, and each result is flushed at once, so a script
    // reading the output sees every file as it finishes.
    for (const QString& f : files) {
        const FtpSession::Result r = session.upload(f);
        if (r.ok) {
            ++sent;
            out << "OK\t" << field(r.remotePath) << '\t' << r.bytes << '\n';
        } else {
            out << "FEJL\t" << field(f) << '\t' << stageWord(r.stage) << '\t' << field(r.error) << '\n';
        }
        out.flush();
    }
    session.close();
    out << tr("Uploadet: %1 af %2").arg(sent).arg(files.size()) << '\n';
    // Exit code 0 means every file was sent, 1 that at least one failed; the summary line is
    // printed in both cases.
    return sent == files.size() ? 0 : 1;
}

const CliRegistration uploadCommand({"upload", "send filer til en FTP-server", &runUpload});

} // namespace
