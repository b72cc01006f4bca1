#pragma once

#include "ui/editor/FileTypeHost.h"
#include "ui/html/HtmlHost.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentArea.h"
#include "ui/shell/ShellComponents.h"
#include "ui/structures/StructureHost.h"

#include <QMainWindow>
#include <memory>

class CommandTable;
class QComboBox;
class QDockWidget;
class QLineEdit;
class QMenu;
class QToolBar;
class ReopenMenu;
class StatusPanels;
class Tinfoform;
class Tstrukturform;
class Topenform;
class Ttypeform;
class Twinform;
struct ShellComponents;

// The main window: the frame around the document area, the menus, the main tool panel, the status
// bar and the docked panels. It creates the shared components, the document area, the command table
// and the boxes, and hands them on by reference (AppContext).
class Tmainform : public QMainWindow,
                  public DocumentFrame,
                  public StructureHost,
                  public HtmlHost,
                  public FileTypeHost {
    Q_OBJECT
public:
    struct StartOptions {
        QString workspaceRoot; // empty: DEREREZ_ROOT or ~/Dererez
        QStringList arguments; // files named on the command line
        QString shippedData;   // Program data to install; empty: the shipped one
    };
    Tmainform(Platform& platform, Prompter* prompter, const StartOptions& start, QWidget* parent = nullptr);
    ~Tmainform() override;

    ShellComponents& shared() { return *m_shared; }
    DocumentArea& documentArea() { return *m_docs; }
    CommandTable& commands() { return *m_commands; }
    StatusPanels& status() { return *m_status; }
    AppContext& context() { return *m_context; }

    // Closes all documents and writes everything; false when a document stayed open.
    bool shutdown();

    // The active document and the dispatcher (the document area's).
    void openwin(const QString& fName, const QString& aExt = {}) { m_docs->openwin(fName, aExt); }
    Twinform* activeDocument() const { return m_docs->activeDocument(); }
    QList<Twinform*> documents() const { return m_docs->documents(); }
    QStringList tabTexts() const { return m_docs->tabTexts(); }
    void closeActiveDocument() { m_docs->closeActiveDocument(); }
    void LukAlle() { m_docs->LukAlle(); }
    bool closingAll() const { return m_docs->closingAll(); }
    void Gem();
    void GemSomDokument();
    void NytDokument();

    // A command by its id.
    QAction* action(const QString& id) const;
    void updateActions();
    QString statusText(int panel) const;

    MainOptions& options();
    TReopenFiler& recentFiles();
    TReopenFiler& recentFolders();
    Tinfotag& tagAnalysis() { return infotag(); }
    // Refills the type box (and, in the full variant, the document-type box).
    void fillTypeBoxes(bool full);
    QComboBox* typeBox() const { return m_typeBox; }
    Topenform* documentTypeBox() const { return m_openform; }
    Tinfoform* infoBox() const { return m_infoform; }
    QDockWidget* htmlDock() const { return m_htmlDock; }
    Tstrukturform* structureConstructor() const { return m_strukturform; }

    // FileTypeHost.
    const Workspace& workspace() const override;
    Prompter& prompter() override;
    FileTypeList& fileTypes() override;
    void saveFileTypes(const QList<FileTypeList::Entry>& entries) override;
    void openNewDocument(const QString& pattern, bool fromTemplate) override {
        m_docs->openNewDocument(pattern, fromTemplate);
    }
    Ttypeform* fileTypeBox() override;
    void HelpInfo(const QString& structure, const QString& topic) override;

    // DocumentFrame.
    bool htmlBogMainPanelShown() const override;
    StructureHost& structureHost() override { return *this; }
    HtmlHost& htmlHost() override { return *this; }
    HtmlPanel* htmlPanel() override { return m_htmlPanel; }
    Tkontrolform* kontrolform() override { return m_kontrolform; }
    void documentSaved(const QString& fileName) override;
    void showHelp(const QString& structure, const QString& topic) override { HelpInfo(structure, topic); }
    void runInformationCommand(const QString& name) override;

    // StructureHost.
    Platform& platform() override;
    QString jsObjektName() const override;
    void setJsObjektName(const QString& name) override;
    void openDocument(const QString& fileName) override { openwin(fileName); }
    Editor* activeEditor() override { return m_docs->activeEditor(); }
    QString activeDocumentFile() const override { return m_docs->activeFile(); }
    QString activeDocumentType() const override { return m_docs->activeType(); }
    bool closeDocument(const QString& fileName) override { return m_docs->lukDokument(fileName); }
    QString searchText() const override;
    void setSearchText(const QString& text) override;
    void reloadInfoStructure(const QString& structure, const QString& topic) override;
    void structureListsChanged() override;
    bool showUrlBox() override;

    // HtmlHost.
    Tinfotag& infotag() override;
    QString activeDocExt() const override { return m_docs->activeType(); }
    int activeDocNo() const override;
    bool activateDocument(int docNo) override;
    void setDocumentAutoKode(bool on) override;
    void showStatusMessage(const QString& text) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void resolveAndLoad(const StartOptions& start);
    void applyOptions(bool centre);
    void applyTheme(const QString& name);
    // After the properties box: the HTML panel's side, the main tool panel, the theme and every
    // document's bars follow MainOptions again.
    void reapplyOptions();
    void firstShow();
    void createBoxes();
    void saveSettings();
    // Binds the tag analysis to the active document, for the look-ups that read it.
    bool bindTagAnalysis();

    // The menus and the main tool panel (TmainformCommands.cpp).
    void buildMenus();
    void buildMainPanel();
    void buildInformationCommands();
    QMenu* menu(const char* id) const;

    std::unique_ptr<Prompter> m_ownPrompter;
    std::unique_ptr<ShellComponents> m_shared;
    CommandTable* m_commands = nullptr;
    StatusPanels* m_status = nullptr;
    DocumentArea* m_docs = nullptr;
    std::unique_ptr<AppContext> m_context;
    QList<std::function<void()>> m_shutdownSaves;
    QList<std::function<bool()>> m_queryClose;
    QList<std::function<void()>> m_optionAppliers;
    QString m_appliedTheme;
    QHash<QString, QMenu*> m_menus;
    QStringList m_arguments;
    bool m_rootOk = true;
    bool opstart = true;
    bool m_shuttingDown = false;

    QToolBar* m_mainPanel = nullptr;
    QComboBox* m_typeBox = nullptr;
    QLineEdit* m_searchField = nullptr;
    ReopenMenu* m_reopenMenu = nullptr;
    ReopenMenu* m_reopenDirMenu = nullptr;
    Topenform* m_openform = nullptr;
    Tinfoform* m_infoform = nullptr;
    Tstrukturform* m_strukturform = nullptr;
    HtmlPanel* m_htmlPanel = nullptr;
    QDockWidget* m_htmlDock = nullptr;
    Tkontrolform* m_kontrolform = nullptr;
    Ttypeform* m_typeform = nullptr;
};
