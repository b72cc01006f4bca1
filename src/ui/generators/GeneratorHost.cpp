/*
 * Points the tag analysis at the active editor, when one exists.
 */
#include "ui/generators/GeneratorHost.h"

#include "core/html/Tinfotag.h"

bool GeneratorHost::bindActive() const {
    Editor* e = activeEditor ? activeEditor() : nullptr;
    if (!e)
        return false;
    infotag.setEditor(e);
    return true;
}
