/*
 * Supplies an HtmlHost for widget tests. Each document is a MemoryEditor held in docs, and
 * messages go to a ScriptedPrompter. Help, search-text and status calls are recorded in public
 * fields that the tests read back. Opening a document appends it with the next number and
 * activates it. Activation points taginf at that document's editor and copies the document's
 * autoKode flag into it. Closing the active document detaches taginf and then activates the most
 * recently opened remaining document. shippedProgram and copyTree let tests read the Program data
 * and build a writable copy of it.
 */
#pragma once

#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/html/HtmlHost.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

// A main window for the HTML windows: documents are in-memory editors, messages are scripted.
class FakeHtmlHost : public HtmlHost {
public:
    // One open document: no is the number that activeDocNo and activateDocument use, and autoKode
    // is kept per document and copied into taginf on every activation.
    struct Doc {
        int no = 0;
        QString ext;
        MemoryEditor editor;
        bool autoKode = false;
    };

    // Members are constructed in declaration order, so m_platform exists before m_ws is built over
    // it; the reference lists are loaded once here, and a test that switches paths must load them
    // again.
    FakeHtmlHost(const QString& root, const HtmlPaths& paths) : m_ws(m_platform, root) {
        taginf.loadReferenceLists(paths);
    }

    // Opens a document and makes it active, as a document window's activation does.
    Doc& open(const QString& text, const QString& ext = QStringLiteral(".html")) {
        auto d = std::make_unique<Doc>();
        // Numbers start at 1 and only ever grow, even after a close, so activeDocNo's 0 can only
        // mean that no document is active.
        d->no = ++m_newCount;
        d->ext = ext;
        d->editor.setText(text);
        // Each Doc sits behind a unique_ptr, so the returned reference and m_active stay valid
        // while docs grows.
        docs.push_back(std::move(d));
        activateDocument(docs.back()->no);
        return *docs.back();
    }
    void close(int no) {
        for (auto it = docs.begin(); it != docs.end(); ++it)
            if ((*it)->no == no) {
                // Only removing the active document detaches taginf, which must happen before the
                // erase destroys the editor that taginf points at.
                if (m_active == it->get()) {
                    m_active = nullptr;
                    taginf.setEditor(nullptr);
                    taginf.autoKode = false;
                }
                docs.erase(it);
                break;
            }
        // If no document is active afterwards, the most recently opened remaining document is
        // activated; closing a number that is not open leaves docs as it was.
        if (!m_active && !docs.empty())
            activateDocument(docs.back()->no);
    }
    Doc* active() const { return m_active; }

    const Workspace& workspace() const override { return m_ws; }
    Prompter& prompter() override { return prompts; }
    Tinfotag& infotag() override { return taginf; }
    Editor* activeEditor() override { return m_active ? &m_active->editor : nullptr; }
    QString activeDocExt() const override { return m_active ? m_active->ext : QString(); }
    int activeDocNo() const override { return m_active ? m_active->no : 0; }
    // A successful call is counted in activations, including the one made by open; an unknown
    // number returns false and keeps the current document.
    bool activateDocument(int docNo) override {
        for (auto& d : docs)
            if (d->no == docNo) {
                m_active = d.get();
                taginf.setEditor(&d->editor);
                taginf.autoKode = d->autoKode;
                ++activations;
                return true;
            }
        return false;
    }
    void setDocumentAutoKode(bool on) override {
        if (m_active)
            m_active->autoKode = on;
    }
    // Each request is recorded as structure/topic, e.g. HelpInfo("Html5", "img") appends
    // "Html5/img".
    void HelpInfo(const QString& structure, const QString& topic) override {
        help.append(structure + u'/' + topic);
    }
    void setSearchText(const QString& text) override { searchText = text; }
    void showStatusMessage(const QString& text) override { status = text; }

    ScriptedPrompter prompts;
    Tinfotag taginf;
    std::vector<std::unique_ptr<Doc>> docs;
    QStringList help;
    QString searchText;
    QString status;
    int activations = 0;

private:
    FakePlatform m_platform;
    Workspace m_ws;
    Doc* m_active = nullptr;
    int m_newCount = 0;
};

// The shipped Program data, read only.
inline QString shippedProgram() {
    // The macro must be defined at compile time; tests that write to the data take a copy with
    // copyTree first.
    return QStringLiteral(DEREREZ_SOURCE_DATA_DIR);
}

// Copies a folder tree (the shipped lists into a temporary workspace).
inline bool copyTree(const QString& from, const QString& to) {
    // Only files are visited, so empty folders in the source are not recreated in the target.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString t = to + u'/' + QDir(from).relativeFilePath(f);
        QDir().mkpath(QFileInfo(t).absolutePath());
        // QFile::copy does not overwrite, so a target file that already exists makes the copy fail
        // and stops the walk at that file.
        if (!QFile::copy(f, t))
            return false;
    }
    return true;
}
