#pragma once

#include "core/editor/FileTypeList.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/Workspace.h"
#include "ui/editor/DocumentHost.h"
#include "ui/html/HtmlHost.h"
#include "ui/structures/StructureHost.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QToolBar;
class Platform;
class Prompter;
class Topenform;
class Ttypeform;
class ReopenMenu;
class Tinfoform;
class HtmlPanel;
class Tkontrolform;
class QDockWidget;
class Tstrukturform;

// The main window: the frame around the document windows, their tab row, the menus, the
// status bar and the shared components.
class Tmainform : public QMainWindow, public DocumentHost, public StructureHost, public HtmlHost {
    Q_OBJECT
public:
    struct StartOptions {
        QString workspaceRoot; // empty: DEREREZ_ROOT or ~/Dererez
        QStringList arguments; // files named on the command line
        QString shippedData;   // Program data to install; empty: the shipped one
    };
    Tmainform(Platform& platform, Prompter* prompter, const StartOptions& start, QWidget* parent = nullptr);
    ~Tmainform() override;

    // The open dispatcher and the tab row.
    void openwin(const QString& fName, const QString& aExt = {});
    void skiftDir(const QString& fName) override;
    void InsertTab(Twinform* w) override;
    void SetTCindex();
    void fokusTab(const QString& aName) override;
    void RenameTab(const QString& oldCapNavn, const QString& newCapNavn) override;
    void CloseTab(const QString& aCapNavn) override;
    void tcChange(int index);
    void tcChangeActive() override;
    bool lukDokument(const QString& aFilnavn, const Twinform* except = nullptr) override;
    void LukAlle();
    void closeActiveDocument();
    // Closes all documents and writes everything; false when a document stayed open.
    bool shutdown();

    // Saving the active document.
    void Gem();
    void GemSomDokument();

    // New documents from the file-type list.
    void openNewDocument(const QString& pattern, bool fromTemplate);
    void NytDokument();
    void HentDokument();

    Twinform* activeDocument() const;
    QList<Twinform*> documents() const;
    QStringList tabTexts() const;
    bool closingAll() const { return ProgramLukkes; }
    QString statusText(int panel) const;

    FileTypeList& fileTypes() { return m_types; }
    TReopenFiler& recentFiles() { return m_reopen; }
    TReopenFiler& recentFolders() { return m_reopenDir; }
    void saveFileTypes(const QList<FileTypeList::Entry>& entries);
    // Refills the type box (and, in the full variant, the document-type box).
    void fillTypeBoxes(bool full);
    QComboBox* typeBox() const { return m_typeBox; }
    Topenform* documentTypeBox() const { return m_openform; }
    Ttypeform* fileTypeBox();
    void insertCurrentInRecentFiles();
    void insertCurrentInRecentFolders();
    QAction* action(const QString& text) const;
    void updateActions();

    // DocumentHost.
    Prompter& prompter() override { return *m_prompter; }
    Platform& platform() override { return m_platform; }
    const Workspace& workspace() const override { return m_ws; }
    MainOptions& options() override { return m_opts; }
    int newCount() const override { return NewCount; }
    QString takeDocFilnavn() override;
    QString docExt() const override { return m_docExt; }
    QString takeKlicheName() override;
    void showPosition(int lineCount, const QString& position, const QString& selection) override;
    void showMessage(const QString& text) override;
    void clearPosition() override;
    void clearClosingAll() override { ProgramLukkes = false; }
    void rememberClosed(const QString& fileName, const QString& capNavn) override;
    QString currentFolder() const override;
    int documentCount() const override { return int(documents().size()); }
    void closeAllDocuments() override { LukAlle(); }
    bool htmlBogMainPanelShown() const override;
    StructureHost& structureHost() override { return *this; }
    void documentSaved(const QString& fileName) override;
    void showHelp(const QString& structure, const QString& topic) override { HelpInfo(structure, topic); }

    // StructureHost.
    QString jsObjektName() const override { return m_opts.jsObjektName; }
    void setJsObjektName(const QString& name) override { m_opts.jsObjektName = name; }
    void openDocument(const QString& fileName) override { openwin(fileName); }
    Editor* activeEditor() override;
    QString activeDocumentFile() const override;
    QString activeDocumentType() const override;
    bool closeDocument(const QString& fileName) override { return lukDokument(fileName); }
    QString searchText() const override;
    void setSearchText(const QString& text) override;
    void HelpInfo(const QString& structure, const QString& topic) override;
    void reloadInfoStructure(const QString& structure, const QString& topic) override;
    void structureListsChanged() override;
    bool showUrlBox() override;

    // HtmlHost.
    Tinfotag& infotag() override { return m_taginf; }
    QString activeDocExt() const override { return activeDocumentType(); }
    int activeDocNo() const override;
    bool activateDocument(int docNo) override;
    void setDocumentAutoKode(bool on) override;
    void showStatusMessage(const QString& text) override { showMessage(text); }

    // DocumentHost: the HTML assistance.
    HtmlHost& htmlHost() override { return *this; }
    HtmlPanel* htmlPanel() override { return m_htmlPanel; }
    Tkontrolform* kontrolform() override { return m_kontrolform; }
    void runInformationCommand(const QString& name) override;

    Tinfoform* infoBox() const { return m_infoform; }
    QDockWidget* htmlDock() const { return m_htmlDock; }
    Tstrukturform* structureConstructor() const { return m_strukturform; }
    Tinfotag& tagAnalysis() { return m_taginf; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool event(QEvent* e) override;

private:
    void resolveAndLoad(const StartOptions& start);
    void buildUi();
    void buildMenus();
    void buildMainPanel();
    void buildInformationCommands();
    void createBoxes();
    // Binds the tag analysis to the active document, for the look-ups that read it.
    bool bindTagAnalysis();
    void applyOptions(bool centre);
    void applyTheme(const QString& name);
    void firstShow();
    QAction* addCommand(QMenu* menu, const QString& text, const QKeySequence& keys, std::function<void()> run,
                        std::function<bool()> enabled = {});
    void scheduleUpdateActions();
    void saveSettings();
    Twinform* createDocument();
    QMdiSubWindow* subWindowOf(const Twinform* w) const;
    bool eventFilter(QObject* o, QEvent* e) override;

    Platform& m_platform;
    std::unique_ptr<Prompter> m_ownPrompter;
    Prompter* m_prompter;
    Workspace m_ws;
    MainOptions m_opts;
    FileTypeList m_types;
    TReopenFiler m_reopen;
    TReopenFiler m_reopenDir;
    QStringList m_arguments;
    bool m_rootOk = true;

    // Dispatcher state.
    int NewCount = 0;
    QString m_docFilnavn;
    QString m_docExt;
    QString m_klicheName;
    bool opstart = true;
    bool ProgramLukkes = false;
    bool m_shuttingDown = false;

    QMdiArea* m_mdi = nullptr;
    QTabBar* m_tabs = nullptr;
    QLabel* m_status[6] = {};
    QToolBar* m_mainPanel = nullptr;
    QComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QComboBox* m_typeBox = nullptr;
    QLineEdit* m_searchField = nullptr;
    ReopenMenu* m_reopenMenu = nullptr;
    ReopenMenu* m_reopenDirMenu = nullptr;
    Topenform* m_openform = nullptr;
    Tinfotag m_taginf;
    Tinfoform* m_infoform = nullptr;
    Tstrukturform* m_strukturform = nullptr;
    HtmlPanel* m_htmlPanel = nullptr;
    QDockWidget* m_htmlDock = nullptr;
    Tkontrolform* m_kontrolform = nullptr;
    Ttypeform* m_typeform = nullptr;
    struct Command {
        QAction* action;
        std::function<bool()> enabled;
    };
    QList<Command> m_commands;
    bool m_updatePending = false;
};
