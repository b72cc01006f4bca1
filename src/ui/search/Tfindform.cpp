/*
 * Finds a text in the open documents, and optionally replaces it there, or finds it in the files
 * of a folder, and lists every hit as a row of findis. A search in open documents runs at once
 * through Search::findInEditor. A folder search runs in m_folderSearch, whose batches come back
 * through rowsFound to addRows. Each row stores its hit position and the whole line as item data.
 * Showing a row brings its document forward through FindHost and selects FTekst's length at the
 * stored position. Buttons are CommandTable actions with enable predicates, so every change that
 * affects them calls scheduleUpdate.
 */
#include "ui/search/Tfindform.h"

#include "core/common/BusyCursor.h"
#include "core/editor/Editor.h"
#include "core/editor/FileTypeList.h"
#include "core/search/DocumentFind.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "ui/common/CommandTable.h"
#include "ui/search/FindHost.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data roles on column 0: the hit's character position, stored as qlonglong, and the uncut
// text of the line.
constexpr int kPositionRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;
// Lines longer than this are shown cut around the hit; the row keeps the whole line.
constexpr qsizetype kShownLine = 300;

// Keeps a long line's hit about a third of the way into the shown part and treats column as
// 1-based. Example: a line of 1000 characters with column 500 gives from = 500-1-100 = 399, so
// characters 399 to 698 are shown with a marker at both ends. Column 990 gives 889, which is
// clamped to 700: the last 300 characters, with a marker only in front.
QString shownLine(const QString& line, qsizetype column) {
    if (line.size() <= kShownLine)
        return line;
    const qsizetype from = qBound<qsizetype>(0, column - 1 - kShownLine / 3, line.size() - kShownLine);
    QString out = line.mid(from, kShownLine);
    if (from > 0)
        out.prepend(QChar(0x2026));
    if (from + kShownLine < line.size())
        out.append(QChar(0x2026));
    return out;
}

// Names that contain '/' are paths and are normalised, so that two spellings of one path compare
// equal. Captions of documents that were never saved are compared as they are.
QString cleanDocument(const QString& name) {
    return name.contains(u'/') ? QDir::cleanPath(name) : name;
}

} // namespace

// A tool window that stays on top. Folder-search batches go straight into the list. When the
// search finishes, the count and the enabled state of the commands are refreshed.
Tfindform::Tfindform(FindHost& host, Prompter& prompter, CommandTable& commands, const FileTypeList& types,
                     int selectedType, const QString& optfil_, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_host(host), m_prompter(prompter),
      m_commands(commands), optfil(optfil_) {
    setWindowTitle(tr("Findboksen"));
    setObjectName(QStringLiteral("Tfindform"));
    buildWindow(commands);
    fillFilter(types, selectedType);
    connect(&m_folderSearch, &Search::FolderSearch::rowsFound, this, &Tfindform::addRows);
    connect(&m_folderSearch, &Search::FolderSearch::finished, this, [this] {
        updateCount();
        m_commands.scheduleUpdate();
    });
}

// Stops any running folder search before the widget and its list are torn down.
Tfindform::~Tfindform() {
    m_folderSearch.cancel();
}

void Tfindform::buildWindow(CommandTable& commands) {
    auto* grid = new QGridLayout;
    // NoInsert keeps typed text out of the history when Enter is pressed; only rememberTexts adds
    // entries. The enabled state of the find commands depends on the text, so each edit schedules
    // an update.
    auto makeCombo = [this] {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(30);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        connect(c, &QComboBox::editTextChanged, this, [this] { m_commands.scheduleUpdate(); });
        return c;
    };
    EditFind = makeCombo();
    EditErstat = makeCombo();
    auto label = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    auto button = [this](QAction* a, const QString& text = {}) {
        auto* b = new QToolButton(this);
        // The button shows the action's icon text, which may differ from the menu caption.
        a->setIconText(text.isEmpty() ? a->text() : text);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    // Every button is a Box-scoped command with the id "find.<id>", no shortcut and this widget as
    // owner. The optional predicate decides whether the command is enabled.
    auto add = [&](const char* id, const QString& caption, const QString& hint, std::function<void()> run,
                   std::function<bool()> enabled = {}) {
        return commands.add(
            {QStringLiteral("find.") + QLatin1String(id), caption, hint, {}, CommandScope::Box}, this,
            std::move(run), std::move(enabled));
    };
    auto findText = [this] {
        return !EditFind->currentText().isEmpty();
    };
    auto hasRows = [this] {
        return findis->topLevelItemCount() > 0;
    };
    auto hasSelection = [this] {
        return findis->currentItem() != nullptr;
    };

    // clear() on an editable combo also empties the edit line, so the current text is put back.
    // Only the history list goes.
    QAction* clearFind = add("rydfind", QStringLiteral("#"), tr("Ryd find- listen"), [this] {
        const QString keep = EditFind->currentText();
        EditFind->clear();
        EditFind->setEditText(keep);
    });
    QAction* clearReplace = add("rydErstat", QStringLiteral("#"), tr("Ryd erstat-listen"), [this] {
        const QString keep = EditErstat->currentText();
        EditErstat->clear();
        EditErstat->setEditText(keep);
    });
    grid->addWidget(label(tr("Søg efter"), EditFind), 0, 0);
    grid->addWidget(EditFind, 0, 1);
    grid->addWidget(button(clearFind), 0, 2);
    grid->addWidget(label(tr("Erstat med"), EditErstat), 1, 0);
    grid->addWidget(EditErstat, 1, 1);
    grid->addWidget(button(clearReplace), 1, 2);

    Check1 = new QCheckBox(tr("Kun hele ord"), this);
    Check2 = new QCheckBox(tr("Forskel på store og små bogstaver"), this);
    undermappeCheck = new QCheckBox(tr("Medtag undermapper"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2->setObjectName(QStringLiteral("Check2"));
    undermappeCheck->setObjectName(QStringLiteral("undermappeCheck"));
    auto* checks = new QHBoxLayout;
    checks->addWidget(Check1);
    checks->addWidget(Check2);
    checks->addWidget(undermappeCheck);
    checks->addStretch();
    grid->addLayout(checks, 2, 1, 1, 2);

    filterBoks = new QComboBox(this);
    filtyperCheck = new QCheckBox(this);
    filterBoks->setObjectName(QStringLiteral("filterBoks"));
    filtyperCheck->setObjectName(QStringLiteral("filtyperCheck"));
    filtyperCheck->setToolTip(tr("Søg i alle filtyper: *.*"));
    filtyperCheck->setStatusTip(filtyperCheck->toolTip());
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterBoks, 1);
    filterRow->addWidget(filtyperCheck);
    grid->addWidget(label(tr("Filtype filter"), filterBoks), 3, 0);
    grid->addLayout(filterRow, 3, 1, 1, 2);

    dirEdit = new QLineEdit(this);
    dirEdit->setReadOnly(true);
    QAction* folder =
        add("mappe", QStringLiteral("..."), tr("Vælg mappe der skal søges i"), [this] { chooseFolder(); });
    grid->addWidget(label(tr("Søgemappe"), dirEdit), 4, 0);
    grid->addWidget(dirEdit, 4, 1);
    grid->addWidget(button(folder), 4, 2);

    // Finding and replacing in open documents needs a text and at least one open document. The
    // folder command needs only a text here; FindSD checks the folder when it runs.
    QAction* findOpen = add(
        "findAabne", tr("Find i åbne dokumenter"), tr("Find i åbne dokumenter"), [this] { Find(false); },
        [this, findText] { return findText() && !m_host.documents().isEmpty(); });
    QAction* replaceOpen = add(
        "erstatAabne", tr("Erstat i åbne dokumenter"), tr("Erstat i åbne dokumenter"), [this] { Find(true); },
        [this, findText] { return findText() && !m_host.documents().isEmpty(); });
    QAction* findFolder = add(
        "findMappe", tr("Find i bibliotek"), tr("Find i alle filer i valgte bibliotek"),
        [this] { FindSD(false); }, findText);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(button(findOpen));
    searchRow->addWidget(button(replaceOpen));
    searchRow->addWidget(button(findFolder, tr("Find i mappe")));
    searchRow->addStretch();

    findis = new QTreeWidget(this);
    findis->setColumnCount(3);
    findis->setHeaderLabels({tr("Dokument"), tr("Position"), tr("Tekst")});
    findis->setRootIsDecorated(false);
    findis->setUniformRowHeights(true);
    findis->setAllColumnsShowFocus(true);
    findis->setSelectionMode(QAbstractItemView::SingleSelection);
    findis->header()->setStretchLastSection(true);
    findis->setColumnWidth(0, 260);
    findis->setColumnWidth(1, 70);
    // A double-click does the same as the "Vis valgte" command.
    connect(findis, &QTreeWidget::itemDoubleClicked, this, [this] { showSelected(); });
    connect(findis, &QTreeWidget::currentItemChanged, this, [this] { m_commands.scheduleUpdate(); });

    QAction* show = add(
        "visValgte", tr("Vis valgte"), tr("Vis den i listen valgte fil"), [this] { showSelected(); },
        hasSelection);
    QAction* all = add(
        "aabenAlle", tr("Åben alle"), tr("Åben alle i listen viste dokumenter"), [this] { openAll(); },
        hasRows);
    QAction* remove = add(
        "fjernValgte", tr("Fjern valgte"), tr("Fjern det i listen valgte element"),
        [this] { removeSelected(); }, hasSelection);
    QAction* clear = add(
        "sletAlt", tr("Slet alt"), tr("Fjern alle fundne elementer"), [this] { clearAll(); }, hasRows);
    // Inside its own initializer the name close already means the QAction* being declared, so the
    // widget's close() has to be called through this.
    QAction* close = add("luk", tr("Luk"), tr("Luk"), [this] { this->close(); });
    QAction* info = add("information", tr("Information"), tr("Information"), [this] {
        m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Findboksen"));
    });

    countdis = new QLabel(QStringLiteral("0"), this);
    countdis->setObjectName(QStringLiteral("countdis"));
    auto* bottom = new QHBoxLayout;
    for (QAction* a : {show, all, remove, clear})
        bottom->addWidget(button(a));
    bottom->addStretch();
    bottom->addWidget(new QLabel(tr("Fundne:"), this));
    bottom->addWidget(countdis);
    bottom->addSpacing(12);
    bottom->addWidget(button(info));
    bottom->addWidget(button(close));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(searchRow);
    layout->addWidget(findis, 1);
    layout->addLayout(bottom);
    resize(760, 520);
}

// Only entries marked shown are listed. m_masks grows in step with filterBoks, so an index means
// the same entry in both. A selectedType outside the filled range selects the first entry. An
// empty list leaves no selection, and folderMask then uses "*.*".
void Tfindform::fillFilter(const FileTypeList& types, int selectedType) {
    filterBoks->clear();
    m_masks.clear();
    for (const FileTypeList::Entry& e : types.entries()) {
        if (!e.shown)
            continue;
        filterBoks->addItem(e.name + QStringLiteral(" (") + e.pattern + u')');
        m_masks.append(e.pattern);
    }
    if (filterBoks->count() > 0)
        filterBoks->setCurrentIndex(selectedType >= 0 && selectedType < filterBoks->count() ? selectedType
                                                                                            : 0);
}

void Tfindform::selectFileType(int index) {
    if (index >= 0 && index < filterBoks->count())
        filterBoks->setCurrentIndex(index);
}

// The refill starts at entry 0 and then looks for the previous caption without regard to case. If
// that caption is gone, the first entry stays selected.
void Tfindform::refillFileTypes(const FileTypeList& types) {
    const QString before = filterBoks->currentText();
    fillFilter(types, 0);
    const int i = filterBoks->findText(before, Qt::MatchFixedString); // ignoring case
    if (i >= 0)
        filterBoks->setCurrentIndex(i);
}

// The first call reads the saved place and the subfolder flag. If no folder was handed in through
// setMappe before then, the active document's folder is taken.
void Tfindform::showBox() {
    if (opstart) {
        opstart = false;
        readOptions();
        if (Mappe.isEmpty())
            setMappe(m_host.startFolder());
    }
    show();
    raise();
    activateWindow();
    EditFind->setFocus();
}

// The values are read in the order GemOpt writes them: top, left, then the subfolder flag. The
// window moves only when both numbers are read.
void Tfindform::readOptions() {
    SettingsReader r(optfil);
    int top = 0, left = 0;
    if (r.integer(top) && r.integer(left))
        move(left, top);
    bool sub = false;
    if (r.flag(sub))
        undermappeCheck->setChecked(sub);
}

void Tfindform::GemOpt() {
    if (opstart)
        return; // never shown: the stored place stays as it was
    SettingsWriter w;
    w.integer(y()).integer(x()).flag(undermappeCheck->isChecked());
    w.save(optfil);
}

// An empty folder is ignored and the old one stays. Otherwise exactly one trailing '/' is assured;
// for example "/home/x" becomes "/home/x/".
void Tfindform::setMappe(const QString& folder) {
    if (folder.isEmpty())
        return;
    Mappe = folder.endsWith(u'/') ? folder : folder + u'/';
    dirEdit->setText(Mappe);
}

// Each non-empty text that is not yet in its combo's history, compared with case, is added. The
// edit text is set again so that the typed text stays shown.
void Tfindform::rememberTexts() {
    for (QComboBox* c : {EditFind, EditErstat}) {
        const QString t = c->currentText();
        if (!t.isEmpty() && c->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
            c->addItem(t);
            c->setEditText(t);
        }
    }
}

Search::TextMatcher Tfindform::matcher() const {
    return Search::TextMatcher(FTekst, {Check1->isChecked(), Check2->isChecked()});
}

// "*.*" is used when the all-types box is checked or no valid entry is selected. Otherwise the
// selected entry's pattern is used.
QString Tfindform::folderMask() const {
    const int i = filterBoks->currentIndex();
    if (filtyperCheck->isChecked() || i < 0 || i >= m_masks.size())
        return QStringLiteral("*.*");
    return m_masks.at(i);
}

// Runs at once on the UI thread under a busy cursor. Rows from an earlier search, including a
// running folder search, are cleared first. Documents without an editor are skipped. The
// replacement text is passed only when ReplaceF is set.
void Tfindform::Find(bool ReplaceF) {
    if (EditFind->currentText().isEmpty())
        return; // nothing, the old rows stay
    rememberTexts();
    clearRows();
    FTekst = EditFind->currentText();
    RTekst = EditErstat->currentText();
    const BusyCursor busy;
    const Search::TextMatcher m = matcher();
    Search::FindRows rows;
    for (const FindHost::Document& d : m_host.documents())
        if (d.editor)
            Search::findInEditor(*d.editor, d.name, m, ReplaceF ? &RTekst : nullptr, rows);
    addRows(rows);
    if (ReplaceF)
        FTekst = RTekst; // showing a hit selects the replacement
    updateCount();
    m_commands.scheduleUpdate();
}

// Nothing happens unless Mappe is an existing folder and there is a text to find. The search then
// runs in m_folderSearch, and its rows arrive later through rowsFound.
void Tfindform::FindSD(bool ReplaceF) {
    if (!QFileInfo(Mappe).isDir() || EditFind->currentText().isEmpty())
        return;
    clearRows();
    FTekst = EditFind->currentText();
    RTekst = EditErstat->currentText();
    rememberTexts();
    Search::FolderSearch::Request request;
    // cleanPath drops the trailing '/' that setMappe adds.
    request.folder = QDir::cleanPath(Mappe);
    request.mask = folderMask();
    request.recursive = undermappeCheck->isChecked();
    request.matcher = matcher();
    request.replace = ReplaceF;
    request.replacement = RTekst;
    m_folderSearch.start(request);
    if (ReplaceF)
        FTekst = RTekst;
    // Shows the cleared count of 0 at once; the batches and the finished signal update it as rows
    // arrive.
    updateCount();
}

// The list shows a shortened line, while kLineRole keeps the whole one. The position is stored as
// data so it can be read back without parsing the column text.
QTreeWidgetItem* Tfindform::makeItem(const Search::FindRow& row) const {
    auto* item = new QTreeWidgetItem;
    item->setText(0, row.document);
    item->setText(1, QString::number(row.position));
    item->setText(2, shownLine(row.text, row.column));
    item->setData(0, kPositionRole, qlonglong(row.position));
    item->setData(0, kLineRole, row.text);
    return item;
}

// Adds one row directly, outside a search, and updates the count.
void Tfindform::InsertInDis(const QString& Dname, const QString& Tekst, qsizetype Pos, qsizetype column) {
    findis->addTopLevelItem(makeItem({Dname, Pos, 0, column, Tekst}));
    updateCount();
}

// Each batch is inserted with one call rather than row by row.
void Tfindform::addRows(const Search::FindRows& rows) {
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const Search::FindRow& r : rows)
        items.append(makeItem(r));
    findis->addTopLevelItems(items);
    updateCount();
    m_commands.scheduleUpdate();
}

int Tfindform::count() const {
    return findis->topLevelItemCount();
}

void Tfindform::updateCount() {
    countdis->setText(QString::number(count()));
}

// The running search is cancelled before the list is cleared, so no batch from the old search
// lands in the new list.
void Tfindform::clearRows() {
    m_folderSearch.cancel();
    findis->clear();
    updateCount();
}

// An existing file goes to the open dispatcher, which brings it to the front if it is already
// open. Any other name is taken as a document caption.
bool Tfindform::bringForward(const QString& document) {
    if (QFileInfo(document).isFile()) {
        m_host.openFile(document);
        return true;
    }
    return m_host.activateCaption(document);
}

void Tfindform::selectHit(const QString& document, qsizetype position) {
    // Only in the row's own document: the dispatcher may have refused the file or handed it to
    // another program, and then the active document is another one.
    if (cleanDocument(m_host.activeName()) != cleanDocument(document))
        return;
    Editor* e = m_host.activeEditor();
    if (!e)
        return;
    // The start is clamped to the editor's length, and the selection is cut at the end of the
    // text. Example: length 100, position 98 and FTekst of 5 characters give start 98 with length
    // 2.
    const int start = int(qBound<qsizetype>(0, position, qsizetype(e->length())));
    e->setSelection(start, int(qMin<qsizetype>(FTekst.size(), qsizetype(e->length() - start))));
    e->setFocus();
    m_host.showPosition();
}

// A row whose document can be neither opened nor found by caption is removed from the list instead
// of being shown.
void Tfindform::showSelected() {
    QTreeWidgetItem* item = findis->currentItem();
    if (!item)
        return;
    const QString document = item->text(0);
    const qsizetype position = item->data(0, kPositionRole).toLongLong();
    if (!bringForward(document)) {
        delete item;
        updateCount();
        m_commands.scheduleUpdate();
        return;
    }
    selectHit(document, position);
}

// Walks the rows in list order and brings each document forward. It stops at the first row that
// fails, and that row is deleted. Every bringForward changes the active document, so the hit is
// selected only in the last document brought forward.
void Tfindform::openAll() {
    QString lastDocument;
    qsizetype lastPosition = -1;
    for (int i = 0; i < findis->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = findis->topLevelItem(i);
        const QString document = item->text(0);
        if (!bringForward(document)) {
            delete item;
            break;
        }
        lastDocument = document;
        lastPosition = item->data(0, kPositionRole).toLongLong();
    }
    updateCount();
    m_commands.scheduleUpdate();
    if (lastPosition >= 0)
        selectHit(lastDocument, lastPosition);
}

void Tfindform::removeSelected() {
    // With no current item this deletes a null pointer, which does nothing, and only the count is
    // refreshed.
    delete findis->currentItem();
    updateCount();
    m_commands.scheduleUpdate();
}

// Empties the rows and both edit lines; the history lists of both combos stay.
void Tfindform::clearAll() {
    clearRows();
    EditFind->setEditText(QString());
    EditErstat->setEditText(QString());
    m_commands.scheduleUpdate();
}

// A cancelled dialog returns an empty name, and the current folder stays.
void Tfindform::chooseFolder() {
    const QString chosen = m_prompter.chooseFolder(tr("Vælg søgebibliotek"), Mappe);
    if (!chosen.isEmpty())
        setMappe(chosen);
}

// Escape cancels a running folder search and is consumed. When no search runs, the key goes to the
// default handling.
void Tfindform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && m_folderSearch.isRunning()) {
        m_folderSearch.cancel();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
