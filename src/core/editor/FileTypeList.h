#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The user's list of file types (typeliste.txt): groups of three lines, name, pattern, shown.
class FileTypeList {
public:
    struct Entry {
        QString name;    // e.g. "Hjemmeside"
        QString pattern; // "*.html" or "*.*"
        bool shown = true;
        bool operator==(const Entry&) const = default;
    };

    static QList<Entry> defaultEntries();
    // The extensions the program always opens as text, with their point, lower case.
    static const QStringList& builtInTextTypes();

    // Reads the file; when it is missing the default list is built and written.
    // A file that does not hold whole groups is kept as "<name>.ulaeselig" first.
    void load(const QString& path);
    const QString& unreadableCopy() const { return m_unreadableCopy; }
    bool save(const QString& path, QString* error = nullptr) const;
    void setEntries(const QList<Entry>& entries) { m_entries = entries; }
    const QList<Entry>& entries() const { return m_entries; }

    // ".md" is a text type when it is built in or some row (shown or not) has the pattern "*.md",
    // ignoring case.
    bool isTextType(const QString& extension) const;

    // Texts of the type box: "name (pattern)" for every shown row.
    QStringList typeBoxTexts() const;
    // Rows of the document-type box: shown rows whose pattern is not "*.*".
    QList<Entry> documentTypeRows() const;

    // The pattern the file-type box makes of a typed type text: what follows its last point, after
    // "*."; "*.*" stays as it is.
    static QString patternFromTypeText(const QString& typeText);

private:
    QList<Entry> m_entries;
    QString m_unreadableCopy;
};
