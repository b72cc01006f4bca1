/*
 * Keeps the managed file types as rows in memory, loaded from and saved to the path in type/flag
 * line pairs. add, setRegistered and remove change only the rows; save writes them out.
 */
#include "core/shell/StandardFiltyper.h"

#include "core/shell/TextFile.h"

int StandardFiltyper::load() {
    m_rows.clear();
    int duplicates = 0;
    const QStringList lines = TextFile::readLines(m_path);
    for (int i = 0; i < lines.size(); i += 2) {
        const QString type = lines.at(i);
        // The loop steps by two, so a blank type line skips its flag line too.
        if (type.trimmed().isEmpty())
            continue;
        if (indexOf(type) >= 0) {
            ++duplicates;
            continue;
        }
        // The flag is trimmed and compared exactly: "Ja " is registered, "ja" is not.
        m_rows.append({type, i + 1 < lines.size() && lines.at(i + 1).trimmed() == QLatin1String("Ja")});
    }
    return duplicates;
}

bool StandardFiltyper::save(QString* error) const {
    QStringList lines;
    for (const Row& r : m_rows)
        lines << r.type << (r.registered ? QStringLiteral("Ja") : QStringLiteral("Nej"));
    return TextFile::writeLines(m_path, lines, error);
}

int StandardFiltyper::indexOf(const QString& type) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).type == type)
            return i;
    return -1;
}

bool StandardFiltyper::add(const QString& type) {
    if (type.trimmed().isEmpty() || indexOf(type) >= 0)
        return false;
    // A line break would split the pair.
    QString t = type;
    // The checks above run on the unstripped text: ".ht\nml" is stored as ".html".
    t.remove(u'\r').remove(u'\n');
    m_rows.append({t, false});
    return true;
}

void StandardFiltyper::setRegistered(int row, bool on) {
    if (row >= 0 && row < m_rows.size())
        m_rows[row].registered = on;
}

bool StandardFiltyper::remove(int row) {
    // A registered row must first be turned off with setRegistered before it can be removed.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).registered)
        return false;
    m_rows.removeAt(row);
    return true;
}
