#pragma once

#include "core/notebooks/NotebookFile.h"

#include <QList>
#include <QString>

class Editor;

// One bookmark: a document, the offset of a selection's start and the text selected there.
struct Bookmark {
    QString number; // the row count right after it was added; never renumbered
    QString document;
    int position = 0;
    QString text;
};

// The bookmark box's list and its file bookmarkliste.txt: three lines per bookmark (document,
// text, position). A text's line end is stored as \n and a backslash as \\, so the groups of
// three stay intact.
class BookmarkList {
public:
    const QList<Bookmark>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }
    int selected() const { return m_selected; }
    void select(int row) { m_selected = row >= 0 && row < count() ? row : -1; }

    // Appends a row numbered by the row count and selects it; the list is changed.
    void add(const QString& document, int position, const QString& text);
    void removeAt(int row);
    void clear();

    // Loads the file (after emptying the list when cleanFirst). *problem: a Danish message when
    // the file was read only in part (rows before the damage stay).
    void load(const QString& path, bool cleanFirst, QString* problem = nullptr);
    bool save(const QString& path, QString* error = nullptr);

    // After showing row: where the selection moves (one after the row's former place, else the
    // first row; -1 when empty).
    void selectAfterShow(int row, bool rowWasDeleted);

    // The small icon's kind by the document's extension.
    static QString iconKind(const QString& document);
    static QString escape(const QString& text);
    static QString unescape(const QString& line);

    // Selects the bookmark's place in editor; true when the text there equals the bookmark's
    // text (ignoring case).
    static bool selectInEditor(Editor& editor, const Bookmark& bm);

private:
    QList<Bookmark> m_rows;
    bool m_changed = false;
    int m_selected = -1;
    NotebookFile m_file;
};
