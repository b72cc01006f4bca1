/*
 * Resolves the file box's special folders on a desktop system. The home folder comes from Platform
 * or QDir::homePath, and the per-user folders come from Platform::specialFolder. Data and config
 * locations follow the XDG environment variables with their home fallbacks, the public share is
 * read from user-dirs.dirs, and other users' homes come from getpwnam. Most getters end in
 * `checked`, which returns the cleaned path of an existing folder, or reports its failure text
 * through the prompter, when one is set, and returns empty.
 */
#include "core/filebox/TMapper.h"

#include "core/filebox/TGrundMetoder.h"
#include "core/shell/Prompter.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>

namespace {
// Translates under the context "TMapper"; the failure texts given to checked are translated only
// when reported.
QString tr(const char* text) {
    return QCoreApplication::translate("TMapper", text);
}
} // namespace

TMapper::TMapper(Platform& platform, Prompter* prompter, QString brugernavn)
    : m_platform(platform), m_prompter(prompter), m_user(std::move(brugernavn)) {}

QString TMapper::homeFolder() const {
    QString home = m_platform.specialFolder(Platform::Folder::Home);
    if (home.isEmpty())
        home = QDir::homePath();
    return home;
}

QString TMapper::checked(const QString& path, const char* failure) const {
    // An empty path fails like a missing folder.
    if (!path.isEmpty() && QFileInfo(path).isDir())
        return QDir::cleanPath(path);
    if (m_prompter)
        m_prompter->inform(tr(failure));
    return {};
}

QString TMapper::GetMyDocuments() const {
    return checked(m_platform.specialFolder(Platform::Folder::Documents), "Kunne ikke finde dokumentmappen.");
}
QString TMapper::GetMyMusic() const {
    return checked(m_platform.specialFolder(Platform::Folder::Music), "Kunne ikke finde musikmappen.");
}
QString TMapper::GetMyPictures() const {
    return checked(m_platform.specialFolder(Platform::Folder::Pictures), "Kunne ikke finde billedmappen.");
}
QString TMapper::GetMyVideo() const {
    return checked(m_platform.specialFolder(Platform::Folder::Videos), "Kunne ikke finde videomappen.");
}
QString TMapper::GetMyDesktop() const {
    return checked(m_platform.specialFolder(Platform::Folder::Desktop),
                   "Kunne ikke finde skrivebordsmappen.");
}
QString TMapper::GetMyFavorit() const {
    // A fixed "Favorites" folder directly under home.
    return checked(homeFolder() + QStringLiteral("/Favorites"), "Kunne ikke finde favoritmappen.");
}

QString TMapper::GetMyApp() const {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules ignore a value that is not absolute, hence the check for a
    // leading '/'.
    if (data.isEmpty() || !data.startsWith(u'/'))
        data = homeFolder() + QStringLiteral("/.local/share");
    return checked(data, "Kunne ikke finde programmappen.");
}

QString TMapper::GetStartMenuPrograms() const {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !data.startsWith(u'/'))
        data = homeFolder() + QStringLiteral("/.local/share");
    return checked(data + QStringLiteral("/applications"), "Kunne ikke finde startmenumappen.");
}

QString TMapper::publicShare() const {
    // ~/.config/user-dirs.dirs: XDG_PUBLICSHARE_DIR="$HOME/Public"
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !config.startsWith(u'/'))
        config = homeFolder() + QStringLiteral("/.config");
    QFile f(config + QStringLiteral("/user-dirs.dirs"));
    QString dir;
    if (f.open(QIODevice::ReadOnly)) {
        // At most 64 KiB are read.
        const QByteArray bytes = f.read(64 * 1024);
        for (const QByteArray& raw : bytes.split('\n')) {
            const QByteArray line = raw.trimmed();
            // Only lines starting exactly with the key count, so commented-out lines starting with
            // '#' are skipped.
            if (!line.startsWith("XDG_PUBLICSHARE_DIR="))
                continue;
            // 20 is the length of "XDG_PUBLICSHARE_DIR=".
            QString value = QString::fromUtf8(line.mid(20)).trimmed();
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            // "$HOME/Public" becomes the home folder followed by "/Public".
            if (value.startsWith(QLatin1String("$HOME")))
                value = homeFolder() + value.mid(5);
            // No break: the last matching line wins.
            dir = value;
        }
    }
    if (dir.isEmpty())
        dir = homeFolder() + QStringLiteral("/Public");
    // No message here; callers decide whether an empty share is an error.
    return QFileInfo(dir).isDir() ? QDir::cleanPath(dir) : QString();
}

QString TMapper::common(const char* sub, const char* failure) const {
    const QString share = publicShare();
    if (!share.isEmpty()) {
        // For share "/home/u/Public" and sub "Musik", this returns "/home/u/Public/Musik" when it
        // exists, else the share itself.
        const QString named = share + u'/' + QString::fromUtf8(sub);
        if (QFileInfo(named).isDir())
            return named;
    }
    // With no share at all, checked reports the failure text and returns empty.
    return checked(share, failure);
}

QString TMapper::GetCommonDocuments() const {
    return common("Dokumenter", "Kunne ikke finde dokumentmappen for alle brugere.");
}
QString TMapper::GetCommonMusic() const {
    return common("Musik", "Kunne ikke finde musikmappen for alle brugere.");
}
QString TMapper::GetCommonPictures() const {
    return common("Billeder", "Kunne ikke finde billedmappen for alle brugere.");
}
QString TMapper::GetCommonVideo() const {
    return common("Videoer", "Kunne ikke finde videomappen for alle brugere.");
}

QString TMapper::userHome(const QString& user) const {
    // Oneself, or no name, means the own home folder without a passwd lookup.
    if (user.isEmpty() || user == m_platform.userName())
        return homeFolder();
    const QByteArray name = user.toLocal8Bit();
    // getpwnam's record is decoded at once. An unknown user, or one with an empty home, gives an
    // empty result.
    if (const passwd* pw = ::getpwnam(name.constData()); pw && pw->pw_dir && *pw->pw_dir)
        return QFile::decodeName(pw->pw_dir);
    return {};
}

QString TMapper::GetMyDownLoad(const QString& user) const {
    const QString home = userHome(user);
    if (!home.isEmpty() && QFileInfo(home + QStringLiteral("/Downloads")).isDir())
        return home + QStringLiteral("/Downloads");
    // Falls back to the running user's home, also when the named user's home exists but has no
    // Downloads.
    return homeFolder();
}

QString TMapper::GetMyKontakter(const QString& user) const {
    const QString home = userHome(user);
    if (!home.isEmpty() && QFileInfo(home + QStringLiteral("/Contacts")).isDir())
        return home + QStringLiteral("/Contacts");
    return homeFolder();
}

QString TMapper::GetAllUsers() const {
    const QString share = publicShare();
    // Never empty: the public share when it exists, else home.
    return share.isEmpty() ? homeFolder() : share;
}

QString TMapper::GetCameraPath() const {
    const QString p = m_platform.specialFolder(Platform::Folder::Pictures);
    // Empty without a message when the pictures folder is missing; the path is not cleaned.
    return QFileInfo(p).isDir() ? p : QString();
}

QString TMapper::GetOneDrive() const {
    const QString p = homeFolder() + QStringLiteral("/OneDrive");
    if (QFileInfo(p).isDir())
        return p;
    if (m_prompter)
        m_prompter->inform(tr("Mappen blev ikke fundet."));
    return {};
}
