#pragma once

#include <QDockWidget>
#include <QStringList>

#include <memory>

struct AppContext;
class FileBoxQuestions;
class KopiererWindow;
class PictureWindow;
class QAction;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTabBar;
class QToolButton;
class QWidget;
class Tfilinfoform;
class THandlinger;

// "Filboksen": the file manager of the editor, and its open and save window. A dock of the main
// window: docked at its side when embedded (indlejret), floating otherwise.
class Topenfilform : public QDockWidget {
    Q_OBJECT
public:
    Topenfilform(AppContext& ctx, QWidget* parent);
    ~Topenfilform() override;

    THandlinger& engine() { return *funk; }

    // The folder the find box starts from: the folder in focus with a trailing separator.
    QString findFolder() const;

    void openDokument(const QString& aFilename);
    // Lists the base folder again (other boxes call it after writing files).
    void updateStrukturer();
    void gemOpt() const;
    // Shows the folder of fName with the file selected (the document manager's skiftDir).
    void skiftDir(const QString& fName);
    // Save mode ("Gem dokument") with a proposed name; open mode ("Åben dokument").
    void setSaveMode(const QString& proposedName);
    void setOpenMode();
    bool saveMode() const { return boxType == 1; }
    // Places the box as the settings say (docked at the main window's side, or free) and shows it.
    void placeAndShow();

    // Settings (opentekstfil.txt).
    bool indlejret = true;
    bool synlig = false;

signals:
    // The folder in focus changed (Bibmappe + "/"): the find box follows it.
    void folderInFocus(const QString& folderWithSlash);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildUi();
    void addCommands();
    void readSettings();
    void onDirectoryChange();
    void rebuildPathRow();
    void fillDriveMenu();
    void fillKnownFolders(QMenu* menu);
    void listFolder(const QString& folder, bool history, bool skipWhenBase = false);
    void afterSelection();
    void runRediger();
    void runPaste(bool moveOverride, const QString& destination = {});
    void runDelete(bool toTrash);
    void runNewTextFile();
    void runListPage(int kind);
    void runFileTypeButton();
    void startRename();
    void saveDocument();
    void showResult(const QString& verb, int count);
    bool fileSelected() const;
    void dropOnList(const QList<QString>& paths, bool fromList, int row);
    void dropOnTab(int tab, bool fromList);

    AppContext& m_ctx;
    std::unique_ptr<THandlinger> funk;
    std::unique_ptr<FileBoxQuestions> m_questions;
    KopiererWindow* m_progress = nullptr;
    PictureWindow* m_picture = nullptr;
    Tfilinfoform* m_info = nullptr;
    QString optFilnavn;
    int boxType = 0;
    QString Filnavnet;
    bool opstart = true;
    bool mayCopy = false, mayDoIt = false;
    bool klipAfterCopy = false;
    bool nyMappeErOprettet = false;
    QString OldNodeTekst;
    QString sourceDir, destDir;
    QStringList stiArray;

    QListView* m_list = nullptr;
    QTabBar* m_pathRow = nullptr;
    QLineEdit* m_pathField = nullptr;
    QWidget* m_savePanel = nullptr;
    QLineEdit* m_nameField = nullptr;
    QMenu* m_driveMenu = nullptr;
    QAction *m_first = nullptr, *m_back = nullptr, *m_forward = nullptr, *m_last = nullptr;
    int m_width = 400, m_height = 508, m_left = 20, m_top = 20;
};
