/*
 * The reader walks the lines with a cursor and a sticky failure flag. The writer collects lines
 * and passes them to TextFile::writeLines. A value written as text, integer or flag is read back
 * by the same kind at the same position.
 */
#include "core/shell/PositionalSettings.h"

#include "core/shell/TextFile.h"

SettingsReader::SettingsReader(const QString& path) {
    m_lines = TextFile::readLines(path, &m_exists);
}

bool SettingsReader::take(QString& line) {
    // Once failed, the cursor stops moving, so position() shows where reading ended.
    if (m_failed || !m_exists || m_next >= m_lines.size()) {
        m_failed = true;
        return false;
    }
    line = m_lines.at(m_next++);
    return true;
}

bool SettingsReader::text(QString& out) {
    QString line;
    if (!take(line))
        return false;
    out = line;
    return true;
}

bool SettingsReader::integer(int& out) {
    QString line;
    if (!take(line))
        return false;
    int v = 0;
    if (!parseSettingsInt(line, v)) {
        // The bad line has already been taken, so the cursor sits past it while the target stays
        // untouched.
        m_failed = true;
        return false;
    }
    out = v;
    return true;
}

bool SettingsReader::flag(bool& out) {
    int v = 0;
    if (!integer(v))
        return false;
    // Any nonzero integer is true, for example "2" or "-1".
    out = v != 0;
    return true;
}

bool parseSettingsInt(const QString& s, int& out) {
    bool ok = false;
    // Decimal only, after trimming: " -12 " gives -12. "0x10", "1.5" and values outside int fail.
    const int v = s.trimmed().toInt(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

SettingsWriter& SettingsWriter::text(const QString& value) {
    // A line break inside a value would shift every later line.
    QString v = value;
    // Replacing keeps the value on one line without merging words: "a\r\nb" becomes "a  b".
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    m_lines.append(v);
    return *this;
}

SettingsWriter& SettingsWriter::integer(int value) {
    m_lines.append(QString::number(value));
    return *this;
}

SettingsWriter& SettingsWriter::flag(bool value) {
    m_lines.append(value ? QStringLiteral("1") : QStringLiteral("0"));
    return *this;
}

bool SettingsWriter::save(const QString& path, QString* error) const {
    return TextFile::writeLines(path, m_lines, error);
}
