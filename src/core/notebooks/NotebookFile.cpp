/*
 * Reads and writes the notebooks' list and text files through TextFile, and remembers for each
 * file whether it existed and which encoding it was read in, so that a later write keeps that
 * encoding. For this to work, a read must come before the write on the same object. The Notebooks
 * functions hold what the notebook classes share: the check that turns a typed or stored line into
 * a usable file name, the report for lines that were skipped, and the lookup of an existing entry
 * whose name differs only in case.
 */
#include "core/notebooks/NotebookFile.h"

#include "core/common/UserName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Notebooks", text);
}

// Only the Windows1252 case can change. A file that was read as UTF-8 stays UTF-8 even when its
// new text would fit the code page.
TextFile::Encoding encodingFor(const QString& text, TextFile::Encoding found) {
    // A text the code page cannot hold, or whose 8-bit bytes would read back as UTF-8 ("Ã¦" as
    // "æ"), is written as UTF-8 with its mark.
    if (found == TextFile::Encoding::Windows1252 && !TextFile::readsBackAs1252(text))
        return TextFile::Encoding::Utf8Bom;
    return found;
}

} // namespace

// On a failed read the lines are cleared, so a caller never works on a partial list.
bool NotebookFile::read(QStringList& lines, QString* error) {
    QString text;
    if (!readText(text, error)) {
        lines.clear();
        return false;
    }
    lines = TextFile::splitLines(text);
    return true;
}

// m_encoding is reset before the existence check. A missing file therefore counts as success with
// empty text and is written later as Windows1252, even when a previous path on this object had
// been UTF-8.
bool NotebookFile::readText(QString& text, QString* error) {
    text.clear();
    m_exists = QFileInfo(m_path).isFile();
    m_encoding = TextFile::Encoding::Windows1252;
    if (!m_exists)
        return true;
    TextFile::Decoded d;
    if (!TextFile::read(m_path, d, error))
        return false;
    text = d.text;
    m_encoding = d.encoding;
    return true;
}

// Every line gets CR LF, the last one too. For example, {"a", "b"} becomes "a\r\nb\r\n", and an
// empty list writes an empty file.
bool NotebookFile::write(const QStringList& lines, QString* error) {
    QString text;
    for (const QString& l : lines) {
        text += l;
        text += QStringLiteral("\r\n");
    }
    return writeText(text, error);
}

// The state is updated only after a successful write, so after a failure encoding() and exists()
// still describe the file on disk.
bool NotebookFile::writeText(const QString& text, QString* error) {
    const TextFile::Encoding enc = encodingFor(text, m_encoding);
    if (!TextFile::write(m_path, text, enc, error))
        return false;
    m_encoding = enc;
    m_exists = true;
    return true;
}

namespace Notebooks {

// The "..." is added when a 21st number arrives. Exactly 20 skipped lines list all 20; 25 lines
// list 1 to 20 and then "...".
QString damagedMessage(const QString& path, const QList<int>& skippedLines) {
    QStringList numbers;
    for (int n : skippedLines) {
        if (numbers.size() == 20) {
            numbers.append(QStringLiteral("..."));
            break;
        }
        numbers.append(QString::number(n));
    }
    return tr("Filen %1 kunne ikke læses helt.\rSprunget over: linje %2.")
        .arg(QDir::toNativeSeparators(path), numbers.join(QStringLiteral(", ")));
}

// UserName::check may return an altered name. Callers that compare the result with their input
// detect this as a refusal.
QString checkName(const QString& typed, const QStringList& reserved, QString* why) {
    const QString name = UserName::check(typed, UserName::Kind::File, why);
    if (name.isEmpty())
        return {};
    for (const QString& r : reserved) {
        if (name.compare(r, Qt::CaseInsensitive) == 0) {
            if (why)
                *why = tr("Navnet \"%1\" er forbeholdt programmet.").arg(name);
            return {};
        }
    }
    return name;
}

// When neither the exact name nor a case-insensitive match exists, the exact path is still
// returned, so a caller can create the file there.
QString findIgnoringCase(const QString& folder, const QString& fileName) {
    const QString exact = QDir(folder).filePath(fileName);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(e);
    }
    return exact;
}

} // namespace Notebooks
