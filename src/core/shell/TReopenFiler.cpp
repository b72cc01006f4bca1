/*
 * Keeps a most-recent-first list in memory, loaded by HentReopenFiler and saved by GemReopenFiler.
 * InsertItem moves an existing path to the front and trims the list to Filantal. Itemtype decides
 * the checks. itFil needs an existing file to insert. itFil and itBibliotek drop vanished entries
 * on choose. itAndet keeps duplicate paths.
 */
#include "core/shell/TReopenFiler.h"

#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFileInfo>

void TReopenFiler::InsertItem(const QString& FNavn, const QString& MenuCaption) {
    // Folders are not checked on insert, only files.
    if (Itemtype == itFil && !QFileInfo(FNavn).isFile())
        return;
    if (Itemtype != itAndet)
        DeleteItem(FNavn);
    m_items.prepend({MenuCaption, FNavn});
    // A negative Filantal counts as zero, which leaves the list empty.
    while (m_items.size() > std::max(0, Filantal))
        m_items.removeLast();
}

void TReopenFiler::DeleteItem(const QString& FNavn) {
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items[i].Filnavn == FNavn) {
            m_items.removeAt(i);
            return;
        }
}

QString TReopenFiler::choose(int i) {
    if (i < 0 || i >= m_items.size())
        return {};
    const QString path = m_items[i].Filnavn;
    const QFileInfo fi(path);
    const bool gone = (Itemtype == itFil && !fi.isFile()) || (Itemtype == itBibliotek && !fi.isDir());
    if (gone) {
        m_items.removeAt(i);
        return {};
    }
    return path;
}

void TReopenFiler::HentReopenFiler() {
    m_items.clear();
    m_unreadableCopy.clear();
    bool exists = false;
    const QStringList lines = TextFile::readLines(Itemfile, &exists);
    if (!exists)
        return;
    // Reset only when the file exists; a missing file leaves Filantal as it was.
    Filantal = 10;
    const auto unreadable = [&] {
        m_unreadableCopy = TextFile::keepUnreadable(Itemfile);
    };
    // An empty file gives an empty list silently. A single line is kept as an unreadable copy.
    if (lines.size() < 2) {
        if (!lines.isEmpty())
            unreadable();
        return;
    }
    int cap = 10;
    // A bad or negative capacity falls back to 10, and reading goes on.
    if (!parseSettingsInt(lines[0], cap) || cap < 0) {
        cap = 10;
        unreadable();
    }
    Filantal = cap;
    int count = 0;
    if (!parseSettingsInt(lines[1], count)) {
        unreadable();
        return;
    }
    // A count larger than the pairs present still loads what is there. Count 5 with 8 lines: 2 +
    // 10 > 8, so a copy is kept, and the loop reads pairs 0 to 2.
    if (count < 0 || 2 + 2 * qint64(count) > lines.size())
        unreadable();
    // The capacity also limits loading: capacity 2 with 5 pairs loads 2.
    for (int i = 0; i < count && 3 + 2 * i < lines.size() && m_items.size() < Filantal; ++i)
        m_items.append({lines[2 + 2 * i], lines[3 + 2 * i]});
}

bool TReopenFiler::GemReopenFiler(QString* error) const {
    SettingsWriter w;
    // Capacity, then count, are the two header lines HentReopenFiler reads first.
    w.integer(Filantal).integer(Antal());
    for (const TReopenRec& r : m_items)
        w.text(r.Caption).text(r.Filnavn);
    return w.save(Itemfile, error);
}

QString TReopenFiler::fileCaption(const QString& capNavn) {
    const qsizetype dot = capNavn.indexOf(u'.');
    if (dot <= 0)
        return capNavn;
    // Only a number before the first dot is stripped. "3. index.html" gives " index.html", while
    // "index.html" and ".x" stay as they are.
    for (qsizetype i = 0; i < dot; ++i)
        if (!capNavn[i].isDigit())
            return capNavn;
    return capNavn.mid(dot + 1);
}

QString TReopenFiler::folderOf(const QString& filnavn) {
    // "/home/a/b.txt" gives "/home/a/". A root path already ends in '/', so no second separator is
    // added.
    QString dir = QFileInfo(filnavn).absolutePath();
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString TReopenFiler::folderCaption(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return {};
    QString f = folder;
    // Trailing separators are cut, but not the root's: "/home/a/" gives "a", and "/" stays "/".
    while (f.size() > 1 && f.endsWith(u'/'))
        f.chop(1);
    if (f == QLatin1String("/"))
        return f;
    return f.mid(f.lastIndexOf(u'/') + 1);
}
