#pragma once

#include "core/editor/FileTypeList.h"
#include "core/shell/MainOptions.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/Workspace.h"
#include "ui/editor/DocumentHost.h"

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

// The main window: the frame around the document windows, their tab row, the menus, the
// status bar and the shared components.
class Tmainform : public QMainWindow, public DocumentHost {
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
    Ttypeform* m_typeform = nullptr;
    struct Command {
        QAction* action;
        std::function<bool()> enabled;
    };
    QList<Command> m_commands;
    bool m_updatePending = false;
};
