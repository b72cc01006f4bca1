/*
 * Builds the file box, a dock widget that lists one folder through a THandlinger engine, and links
 * the engine to the box's widgets, commands and helper dialogs. The constructor creates the engine
 * first, because buildUi binds the list view to the engine's model and selection. It then reads
 * the saved settings and starts in open mode. The engine reports folder changes through
 * onDirectoryChange, which refreshes the path tabs, the navigation buttons, the cached copy and
 * delete permissions and the command states. The box has two modes, open (boxType 0) and save
 * (boxType 1), which swap the path field for the file name panel. Drags start from the list and
 * can be dropped back on the list or on a path tab; moving or copying is then done by the engine's
 * register and paste calls.
 */
#include "ui/filebox/Topenfilform.h"

#include "ui/editor/Topenform.h"

#include "core/common/UserName.h"
#include "core/editor/FileTypeList.h"
#include "core/filebox/TGrundMetoder.h"
#include "core/filebox/THandlinger.h"
#include "core/shell/MainOptions.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Twinform.h"
#include "ui/filebox/FileBoxDialogs.h"
#include "ui/filebox/Tfilinfoform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/ReopenMenu.h"
#include "ui/shell/StatusPanels.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace TGrundMetoder;

namespace {

// The list pictures by icon number, drawn (no image files needed).
QVariant listIcon(int icon, QStyle* style) {
    // The cache lives for the whole process and is keyed by icon number only, so the style passed
    // on the first call for a number decides that icon.
    static QHash<int, QIcon> cache;
    if (auto it = cache.constFind(icon); it != cache.constEnd())
        return *it;
    QIcon out;
    if (icon == folderIcon) {
        out = style->standardIcon(QStyle::SP_DirIcon);
    } else {
        static const QHash<int, QPair<QString, QColor>> looks = {
            {3, {QStringLiteral("BIL"), QColor(0x33, 0xa0, 0x2c)}},
            {4, {QStringLiteral("MP3"), QColor(0x1f, 0x78, 0xb4)}},
            {5, {QStringLiteral("MP4"), QColor(0x6a, 0x3d, 0x9a)}},
            {6, {QStringLiteral("TXT"), QColor(0x70, 0x70, 0x70)}},
            {7, {QStringLiteral("EXE"), QColor(0xb1, 0x59, 0x28)}},
            {8, {QStringLiteral("M4V"), QColor(0x6a, 0x3d, 0x9a)}},
            {9, {QStringLiteral("AVI"), QColor(0x6a, 0x3d, 0x9a)}},
            {10, {QStringLiteral("M4A"), QColor(0x1f, 0x78, 0xb4)}},
            {11, {QStringLiteral("LNK"), QColor(0x99, 0x99, 0x99)}},
            {12, {QStringLiteral("MPG"), QColor(0x6a, 0x3d, 0x9a)}},
            {13, {QStringLiteral("WAV"), QColor(0x1f, 0x78, 0xb4)}},
            {14, {QStringLiteral("ISS"), QColor(0xb1, 0x59, 0x28)}},
            {18, {QStringLiteral("PAS"), QColor(0xe3, 0x1a, 0x1c)}},
            {20, {QStringLiteral("RTF"), QColor(0x1f, 0x4e, 0x9a)}},
            {21, {QStringLiteral("VBS"), QColor(0x80, 0x00, 0x80)}},
            {22, {QStringLiteral("JS"), QColor(0xc0, 0x9a, 0x00)}},
            {23, {QStringLiteral("HTM"), QColor(0xe3, 0x4c, 0x26)}},
            {24, {QStringLiteral("CSS"), QColor(0x26, 0x4d, 0xe4)}},
            {25, {QStringLiteral("BAT"), QColor(0x40, 0x40, 0x40)}},
            {26, {QStringLiteral("PS1"), QColor(0x01, 0x24, 0x56)}},
        };
        // An icon number missing from the table gives a blank page with a grey outline and no
        // label band.
        const auto look = looks.value(icon, {QString(), QColor(0xa0, 0xa0, 0xa0)});
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(look.second.darker(150), 2));
        p.setBrush(Qt::white);
        const QPointF pts[] = {{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}};
        p.drawPolygon(pts, 5);
        if (!look.first.isEmpty()) {
            p.fillRect(QRectF(3, 15, 26, 11), look.second);
            QFont f = p.font();
            f.setBold(true);
            f.setPixelSize(9);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(3, 15, 26, 11), Qt::AlignCenter, look.first);
        }
        p.end();
        out = QIcon(pm);
    }
    cache.insert(icon, out);
    return out;
}

QStringList localPaths(const QMimeData* mime) {
    QStringList out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile())
            out.append(u.toLocalFile());
    return out;
}

// The list: drags register the selection; drops go back to the box.
class FileListView : public QListView {
public:
    // Called before the drag's data is built, so the engine can register the selection as the drag
    // source.
    std::function<void()> onStartDrag;
    std::function<void(const QStringList&, bool fromList, int row)> onDrop;

protected:
    // The view's own drag start is replaced so the engine hears of the drag. Copy is the default
    // action, and the result of exec is not used.
    void startDrag(Qt::DropActions) override {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (rows.isEmpty())
            return;
        if (onStartDrag)
            onStartDrag();
        auto* drag = new QDrag(this);
        drag->setMimeData(model()->mimeData(rows));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->mimeData()->hasUrls())
            e->acceptProposedAction();
    }
    // Every drop is reported to the drag as a copy, so the drag's source is not asked to remove
    // anything; whether files move is decided later by the box. The row is -1 when the drop lands
    // outside any item.
    void dropEvent(QDropEvent* e) override {
        const QModelIndex at = indexAt(e->position().toPoint());
        const bool fromList = e->source() == this;
        const QStringList paths = localPaths(e->mimeData());
        e->setDropAction(Qt::CopyAction);
        e->accept();
        if (onDrop)
            onDrop(paths, fromList, at.isValid() ? at.row() : -1);
    }
};

// A row of path tabs that accepts drops only when they come from the list it was given; drags from
// other widgets or applications are ignored.
class PathRow : public QTabBar {
public:
    std::function<void(int tab, bool fromList)> onDrop;
    QWidget* list = nullptr;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override {
        if (e->source() == list)
            e->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* e) override {
        if (e->source() == list)
            e->acceptProposedAction();
    }
    void dropEvent(QDropEvent* e) override {
        const int tab = tabAt(e->position().toPoint());
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // A drop that lands beside every tab (tab -1) is accepted but has no effect.
        if (tab >= 0 && onDrop)
            onDrop(tab, true);
    }
};

} // namespace

Topenfilform::Topenfilform(AppContext& ctx, QWidget* parent)
    : QDockWidget(tr("Filboksen"), parent), m_ctx(ctx) {
    setObjectName(QStringLiteral("Filboksen"));
    optFilnavn = ctx.workspace.option(QStringLiteral("opentekstfil.txt"));
    const QString user = ctx.options.brugernavn.isEmpty() ? ctx.platform.userName() : ctx.options.brugernavn;
    // The user name from the options wins; an empty option falls back to the platform's name.
    funk = std::make_unique<THandlinger>(ctx.platform, &ctx.prompter, user, this);
    // Steps after this line need the engine, and buildUi binds its list view to the engine's
    // model.
    funk->AktiveStruktur = 2;
    // The engine is told it is not visible until the first showEvent.
    funk->windowVisible = false;
    m_questions = std::make_unique<FileBoxQuestions>(this);
    funk->spm = m_questions.get();
    m_progress = new KopiererWindow(*funk, this);
    funk->progressWindow = m_progress;
    m_picture = new PictureWindow(this);
    m_info = new Tfilinfoform(*funk, ctx.prompter, ctx.workspace.ikonDir(), this);
    connect(m_info, &Tfilinfoform::attributesChanged, this, &Topenfilform::updateStrukturer);
    connect(funk.get(), &TVarProp::onDirectoryChange, this, &Topenfilform::onDirectoryChange);
    // buildUi must run before setOpenMode, which shows and hides panels that buildUi creates.
    buildUi();
    addCommands();
    // readSettings sets the base folder that the first showEvent lists.
    readSettings();
    setOpenMode();
    setAcceptDrops(true);
}

Topenfilform::~Topenfilform() = default;

void Topenfilform::buildUi() {
    auto* body = new QWidget;
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QToolBar;
    bar->setIconSize(QSize(18, 18));
    lay->addWidget(bar);

    auto* infoButton = new QToolButton;
    infoButton->setText(tr("Information"));
    infoButton->setToolTip(tr("Information: Filboksen"));
    infoButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* infoMenu = new QMenu(infoButton);
    infoButton->setMenu(infoMenu);
    connect(infoButton, &QToolButton::clicked, this, [this] {
        m_ctx.structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Filboksen"));
    });
    bar->addWidget(infoButton);

    auto* driveButton = new QToolButton;
    driveButton->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
    driveButton->setToolTip(tr("Knap: Opdater drev Menu: Vælg drev"));
    driveButton->setPopupMode(QToolButton::MenuButtonPopup);
    m_driveMenu = new QMenu(driveButton);
    driveButton->setMenu(m_driveMenu);
    connect(driveButton, &QToolButton::clicked, this, &Topenfilform::fillDriveMenu);
    connect(m_driveMenu, &QMenu::aboutToShow, this, &Topenfilform::fillDriveMenu);
    bar->addWidget(driveButton);

    auto* knownButton = new QToolButton;
    knownButton->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    knownButton->setToolTip(tr("Private og delte mapper"));
    knownButton->setPopupMode(QToolButton::InstantPopup);
    auto* known = new QMenu(knownButton);
    knownButton->setMenu(known);
    fillKnownFolders(known);
    bar->addWidget(knownButton);

    m_first = bar->addAction(style()->standardIcon(QStyle::SP_MediaSkipBackward), tr("Gå til første mappe"),
                             this, [this] { funk->mappeFirst(); });
    m_back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Gå til foregående mappe"), this,
                            [this] { funk->mappeTilbage(); });
    m_forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Gå til næste mappe"), this,
                               [this] { funk->mappeFrem(); });
    m_last = bar->addAction(style()->standardIcon(QStyle::SP_MediaSkipForward), tr("Gå til sidste mappe"),
                            this, [this] { funk->mappeLast(); });
    // Reload reads the settings file again, places the box by the stored geometry and lists the
    // base folder again.
    bar->addAction(style()->standardIcon(QStyle::SP_BrowserReload),
                   tr("Opdater strukturen til aktuelle struktur"), this, [this] {
                       readSettings();
                       placeAndShow();
                       updateStrukturer();
                   });

    m_pathRow = new PathRow;
    m_pathRow->setObjectName(QStringLiteral("stiArray"));
    m_pathRow->setExpanding(false);
    m_pathRow->setUsesScrollButtons(true);
    m_pathRow->setAcceptDrops(true);
    // stiArray holds the folder of each tab at the same index, so a clicked tab lists that folder
    // and adds it to the history.
    connect(m_pathRow, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i < stiArray.size())
            listFolder(stiArray.at(i), true);
    });
    lay->addWidget(m_pathRow);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* group = new QGroupBox(tr("Mapper"));
    auto* gl = new QVBoxLayout(group);
    const auto folderButton = [&](QStyle::StandardPixmap pix, const QString& hint,
                                  std::function<QString()> folder) {
        auto* b = new QToolButton;
        b->setIcon(style()->standardIcon(pix));
        b->setToolTip(hint);
        // The folder function is called at click time, so a folder that changes in the workspace
        // is picked up.
        connect(b, &QToolButton::clicked, this, [this, folder] { listFolder(folder(), false); });
        gl->addWidget(b);
    };
    folderButton(QStyle::SP_DirHomeIcon, tr("Åben dokumentmappen"),
                 [this] { return m_ctx.workspace.dokumentdir(); });
    folderButton(QStyle::SP_FileDialogContentsView, tr("Åben mappen med scripteksempler"),
                 [this] { return m_ctx.workspace.programdir() + QStringLiteral("Scripteksempler"); });
    folderButton(QStyle::SP_FileDialogDetailedView, tr("Åben klichemappen for at rediger klichefiler"),
                 [this] { return m_ctx.workspace.klichedir(); });
    left->addWidget(group);
    auto* typeButton = new QToolButton;
    typeButton->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    typeButton->setToolTip(tr("Hvis der er information om valgte filtype vises den."));
    connect(typeButton, &QToolButton::clicked, this, &Topenfilform::runFileTypeButton);
    left->addWidget(typeButton);
    left->addStretch();
    middle->addLayout(left);

    auto* list = new FileListView;
    m_list = list;
    static_cast<PathRow*>(m_pathRow)->list = list;
    static_cast<PathRow*>(m_pathRow)->onDrop = [this](int tab, bool fromList) {
        dropOnTab(tab, fromList);
    };
    list->setModel(funk->Struktur2());
    list->setSelectionModel(funk->selection());
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDropIndicatorShown(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setUniformItemSizes(true);
    list->setLayoutMode(QListView::Batched);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list asks for icons by number, and they are drawn here with the box's style.
    funk->Struktur2()->iconProvider = [this](int icon) {
        return listIcon(icon, style());
    };
    // The flag tells RenameNode whether the edited caption belongs to a folder just made by "Ny
    // mappe". It is cleared before the call, so later edits count as plain renames.
    funk->Struktur2()->onCaptionEdited = [this](int row, const QString& caption) {
        const bool made = nyMappeErOprettet;
        nyMappeErOprettet = false;
        funk->RenameNode(row, caption, made);
    };
    // Once a list drag starts, sourceDir holds the engine's drag source for the drop checks, and
    // clipAfterCopy is reset so an earlier "Klip" does not turn a later paste into a move.
    list->onStartDrag = [this] {
        funk->startDrag();
        sourceDir = funk->dragSource();
        klipAfterCopy = false;
    };
    list->onDrop = [this](const QStringList& paths, bool fromList, int row) {
        dropOnList(paths, fromList, row);
    };
    connect(funk->selection(), &QItemSelectionModel::selectionChanged, this, [this] { afterSelection(); });
    // A double click expands the entry through the engine; only an entry the engine reports as a
    // file is opened as a document.
    connect(list, &QListView::doubleClicked, this, [this] {
        if (funk->udfoldFilDirectory() == TGrundfunktioner::Udfold::OpenFile)
            runRediger();
    });
    list->installEventFilter(this);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex at = m_list->indexAt(pos);
        // Right-clicking an unselected row makes it the focus before the menu is built, so the
        // commands act on the row under the mouse.
        if (at.isValid() && !funk->selection()->isSelected(at))
            funk->getFocusFilDirectory(at.row());
        QMenu menu;
        static const char* const ids[] = {"filbox.rediger",
                                          "filbox.korprogram",
                                          "filbox.visbillede",
                                          nullptr,
                                          "filbox.kopier",
                                          "filbox.klip",
                                          "filbox.saetind",
                                          "filbox.slet",
                                          "filbox.sletpermanent",
                                          "filbox.omdoeb",
                                          nullptr,
                                          "filbox.nymappe",
                                          "filbox.nytekstfil",
                                          nullptr,
                                          "filbox.markeralt",
                                          "filbox.markeringen",
                                          "filbox.inverter",
                                          nullptr,
                                          "filbox.visegenskaber",
                                          "filbox.htmlfilmliste",
                                          "filbox.htmlmusikliste",
                                          "filbox.htmlbilledliste"};
        // A null entry in the list places a separator; ids with no registered action are skipped.
        for (const char* id : ids) {
            if (!id)
                menu.addSeparator();
            else if (QAction* a = m_ctx.commands.action(QString::fromLatin1(id)))
                menu.addAction(a);
        }
        // Enabled states are brought up to date before the menu opens, since they depend on the
        // selection just made.
        m_ctx.commands.updateEnabled();
        menu.exec(m_list->viewport()->mapToGlobal(pos));
    });
    middle->addWidget(list, 1);
    lay->addLayout(middle, 1);

    m_pathField = new QLineEdit;
    m_pathField->setReadOnly(true);
    lay->addWidget(m_pathField);
    m_savePanel = new QWidget;
    auto* sl = new QHBoxLayout(m_savePanel);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(new QLabel(tr("Filnavn")));
    m_nameField = new QLineEdit;
    sl->addWidget(m_nameField, 1);
    auto* gem = new QPushButton(tr("Gem"));
    auto* luk = new QPushButton(tr("Luk"));
    sl->addWidget(gem);
    sl->addWidget(luk);
    connect(gem, &QPushButton::clicked, this, &Topenfilform::saveDocument);
    connect(m_nameField, &QLineEdit::returnPressed, this, &Topenfilform::saveDocument);
    // Closing the save panel ends the save: the box opens again in open mode.
    connect(luk, &QPushButton::clicked, this, [this] {
        setOpenMode();
        hide();
    });
    connect(&m_ctx.documents, &DocumentManager::activeDocumentChanged, gem,
            [this, gem] { gem->setEnabled(m_ctx.documents.activeDocument() != nullptr); });
    // The save button is enabled only while there is an active document, both now and after each
    // change of the active document.
    gem->setEnabled(m_ctx.documents.activeDocument() != nullptr);
    lay->addWidget(m_savePanel);
    setWidget(body);

    infoMenu->addAction(tr("Drevinformation"), this, [this] { m_info->showDriveInfo(funk->Grundmappe); });
    infoMenu->addAction(tr("Vis egenskaber"), this, [this] {
        if (QAction* a = m_ctx.commands.action(QStringLiteral("filbox.visegenskaber")))
            a->trigger();
    });
    infoMenu->addAction(tr("Åben i Stifinder"), this, [this] { m_ctx.platform.shellOpen(funk->Grundmappe); });
}

bool Topenfilform::fileSelected() const {
    return !funk->Filnavn.isEmpty();
}

// Every command is registered with Box scope and this widget as owner. The enabled checks use idle
// (the engine is not busy), file (idle and a file is selected), or the mayCopy and mayDoIt values
// cached by onDirectoryChange.
void Topenfilform::addCommands() {
    CommandTable& t = m_ctx.commands;
    const auto add = [&](const char* id, const QString& caption, const QString& hint, QKeySequence keys,
                         std::function<void()> run, std::function<bool()> enabled) {
        return t.add({QString::fromLatin1(id), caption, hint, keys, CommandScope::Box}, this, std::move(run),
                     std::move(enabled));
    };
    const auto idle = [this] {
        return !funk->busy();
    };
    const auto file = [this, idle] {
        return idle() && fileSelected();
    };
    add(
        "filbox.rediger", tr("Rediger"), tr("Rediger valgte dokument: Ctrl+R"),
        QKeySequence(Qt::CTRL | Qt::Key_R), [this] { runRediger(); }, file);
    add(
        "filbox.korprogram", tr("Kør i program"), tr("Forsøg at køre filen i andet program: Ctrl+P"),
        QKeySequence(Qt::CTRL | Qt::Key_P), [this] { m_ctx.platform.shellOpen(funk->Filnavn); }, file);
    add(
        "filbox.visbillede", tr("Vis billede"), tr("Vis valgt billede i den interne fremviser: Ctrl+B"),
        QKeySequence(Qt::CTRL | Qt::Key_B),
        [this] {
            if (!erDetEnBilledfil(extensionOf(funk->Filnavn)))
                m_ctx.prompter.inform(tr("Filtypen kan ikke vises."));
            else
                m_picture->showPicture(funk->Filnavn);
        },
        file);
    add(
        "filbox.kopier", tr("Kopier"), tr("Kopier valgte elementer: Ctrl+C"),
        QKeySequence(Qt::CTRL | Qt::Key_C),
        [this] {
            // A copy clears the clip mark, so the next paste copies instead of moving.
            klipAfterCopy = false;
            showResult(tr("Der blev kopieret "), funk->CopyElementer());
        },
        [this, idle] { return idle() && mayCopy; });
    add(
        "filbox.klip", tr("Klip"), tr("Klip valgte elementer: Ctrl+X"), QKeySequence(Qt::CTRL | Qt::Key_X),
        [this] {
            // "Klip" registers the selection like a copy, but sets the mark that makes the next
            // paste a move.
            klipAfterCopy = true;
            showResult(tr("Der blev klippet "), funk->CopyElementer());
        },
        [this, idle] { return idle() && mayDoIt; });
    add(
        "filbox.saetind", tr("Sæt ind"), tr("Indsæt kopierede elementer: Ctrl+V"),
        QKeySequence(Qt::CTRL | Qt::Key_V), [this] { runPaste(klipAfterCopy); },
        [this, idle] { return idle() && !funk->registerEmpty(); });
    QAction* slet = add(
        "filbox.slet", tr("Slet"), tr("Slet valgte elementer: Ctrl+D"), QKeySequence(Qt::CTRL | Qt::Key_D),
        [this] { runDelete(true); }, [this, idle] { return idle() && mayDoIt; });
    // The delete command answers both Ctrl+D and the Delete key.
    slet->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_D), QKeySequence(Qt::Key_Delete)});
    add(
        "filbox.sletpermanent", tr("Slet permanent"), tr("Sletter valgte elementer permanent: Shift+Del"),
        QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { runDelete(false); },
        [this, idle] { return idle() && mayDoIt; });
    add(
        "filbox.omdoeb", tr("Omdøb"), tr("Omdøb valgte element: F2"), QKeySequence(Qt::Key_F2),
        [this] { startRename(); }, [this, idle] { return idle() && mayDoIt; });
    add(
        "filbox.nymappe", tr("Ny mappe"), tr("Opret ny mappe: Ctrl+M"), QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] {
            // The new folder's row is opened for editing at once. The flag marks the coming
            // caption edit as naming a new folder.
            const int row = funk->NyMappe(funk->Grundmappe);
            if (row >= 0) {
                nyMappeErOprettet = true;
                m_list->edit(funk->Struktur2()->index(row));
            }
        },
        idle);
    add(
        "filbox.nytekstfil", tr("Ny tekstfil"), tr("Opret ny tekstfil"), {}, [this] { runNewTextFile(); },
        idle);
    add(
        "filbox.markeralt", tr("Marker alt"), tr("Marker alle elementer: Ctrl+A"),
        QKeySequence(Qt::CTRL | Qt::Key_A),
        [this] {
            funk->SelectMapperFiler(1);
            funk->infoStruktur2();
        },
        [this, idle] { return idle() && funk->selectedRows().size() < funk->Struktur2()->rowCount(); });
    add(
        "filbox.markeringen", tr("Marker ingen"), tr("Fjern alle markeringer: Ctrl+I"),
        QKeySequence(Qt::CTRL | Qt::Key_I),
        [this] {
            funk->SelectMapperFiler(2);
            funk->infoStruktur2();
        },
        [this, idle] { return idle() && funk->hasSelection(); });
    add(
        "filbox.inverter", tr("Inverter"), tr("Inverter"), {},
        [this] {
            funk->SelectMapperFiler(3);
            funk->infoStruktur2();
        },
        [this, idle] { return idle() && funk->Struktur2()->rowCount() > 0; });
    add(
        "filbox.toempapirkurv", tr("Tøm papirkurv"), tr("Tøm papirkurv"), {},
        [this] { funk->EmptyRecycleBin(true, funk->Grundmappe); }, idle);
    add(
        "filbox.aabenistifinder", tr("Åben i Stifinder"), tr("Åben aktuelle mappe i Windows Stifinder"), {},
        [this] { m_ctx.platform.shellOpen(funk->Grundmappe); },
        [this] { return !funk->Grundmappe.isEmpty(); });
    add(
        "filbox.visegenskaber", tr("Vis egenskaber"), tr("Vis valgte elements egenskaber"), {},
        [this] {
            if (fileSelected())
                m_info->showFileInfo(funk->Filnavn);
            else
                m_info->showMappeInfo();
        },
        [this] { return funk->hasSelection(); });
    add(
        "filbox.filegenskaber", tr("Filegenskaber"), tr("Vis fil egenskaber"), {},
        [this] { m_info->showFileInfo(funk->Filnavn); }, [this] { return fileSelected(); });
    add(
        "filbox.mappeegenskaber", tr("Mappeegenskaber"), tr("Vis mappe egenskaber"), {},
        [this] { m_info->showMappeInfo(); }, [this] { return funk->hasSelection() && !fileSelected(); });
    add(
        "filbox.drevinformation", tr("Drevinformation"), tr("Vis drevinformation"), {},
        [this] { m_info->showDriveInfo(funk->Grundmappe); }, [] { return true; });
    add(
        "filbox.htmlfilmliste", tr("Html filmliste"),
        tr("Skaber en hjemmeside med valgte film til afspilning"), {}, [this] { runListPage(1); }, file);
    add(
        "filbox.htmlmusikliste", tr("Html musikliste"),
        tr("Skaber en hjemmeside med valgte musik til afspilning"), {}, [this] { runListPage(2); }, file);
    add(
        "filbox.htmlbilledliste", tr("Html billedliste"),
        tr("Skaber en hjemmeside med valgte billeder til afspilning"), {}, [this] { runListPage(3); }, file);
    add(
        "filbox.aabenfunktion", tr("Åben funktion"), tr("Aktiver åben dokument funktionen"), {},
        [this] { setOpenMode(); }, [this] { return boxType == 1; });
    // Adding each action that is in the table at this point, with an id starting "filbox.", to the
    // dock makes its shortcut work while focus is inside the box.
    for (const CommandTable::Entry& e : t.entries())
        if (e.info.id.startsWith(QLatin1String("filbox.")) && e.action)
            addAction(e.action);
}

void Topenfilform::fillKnownFolders(QMenu* menu) {
    auto* recent = menu->addMenu(tr("Seneste mapper"));
    // The recent-folders menu opens a chosen folder with history on.
    new ReopenMenu(
        m_ctx.recentFolders, recent, tr("Ingen mapper"), tr("Seneste mapper"),
        [this](const QString& path) { listFolder(path, true); }, this);
    menu->addAction(tr("Indsæt i Seneste mapper"), this,
                    [this] {
                        const QString g = funk->Grundmappe;
                        // Only an existing folder is stored, always with a trailing slash, so
                        // "/home/a" and "/home/a/" become one entry.
                        if (QFileInfo(g).isDir())
                            m_ctx.recentFolders.InsertItem(g.endsWith(u'/') ? g : g + u'/',
                                                           TReopenFiler::folderCaption(g));
                    })
        ->setToolTip(tr("Indsæt aktuelle mappe i Seneste mapper"));
    menu->addSeparator();
    // history: added to the history; skipSame: nothing when it already is the base folder.
    const auto item = [this](QMenu* m, const QString& caption, std::function<QString()> folder, bool history,
                             bool skipSame) {
        // The folder is looked up when the item is chosen, and an empty result does nothing.
        m->addAction(caption, this, [this, folder, history, skipSame] {
            const QString f = folder();
            if (!f.isEmpty())
                listFolder(f, history, skipSame);
        });
    };
    item(
        menu, tr("OneDrive"), [this] { return funk->GetOneDrive(); }, true, false);
    item(
        menu, tr("Skrivebord"), [this] { return funk->GetMyDesktop(); }, false, false);
    item(
        menu, tr("Dokumenter"), [this] { return funk->GetMyDocuments(); }, true, false);
    item(
        menu, tr("Billeder"), [this] { return funk->GetMyPictures(); }, false, false);
    item(
        menu, tr("Musik"), [this] { return funk->GetMyMusic(); }, false, false);
    item(
        menu, tr("Videoer"), [this] { return funk->GetMyVideo(); }, false, false);
    item(
        menu, tr("Favoritter"), [this] { return funk->GetMyFavorit(); }, true, true);
    item(
        menu, tr("Kontakter"), [this] { return funk->GetMyKontakter(funk->Brugernavn); }, true, true);
    item(
        menu, tr("Overførsler"), [this] { return funk->GetMyDownLoad(funk->Brugernavn); }, true, true);
    item(
        menu, tr("Startmenu"), [this] { return funk->GetStartMenuPrograms(); }, true, true);
    item(
        menu, tr("AppData"), [this] { return funk->GetMyApp(); }, true, true);
    auto* shared = menu->addMenu(tr("Delte mapper"));
    item(
        shared, tr("Dokumenter"), [this] { return funk->GetCommonDocuments(); }, false, false);
    item(
        shared, tr("Billeder"), [this] { return funk->GetCommonPictures(); }, false, false);
    item(
        shared, tr("Musik"), [this] { return funk->GetCommonMusic(); }, false, false);
    item(
        shared, tr("Videoer"), [this] { return funk->GetCommonVideo(); }, false, false);
}

// The menu is rebuilt before each opening and on each button click, so drives that appear or go
// away are listed.
void Topenfilform::fillDriveMenu() {
    m_driveMenu->clear();
    for (const auto& d : funk->makeDrevTekstMenu()) {
        QAction* a = m_driveMenu->addAction(d.caption);
        a->setData(d.root); // the mount point, not parsed back out of the caption
        // Icon number 12 gets the CD drive picture; every other number gets the hard disk.
        a->setIcon(style()->standardIcon(d.icon == 12 ? QStyle::SP_DriveCDIcon : QStyle::SP_DriveHDIcon));
        connect(a, &QAction::triggered, this, [this, root = d.root] { listFolder(root, false); });
    }
}

void Topenfilform::readSettings() {
    SettingsReader r(optFilnavn);
    QString base = funk->homeFolder();
    if (r.exists()) {
        // The values are read in the order gemOpt writes them. The && chain stops at the first
        // field that fails, so later fields keep their current values.
        r.integer(m_width) && r.integer(m_height) && r.integer(m_left) && r.integer(m_top) && r.text(base) &&
            r.flag(indlejret) && r.flag(synlig);
    }
    // The reference's default "C:" and other drive paths mean the home folder here.
    if (base.isEmpty() || !base.startsWith(u'/') || !QFileInfo(base).isDir())
        base = funk->homeFolder();
    funk->Grundmappe = funk->Bibmappe = base;
    resize(m_width, m_height);
    // The stored position is applied only to a floating box; a docked box is placed by the main
    // window.
    if (isFloating())
        move(m_left, m_top);
}

void Topenfilform::gemOpt() const {
    SettingsWriter w;
    // While docked, the position stored from the last floating placement is written back, so
    // docking does not lose the floating position.
    const QRect g = isFloating() ? geometry() : QRect(m_left, m_top, width(), height());
    // The write order must match readSettings: width, height, left, top, base folder, embed flag,
    // visibility.
    w.integer(width())
        .integer(height())
        .integer(g.left())
        .integer(g.top())
        .text(funk->Grundmappe)
        .flag(indlejret)
        .flag(isVisible());
    w.save(optFilnavn);
}

void Topenfilform::placeAndShow() {
    auto& frame = m_ctx.frame;
    // Embedded, the box docks on the right when filboksPlacering is 1 and on the left otherwise,
    // at the stored width.
    if (indlejret) {
        const Qt::DockWidgetArea area =
            m_ctx.options.filboksPlacering == 1 ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
        setFloating(false);
        frame.addDockWidget(area, this);
        frame.resizeDocks({this}, {m_width}, Qt::Horizontal);
    } else {
        // A box not yet in any dock area is added on the left before it is floated.
        if (frame.dockWidgetArea(this) == Qt::NoDockWidgetArea)
            frame.addDockWidget(Qt::LeftDockWidgetArea, this);
        setFloating(true);
        setGeometry(m_left, m_top, m_width, m_height);
    }
    show();
    raise();
}

void Topenfilform::showEvent(QShowEvent* e) {
    QDockWidget::showEvent(e);
    funk->windowVisible = true;
    // The first show lists the base folder; later shows keep the list they have.
    if (opstart) {
        opstart = false;
        funk->makeStruktur2(funk->Grundmappe, true, true);
    }
    m_ctx.commands.scheduleUpdate();
}

bool Topenfilform::eventFilter(QObject* o, QEvent* e) {
    if (o == m_list && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter is handled only when no editor is open on the current row, so it still confirms a
        // rename. The key is consumed even when the entry is not a file, so the view does not
        // handle it a second time.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            !m_list->isPersistentEditorOpen(m_list->currentIndex()) &&
            !m_list->indexWidget(m_list->currentIndex())) {
            if (funk->udfoldFilDirectory() == TGrundfunktioner::Udfold::OpenFile)
                runRediger();
            return true;
        }
    }
    return QDockWidget::eventFilter(o, e);
}

void Topenfilform::listFolder(const QString& folder, bool history, bool skipWhenBase) {
    if (folder.isEmpty())
        return;
    // The path is cleaned before the comparison, so "/home/a/" matches a base folder of "/home/a".
    if (skipWhenBase && QDir::cleanPath(folder) == funk->Grundmappe)
        return;
    funk->makeStruktur2(folder, history, true);
}

void Topenfilform::onDirectoryChange() {
    rebuildPathRow();
    // The process's current folder follows the box, but only when the base folder exists.
    if (QFileInfo(funk->Grundmappe).isDir())
        QDir::setCurrent(funk->Grundmappe);
    m_first->setEnabled(funk->canGoBack());
    m_back->setEnabled(funk->canGoBack());
    m_forward->setEnabled(funk->canGoForward());
    m_last->setEnabled(funk->canGoForward());
    const QString name = funk->Filnavn;
    // In save mode only a selected file's name is copied into the name field, so a name the user
    // typed survives folder changes. In open mode the path field shows the file, or the folder
    // when no file is selected.
    if (boxType == 1) {
        if (!name.isEmpty())
            m_nameField->setText(QFileInfo(name).fileName());
    } else {
        m_pathField->setText(name.isEmpty() ? funk->Bibmappe : name);
    }
    // These cached values drive the enabled checks of copy, cut, delete and rename until the next
    // folder change.
    mayCopy = funk->canCopy();
    mayDoIt = funk->canDoIt();
    emit folderInFocus(findFolder());
    m_ctx.commands.scheduleUpdate();
}

QString Topenfilform::findFolder() const {
    const QString b = funk->Bibmappe;
    // The find box always gets a trailing slash: "/home/a" becomes "/home/a/".
    return b.endsWith(u'/') ? b : b + u'/';
}

void Topenfilform::rebuildPathRow() {
    // Blocking signals keeps removing and adding tabs from reaching the tab handlers. The last
    // tab, the folder itself, is made current.
    const QSignalBlocker block(m_pathRow);
    while (m_pathRow->count() > 0)
        m_pathRow->removeTab(0);
    stiArray.clear();
    for (const auto& p : pathPieces(funk->Grundmappe)) {
        m_pathRow->addTab(p.caption);
        stiArray.append(p.path);
    }
    m_pathRow->setCurrentIndex(m_pathRow->count() - 1);
}

void Topenfilform::afterSelection() {
    funk->infoStruktur2();
}

void Topenfilform::runRediger() {
    const QList<int> rows = funk->selectedRows();
    // With zero or one row selected, the engine's current file is opened. With several rows, each
    // row whose record ID is odd is opened by its own file name.
    if (rows.size() <= 1) {
        openDokument(funk->Filnavn);
        return;
    }
    for (int r : rows) {
        const StrukturRec& rec = funk->Struktur2()->node(r).rec;
        if (rec.ID % 2 == 1)
            openDokument(rec.filnavn);
    }
}

void Topenfilform::openDokument(const QString& aFilename) {
    // Empty names and paths that are not regular files, such as folders, are ignored.
    if (!aFilename.isEmpty() && QFileInfo(aFilename).isFile())
        m_ctx.documents.openwin(aFilename, extensionOf(aFilename));
}

void Topenfilform::updateStrukturer() {
    if (!funk->Grundmappe.isEmpty())
        funk->makeStruktur2(funk->Grundmappe, false, true);
}

void Topenfilform::showResult(const QString& verb, int count) {
    if (count > 0)
        m_ctx.status.showHint(THandlinger::resultLine(verb, count));
}

// After a move that did paste something, the clip mark is cleared, so pasting again copies.
void Topenfilform::runPaste(bool move, const QString& destination) {
    const int n = funk->PasteElementer(move, destination);
    if (n > 0 && move)
        klipAfterCopy = false;
    showResult(move ? tr("Der blev flyttet ") : tr("Der blev indsat "), n);
    m_ctx.commands.scheduleUpdate();
}

void Topenfilform::runDelete(bool toTrash) {
    const int n = funk->DeleteElementer(toTrash);
    // The path tabs are rebuilt when something was deleted.
    if (n > 0)
        rebuildPathRow();
    showResult(tr("Der blev slettet "), n);
}

void Topenfilform::startRename() {
    if (!funk->editSelected())
        return;
    const int row = funk->currentRow();
    // The caption is saved before editing starts, so the old name is known when the edit ends.
    OldNodeTekst = funk->Struktur2()->node(row).caption;
    m_list->edit(funk->Struktur2()->index(row));
}

void Topenfilform::runNewTextFile() {
    // The document-type box, its open button reading "Skab tekstfil" for the while.
    auto* types = m_ctx.frame.findChild<Topenform*>();
    if (!types)
        return;
    const FileTypeList::Entry type = types->chooseType();
    if (type.pattern.isEmpty())
        return;
    // The file name is the type's name plus its pattern without the first character: a pattern
    // such as "*.txt" with the name "Notat" gives "Notat.txt".
    const QString name = type.name + type.pattern.mid(1);
    // A caption from typeliste.txt becomes a file name: the name rule applies.
    if (UserName::check(name) != name) {
        m_ctx.prompter.inform(tr("Navnet kan ikke bruges som filnavn."));
        return;
    }
    // When the file is written, rename starts on the engine's current row.
    if (funk->SkrivTekstfil(name, 0))
        startRename();
}

void Topenfilform::runListPage(int kind) {
    const QString ext = extensionOf(funk->Filnavn);
    // Kind 1 checks for a video file, kind 2 for a music file and kind 3 for a picture. A file of
    // another type goes on unless the user answers No.
    const bool fits = kind == 1   ? erDetEnVideofil(ext)
                      : kind == 2 ? erDetEnMusikfil(ext)
                                  : erDetEnBilledfil(ext);
    if (!fits) {
        const QString tail = kind == 1   ? tr(" en videofil, der kan afspilles i Html-Browser?")
                             : kind == 2 ? tr(" en musikfil, der kan afspilles i Html-Browser?")
                                         : tr(" en billedfil, der kan afspilles i Html-Browser?");
        if (m_ctx.prompter.askSpm({tr("Er filtypen ") + ext + tail}) == Prompter::Answer::No)
            return;
    }
    funk->SkrivTekstfil(ListPages::defaultName(ListPages::Kind(kind)), kind);
}

void Topenfilform::runFileTypeButton() {
    if (funk->Filnavn.isEmpty()) {
        m_ctx.prompter.inform(tr("Der er ikke valgt en fil."));
        return;
    }
    const QString ext = extensionOf(funk->Filnavn);
    // The extension includes its dot, and the help topic drops it: ".js" looks up "js". This list
    // is checked before the picture and text tests.
    static const QStringList informed = {".asp", ".bat", ".html", ".inc", ".js",
                                         ".vbs", ".css", ".wsf",  ".asa", ".rtf"};
    if (informed.contains(ext))
        m_ctx.structures.HelpInfo(QStringLiteral("Information"), ext.mid(1));
    else if (erDetEnBilledfil(ext))
        m_ctx.prompter.inform(tr("Valgte fil er en billedfil."));
    else if (erDetEnTekstfil(ext))
        m_ctx.prompter.inform(tr("Valgte fil er en tekstfil."));
    else
        m_ctx.prompter.inform(tr("Der er ingen information om filtypen."));
}

void Topenfilform::dropOnList(const QList<QString>& paths, bool fromList, int row) {
    if (funk->busy())
        return;
    // A drop from the list needs its drag source folder to still exist. The target folder comes
    // from the row dropped on (-1 outside any row), and the engine decides between moving and
    // copying.
    if (fromList) {
        if (!QFileInfo(sourceDir).isDir())
            return;
        destDir = funk->getFocusFilDirectory(row);
        const bool move = funk->dropMoves(destDir);
        runPaste(move, destDir);
        return;
    }
    // Paths from outside are registered afresh and always copied into the current folder.
    funk->InitRegister();
    for (const QString& p : paths)
        funk->RegisterElements(p);
    if (!funk->registerEmpty())
        runPaste(false);
}

void Topenfilform::dropOnTab(int tab, bool fromList) {
    if (!fromList || tab < 0 || tab >= stiArray.size() || !QFileInfo(sourceDir).isDir() || funk->busy())
        return;
    const QString previous = funk->Grundmappe;
    destDir = stiArray.at(tab);
    // The box first goes to the tab's folder and pastes there. When nothing was pasted it returns
    // to the earlier folder, without a history entry.
    funk->makeStruktur2(destDir, true, true);
    const bool move = funk->dropMoves(destDir);
    const int n = funk->PasteElementer(move, destDir);
    showResult(move ? tr("Der blev flyttet ") : tr("Der blev indsat "), n);
    if (n <= 0)
        funk->makeStruktur2(previous, false, true);
}

void Topenfilform::skiftDir(const QString& fName) {
    // Acts only while the box is shown and the path names an existing file. The list is rebuilt
    // only when the file's folder differs from the base folder.
    if (!isVisible() || !QFileInfo(fName).isFile())
        return;
    const QString folder = QFileInfo(fName).absolutePath();
    if (folder != funk->Grundmappe)
        funk->makeStruktur2(folder, true, false);
    funk->selectFile(QFileInfo(fName).absoluteFilePath());
    m_nameField->setText(QFileInfo(fName).fileName());
    m_pathField->setText(QFileInfo(fName).absoluteFilePath());
}

void Topenfilform::setSaveMode(const QString& proposedName) {
    boxType = 1;
    // The proposed name is kept as the target, and its file name part fills the name field, which
    // replaces the path field in save mode.
    Filnavnet = proposedName;
    setWindowTitle(tr("Gem dokument"));
    m_pathField->hide();
    m_savePanel->show();
    m_nameField->setText(QFileInfo(proposedName).fileName());
    m_ctx.commands.scheduleUpdate();
}

void Topenfilform::setOpenMode() {
    boxType = 0;
    setWindowTitle(tr("Åben dokument"));
    m_savePanel->hide();
    m_pathField->show();
    m_ctx.commands.scheduleUpdate();
}

void Topenfilform::saveDocument() {
    // The name is trimmed, and it is rejected if the name rule would change it. It is joined to
    // the base folder, and the list is refreshed only when the document was saved.
    const QString text = m_nameField->text().trimmed();
    if (text.isEmpty())
        return;
    if (UserName::check(text) != text) {
        m_ctx.prompter.inform(tr("Navnet kan ikke bruges som filnavn."));
        return;
    }
    Twinform* doc = m_ctx.documents.activeDocument();
    if (!doc)
        return;
    Filnavnet = joinPath(funk->Grundmappe, text);
    if (doc->saveUnder(Filnavnet))
        updateStrukturer();
}
