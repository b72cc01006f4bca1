#include "core/shell/Workspace.h"

#include "core/shell/TextFile.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

namespace {
// A user name becomes a folder name: nothing in it may lead out of the root.
QString safeFolderName(QString name) {
    name = name.trimmed();
    name.replace(u'/', u'_').replace(u'\\', u'_');
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("Bruger");
    return name;
}

bool ensureFolder(const QString& path) {
    return QDir().mkpath(path);
}
} // namespace

Workspace::Workspace(const Platform& platform, QString root, QString programFolder)
    : m_root(std::move(root)), m_dir(std::move(programFolder)) {
    if (m_root.isEmpty())
        m_root = defaultRoot();
    m_root = QDir::cleanPath(QDir(m_root).absolutePath());
    if (m_dir.isEmpty())
        m_dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    m_brugernavn = safeFolderName(platform.userName());
}

QString Workspace::defaultRoot() {
    const QString env = qEnvironmentVariable("DEREREZ_ROOT");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/Dererez");
}

QString Workspace::shippedProgramDir() {
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dererez/Program");
    candidates << QStringLiteral(DEREREZ_INSTALL_DATA_DIR "/Program")
               << QStringLiteral(DEREREZ_SOURCE_DATA_DIR);
    for (const QString& c : candidates)
        if (QFileInfo(c).isDir())
            return QDir::cleanPath(c);
    return {};
}

bool Workspace::createFolders() const {
    const bool rootOk = ensureFolder(m_root);
    for (const QString& f : {brugerdir(), ProjektDir(), dokumentdir(), optdir(), billedIkondir(),
                             billedIkondir() + QStringLiteral("Forklaringer")})
        ensureFolder(f);
    // The dictionary folders live inside Program, which is never created here.
    if (QFileInfo(programdir()).isDir())
        for (const QString& f : {ordbogBib(), ordbogDir(), ordbogMappe()})
            ensureFolder(f);
    // A root that exists but cannot be written (its rights, a read-only mount) is as good as none.
    return rootOk && QFileInfo(m_root).isDir() && ::access(QFile::encodeName(m_root).constData(), W_OK) == 0;
}

int Workspace::installProgramData(const QString& shippedDir) const {
    if (shippedDir.isEmpty() || !QFileInfo(shippedDir).isDir())
        return 0;
    // The files installed before are listed in the workspace, so a file the user deleted on
    // purpose does not come back; a file that is new in the shipped data is still copied.
    const QString manifest = programdir() + QStringLiteral(".installerede-filer.txt");
    const QStringList installedBefore = TextFile::readLines(manifest);
    QSet<QString> installed(installedBefore.begin(), installedBefore.end());
    const QDir src(shippedDir);
    const QString target = programdir();
    int copied = 0;
    bool listChanged = false;
    QDirIterator it(shippedDir, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = src.relativeFilePath(from);
        if (installed.contains(rel))
            continue;
        installed.insert(rel);
        listChanged = true;
        const QString to = target + rel;
        if (QFileInfo::exists(to))
            continue;
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFile::copy(from, to)) {
            // Installed data may be read-only; the user's copy is the user's to edit.
            QFile::setPermissions(to,
                                  QFile::permissions(to) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
            ++copied;
        }
    }
    if (listChanged) {
        QStringList list(installed.begin(), installed.end());
        list.sort();
        TextFile::writeLines(manifest, list);
    }
    return copied;
}
