/*
 * Drives a docked project book in which the user picks or creates a project, picks or creates a
 * topic in it, and edits that topic's text. Every file and project decision is handed to the
 * ProjectBook member, which the panel asks before any step that would replace a changed text. The
 * panel only mirrors the book's state into its list models, shared text document, tab titles and
 * the main options. Both pages share one topic model, one selection model and one text document,
 * so they always show the same topic and text. installCommands must run after construction,
 * because it fills the two button bars that build leaves empty.
 */
#include "ui/notebooks/ProjectBookPanel.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// 19-pixel rows: a small filled square before the name and a thin silver line under it.
class BookRowDelegate : public QStyledItemDelegate {
public:
    // The square colour is fixed per view: the topic lists use sky blue and the project list uses
    // money green.
    BookRowDelegate(QColor square, QObject* parent) : QStyledItemDelegate(parent), m_square(square) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // Adds 14 pixels of width for the square and its gap, and fixes every row at 19 pixels so
        // uniform item sizes hold.
        return {QStyledItemDelegate::sizeHint(o, i).width() + 14, 19};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem opt(o);
        initStyleOption(&opt, i);
        // Moves the text 14 pixels right to clear the square, and lifts its bottom by one pixel so
        // the line drawn below stays visible.
        opt.rect.adjust(14, 0, 0, -1);
        QStyledItemDelegate::paint(p, opt, i);
        p->save();
        // Draws a 7 by 7 square from 3 pixels inside the left edge, running from centre minus 3 to
        // centre plus 3, so it is centred on the row.
        p->fillRect(QRect(o.rect.left() + 3, o.rect.center().y() - 3, 7, 7), m_square);
        p->setPen(QColor(0xc0, 0xc0, 0xc0));
        // Drawn on the unadjusted rect, so the line spans the full row width including the
        // square's column.
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        // The restore undoes the pen change, so later painting does not draw in silver.
        p->restore();
    }

private:
    QColor m_square;
};

const QColor moneyGreen(0xc0, 0xdc, 0xc0);
const QColor skyBlue(0xa6, 0xca, 0xf0);

QString toFileText(const QString& plain) {
    // The text document always uses LF line ends, and the book works on CRLF text. For example
    // "a\nb" becomes "a\r\nb"; loadText turns it back.
    return QString(plain).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

ProjectBookPanel::ProjectBookPanel(AppContext& ctx, QWidget* parent)
    : QDockWidget(tr("Projektbog"), parent), m_ctx(ctx), m_book(ctx.workspace.ProjektDir(), ctx.prompter) {
    setObjectName(QStringLiteral("Projektbog"));
    // The widgets must exist before the book's state is mirrored into them, which is why build
    // runs before load and refresh.
    build();
    m_book.load();
    refreshProjects();
    const MainOptions& o = m_ctx.options;
    m_writeAtOnce->setChecked(o.projectBookWriteAtOnce);
    m_largeFont->setChecked(o.projectBookLargeFont);
    setLargeFont(o.projectBookLargeFont);
    // A stored project is reopened only if the book still lists it; otherwise the panel starts
    // with no project.
    if (m_book.projects().contains(o.ProjektNavn))
        chooseProject(o.ProjektNavn);
    // Any stored page other than 1 shows the first page.
    m_pages->setCurrentIndex(o.projectBookPage == 1 ? 1 : 0);
}

void ProjectBookPanel::build() {
    auto* body = new QWidget(this);
    auto* lay = new QVBoxLayout(body);
    lay->setContentsMargins(2, 2, 2, 2);
    m_pages = new QTabWidget(body);
    lay->addWidget(m_pages);
    setWidget(body);

    m_text = new QTextDocument(this);
    m_topicModel = new QStringListModel(this);
    // A single selection model shared by both topic views, so choosing a topic on one page
    // highlights it on the other.
    m_topicSelection = new QItemSelectionModel(m_topicModel, this);
    m_projectModel = new QStringListModel(this);

    const auto topicView = [this](QWidget* parent) {
        auto* v = new QListView(parent);
        v->setModel(m_topicModel);
        v->setSelectionModel(m_topicSelection);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setItemDelegate(new BookRowDelegate(skyBlue, v));
        v->setUniformItemSizes(true);
        return v;
    };
    const auto textView = [this](QWidget* parent) {
        auto* t = new QTextEdit(parent);
        t->setAcceptRichText(false);
        // Every text field created here edits the same m_text document, so the two pages always
        // show one text and one modified flag.
        t->setDocument(m_text);
        return t;
    };

    // First page.
    auto* p0 = new QWidget(m_pages);
    auto* l0 = new QVBoxLayout(p0);
    m_topics0 = topicView(p0);
    m_text0 = textView(p0);
    l0->addWidget(m_topics0, 1);
    l0->addWidget(m_text0, 2);
    // An empty grid, filled three buttons per row by installCommands.
    m_page0Buttons = new QWidget(p0);
    auto* b0 = new QGridLayout(m_page0Buttons);
    b0->setContentsMargins(0, 0, 0, 0);
    m_largeFont = new QCheckBox(tr("Stor font"), p0);
    m_writeAtOnce = new QCheckBox(tr("Udskriv straks"), p0);
    m_writeAtOnce->setToolTip(tr("Udskriv ved valg af emne"));
    l0->addWidget(m_page0Buttons);
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_largeFont);
    checks->addWidget(m_writeAtOnce);
    checks->addStretch(1);
    l0->addLayout(checks);
    m_pages->addTab(p0, tr("Projektnavn"));

    // "Projekter".
    auto* p1 = new QWidget(m_pages);
    auto* l1 = new QVBoxLayout(p1);
    l1->addWidget(new QLabel(tr("Eksisterende projekter"), p1));
    m_projects = new QListView(p1);
    m_projects->setModel(m_projectModel);
    m_projects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_projects->setItemDelegate(new BookRowDelegate(moneyGreen, m_projects));
    m_projects->setUniformItemSizes(true);
    l1->addWidget(m_projects, 1);
    auto* np = new QHBoxLayout;
    np->addWidget(new QLabel(tr("Nyt projekt"), p1));
    m_projectName = new QLineEdit(p1);
    np->addWidget(m_projectName);
    auto* addProject = new QPushButton(tr("Indsæt"), p1);
    addProject->setToolTip(tr("Indfør projekt"));
    np->addWidget(addProject);
    l1->addLayout(np);
    l1->addWidget(new QLabel(tr("Eksisterende emner"), p1));
    m_topics1 = topicView(p1);
    l1->addWidget(m_topics1, 1);
    auto* nt = new QHBoxLayout;
    nt->addWidget(new QLabel(tr("Nyt emne"), p1));
    m_topicName = new QLineEdit(p1);
    nt->addWidget(m_topicName);
    auto* addTopic = new QPushButton(tr("Indsæt"), p1);
    addTopic->setToolTip(tr("Indfør projekt"));
    nt->addWidget(addTopic);
    l1->addLayout(nt);
    m_text1 = textView(p1);
    l1->addWidget(m_text1, 2);
    // An empty horizontal bar, filled by installCommands and then closed with a stretch.
    m_page1Buttons = new QWidget(p1);
    new QHBoxLayout(m_page1Buttons);
    m_page1Buttons->layout()->setContentsMargins(0, 0, 0, 0);
    l1->addWidget(m_page1Buttons);
    m_pages->addTab(p1, tr("Projekter"));

    connect(addProject, &QPushButton::clicked, this, &ProjectBookPanel::createProject);
    connect(m_projectName, &QLineEdit::returnPressed, this, &ProjectBookPanel::createProject);
    connect(addTopic, &QPushButton::clicked, this, &ProjectBookPanel::createTopic);
    connect(m_topicName, &QLineEdit::returnPressed, this, &ProjectBookPanel::createTopic);
    connect(m_projects, &QListView::clicked, this,
            [this](const QModelIndex& i) { chooseProject(i.data().toString()); });
    connect(m_topics0, &QListView::clicked, this,
            [this](const QModelIndex& i) { chooseTopic(i.data().toString(), true); });
    connect(m_topics1, &QListView::clicked, this,
            [this](const QModelIndex& i) { chooseTopic(i.data().toString(), false); });
    // The enabled state of the save and write commands depends on the text and its modified flag,
    // so any change to either asks the command table to re-evaluate.
    connect(m_text, &QTextDocument::modificationChanged, this, [this] { m_ctx.commands.scheduleUpdate(); });
    connect(m_text, &QTextDocument::contentsChanged, this, [this] { m_ctx.commands.scheduleUpdate(); });
    connect(m_writeAtOnce, &QCheckBox::toggled, this, &ProjectBookPanel::updateOptions);
    connect(m_largeFont, &QCheckBox::toggled, this, [this](bool on) {
        setLargeFont(on);
        updateOptions();
    });
    // Switching tabs stores the page index in the options.
    connect(m_pages, &QTabWidget::currentChanged, this, &ProjectBookPanel::updateOptions);
    // The "projektbog.vis" command is enabled only while the panel is hidden, so a visibility
    // change must re-evaluate commands.
    connect(this, &QDockWidget::visibilityChanged, this, [this] { m_ctx.commands.scheduleUpdate(); });
}

void ProjectBookPanel::installCommands() {
    CommandTable& t = m_ctx.commands;
    const auto hasTopic = [this] {
        return !m_book.currentTopic().isEmpty();
    };
    const auto changed = [this] {
        return !m_book.currentTopic().isEmpty() && m_text->isModified();
    };
    const auto button = [&](QWidget* bar, const char* id, const QString& caption, const QString& hint,
                            std::function<void()> run, std::function<bool()> enabled) {
        // Box-scoped commands are owned by the panel. The run and enabled functions are moved into
        // the table.
        QAction* a = t.add({QString::fromLatin1(id), caption, hint, {}, CommandScope::Box}, this,
                           std::move(run), std::move(enabled));
        auto* b = new QToolButton(bar);
        b->setDefaultAction(a);
        if (auto* grid = qobject_cast<QGridLayout*>(bar->layout()))
            grid->addWidget(b, grid->count() / 3, grid->count() % 3);
        else
            bar->layout()->addWidget(b);
        return a;
    };
    button(
        m_page0Buttons, "projektbog.sletprojekt", tr("Slet projektet"), tr("Slet aktuelle projekt"),
        [this] { deleteProject(); }, [this] { return !m_book.currentProject().isEmpty(); });
    button(
        m_page0Buttons, "projektbog.sletemne", tr("Slet emnet"), tr("Slet aktuelle emne"),
        [this] { deleteTopic(); }, hasTopic);
    button(m_page0Buttons, "projektbog.luk", tr("Luk Projektbogen"), QString(), [this] { close(); }, {});
    button(
        m_page0Buttons, "projektbog.udskriv", tr("Udskriv teksten"),
        tr("Udskriv teksten i aktuelle dokument ved kursorposition"), [this] { writeText(); },
        [this] { return !m_text->isEmpty() && m_ctx.documents.activeEditor(); });
    button(
        m_page0Buttons, "projektbog.gemtekst", tr("Gem tekst"), tr("Gem teksten til aktuelle emne"),
        [this] { saveText(); }, changed);
    // Kept so that loadText can caption this button with the current topic's name.
    m_saveAction = button(
        m_page1Buttons, "projektbog.gemteksten", tr("Gem teksten"), tr("Gem teksten til aktuelle emne"),
        [this] { saveText(); }, changed);
    button(
        m_page1Buttons, "projektbog.info", tr("Information"), tr("Information om Projektbogen"),
        [this] { m_ctx.structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Projektbogen")); },
        {});
    static_cast<QHBoxLayout*>(m_page1Buttons->layout())->addStretch(1);

    QAction* open = t.add(
        {QStringLiteral("projektbog.vis"),
         tr("Projektbog"),
         tr("Åben Projektbogen"),
         {},
         CommandScope::Global},
        nullptr,
        [this] {
            // Setting visProjektbogen here, and clearing it in closeEvent, keeps the option in
            // step with whether the panel is open.
            m_ctx.options.visProjektbogen = true;
            show();
            raise();
        },
        [this] { return isHidden(); });
    if (QMenu* m = m_ctx.menu(MainMenu::Programelementer))
        m->addAction(open);
}

// Copies the panel's current project, page and two checkbox states into the main options. It runs
// after every project change and every toggle.
void ProjectBookPanel::updateOptions() {
    MainOptions& o = m_ctx.options;
    o.ProjektNavn = m_book.currentProject();
    o.projectBookPage = m_pages->currentIndex();
    o.projectBookWriteAtOnce = m_writeAtOnce->isChecked();
    o.projectBookLargeFont = m_largeFont->isChecked();
}

void ProjectBookPanel::setLargeFont(bool on) {
    for (QWidget* w :
         {static_cast<QWidget*>(m_projects), static_cast<QWidget*>(m_topics0),
          static_cast<QWidget*>(m_topics1), static_cast<QWidget*>(m_text0), static_cast<QWidget*>(m_text1)}) {
        QFont f = w->font();
        // Large font is 10 points and normal is 8 points.
        f.setPointSize(on ? 10 : 8);
        w->setFont(f);
    }
    QFont f = m_text->defaultFont();
    f.setPointSize(on ? 10 : 8);
    // The shared document's default font is set as well, so the text takes the size that was
    // chosen.
    m_text->setDefaultFont(f);
}

void ProjectBookPanel::refreshProjects() {
    m_projectModel->setStringList(m_book.projects());
    const int row = int(m_book.projects().indexOf(m_book.currentProject()));
    // A row of -1 means there is no current project or it is not listed, and an invalid index then
    // clears the view's current row.
    m_projects->setCurrentIndex(row >= 0 ? m_projectModel->index(row) : QModelIndex());
}

void ProjectBookPanel::refreshTopics() {
    m_topicModel->setStringList(m_book.topics());
    selectTopicRow(m_book.currentTopic());
}

void ProjectBookPanel::selectTopicRow(const QString& name) {
    const int row = int(m_book.topics().indexOf(name));
    if (row >= 0)
        m_topicSelection->setCurrentIndex(m_topicModel->index(row), QItemSelectionModel::ClearAndSelect);
    else
        m_topicSelection->clear();
}

void ProjectBookPanel::loadText(const QString& text) {
    // Turns the book's CRLF text back into LF before display.
    m_text->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Marks the freshly loaded text as unmodified, so it never counts as a change that must be
    // offered for saving.
    m_text->setModified(false);
    if (m_saveAction)
        m_saveAction->setText(m_book.currentTopic().isEmpty() ? tr("Gem teksten") : m_book.currentTopic());
    m_ctx.commands.scheduleUpdate();
}

bool ProjectBookPanel::chooseProject(const QString& name) {
    // When the book refuses to leave the changed text, the project list's current row goes back to
    // the project that is still open, undoing the user's click.
    if (!m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText()))) {
        refreshProjects();
        return false;
    }
    m_book.openProject(name);
    refreshProjects();
    refreshTopics();
    // Tab 0 carries the project's name, or its default title when there is none.
    m_pages->setTabText(0, m_book.currentProject().isEmpty() ? tr("Projektnavn") : m_book.currentProject());
    // No topic is chosen in a newly opened project, so the text is emptied.
    loadText(QString());
    updateOptions();
    return true;
}

bool ProjectBookPanel::chooseTopic(const QString& name, bool fromFirstPage) {
    // Clicking the topic that is already open skips the leave check, because its text stays.
    if (name != m_book.currentTopic() &&
        !m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText()))) {
        // After a refusal, the old topic is selected again in both lists.
        selectTopicRow(m_book.currentTopic());
        return false;
    }
    const QString text = m_book.chooseTopic(name);
    selectTopicRow(m_book.currentTopic());
    loadText(text);
    // Writes at once only from the first page, with the checkbox set and a real topic chosen.
    if (fromFirstPage && m_writeAtOnce->isChecked() && !m_book.currentTopic().isEmpty())
        writeText();
    return true;
}

void ProjectBookPanel::createProject() {
    if (!m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText())))
        return;
    bool clear = false;
    // The book reports through clear whether the name field should be emptied, separately from
    // whether a project was made.
    const bool made = m_book.createProject(m_projectName->text(), &clear);
    if (clear) {
        m_projectName->clear();
        if (!made)
            m_projectName->setFocus();
    }
    if (!made) {
        refreshProjects();
        return;
    }
    refreshProjects();
    refreshTopics();
    m_pages->setTabText(0, m_book.currentProject());
    loadText(QString());
    updateOptions();
}

void ProjectBookPanel::createTopic() {
    if (!m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText())))
        return;
    bool clear = false;
    const bool made = m_book.createTopic(m_topicName->text(), &clear);
    if (clear) {
        m_topicName->clear();
        if (!made)
            m_topicName->setFocus();
    }
    // The topic list is refreshed whether or not a topic was made. A new topic starts with an
    // empty text.
    refreshTopics();
    if (made)
        loadText(QString());
}

void ProjectBookPanel::saveText() {
    // The text stays marked modified when saving fails, so the save command remains enabled.
    if (m_book.saveText(toFileText(m_text->toPlainText())))
        m_text->setModified(false);
    m_ctx.commands.scheduleUpdate();
}

void ProjectBookPanel::deleteTopic() {
    // There is no leave check here, so the deleted topic's text is dropped together with the
    // topic.
    if (m_book.deleteTopic()) {
        refreshTopics();
        loadText(QString());
    }
}

void ProjectBookPanel::deleteProject() {
    // The project's folder and texts stay on disk, so a changed text is offered for saving.
    if (!m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText())))
        return;
    if (!m_book.deleteProject())
        return;
    loadText(QString());
    refreshProjects();
    refreshTopics();
    m_pages->setTabText(0, tr("Projektnavn"));
    // Switches to the "Projekter" page, where another project can be chosen or created.
    m_pages->setCurrentIndex(1);
    updateOptions();
}

void ProjectBookPanel::writeText() {
    Editor* e = m_ctx.documents.activeEditor();
    // The LF form of the text is written, not the CRLF file form.
    const QString text = m_text->toPlainText();
    if (!e || text.isEmpty())
        return;
    Editor* prev = m_ctx.infotag.editor();
    // Points the shared infotag at the active editor only for this write, then restores its
    // previous editor.
    m_ctx.infotag.setEditor(e);
    m_ctx.infotag.UdskrivTekst(text, QString(), false, false, false);
    m_ctx.infotag.setEditor(prev);
    // Marks the target document as changed after the insertion.
    e->setModified(true);
}

bool ProjectBookPanel::mayClose() {
    if (!m_book.mayLeaveText(m_text->isModified(), toFileText(m_text->toPlainText())))
        return false;
    // Once the user has agreed, the text is marked unmodified so that later checks during shutdown
    // do not ask again.
    m_text->setModified(false);
    return true;
}

void ProjectBookPanel::closeEvent(QCloseEvent* e) {
    m_ctx.options.visProjektbogen = false;
    QDockWidget::closeEvent(e);
    // Runs after the base close so that isHidden already holds when the open command's enabled
    // state is checked.
    m_ctx.commands.scheduleUpdate();
}
