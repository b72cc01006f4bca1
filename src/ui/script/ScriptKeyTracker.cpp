/*
 * Filters key presses on one editor widget to build the word being typed in the box's ordSkrevet,
 * with m_startpos and m_selL (the document window's fields, held by reference) holding where that
 * word began and its length. Return, Enter and Backspace are first delivered to the editor by
 * re-sending the event and then handled in keyAfter; other keys go through keyBefore before the
 * editor sees them. Key handling stops while the box is gone, hidden or DocScript is off, but
 * content edits are forwarded to the box regardless.
 */
#include "ui/script/ScriptKeyTracker.h"

#include "core/shell/MainOptions.h"
#include "ui/editor/EditorView.h"
#include "ui/script/TvbsForm.h"

#include "ui/editor/ScintillaEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextEdit>

ScriptKeyTracker::ScriptKeyTracker(EditorView& editor, int& startpos, int& selL, TvbsForm& box,
                                   const MainOptions& options, QObject* parent)
    : QObject(parent), m_startpos(startpos), m_selL(selL), m_box(&box), m_options(options),
      m_editor(&editor) {
    QWidget* w = m_editor->widget();
    w->installEventFilter(this);
    // Scintilla reports the edited line; a QTextEdit gives none, so 0 is passed.
    if (auto* sci = qobject_cast<ScintillaEditor*>(w)) {
        connect(sci, &ScintillaEditor::contentEdited, this, [this](int line) {
            if (m_box)
                m_box->textChanged(m_editor, line);
        });
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        connect(te, &QTextEdit::textChanged, this, [this] {
            if (m_box)
                m_box->textChanged(m_editor, 0);
        });
    }
}

bool ScriptKeyTracker::active() const {
    return m_box && m_options.DocScript && m_box->isVisible();
}

bool ScriptKeyTracker::eventFilter(QObject* o, QEvent* e) {
    // m_forwarding is set during the re-send, so the re-sent event passes straight to the editor
    // instead of being handled twice.
    if (e->type() != QEvent::KeyPress || m_forwarding || !active())
        return QObject::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = k->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace) {
        // These act on the text as the editor leaves it: let it take the key first.
        m_forwarding = true;
        QCoreApplication::sendEvent(o, e);
        m_forwarding = false;
        keyAfter(key);
        // The event has already been delivered, so it is consumed here.
        return true;
    }
    keyBefore(*k);
    return QObject::eventFilter(o, e);
}

void ScriptKeyTracker::keyBefore(const QKeyEvent& k) {
    const QString text = k.text();
    if (text.isEmpty())
        return; // modifiers and movement keys type nothing
    TvbsForm& box = *m_box;
    const QChar c = text.at(0);
    // Letters, digits and parentheses extend the word: typing "Obj" gives ordSkrevet "Obj", m_selL
    // 3 and m_startpos at the caret before "O".
    const bool wordChar = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                          c == u'(' || c == u')';
    if (wordChar) {
        if (box.ordSkrevet.isEmpty())
            m_startpos = m_editor->selectionStart();
        box.ordSkrevet.append(c);
        m_selL = int(box.ordSkrevet.size());
    } else if (c == u'.') {
        // The word before the dot is taken again from the editor; members are offered only when it
        // is non-empty and the caret is outside text according to ErDetIkkeTekst.
        box.ordSkrevet = box.getLastWord(m_startpos, m_selL);
        const int line = m_editor->caretLine();
        if (!box.ordSkrevet.isEmpty() &&
            TvbsForm::ErDetIkkeTekst(m_editor->line(line), m_editor->caretColumn()))
            box.InsertOrdS();
        box.ordSkrevet.clear();
    } else {
        box.ordSkrevet.clear();
    }
}

void ScriptKeyTracker::keyAfter(int key) {
    TvbsForm& box = *m_box;
    if (key == Qt::Key_Backspace) {
        // Shortens the word only when the caret now sits one before its end: startpos 10 and selL
        // 3 need the caret at 12.
        if (!box.ordSkrevet.isEmpty() && m_editor->selectionStart() == m_startpos + m_selL - 1) {
            --m_selL;
            box.ordSkrevet.chop(1);
        }
        return;
    }
    // Runs after the editor has taken the key, passing the caret line less one.
    box.InsertObject(m_editor->caretLine() - 1);
    box.ordSkrevet.clear();
}
