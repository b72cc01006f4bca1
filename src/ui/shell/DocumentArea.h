/*
 * Declares the document area, which serves two sides: boxes see it as the DocumentManager (open,
 * activate, close, list documents), and document windows see it as their DocumentHost. Requests a
 * window makes of the main window are not answered here but forwarded to a DocumentFrame that the
 * frame supplies. The open dispatcher's state (new-document counter, file name, type and template
 * name) sits in the area until the next document window takes it through the DocumentHost calls.
 */
#pragma once

#include "ui/editor/DocumentHost.h"
#include "ui/shell/DocumentManager.h"

#include <QPointer>

class CommandTable;
class HtmlHost;
class HtmlPanel;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QWidget;
class StatusPanels;
class StructureHost;
class Tkontrolform;
struct ShellComponents;

// What the document area asks of the frame around it.
class DocumentFrame {
public:
    virtual ~DocumentFrame() = default;
    // DocumentArea forwards each of these unchanged through its DocumentHost override of the same
    // name, so a document window reaches the frame only through the area.
    virtual bool htmlBogMainPanelShown() const = 0;
    virtual StructureHost& structureHost() = 0;
    virtual HtmlHost& htmlHost() = 0;
    virtual HtmlPanel* htmlPanel() = 0;
    virtual Tkontrolform* kontrolform() = 0;
    virtual void documentSaved(const QString& fileName) = 0;
    virtual void showHelp(const QString& structure, const QString& topic) = 0;
    virtual void runInformationCommand(const QString& name) = 0;
};

// The document windows inside the main window, their tab row and the open dispatcher.
class DocumentArea : public DocumentManager, public DocumentHost {
    Q_OBJECT
public:
    // All four collaborators are kept as references, so each must outlive the area.
    DocumentArea(ShellComponents& shared, StatusPanels& status, CommandTable& commands, DocumentFrame& frame,
                 QWidget* parentWidget);

    // The widget holding the tab row and the documents (the main window's central widget).
    QWidget* widget() const { return m_widget; }
    QMdiArea* mdiArea() const { return m_mdi; }
    QTabBar* tabBar() const { return m_tabs; }

    // DocumentManager.
    void openwin(const QString& fName, const QString& aExt = {}) override;
    void skiftDir(const QString& fName) override;
    Twinform* activeDocument() const override;
    Editor* activeEditor() const override;
    QString activeFile() const override;
    QString activeType() const override;
    QList<Twinform*> documents() const override;
    QList<Twinform*> documentsInTabOrder() const override;
    void activate(Twinform* doc) override;
    bool lukDokument(const QString& fileName, const Twinform* except = nullptr) override;
    void closeActiveDocument() override;
    void LukAlle() override;
    // One flag serves both interfaces: closingAll reports ProgramLukkes, and clearClosingAll
    // resets it to false.
    bool closingAll() const override { return ProgramLukkes; }
    QString currentFolder() const override;
    // The qualified name is the inherited std::function member, not this override. It is tested
    // for emptiness first, so with no box installed the answer is false instead of a
    // std::bad_function_call.
    bool saveAsElsewhere(const QString& proposedName) override {
        return DocumentManager::saveAsElsewhere && DocumentManager::saveAsElsewhere(proposedName);
    }

    // New documents from the file-type list ("*.html"), from the type's template when asked.
    void openNewDocument(const QString& pattern, bool fromTemplate);
    // "Hent dokument...": the open dialog.
    void HentDokument();
    void insertCurrentInRecentFiles();
    void insertCurrentInRecentFolders();
    QStringList tabTexts() const;
    void tcChange(int index);
    void SetTCindex();

    // DocumentHost.
    Prompter& prompter() override;
    Platform& platform() override;
    const Workspace& workspace() const override;
    MainOptions& options() override;
    int newCount() const override { return NewCount; }
    QString takeDocFilnavn() override;
    QString docExt() const override { return m_docExt; }
    QString takeKlicheName() override;
    void showPosition(int lineCount, const QString& position, const QString& selection) override;
    void showMessage(const QString& text) override;
    void clearPosition() override;
    void InsertTab(Twinform* w) override;
    void fokusTab(const QString& aName) override;
    void RenameTab(const QString& oldCapNavn, const QString& newCapNavn) override;
    void CloseTab(const QString& aCapNavn) override;
    void tcChangeActive() override;
    void clearClosingAll() override { ProgramLukkes = false; }
    void rememberClosed(const QString& fileName, const QString& capNavn) override;
    // Derived from documents(), so it counts every document window, not only the tabbed ones.
    int documentCount() const override { return int(documents().size()); }
    // Goes through LukAlle, so closing from a document window follows the same close-all rules and
    // sets the same flag.
    void closeAllDocuments() override { LukAlle(); }
    bool htmlBogMainPanelShown() const override { return m_frame.htmlBogMainPanelShown(); }
    StructureHost& structureHost() override { return m_frame.structureHost(); }
    void documentSaved(const QString& fileName) override { m_frame.documentSaved(fileName); }
    void showHelp(const QString& structure, const QString& topic) override {
        m_frame.showHelp(structure, topic);
    }
    void runInformationCommand(const QString& name) override { m_frame.runInformationCommand(name); }
    HtmlHost& htmlHost() override { return m_frame.htmlHost(); }
    HtmlPanel* htmlPanel() override { return m_frame.htmlPanel(); }
    Tkontrolform* kontrolform() override { return m_frame.kontrolform(); }
    CommandTable& commands() override { return m_commands; }

private:
    Twinform* createDocument();
    QMdiSubWindow* subWindowOf(const Twinform* w) const;

    ShellComponents& m_shared;
    StatusPanels& m_status;
    CommandTable& m_commands;
    DocumentFrame& m_frame;
    QWidget* m_widget = nullptr;
    QMdiArea* m_mdi = nullptr;
    QTabBar* m_tabs = nullptr;
    // A QPointer reads as null once its Twinform is destroyed, so a closed window never leaves a
    // dangling pointer here.
    QPointer<Twinform> m_lastActive;

    // Dispatcher state, handed to the next document window.
    int NewCount = 0;
    QString m_docFilnavn;
    QString m_docExt;
    QString m_klicheName;
    bool ProgramLukkes = false;
};
