#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <functional>

class InfoPageView;
class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class StructureHost;
class StructureTreeView;
class StrukturNode;
class TStruktur;
class UrlHistory;

// The information box: one information structure at a time as a tree, the selected node's page
// in a browser, a search over the structure's pages, a history of visited pages and commands that
// open the shown page for editing. All help of the program comes here through HelpInfo.
class Tinfoform : public QMainWindow {
    Q_OBJECT
public:
    // The tree's automatic fold/unfold (also set from the properties box).
    bool autoExpand() const { return m_autoExpand; }
    void setAutoExpand(bool on);
    explicit Tinfoform(StructureHost& host, QWidget* parent = nullptr);
    ~Tinfoform() override;

    // Opens structure sName (unless it is the one loaded) and goes to the node whose text is S
    // (ignoring case; the first node when S is empty or not found).
    void HelpInfo(const QString& sName, const QString& S);
    // Reads the structure strukturnavn from its files.
    void LoadStruktur();
    // Reads the structure again even when it is the one loaded, then goes to the topic.
    void reloadStructure(const QString& sName, const QString& topic);
    // Shows the box and the node's page; false when no node has that text (the first node is
    // shown then).
    bool goToInfo(const QString& openNodetekst);

    // The home-made structures menu, rebuilt whenever the constructor changes the list.
    void buildHomeMenu();
    // The entries of the main window's "Information" menu ("Program...", ..., "Genvejstaster...").
    void fillInformationMenu(QMenu* menu);

    // A document was saved: with auto edit on, the shown page is read again.
    void documentSaved(const QString& fileName);
    bool autoEdit() const;
    void setAutoEdit(bool on);

    // info.txt in the options folder: top, left, width, height, tree pane width, auto expand.
    void readSettings();
    bool saveSettings();

    // Commands.
    void searchPages(); // aSearch
    bool searchNext();  // aSearchVidere
    void goToStruktur(int row);
    void goFirst();
    void goBack();
    void goForward();
    void goLast();
    void go(); // Ago: the address field
    void editPage();
    void editStylesheet();
    void editJavascript();
    void showUrlList();
    // Shows a page file of the structure (a result of the page search, a node's page).
    void showPage(const QString& fileName);

    // State.
    const QString& strukturnavn() const { return m_strukturnavn; }
    const QString& newNavn() const { return m_newNavn; }
    const QString& Mappe() const { return m_mappe; }
    const QString& hjemmeside() const { return m_hjemmeside; }
    // The location name of the page shown (its file name inside the page folder).
    const QString& locationName() const { return m_locationName; }
    int urlIndex() const { return m_urlIndex; }
    const QString& globalUrl() const { return m_globalUrl; }
    bool pageViewCreated() const { return m_view != nullptr; }
    int loadCount() const { return m_loadCount; }

    TStruktur& struktur() { return *m_struktur; }
    StructureTreeView* tree() const { return m_tree; }
    UrlHistory& history() { return *m_history; }
    QLineEdit* searchField() const { return m_searchField; }
    QLineEdit* addressField() const { return m_address; }
    QListWidget* resultList() const { return m_results; }
    QMenu* homeMenu() const { return m_homeMenu; }
    QLabel* countLabel() const { return m_count; }
    void updateActions();

signals:
    // A page was shown; name is its location name.
    void pageShown(const QString& name);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildUi();
    void buildMenus();
    QAction* command(const QString& text, const QString& hint, std::function<void()> run);
    void showNodePage(StrukturNode* node);
    void ensureView();
    void pageLoaded(const QUrl& url, bool ok);
    void linkHovered(const QString& url);
    void newWindowRequested();
    void openExternal(const QUrl& url);
    void followLink(const QString& url);
    void nodeActivated(StrukturNode* node);
    void editDesignFile(const QString& fileName);

    StructureHost& m_host;
    TStruktur* m_struktur;
    UrlHistory* m_history;

    QString m_strukturnavn;
    QString m_newNavn;
    QString m_strukturdir;
    QString m_mappe;
    QString m_hjemmeside;
    QString m_oldUrl; // the page shown last, as a full path
    QString m_locationName;
    int m_urlIndex = -1;
    bool m_naviKlikket = false;
    QString m_globalUrl;
    int m_loadCount = 0;

    // Settings.
    int m_top = 8;
    int m_left = 8;
    int m_width = 810;
    int m_height = 610;
    int m_paneWidth = 260;
    bool m_autoExpand = false;
    bool m_placed = false;

    StructureTreeView* m_tree = nullptr;
    QLabel* m_count = nullptr;
    QLineEdit* m_searchField = nullptr;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_results = nullptr;
    QSplitter* m_split = nullptr;
    QStackedWidget* m_browserHolder = nullptr;
    InfoPageView* m_view = nullptr;
    QLineEdit* m_address = nullptr;
    QMenu* m_homeMenu = nullptr;
    QAction* m_autoEditAction = nullptr;
    QAction* m_autoExpandAction = nullptr;
    QAction* m_searchAction = nullptr;
    QAction* m_searchNextAction = nullptr;
    QAction* m_goAction = nullptr;
    QAction* m_first = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_last = nullptr;
    QPointer<QDialog> m_historyBox;
};
