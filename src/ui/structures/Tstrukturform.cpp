/*
 * Runs the structure constructor window: a tab widget whose first page lists the information
 * structures (folders under the workspace's info folder) and the object structures (system names,
 * then user names), and whose other two tabs are StructureEditPage editors, one for each kind. The
 * list page's buttons lead to edit, delete, create and move. Each of these binds the matching
 * page's TStruktur to its files, reads it with HentStruktur, shows it on that page and switches
 * tab. Every change to either list is reported to the host through informLists. All prompts and
 * errors go through the host's prompter, and every folder path comes from the host's workspace.
 */
#include "ui/structures/Tstrukturform.h"

#include "core/common/BusyCursor.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/FormWidgets.h"
#include "ui/structures/StructureEditPage.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructureLists.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using FormWidgets::lineEdit;
using FormWidgets::pushButton;

namespace {

using Answer = Prompter::Answer;

// Protected information structures and why.
struct Protected {
    const char* name;
    const char* reason;
};
// Names under which an information structure may not be deleted, matched ignoring case in
// deleteInfoStructure. Each reason is only marked for translation here and passed through tr when
// it is shown, so the table holds the untranslated Danish text under the context "Tstrukturform".
const Protected kProtected[] = {
    {"CSS", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til CSS information.")},
    {"Eksempler", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til komponenteksempler.")},
    {"Information", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til HTML information.")},
    {"JavaScript", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til JavaScript information.")},
    {"Programmet", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til program information.")},
    // The look-ups of the main window need these as well.
    {"Html5", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til HTML information.")},
    {"ASP", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til ASP information.")},
    {"VBS", QT_TRANSLATE_NOOP("Tstrukturform", "Den anvendes til VbScript information.")},
};

// Used for the duplicate-name checks, so "css" counts as taken when "CSS" is listed.
bool containsIgnoringCase(const QStringList& list, const QString& name) {
    return list.contains(name, Qt::CaseInsensitive);
}

} // namespace

Tstrukturform::Tstrukturform(StructureHost& host, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_host(host) {
    setObjectName(QStringLiteral("Tstrukturform"));
    setWindowTitle(tr("Strukturkonstruktøren"));

    // The edit pages are created first so they can become tabs 1 and 2, the values of InfoPage and
    // ObjectPage that setCurrentIndex uses below.
    m_infoPage = new StructureEditPage(StructureEditPage::Kind::Information, host, this);
    m_objPage = new StructureEditPage(StructureEditPage::Kind::Object, host, this);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildListPage(), tr("Ny struktur | Rediger struktur"));
    m_pages->addTab(m_infoPage, tr("Informationsstruktur"));
    m_pages->addTab(m_objPage, tr("Objektstruktur"));
    setCentralWidget(m_pages);
    // statusBar() creates the status bar on its first call, so the window has one from the start.
    statusBar();
    resize(860, 620);

    // Switching tabs refreshes the actions of both edit pages.
    connect(m_pages, &QTabWidget::currentChanged, this, &Tstrukturform::updateActions);
    // These need m_infoList and m_objList, which buildListPage created through the addTab call
    // above.
    readInfoList();
    readObjectList();
    updateActions();
}

Tstrukturform::~Tstrukturform() = default;

// This is the name shown on the information page, not the one on the object page.
const QString& Tstrukturform::strukturName() const {
    return m_infoPage->structureName();
}

TStruktur& Tstrukturform::infoTree() {
    return m_infoPage->tree();
}

TStruktur& Tstrukturform::objectTree() {
    return m_objPage->tree();
}

// The information page is asked first. The object page is asked only when the information page has
// no action of that name, so a name present on both pages yields the information page's action.
QAction* Tstrukturform::action(const QString& objectName) const {
    QAction* a = m_infoPage->action(objectName);
    return a ? a : m_objPage->action(objectName);
}

void Tstrukturform::updateActions() {
    m_infoPage->updateActions();
    m_objPage->updateActions();
}

// ---- building ---------------------------------------------------------------------------------

QWidget* Tstrukturform::buildListPage() {
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);

    auto* infoBox = new QGroupBox(tr("Informationsstrukturer"), page);
    auto* il = new QVBoxLayout(infoBox);
    m_infoList = new QListWidget(infoBox);
    m_infoList->setObjectName(QStringLiteral("infoList"));
    il->addWidget(m_infoList, 1);
    auto* ib = new QHBoxLayout;
    QPushButton* editInfo = pushButton(tr("Rediger Struktur"), tr("Rediger valgte struktur"), infoBox);
    QPushButton* delInfo = pushButton(tr("Slet Struktur"), tr("Slet valgte struktur"), infoBox);
    QPushButton* readInfo = pushButton(
        tr("Opdater Infostrukturer"), tr("Opdater Informationsstrukturer efter ændringer i listen"), infoBox);
    ib->addWidget(editInfo);
    ib->addWidget(delInfo);
    il->addLayout(ib);
    il->addWidget(readInfo);
    // Only the button clears the information page's fields after starting the edit; double-click
    // and Enter call editInfoStructure without clearing them.
    connect(editInfo, &QPushButton::clicked, this, [this] {
        editInfoStructure();
        m_infoPage->clearFields();
    });
    connect(delInfo, &QPushButton::clicked, this, [this] { deleteInfoStructure(); });
    connect(readInfo, &QPushButton::clicked, this, [this] { readInfoList(); });
    connect(m_infoList, &QListWidget::itemDoubleClicked, this, [this] { editInfoStructure(); });
    connect(m_infoList, &QListWidget::itemActivated, this, [this] { editInfoStructure(); });

    auto* objBox = new QGroupBox(tr("Objektstrukturer"), page);
    auto* ol = new QVBoxLayout(objBox);
    m_objList = new QListWidget(objBox);
    m_objList->setObjectName(QStringLiteral("objList"));
    ol->addWidget(m_objList, 1);
    auto* ob = new QHBoxLayout;
    QPushButton* editObj = pushButton(tr("Rediger Struktur"), tr("Rediger valgte struktur"), objBox);
    QPushButton* delObj = pushButton(tr("Slet Struktur"), tr("Slet valgte struktur"), objBox);
    QPushButton* readObj = pushButton(tr("Opdater Objektstrukturer"),
                                      tr("Opdater Objektstrukturer efter ændringer i listen"), objBox);
    ob->addWidget(editObj);
    ob->addWidget(delObj);
    ol->addLayout(ob);
    ol->addWidget(readObj);
    connect(editObj, &QPushButton::clicked, this, [this] { editObjectStructure(); });
    connect(delObj, &QPushButton::clicked, this, [this] { deleteObjectStructure(); });
    connect(readObj, &QPushButton::clicked, this, [this] { readObjectList(); });
    // A single click copies the name into the move field, so the move command then acts on the
    // clicked structure.
    connect(m_objList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_objNameField->setText(item->text()); });
    connect(m_objList, &QListWidget::itemDoubleClicked, this, [this] { editObjectStructure(); });
    connect(m_objList, &QListWidget::itemActivated, this, [this] { editObjectStructure(); });

    auto* createBox = new QGroupBox(tr("Opret struktur"), page);
    auto* cl = new QVBoxLayout(createBox);
    auto* typeBox = new QGroupBox(tr("Strukturtype"), createBox);
    auto* tl = new QHBoxLayout(typeBox);
    m_typeInfo = new QRadioButton(tr("Informationsstruktur"), typeBox);
    m_typeObject = new QRadioButton(tr("Objektstruktur"), typeBox);
    m_typeInfo->setChecked(true);
    tl->addWidget(m_typeInfo);
    tl->addWidget(m_typeObject);
    cl->addWidget(typeBox);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Strukturnavn"), createBox));
    m_nameField = lineEdit(createBox, QStringLiteral("Strukturnavn"));
    nameRow->addWidget(m_nameField, 1);
    QPushButton* create =
        pushButton(tr("Opret struktur"), tr("Opret en ny struktur af valge strukturtype"), createBox);
    nameRow->addWidget(create);
    cl->addLayout(nameRow);
    connect(create, &QPushButton::clicked, this, [this] { createStructure(); });
    // Pressing Enter in the name field creates the structure just as the button does.
    connect(m_nameField, &QLineEdit::returnPressed, this, [this] { createStructure(); });
    QPushButton* infNew =
        pushButton(tr("Information"), tr("Information: Ny struktur og rediger struktur"), createBox);
    connect(infNew, &QPushButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Ny struktur")); });
    cl->addWidget(infNew, 0, Qt::AlignLeft);

    auto* moveBox = new QGroupBox(tr("Flyt struktur"), page);
    auto* ml = new QVBoxLayout(moveBox);
    auto* moveRow = new QHBoxLayout;
    moveRow->addWidget(new QLabel(tr("Objektstrukturnavn"), moveBox));
    m_objNameField = lineEdit(moveBox, QStringLiteral("Objektstrukturnavn"));
    moveRow->addWidget(m_objNameField, 1);
    ml->addLayout(moveRow);
    QPushButton* move =
        pushButton(tr("Flyt strukturen til Informationsstrukturer"), tr("Det kan tage lidt tid!"), moveBox);
    connect(move, &QPushButton::clicked, this, [this] { moveObjectToInformation(); });
    QPushButton* infMove = pushButton(tr("Information"), tr("Information: Flyt struktur"), moveBox);
    connect(infMove, &QPushButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Flyt struktur")); });
    auto* mb = new QHBoxLayout;
    mb->addWidget(move);
    mb->addWidget(infMove);
    mb->addStretch(1);
    ml->addLayout(mb);

    // The two lists sit side by side on the top row, with the create and move boxes below them;
    // only the top row grows with the window.
    lay->addWidget(infoBox, 0, 0);
    lay->addWidget(objBox, 0, 1);
    lay->addWidget(createBox, 1, 0);
    lay->addWidget(moveBox, 1, 1);
    lay->setRowStretch(0, 1);
    return page;
}

// ---- lists -------------------------------------------------------------------------------------

QString Tstrukturform::infoFolder(const QString& name) const {
    // The name is joined to infodir() with a slash, so infodir "D:/info" and "CSS" give
    // "D:/info/CSS".
    return m_host.workspace().infodir() + u'/' + name;
}

void Tstrukturform::readInfoList() {
    // The current entry's name is kept across the reload and selected again; when it is no longer
    // listed, selectInfoStructure leaves no row selected.
    const QString current = m_infoList->currentItem() ? m_infoList->currentItem()->text() : QString();
    m_infoList->clear();
    m_infoList->addItems(StructureLists::informationStructures(m_host.workspace()));
    if (!current.isEmpty())
        selectInfoStructure(current);
}

// System object structures come first, then the user ones. Unlike readInfoList, no selection is
// restored.
void Tstrukturform::readObjectList() {
    m_objList->clear();
    m_objList->addItems(StructureLists::systemObjectStructures(m_host.workspace()) +
                        StructureLists::userObjectStructures(m_host.workspace()));
}

// The names come from the list widget rather than from disk, so they reflect the last reread or
// deletion.
QStringList Tstrukturform::infoStructures() const {
    QStringList out;
    for (int i = 0; i < m_infoList->count(); ++i)
        out.append(m_infoList->item(i)->text());
    return out;
}

QStringList Tstrukturform::objectStructures() const {
    QStringList out;
    for (int i = 0; i < m_objList->count(); ++i)
        out.append(m_objList->item(i)->text());
    return out;
}

// Stops at the first match ignoring case; when nothing matches, the current row is cleared.
bool Tstrukturform::selectInfoStructure(const QString& name) {
    for (int i = 0; i < m_infoList->count(); ++i)
        if (m_infoList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            m_infoList->setCurrentRow(i);
            return true;
        }
    m_infoList->setCurrentRow(-1);
    return false;
}

bool Tstrukturform::selectObjectStructure(const QString& name) {
    for (int i = 0; i < m_objList->count(); ++i)
        if (m_objList->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            m_objList->setCurrentRow(i);
            // The listed spelling is also copied into the move field, so asking for "menu" puts
            // "Menu" there when "Menu" is what the list holds.
            m_objNameField->setText(m_objList->item(i)->text());
            return true;
        }
    m_objList->setCurrentRow(-1);
    return false;
}

// Every change to either list ends here, so the host hears of each one.
void Tstrukturform::informLists() {
    m_host.structureListsChanged();
}

// ---- editing and deleting structures --------------------------------------------------------------

void Tstrukturform::editInfoStructure() {
    QListWidgetItem* item = m_infoList->currentItem();
    // With no entry selected, the command does nothing.
    if (!item)
        return;
    const QString name = item->text();
    // The tree is bound to the folder before HentStruktur reads it from there.
    infoTree().bindInformation(infoFolder(name));
    infoTree().HentStruktur();
    m_infoPage->showStructure(name, true);
    // The tab switches before loadNode fills the page with the node the tree has selected.
    m_pages->setCurrentIndex(InfoPage);
    m_infoPage->loadNode(infoTree().selectedNode());
    updateActions();
}

void Tstrukturform::editObjectStructure() {
    QListWidgetItem* item = m_objList->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    QString message;
    // checkedName returns an empty string and fills message when the name cannot be used; in that
    // case nothing is bound or read.
    if (StructureLists::checkedName(name, &message).isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    objectTree().bindObject(m_host.workspace().strukturdir(), name);
    objectTree().HentStruktur();
    m_objPage->showStructure(name, false);
    m_pages->setCurrentIndex(ObjectPage);
    m_objPage->loadNode(objectTree().selectedNode());
    updateActions();
}

void Tstrukturform::deleteInfoStructure() {
    QListWidgetItem* item = m_infoList->currentItem();
    if (!item) {
        m_host.prompter().inform(tr("Der er ikke valgt nogen struktur."));
        return;
    }
    const QString name = item->text();
    const QString folder = infoFolder(name);
    // The folder must exist before anything else is checked, so a listed name without a folder is
    // reported and stays in the list.
    if (!QFileInfo(folder).isDir()) {
        m_host.prompter().inform(QDir::toNativeSeparators(folder) + tr(" blev ikke fundet!"));
        return;
    }
    // Protected names are refused only after the folder check; for example "css" matches "CSS" and
    // shows the refusal line followed by its reason.
    for (const Protected& p : kProtected)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            m_host.prompter().inform(tr("Denne fil må ikke slettes!\r") + tr(p.reason));
            return;
        }
    if (m_host.prompter().askDia(tr("Skal strukturen ") + name + tr(" slettes totalt?")) != Answer::Yes)
        return;
    // The page forgets the structure and the entry leaves the list before the folder is removed.
    // When removeRecursively leaves some files behind, this is reported as an error, but the entry
    // stays gone.
    m_infoPage->forgetStructure();
    delete m_infoList->takeItem(m_infoList->row(item));
    if (!QDir(folder).removeRecursively())
        m_host.prompter().error(
            tr("Mappen %1 kunne ikke slettes helt.").arg(QDir::toNativeSeparators(folder)));
    informLists();
    updateActions();
}

void Tstrukturform::deleteObjectStructure() {
    // Only names in the user object list may be deleted; system names are listed but refused. The
    // contains check on that list compares with case, unlike the other name checks here.
    const QStringList user = StructureLists::userObjectStructures(m_host.workspace());
    if (user.isEmpty()) {
        m_host.prompter().inform(tr("Der er ingen strukturer, der må slettes."));
        return;
    }
    QListWidgetItem* item = m_objList->currentItem();
    if (!item) {
        m_host.prompter().inform(tr("Der er ikke valgt nogen struktur."));
        return;
    }
    const QString name = item->text();
    if (!user.contains(name)) {
        m_host.prompter().inform(tr("Strukturen ") + name + tr(" benyttes af programmet.") + u'\r' +
                                 tr("Den må ikke slettes."));
        return;
    }
    if (m_host.prompter().askDia(tr("Skal strukturen ") + name + tr(" slettes totalt?")) != Answer::Yes)
        return;
    m_objPage->forgetStructure();
    delete m_objList->takeItem(m_objList->row(item));
    // The names in the list are checked file names; one that is not is never turned into a path.
    if (!StructureLists::checkedName(name, nullptr).isEmpty()) {
        // strukturdir() is joined to the name directly, so the files are
        // <strukturdir>MenuStruktur.txt and <strukturdir>MenuData.txt for "Menu".
        const QString folder = m_host.workspace().strukturdir();
        QFile::remove(folder + name + QStringLiteral("Struktur.txt"));
        QFile::remove(folder + name + QStringLiteral("Data.txt"));
    }
    // The user list file is written again without the name, and the widget list is then reread
    // from the files.
    QStringList rest = user;
    rest.removeAll(name);
    saveUserObjectList(rest);
    readObjectList();
    informLists();
    updateActions();
}

bool Tstrukturform::saveUserObjectList(const QStringList& names) {
    // A stable sort ignoring case keeps names that differ only in case in their given order: "b",
    // "A", "a" becomes "A", "a", "b".
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString error;
    // When the write fails, the error text from writeLines is shown and false tells the caller to
    // stop.
    if (!TextFile::writeLines(StructureLists::userObjectListFile(m_host.workspace()), sorted, &error)) {
        m_host.prompter().error(error);
        return false;
    }
    return true;
}

// ---- creating and moving structures ---------------------------------------------------------------

void Tstrukturform::setCreateAsObject(bool object) {
    (object ? m_typeObject : m_typeInfo)->setChecked(true);
}

// mkpath creates every missing parent folder. Because of &&, the Billeder folder is not attempted
// once the tekstfiler path has failed.
bool Tstrukturform::makeStructureFolders(const QString& folder) {
    QDir d;
    const bool ok = d.mkpath(folder + QStringLiteral("/tekstfiler/Design og funktioner")) &&
                    d.mkpath(folder + QStringLiteral("/Billeder"));
    if (!ok)
        m_host.prompter().error(tr("Mappen %1 kunne ikke oprettes.").arg(QDir::toNativeSeparators(folder)));
    return ok;
}

void Tstrukturform::copyDesignFiles(const QString& structureFolder) {
    // A file is skipped when it is missing from the program's HTML folder or already present in
    // the structure, so design files already in the structure are never replaced.
    const QString from = m_host.workspace().programdir() + QStringLiteral("HTML/");
    const QString to = structureFolder + QStringLiteral("/tekstfiler/Design og funktioner/");
    for (const QString& f : {QStringLiteral("design.css"), QStringLiteral("funktioner.js")})
        if (QFileInfo(from + f).isFile() && !QFileInfo::exists(to + f))
            QFile::copy(from + f, to + f);
}

void Tstrukturform::createStructure() {
    // Both edit pages' fields are cleared first, even when the name is then refused.
    clearPageFields();
    QString message;
    const QString name = StructureLists::checkedName(m_nameField->text(), &message);
    if (name.isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    const QString sameName = tr("Der eksisterer en struktur med samme navn.\rFind på et nyt navn.");

    // The name is checked against the list as shown, ignoring case, so "css" is refused while
    // "CSS" is listed.
    if (m_typeInfo->isChecked()) {
        if (containsIgnoringCase(infoStructures(), name)) {
            m_host.prompter().inform(sameName);
            return;
        }
        const QString folder = infoFolder(name);
        if (QFileInfo::exists(folder))
            return;
        if (!makeStructureFolders(folder))
            return;
        // Binding comes before the design files are copied and before HentStruktur reads the new,
        // empty structure. The list is reread so the new folder appears and can be selected.
        infoTree().bindInformation(folder);
        copyDesignFiles(folder);
        readInfoList();
        selectInfoStructure(name);
        infoTree().HentStruktur();
        m_infoPage->showStructure(name, false);
        m_pages->setCurrentIndex(InfoPage);
        informLists();
    } else {
        if (containsIgnoringCase(objectStructures(), name)) {
            m_host.prompter().inform(sameName);
            return;
        }
        // The object branch creates no files; it only adds the name to the user list file. For
        // example, [Menu] plus "Tabel" is written as [Menu, Tabel], and a failed write stops here.
        if (!saveUserObjectList(StructureLists::userObjectStructures(m_host.workspace()) << name))
            return;
        readObjectList();
        selectObjectStructure(name);
        objectTree().bindObject(m_host.workspace().strukturdir(), name);
        objectTree().HentStruktur();
        m_objPage->showStructure(name, false);
        m_pages->setCurrentIndex(ObjectPage);
        informLists();
    }
    updateActions();
}

void Tstrukturform::moveObjectToInformation() {
    // Copies an object structure's Struktur.txt into a new information folder as struktur.txt, or
    // reads the folder as it stands when it already exists. A template page is then written for
    // each node that has data and whose page file is missing.
    clearPageFields();
    QString message;
    const QString typed = m_objNameField->text();
    const QString name = StructureLists::checkedName(typed, &message);
    if (name.isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    // A listed information structure of that name is refused before the source file is even looked
    // for.
    if (containsIgnoringCase(infoStructures(), name)) {
        m_host.prompter().inform(tr("Der eksisterer en struktur med samme navn.\rFind på et nyt navn."));
        return;
    }
    const QString source = m_host.workspace().strukturdir() + name + QStringLiteral("Struktur.txt");
    if (!QFileInfo(source).isFile()) {
        m_host.prompter().inform(QDir::toNativeSeparators(source) + tr(" blev ikke fundet!"));
        return;
    }
    const QString folder = infoFolder(name);
    TStruktur& info = infoTree();
    {
        // The busy cursor lasts until the end of this block, including the early returns inside
        // it.
        BusyCursor busy;
        if (!QFileInfo::exists(folder)) {
            if (!makeStructureFolders(folder))
                return;
            if (!QFile::copy(source, folder + QStringLiteral("/struktur.txt"))) {
                m_host.prompter().error(
                    tr("Filen %1 kunne ikke kopieres.").arg(QDir::toNativeSeparators(source)));
                return;
            }
            info.bindInformation(folder);
            copyDesignFiles(folder);
            readInfoList();
            info.HentStruktur();
        } else {
            info.bindInformation(folder);
            info.HentStruktur();
        }
        m_infoPage->showStructure(name, true);
        QStringList failed;
        // Walks every node in tree order. Nodes without data, with an empty page path or with an
        // existing page file are skipped, so existing pages are never overwritten.
        for (StrukturNode* n = info.firstNode(); n; n = info.nextNode(n)) {
            if (!n->hasData())
                continue;
            const QString page = info.pagePath(n->data());
            if (page.isEmpty() || QFileInfo::exists(page))
                continue;
            QString error;
            if (!StructureLists::writeTemplatePage(page, n->data(), &error))
                failed.append(error);
        }
        // Every node has been tried by this point, but only the first failure is shown.
        if (!failed.isEmpty())
            m_host.prompter().error(failed.first());
    }
    // The selection and the tab switch come after the busy cursor is gone.
    selectInfoStructure(name);
    m_pages->setCurrentIndex(InfoPage);
    m_infoPage->loadNode(info.selectedNode());
    informLists();
    updateActions();
}

// Called at the start of create and move, so neither edit page keeps the field contents it held
// before.
void Tstrukturform::clearPageFields() {
    m_infoPage->clearFields();
    m_objPage->clearFields();
}
