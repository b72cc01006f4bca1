/*
 * Stands in for the main window that the structure windows talk to. It builds a workspace in a
 * temporary directory with its info, structure and option folders. It returns the fake platform
 * and the scripted prompter, and records each open, close, help and reload call, and each
 * structure-list change, in public fields for the test to inspect. Tests set the other public
 * fields (editor, activeFile, activeType, js, search) to control what the getters return, and can
 * seed the workspace's Program folder with copyShipped or writeProgramFile.
 */
#pragma once

#include "core/editor/MemoryEditor.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/structures/StructureHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A main window stand-in for the structure windows: a temporary workspace, scripted answers and a
// record of what the windows asked of it.
class FakeStructureHost : public StructureHost {
public:
    // m_ws is declared last, so dir and platformObj are already constructed when its initializer
    // uses them.
    FakeStructureHost() : m_ws(platformObj, dir.filePath(QStringLiteral("ws"))) {
        QDir().mkpath(m_ws.infodir());
        QDir().mkpath(m_ws.strukturdir());
        QDir().mkpath(m_ws.optdir());
    }

    QTemporaryDir dir;
    FakePlatform platformObj;
    ScriptedPrompter prompterObj;
    // Empty unless a test sets it, in which case activeEditor returns nullptr.
    std::unique_ptr<MemoryEditor> editor;
    QString activeFile;
    QString activeType = QStringLiteral(".html");
    QString js;
    QString search;
    QStringList opened;
    QStringList closed;
    QStringList helpCalls;   // "structure|topic"
    QStringList reloadCalls; // "structure|topic"
    int listsChanged = 0;

    const Workspace& workspace() const override { return m_ws; }
    Prompter& prompter() override { return prompterObj; }
    Platform& platform() override { return platformObj; }
    QString jsObjektName() const override { return js; }
    void setJsObjektName(const QString& name) override { js = name; }
    void openDocument(const QString& fileName) override { opened.append(fileName); }
    Editor* activeEditor() override { return editor.get(); }
    QString activeDocumentFile() const override { return activeFile; }
    QString activeDocumentType() const override { return activeType; }
    // Records the name and always reports that the document was closed.
    bool closeDocument(const QString& fileName) override {
        closed.append(fileName);
        return true;
    }
    QString searchText() const override { return search; }
    void setSearchText(const QString& text) override { search = text; }
    void HelpInfo(const QString& structure, const QString& topic) override {
        helpCalls.append(structure + u'|' + topic);
    }
    void reloadInfoStructure(const QString& structure, const QString& topic) override {
        reloadCalls.append(structure + u'|' + topic);
    }
    void structureListsChanged() override { ++listsChanged; }

    // Copies files of the shipped Program data into the workspace (paths relative to Program/).
    bool copyShipped(const QStringList& relativePaths) {
        // The source folder comes from a compile definition. Copying stops at the first failure
        // and returns false, leaving earlier copies in place. QFile::copy does not overwrite, so a
        // path already in the workspace also fails.
        const QString from = QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/../data/Program/");
        for (const QString& rel : relativePaths) {
            const QString to = m_ws.programdir() + rel;
            QDir().mkpath(QFileInfo(to).absolutePath());
            if (!QFile::copy(from + rel, to))
                return false;
        }
        return true;
    }
    // Writes a file in the workspace's Program folder.
    void writeProgramFile(const QString& rel, const QByteArray& bytes) {
        const QString to = m_ws.programdir() + rel;
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile f(to);
        // WriteOnly truncates any existing file. If the file cannot be opened, nothing is written
        // and nothing is reported.
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

private:
    Workspace m_ws;
};
