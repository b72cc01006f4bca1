/*
 * The helpers behind every CSS and design box. writer() looks up the active editor at the moment a
 * command runs, so a box always writes into the document then in front. The message texts are
 * translated in the "CssBox" context.
 */
#include "ui/css/CssBoxBase.h"

#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QCoreApplication>

Editor* CssBoxContext::writer() const {
    Editor* e = documents.activeEditor();
    if (!e) {
        prompter.inform(noDocumentText());
        return nullptr;
    }
    // Binding the shared tag analyser here means any later call through infotag works on this
    // editor and not on one chosen earlier.
    infotag.setEditor(e);
    return e;
}

void CssBoxContext::info(const QString& structure, const QString& topic) const {
    structures.HelpInfo(structure, topic);
}

QString CssBoxContext::noDocumentText() {
    return QCoreApplication::translate("CssBox", "Der er ingen åbne dokumenter!");
}

QString CssBoxContext::uniqueNameText() {
    return QCoreApplication::translate("CssBox",
                                       "Det er vigtigt, at hver css-definition har et specifikt unikt navn!");
}
