/*
 * Holds the text as one QString with '\n' line ends and an index of line starts rebuilt after each
 * change; line reads are views into that string. Undo keeps a whole-text snapshot per outermost
 * undo step, taken at beginUndoStep and recorded at the matching endUndoStep only when a
 * replacement happened in between.
 */
#include "core/editor/MemoryEditor.h"

#include <algorithm>

MemoryEditor::MemoryEditor(const QString& text, bool plainText) : m_plain(plainText) {
    setText(text);
}

void MemoryEditor::setText(const QString& text) {
    m_text = text;
    // Both "\r\n" and a lone '\r' become '\n', so each line end is the one position the Editor
    // offsets assume.
    if (m_text.contains(u'\r')) // most texts have none: no second pass, no copy
        m_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // setText puts the caret at the start and records no undo step; it leaves the modified flag as
    // it was.
    m_selStart = 0;
    m_selLength = 0;
    indexLines();
}

void MemoryEditor::indexLines() {
    m_lineStarts.clear();
    m_lineStarts.append(0);
    // A line starts after each '\n': "a\nb\n" gives starts {0, 2, 4}, three lines with the last
    // empty.
    for (qsizetype i = m_text.indexOf(u'\n'); i >= 0; i = m_text.indexOf(u'\n', i + 1))
        m_lineStarts.append(int(i + 1));
}

QString MemoryEditor::line(int i) const {
    QString unused;
    return lineView(i, unused).toString();
}

// The buffer is not used: the view points into m_text and holds only until the text next changes.
QStringView MemoryEditor::lineView(int i, QString&) const {
    if (i < 0 || i >= lineCount())
        return {};
    const int start = m_lineStarts.at(i);
    const int end = i + 1 < lineCount() ? m_lineStarts.at(i + 1) - 1 : int(m_text.size());
    return QStringView(m_text).sliced(start, end - start);
}

int MemoryEditor::lineStart(int i) const {
    if (i < 0)
        return 0;
    if (i >= lineCount())
        return int(m_text.size());
    return m_lineStarts.at(i);
}

int MemoryEditor::lineFromOffset(int offset) const {
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return std::max(0, int(it - m_lineStarts.begin()) - 1);
}

void MemoryEditor::setSelection(int start, int length) {
    start = std::clamp(start, 0, int(m_text.size()));
    length = std::clamp(length, 0, int(m_text.size()) - start);
    m_selStart = start;
    m_selLength = length;
}

void MemoryEditor::replaceSelection(const QString& text) {
    // Its own undo step makes a lone replacement one step, while inside an outer step it just
    // joins that step.
    beginUndoStep();
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    m_text.replace(m_selStart, m_selLength, t);
    // The caret ends after the inserted text, with nothing selected.
    m_selStart += int(t.size());
    m_selLength = 0;
    m_modified = true;
    m_stepChanged = true;
    indexLines();
    endUndoStep();
}

void MemoryEditor::beginUndoStep() {
    if (m_undoDepth++ == 0) {
        m_stepBefore = m_text;
        m_stepChanged = false;
    }
}

void MemoryEditor::endUndoStep() {
    if (m_undoDepth == 0)
        return;
    if (--m_undoDepth == 0 && m_stepChanged) {
        ++m_undoSteps;
        m_history.append(m_stepBefore);
    }
}

bool MemoryEditor::undo() {
    if (m_history.isEmpty())
        return false;
    m_text = m_history.takeLast();
    --m_undoSteps;
    indexLines();
    // The old selection start is clamped to the restored text and the selection emptied.
    setSelection(m_selStart, 0);
    return true;
}

QString MemoryEditor::lineTextAround(int offset, int before, int after, int* index) const {
    const int at = std::clamp(offset, 0, int(m_text.size()));
    int from = at;
    const int fromLimit = std::max(0, at - std::max(0, before));
    // The line bounds are found by scanning m_text itself, so no line is copied.
    while (from > fromLimit && m_text.at(from - 1) != u'\n')
        --from;
    int to = at;
    const int toLimit = int(std::min<qsizetype>(m_text.size(), qsizetype(at) + std::max(0, after)));
    while (to < toLimit && m_text.at(to) != u'\n')
        ++to;
    if (index)
        *index = at - from;
    return m_text.mid(from, to - from);
}
