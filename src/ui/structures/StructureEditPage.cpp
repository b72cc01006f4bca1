/*
 * Builds and runs the editing page for one structure. On an information structure each element
 * names an HTML page file; on an object structure each element carries up to four '|'-separated
 * fields. The page owns a TStruktur shown by a StructureTreeView. Commands made through command()
 * run an element operation, recompute the enabled state of every command through updateActions,
 * and emit commandRun. Activating a node loads its text, data and picture into the fields. insert
 * and edit write the fields back, and on information structures they also create or rename the
 * element's page file through StructureLists and the host's prompter.
 */
#include "ui/structures/StructureEditPage.h"

#include "core/shell/Prompter.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/FormWidgets.h"
#include "ui/structures/LocalShortcuts.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructureLists.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using FormWidgets::lineEdit;
using FormWidgets::pushButton;

namespace {

using Answer = Prompter::Answer;

// The placement choices in their order, with the mode each stands for.
struct Placement {
    const char* caption;
    NodeAttachMode mode;
};
// The position in this array is the combo box index; entry 0 is applied when the page is built.
const Placement kPlacements[] = {
    {QT_TRANSLATE_NOOP("StructureEditPage", "På linie som sidste"), NodeAttachMode::naAdd},
    {QT_TRANSLATE_NOOP("StructureEditPage", "På linie som første"), NodeAttachMode::naAddFirst},
    {QT_TRANSLATE_NOOP("StructureEditPage", "På linie før"), NodeAttachMode::naInsert},
    {QT_TRANSLATE_NOOP("StructureEditPage", "Som sidste underpunkt"), NodeAttachMode::naAddChild},
    {QT_TRANSLATE_NOOP("StructureEditPage", "Som første underpunkt"), NodeAttachMode::naAddChildFirst},
};

// The picture buttons of information structures, in their order, with the number each sets.
const int kInfoButtonPictures[] = {4, 3, 0, 1, 8, 2, 7, 6, 5, 9};

QCheckBox* option(QWidget* parent, const QString& text, const QString& hint, bool on) {
    auto* c = new QCheckBox(text, parent);
    c->setToolTip(hint);
    c->setStatusTip(hint);
    c->setChecked(on);
    return c;
}

// The button shows only text, so it takes the action's text as its caption and follows the
// action's enabled state.
QToolButton* buttonFor(QAction* a, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

StructureEditPage::StructureEditPage(Kind kind, StructureHost& host, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_host(host),
      m_tree(new TStruktur(&host.prompter(), &host.platform(), this)) {
    m_tree->setDataOn(true);
    auto* lay = new QHBoxLayout(this);

    // The left column: the name label over the tree of the structure.
    auto* left = new QVBoxLayout;
    m_label = new QLabel(tr("Strukturnavn: "), this);
    left->addWidget(m_label);
    m_view = new StructureTreeView(this);
    m_view->setObjectName(information() ? QStringLiteral("infoTree") : QStringLiteral("objTree"));
    m_view->setMovesEnabled(true);
    m_view->setStruktur(m_tree);
    left->addWidget(m_view, 1);
    // While the arrange box is checked, activating a node does not load it into the fields, so
    // moving elements around leaves the form untouched.
    connect(m_view, &StructureTreeView::nodeActivated, this, [this](StrukturNode* n) {
        if (!m_arranger->isChecked())
            loadNode(n);
    });
    lay->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    // The commands' enabled tests read m_text and m_fields, which buildFields creates after them.
    // Those tests are first called by updateActions at the end of the constructor, when every
    // widget exists.
    buildCommands(right);
    buildFields(right);
    buildPictures(right);
    buildOptions(right);
    buildTools(right);
    right->addStretch(1);
    lay->addLayout(right, 1);

    connect(m_tree, &TStruktur::modifiedChanged, this, &StructureEditPage::updateActions);
    connect(m_tree, &TStruktur::selectedChanged, this, &StructureEditPage::updateActions);
    // Object structures use the object pictures. Information pages start with the general set, and
    // showStructure may switch it.
    usePictureSet(!information());
    updateActions();
}

StructureEditPage::~StructureEditPage() = default;

// Example: "Aclear" becomes "Aclear1" on the object page and stays "Aclear" on the information
// page.
QString StructureEditPage::named(const char* base) const {
    // The object page's names carry a 1, as the form's components have always been named.
    return QString::fromLatin1(base) + (information() ? QString() : QStringLiteral("1"));
}

// Each command is added to the widget and remembered with its enabled test; a command without a
// test is never disabled by updateActions. After run, the enabled states are recomputed because
// run may have changed the tree or the fields.
QAction* StructureEditPage::command(const QString& name, const QString& text, const QString& hint,
                                    std::function<void()> run, std::function<bool()> enabled) {
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setToolTip(hint.isEmpty() ? text : hint);
    a->setStatusTip(hint.isEmpty() ? text : hint);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
        run();
        updateActions();
        emit commandRun();
    });
    addAction(a);
    m_commands.append({a, std::move(enabled)});
    return a;
}

// A linear search by object name that returns the first match, or nullptr when none matches.
QAction* StructureEditPage::action(const QString& objectName) const {
    for (const Command& c : m_commands)
        if (c.action->objectName() == objectName)
            return c.action;
    return nullptr;
}

void StructureEditPage::updateActions() {
    for (const Command& c : std::as_const(m_commands))
        if (c.enabled)
            c.action->setEnabled(c.enabled());
}

// ---- building ---------------------------------------------------------------------------------

void StructureEditPage::buildCommands(QVBoxLayout* right) {
    const auto hasFile = [this] {
        return !m_tree->Strukturfile().isEmpty();
    };
    const auto selectedWithText = [this] {
        return m_tree->selectedNode() && !m_text->text().isEmpty();
    };
    // On the information page the file name field counts; on the object page the four data fields
    // count.
    const auto anyField = [this] {
        bool any = !m_text->text().isEmpty();
        if (information())
            return any || !m_file->text().isEmpty();
        for (QLineEdit* f : m_fields)
            any = any || !f->text().isEmpty();
        return any;
    };
    // The keys are the information page's; the hints say so there.
    const auto withKey = [this](const QString& hint, const QString& key) {
        return information() ? hint + QStringLiteral(": ") + key : hint;
    };
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Clearing needs something to clear and a structure file that is loaded.
    QAction* clearAction = command(
        named("Aclear"), tr("Klargør"), withKey(tr("Klargør til nyt element"), QStringLiteral("Ctrl+K")),
        [this] { clear(); }, [anyField, hasFile] { return anyField() && hasFile(); });
    QAction* insertAction = command(
        named("Ainsert"), tr("Indsæt"), withKey(tr("Indsæt som nyt element"), QStringLiteral("Ctrl+I")),
        [this] { insert(); },
        [this, hasFile] { return m_insertAktiv && !m_text->text().isEmpty() && hasFile(); });
    QAction* editAction = command(
        named("Arediger"), tr("Rediger"), withKey(tr("Rediger valgte element"), QStringLiteral("Ctrl+R")),
        [this] { edit(); },
        [this, selectedWithText] {
            // Object elements also need the definition field before they can be changed.
            return selectedWithText() && (information() || !m_fields[0]->text().isEmpty());
        });
    bar->addAction(clearAction);
    bar->addAction(insertAction);
    bar->addAction(editAction);
    bar->addAction(command(
        named("Aslet"), tr("Slet"), tr("Slet valgte element"), [this] { remove(); }, selectedWithText));
    bar->addAction(command(
        named("Agem"), tr("Gem"), tr("Gem strukturen"), [this] { save(); },
        [this] { return m_tree->Modified(); }));
    bar->addAction(command(named("Areload"), tr("Genindlæs"),
                           tr("Genindlæs struktur (Husk at gemme hvis relevant)"), [this] { reload(); }));
    if (information()) {
        bar->addAction(command(QStringLiteral("tbVisStruktur"), tr("Vis"), tr("Vis strukturen i information"),
                               [this] { show(); }));
        // The keys are registered only on the information page; on the object page these actions
        // get no key.
        auto* keys = new LocalShortcuts(this);
        keys->add(QKeySequence(Qt::CTRL | Qt::Key_K), clearAction);
        keys->add(QKeySequence(Qt::CTRL | Qt::Key_I), insertAction);
        keys->add(QKeySequence(Qt::CTRL | Qt::Key_R), editAction);
    }
    right->addWidget(bar);
}

void StructureEditPage::buildFields(QVBoxLayout* right) {
    auto* form = new QFormLayout;
    m_text = lineEdit(this, named("Tekst"));
    form->addRow(tr("Tekst"), m_text);
    connect(m_text, &QLineEdit::textChanged, this, &StructureEditPage::updateActions);
    if (information()) {
        auto* fileRow = new QHBoxLayout;
        m_file = lineEdit(this, QStringLiteral("Elementets filnavn"));
        fileRow->addWidget(m_file, 1);
        fileRow->addWidget(buttonFor(command(QStringLiteral("Inf"), tr("Inf"),
                                             tr("Check om filnavnet eksisterer"), [this] { checkFile(); }),
                                     this));
        fileRow->addWidget(buttonFor(command(QStringLiteral("Fn"), tr("Fn"), tr("Indsæt konstrueret filnavn"),
                                             [this] { makeFileName(); }),
                                     this));
        fileRow->addWidget(
            buttonFor(command(QStringLiteral("OpretFil"), tr("Opret fil"),
                              tr("Opret en fil hvis den ikke findes"), [this] { createFile(); }),
                      this));
        form->addRow(tr("Elementets filnavn"), fileRow);
        // textEdited fires only on user typing, not on setText. Loading a node therefore does not
        // switch insert mode back on or overwrite the file name.
        connect(m_text, &QLineEdit::textEdited, this, [this](const QString& t) {
            m_insertAktiv = true;
            if (m_ensTekst->isChecked())
                m_file->setText(t);
            updateActions();
        });
        connect(m_file, &QLineEdit::textChanged, this, &StructureEditPage::updateActions);
        // Enter in the text field goes to textEnter, which edits, inserts or moves to the file
        // field depending on insert mode and the options.
        connect(m_text, &QLineEdit::returnPressed, this, [this] { textEnter(); });
        connect(m_file, &QLineEdit::returnPressed, this, [this] { fileEnter(); });
    } else {
        // Field 0 holds the definition and fields 1 to 3 hold syntax or example lines; objectData
        // joins them into the node's data.
        m_fields[0] = lineEdit(this, QStringLiteral("Definition"));
        form->addRow(tr("Definition | Beskrivelse"), m_fields[0]);
        for (int i = 1; i < 4; ++i) {
            m_fields[i] = lineEdit(this, QStringLiteral("Syntax%1").arg(i));
            form->addRow(tr("Syntax | Eksempel"), m_fields[i]);
        }
        connect(m_text, &QLineEdit::textEdited, this, [this] {
            m_insertAktiv = true;
            updateActions();
        });
        for (QLineEdit* f : m_fields)
            connect(f, &QLineEdit::textChanged, this, &StructureEditPage::updateActions);
        // Enter walks down the fields; inserting and changing are done with the buttons.
        connect(m_text, &QLineEdit::returnPressed, this, [this] { m_fields[0]->setFocus(); });
        connect(m_fields[0], &QLineEdit::returnPressed, this, [this] { m_fields[1]->setFocus(); });
        for (int i = 1; i < 4; ++i)
            connect(m_fields[i], &QLineEdit::returnPressed, this, [this] { m_fields[2]->setFocus(); });
    }
    right->addLayout(form);
}

void StructureEditPage::buildPictures(QVBoxLayout* right) {
    auto* pictures = new QGroupBox(this);
    auto* pl = new QGridLayout(pictures);
    m_pictureLabel = new QLabel(pictures);
    pl->addWidget(m_pictureLabel, 0, 0, 1, 2);
    // Ten auto-exclusive buttons, two per row below the caption: button i sits at row 1 + i / 2,
    // column i % 2, so button 5 is at row 3, column 1. A click sets the picture given by
    // pictureOfButton, not the button index.
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(pictures);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this, i] { setIkonIndex(pictureOfButton(i)); });
        m_pictureButtons.append(b);
        pl->addWidget(b, 1 + i / 2, i % 2);
    }
    right->addWidget(pictures);
}

void StructureEditPage::buildOptions(QVBoxLayout* right) {
    auto* opts = new QGroupBox(tr("Indstillinger"), this);
    auto* og = new QGridLayout(opts);
    m_autoGem = option(opts, tr("Auto gem"), tr("Gem automatisk strukturen ved Indsæt og Rediger"), true);
    m_sorter = option(opts, tr("Sorter"), tr("Sorter elementerne alfabetisk ved Indsæt og Rediger"), false);
    m_arranger = option(opts, tr("Arranger elementer"),
                        tr("Afkryds boksen for at flytte rundt på elementerne, afkryds bagefter"), false);
    og->addWidget(m_autoGem, 0, 0);
    og->addWidget(m_sorter, 0, 1);
    int row = 1;
    // Only the information page creates m_autoNavn and m_ensTekst. The code that reads them
    // (pagePrepared, textEnter, fileEnter and the textEdited handler) runs only on that page.
    if (information()) {
        m_autoNavn = option(opts, tr("Auto navn"),
                            tr("Hvis 'Ens navn' ikke er valgt indføres der automatisk et filnavn"), true);
        m_ensTekst = option(opts, tr("Ens tekst"), tr("Filnavnet og strukturtekst er ens"), true);
        og->addWidget(m_autoNavn, row, 0);
        og->addWidget(m_ensTekst, row, 1);
        ++row;
    }
    og->addWidget(m_arranger, row++, 0, 1, 2);

    m_placement = new QComboBox(opts);
    m_placement->setToolTip(tr("Indsæt og flyt metode"));
    for (const Placement& p : kPlacements)
        m_placement->addItem(tr(p.caption));
    // An index outside the table, such as -1 when the box is emptied, leaves the tree's mode as it
    // is.
    connect(m_placement, &QComboBox::currentIndexChanged, m_tree, [this](int i) {
        if (i >= 0 && i < int(std::size(kPlacements)))
            m_tree->setFlytmode(kPlacements[i].mode);
    });
    // The first addItem selected index 0 before this connection existed, so the matching mode is
    // set here directly.
    m_tree->setFlytmode(kPlacements[0].mode);
    og->addWidget(new QLabel(tr("Indsæt og flyt metode"), opts), row, 0);
    og->addWidget(m_placement, row, 1);
    right->addWidget(opts);
}

void StructureEditPage::buildTools(QVBoxLayout* right) {
    auto* tools = new QHBoxLayout;
    QPushButton* sortButton = pushButton(tr("Sorter strukturen alfabetisk"), {}, this);
    connect(sortButton, &QPushButton::clicked, this, [this] { sort(); });
    QPushButton* expand = pushButton(tr("Udfold strukturen"), {}, this);
    connect(expand, &QPushButton::clicked, this, [this] {
        // Expanding or collapsing is skipped on an empty tree.
        if (!m_tree->isEmpty())
            m_view->expandAllNodes();
    });
    QPushButton* collapse = pushButton(tr("Sammenfold strukturen"), {}, this);
    connect(collapse, &QPushButton::clicked, this, [this] {
        if (!m_tree->isEmpty())
            m_view->collapseAll();
    });
    const QString topic =
        information() ? QStringLiteral("Informationsstruktur") : QStringLiteral("Objektstruktur");
    QPushButton* inf = pushButton(tr("Information"), tr("Information: ") + topic, this);
    connect(inf, &QPushButton::clicked, this,
            [this, topic] { m_host.HelpInfo(QStringLiteral("Information"), topic); });
    tools->addWidget(sortButton);
    tools->addWidget(expand);
    tools->addWidget(collapse);
    right->addLayout(tools);
    right->addWidget(inf, 0, Qt::AlignLeft);
}

// ---- pictures ---------------------------------------------------------------------------------

int StructureEditPage::pictureOfButton(int button) const {
    // With object pictures, button i shows picture i. With general pictures the table maps them:
    // button 0 shows picture 4 and button 2 shows picture 0.
    return m_objectPictures ? button : kInfoButtonPictures[button];
}

void StructureEditPage::usePictureSet(bool objectPictures) {
    m_objectPictures = objectPictures;
    // The tree's image list switches with the buttons, so node icons and buttons come from the
    // same set.
    m_tree->setImageList(objectPictures ? StructurePictures::objects() : StructurePictures::general());
    for (int i = 0; i < m_pictureButtons.size(); ++i) {
        QToolButton* b = m_pictureButtons[i];
        const int picture = pictureOfButton(i);
        b->setText(objectPictures ? StructurePictures::objectNames()[picture]
                                  : StructurePictures::generalNames()[picture]);
        b->setIcon(objectPictures ? StructurePictures::objects()[picture]
                                  : StructurePictures::general()[picture]);
    }
    // Every switch of the picture set resets the chosen picture to 0.
    setIkonIndex(0);
}

void StructureEditPage::setIkonIndex(int index) {
    // The index is clamped to 0..9, so a stored picture 12 becomes 9. Each value from 0 to 9
    // appears once in the mapping table, so exactly one button ends up checked.
    m_ikonIndex = std::clamp(index, 0, 9);
    const QString caption = m_objectPictures ? StructurePictures::objectNames()[m_ikonIndex]
                                             : StructurePictures::generalNames()[m_ikonIndex];
    m_pictureLabel->setText(tr("Element ikon: ") + caption);
    for (int i = 0; i < m_pictureButtons.size(); ++i)
        m_pictureButtons[i]->setChecked(pictureOfButton(i) == m_ikonIndex);
}

// ---- the structure ----------------------------------------------------------------------------

void StructureEditPage::showStructure(const QString& name, bool withCount) {
    m_structureName = name;
    // The count is the tree's node count at the time of the call.
    m_label->setText(tr("Strukturnavn: ") + name +
                     (withCount ? tr(". Antal items: ") + QString::number(m_tree->nodeCount()) : QString()));
    if (information())
        usePictureSet(name.compare(QLatin1String("VBS"), Qt::CaseInsensitive) == 0);
    updateActions();
}

void StructureEditPage::forgetStructure() {
    m_tree->unbind();
    // Data is switched on again, as in the constructor, after the tree is unbound.
    m_tree->setDataOn(true);
    m_structureName.clear();
    m_label->setText(tr("Strukturnavn: "));
    clearFields();
}

// ---- fields -----------------------------------------------------------------------------------

void StructureEditPage::clearFields() {
    // clear() emits textChanged, which updates the actions, but not textEdited, so insert mode is
    // left as it was.
    m_text->clear();
    if (information())
        m_file->clear();
    else
        for (QLineEdit* f : m_fields)
            f->clear();
    updateActions();
}

void StructureEditPage::loadNode(StrukturNode* node) {
    // A loaded element puts the page in edit mode: Enter in the text field then changes it instead
    // of inserting a new one.
    m_insertAktiv = false;
    if (!node) {
        updateActions();
        return;
    }
    m_tree->select(node);
    m_text->setText(node->text());
    if (information()) {
        m_file->setText(node->data());
    } else {
        // Example: the data "def|a|b|c|d" fills def, a and b, and the last box gets "c|d". The
        // data "def" fills only the first box, and value(i) empties the rest.
        const QStringList fields = node->data().split(u'|');
        for (int i = 0; i < 4; ++i)
            m_fields[i]->setText(fields.value(i));
        // More fields than there are boxes: the rest stays with the last one.
        if (fields.size() > 4)
            m_fields[3]->setText(fields.mid(3).join(u'|'));
    }
    // A negative picture keeps the picture that is currently chosen.
    if (node->picture() >= 0)
        setIkonIndex(node->picture());
    updateActions();
}

// Empty syntax fields are dropped, but the definition is always kept, even when empty. The fields
// "x", "", "y", "" give "x|y", which puts y in the second box when the element is loaded again.
QString StructureEditPage::objectData() const {
    QStringList fields{m_fields[0]->text()};
    for (int i = 1; i < 4; ++i)
        if (!m_fields[i]->text().isEmpty())
            fields.append(m_fields[i]->text());
    return fields.join(u'|');
}

// ---- element commands -------------------------------------------------------------------------

void StructureEditPage::clear() {
    clearFields();
    m_text->setFocus();
    // Clearing switches insert mode on and puts the focus in the text field, ready for a new
    // element.
    m_insertAktiv = true;
    updateActions();
}

QString StructureEditPage::pageFile(const QString& fileName) const {
    return m_tree->pagePath(fileName);
}

// fileName and pagePath are outputs that are valid only when this returns true. Before the checks,
// the text is copied into the file name when names follow the text. It fails with a message when
// the name is blank, when checkedFileName rejects it or no page path results (the generic message
// is used only when checkedFileName gave none), or when the page already exists.
bool StructureEditPage::pagePrepared(QString& fileName, QString& pagePath) {
    if (m_ensTekst->isChecked())
        m_file->setText(m_text->text());
    if (m_file->text().trimmed().isEmpty()) {
        m_host.prompter().inform(tr("Der mangler et filnavn!"));
        return false;
    }
    QString message;
    fileName = StructureLists::checkedFileName(m_file->text(), &message);
    pagePath = fileName.isEmpty() ? QString() : pageFile(fileName);
    if (fileName.isEmpty() || pagePath.isEmpty()) {
        m_host.prompter().inform(message.isEmpty() ? tr("Der er ikke valgt nogen struktur.") : message);
        return false;
    }
    if (QFileInfo::exists(pagePath)) {
        m_host.prompter().inform(tr("Filnavnet:\r") + QDir::toNativeSeparators(pagePath) + u'\r' +
                                 tr("eksisterer allerede!"));
        return false;
    }
    return true;
}

void StructureEditPage::insert() {
    const QString text = m_text->text().trimmed();
    // Nothing is inserted without element text or a loaded structure file.
    if (text.isEmpty() || m_tree->Strukturfile().isEmpty())
        return;
    QString data;
    if (information()) {
        QString page;
        // On information structures the page is written from the template before the node is
        // added, so a refused name or a failed write adds no element.
        if (!pagePrepared(data, page))
            return;
        QString error;
        if (!StructureLists::writeTemplatePage(page, text, &error)) {
            m_host.prompter().error(error);
            return;
        }
    } else {
        data = objectData();
    }
    // The sort and autosave options are passed along and take effect when the node is added.
    m_tree->NyNode(text, data, m_ikonIndex, m_sorter->isChecked(), m_autoGem->isChecked());
    clearFields();
    m_insertAktiv = true; // ready for the next element
    m_text->setFocus();
    updateActions();
}

void StructureEditPage::createFile() {
    const QString text = m_text->text().trimmed();
    QString fileName;
    QString page;
    if (!pagePrepared(fileName, page))
        return;
    QString error;
    // The page is written with the element text, or with the file name when the text is blank.
    if (!StructureLists::writeTemplatePage(page, text.isEmpty() ? fileName : text, &error)) {
        m_host.prompter().error(error);
        return;
    }
    // Only the fields are cleared; insert mode and the tree stay as they are.
    clearFields();
}

// The page follows its element's new file name before the element changes, so a refused or failed
// rename changes nothing.
bool StructureEditPage::renamePageWithElement(StrukturNode* node, const QString& fileName) {
    // On information structures the node's data holds its file name, the same value that loadNode
    // put into the file field.
    const QString oldName = node->data();
    if (fileName == oldName)
        return true;
    const QString newPage = pageFile(fileName);
    const QString oldPage = pageFile(oldName);
    // A change of letter case only skips the exists check, because on a file system that ignores
    // case the new path would find the old page itself. It also skips the question.
    const bool caseOnly = fileName.compare(oldName, Qt::CaseInsensitive) == 0;
    if (!caseOnly) {
        if (QFileInfo::exists(newPage)) {
            m_host.prompter().inform(tr("Filnavnet:\r") + fileName + u'\r' + tr("eksisterer allerede!"));
            return false;
        }
        if (m_host.prompter().askDia(
                tr("Der er indført et nyt filnavn, der ikke er anvendt iforvejen. Skal det "
                   "nye navn anvendes?")) != Answer::Yes)
            return false;
    }
    // When there is no old page or no path, the element may still change, and no file is renamed.
    if (oldPage.isEmpty() || !QFileInfo::exists(oldPage) || newPage.isEmpty())
        return true;
    bool renamed = false;
    if (caseOnly) {
        const QString step = newPage + QStringLiteral(".omdoeb");
        // A case-only change goes through an intermediate name in two steps, so that the new
        // letter case also takes effect on file systems that treat both names as one file.
        renamed = QFile::rename(oldPage, step) && QFile::rename(step, newPage);
    } else {
        renamed = QFile::rename(oldPage, newPage);
    }
    if (!renamed)
        m_host.prompter().error(tr("Filen %1 kunne ikke omdøbes.").arg(QDir::toNativeSeparators(oldPage)));
    return renamed;
}

void StructureEditPage::edit() {
    StrukturNode* node = m_tree->selectedNode();
    const QString text = m_text->text().trimmed();
    if (!node || text.isEmpty())
        return;
    QString data;
    // On information structures the new name is checked and the page renamed first; a refusal
    // returns before the element changes.
    if (information()) {
        QString message;
        data = StructureLists::checkedFileName(m_file->text(), &message);
        if (data.isEmpty()) {
            m_host.prompter().inform(message);
            return;
        }
        if (!renamePageWithElement(node, data))
            return;
    } else {
        // Object elements cannot be changed without a definition.
        if (m_fields[0]->text().isEmpty())
            return;
        data = objectData();
    }
    m_tree->RedigerNode(text, data, m_ikonIndex, m_sorter->isChecked(), m_autoGem->isChecked());
    clearFields();
}

void StructureEditPage::remove() {
    StrukturNode* node = m_tree->selectedNode();
    if (!node)
        return;
    QString question;
    // Deleting the first node is presented as deleting the whole structure; for a node with
    // children, the question says that they are deleted too.
    if (node == m_tree->firstNode())
        question = tr("Skal hele strukturen slettes?");
    else if (node->childCount() > 0)
        question = tr("Skal elementet ") + node->text() + tr(" med underelementer slettes?");
    else
        question = tr("Skal elementet ") + node->text() + tr(" slettes?");
    if (m_host.prompter().askDia(question) != Answer::Yes)
        return;
    m_tree->SletNode();
    clearFields();
}

void StructureEditPage::save() {
    m_tree->GemStruktur();
    updateActions();
}

void StructureEditPage::reload() {
    // The tree is read again only when a structure file is set.
    if (!m_tree->Strukturfile().isEmpty())
        m_tree->HentStruktur();
    // The information box shows the structure as it now reads.
    if (information() && !m_structureName.isEmpty())
        m_host.reloadInfoStructure(m_structureName, QString());
    clearFields();
}

void StructureEditPage::sort() {
    if (m_tree->isEmpty())
        return;
    if (m_host.prompter().askDia(tr("Skal elementerne i strukturen sorteres alfabetisk?")) == Answer::Yes)
        m_tree->sortAll();
}

// ---- information structures only --------------------------------------------------------------

void StructureEditPage::show() {
    // The current element text is passed as the topic to show.
    if (!m_structureName.isEmpty())
        m_host.reloadInfoStructure(m_structureName, m_text->text());
}

void StructureEditPage::checkFile() {
    const QString name = m_file->text().trimmed();
    if (name.isEmpty()) {
        m_host.prompter().inform(tr("Der er ikke noget aktuelt filnavn!"));
        return;
    }
    const QString page = pageFile(name);
    const bool exists = !page.isEmpty() && QFileInfo::exists(page);
    // The message always appends .html to the typed name, whatever the page path turned out to be.
    m_host.prompter().inform(tr("Filnavnet:\r") + name + QStringLiteral(".html") + u'\r' +
                             (exists ? tr("eksisterer allerede!") : tr("eksisterer ikke!")));
}

void StructureEditPage::makeFileName() {
    // Counting starts at the number of nodes. Example: with 12 nodes, dokument12 existing and
    // dokument13 not, the result is dokument13. When pageFile gives no path, the loop stops at
    // once with the node count.
    int n = m_tree->nodeCount();
    const auto name = [](int i) {
        return QStringLiteral("dokument") + QString::number(i);
    };
    while (!pageFile(name(n)).isEmpty() && QFileInfo::exists(pageFile(name(n))))
        ++n;
    m_file->setText(name(n));
}

void StructureEditPage::textEnter() {
    // Outside insert mode, Enter changes the selected element. In insert mode it inserts when the
    // file name follows the text, makes a name first when automatic names are on, and otherwise
    // moves on to ask for a file name.
    if (!m_insertAktiv) {
        edit();
        return;
    }
    if (m_ensTekst->isChecked()) {
        insert();
    } else if (m_autoNavn->isChecked()) {
        makeFileName();
        insert();
    } else {
        m_file->setFocus();
    }
}

void StructureEditPage::fileEnter() {
    // With either option on, textEnter already supplies the file name, so Enter here does nothing.
    // Otherwise it inserts only when a name is present and the page is in insert mode.
    if (m_ensTekst->isChecked() || m_autoNavn->isChecked())
        return;
    if (m_file->text().trimmed().isEmpty()) {
        m_host.prompter().inform(tr("Der mangler et filnavn."));
        return;
    }
    if (m_insertAktiv)
        insert();
}
