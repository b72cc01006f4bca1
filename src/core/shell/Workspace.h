#pragma once

#include <QString>

class Platform;

// Resolves every path of the workspace once. Folder values that the program appends file names to
// end in '/', as their names say; the others have no trailing separator.
class Workspace {
public:
    // root: the workspace root; empty means DEREREZ_ROOT when set, else ~/Dererez.
    // programFolder: the folder of the program file.
    Workspace(const Platform& platform, QString root = {}, QString programFolder = {});

    static QString defaultRoot();
    // The Program data shipped with the program: the installed copy, else the source tree's.
    static QString shippedProgramDir();

    // Creates the folders marked to be created, one level at a time; failures are ignored.
    // Returns false when the root itself could not be created or cannot be written.
    bool createFolders() const;
    // Copies the shipped Program data into programdir, file by file, never replacing a file the
    // user has or changed and never bringing back one the user deleted; a shipped file that
    // changed (a newer version of the program) replaces the installed copy the user left as it
    // was. The installed files are listed in Program/.installerede-filer.txt. Returns the number
    // of files copied or updated.
    int installProgramData(const QString& shippedDir = shippedProgramDir()) const;

    const QString& root() const { return m_root; }
    const QString& Dir() const { return m_dir; }
    QString ikonDir() const { return m_dir + QStringLiteral("/ikoner/"); }
    QString backupdir() const { return m_root + QStringLiteral("/Program/Backup/"); }
    const QString& brugernavn() const { return m_brugernavn; }
    QString brugerdir() const { return m_root + u'/' + m_brugernavn; }
    QString ProjektDir() const { return brugerdir() + QStringLiteral("/Projekter"); }
    QString ProjektFil() const { return ProjektDir() + QStringLiteral("/Projekter.txt"); }
    QString dokumentdir() const { return brugerdir() + QStringLiteral("/Dokumenter"); }
    QString optdir() const { return brugerdir() + QStringLiteral("/options"); }
    QString billedIkondir() const { return optdir() + QStringLiteral("/Ikonfiler/"); }
    QString programdir() const { return m_root + QStringLiteral("/Program/"); }
    QString billeddir() const { return programdir() + QStringLiteral("Billeder/"); }
    QString ordbogBib() const { return programdir() + QStringLiteral("Ordbog/"); }
    QString ordbogDir() const { return ordbogBib() + QStringLiteral("Normal/"); }
    QString ordbogMappe() const { return ordbogDir() + QStringLiteral("Forklaringer/"); }
    QString infodir() const { return programdir() + QStringLiteral("Struktur"); }
    QString strukturdir() const { return programdir() + QStringLiteral("Script/"); }
    QString klichedir() const { return programdir() + QStringLiteral("Klicheer"); }
    QString htmllistedir() const { return programdir() + QStringLiteral("Dir/Html/"); }
    QString attributedir() const { return programdir() + QStringLiteral("Dir/Attributes/"); }
    QString betweendir() const { return programdir() + QStringLiteral("Dir/Betweentags/"); }
    QString valuedir() const { return programdir() + QStringLiteral("Dir/Values/"); }

    // A settings file in the options folder.
    QString option(const QString& fileName) const { return optdir() + u'/' + fileName; }

private:
    QString m_root;
    QString m_dir;
    QString m_brugernavn;
};
