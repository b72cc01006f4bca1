/*
 * Builds the check tool window with two tabs. The tree page reads the active editor's document
 * through the host's Tinfotag into a StructureModel tree and runs checks whose findings appear as
 * node texts. The edit page loads list and attribute files into a memo, saves them, and restores
 * one or all of them from backup copies. Reading and checks run inside whileBusy, which lends
 * Tinfotag's progress callback to the progress bar and disables the command buttons. m_strukturNo
 * records which document was read, so visiting a node first brings that document back. The memo's
 * modified flag and m_loadedFile drive the Gem and Hent buttons, and askSaveChanged guards every
 * load and the close.
 */
#include "ui/html/Tkontrolform.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "ui/html/HtmlHost.h"
#include "ui/html/StructureModel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Geometry used when kontrol.txt is absent. loadSettings raises width and height to the minimum
// size, so 260 x 370 becomes 285 x 370.
constexpr int defaultTop = 100;
constexpr int defaultLeft = 100;
constexpr int defaultWidth = 260;
constexpr int defaultHeight = 370;

// The message shown for each failed save, copy or reread on the edit page.
QString usedText() {
    return QCoreApplication::translate("Tkontrolform", "Der opstod en uventet fejl.\rMåske er filen i brug.");
}

// Copies a file over another atomically; the old file stays when the copy fails.
bool copyOver(const QString& from, const QString& to) {
    // If the source can't be opened, the target is not touched and false is returned. Otherwise
    // the result is TextFile::write's.
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    return TextFile::write(to, in.readAll());
}
} // namespace

Tkontrolform::Tkontrolform(HtmlHost& host, QWidget* parent) : QWidget(parent, Qt::Tool), m_host(host) {
    setObjectName(QStringLiteral("Tkontrolform"));
    setWindowTitle(tr("Kontrolboksen"));
    // The minimum is set before loadSettings so that stored or default sizes are clamped against
    // it.
    setMinimumSize(285, 361);
    build();
    loadSettings();
}

Tkontrolform::~Tkontrolform() {
    // The model points into Tinfotag's structure, which may outlive the box or not.
    m_model->setStructure(nullptr);
}

void Tkontrolform::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    // ---- the tree page ----
    auto* treePage = new QWidget(m_pages);
    auto* tl = new QVBoxLayout(treePage);
    tl->setContentsMargins(2, 2, 2, 2);
    tl->setSpacing(2);
    // Buttons made here join m_commandButtons, which setBusy disables during a read or check. The
    // list and file buttons made further down are not in that list and stay enabled.
    auto addButton = [this, treePage](const char* name, const QString& text, const QString& hint,
                                      auto&& run) -> QPushButton* {
        auto* b = new QPushButton(text, treePage);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, run);
        m_commandButtons.append(b);
        return b;
    };
    auto* top = new QGridLayout;
    top->setSpacing(2);
    top->addWidget(addButton("readHtmlKnap", tr("Indlæs"),
                             tr("Indlæs aktuelle side: Genindlæs struktur efter forandringer"),
                             [this] { Indlaes(); }),
                   0, 0);
    top->addWidget(
        addButton("treeUdfoldKnap", tr("Udfold"), tr("Udfold hele strukturen"), [this] { expandTree(); }), 0,
        1);
    top->addWidget(addButton("treeSammenfoldKnap", tr("Sammenfold"), tr("Sammenfold hele strukturen"),
                             [this] { m_tree->collapseAll(); }),
                   0, 2);
    tl->addLayout(top);

    using C = HtmlStructure::Check;
    auto* checks = new QGridLayout;
    checks->setSpacing(2);
    checks->addWidget(addButton("ukendteKoderKnap", tr("Ukendte koder"),
                                tr("Kontroller for ukendte koder: Genindlæs struktur efter forandringer"),
                                [this] { runCheck(C::UnknownCodes); }),
                      0, 0);
    checks->addWidget(
        addButton("ukendteAttributterKnap", tr("Ukendte attributter"),
                  tr("Kontroller for ukendte attributter: Genindlæs struktur efter forandringer"),
                  [this] { runCheck(C::UnknownAttributes); }),
        0, 1);
    checks->addWidget(addButton("msKnap", tr("Manglende slutkoder"),
                                tr("Kontroller manglende slutkoder: Genindlæs struktur efter forandringer"),
                                [this] { runCheck(C::MissingEndCodes); }),
                      1, 0);
    checks->addWidget(
        addButton("fmSlutkoderKnap", tr("For mange slutkoder"),
                  tr("Kontroller for for mange slutkoder: Genindlæs struktur efter forandringer "),
                  [this] { runCheck(C::TooManyEndCodes); }),
        1, 1);
    checks->addWidget(addButton("readAttributterKnap", tr("Attributter"),
                                tr("Vis kodernes attributter: Genindlæs struktur efter forandringer"),
                                [this] { runCheck(C::Attributes); }),
                      2, 0);
    checks->addWidget(addButton("infoKnap", tr("Information"), tr("Information: Kontrolboksen"),
                                [this] {
                                    m_host.HelpInfo(QStringLiteral("Information"),
                                                    QStringLiteral("Kontrolboksen"));
                                }),
                      2, 1);
    tl->addLayout(checks);

    // The model starts empty. The tree shows nothing until Indlaes gives it a structure.
    m_model = new StructureModel(this);
    m_tree = new QTreeView(treePage);
    m_tree->setObjectName(QStringLiteral("strukturTree"));
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the one section sized to its contents and not stretched, long node texts stay on one
    // line and the view scrolls sideways.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    // The filter lets Return and Enter in the tree visit the current node, the same as a click.
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { visitNode(m_model->nodeOf(i)); });
    tl->addWidget(m_tree, 1);

    m_progress = new QProgressBar(treePage);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(12);
    tl->addWidget(m_progress);
    m_status = new QLabel(treePage);
    m_status->setObjectName(QStringLiteral("statusText"));
    m_status->setWordWrap(true);
    tl->addWidget(m_status);
    m_pages->addTab(treePage, tr("Kontrol"));

    // ---- "Rediger filer" ----
    auto* editPage = new QWidget(m_pages);
    auto* el = new QVBoxLayout(editPage);
    el->setContentsMargins(2, 2, 2, 2);
    m_editPages = new QTabWidget(editPage);

    auto* htmlPage = new QWidget(m_editPages);
    auto* hl = new QVBoxLayout(htmlPage);
    hl->setContentsMargins(2, 2, 2, 2);
    hl->setSpacing(2);
    auto* listButtons = new QGridLayout;
    listButtons->setSpacing(2);
    // Each entry becomes one grid row. The ListFile is copied into f so that every lambda loads
    // its own list.
    const struct {
        const char* name;
        QString text;
        ListFile file;
    } lists[] = {{"medSlutkoderKnap", tr("Koder med slutkoder"), ListFile::MedSlutkode},
                 {"udenSlutkoderKnap", tr("Koder uden slutkoder"), ListFile::UdenSlutkode},
                 {"ekskluderetKnap", tr("Koder der ikke medtages i strukturen"), ListFile::Ekskluderet},
                 {"boleanKnap", tr("Attributter af bolean-type"), ListFile::Undtagelser}};
    int i = 0;
    for (const auto& l : lists) {
        auto* b = new QPushButton(l.text, htmlPage);
        b->setObjectName(QLatin1String(l.name));
        b->setAutoDefault(false);
        const ListFile f = l.file;
        connect(b, &QPushButton::clicked, this, [this, f] { loadList(f); });
        listButtons->addWidget(b, i, 0);
        ++i;
    }
    hl->addLayout(listButtons);
    m_fileLabel = new QLabel(tr("Der er ikke indlæst en fil"), htmlPage);
    m_fileLabel->setObjectName(QStringLiteral("filLabel"));
    hl->addWidget(m_fileLabel);
    m_memo = new QPlainTextEdit(htmlPage);
    m_memo->setObjectName(QStringLiteral("memo"));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setPlainText(tr("Indlæs fil til redigering!"));
    // The placeholder text is marked unmodified. canGem also needs m_loadedFile, so Gem stays
    // disabled until a file is loaded.
    m_memo->document()->setModified(false);
    // The flag changes on the first edit and when a load or save clears it, keeping Gem's enabled
    // state in step.
    connect(m_memo->document(), &QTextDocument::modificationChanged, this, [this] { updateEditButtons(); });
    hl->addWidget(m_memo, 1);
    m_editPages->addTab(htmlPage, tr("Html koder"));

    auto* attrPage = new QWidget(m_editPages);
    auto* al = new QVBoxLayout(attrPage);
    al->setContentsMargins(2, 2, 2, 2);
    auto* about = new QLabel(tr("Filer der angår kodernes specifikke attributter. "), attrPage);
    about->setWordWrap(true);
    al->addWidget(about);
    auto* how = new QLabel(tr("Vælg fil og dobbeltklik for at redigere valgte."), attrPage);
    how->setWordWrap(true);
    al->addWidget(how);
    m_fileList = new QListWidget(attrPage);
    m_fileList->setObjectName(QStringLiteral("filListe"));
    connect(m_fileList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { loadAttributeFile(item->text()); });
    al->addWidget(m_fileList, 1);
    m_editPages->addTab(attrPage, tr("Attributter"));
    // The attribute file list is reread from disk each time its tab is shown.
    connect(m_editPages, &QTabWidget::currentChanged, this, [this, attrPage](int) {
        if (m_editPages->currentWidget() == attrPage)
            refreshFileList();
    });
    el->addWidget(m_editPages, 1);

    auto* fileButtons = new QHBoxLayout;
    m_gemKnap = new QPushButton(tr("Gem"), editPage);
    m_gemKnap->setObjectName(QStringLiteral("gemKnap"));
    m_gemKnap->setToolTip(tr("Gem aktuelle fil med de indførte ændringer"));
    connect(m_gemKnap, &QPushButton::clicked, this, [this] { Gem(); });
    m_hentKnap = new QPushButton(tr("Hent"), editPage);
    m_hentKnap->setObjectName(QStringLiteral("hentKnap"));
    m_hentKnap->setToolTip(tr("Erstat filen med den oprindelige"));
    connect(m_hentKnap, &QPushButton::clicked, this, [this] { Hent(); });
    m_gendanKnap = new QPushButton(tr("Gendan"), editPage);
    m_gendanKnap->setObjectName(QStringLiteral("gendanKnap"));
    m_gendanKnap->setToolTip(tr("Erstat alle filer med de oprindelige"));
    connect(m_gendanKnap, &QPushButton::clicked, this, [this] { Gendan(); });
    for (QPushButton* b : {m_gemKnap, m_hentKnap, m_gendanKnap}) {
        b->setAutoDefault(false);
        fileButtons->addWidget(b);
    }
    el->addLayout(fileButtons);
    m_pages->addTab(editPage, tr("Rediger filer"));
    // Gendan is not part of updateEditButtons and stays enabled.
    updateEditButtons();
}

// ---- settings --------------------------------------------------------------------------------

QString Tkontrolform::settingsFile() const {
    return m_host.workspace().option(QStringLiteral("kontrol.txt"));
}

void Tkontrolform::loadSettings() {
    // kontrol.txt holds top, left, width and height in that order, matching what saveSettings
    // writes. With no file, the defaults are used.
    int top = defaultTop;
    int left = defaultLeft;
    int width = defaultWidth;
    int height = defaultHeight;
    SettingsReader r(settingsFile());
    if (r.exists()) {
        r.integer(top);
        r.integer(left);
        r.integer(width);
        r.integer(height);
    }
    move(left, top);
    resize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
}

void Tkontrolform::saveSettings() const {
    SettingsWriter w;
    w.integer(pos().y()).integer(pos().x()).integer(width()).integer(height());
    w.save(settingsFile());
}

// ---- reading and checking --------------------------------------------------------------------

QString Tkontrolform::statusText() const {
    return m_status->text();
}

void Tkontrolform::setStatus(const QString& text) {
    m_status->setText(text);
}

void Tkontrolform::showProgress(int pct) {
    m_progress->setValue(pct);
    // The status line shows the same value, e.g. "42%".
    setStatus(QString::number(pct) + u'%');
    // Let the box repaint; the user's input waits until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Tkontrolform::setBusy(bool busy) {
    m_busy = busy;
    for (QPushButton* b : m_commandButtons)
        b->setEnabled(!busy);
}

// f runs with m_busy set. Indlaes, runCheck, visitNode and KodeKontrol return at once if the event
// processing in showProgress reaches them. Afterwards the previous callback is put back so the
// text conversion gets its own again.
template <typename F> void Tkontrolform::whileBusy(F&& f) {
    Tinfotag& t = m_host.infotag();
    // The progress callback is shared with the text conversion: borrow it for this run.
    auto previous = std::move(t.OnProgress);
    t.OnProgress = [this](int pct) {
        showProgress(pct);
    };
    setBusy(true);
    f();
    setBusy(false);
    t.OnProgress = std::move(previous);
}

bool Tkontrolform::canKodeKontrol() {
    return m_host.activeEditor() != nullptr;
}

void Tkontrolform::KodeKontrol() {
    if (m_busy || !m_host.activeEditor())
        return;
    show();
    raise();
    // Tab 0 is the tree page.
    m_pages->setCurrentIndex(0);
    Indlaes();
}

void Tkontrolform::Indlaes() {
    if (m_busy)
        return;
    setStatus({});
    Editor* editor = m_host.activeEditor();
    if (!editor) {
        setStatus(tr("Der er ingen åbne dokumenter."));
        return;
    }
    // The document read is the one a click on a finding goes to.
    m_strukturNo = m_host.activeDocNo();
    Tinfotag& t = m_host.infotag();
    // The model points into t.structure(), which ReadStructure rebuilds. The tree is emptied first
    // and given the structure again only after the read.
    m_model->setStructure(nullptr);
    // The same reading as the command line's check.
    if (t.editor() != editor)
        t.setEditor(editor);
    whileBusy([&] { t.ReadStructure(); });
    m_model->setStructure(&t.structure());
    expandTree();
}

void Tkontrolform::expandTree() {
    // QTreeView lays out expanded rows recursively, one stack frame per level, and expandAll on
    // thousands of nested codes overflows the stack. Here the rows are marked expanded one by one,
    // parents first, while a full layout is pending (so each mark costs nothing), and only down to
    // a bounded depth and count.
    m_tree->reset();
    std::vector<QModelIndex> level{QModelIndex()};
    int expanded = 0;
    for (int depth = 0; depth < maxExpandedDepth && !level.empty(); ++depth) {
        std::vector<QModelIndex> next;
        for (const QModelIndex& parent : level) {
            const int rows = m_model->rowCount(parent);
            for (int r = 0; r < rows; ++r) {
                const QModelIndex child = m_model->index(r, 0, parent);
                // Leaves are skipped and don't count toward the limit.
                if (m_model->rowCount(child) == 0)
                    continue;
                // With the limit at 100000, rows 0 through 99999 are expanded and the next
                // expandable row ends the whole walk.
                if (expanded++ >= maxExpandedRows)
                    return;
                m_tree->expand(child);
                next.push_back(child);
            }
        }
        level.swap(next);
    }
}

void Tkontrolform::runCheck(HtmlStructure::Check check) {
    if (m_busy)
        return;
    Tinfotag& t = m_host.infotag();
    HtmlStructure::CheckResult result;
    // The check writes its findings into the node texts in place. The model therefore signals only
    // a layout change, and the tree keeps its shape and expansion.
    whileBusy([&] { result = t.runCheck(check); });
    m_model->textsChanged();
    setStatus(result.status);
}

void Tkontrolform::visitNode(int node) {
    // An invalid indexOfNode means the number is beyond the structure the model shows.
    if (m_busy || node < 0 || !m_model->indexOfNode(node).isValid())
        return;
    // A finding belongs to the checked document: bring it to the front first.
    if (m_host.activeDocNo() != m_strukturNo && !m_host.activateDocument(m_strukturNo)) {
        setStatus(tr("Det kontrollerede dokument er ikke åbent."));
        return;
    }
    Editor* editor = m_host.activeEditor();
    if (!editor)
        return;
    editor->setFocus();
    Tinfotag& t = m_host.infotag();
    // The root (node 0), or a node past the current node count, only puts the caret at the start.
    if (node == 0 || node >= t.structure().nodeCount()) {
        editor->setCaret(0);
        return;
    }
    if (t.editor() != editor)
        t.setEditor(editor);
    // The node's code span is selected in the editor, which already has the focus.
    const HtmlStructure::Visit v = t.visitNode(node);
    editor->setSelection(v.start, v.length);
}

bool Tkontrolform::eventFilter(QObject* o, QEvent* e) {
    if (o == m_tree && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            visitNode(m_model->nodeOf(m_tree->currentIndex()));
            // Consuming the key keeps the tree from handling it too. Other keys and objects go on
            // to QWidget.
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// ---- "Rediger filer" -------------------------------------------------------------------------

bool Tkontrolform::canGem() const {
    return !m_loadedFile.isEmpty() && m_memo->document()->isModified();
}

bool Tkontrolform::canHent() const {
    return !m_loadedFile.isEmpty() && m_restorable;
}

void Tkontrolform::updateEditButtons() {
    m_gemKnap->setEnabled(canGem());
    m_hentKnap->setEnabled(canHent());
}

bool Tkontrolform::askSaveChanged() {
    // With no loaded file or no edit, there is nothing to ask.
    if (!canGem())
        return true;
    const QString name = QFileInfo(m_loadedFile).fileName();
    switch (
        m_host.prompter().askDia(tr("Filen \"%1\" er ændret.").arg(name) + u'\r' + tr("Skal den gemmes?"))) {
    case Prompter::Answer::Yes:
        // true only if the save cleared the modified flag. A failed Gem leaves canGem true, so the
        // caller stops.
        Gem();
        return !canGem();
    case Prompter::Answer::No:
        return true;
    // Closing the question keeps the memo and, on close, the box.
    case Prompter::Answer::Closed:
        return false;
    }
    return false;
}

bool Tkontrolform::loadFile(const QString& path, const QString& label, bool restorable) {
    // A changed memo is not thrown away without asking.
    if (!askSaveChanged())
        return false;
    // The file's lines are joined with '\n'. Gem splits them again with TextFile::splitLines when
    // it writes.
    m_memo->setPlainText(TextFile::readLines(path).join(u'\n'));
    m_memo->document()->setModified(false);
    m_loadedFile = path;
    // restorable decides whether Hent can copy a backup over this file.
    m_restorable = restorable;
    m_fileLabel->setText(label);
    updateEditButtons();
    return true;
}

bool Tkontrolform::loadList(ListFile which) {
    const HtmlPaths& p = m_host.infotag().paths();
    switch (which) {
    case ListFile::MedSlutkode:
        // Each folder is joined directly to the file name. All four lists can be restored by Hent.
        return loadFile(p.htmllistedir + QStringLiteral("MedSlutkode.txt"), tr("Koder med slutkoder"), true);
    case ListFile::UdenSlutkode:
        return loadFile(p.htmllistedir + QStringLiteral("UdenSlutkode.txt"), tr("Koder uden slutkoder"),
                        true);
    case ListFile::Ekskluderet:
        return loadFile(p.htmllistedir + QStringLiteral("Ekskluderet.txt"), tr("Koder der ikke medtages"),
                        true);
    case ListFile::Undtagelser:
        return loadFile(p.attributedir + QStringLiteral("_undtagelser.txt"), tr("Bolean-attributter"), true);
    }
    return false;
}

bool Tkontrolform::loadAttributeFile(const QString& fileName) {
    // An empty path from htmlListFile, or a kept changed memo, returns false.
    const QString path = htmlListFile(m_host.infotag().paths().attributedir, fileName, QString());
    // Attribute files are loaded as not restorable, so Hent stays disabled for them.
    if (path.isEmpty() || !loadFile(path, QFileInfo(path).fileName(), false))
        return false;
    // The memo lives on the first edit tab, so the view switches back to it.
    m_editPages->setCurrentIndex(0);
    return true;
}

void Tkontrolform::refreshFileList() {
    m_fileList->clear();
    const QString dir = m_host.infotag().paths().attributedir;
    if (dir.isEmpty())
        return;
    // Only plain files are listed, sorted by name ignoring case. An empty attributedir leaves the
    // list empty.
    m_fileList->addItems(QDir(dir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void Tkontrolform::Gem() {
    if (!canGem())
        return;
    QString error;
    // On failure, the memo stays modified and Gem stays enabled for another try.
    if (!TextFile::writeLines(m_loadedFile, TextFile::splitLines(m_memo->toPlainText()), &error)) {
        m_host.prompter().error(usedText());
        return;
    }
    // Tinfotag rereads the saved list so later checks use it.
    m_host.infotag().reloadList(m_loadedFile);
    m_memo->document()->setModified(false);
    updateEditButtons();
}

void Tkontrolform::Hent() {
    if (!canHent())
        return;
    // The backup copy has the same file name as the loaded file, inside backupdir.
    const QString backup = m_host.infotag().paths().backupdir + QFileInfo(m_loadedFile).fileName();
    // A missing backup folder or file returns without a message.
    if (m_host.infotag().paths().backupdir.isEmpty() || !QFileInfo(backup).isFile())
        return;
    if (!copyOver(backup, m_loadedFile)) {
        m_host.prompter().error(usedText());
        return;
    }
    bool exists = false;
    // The memo shows the file as it now is on disk, read back after the copy.
    const QStringList lines = TextFile::readLines(m_loadedFile, &exists);
    if (!exists) {
        m_host.prompter().error(usedText());
        return;
    }
    m_memo->setPlainText(lines.join(u'\n'));
    // Changed, so that "Gem" puts the original list into use.
    m_memo->document()->setModified(true);
    updateEditButtons();
}

void Tkontrolform::Gendan() {
    const HtmlPaths& p = m_host.infotag().paths();
    // The restore source is the "Attributes" folder inside backupdir. An empty backupdir leaves it
    // empty, and the check below reports it.
    const QString backup = p.backupdir.isEmpty() ? QString() : p.backupdir + QStringLiteral("Attributes");
    QString target = p.attributedir;
    // The trailing '/' is removed because the loop below adds one before each relative path.
    if (target.endsWith(u'/'))
        target.chop(1);
    for (const QString& folder : {backup, target})
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            m_host.prompter().inform(tr("Mappen\r") + folder + u'\r' + tr("blev ikke fundet."));
            return;
        }
    if (m_host.prompter().askDia(tr("Skal alle filer overskrives med de oprindelige?\rHandlingen kan ikke "
                                    "annulleres, så hvis filer er redigerede, går de tabt.")) !=
        Prompter::Answer::Yes)
        return;
    bool ok = true;
    QDirIterator it(backup, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // Each file keeps its path relative to the backup folder, e.g. Attributes/x/y.txt goes to
        // attributedir/x/y.txt, creating x/ as needed.
        const QString to = target + u'/' + QDir(backup).relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).absolutePath());
        // The copy is evaluated first, so one failure doesn't skip the remaining files. It only
        // turns the final result into an error.
        ok = copyOver(from, to) && ok;
    }
    // The boolean-attribute list lives in that folder too.
    m_host.infotag().reloadList(QStringLiteral("_undtagelser.txt"));
    refreshFileList();
    if (!ok)
        m_host.prompter().error(usedText());
}

void Tkontrolform::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the box open with the memo's changes.
    if (!askSaveChanged()) {
        e->ignore();
        return;
    }
    // The settings are written only when the close goes ahead.
    saveSettings();
    QWidget::closeEvent(e);
}
