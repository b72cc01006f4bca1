/*
 * The main window. It owns the shared components, loads the settings and lists before building any
 * widgets, then creates the command table, status panels and document area. It also creates an
 * AppContext through which other parts register shutdown saves, close checks and option appliers.
 * After the first show, a deferred call opens the documents named on the command line and, when
 * reopening is on, those left at the last close. Closing runs the close checks, closes every
 * document and then saves the settings; the many short methods hand components and state to the
 * hosted boxes.
 */
#include "ui/shell/Tmainform.h"

#include "core/html/HtmlPaths.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Ttypeform.h"
#include "ui/editor/Twinform.h"
#include "ui/html/HtmlPanel.h"
#include "ui/html/Tkontrolform.h"
#include "ui/notebooks/NotebooksInstall.h"
#include "ui/shell/BoxInstall.h"
#include "ui/shell/QuestionBoxes.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/StatusPanels.h"
#include "ui/structures/Tinfoform.h"
#include "ui/structures/Tstrukturform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

Tmainform::Tmainform(Platform& platform, Prompter* prompter, const StartOptions& start, QWidget* parent)
    : QMainWindow(parent) {
    // Without a given prompter, the window makes and owns a dialog prompter; either way m_shared
    // holds a reference, so a prompter passed in must outlive the window.
    if (!prompter) {
        m_ownPrompter = std::make_unique<DialogPrompter>(this);
        prompter = m_ownPrompter.get();
    }
    m_shared = std::make_unique<ShellComponents>(platform, *prompter, start.workspaceRoot);
    // The wait cursor stays until construction ends, where it is restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(m_shared->workspace.brugernavn()); // the desktop adds the program name after it
    setMinimumSize(900, 700);
    setAcceptDrops(true);
    m_arguments = start.arguments;
    // Settings and lists load before the widgets below exist, so the boxes read loaded options
    // when they are built.
    resolveAndLoad(start);

    m_commands = new CommandTable(this);
    m_commands->setMainWindow(this);
    m_status = new StatusPanels(statusBar(), this);
    m_docs = new DocumentArea(*m_shared, *m_status, *m_commands, *this, this);
    setCentralWidget(m_docs->widget());
    // The registration callbacks append to three lists: saveSettings runs the saves, shutdown runs
    // the close checks and the last callback runs the appliers, each in the order they were
    // registered.
    m_context = std::make_unique<AppContext>(AppContext{
        m_shared->workspace, m_shared->options, m_shared->fileTypes, m_shared->recentFiles,
        m_shared->recentFolders, m_shared->infotag, m_shared->platform, m_shared->prompter, *m_docs,
        *m_status, *m_commands, *this, *this, *this, [this](const char* id) { return menu(id); },
        [this](std::function<void()> save) { m_shutdownSaves.append(std::move(save)); },
        [this](std::function<bool()> mayClose) { m_queryClose.append(std::move(mayClose)); },
        [this](std::function<void()> apply) { m_optionAppliers.append(std::move(apply)); },
        [this] {
            for (const auto& apply : std::as_const(m_optionAppliers))
                apply();
        }});
    m_context->onOptionsChanged([this] { reapplyOptions(); });

    buildMenus();
    buildMainPanel();
    createBoxes();
    buildInformationCommands();
    installBoxes(*m_context);
    // false: the type box takes the saved index, not the previous text.
    fillTypeBoxes(false);
    QApplication::restoreOverrideCursor();
    // The window sees every application event, for action updates and hints.
    qApp->installEventFilter(this);
    updateActions();
}

Tmainform::~Tmainform() {
    // The filter goes first, so events during teardown no longer reach the window's members.
    qApp->removeEventFilter(this);
    // The document windows go before the components they use.
    delete m_docs->widget();
    delete m_docs;
    m_docs = nullptr;
}

void Tmainform::resolveAndLoad(const StartOptions& start) {
    Workspace& ws = m_shared->workspace;
    // When the workspace folders cannot be made, no program data is installed; m_rootOk false
    // leads to the error on first show, but options and lists still load.
    m_rootOk = ws.createFolders();
    if (m_rootOk) {
        ws.installProgramData(start.shippedData.isEmpty() ? Workspace::shippedProgramDir()
                                                          : start.shippedData);
        ws.createFolders(); // the dictionary folders need Program
    }
    MainOptions& opts = m_shared->options;
    QString keptOptions;
    // Loading applies the stored theme through the callback and returns in keptOptions the path of
    // a copy made of an unreadable file.
    const auto result = opts.load(
        ws.option(QStringLiteral("mainoptions.txt")), [this](const QString& theme) { applyTheme(theme); },
        &keptOptions);
    // An empty user name is filled from the workspace.
    if (opts.brugernavn.isEmpty())
        opts.brugernavn = ws.brugernavn();
    m_shared->fileTypes.load(ws.option(QStringLiteral("typeliste.txt")));
    m_shared->recentFiles.HentReopenFiler();
    m_shared->recentFolders.HentReopenFiler();
    // A settings or list file that could not be read was kept beside itself before it is
    // overwritten; the status bar says so once the window is up.
    for (const QString& kept :
         {keptOptions, m_shared->fileTypes.unreadableCopy(), m_shared->recentFiles.unreadableCopy(),
          m_shared->recentFolders.unreadableCopy()})
        if (!kept.isEmpty())
            QTimer::singleShot(0, this, [this, kept] {
                m_status->showMessage(
                    tr("Filen %1 kunne ikke læses og er gemt som %2.")
                        .arg(QDir::toNativeSeparators(kept.chopped(10)), QDir::toNativeSeparators(kept)));
            });
    m_shared->infotag.loadReferenceLists(HtmlPaths::fromWorkspace(ws));
    // Incomplete settings centre the window instead of using a stored position.
    applyOptions(result != MainOptions::LoadResult::Complete);
}

void Tmainform::applyTheme(const QString& name) {
    // The name is recorded, so reapplyOptions can skip applying the same theme again.
    m_appliedTheme = name;
    // The theme name round-trips through the settings; "Sky" is the program's own light look,
    // any other name of an installed Qt style is that style.
    for (const QString& key : QStyleFactory::keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            // An installed style name matches in any case and is used with its own standard
            // palette.
            QApplication::setStyle(key);
            QApplication::setPalette(QApplication::style()->standardPalette());
            return;
        }
    // Any other name, "Sky" included, gets Fusion with four palette colours replaced.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xF0, 0xFA));
    p.setColor(QPalette::Button, QColor(0xE1, 0xEC, 0xF9));
    p.setColor(QPalette::Highlight, QColor(0x3A, 0x78, 0xC8));
    p.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF6, 0xFC));
    QApplication::setPalette(p);
}

void Tmainform::reapplyOptions() {
    const MainOptions& opts = m_shared->options;
    const Qt::DockWidgetArea htmlSide =
        opts.htmlboksPlacering ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    // The dock is moved only when the side changed; its visibility is read first and restored
    // after the move.
    if (dockWidgetArea(m_htmlDock) != htmlSide) {
        const bool shown = m_htmlDock->isVisible();
        addDockWidget(htmlSide, m_htmlDock); // moves it
        m_htmlDock->setVisible(shown);
    }
    m_mainPanel->setVisible(opts.visHovedlinje);
    // The theme is applied again only when the name differs, ignoring case.
    if (opts.designName.compare(m_appliedTheme, Qt::CaseInsensitive) != 0)
        applyTheme(opts.designName);
    for (Twinform* d : m_docs->documents())
        d->applyOptions();
}

void Tmainform::applyOptions(bool centre) {
    const MainOptions& opts = m_shared->options;
    // The size is at least 900 by 700, as setMinimumSize requires: a stored width of 800 gives
    // 900.
    resize(qMax(900, opts.pWidth), qMax(700, opts.pHeight));
    if (centre) {
        // Without a primary screen, the position is left unchanged.
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
    } else {
        move(opts.pLeft, opts.pTop);
    }
}

void Tmainform::createBoxes() {
    // The HTML panel, filled for the code "a", docked on its side.
    m_htmlPanel = new HtmlPanel(*this, this);
    m_htmlDock = new QDockWidget(tr("Html panelet"), this);
    m_htmlDock->setObjectName(QStringLiteral("HtmlPanel"));
    m_htmlDock->setWidget(m_htmlPanel);
    m_htmlDock->setMinimumWidth(340);
    m_htmlDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    // The dock starts on the side read from the options, with 1 meaning right.
    addDockWidget(m_shared->options.htmlboksPlacering ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea,
                  m_htmlDock);
    m_htmlDock->setVisible(m_shared->options.htmlPanelShown);
    m_commands->addDocumentArea(m_htmlDock);
    // Document-type box before the file-type box.
    m_openform = new Topenform(*this, this);
    m_strukturform = new Tstrukturform(*this, this);
    m_infoform = new Tinfoform(*this, this);
    m_kontrolform = new Tkontrolform(*this, this);
}

bool Tmainform::bindTagAnalysis() {
    Twinform* d = activeDocument();
    if (!d)
        return false;
    // With no active document the call returns false and the infotag keeps its editor.
    m_shared->infotag.setEditor(d->Edit);
    return true;
}

// ---- components --------------------------------------------------------------------------------

const Workspace& Tmainform::workspace() const {
    return m_shared->workspace;
}

Prompter& Tmainform::prompter() {
    return m_shared->prompter;
}

Platform& Tmainform::platform() {
    return m_shared->platform;
}

FileTypeList& Tmainform::fileTypes() {
    return m_shared->fileTypes;
}

MainOptions& Tmainform::options() {
    return m_shared->options;
}

TReopenFiler& Tmainform::recentFiles() {
    return m_shared->recentFiles;
}

TReopenFiler& Tmainform::recentFolders() {
    return m_shared->recentFolders;
}

Tinfotag& Tmainform::infotag() {
    return m_shared->infotag;
}

QAction* Tmainform::action(const QString& id) const {
    return m_commands->action(id);
}

QMenu* Tmainform::menu(const char* id) const {
    return m_menus.value(QString::fromLatin1(id));
}

// ---- hosts -------------------------------------------------------------------------------------

QString Tmainform::jsObjektName() const {
    return m_shared->options.jsObjektName;
}

void Tmainform::setJsObjektName(const QString& name) {
    m_shared->options.jsObjektName = name;
}

int Tmainform::activeDocNo() const {
    Twinform* d = activeDocument();
    // 0 stands for no active document.
    return d ? d->DocNo : 0;
}

bool Tmainform::activateDocument(int docNo) {
    for (Twinform* d : documents())
        if (d->DocNo == docNo) {
            m_docs->activate(d);
            return true;
        }
    // false when no open document has that number.
    return false;
}

void Tmainform::setDocumentAutoKode(bool on) {
    if (Twinform* d = activeDocument())
        d->setAutoKode(on);
}

void Tmainform::showStatusMessage(const QString& text) {
    m_status->showCommandMessage(text);
}

QString Tmainform::searchText() const {
    // The main search field wins while the main panel is not hidden; otherwise the active
    // document's find field is used, and the main field when no document is open.
    if (m_mainPanel && !m_mainPanel->isHidden())
        return m_searchField->text();
    Twinform* d = activeDocument();
    return d ? d->findEditWin->text() : m_searchField->text();
}

void Tmainform::setSearchText(const QString& text) {
    // Both fields get the text, so either source gives the same result afterwards.
    m_searchField->setText(text);
    if (Twinform* d = activeDocument())
        d->findEditWin->setText(text);
}

void Tmainform::HelpInfo(const QString& structure, const QString& topic) {
    m_infoform->HelpInfo(structure, topic);
}

void Tmainform::reloadInfoStructure(const QString& structure, const QString& topic) {
    m_infoform->reloadStructure(structure, topic);
}

void Tmainform::structureListsChanged() {
    m_infoform->buildHomeMenu();
    for (Twinform* d : documents())
        d->structureListsChanged();
}

void Tmainform::documentSaved(const QString& fileName) {
    if (m_infoform)
        m_infoform->documentSaved(fileName);
}

bool Tmainform::htmlBogMainPanelShown() const {
    const bool stored = m_shared->options.visHovedlinje;
    // Before the window is visible the panel cannot be, so the stored setting decides. Once the
    // window is shown, the panel's real visibility decides; without a panel, the stored setting
    // decides.
    return m_mainPanel ? m_mainPanel->isVisible() || (!isVisible() && stored) : stored;
}

// ---- type boxes --------------------------------------------------------------------------------

void Tmainform::fillTypeBoxes(bool full) {
    // full=false, at start, uses the saved index and resets an out-of-range one to 0. full=true,
    // after a type-list change, keeps the previous text matched without case, so "HTML" finds
    // "html" at index 3; with no match it takes index 0, and with several matches the last one
    // wins.
    MainOptions& opts = m_shared->options;
    const QString before = m_typeBox->currentText();
    // Signals stay blocked while the box is cleared and refilled, so no passing selection is
    // reported.
    const QSignalBlocker block(m_typeBox);
    m_typeBox->clear();
    m_typeBox->addItems(m_shared->fileTypes.typeBoxTexts());
    if (full && m_openform)
        m_openform->fillRows(m_shared->fileTypes.documentTypeRows());
    if (!full) {
        if (opts.filtypeBoxItemIndex < 0 || opts.filtypeBoxItemIndex >= m_typeBox->count())
            opts.filtypeBoxItemIndex = 0;
        m_typeBox->setCurrentIndex(m_typeBox->count() ? opts.filtypeBoxItemIndex : -1);
    } else {
        int idx = 0;
        for (int i = 0; i < m_typeBox->count(); ++i)
            if (m_typeBox->itemText(i).compare(before, Qt::CaseInsensitive) == 0)
                idx = i;
        m_typeBox->setCurrentIndex(m_typeBox->count() ? idx : -1);
    }
    // As many visible rows as entries, at least one, so the list opens without scrolling.
    m_typeBox->setMaxVisibleItems(qMax(1, m_typeBox->count()));
    if (full)
        emit m_docs->fileTypesChanged();
}

void Tmainform::saveFileTypes(const QList<FileTypeList::Entry>& entries) {
    // The entries are set in memory first; a failed save is reported, and the boxes are still
    // refilled from memory.
    m_shared->fileTypes.setEntries(entries);
    QString error;
    if (!m_shared->fileTypes.save(m_shared->workspace.option(QStringLiteral("typeliste.txt")), &error))
        m_shared->prompter.error(error);
    fillTypeBoxes(true);
}

Ttypeform* Tmainform::fileTypeBox() {
    // Created on first request and parented to the window, so it is kept for later calls.
    if (!m_typeform)
        m_typeform = new Ttypeform(*this, this);
    return m_typeform;
}

// ---- first show --------------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // opstart makes the deferred start run on the first show only.
    if (opstart) {
        opstart = false;
        // After the window has been painted once.
        QTimer::singleShot(0, this, &Tmainform::firstShow);
    }
}

void Tmainform::firstShow() {
    const Workspace& ws = m_shared->workspace;
    // The error is shown only now, once the window is up.
    if (!m_rootOk)
        m_shared->prompter.error(
            tr("Arbejdsmappen %1 kan ikke oprettes.\rDokumenter kan åbnes, men indstillinger "
               "og lister gemmes ikke.")
                .arg(QDir::toNativeSeparators(ws.root())));
    QString last;
    for (QString arg : m_arguments) {
        // Quotes around a path are removed; a name that really holds a quote (possible on this
        // system) is taken as it is.
        if (!QFileInfo::exists(arg))
            arg.remove(u'"');
        last = arg;
        // Only existing files are opened, but the last argument, whatever it names, is passed to
        // skiftDir.
        if (QFileInfo(arg).isFile())
            openwin(QFileInfo(arg).absoluteFilePath());
    }
    if (!last.isEmpty())
        m_docs->skiftDir(last);
    const QString dokumenter = ws.option(QStringLiteral("dokumenter.txt"));
    // The remembered list is read only when reopening is on; empty lines are passed on as they
    // are, and other lines only when they name an existing file.
    if (m_shared->options.openDokumenter && QFileInfo::exists(dokumenter))
        for (const QString& line : TextFile::readLines(dokumenter))
            if (line.isEmpty() || QFileInfo(line).isFile())
                openwin(line);
    updateActions();
}

// ---- shutdown ----------------------------------------------------------------------------------

bool Tmainform::shutdown() {
    // The check box asks about a changed list first, then every box that holds unsaved text.
    if (m_kontrolform && m_kontrolform->isVisible() && !m_kontrolform->close())
        return false;
    // Any check that answers false cancels the shutdown before a document is closed.
    for (const auto& mayClose : m_queryClose)
        if (!mayClose())
            return false;
    m_docs->LukAlle();
    // false means a document did not close, and the window stays open.
    if (!m_docs->closingAll())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    saveSettings();
    QApplication::restoreOverrideCursor();
    return true;
}

void Tmainform::saveSettings() {
    // The lists and the boxes' settings are saved first, then every registered save, so options
    // those saves change reach mainoptions.txt, which is written last.
    m_shared->recentFiles.GemReopenFiler();
    m_shared->recentFolders.GemReopenFiler();
    if (m_infoform)
        m_infoform->saveSettings();
    if (m_kontrolform)
        m_kontrolform->saveSettings();
    for (const auto& save : m_shutdownSaves)
        save();
    MainOptions& opts = m_shared->options;
    opts.htmlPanelShown = m_htmlDock && !m_htmlDock->isHidden();
    // The geometry is stored only for a normal window, so a maximized close keeps the last normal
    // size and place.
    if (!isMaximized() && !isFullScreen()) {
        opts.pWidth = width();
        opts.pHeight = height();
        opts.pTop = y();
        opts.pLeft = x();
    }
    opts.save(m_shared->workspace.option(QStringLiteral("mainoptions.txt")));
}

void Tmainform::closeEvent(QCloseEvent* e) {
    // After one successful shutdown, m_shuttingDown lets a later close event through without
    // asking again.
    if (m_shuttingDown || shutdown()) {
        m_shuttingDown = true;
        e->accept();
        return;
    }
    e->ignore();
}

// ---- saving and new documents ------------------------------------------------------------------

void Tmainform::Gem() {
    if (Twinform* d = activeDocument())
        d->Gem();
    updateActions();
}

void Tmainform::GemSomDokument() {
    if (Twinform* d = activeDocument())
        d->GemSomDokument();
    updateActions();
}

void Tmainform::NytDokument() {
    m_openform->execNew();
}

// ---- status bar, hints, drops ------------------------------------------------------------------

QString Tmainform::statusText(int panel) const {
    // An index outside 0..5 gives an empty string.
    return panel >= 0 && panel < 6 ? m_status->text(StatusPanels::Panel(panel)) : QString();
}

void Tmainform::updateActions() {
    m_commands->updateEnabled();
}

bool Tmainform::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        // The command table is asked to schedule an update instead of updating at once on every
        // event.
        m_commands->scheduleUpdate();
        break;
    case QEvent::ToolTip:
    case QEvent::Enter:
        // The hint panel shows the long part of the hint of the control under the mouse.
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->toolTip().isEmpty())
            m_status->showHint(w->toolTip());
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

bool Tmainform::event(QEvent* e) {
    // Menu hints go to the hint panel instead of covering the other panels.
    if (e->type() == QEvent::StatusTip) {
        m_status->showHint(static_cast<QStatusTipEvent*>(e)->tip());
        // Returning true consumes the event, so QMainWindow does not show the tip in its own
        // message area.
        return true;
    }
    return QMainWindow::event(e);
}

void Tmainform::dragEnterEvent(QDragEnterEvent* e) {
    // Only drags that carry URLs are accepted.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Tmainform::dropEvent(QDropEvent* e) {
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile())
            openwin(u.toLocalFile());
}

bool Tmainform::showUrlBox() {
    // The URL box is given the information box's history.
    return showNotebookUrlBox(*this, m_infoform->history());
}
