#pragma once

#include "../structures/FakeStructureHost.h"

#include "core/html/Tinfotag.h"
#include "ui/css/CssBoxBase.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/InfoPageView.h"

// The document manager with one editor (or none) as the active document.
class FakeCssDocuments : public DocumentManager {
public:
    Editor* editor = nullptr;
    QString file;
    QStringList opened;
    QStringList dirs;
    void openwin(const QString& f, const QString&) override { opened.append(f); }
    void skiftDir(const QString& f) override { dirs.append(f); }
    Twinform* activeDocument() const override { return nullptr; }
    Editor* activeEditor() const override { return editor; }
    QString activeFile() const override { return file; }
    QString activeType() const override { return QStringLiteral(".html"); }
    QList<Twinform*> documents() const override { return {}; }
    QList<Twinform*> documentsInTabOrder() const override { return {}; }
    void activate(Twinform*) override {}
    bool lukDokument(const QString&, const Twinform*) override { return true; }
    void closeActiveDocument() override {}
    void LukAlle() override {}
    bool closingAll() const override { return false; }
    QString currentFolder() const override { return {}; }
};

// A page view that only counts what it is asked to do.
class CountingView : public InfoPageView {
public:
    using InfoPageView::InfoPageView;
    int reloads = 0;
    QUrl shown;
    void navigate(const QUrl& url) override { shown = url; }
    void reload() override { ++reloads; }
    QUrl url() const override { return shown; }
};

// The CSS boxes over a temporary workspace, scripted answers and an in-memory document.
struct CssFixture {
    FakeStructureHost host;
    FakeCssDocuments docs;
    Tinfotag infotag;
    MemoryEditor editor;
    CssBoxContext ctx{host.workspace(), host.prompterObj, docs, host, infotag};

    void openDocument(const QString& text = {}) {
        editor.setText(text);
        docs.editor = &editor;
    }
};
