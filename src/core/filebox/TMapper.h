#pragma once

#include <QString>

class Platform;
class Prompter;

// The special folders of the file box. The desktop's own user folders (XDG user dirs) stand in for
// the known folders of the reference system; a folder that is missing gives its message (through
// the prompter when one is set) and an empty path.
class TMapper {
public:
    TMapper(Platform& platform, Prompter* prompter, QString brugernavn = {});
    virtual ~TMapper() = default;

    QString GetMyDocuments() const;
    QString GetMyMusic() const;
    QString GetMyPictures() const;
    QString GetMyVideo() const;
    QString GetMyDesktop() const;
    QString GetMyFavorit() const;
    QString GetMyApp() const;
    QString GetStartMenuPrograms() const;
    QString GetCommonDocuments() const;
    QString GetCommonMusic() const;
    QString GetCommonPictures() const;
    QString GetCommonVideo() const;
    // These never fail: the named user's folder when it exists, else the home folder.
    QString GetMyDownLoad(const QString& user) const;
    QString GetMyKontakter(const QString& user) const;
    QString GetAllUsers() const;
    QString GetCameraPath() const;
    // OneDrive: ~/OneDrive, or "Mappen blev ikke fundet." and empty.
    QString GetOneDrive() const;

    // The home folder: the fall-back where the reference used the system drive.
    QString homeFolder() const;
    // The desktop's public-share folder (XDG_PUBLICSHARE_DIR), empty when it is not set or missing.
    QString publicShare() const;

protected:
    Platform& m_platform;
    Prompter* m_prompter;
    QString m_user;

private:
    QString checked(const QString& path, const char* failure) const;
    QString common(const char* sub, const char* failure) const;
    QString userHome(const QString& user) const;
};
