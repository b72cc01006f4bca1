/*
 * Builds a script box for tests around one real QScintilla editor, which a fake document manager
 * reports as the active document. The constructor can copy four shipped structure files into the
 * workspace's structure folder, hands the editor to the document manager and the info tag, builds
 * the TvbsForm from these parts, and then attaches a ScriptKeyTracker to the editor. The box is
 * declared last, so it is destroyed before the host, options, documents, info tag, command table
 * and editor that it was built from.
 */
#pragma once

#include "../structures/FakeStructureHost.h"

#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/ScintillaEditor.h"
#include "ui/script/ScriptKeyTracker.h"
#include "ui/script/TvbsForm.h"
#include "ui/shell/DocumentManager.h"

#include <QFile>

// The document manager with one editor (or none) as the active document.
class FakeDocuments : public DocumentManager {
public:
    // Returned by activeEditor; setting it to null makes the manager report no active editor, as
    // commandsEnabled does.
    Editor* editor = nullptr;
    void openwin(const QString&, const QString&) override {}
    void skiftDir(const QString&) override {}
    Twinform* activeDocument() const override { return nullptr; }
    Editor* activeEditor() const override { return editor; }
    QString activeFile() const override { return {}; }
    // All other queries return fixed values, so editor is the only state the box can see change;
    // the type is always ".vbs".
    QString activeType() const override { return QStringLiteral(".vbs"); }
    QList<Twinform*> documents() const override { return {}; }
    QList<Twinform*> documentsInTabOrder() const override { return {}; }
    void activate(Twinform*) override {}
    bool lukDokument(const QString&, const Twinform*) override { return true; }
    void closeActiveDocument() override {}
    void LukAlle() override {}
    bool closingAll() const override { return false; }
    QString currentFolder() const override { return {}; }
};

// A script box over a temporary workspace holding the shipped script and values structures, with
// a real QScintilla editor as the active document and the word tracking attached to it.
struct ScriptBoxFixture {
    FakeStructureHost host;
    MainOptions options;
    FakeDocuments docs;
    Tinfotag infotag;
    CommandTable commands;
    ScintillaEditor editor;
    // startpos and selL are passed to the tracker as fields, so they live as long as the fixture.
    int startpos = 0;
    int selL = 0;
    std::unique_ptr<TvbsForm> box;

    explicit ScriptBoxFixture(bool withStructures = true) {
        // With false, no structure files are copied before the box is built; missingStructure
        // checks what the box does then.
        if (withStructures)
            for (const char* f :
                 {"scriptStruktur.txt", "scriptData.txt", "ValuesStruktur.txt", "ValuesData.txt"})
                QFile::copy(Workspace::shippedProgramDir() + QStringLiteral("/Script/") + QLatin1String(f),
                            host.workspace().strukturdir() + QLatin1String(f));
        // docs and infotag are given the editor before the box is constructed with them.
        docs.editor = &editor;
        infotag.setEditor(&editor);
        box = std::make_unique<TvbsForm>(host.workspace(), options, host.prompterObj, docs, host, infotag,
                                         commands);
        // No pointer to the tracker is kept; the editor is passed as its last argument.
        new ScriptKeyTracker(editor, startpos, selL, *box, options, &editor);
    }
};
