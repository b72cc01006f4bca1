/*
 * Keeps the rows of a text file of three lines per row and answers which extensions open as text
 * and which rows fill the type boxes. load replaces the rows and notes a damaged file through the
 * copy kept aside, and save writes the rows back in the same layout.
 */
#include "core/editor/FileTypeList.h"

#include "core/shell/TextFile.h"

#include <QFileInfo>

QList<FileTypeList::Entry> FileTypeList::defaultEntries() {
    return {
        {QStringLiteral("Hjemmeside"), QStringLiteral("*.html"), true},
        {QStringLiteral("ASP"), QStringLiteral("*.asp"), true},
        {QStringLiteral("Includefile"), QStringLiteral("*.inc"), true},
        {QStringLiteral("ASA"), QStringLiteral("*.asa"), true},
        {QStringLiteral("StyleSheet"), QStringLiteral("*.css"), true},
        {QStringLiteral("JavaScript"), QStringLiteral("*.js"), true},
        {QStringLiteral("VB script"), QStringLiteral("*.vbs"), true},
        {QStringLiteral("Windows script files"), QStringLiteral("*.wsf"), true},
        {QStringLiteral("Batch"), QStringLiteral("*.bat"), true},
        {QStringLiteral("Power Shell"), QStringLiteral("*.ps1"), false},
        {QStringLiteral("Rich Text"), QStringLiteral("*.rtf"), true},
        {QStringLiteral("Tekstfil"), QStringLiteral("*.txt"), true},
    };
}

const QStringList& FileTypeList::builtInTextTypes() {
    static const QStringList types{".asp", ".bat", ".html", ".inc", ".js",  ".vbs", ".css",
                                   ".txt", ".wsf", ".xml",  ".rtf", ".asa", ".ps1", ".xsd"};
    return types;
}

void FileTypeList::load(const QString& path) {
    bool exists = false;
    const QStringList lines = TextFile::readLines(path, &exists);
    // A missing file is no error: the defaults become the rows and are written at once, so the
    // next load reads them from disk.
    if (!exists) {
        m_entries = defaultEntries();
        save(path);
        return;
    }
    m_entries.clear();
    m_unreadableCopy.clear();
    // An incomplete last group is ignored.
    bool sound = lines.size() % 3 == 0;
    // i + 2 < size drops the one or two lines of an incomplete last group: seven lines give two
    // rows.
    for (qsizetype i = 0; i + 2 < lines.size(); i += 3) {
        const QString shown = lines[i + 2].trimmed();
        sound = sound && (shown == QLatin1String("1") || shown == QLatin1String("0"));
        m_entries.append({lines[i], lines[i + 1], shown == QLatin1String("1")});
    }
    if (!sound)
        m_unreadableCopy = TextFile::keepUnreadable(path);
}

bool FileTypeList::save(const QString& path, QString* error) const {
    QStringList lines;
    for (const Entry& e : m_entries)
        lines << e.name << e.pattern << (e.shown ? QStringLiteral("1") : QStringLiteral("0"));
    return TextFile::writeLines(path, lines, error);
}

bool FileTypeList::isTextType(const QString& extension) const {
    // Lowering first lets ".HTML" match the built-in ".html"; the rows are then compared, ignoring
    // case, against "*" plus the extension.
    const QString ext = extension.toLower();
    if (ext.isEmpty())
        return false;
    if (builtInTextTypes().contains(ext))
        return true;
    const QString pattern = u'*' + ext;
    for (const Entry& e : m_entries)
        if (e.pattern.compare(pattern, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList FileTypeList::typeBoxTexts() const {
    QStringList out;
    for (const Entry& e : m_entries)
        if (e.shown)
            out << e.name + QStringLiteral(" (") + e.pattern + u')';
    return out;
}

QList<FileTypeList::Entry> FileTypeList::documentTypeRows() const {
    QList<Entry> out;
    for (const Entry& e : m_entries)
        if (e.shown && e.pattern != QLatin1String("*.*"))
            out << e;
    return out;
}

QString FileTypeList::patternFromTypeText(const QString& typeText) {
    if (typeText == QLatin1String("*.*"))
        return typeText;
    const qsizetype dot = typeText.lastIndexOf(u'.');
    // Without a point the whole text is taken, so "md" and "notes.md" both give "*.md".
    return QStringLiteral("*.") + (dot < 0 ? typeText : typeText.mid(dot + 1));
}
