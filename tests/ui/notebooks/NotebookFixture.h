#pragma once

#include "../html/FakeHtmlHost.h"
#include "../structures/FakeStructureHost.h"

#include "core/editor/FileTypeList.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/TReopenFiler.h"
#include "ui/common/CommandTable.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/StatusPanels.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

// The document manager as the boxes see it: one active editor (or none) and a record of what was
// asked of it.
class FakeDocuments : public DocumentManager {
public:
    // Returned by activeEditor. Tests point it at a local editor and set it back to nullptr before
    // that editor is destroyed.
    Editor* editor = nullptr;
    QString file;
    // Every name passed to openwin, in call order, with duplicates kept.
    QStringList opened;
    // Run by openwin: a test makes the opened file's editor active here.
    std::function<void(const QString&)> onOpen;

    // The name is recorded before onOpen runs, so it is in the record even when no hook is set.
    void openwin(const QString& fName, const QString&) override {
        opened.append(fName);
        if (onOpen)
            onOpen(fName);
    }
    void skiftDir(const QString&) override {}
    Twinform* activeDocument() const override { return nullptr; }
    Editor* activeEditor() const override { return editor; }
    QString activeFile() const override { return file; }
    // The type is ".html" whatever file is active.
    QString activeType() const override { return QStringLiteral(".html"); }
    QList<Twinform*> documents() const override { return {}; }
    QList<Twinform*> documentsInTabOrder() const override { return {}; }
    void activate(Twinform*) override {}
    // Closing any document always reports success.
    bool lukDokument(const QString&, const Twinform*) override { return true; }
    void closeActiveDocument() override {}
    void LukAlle() override {}
    bool closingAll() const override { return false; }
    QString currentFolder() const override { return {}; }
};

// A main window stand-in with every shared component the boxes take from AppContext.
struct NotebookFixture {
    FakeStructureHost structures;
    // The HTML folder lies inside the structure host's directory.
    FakeHtmlHost html{structures.dir.filePath(QStringLiteral("html")), HtmlPaths()};
    MainOptions options;
    FileTypeList fileTypes;
    // One reopen list for files and one for folders, both started with an empty second argument.
    TReopenFiler recentFiles{TReopenFiler::itFil, QString()};
    TReopenFiler recentFolders{TReopenFiler::itBibliotek, QString()};
    Tinfotag infotag;
    FakeDocuments documents;
    QMainWindow frame;
    // The frame owns it once it is parented; this is only a handle for the command table.
    QWidget* documentArea = nullptr;
    // Created in the constructor, because it needs the frame's status bar.
    std::unique_ptr<StatusPanels> status;
    CommandTable commands;
    // Keyed by menu id, so repeated requests for one id return the same QMenu.
    std::map<QString, QMenu*> menus;
    QList<std::function<void()>> shutdown;
    QList<std::function<bool()>> queryClose;
    QList<std::function<void()>> optionAppliers;
    std::unique_ptr<AppContext> ctx;

    NotebookFixture() {
        // Creates the dictionary and project folders so that boxes writing into them find them in
        // place.
        QDir().mkpath(structures.workspace().ordbogBib());
        QDir().mkpath(structures.workspace().ProjektDir());
        documentArea = new QWidget(&frame);
        frame.setCentralWidget(documentArea);
        status = std::make_unique<StatusPanels>(frame.statusBar());
        // Commands need the main window and the document area to decide where a shortcut applies.
        commands.setMainWindow(&frame);
        commands.addDocumentArea(documentArea);
        ctx.reset(new AppContext{const_cast<Workspace&>(structures.workspace()), options, fileTypes,
                                 recentFiles, recentFolders, infotag, structures.platformObj,
                                 structures.prompterObj, documents, *status, commands, structures, html,
                                 frame,
                                 [this](const char* id) {
                                     // operator[] inserts a null entry for an unseen id, so only
                                     // the first request for that id adds a menu to the bar.
                                     QMenu*& m = menus[QString::fromLatin1(id)];
                                     if (!m)
                                         m = frame.menuBar()->addMenu(QString::fromLatin1(id));
                                     return m;
                                 },
                                 [this](std::function<void()> f) { shutdown.append(std::move(f)); },
                                 [this](std::function<bool()> f) { queryClose.append(std::move(f)); },
                                 [this](std::function<void()> f) { optionAppliers.append(std::move(f)); },
                                 [this] {
                                     // The options-changed callback runs each applier in the order
                                     // it was registered; std::as_const keeps the QList from
                                     // detaching.
                                     for (const auto& f : std::as_const(optionAppliers))
                                         f();
                                 }});
    }
    // Runs a command as its button would: with its enabled rule evaluated first.
    void run(const char* id) {
        // Enabled rules are refreshed first, so isEnabled reflects the state the test has just set
        // up.
        commands.updateEnabled();
        QAction* a = commands.action(QString::fromLatin1(id));
        // On failure these macros record it and return from run only, before trigger is reached.
        QVERIFY2(a, id);
        QVERIFY2(a->isEnabled(), id);
        a->trigger();
    }
    ScriptedPrompter& prompter() { return structures.prompterObj; }
    const Workspace& ws() { return structures.workspace(); }
};
