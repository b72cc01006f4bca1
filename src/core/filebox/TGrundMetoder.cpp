/*
 * Implements the file box's shared helpers: extension tests, icon numbers, size and kind texts,
 * path splitting and joining, unique names, drive kinds and the folder's .hidden list. The kind
 * tests lower-case their argument and match it against fixed lists through oneOf, and kindLetters
 * and fileIcon build on those tests. The path helpers only work on '/'-separated strings.
 * entryExists and isRealFolder ask the file system through lstat, so a final symbolic link is
 * judged as itself, and the unique-name functions probe with entryExists until a name is free.
 */
#include "core/filebox/TGrundMetoder.h"

#include <QFile>
#include <QLocale>

#include <sys/stat.h>

namespace TGrundMetoder {

namespace {

// Exact, case-sensitive match against each listed text; the callers lower-case first.
bool oneOf(const QString& ext, std::initializer_list<const char*> list) {
    for (const char* e : list)
        if (ext == QLatin1String(e))
            return true;
    return false;
}

// Counts decimal digits: 0 to 9 give 1, 1000 gives 4, 999999 gives 6; sizeText picks its unit from
// this count.
int digits(qint64 n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

} // namespace

QString extensionOf(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot at the very start of the last piece, or none after the last slash, means no extension:
    // "a/.bashrc" and "a.b/c" give "", "/x/y.tar.gz" gives ".gz".
    if (dot <= slash + 1) // no dot, or only a leading one
        return {};
    return fileName.mid(dot).toLower();
}

bool erDetEnBilledfil(const QString& ext) {
    return oneOf(ext.toLower(), {".jpg", ".png", ".bmp", ".ico", ".gif"});
}
bool erDetEnMusikfil(const QString& ext) {
    return oneOf(ext.toLower(), {".mp3", ".m4a"});
}
bool erDetEnVideofil(const QString& ext) {
    return oneOf(ext.toLower(), {".mp4", ".m4v"});
}
// .bat, .js, .vbs, .css, .txt, .wsf and .rtf are also text files, so kindLetters gives "ET" for
// them.
bool erDetEnEgnetFil(const QString& ext) {
    return oneOf(ext.toLower(), {".bat", ".js", ".vbs", ".css", ".txt", ".wsf", ".rtf"});
}
bool erDetEnTekstfil(const QString& ext) {
    return oneOf(ext.toLower(), {".asp", ".bat", ".html", ".inc", ".js", ".vbs", ".css", ".txt", ".wsf",
                                 ".xml", ".rtf", ".asa", ".ps1", ".xsd"});
}

QString kindLetters(const QString& ext) {
    QString out;
    if (erDetEnBilledfil(ext))
        out += u'B';
    if (erDetEnMusikfil(ext))
        out += u'M';
    if (erDetEnVideofil(ext))
        out += u'V';
    if (erDetEnEgnetFil(ext))
        out += u'E';
    if (erDetEnTekstfil(ext))
        out += u'T';
    return out.isEmpty() ? QStringLiteral("-") : out;
}

int fileIcon(const QString& extIn) {
    const QString ext = extIn.toLower();
    // The document and script groups come first; .rtf returns 20 here even though the later lists
    // would not match it.
    if (oneOf(ext, {".rtf", ".docx"}))
        return 20;
    if (oneOf(ext, {".vbs", ".wsf"}))
        return 21;
    if (ext == QLatin1String(".js"))
        return 22;
    if (oneOf(ext, {".html", ".asp", ".inc", ".asa"}))
        return 23;
    if (ext == QLatin1String(".css"))
        return 24;
    if (ext == QLatin1String(".bat"))
        return 25;
    if (ext == QLatin1String(".ps1"))
        return 26;
    if (oneOf(ext, {".txt", ".xml", ".xsd"}))
        return 6;
    if (erDetEnBilledfil(ext))
        return 3;
    // Looked up only after every group above has failed; anything not listed gets 2.
    static const struct {
        const char* ext;
        int icon;
    } rest[] = {{".mp3", 4},  {".m4a", 10}, {".mp4", 5},  {".m4v", 8},  {".avi", 9}, {".mpg", 12},
                {".wav", 13}, {".exe", 7},  {".lnk", 11}, {".iss", 14}, {".pas", 18}};
    for (const auto& r : rest)
        if (ext == QLatin1String(r.ext))
            return r.icon;
    return 2;
}

QString sizeText(qint64 n, bool bracket, bool tb) {
    const QLocale loc;
    // Negative sizes are shown as 0 bytes.
    if (n < 0)
        n = 0;
    const int d = digits(n);
    QString value;
    const double v = double(n);
    // The unit follows the digit count, not 1024 steps: 1000 bytes has 4 digits and shows as 0.98
    // KB, 1536 as 1.50 KB, 999999 as 976.56 KB. Without tb a 13-digit count stays in GB.
    if (d >= 13 && tb)
        value = loc.toString(v / (1024.0 * 1024 * 1024 * 1024), 'f', 2) + QStringLiteral(" TB");
    else if (d >= 10)
        value = loc.toString(v / (1024.0 * 1024 * 1024), 'f', 2) + QStringLiteral(" GB");
    else if (d >= 7)
        value = loc.toString(v / (1024.0 * 1024), 'f', 2) + QStringLiteral(" MB");
    else if (d >= 4)
        value = loc.toString(v / 1024.0, 'f', 2) + QStringLiteral(" KB");
    else
        value = loc.toString(n) + QStringLiteral(" bytes");
    if (!bracket)
        return value;
    // The exact count follows in brackets, e.g. "1.50 KB (1536 bytes)" with the locale's
    // separators.
    return value + QStringLiteral(" (") + loc.toString(n) + QStringLiteral(" bytes)");
}

QString kindText(const QString& e) {
    static const struct {
        std::initializer_list<const char*> exts;
        const char* text;
    } table[] = {
        {{"mp4", "m4v", "avi", "mov", "wmv", "mpg", "ts"}, "Videofil: "},
        {{"mp3", "m4a"}, "Musikfil: "},
        {{"bmp", "jpg", "ico", "gif", "png", "jpeg", "tif", "tiff", "emf", "wmf"}, "Billedfil: "},
        {{"txt"}, "Tekstfil: "},
        {{"html", "htm", "asp"}, "Webfil: "},
        {{"js", "vbs"}, "Scriptfil: "},
        {{"css"}, "Stylesheet: "},
        {{"wsf"}, "Window script fil: "},
        {{"inc"}, "Includefil: "},
        {{"bat"}, "Batchfil: "},
        {{"pas"}, "Delphi/Pascalfil: "},
        {{"lnk"}, "Genvej: "},
    };
    // Entries are matched without their dot; rows are tried in order and the first hit wins.
    const QString low = e.toLower();
    for (const auto& row : table)
        if (oneOf(low, row.exts))
            return QString::fromUtf8(row.text);
    return {};
}

QString labelFiltype(const QString& fileName) {
    // The extension comes lower-cased from extensionOf: "Index.HTML" gives "Webfil: HTML-fil
    // (.html)"; an unlisted "a.zip" gives just "ZIP-fil (.zip)".
    const QString e = extensionOf(fileName).mid(1);
    return kindText(e) + e.toUpper() + QStringLiteral("-fil (.") + e + u')';
}

bool entryExists(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isRealFolder(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString uniqueFolderName(const QString& path, const QString& suffix) {
    // Suffixes are added only on a clash: "/d/Ny mappe" becomes "/d/Ny mappe (1)", then "(2)",
    // until lstat finds nothing; the loop has no upper bound.
    if (!entryExists(path))
        return path;
    for (int i = 1;; ++i) {
        const QString p = path + suffix + QStringLiteral(" (") + QString::number(i) + u')';
        if (!entryExists(p))
            return p;
    }
}

QString uniqueFileName(const QString& path, const QString& suffix) {
    if (!entryExists(path))
        return path;
    const QString folder = parentFolder(path);
    const QString name = getLastDirectory(path);
    const QString ext = [&] {
        // A leading dot is not an extension, so ".bashrc" becomes ".bashrc (1)" while "a.txt" with
        // suffix " Kopi" becomes "a Kopi (1).txt".
        const qsizetype dot = name.lastIndexOf(u'.');
        return dot > 0 ? name.mid(dot) : QString();
    }();
    const QString stem = name.left(name.size() - ext.size());
    for (int i = 1;; ++i) {
        const QString p =
            joinPath(folder, stem + suffix + QStringLiteral(" (") + QString::number(i) + u')' + ext);
        if (!entryExists(p))
            return p;
    }
}

QString getLastDirectory(const QString& pathIn) {
    QString path = pathIn;
    // Trailing slashes are dropped but one character is kept, so "/a/b/" gives "b" and "//" gives
    // "/"; a name without any slash comes back whole.
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == QLatin1String("/") || path.isEmpty())
        return path;
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString displayName(const QString& path) {
    return getLastDirectory(path);
}

QString parentFolder(const QString& pathIn) {
    QString path = pathIn;
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    // No slash means no parent and yields ""; "/a" yields "/" and "/a/b/" yields "/a".
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

int driveKind(const QString& k) {
    if (k == QLatin1String("removable"))
        return 1;
    if (k == QLatin1String("fixed"))
        return 2;
    if (k == QLatin1String("cdrom"))
        return 3;
    if (k == QLatin1String("ram"))
        return 4;
    if (k == QLatin1String("network"))
        return 5;
    return 0;
}

QString driveTypeName(int kind) {
    switch (kind) {
    case 1:
        return QStringLiteral("Flytbar disk");
    case 2:
        return QStringLiteral("Lokal disk");
    case 3:
        return QStringLiteral("CD ROM disk");
    case 4:
        return QStringLiteral("RAM disk");
    case 5:
        return QStringLiteral("Fjern disk");
    default:
        return {};
    }
}

QList<PathPiece> pathPieces(const QString& folder) {
    QList<PathPiece> out;
    // Only absolute paths have pieces; a relative path gives an empty row.
    if (!folder.startsWith(u'/'))
        return out;
    out.append({QStringLiteral("/"), QStringLiteral("/")});
    QString prefix;
    // Each piece carries the path up to it: "/home/u" gives ("/","/"), ("home","/home"),
    // ("u","/home/u"); doubled slashes are skipped.
    for (const QString& piece : folder.split(u'/', Qt::SkipEmptyParts)) {
        prefix += u'/' + piece;
        out.append({piece, prefix});
    }
    return out;
}

QStringList hiddenNames(const QString& folder) {
    // A missing or unreadable .hidden simply means nothing is listed.
    const QString file = joinPath(folder, QStringLiteral(".hidden"));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A hostile or huge .hidden is read only in part; it is a list of short names.
    const QByteArray bytes = f.read(1 << 20);
    QStringList out;
    // One name per line; a CR before LF is dropped and empty lines are ignored.
    for (const QByteArray& line : bytes.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            out.append(QString::fromUtf8(l));
    }
    return out;
}

bool isHiddenEntry(const QString& folder, const QString& name) {
    // Reads the .hidden file again on each call.
    return name.startsWith(u'.') || hiddenNames(folder).contains(name);
}

} // namespace TGrundMetoder
