#pragma once

#include <QString>
#include <QStringList>

// Positional settings files: one value per line, read back by line number in order, integers in
// decimal, flags as 0/1, texts as they stand. Every box's settings file goes through these two.
class SettingsReader {
public:
    // Reads the whole file; a missing file leaves exists() false and every take fails.
    explicit SettingsReader(const QString& path);
    explicit SettingsReader(const QStringList& lines) : m_lines(lines), m_exists(true) {}

    bool exists() const { return m_exists; }
    bool failed() const { return m_failed; }
    int position() const { return m_next; } // lines taken so far
    int lineCount() const { return int(m_lines.size()); }

    // Each take reads the next line. Once one fails (missing line, number that does not parse),
    // it and every later take return false and leave the target untouched.
    bool text(QString& out);
    bool integer(int& out);
    bool flag(bool& out);

private:
    bool take(QString& line);
    QStringList m_lines;
    int m_next = 0;
    bool m_exists = false;
    bool m_failed = false;
};

class SettingsWriter {
public:
    SettingsWriter& text(const QString& value);
    SettingsWriter& integer(int value);
    SettingsWriter& flag(bool value);
    const QStringList& lines() const { return m_lines; }
    bool save(const QString& path, QString* error = nullptr) const;

private:
    QStringList m_lines;
};

// Parses a decimal integer as the settings files write it (optional minus, surrounding blanks).
bool parseSettingsInt(const QString& s, int& out);
