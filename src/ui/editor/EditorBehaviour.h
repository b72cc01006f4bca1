#pragma once

class QKeyEvent;

// Something that reacts to the user's typing and clicking in one document's editor: the HTML panel
// following the caret, the script box's word tracking, the dictionary's word. A document window
// calls its behaviours in the order they were attached, then reports the caret position.
class EditorBehaviour {
public:
    virtual ~EditorBehaviour() = default;
    // Before the editor handles the key; true swallows it.
    virtual bool keyPressed(QKeyEvent* event) {
        (void)event;
        return false;
    }
    virtual void keyReleased(QKeyEvent* event) { (void)event; }
    virtual void mouseReleased() {}
};
