#include "core/shell/Workspace.h"

#include "core/shell/TextFile.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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

namespace {

// One line of Program/.installerede-filer.txt: the shipped file's relative path, then (tab
// separated) its size and modification time when it was last looked at, and the hash of the
// bytes installed from it. An empty hash means the copy is not ours to update (the user had a
// file there, changed it, or the line predates the hashes).
struct Installed {
    qint64 size = -1;
    qint64 mtime = -1;
    QByteArray hash;
};

QByteArray hashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QByteArray readAll(const QString& path, bool* ok) {
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    return *ok ? f.readAll() : QByteArray();
}

} // namespace

int Workspace::installProgramData(const QString& shippedDir) const {
    if (shippedDir.isEmpty() || !QFileInfo(shippedDir).isDir())
        return 0;
    // The files installed before are listed in the workspace, so a file the user deleted on
    // purpose does not come back; a file that is new in the shipped data is still copied; a
    // shipped file that changed replaces the installed copy only while the user has not changed it.
    const QString manifest = programdir() + QStringLiteral(".installerede-filer.txt");
    QHash<QString, Installed> installed;
    for (const QString& line : TextFile::readLines(manifest)) {
        const QStringList f = line.split(u'\t');
        Installed e;
        if (f.size() == 4) {
            e.size = f.at(1).toLongLong();
            e.mtime = f.at(2).toLongLong();
            e.hash = f.at(3).toLatin1();
        }
        installed.insert(f.first(), e);
    }
    const QDir src(shippedDir);
    const QString target = programdir();
    // The copies are the installation's bytes and can always be made again: written by rename,
    // without a wait for the disk per file (a first start writes thousands of them).
    int copied = 0;
    bool listChanged = false;
    QDirIterator it(shippedDir, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = src.relativeFilePath(from);
        const qint64 size = info.size();
        const qint64 mtime = info.lastModified().toMSecsSinceEpoch();
        const QString to = target + rel;
        const auto known = installed.constFind(rel);
        if (known != installed.constEnd() && known->size == size && known->mtime == mtime)
            continue; // the usual start: nothing shipped has changed
        bool ok = false;
        const QByteArray bytes = readAll(from, &ok);
        if (!ok)
            continue;
        const QByteArray shippedHash = hashOf(bytes);
        Installed now{size, mtime, {}};
        if (known == installed.constEnd()) {
            // New in the shipped data: copied unless the user has a file of that name.
            if (!QFileInfo::exists(to)) {
                QDir().mkpath(QFileInfo(to).absolutePath());
                if (TextFile::writeRegenerable(to, bytes)) {
                    ++copied;
                    now.hash = shippedHash;
                }
            }
        } else if (QFileInfo::exists(to)) {
            bool read = false;
            const QByteArray mine = readAll(to, &read);
            const QByteArray mineHash = read ? hashOf(mine) : QByteArray();
            if (mineHash == shippedHash) {
                now.hash = shippedHash; // already the shipped bytes (also a line from before hashes)
            } else if (!known->hash.isEmpty() && mineHash == known->hash) {
                // Still as installed: the new shipped version replaces it.
                if (TextFile::writeRegenerable(to, bytes)) {
                    ++copied;
                    now.hash = shippedHash;
                } else {
                    now.hash = known->hash;
                }
            }
            // Otherwise the user's version stays, now and at later updates.
        }
        // A copy the user deleted stays deleted (the line is kept, without a hash).
        installed.insert(rel, now);
        listChanged = true;
    }
    if (listChanged) {
        QStringList list;
        list.reserve(installed.size());
        for (auto i = installed.constBegin(); i != installed.constEnd(); ++i)
            list << i.key() + u'\t' + QString::number(i->size) + u'\t' + QString::number(i->mtime) + u'\t' +
                        QString::fromLatin1(i->hash);
        list.sort();
        TextFile::writeLines(manifest, list);
    }
    return copied;
}
