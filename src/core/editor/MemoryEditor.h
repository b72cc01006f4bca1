/*
 * An Editor held wholly in memory: it keeps text, selection and the modified and focus flags
 * itself, and records undo steps as whole-text snapshots that undo() restores one at a time.
 */
#pragma once

#include "core/editor/Editor.h"

#include <QList>

// An editor held in memory, for logic that runs without a window (tests, the command-line tool).
class MemoryEditor : public Editor {
public:
    MemoryEditor() = default;
    explicit MemoryEditor(const QString& text, bool plainText = true);

    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    int lineCount() const override { return int(m_lineStarts.size()); }
    QString line(int i) const override;
    QStringView lineView(int i, QString& buffer) const override;
    int lineStart(int i) const override;
    int lineFromOffset(int offset) const override;
    int length() const override { return int(m_text.size()); }
    QString lineTextAround(int offset, int before, int after, int* index) const override;

    int selectionStart() const override { return m_selStart; }
    int selectionLength() const override { return m_selLength; }
    void setSelection(int start, int length) override;
    void replaceSelection(const QString& text) override;

    bool isModified() const override { return m_modified; }
    void setModified(bool modified) override { m_modified = modified; }
    bool isPlainText() const override { return m_plain; }
    void setFocus() override { m_focused = true; }
    // Only reports that setFocus was called; nothing here clears it.
    bool hasFocus() const { return m_focused; }

    void beginUndoStep() override;
    void endUndoStep() override;
    // Number of undo steps recorded so far (a compound edit counts once).
    int undoSteps() const { return m_undoSteps; }
    // Reverts the last undo step.
    bool undo();

private:
    void indexLines();
    QString m_text;
    // One start from the outset means an empty editor has one empty line.
    QList<int> m_lineStarts{0};
    int m_selStart = 0;
    int m_selLength = 0;
    bool m_modified = false;
    bool m_plain = true;
    bool m_focused = false;
    // Nesting depth of beginUndoStep calls; only the outermost pair takes and records a snapshot.
    int m_undoDepth = 0;
    int m_undoSteps = 0;
    // Set by replaceSelection; an undo step without a replacement records nothing.
    bool m_stepChanged = false;
    // The whole text as it stood when the outermost step began.
    QString m_stepBefore;
    // One snapshot per recorded step, newest last; m_undoSteps rises and falls with its size.
    QList<QString> m_history;
};
