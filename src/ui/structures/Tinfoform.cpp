/*
 * Browses information structures: a structure is picked by name (toolbar, menus, home-made list or
 * history) and passed to HelpInfo with an optional node text. LoadStruktur binds TStruktur to a
 * folder under the workspace's info folder and reads its nodes. goToInfo then selects a node, and
 * showNodePage sends the node's page to the InfoPageView, which is created on first use.
 * pageLoaded is where every shown page comes back: it sets the address field, updates the
 * UrlHistory row and closes or opens pages for auto edit. History steps set m_naviKlikket before
 * calling HelpInfo, so pageLoaded selects the chosen row instead of appending one. Window
 * geometry, pane width and auto-expand are read from info.txt in the constructor, applied at the
 * first show and written by saveSettings.
 */
#include "ui/structures/Tinfoform.h"

#include "core/common/BusyCursor.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "platform/Platform.h"
#include "ui/structures/InfoPageView.h"
#include "ui/structures/LocalShortcuts.h"
#include "ui/structures/PageSearch.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructureLists.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"
#include "ui/structures/UrlHistory.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The name a structure is opened by: its file name part, so a name can never leave the folder.
QString folderPart(const QString& name) {
    // QFileInfo::fileName drops every directory part, so "../x/Html5.dat" becomes "Html5.dat" and
    // then "Html5". A dot at position 0 is not taken as an extension, so ".." gives "." and "."
    // stays "."; both are rejected, and the empty result makes LoadStruktur unbind.
    const QString base = QFileInfo(name).fileName();
    const qsizetype dot = base.lastIndexOf(u'.');
    const QString part = dot > 0 ? base.left(dot) : base;
    if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
        return {};
    return part;
}

// Only these four schemes reach the shell open in openExternal; a file, javascript or any other
// scheme is dropped without a message.
bool isWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto");
}

// One toolbar button. Caption and hint are marked for translation in the "Tinfoform" context and
// translated with tr when the button is built. Structure and node go to HelpInfo, and an empty
// node means the first node of the structure.
struct BoxButton {
    const char* caption;
    const char* hint;
    const char* structure;
    const char* node;
};

// Array order is the button order on the toolbar. A node text that findText does not match makes
// goToInfo fall back to the structure's first node.
const BoxButton kBoxButtons[] = {
    {QT_TRANSLATE_NOOP("Tinfoform", "Program"),
     QT_TRANSLATE_NOOP("Tinfoform", "Vis program informations struktur"), "Information", "Dererez"},
    {QT_TRANSLATE_NOOP("Tinfoform", "HTML"), QT_TRANSLATE_NOOP("Tinfoform", "Vis HTML informations struktur"),
     "Html5", "Html5"},
    {QT_TRANSLATE_NOOP("Tinfoform", "Eksempler"),
     QT_TRANSLATE_NOOP("Tinfoform", "Vis struktur med eksempler"), "Eksempler", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "ASP"), QT_TRANSLATE_NOOP("Tinfoform", "Vis ASP informationsstruktur"),
     "ASP", "ASP"},
    {QT_TRANSLATE_NOOP("Tinfoform", "CSS"), QT_TRANSLATE_NOOP("Tinfoform", "Vis CSS informations struktur"),
     "CSS", "CSS"},
    {QT_TRANSLATE_NOOP("Tinfoform", "JavaScript"),
     QT_TRANSLATE_NOOP("Tinfoform", "Vis JavaScript informations struktur"), "JavaScript", "Information"},
    {QT_TRANSLATE_NOOP("Tinfoform", "VbScript"),
     QT_TRANSLATE_NOOP("Tinfoform", "Vis VbScript informationsstruktur"), "VBS", "Information"},
};

// One entry of the Strukturer menu. Its caption is translated with tr when the menu is built, and
// the structure name is passed to HelpInfo.
struct MenuEntry {
    const char* caption;
    const char* structure;
    const char* node;
};

const MenuEntry kMainMenu[] = {
    {QT_TRANSLATE_NOOP("Tinfoform", "Program..."), "Information", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "Html..."), "Html5", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "ASP..."), "ASP", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "CSS..."), "CSS", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "JavaScript..."), "JavaScript", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "VbScript..."), "VBS", ""},
    {QT_TRANSLATE_NOOP("Tinfoform", "Eksempler..."), "Eksempler", ""},
};

} // namespace

// Order matters. buildUi creates the actions that buildMenus finds by scanning actions(), and
// buildUi also creates m_homeMenu for buildHomeMenu. readSettings needs m_autoExpandAction, which
// buildMenus makes.
Tinfoform::Tinfoform(StructureHost& host, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_host(host),
      m_struktur(new TStruktur(&host.prompter(), &host.platform(), this)), m_history(new UrlHistory(this)) {
    setObjectName(QStringLiteral("Tinfoform"));
    setWindowTitle(tr("Strukturer"));
    setMinimumSize(818, 600);
    m_struktur->setDataOn(true);
    // Base folder that LoadStruktur joins with the structure's folder part.
    m_strukturdir = host.workspace().infodir();
    buildUi();
    buildMenus();
    buildHomeMenu();
    readSettings();
    // An index of -1 means no history row is current, so updateActions turns off all four
    // navigation actions.
    connect(m_history, &UrlHistory::cleared, this, [this] {
        m_urlIndex = -1;
        updateActions();
    });
    connect(m_history, &UrlHistory::changed, this, &Tinfoform::updateActions);
    // Double clicks in the URL box emit rowRequested too, so both paths go through goToStruktur.
    connect(m_history, &UrlHistory::rowRequested, this, &Tinfoform::goToStruktur);

    // The help of the program is loaded from the start.
    m_strukturnavn = QStringLiteral("Information");
    // m_newNavn holds the loaded structure's name. HelpInfo compares against it, so a later
    // request for "Information" does not read the structure again.
    m_newNavn = m_strukturnavn;
    LoadStruktur();
    updateActions();
}

Tinfoform::~Tinfoform() = default;

// Each command is added to the window itself, which lets buildMenus find it by scanning actions().
// An empty hint falls back to the caption for both the tooltip and the status tip.
QAction* Tinfoform::command(const QString& text, const QString& hint, std::function<void()> run) {
    auto* a = new QAction(text, this);
    a->setToolTip(hint.isEmpty() ? text : hint);
    a->setStatusTip(hint.isEmpty() ? text : hint);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    addAction(a);
    return a;
}

void Tinfoform::buildUi() {
    auto* bar = addToolBar(tr("Strukturer"));
    bar->setObjectName(QStringLiteral("strukturlinje"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const BoxButton& b : kBoxButtons) {
        const QString structure = QString::fromLatin1(b.structure);
        const QString node = QString::fromLatin1(b.node);
        QAction* a =
            command(tr(b.caption), tr(b.hint), [this, structure, node] { HelpInfo(structure, node); });
        bar->addAction(a);
    }
    bar->addSeparator();
    // The same QMenu also feeds the Strukturer menu's submenu, which copies its actions each time
    // it opens.
    m_homeMenu = new QMenu(tr("Hjemmelavede"), this);
    auto* homeButton = new QToolButton(bar);
    homeButton->setText(tr("Hjemmelavede"));
    homeButton->setToolTip(tr("Hjemmelavede informationsstrukturer"));
    homeButton->setStatusTip(homeButton->toolTip());
    homeButton->setMenu(m_homeMenu);
    homeButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(homeButton);
    // Object names let buildMenus find the expand and collapse actions and put them in the Vis
    // menu.
    QAction* expand = command(tr("Udfold"), tr("Udfold struktur"), [this] { m_tree->expandAllNodes(); });
    expand->setObjectName(QStringLiteral("expandKnap"));
    QAction* collapse =
        command(tr("Sammenfold"), tr("Sammenfold struktur"), [this] { m_tree->collapseAll(); });
    collapse->setObjectName(QStringLiteral("collapseKnap"));

    // Left pane is index 0; its width is what saveSettings stores as m_paneWidth.
    m_split = new QSplitter(Qt::Horizontal, this);

    // Left: the search field shared by both pages, then the tree and the page search.
    auto* left = new QWidget(m_split);
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(2, 2, 2, 2);
    leftLay->setSpacing(2);
    auto* searchRow = new QHBoxLayout;
    m_searchField = new QLineEdit(left);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setPlaceholderText(tr("Søgetekst"));
    m_searchField->setStatusTip(tr("Søg i aktuelle struktur: Ctrl+S eller skriv og tryk Enter"));
    searchRow->addWidget(m_searchField, 1);
    m_searchNextAction = command(tr("Søg videre"), tr("Søg videre i strukturen"), [this] { searchNext(); });
    m_searchNextAction->setObjectName(QStringLiteral("aSearchVidere"));
    auto* nextButton = new QToolButton(left);
    nextButton->setDefaultAction(m_searchNextAction);
    searchRow->addWidget(nextButton);
    leftLay->addLayout(searchRow);

    // Tab 0 holds the tree and tab 1 the search results. searchPages switches to 1 and searchNext
    // switches to 0.
    m_pages = new QTabWidget(left);
    auto* treePage = new QWidget(m_pages);
    auto* treeLay = new QVBoxLayout(treePage);
    treeLay->setContentsMargins(0, 0, 0, 0);
    m_tree = new StructureTreeView(treePage);
    m_tree->setObjectName(QStringLiteral("strukturTree"));
    m_tree->setStruktur(m_struktur);
    treeLay->addWidget(m_tree, 1);
    auto* countRow = new QHBoxLayout;
    m_count = new QLabel(treePage);
    countRow->addWidget(m_count, 1);
    for (QAction* a : {expand, collapse}) {
        auto* b = new QToolButton(treePage);
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        countRow->addWidget(b);
    }
    treeLay->addLayout(countRow);
    m_pages->addTab(treePage, tr("Struktur"));

    auto* searchPage = new QWidget(m_pages);
    auto* searchLay = new QVBoxLayout(searchPage);
    searchLay->setContentsMargins(0, 0, 0, 0);
    // The search action is enabled only while the search field has text, through updateActions.
    m_searchAction = command(tr("Søg"), tr("Søg i aktuelle struktur: Ctrl+S eller skriv og tryk Enter"),
                             [this] { searchPages(); });
    m_searchAction->setObjectName(QStringLiteral("aSearch"));
    (new LocalShortcuts(this))->add(QKeySequence(Qt::CTRL | Qt::Key_S), m_searchAction);
    auto* searchButton = new QPushButton(tr("Søg i siderne"), searchPage);
    searchButton->setStatusTip(m_searchAction->statusTip());
    connect(searchButton, &QPushButton::clicked, m_searchAction, &QAction::trigger);
    searchLay->addWidget(searchButton);
    m_results = new QListWidget(searchPage);
    m_results->setObjectName(QStringLiteral("resultList"));
    searchLay->addWidget(m_results, 1);
    m_pages->addTab(searchPage, tr("Søg"));
    leftLay->addWidget(m_pages, 1);

    // Enter in the search field searches the pages, and each text change re-evaluates whether both
    // search actions are enabled.
    connect(m_searchField, &QLineEdit::returnPressed, this, [this] { searchPages(); });
    connect(m_searchField, &QLineEdit::textChanged, this, &Tinfoform::updateActions);
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // A result is a page name that is joined straight onto Infomappe with ".html" added, so
        // "tabel" in a folder "d/Html5/" opens "d/Html5/tabel.html".
        showPage(m_struktur->Infomappe() + item->text() + QStringLiteral(".html"));
    });
    connect(m_tree, &StructureTreeView::nodeActivated, this, &Tinfoform::nodeActivated);

    // Right: the address row with the history, then the browser.
    auto* right = new QWidget(m_split);
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(2, 2, 2, 2);
    rightLay->setSpacing(2);
    auto* nav = new QToolBar(right);
    nav->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The four history actions are enabled by updateActions from m_urlIndex and the history's row
    // count.
    m_first = command(tr("|<"), tr("Gå til første"), [this] { goFirst(); });
    m_first->setObjectName(QStringLiteral("Afirst"));
    m_back = command(tr("<"), tr("Tilbage"), [this] { goBack(); });
    m_back->setObjectName(QStringLiteral("Aback"));
    m_forward = command(tr(">"), tr("Frem"), [this] { goForward(); });
    m_forward->setObjectName(QStringLiteral("Aforward"));
    m_last = command(tr(">|"), tr("Gå til sidste"), [this] { goLast(); });
    m_last->setObjectName(QStringLiteral("Alast"));
    nav->addAction(m_first);
    nav->addAction(m_back);
    nav->addAction(m_forward);
    nav->addAction(m_last);
    m_address = new QLineEdit(nav);
    m_address->setObjectName(QStringLiteral("addressField"));
    m_address->setStatusTip(tr("Sidens navn, eller en tekst der søges efter på nettet"));
    m_address->setMinimumWidth(160);
    m_address->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nav->addWidget(m_address);
    m_goAction = command(tr("Opdater/Gå"), tr("Opdater/Gå"), [this] { go(); });
    m_goAction->setObjectName(QStringLiteral("Ago"));
    nav->addAction(m_goAction);
    connect(m_address, &QLineEdit::returnPressed, this, [this] { go(); });
    connect(m_address, &QLineEdit::textChanged, this, &Tinfoform::updateActions);
    // Created with the browser row but placed on the top toolbar after a separator.
    QAction* urlList = command(tr("Urlliste"), tr("Åben urllisten"), [this] { showUrlList(); });
    urlList->setObjectName(QStringLiteral("urlListeKnap"));
    bar->addSeparator();
    bar->addAction(urlList);

    auto* editMenu = new QMenu(this);
    // The same three actions go into the Rediger menu; buildMenus finds them by their translated
    // captions.
    editMenu->addAction(
        command(tr("Rediger aktuelle hjemmeside"), tr("Rediger aktuelle dokument"), [this] { editPage(); }));
    editMenu->addAction(command(tr("Rediger stylesheet"), {}, [this] { editStylesheet(); }));
    editMenu->addAction(command(tr("Rediger javascript"), {}, [this] { editJavascript(); }));
    auto* tbRediger = new QToolButton(bar);
    tbRediger->setObjectName(QStringLiteral("tbRediger"));
    tbRediger->setText(tr("Rediger"));
    tbRediger->setToolTip(tr("Rediger aktuelle dokument"));
    tbRediger->setStatusTip(tbRediger->toolTip());
    tbRediger->setMenu(editMenu);
    tbRediger->setPopupMode(QToolButton::MenuButtonPopup);
    // MenuButtonPopup: a click on the button's main part edits the page, and the arrow opens the
    // menu.
    connect(tbRediger, &QToolButton::clicked, this, [this] { editPage(); });
    bar->addWidget(tbRediger);
    // Triggering does nothing by itself. Only its checked state counts, read through autoEdit() in
    // pageLoaded and documentSaved.
    m_autoEditAction =
        command(tr("Auto rediger"),
                tr("Åbner automatisk sider til redigering og opdaterer ved gem-funktionen"), [] {});
    m_autoEditAction->setObjectName(QStringLiteral("redigerCheck"));
    m_autoEditAction->setCheckable(true);
    bar->addAction(m_autoEditAction);
    rightLay->addWidget(nav);

    // The browser is made the first time a page is shown.
    m_browserHolder = new QStackedWidget(right);
    auto* placeholder = new QLabel(m_browserHolder);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setText(tr("Vælg et emne i strukturen."));
    m_browserHolder->addWidget(placeholder);
    rightLay->addWidget(m_browserHolder, 1);

    m_split->addWidget(left);
    m_split->addWidget(right);
    // Extra width from resizing goes to the browser pane, not to the tree.
    m_split->setStretchFactor(1, 1);
    setCentralWidget(m_split);
    statusBar()->setSizeGripEnabled(true);
}

// Must run after buildUi, because it picks existing actions out of actions() by translated caption
// or object name rather than making new ones.
void Tinfoform::buildMenus() {
    QMenu* strukturer = menuBar()->addMenu(tr("&Strukturer"));
    fillInformationMenu(strukturer);
    strukturer->addSeparator();
    QMenu* home = strukturer->addMenu(tr("Hjemmelavede informationsstrukturer"));
    // The submenu is cleared and refilled from m_homeMenu each time it opens, so it shows whatever
    // buildHomeMenu last built. The actions are shared, not duplicated.
    connect(home, &QMenu::aboutToShow, this, [this, home] {
        home->clear();
        home->addActions(m_homeMenu->actions());
    });

    QMenu* rediger = menuBar()->addMenu(tr("&Rediger"));
    for (QAction* a : actions())
        if (a->text() == tr("Rediger aktuelle hjemmeside") || a->text() == tr("Rediger stylesheet") ||
            a->text() == tr("Rediger javascript"))
            rediger->addAction(a);
    rediger->addSeparator();
    rediger->addAction(m_autoEditAction);

    QMenu* vis = menuBar()->addMenu(tr("&Vis"));
    vis->addAction(m_searchAction);
    vis->addAction(m_searchNextAction);
    vis->addSeparator();
    for (QAction* a : actions())
        if (a->objectName() == QLatin1String("expandKnap") ||
            a->objectName() == QLatin1String("collapseKnap"))
            vis->addAction(a);
    // When checked, goToInfo and nodeActivated collapse the whole tree before opening the path to
    // the chosen node.
    m_autoExpandAction =
        command(tr("Udfold valgte automatisk"), tr("Udfold det valgte element og sammenfold de andre"),
                [this] { m_autoExpand = m_autoExpandAction->isChecked(); });
    m_autoExpandAction->setCheckable(true);
    vis->addAction(m_autoExpandAction);
    vis->addSeparator();
    vis->addAction(m_first);
    vis->addAction(m_back);
    vis->addAction(m_forward);
    vis->addAction(m_last);
    for (QAction* a : actions())
        if (a->objectName() == QLatin1String("urlListeKnap"))
            vis->addAction(a);
}

void Tinfoform::fillInformationMenu(QMenu* menu) {
    for (const MenuEntry& e : kMainMenu) {
        const QString structure = QString::fromLatin1(e.structure);
        QAction* a = menu->addAction(tr(e.caption));
        a->setStatusTip(tr("Vis informationsstrukturen %1").arg(structure));
        // Menu entries always open their structure at its first node, because the topic passed is
        // empty.
        connect(a, &QAction::triggered, this, [this, structure] { HelpInfo(structure, QString()); });
    }
    menu->addSeparator();
    QAction* keys = menu->addAction(tr("Genvejstaster..."));
    keys->setStatusTip(tr("Programmets genvejstaster"));
    connect(keys, &QAction::triggered, this,
            [this] { HelpInfo(QStringLiteral("Information"), QStringLiteral("Programmets genvejstaster")); });
}

// Can be called again; it clears the menu first. With no home-made structures, one entry with no
// handler is shown as a hint.
void Tinfoform::buildHomeMenu() {
    m_homeMenu->clear();
    const QStringList names = StructureLists::homeMadeInformationStructures(m_host.workspace());
    if (names.isEmpty()) {
        QAction* a = m_homeMenu->addAction(tr("Ingen strukturer"));
        a->setToolTip(tr("Der kan laves strukturer i strukturkonstruktøren!"));
        a->setStatusTip(a->toolTip());
        return;
    }
    for (const QString& n : names) {
        // "&" is doubled so the caption shows it literally instead of as a mnemonic, e.g. "A&B"
        // becomes "A&&B". The lambda keeps the undoubled name for HelpInfo.
        QAction* a = m_homeMenu->addAction(QString(n).replace(u'&', QLatin1String("&&")));
        a->setToolTip(tr("Informationsstruktur"));
        a->setStatusTip(tr("Informationsstruktur"));
        connect(a, &QAction::triggered, this, [this, n] { HelpInfo(n, QString()); });
    }
}

// ---- settings -------------------------------------------------------------------------------

void Tinfoform::readSettings() {
    // Values are read in the fixed order top, left, width, height, pane width and auto-expand, and
    // && stops at the first failed read. They are only applied at the first show.
    SettingsReader r(m_host.workspace().option(QStringLiteral("info.txt")));
    if (!r.exists())
        return;
    // Each value read stands; a failing line leaves the rest at what they were.
    (void)(r.integer(m_top) && r.integer(m_left) && r.integer(m_width) && r.integer(m_height) &&
           r.integer(m_paneWidth) && r.flag(m_autoExpand));
    // Brings the menu check mark in line with the value that may have just been read.
    m_autoExpandAction->setChecked(m_autoExpand);
}

// Before the window has been placed, the values read at start are written back unchanged, so an
// unshown window keeps its stored geometry. normalGeometry lets a maximized window store its
// restored size; geometry is used when it is invalid. The write order must match readSettings.
bool Tinfoform::saveSettings() {
    if (m_placed) {
        const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
        m_top = g.top();
        m_left = g.left();
        m_width = g.width();
        m_height = g.height();
        if (!m_split->sizes().isEmpty())
            m_paneWidth = m_split->sizes().first();
    }
    SettingsWriter w;
    w.integer(m_top)
        .integer(m_left)
        .integer(m_width)
        .integer(m_height)
        .integer(m_paneWidth)
        .flag(m_autoExpand);
    return w.save(m_host.workspace().option(QStringLiteral("info.txt")));
}

void Tinfoform::showEvent(QShowEvent* e) {
    if (!m_placed) {
        m_placed = true;
        // Only on the first show. The stored size is raised to the minimum, so a stored width of 0
        // gives 818.
        setGeometry(m_left, m_top, std::max(m_width, minimumWidth()), std::max(m_height, minimumHeight()));
        // The left pane is at least 80 and the right at least 200. With width 818 and pane 300
        // this gives {300, 518}; with pane 0 it gives {80, 818}.
        m_split->setSizes({std::max(m_paneWidth, 80), std::max(width() - m_paneWidth, 200)});
    }
    QMainWindow::showEvent(e);
}

// ---- loading and showing --------------------------------------------------------------------

void Tinfoform::HelpInfo(const QString& sName, const QString& S) {
    m_searchField->setText(S);
    m_strukturnavn = sName;
    if (m_newNavn.compare(m_strukturnavn, Qt::CaseInsensitive) != 0) {
        m_newNavn = m_strukturnavn;
        LoadStruktur();
    }
    goToInfo(S);
    if (m_view)
        m_view->focusPage();
}

// Unlike HelpInfo, always reads the structure again, even under the same name, and does not move
// focus to the page.
void Tinfoform::reloadStructure(const QString& sName, const QString& topic) {
    m_searchField->setText(topic);
    m_strukturnavn = sName;
    m_newNavn = sName;
    LoadStruktur();
    goToInfo(topic);
}

// m_loadCount counts every load. A name with no usable folder part unbinds the model and clears
// m_mappe, so searchPages then reports missing files.
void Tinfoform::LoadStruktur() {
    ++m_loadCount;
    const bool vbs = m_strukturnavn.compare(QLatin1String("VBS"), Qt::CaseInsensitive) == 0;
    m_struktur->setImageList(vbs ? StructurePictures::objects() : StructurePictures::general());
    const QString part = folderPart(m_strukturnavn);
    if (part.isEmpty()) {
        m_struktur->unbind();
        m_struktur->setDataOn(true);
        m_mappe.clear();
    } else {
        m_struktur->bindInformation(m_strukturdir + u'/' + part);
        m_mappe = m_struktur->Infomappe();
        // Infomappe is used as a prefix joined directly to file names, so dropping its last
        // character leaves the folder path that searchPages checks and searches.
        m_mappe.chop(1);
        m_struktur->HentStruktur();
    }
    setWindowTitle(m_strukturnavn);
    // Results of the previous structure are cleared, because their names only make sense under the
    // old folder.
    m_count->setText(tr("Antal: %1").arg(m_struktur->nodeCount()));
    m_results->clear();
    updateActions();
}

// The window is shown and raised even when the structure is empty; in that case the result is
// false. An empty topic means the first node's text. A topic that findText cannot match selects
// the first node and returns false.
bool Tinfoform::goToInfo(const QString& openNodetekst) {
    if (isHidden())
        show();
    raise();
    if (m_struktur->isEmpty())
        return false;
    StrukturNode* first = m_struktur->firstNode();
    const QString text = openNodetekst.isEmpty() ? first->text() : openNodetekst;
    StrukturNode* node = m_struktur->findText(text, Qt::CaseInsensitive);
    const bool found = node != nullptr;
    if (!node)
        node = first;
    if (m_autoExpand)
        m_tree->collapseAll();
    m_tree->showNode(node, true);
    showNodePage(node);
    return found;
}

// Comes from the tree on a click or on Enter or blank. With auto-expand on, everything but the
// path to the node is collapsed first.
void Tinfoform::nodeActivated(StrukturNode* node) {
    if (!node)
        return;
    if (m_autoExpand) {
        m_tree->collapseAll();
        m_tree->showNode(node, true);
    }
    showNodePage(node);
}

// A node with no data, or whose data gives no page path, changes nothing, and the browser keeps
// its current page.
void Tinfoform::showNodePage(StrukturNode* node) {
    if (!node || !node->hasData())
        return;
    const QString page = m_struktur->pagePath(node->data());
    if (!page.isEmpty())
        showPage(page);
}

// The browser is created once, on the first page shown, and its four signals are connected only
// here.
void Tinfoform::ensureView() {
    if (m_view)
        return;
    m_view = InfoPageView::create(m_browserHolder);
    m_browserHolder->addWidget(m_view);
    m_browserHolder->setCurrentWidget(m_view);
    connect(m_view, &InfoPageView::pageLoaded, this, &Tinfoform::pageLoaded);
    connect(m_view, &InfoPageView::linkHovered, this, &Tinfoform::linkHovered);
    connect(m_view, &InfoPageView::newWindowRequested, this, &Tinfoform::newWindowRequested);
    connect(m_view, &InfoPageView::externalLinkRequested, this, &Tinfoform::openExternal);
}

void Tinfoform::showPage(const QString& fileName) {
    ensureView();
    // A relative name is resolved against the process's current folder by absoluteFilePath.
    m_view->navigate(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

// The load result is ignored, and non-local pages leave the address and history untouched. Inside
// the structure folder the name is relative: folder "/d/Html5/" and path "/d/Html5/sub/a.html"
// give "sub/a.html". Outside it, only the file name is kept.
void Tinfoform::pageLoaded(const QUrl& url, bool ok) {
    Q_UNUSED(ok); // a missing page shows the browser's own report
    if (!url.isLocalFile())
        return;
    const QString path = QDir::cleanPath(url.toLocalFile());
    const QString folder = m_struktur->Infomappe();
    const QString name = !folder.isEmpty() && path.startsWith(QDir::cleanPath(folder) + u'/')
                             ? path.mid(QDir::cleanPath(folder).size() + 1)
                             : QFileInfo(path).fileName();
    m_address->setText(name);
    // The same path again (compared case-insensitively, for example on a reload) neither adds to
    // the history nor changes any auto-edit document.
    if (path.compare(m_oldUrl, Qt::CaseInsensitive) == 0) {
        // The same page again: only a pending history step is finished.
        if (m_naviKlikket) {
            m_naviKlikket = false;
            m_history->selectRow(m_urlIndex);
        }
        updateActions();
        return;
    }
    m_oldUrl = path;
    m_locationName = name;

    // With auto edit on, the page being left is closed only if it is the host's active document,
    // and only then. The new page is opened by editPage below.
    const bool autoEditOn = autoEdit();
    if (autoEditOn && !m_hjemmeside.isEmpty() &&
        m_host.activeDocumentFile().compare(m_hjemmeside, Qt::CaseInsensitive) == 0)
        m_host.closeDocument(m_hjemmeside);
    m_hjemmeside = path;

    // A history step selects the row goToStruktur chose. Otherwise the page's node text is looked
    // up, and a (node text, structure) pair already present is reused instead of appended. Pages
    // with no node text never enter the history.
    if (m_naviKlikket) {
        m_naviKlikket = false;
        m_history->selectRow(m_urlIndex);
    } else {
        const QString nodeText = m_struktur->getNodeTekst(name);
        if (!nodeText.isEmpty()) {
            const int row = m_history->find(nodeText, m_strukturnavn);
            m_urlIndex = row >= 0 ? row : m_history->append(nodeText, m_strukturnavn);
            m_history->selectRow(m_urlIndex);
        }
    }
    if (autoEditOn)
        editPage();
    updateActions();
    emit pageShown(name);
}

void Tinfoform::linkHovered(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    if (!url.isEmpty() && u.isValid() && !u.scheme().isEmpty()) {
        m_globalUrl = url;
        statusBar()->showMessage(url);
    } else {
        m_globalUrl.clear();
        statusBar()->clearMessage();
    }
}

// Uses the last hovered link, because the request itself carries no url.
void Tinfoform::newWindowRequested() {
    // A link under the pointer opens here instead; other requests are refused.
    if (!m_globalUrl.isEmpty())
        followLink(m_globalUrl);
}

// Local files stay in the embedded browser; every other url goes to openExternal, which drops
// schemes other than the four web ones.
void Tinfoform::followLink(const QString& url) {
    const QUrl u(url);
    if (u.isLocalFile()) {
        ensureView();
        m_view->navigate(u);
    } else {
        openExternal(u);
    }
}

void Tinfoform::openExternal(const QUrl& url) {
    if (isWebScheme(url.scheme()))
        m_host.platform().shellOpen(url.toString(QUrl::FullyEncoded));
}

// ---- commands -------------------------------------------------------------------------------

void Tinfoform::updateActions() {
    const int rows = m_history->count();
    const int last = rows - 1;
    m_first->setEnabled(rows >= 2 && m_urlIndex > 0);
    m_back->setEnabled(m_urlIndex > 0);
    m_forward->setEnabled(m_urlIndex >= 0 && m_urlIndex < last);
    m_last->setEnabled(rows >= 2 && m_urlIndex < last);
    const bool hasSearch = !m_searchField->text().isEmpty();
    m_searchAction->setEnabled(hasSearch);
    m_searchNextAction->setEnabled(hasSearch);
    m_goAction->setEnabled(!m_address->text().isEmpty());
}

void Tinfoform::searchPages() {
    // Needs a bound structure whose folder exists and a non-empty search text; either missing
    // gives a message and leaves the old results.
    if (m_mappe.isEmpty() || !QFileInfo(m_mappe).isDir()) {
        m_host.prompter().inform(tr("Filerne blev ikke fundet."));
        return;
    }
    const QString word = m_searchField->text();
    if (word.isEmpty()) {
        m_host.prompter().inform(tr("Der mangler en søgetekst."));
        return;
    }
    m_results->clear();
    {
        // The busy cursor lasts only for the search itself, not for switching tabs or the status
        // message.
        BusyCursor busy;
        m_results->addItems(PageSearch::search(m_mappe, word));
    }
    m_pages->setCurrentIndex(1);
    statusBar()->showMessage(tr("%1 sider fundet.").arg(m_results->count()), 5000);
}

bool Tinfoform::searchNext() {
    const QString text = m_searchField->text();
    if (text.isEmpty() || m_struktur->isEmpty())
        return false;
    // The search starts from the model's selected node, so repeated calls step through the
    // matches.
    StrukturNode* node = m_struktur->findText(text, Qt::CaseInsensitive, m_struktur->selectedNode(), true);
    if (!node) {
        statusBar()->showMessage(tr("\"%1\" findes ikke i strukturen.").arg(text), 5000);
        return false;
    }
    m_pages->setCurrentIndex(0);
    m_tree->showNode(node, true);
    showNodePage(node);
    return true;
}

// Out-of-range rows are ignored. The flag is set before HelpInfo so that the coming pageLoaded
// selects this row instead of appending. HelpInfo also puts the node text into the search field.
void Tinfoform::goToStruktur(int row) {
    if (row < 0 || row >= m_history->count())
        return;
    m_urlIndex = row;
    m_naviKlikket = true;
    HelpInfo(m_history->structure(row), m_history->nodeText(row));
    const StrukturNode* n = m_struktur->selectedNode();
    // When the selected node has no page, no pageLoaded will come, so the step is finished here.
    if (!n || m_struktur->pagePath(n->data()).isEmpty()) {
        // No page to wait for: the step is done now.
        m_naviKlikket = false;
        m_history->selectRow(m_urlIndex);
    }
    updateActions();
}

// The four go* guards repeat updateActions' enable rules, so calling them directly does nothing in
// the states where their action is disabled.
void Tinfoform::goFirst() {
    if (m_history->count() >= 2 && m_urlIndex > 0)
        goToStruktur(0);
}

void Tinfoform::goBack() {
    if (m_urlIndex > 0)
        goToStruktur(m_urlIndex - 1);
}

void Tinfoform::goForward() {
    if (m_urlIndex >= 0 && m_urlIndex < m_history->count() - 1)
        goToStruktur(m_urlIndex + 1);
}

void Tinfoform::goLast() {
    if (m_history->count() >= 2 && m_urlIndex < m_history->count() - 1)
        goToStruktur(m_history->count() - 1);
}

void Tinfoform::go() {
    const QString text = m_address->text();
    if (text.isEmpty())
        return;
    // The text is first tried as a file inside the structure folder, so "tabel.html" opens
    // Infomappe + "tabel.html" when that file exists.
    const QString local = m_struktur->Infomappe().isEmpty() ? QString() : m_struktur->Infomappe() + text;
    if (!local.isEmpty() && QFileInfo(local).isFile()) {
        showPage(local);
        return;
    }
    // Everything else is a web search in the user's browser; the text is only ever a query value.
    const QString url = QStringLiteral("https://www.google.com/search?q=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(text));
    m_host.platform().shellOpen(url);
}

void Tinfoform::editPage() {
    // The current page must be an existing file; it is opened as a document in the host.
    if (m_hjemmeside.isEmpty() || !QFileInfo(m_hjemmeside).isFile()) {
        m_host.prompter().inform(tr("Filen blev ikke fundet."));
        return;
    }
    m_host.openDocument(m_hjemmeside);
}

void Tinfoform::editDesignFile(const QString& fileName) {
    const QFileInfo page(m_hjemmeside);
    // The design files are looked up in the "Design og funktioner" subfolder next to the current
    // page. The page, the folder and the file must all exist.
    const QString folder = page.absolutePath() + QStringLiteral("/Design og funktioner");
    const QString file = folder + u'/' + fileName;
    if (m_hjemmeside.isEmpty() || !page.isFile() || !QFileInfo(folder).isDir() || !QFileInfo(file).isFile()) {
        m_host.prompter().inform(tr("Filen blev ikke fundet."));
        return;
    }
    m_host.openDocument(file);
}

void Tinfoform::editStylesheet() {
    editDesignFile(QStringLiteral("design.css"));
}

void Tinfoform::editJavascript() {
    editDesignFile(QStringLiteral("funktioner.js"));
}

bool Tinfoform::autoEdit() const {
    return m_autoEditAction->isChecked();
}

void Tinfoform::setAutoEdit(bool on) {
    m_autoEditAction->setChecked(on);
}

// Any saved file triggers a reload while auto edit is on and a page has been shown; the file name
// is not compared.
void Tinfoform::documentSaved(const QString& fileName) {
    Q_UNUSED(fileName);
    if (!autoEdit() || !m_view || m_hjemmeside.isEmpty())
        return;
    m_view->reload();
}

void Tinfoform::showUrlList() {
    // A true result from the host means it showed its own URL box; otherwise a tool dialog is
    // built once, kept in m_historyBox and shown again on later calls.
    if (m_host.showUrlBox())
        return;
    if (!m_historyBox) {
        // A plain view of the two lists for as long as the program has no URL box of its own.
        auto* box = new QDialog(this, Qt::Tool);
        box->setWindowTitle(tr("Urlboks"));
        box->resize(420, 320);
        auto* lay = new QVBoxLayout(box);
        auto* lists = new QHBoxLayout;
        auto* pages = new QListWidget(box);
        auto* structures = new QListWidget(box);
        lists->addWidget(pages, 2);
        lists->addWidget(structures, 1);
        lay->addWidget(new QLabel(tr("Besøgte sider"), box));
        lay->addLayout(lists, 1);
        auto* buttons = new QHBoxLayout;
        auto* clear = new QPushButton(tr("Slet liste"), box);
        clear->setToolTip(tr("Slet alle urls fra listen"));
        auto* close = new QPushButton(tr("Luk"), box);
        buttons->addStretch(1);
        buttons->addWidget(clear);
        buttons->addWidget(close);
        lay->addLayout(buttons);
        // Rebuilds both lists from the history and puts the same current row in each. Clear is
        // enabled only while there are rows. It runs again on each history change.
        auto fill = [this, pages, structures, clear] {
            pages->clear();
            structures->clear();
            pages->addItems(m_history->urlListe());
            structures->addItems(m_history->strukturliste());
            pages->setCurrentRow(m_history->selectedRow());
            structures->setCurrentRow(m_history->selectedRow());
            clear->setEnabled(m_history->count() > 0);
        };
        fill();
        connect(m_history, &UrlHistory::changed, box, fill);
        connect(m_history, &UrlHistory::rowSelected, box, [pages, structures](int row) {
            pages->setCurrentRow(row);
            structures->setCurrentRow(row);
        });
        // The two lists follow each other's current row. currentRowChanged fires only on a real
        // change, so the pair does not loop.
        connect(pages, &QListWidget::currentRowChanged, structures,
                [structures](int r) { structures->setCurrentRow(r); });
        connect(structures, &QListWidget::currentRowChanged, pages,
                [pages](int r) { pages->setCurrentRow(r); });
        // A double click emits the history's rowRequested for that row, which the constructor
        // routes to goToStruktur.
        auto request = [this](QListWidgetItem* item) {
            emit m_history->rowRequested(item->listWidget()->row(item));
        };
        connect(pages, &QListWidget::itemDoubleClicked, box, request);
        connect(structures, &QListWidget::itemDoubleClicked, box, request);
        // Clearing the history emits cleared, which resets m_urlIndex to -1 through the
        // constructor's connection.
        connect(clear, &QPushButton::clicked, m_history, &UrlHistory::clear);
        connect(close, &QPushButton::clicked, box, &QDialog::close);
        m_historyBox = box;
    }
    m_historyBox->show();
    m_historyBox->raise();
}

void Tinfoform::setAutoExpand(bool on) {
    m_autoExpand = on;
    // The guard allows the call before buildMenus has created the action; m_autoExpand is set
    // either way.
    if (m_autoExpandAction)
        m_autoExpandAction->setChecked(on);
}
