/*
 * Runs a floating bookmark box that lists bookmarks taken from selections in the open documents
 * and jumps back to them. The BookmarkList member holds the rows and the selected index. Every
 * change goes through that list first, and refresh then rebuilds the tree from it. The box's
 * geometry and two checkboxes are read from bookmarkOpt.txt in the constructor and written back by
 * saveSettings in the same order. The saved list itself lives in bookmarkliste.txt.
 */
#include "ui/notebooks/TbmForm.h"

#include "core/editor/Editor.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString optFile = QStringLiteral("bookmarkOpt.txt");

// A small coloured square with a letter for each kind of document.
QIcon kindIcon(const QString& kind) {
    // Icons are built once per kind name and then served from this cache.
    static QHash<QString, QIcon> cache;
    if (cache.contains(kind))
        return cache.value(kind);
    static const QHash<QString, QPair<QColor, QString>> look{
        {QStringLiteral("rtf"), {QColor(0x80, 0x40, 0xc0), QStringLiteral("R")}},
        {QStringLiteral("vbs"), {QColor(0x20, 0x60, 0xc0), QStringLiteral("V")}},
        {QStringLiteral("js"), {QColor(0xd0, 0xa0, 0x00), QStringLiteral("J")}},
        {QStringLiteral("html"), {QColor(0xe0, 0x50, 0x20), QStringLiteral("H")}},
        {QStringLiteral("css"), {QColor(0x20, 0x90, 0xd0), QStringLiteral("C")}},
        {QStringLiteral("bat"), {QColor(0x40, 0x40, 0x40), QStringLiteral("B")}},
        {QStringLiteral("ps1"), {QColor(0x10, 0x30, 0x80), QStringLiteral("P")}},
        {QStringLiteral("txt"), {QColor(0x70, 0x70, 0x70), QStringLiteral("T")}},
        {QStringLiteral("pas"), {QColor(0x00, 0x80, 0x40), QStringLiteral("D")}},
        {QStringLiteral("other"), {QColor(0xa0, 0xa0, 0xa0), QStringLiteral("?")}},
    };
    // An unknown kind takes the "other" look, but it is cached under its own name.
    const auto l = look.value(kind, look.value(QStringLiteral("other")));
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // A 14 by 14 square inset one pixel in a 16 by 16 transparent pixmap, with the letter in white
    // bold 11-pixel type centred on it.
    p.fillRect(1, 1, 14, 14, l.first);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, l.second);
    p.end();
    cache.insert(kind, QIcon(pm));
    return cache.value(kind);
}

} // namespace

TbmForm::TbmForm(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setObjectName(QStringLiteral("TbmForm"));
    setWindowTitle(tr("Bogmærker"));
    auto* lay = new QVBoxLayout(this);
    m_view = new QTreeWidget(this);
    m_view->setRootIsDecorated(false);
    // The first, untitled column holds the kind icon and the bookmark's number.
    m_view->setHeaderLabels({QString(), tr("Dokument"), tr("Position"), tr("Tekst")});
    m_view->header()->setSectionResizeMode(QHeaderView::Interactive);
    lay->addWidget(m_view, 1);
    m_buttons = new QHBoxLayout;
    lay->addLayout(m_buttons);
    auto* boxes = new QHBoxLayout;
    m_loadAtStart = new QCheckBox(tr("Hent listen ved opstart"), this);
    m_cleanFirst = new QCheckBox(tr("Rens listen før Hent"), this);
    boxes->addWidget(m_loadAtStart);
    boxes->addWidget(m_cleanFirst);
    boxes->addStretch(1);
    lay->addLayout(boxes);
    connect(m_view, &QTreeWidget::currentItemChanged, this, [this] {
        // Keeps the list's selected index in step with the tree. No current item gives -1.
        m_list.select(m_view->indexOfTopLevelItem(m_view->currentItem()));
        m_ctx.commands.scheduleUpdate();
    });
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this] { showSelected(); });

    SettingsReader r(m_ctx.workspace.option(optFile));
    // Defaults used when the settings file is missing: 520 by 300 at (100, 100), with both boxes
    // unchecked.
    int top = 100, left = 100, w = 520, h = 300;
    bool clean = false, atStart = false;
    if (r.exists()) {
        // The file stores top before left, which matches the y-then-x order in saveSettings.
        r.integer(top);
        r.integer(left);
        r.integer(w);
        r.integer(h);
        r.flag(clean);
        r.flag(atStart);
    }
    // The size is held to at least 200 by 120, so an empty or damaged entry cannot make the box
    // vanish.
    setGeometry(left, top, qMax(200, w), qMax(120, h));
    m_cleanFirst->setChecked(clean);
    m_loadAtStart->setChecked(atStart);
    // Loads at start only when the option is set and a saved list exists.
    if (atStart && QFileInfo::exists(listFile()))
        loadList();
}

QString TbmForm::listFile() const {
    return m_ctx.workspace.option(QStringLiteral("bookmarkliste.txt"));
}

void TbmForm::installCommands() {
    CommandTable& t = m_ctx.commands;
    QMenu* menu = m_ctx.menu(MainMenu::Programelementer);
    QAction* add = t.add(
        {QStringLiteral("bogmaerker.indsaet"), tr("Indsæt bogmærke"),
         tr("Indsæt valgte tekst  som bogmærke : Ctrl+M"), QKeySequence(tr("Ctrl+M")),
         CommandScope::Document},
        nullptr, [this] { addBookmark(); }, [this] { return m_ctx.documents.activeEditor(); });
    QAction* open = t.add(
        {QStringLiteral("bogmaerker.vis"),
         tr("Bogmærker"),
         tr("Åben bogmærkeboksen"),
         {},
         CommandScope::Global},
        nullptr,
        [this] {
            show();
            raise();
        },
        [this] { return !isVisible(); });
    QAction* showMain = t.add(
        {QStringLiteral("bogmaerker.visvalgte"), tr("Vis valgte bogmærke"),
         tr("Vis sidst valgte eller indsatte bogmærke: Ctrl+D"), QKeySequence(tr("Ctrl+D")),
         CommandScope::Document},
        nullptr, [this] { showSelected(); }, [this] { return m_list.selected() >= 0; });
    if (menu)
        menu->addActions({add, open, showMain});

    const auto box = [&](const char* id, const QString& caption, const QString& hint, QKeySequence keys,
                         std::function<void()> run, std::function<bool()> enabled) {
        // Box-scoped commands are owned by the form, and each one gets a tool button in the button
        // row.
        QAction* a = t.add({QString::fromLatin1(id), caption, hint, keys, CommandScope::Box}, this,
                           std::move(run), std::move(enabled));
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        m_buttons->addWidget(b);
        return a;
    };
    box(
        "bogmaerker.visboks", tr("Vis valgte"), tr("Vis valgte bogmærke i dokumentet: Ctrl+Alt+D"),
        QKeySequence(tr("Ctrl+Alt+D")), [this] { showSelected(); },
        [this] { return m_list.selected() >= 0; });
    box(
        "bogmaerker.gem", tr("Gem listen"), tr("Gem bogmærkelisten til senere brug: Ctrl+R"),
        QKeySequence(tr("Ctrl+R")), [this] { saveList(); }, [this] { return m_list.changed(); });
    box(
        "bogmaerker.hent", tr("Hent listen"), tr("Hent den gemte liste: Ctrl+H"), QKeySequence(tr("Ctrl+H")),
        [this] { loadList(); }, [this] { return QFileInfo::exists(listFile()); });
    box(
        "bogmaerker.slet", tr("Slet valgte"), tr("Slet valgte bogmærke"), {}, [this] { deleteSelected(); },
        [this] { return m_list.selected() >= 0; });
    box(
        "bogmaerker.sletalle", tr("Slet alle"), tr("Slet alle bogmærker"), {}, [this] { deleteAll(); },
        [this] { return m_list.count() > 1; });
    box("bogmaerker.info", tr("Information"), QString(), {},
        [this] { m_ctx.structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Bogmærker")); },
        {});
    box("bogmaerker.luk", tr("Luk"), QString(), {}, [this] { hide(); }, {});
    m_buttons->addStretch(1);
}

void TbmForm::refresh() {
    const int selected = m_list.selected();
    // Blocks the tree's signals while it is rebuilt, because clearing would otherwise report no
    // current item and reset the list's selection to -1.
    const QSignalBlocker block(m_view);
    m_view->clear();
    for (const Bookmark& b : m_list.rows()) {
        auto* it = new QTreeWidgetItem(m_view, {b.number, b.document, QString::number(b.position),
                                                QString(b.text).replace(u'\n', u' ')});
        it->setIcon(0, kindIcon(BookmarkList::iconKind(b.document)));
    }
    // Restores the selection that was held before the rebuild. Signals are still blocked here, so
    // selectRow sets the list's index itself.
    selectRow(selected);
    m_ctx.commands.scheduleUpdate();
}

void TbmForm::selectRow(int row) {
    m_list.select(row);
    m_view->setCurrentItem(row >= 0 ? m_view->topLevelItem(row) : nullptr);
}

void TbmForm::addBookmark() {
    Editor* e = m_ctx.documents.activeEditor();
    if (!e)
        return;
    // The bookmark records the active file, the selection start and the selected text.
    m_list.add(m_ctx.documents.activeFile(), e->selectionStart(), e->selectedText());
    refresh();
}

void TbmForm::showSelected() {
    const int row = m_list.selected();
    if (row < 0)
        return;
    // Taken as a copy, because removeAt below can change the rows.
    const Bookmark bm = m_list.rows().at(row);
    bool deleted = false;
    if (!bm.document.isEmpty() && QFileInfo(bm.document).isFile()) {
        Twinform* found = nullptr;
        for (Twinform* d : m_ctx.documents.documents())
            if (d && d->Filnavn == bm.document)
                found = d;
        if (found)
            m_ctx.documents.activate(found);
        else
            m_ctx.documents.openwin(bm.document);
        // Only the window that holds the bookmark's file is touched.
        Editor* e = m_ctx.documents.activeEditor();
        // Selects the bookmark only when the now-active file really is the bookmark's document and
        // the list can place it in the editor.
        if (e && m_ctx.documents.activeFile() == bm.document && BookmarkList::selectInEditor(*e, bm)) {
            if (Twinform* d = m_ctx.documents.activeDocument()) {
                d->show();
                d->XYinfo();
            }
            e->setFocus();
        }
    } else {
        // A bookmark whose document is empty or no longer a file is removed instead of shown.
        m_list.removeAt(row);
        deleted = true;
        if (m_list.count() == 0) {
            // When the last bookmark has gone there is nothing to select afterwards, so only the
            // view is rebuilt.
            refresh();
            return;
        }
    }
    // The list picks the next selection from the shown row, and it is told whether that row was
    // just removed.
    m_list.selectAfterShow(row, deleted);
    refresh();
}

void TbmForm::saveList() {
    QString error;
    if (!m_list.save(listFile(), &error))
        m_ctx.prompter.error(error);
    m_ctx.commands.scheduleUpdate();
}

void TbmForm::loadList() {
    QString problem;
    m_list.load(listFile(), m_cleanFirst->isChecked(), &problem);
    refresh();
    // Any problem is reported after the refresh, so the box already shows whatever was loaded.
    if (!problem.isEmpty())
        m_ctx.prompter.error(problem);
}

void TbmForm::deleteSelected() {
    m_list.removeAt(m_list.selected());
    refresh();
}

void TbmForm::deleteAll() {
    m_list.clear();
    refresh();
}

void TbmForm::saveSettings() {
    SettingsWriter w;
    // The values are written in the same order that the constructor reads them back: top, left,
    // width, height, then the two flags.
    w.integer(y()).integer(x()).integer(width()).integer(height());
    w.flag(m_cleanFirst->isChecked()).flag(m_loadAtStart->isChecked());
    QString error;
    if (!w.save(m_ctx.workspace.option(optFile), &error))
        m_ctx.prompter.error(error);
}
