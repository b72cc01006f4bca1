#pragma once

#include <QObject>
#include <QPointer>

class EditorView;
class TvbsForm;
struct MainOptions;

// The script box's word tracking, attached to one document's editor: while script assistance is
// on and the box is shown, typed letters build the word, a dot offers the members of the object
// before it, and Enter writes a block ending or analyses the line it ended. Edits tell the box
// which lines changed, so that its analysis can resume above them.
class ScriptKeyTracker : public QObject {
    Q_OBJECT
public:
    // startpos and selL: the document window's fields for the tracked word; the tracker lives
    // as long as its parent (the document window).
    ScriptKeyTracker(EditorView& editor, int& startpos, int& selL, TvbsForm& box, const MainOptions& options,
                     QObject* parent);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool active() const;
    void keyBefore(const class QKeyEvent& k);
    void keyAfter(int key);

    int& m_startpos;
    int& m_selL;
    QPointer<TvbsForm> m_box;
    const MainOptions& m_options;
    EditorView* m_editor;
    bool m_forwarding = false;
};
