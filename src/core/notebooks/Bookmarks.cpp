/*
 * Keeps the bookmark rows in memory and moves them to and from a text file through one
 * NotebookFile, three lines per row. add, removeAt and clear mark the list changed and keep the
 * selection index inside the rows. load appends each read group through add and then sets the
 * changed flag to whether rows were there before reading; save writes the same groups back and
 * clears the flag only when the write succeeds. escape and unescape keep a text's line ends from
 * splitting its group, and selectInEditor checks that the stored text still stands at the stored
 * offset.
 */
#include "core/notebooks/Bookmarks.h"

#include "core/editor/Editor.h"

#include <QFileInfo>

// The number is the row count right after appending, so it can repeat: with rows "1" and "2",
// removing the first and adding again gives a second "2".
void BookmarkList::add(const QString& document, int position, const QString& text) {
    Bookmark b;
    b.document = document;
    b.position = position;
    b.text = text;
    m_rows.append(b);
    m_rows.last().number = QString::number(m_rows.size());
    m_selected = count() - 1;
    m_changed = true;
}

// Rows out of range are ignored. The selection index is kept, so it now names the row that
// followed; removing the last or only row moves it to the new last row, or to -1.
void BookmarkList::removeAt(int row) {
    if (row < 0 || row >= count())
        return;
    m_rows.removeAt(row);
    if (m_selected >= count())
        m_selected = count() - 1;
    m_changed = true;
}

void BookmarkList::clear() {
    m_rows.clear();
    m_selected = -1;
    m_changed = true;
}

QString BookmarkList::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            out += QStringLiteral("\\\\");
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            out += QStringLiteral("\\r\\n");
            ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    return out;
}

// A backslash followed by anything other than n, r or a backslash, or standing last on the line,
// is kept as it is; the pair "\\" is consumed first, so "\\n" gives a backslash and then n.
QString BookmarkList::unescape(const QString& line) {
    QString out;
    out.reserve(line.size());
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\\' && i + 1 < line.size()) {
            const QChar n = line.at(i + 1);
            if (n == u'n' || n == u'r' || n == u'\\') {
                out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : QChar(u'\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void BookmarkList::load(const QString& path, bool cleanFirst, QString* problem) {
    if (cleanFirst) {
        m_rows.clear();
        m_selected = -1;
    }
    // add sets the flag for every row it appends, so this is what the list's flag becomes: loading
    // into an empty list leaves it unchanged.
    const bool changed = !m_rows.isEmpty();
    m_file.setPath(path);
    QStringList lines;
    QString error;
    if (!m_file.read(lines, &error)) {
        if (problem)
            *problem = error;
        m_changed = changed;
        return;
    }
    QList<int> skipped;
    int i = 0;
    for (; i + 2 < lines.size(); i += 3) {
        bool ok = false;
        const int pos = lines.at(i + 2).trimmed().toInt(&ok);
        // Skipped lines are counted from 1, from the first line of the damaged group to the end of
        // the file.
        if (!ok || pos < 0) {
            // Loading stops at a position that is not a number; the rows before it stay.
            for (int k = i; k < lines.size(); ++k)
                skipped.append(k + 1);
            break;
        }
        add(lines.at(i), pos, unescape(lines.at(i + 1)));
    }
    m_changed = changed;
    if (skipped.isEmpty()) {
        for (; i < lines.size(); ++i)
            skipped.append(i + 1);
    }
    if (!skipped.isEmpty() && problem)
        *problem = Notebooks::damagedMessage(path, skipped);
}

bool BookmarkList::save(const QString& path, QString* error) {
    QStringList lines;
    for (const Bookmark& b : std::as_const(m_rows))
        lines << b.document << escape(b.text) << QString::number(b.position);
    // Saving to another file switches the path and reads that file first.
    if (m_file.path() != path) {
        m_file.setPath(path);
        QStringList old;
        m_file.read(old); // keeps the file's encoding
    }
    if (!m_file.write(lines, error))
        return false;
    m_changed = false;
    return true;
}

void BookmarkList::selectAfterShow(int row, bool rowWasDeleted) {
    if (m_rows.isEmpty()) {
        m_selected = -1;
        return;
    }
    // After a deletion the same index already names the row that followed; with three rows,
    // showing row 2 without deleting wraps to 0.
    const int next = rowWasDeleted ? row : row + 1;
    m_selected = next < count() ? next : 0;
}

QString BookmarkList::iconKind(const QString& document) {
    // The extension is compared in lower case; extensions not listed here, and names without one,
    // give "other".
    const QString ext = QFileInfo(document).suffix().toLower();
    if (ext == QLatin1String("rtf"))
        return QStringLiteral("rtf");
    if (ext == QLatin1String("vbs") || ext == QLatin1String("wsf"))
        return QStringLiteral("vbs");
    if (ext == QLatin1String("js"))
        return QStringLiteral("js");
    if (ext == QLatin1String("html") || ext == QLatin1String("asp") || ext == QLatin1String("inc") ||
        ext == QLatin1String("asa"))
        return QStringLiteral("html");
    if (ext == QLatin1String("css"))
        return QStringLiteral("css");
    if (ext == QLatin1String("bat"))
        return QStringLiteral("bat");
    if (ext == QLatin1String("ps1"))
        return QStringLiteral("ps1");
    if (ext == QLatin1String("txt") || ext == QLatin1String("xml") || ext == QLatin1String("xsd"))
        return QStringLiteral("txt");
    if (ext == QLatin1String("pas"))
        return QStringLiteral("pas");
    return QStringLiteral("other");
}

bool BookmarkList::selectInEditor(Editor& editor, const Bookmark& bm) {
    const int length = int(bm.text.size());
    editor.setSelection(bm.position, length);
    // With nothing before and length characters after the offset, this reads forward from the
    // bookmark's place.
    const QString there = editor.lineTextAround(bm.position, 0, length, nullptr);
    // A bookmark over several lines is compared whole.
    const QString selected = there.size() == length ? there : editor.selectedText();
    // Case is ignored, so a place whose text only changed case still counts as found.
    return selected.compare(bm.text, Qt::CaseInsensitive) == 0;
}
