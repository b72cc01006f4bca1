#include "ui/structures/Tstrukturform.h"

#include "core/common/BusyCursor.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/structures/TStruktur.h"
#include "ui/structures/LocalShortcuts.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructureLists.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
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
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Answer = Prompter::Answer;

// The placement choices in their order, with the mode each stands for.
struct Placement {
    const char* caption;
    NodeAttachMode mode;
};
const Placement kPlacements[] = {
    {QT_TRANSLATE_NOOP("Tstrukturform", "På linie som sidste"), NodeAttachMode::naAdd},
    {QT_TRANSLATE_NOOP("Tstrukturform", "På linie som første"), NodeAttachMode::naAddFirst},
    {QT_TRANSLATE_NOOP("Tstrukturform", "På linie før"), NodeAttachMode::naInsert},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Som sidste underpunkt"), NodeAttachMode::naAddChild},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Som første underpunkt"), NodeAttachMode::naAddChildFirst},
};

// The picture buttons of information structures, in their order, with the number each sets.
const int kInfoButtonPictures[] = {4, 3, 0, 1, 8, 2, 7, 6, 5, 9};

// Protected information structures and why.
struct Protected {
    const char* name;
    const char* reason;
};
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

bool containsIgnoringCase(const QStringList& list, const QString& name) {
    return list.contains(name, Qt::CaseInsensitive);
}

QLineEdit* lineEdit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QCheckBox* option(QWidget* parent, const QString& text, const QString& hint, bool on) {
    auto* c = new QCheckBox(text, parent);
    c->setToolTip(hint);
    c->setStatusTip(hint);
    c->setChecked(on);
    return c;
}

QComboBox* placementBox(QWidget* parent, TStruktur* tree) {
    auto* box = new QComboBox(parent);
    box->setToolTip(QCoreApplication::translate("Tstrukturform", "Indsæt og flyt metode"));
    for (const Placement& p : kPlacements)
        box->addItem(QCoreApplication::translate("Tstrukturform", p.caption));
    QObject::connect(box, &QComboBox::currentIndexChanged, tree, [tree](int i) {
        if (i >= 0 && i < int(std::size(kPlacements)))
            tree->setFlytmode(kPlacements[i].mode);
    });
    tree->setFlytmode(kPlacements[0].mode);
    return box;
}

} // namespace

Tstrukturform::Tstrukturform(StructureHost& host, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_host(host),
      m_info(new TStruktur(&host.prompter(), &host.platform(), this)),
      m_obj(new TStruktur(&host.prompter(), &host.platform(), this)) {
    setObjectName(QStringLiteral("Tstrukturform"));
    setWindowTitle(tr("Strukturkonstruktøren"));
    m_info->setDataOn(true);
    m_obj->setDataOn(true);
    m_info->setImageList(StructurePictures::general());
    m_obj->setImageList(StructurePictures::objects());

    m_pages = new QTabWidget(this);
    m_pages->addTab(buildListPage(), tr("Ny struktur | Rediger struktur"));
    m_pages->addTab(buildInfoPage(), tr("Informationsstruktur"));
    m_pages->addTab(buildObjectPage(), tr("Objektstruktur"));
    setCentralWidget(m_pages);
    statusBar();
    resize(860, 620);

    connect(m_info, &TStruktur::modifiedChanged, this, &Tstrukturform::updateActions);
    connect(m_obj, &TStruktur::modifiedChanged, this, &Tstrukturform::updateActions);
    connect(m_info, &TStruktur::selectedChanged, this, &Tstrukturform::updateActions);
    connect(m_obj, &TStruktur::selectedChanged, this, &Tstrukturform::updateActions);
    connect(m_pages, &QTabWidget::currentChanged, this, &Tstrukturform::updateActions);

    readInfoList();
    readObjectList();
    setIkonIndex(0);
    setIkonIndex1(0);
    updateActions();
}

Tstrukturform::~Tstrukturform() = default;

QAction* Tstrukturform::command(QWidget* owner, const QString& name, const QString& text, const QString& hint,
                                std::function<void()> run, std::function<bool()> enabled) {
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setToolTip(hint.isEmpty() ? text : hint);
    a->setStatusTip(hint.isEmpty() ? text : hint);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
        run();
        updateActions();
    });
    owner->addAction(a);
    m_commands.append({a, std::move(enabled)});
    return a;
}

QAction* Tstrukturform::action(const QString& objectName) const {
    for (const Command& c : m_commands)
        if (c.action->objectName() == objectName)
            return c.action;
    return nullptr;
}

void Tstrukturform::updateActions() {
    for (const Command& c : std::as_const(m_commands))
        if (c.enabled)
            c.action->setEnabled(c.enabled());
}

// ---- building ---------------------------------------------------------------------------------

namespace {
QToolButton* buttonFor(QAction* a, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}
QPushButton* pushButton(const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
}
} // namespace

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
    connect(editInfo, &QPushButton::clicked, this, [this] {
        editInfoStructure();
        clearInfoFields();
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

    lay->addWidget(infoBox, 0, 0);
    lay->addWidget(objBox, 0, 1);
    lay->addWidget(createBox, 1, 0);
    lay->addWidget(moveBox, 1, 1);
    lay->setRowStretch(0, 1);
    return page;
}

// The left column of both structure pages: the name label over the tree of the structure.
QVBoxLayout* Tstrukturform::buildTreeColumn(QWidget* page, const QString& name, TStruktur* struktur,
                                            QLabel*& label, StructureTreeView*& view,
                                            std::function<void(StrukturNode*)> activated) {
    auto* left = new QVBoxLayout;
    label = new QLabel(tr("Strukturnavn: "), page);
    left->addWidget(label);
    view = new StructureTreeView(page);
    view->setObjectName(name);
    view->setMovesEnabled(true);
    view->setStruktur(struktur);
    left->addWidget(view, 1);
    connect(view, &StructureTreeView::nodeActivated, this, std::move(activated));
    return left;
}

QWidget* Tstrukturform::buildInfoPage() {
    auto* page = new QWidget(this);
    auto* lay = new QHBoxLayout(page);

    lay->addLayout(buildTreeColumn(page, QStringLiteral("infoTree"), m_info, m_infoLabel, m_infoView,
                                   [this](StrukturNode* n) {
                                       if (!m_arranger->isChecked())
                                           loadInfoNode(n);
                                   }),
                   1);

    auto* right = new QVBoxLayout;
    const auto hasFile = [this] {
        return !m_info->Strukturfile().isEmpty();
    };
    const auto selectedWithText = [this] {
        return m_info->selectedNode() && !m_infoText->text().isEmpty();
    };
    auto* keys = new LocalShortcuts(page);
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* a = command(
        page, QStringLiteral("Aclear"), tr("Klargør"), tr("Klargør til nyt element: Ctrl+K"),
        [this] { infoClear(); },
        [this, hasFile] {
            return (!m_infoText->text().isEmpty() || !m_infoFile->text().isEmpty()) && hasFile();
        });
    keys->add(QKeySequence(Qt::CTRL | Qt::Key_K), a);
    bar->addAction(a);
    a = command(
        page, QStringLiteral("Ainsert"), tr("Indsæt"), tr("Indsæt som nyt element: Ctrl+I"),
        [this] { infoInsert(); },
        [this, hasFile] { return m_insertAktiv && !m_infoText->text().isEmpty() && hasFile(); });
    keys->add(QKeySequence(Qt::CTRL | Qt::Key_I), a);
    bar->addAction(a);
    a = command(
        page, QStringLiteral("Arediger"), tr("Rediger"), tr("Rediger valgte element: Ctrl+R"),
        [this] { infoEdit(); }, selectedWithText);
    keys->add(QKeySequence(Qt::CTRL | Qt::Key_R), a);
    bar->addAction(a);
    bar->addAction(command(
        page, QStringLiteral("Aslet"), tr("Slet"), tr("Slet valgte element"), [this] { infoDelete(); },
        selectedWithText));
    bar->addAction(command(
        page, QStringLiteral("Agem"), tr("Gem"), tr("Gem strukturen"), [this] { infoSave(); },
        [this] { return m_info->Modified(); }));
    bar->addAction(command(page, QStringLiteral("Areload"), tr("Genindlæs"),
                           tr("Genindlæs struktur (Husk at gemme hvis relevant)"), [this] { infoReload(); }));
    bar->addAction(command(page, QStringLiteral("tbVisStruktur"), tr("Vis"),
                           tr("Vis strukturen i information"), [this] { infoShow(); }));
    right->addWidget(bar);

    auto* form = new QFormLayout;
    m_infoText = lineEdit(page, QStringLiteral("Tekst"));
    form->addRow(tr("Tekst"), m_infoText);
    auto* fileRow = new QHBoxLayout;
    m_infoFile = lineEdit(page, QStringLiteral("Elementets filnavn"));
    fileRow->addWidget(m_infoFile, 1);
    fileRow->addWidget(buttonFor(command(page, QStringLiteral("Inf"), tr("Inf"),
                                         tr("Check om filnavnet eksisterer"), [this] { infoCheckFile(); }),
                                 page));
    fileRow->addWidget(buttonFor(command(page, QStringLiteral("Fn"), tr("Fn"),
                                         tr("Indsæt konstrueret filnavn"), [this] { infoMakeFileName(); }),
                                 page));
    fileRow->addWidget(
        buttonFor(command(page, QStringLiteral("OpretFil"), tr("Opret fil"),
                          tr("Opret en fil hvis den ikke findes"), [this] { infoCreateFile(); }),
                  page));
    form->addRow(tr("Elementets filnavn"), fileRow);
    right->addLayout(form);
    connect(m_infoText, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_insertAktiv = true;
        if (m_ensTekst->isChecked())
            m_infoFile->setText(t);
        updateActions();
    });
    connect(m_infoText, &QLineEdit::textChanged, this, &Tstrukturform::updateActions);
    connect(m_infoFile, &QLineEdit::textChanged, this, &Tstrukturform::updateActions);
    connect(m_infoText, &QLineEdit::returnPressed, this, [this] { infoTextEnter(); });
    connect(m_infoFile, &QLineEdit::returnPressed, this, [this] { infoFileEnter(); });

    auto* pictures = new QGroupBox(page);
    auto* pl = new QGridLayout(pictures);
    m_infoPictureLabel = new QLabel(pictures);
    pl->addWidget(m_infoPictureLabel, 0, 0, 1, 5);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(pictures);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this,
                [this, i] { setIkonIndex(m_ikonlisteNummer == 1 ? i : kInfoButtonPictures[i]); });
        m_infoPictureButtons.append(b);
        pl->addWidget(b, 1 + i / 2, i % 2);
    }
    setInfoPictureSet(false);
    right->addWidget(pictures);

    auto* opts = new QGroupBox(tr("Indstillinger"), page);
    auto* og = new QGridLayout(opts);
    m_autoGem = option(opts, tr("Auto gem"), tr("Gem automatisk strukturen ved Indsæt og Rediger"), true);
    m_sorter = option(opts, tr("Sorter"), tr("Sorter elementerne alfabetisk ved Indsæt og Rediger"), false);
    m_autoNavn = option(opts, tr("Auto navn"),
                        tr("Hvis 'Ens navn' ikke er valgt indføres der automatisk et filnavn"), true);
    m_ensTekst = option(opts, tr("Ens tekst"), tr("Filnavnet og strukturtekst er ens"), true);
    m_arranger = option(opts, tr("Arranger elementer"),
                        tr("Afkryds boksen for at flytte rundt på elementerne, afkryds bagefter"), false);
    og->addWidget(m_autoGem, 0, 0);
    og->addWidget(m_sorter, 0, 1);
    og->addWidget(m_autoNavn, 1, 0);
    og->addWidget(m_ensTekst, 1, 1);
    og->addWidget(m_arranger, 2, 0, 1, 2);
    m_infoPlacement = placementBox(opts, m_info);
    og->addWidget(new QLabel(tr("Indsæt og flyt metode"), opts), 3, 0);
    og->addWidget(m_infoPlacement, 3, 1);
    right->addWidget(opts);

    auto* tools = new QHBoxLayout;
    QPushButton* sort = pushButton(tr("Sorter strukturen alfabetisk"), {}, page);
    connect(sort, &QPushButton::clicked, this, [this] { infoSort(); });
    QPushButton* expand = pushButton(tr("Udfold strukturen"), {}, page);
    connect(expand, &QPushButton::clicked, this, [this] {
        if (!m_info->isEmpty())
            m_infoView->expandAllNodes();
    });
    QPushButton* collapse = pushButton(tr("Sammenfold strukturen"), {}, page);
    connect(collapse, &QPushButton::clicked, this, [this] {
        if (!m_info->isEmpty())
            m_infoView->collapseAll();
    });
    QPushButton* inf = pushButton(tr("Information"), tr("Information: Informationsstruktur"), page);
    connect(inf, &QPushButton::clicked, this, [this] {
        m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Informationsstruktur"));
    });
    tools->addWidget(sort);
    tools->addWidget(expand);
    tools->addWidget(collapse);
    right->addLayout(tools);
    right->addWidget(inf, 0, Qt::AlignLeft);
    right->addStretch(1);
    lay->addLayout(right, 1);
    return page;
}

QWidget* Tstrukturform::buildObjectPage() {
    auto* page = new QWidget(this);
    auto* lay = new QHBoxLayout(page);

    lay->addLayout(buildTreeColumn(page, QStringLiteral("objTree"), m_obj, m_objLabel, m_objView,
                                   [this](StrukturNode* n) {
                                       if (!m_arranger1->isChecked())
                                           loadObjectNode(n);
                                   }),
                   1);

    auto* right = new QVBoxLayout;
    const auto hasFile = [this] {
        return !m_obj->Strukturfile().isEmpty();
    };
    const auto selectedWithText = [this] {
        return m_obj->selectedNode() && !m_objText->text().isEmpty();
    };
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(command(
        page, QStringLiteral("Aclear1"), tr("Klargør"), tr("Klargør til nyt element"), [this] { objClear(); },
        [this, hasFile] {
            bool any = !m_objText->text().isEmpty();
            for (QLineEdit* f : m_objFields)
                any = any || !f->text().isEmpty();
            return any && hasFile();
        }));
    bar->addAction(command(
        page, QStringLiteral("Ainsert1"), tr("Indsæt"), tr("Indsæt som nyt element"), [this] { objInsert(); },
        [this, hasFile] { return m_insertAktiv1 && !m_objText->text().isEmpty() && hasFile(); }));
    bar->addAction(command(
        page, QStringLiteral("Arediger1"), tr("Rediger"), tr("Rediger valgte element"), [this] { objEdit(); },
        [this, selectedWithText] { return selectedWithText() && !m_objFields[0]->text().isEmpty(); }));
    bar->addAction(command(
        page, QStringLiteral("Aslet1"), tr("Slet"), tr("Slet valgte element"), [this] { objDelete(); },
        selectedWithText));
    bar->addAction(command(
        page, QStringLiteral("Agem1"), tr("Gem"), tr("Gem strukturen"), [this] { objSave(); },
        [this] { return m_obj->Modified(); }));
    bar->addAction(command(page, QStringLiteral("Areload1"), tr("Genindlæs"),
                           tr("Genindlæs struktur (Husk at gemme hvis relevant)"), [this] { objReload(); }));
    right->addWidget(bar);

    auto* form = new QFormLayout;
    m_objText = lineEdit(page, QStringLiteral("Tekst1"));
    form->addRow(tr("Tekst"), m_objText);
    m_objFields[0] = lineEdit(page, QStringLiteral("Definition"));
    form->addRow(tr("Definition | Beskrivelse"), m_objFields[0]);
    for (int i = 1; i < 4; ++i) {
        m_objFields[i] = lineEdit(page, QStringLiteral("Syntax%1").arg(i));
        form->addRow(tr("Syntax | Eksempel"), m_objFields[i]);
    }
    right->addLayout(form);
    connect(m_objText, &QLineEdit::textEdited, this, [this] {
        m_insertAktiv1 = true;
        updateActions();
    });
    connect(m_objText, &QLineEdit::textChanged, this, &Tstrukturform::updateActions);
    for (QLineEdit* f : m_objFields)
        connect(f, &QLineEdit::textChanged, this, &Tstrukturform::updateActions);
    // Enter walks down the fields; inserting and changing are done with the buttons.
    connect(m_objText, &QLineEdit::returnPressed, this, [this] { m_objFields[0]->setFocus(); });
    connect(m_objFields[0], &QLineEdit::returnPressed, this, [this] { m_objFields[1]->setFocus(); });
    for (int i = 1; i < 4; ++i)
        connect(m_objFields[i], &QLineEdit::returnPressed, this, [this] { m_objFields[2]->setFocus(); });

    auto* pictures = new QGroupBox(page);
    auto* pl = new QGridLayout(pictures);
    m_objPictureLabel = new QLabel(pictures);
    pl->addWidget(m_objPictureLabel, 0, 0, 1, 2);
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(pictures);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setText(StructurePictures::objectNames()[i]);
        b->setIcon(StructurePictures::objects()[i]);
        b->setChecked(i == 0);
        connect(b, &QToolButton::clicked, this, [this, i] { setIkonIndex1(i); });
        pl->addWidget(b, 1 + i / 2, i % 2);
    }
    right->addWidget(pictures);

    auto* opts = new QGroupBox(tr("Indstillinger"), page);
    auto* og = new QGridLayout(opts);
    m_autoGem1 = option(opts, tr("Auto gem"), tr("Gem automatisk strukturen ved Indsæt og Rediger"), true);
    m_sorter1 = option(opts, tr("Sorter"), tr("Sorter elementerne alfabetisk ved Indsæt og Rediger"), false);
    m_arranger1 = option(opts, tr("Arranger elementer"),
                         tr("Afkryds boksen for at flytte rundt på elementerne, afkryds bagefter"), false);
    og->addWidget(m_autoGem1, 0, 0);
    og->addWidget(m_sorter1, 0, 1);
    og->addWidget(m_arranger1, 1, 0, 1, 2);
    m_objPlacement = placementBox(opts, m_obj);
    og->addWidget(new QLabel(tr("Indsæt og flyt metode"), opts), 2, 0);
    og->addWidget(m_objPlacement, 2, 1);
    right->addWidget(opts);

    auto* tools = new QHBoxLayout;
    QPushButton* sort = pushButton(tr("Sorter strukturen alfabetisk"), {}, page);
    connect(sort, &QPushButton::clicked, this, [this] { objSort(); });
    QPushButton* expand = pushButton(tr("Udfold strukturen"), {}, page);
    connect(expand, &QPushButton::clicked, this, [this] {
        if (!m_obj->isEmpty())
            m_objView->expandAllNodes();
    });
    QPushButton* collapse = pushButton(tr("Sammenfold strukturen"), {}, page);
    connect(collapse, &QPushButton::clicked, this, [this] {
        if (!m_obj->isEmpty())
            m_objView->collapseAll();
    });
    QPushButton* inf = pushButton(tr("Information"), tr("Information: Objektstruktur"), page);
    connect(inf, &QPushButton::clicked, this,
            [this] { m_host.HelpInfo(QStringLiteral("Information"), QStringLiteral("Objektstruktur")); });
    tools->addWidget(sort);
    tools->addWidget(expand);
    tools->addWidget(collapse);
    right->addLayout(tools);
    right->addWidget(inf, 0, Qt::AlignLeft);
    right->addStretch(1);
    lay->addLayout(right, 1);
    return page;
}

void Tstrukturform::setInfoPictureSet(bool vbs) {
    m_ikonlisteNummer = vbs ? 1 : 0;
    m_info->setImageList(vbs ? StructurePictures::objects() : StructurePictures::general());
    for (int i = 0; i < m_infoPictureButtons.size(); ++i) {
        QToolButton* b = m_infoPictureButtons[i];
        const int picture = vbs ? i : kInfoButtonPictures[i];
        b->setText(vbs ? StructurePictures::objectNames()[i] : StructurePictures::generalNames()[picture]);
        b->setIcon(vbs ? StructurePictures::objects()[i] : StructurePictures::general()[picture]);
    }
    setIkonIndex(0);
}

void Tstrukturform::setIkonIndex(int index) {
    m_ikonIndex = std::clamp(index, 0, 9);
    const bool vbs = m_ikonlisteNummer == 1;
    const QString caption =
        vbs ? StructurePictures::objectNames()[m_ikonIndex] : StructurePictures::generalNames()[m_ikonIndex];
    m_infoPictureLabel->setText(tr("Element ikon: ") + caption);
    for (int i = 0; i < m_infoPictureButtons.size(); ++i)
        m_infoPictureButtons[i]->setChecked((vbs ? i : kInfoButtonPictures[i]) == m_ikonIndex);
}

void Tstrukturform::setIkonIndex1(int index) {
    m_ikonIndex1 = std::clamp(index, 0, 9);
    m_objPictureLabel->setText(tr("Element ikon: ") + StructurePictures::objectNames()[m_ikonIndex1]);
    const auto buttons = m_objPictureLabel->parentWidget()->findChildren<QToolButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(i == m_ikonIndex1);
}

// ---- lists -------------------------------------------------------------------------------------

QString Tstrukturform::infoFolder(const QString& name) const {
    return m_host.workspace().infodir() + u'/' + name;
}

void Tstrukturform::readInfoList() {
    const QString current = m_infoList->currentItem() ? m_infoList->currentItem()->text() : QString();
    m_infoList->clear();
    m_infoList->addItems(StructureLists::informationStructures(m_host.workspace()));
    if (!current.isEmpty())
        selectInfoStructure(current);
}

void Tstrukturform::readObjectList() {
    m_objList->clear();
    m_objList->addItems(StructureLists::systemObjectStructures(m_host.workspace()) +
                        StructureLists::userObjectStructures(m_host.workspace()));
}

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
            m_objNameField->setText(m_objList->item(i)->text());
            return true;
        }
    m_objList->setCurrentRow(-1);
    return false;
}

void Tstrukturform::informLists() {
    m_host.structureListsChanged();
}

// ---- editing and deleting structures --------------------------------------------------------------

void Tstrukturform::editInfoStructure() {
    QListWidgetItem* item = m_infoList->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    m_info->bindInformation(infoFolder(name));
    m_info->HentStruktur();
    m_infoLabel->setText(tr("Strukturnavn: ") + name + tr(". Antal items: ") +
                         QString::number(m_info->nodeCount()));
    m_pages->setCurrentIndex(InfoPage);
    m_strukturName = name;
    setInfoPictureSet(name.compare(QLatin1String("VBS"), Qt::CaseInsensitive) == 0);
    loadInfoNode(m_info->selectedNode());
    updateActions();
}

void Tstrukturform::editObjectStructure() {
    QListWidgetItem* item = m_objList->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    QString message;
    if (StructureLists::checkedName(name, &message).isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    m_objLabel->setText(tr("Strukturnavn: ") + name);
    m_obj->bindObject(m_host.workspace().strukturdir(), name);
    m_obj->HentStruktur();
    m_pages->setCurrentIndex(ObjectPage);
    loadObjectNode(m_obj->selectedNode());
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
    if (!QFileInfo(folder).isDir()) {
        m_host.prompter().inform(QDir::toNativeSeparators(folder) + tr(" blev ikke fundet!"));
        return;
    }
    for (const Protected& p : kProtected)
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) == 0) {
            m_host.prompter().inform(tr("Denne fil må ikke slettes!\r") + tr(p.reason));
            return;
        }
    if (m_host.prompter().askDia(tr("Skal strukturen ") + name + tr(" slettes totalt?")) != Answer::Yes)
        return;
    m_info->unbind();
    m_info->setDataOn(true);
    m_infoLabel->setText(tr("Strukturnavn: "));
    clearInfoFields();
    delete m_infoList->takeItem(m_infoList->row(item));
    if (!QDir(folder).removeRecursively())
        m_host.prompter().error(
            tr("Mappen %1 kunne ikke slettes helt.").arg(QDir::toNativeSeparators(folder)));
    informLists();
    updateActions();
}

void Tstrukturform::deleteObjectStructure() {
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
    m_obj->unbind();
    m_obj->setDataOn(true);
    m_objLabel->setText(tr("Strukturnavn: "));
    clearObjectFields();
    delete m_objList->takeItem(m_objList->row(item));
    // The names in the list are checked file names; one that is not is never turned into a path.
    if (!StructureLists::checkedName(name, nullptr).isEmpty()) {
        const QString folder = m_host.workspace().strukturdir();
        QFile::remove(folder + name + QStringLiteral("Struktur.txt"));
        QFile::remove(folder + name + QStringLiteral("Data.txt"));
    }
    QStringList rest = user;
    rest.removeAll(name);
    saveUserObjectList(rest);
    readObjectList();
    informLists();
    updateActions();
}

bool Tstrukturform::saveUserObjectList(const QStringList& names) {
    QStringList sorted = names;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString error;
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

bool Tstrukturform::makeStructureFolders(const QString& folder) {
    QDir d;
    const bool ok = d.mkpath(folder + QStringLiteral("/tekstfiler/Design og funktioner")) &&
                    d.mkpath(folder + QStringLiteral("/Billeder"));
    if (!ok)
        m_host.prompter().error(tr("Mappen %1 kunne ikke oprettes.").arg(QDir::toNativeSeparators(folder)));
    return ok;
}

void Tstrukturform::copyDesignFiles(const QString& structureFolder) {
    const QString from = m_host.workspace().programdir() + QStringLiteral("HTML/");
    const QString to = structureFolder + QStringLiteral("/tekstfiler/Design og funktioner/");
    for (const QString& f : {QStringLiteral("design.css"), QStringLiteral("funktioner.js")})
        if (QFileInfo(from + f).isFile() && !QFileInfo::exists(to + f))
            QFile::copy(from + f, to + f);
}

void Tstrukturform::createStructure() {
    clearInfoFields();
    clearObjectFields();
    QString message;
    const QString name = StructureLists::checkedName(m_nameField->text(), &message);
    if (name.isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    const QString sameName = tr("Der eksisterer en struktur med samme navn.\rFind på et nyt navn.");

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
        m_info->bindInformation(folder);
        copyDesignFiles(folder);
        readInfoList();
        selectInfoStructure(name);
        m_infoLabel->setText(tr("Strukturnavn: ") + name);
        m_info->HentStruktur();
        m_strukturName = name;
        setInfoPictureSet(name.compare(QLatin1String("VBS"), Qt::CaseInsensitive) == 0);
        m_pages->setCurrentIndex(InfoPage);
        informLists();
    } else {
        if (containsIgnoringCase(objectStructures(), name)) {
            m_host.prompter().inform(sameName);
            return;
        }
        if (!saveUserObjectList(StructureLists::userObjectStructures(m_host.workspace()) << name))
            return;
        readObjectList();
        selectObjectStructure(name);
        m_obj->bindObject(m_host.workspace().strukturdir(), name);
        m_obj->HentStruktur();
        m_objLabel->setText(tr("Strukturnavn: ") + name);
        m_pages->setCurrentIndex(ObjectPage);
        informLists();
    }
    updateActions();
}

void Tstrukturform::moveObjectToInformation() {
    clearInfoFields();
    clearObjectFields();
    QString message;
    const QString typed = m_objNameField->text();
    const QString name = StructureLists::checkedName(typed, &message);
    if (name.isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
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
    {
        BusyCursor busy;
        if (!QFileInfo::exists(folder)) {
            if (!makeStructureFolders(folder))
                return;
            if (!QFile::copy(source, folder + QStringLiteral("/struktur.txt"))) {
                m_host.prompter().error(
                    tr("Filen %1 kunne ikke kopieres.").arg(QDir::toNativeSeparators(source)));
                return;
            }
            m_info->bindInformation(folder);
            copyDesignFiles(folder);
            readInfoList();
            m_info->HentStruktur();
        } else {
            m_info->bindInformation(folder);
            m_info->HentStruktur();
        }
        m_infoLabel->setText(tr("Strukturnavn: ") + name + tr(". Antal items: ") +
                             QString::number(m_info->nodeCount()));
        QStringList failed;
        for (StrukturNode* n = m_info->firstNode(); n; n = m_info->nextNode(n)) {
            if (!n->hasData())
                continue;
            const QString page = m_info->pagePath(n->data());
            if (page.isEmpty() || QFileInfo::exists(page))
                continue;
            QString error;
            if (!StructureLists::writeTemplatePage(page, n->data(), &error))
                failed.append(error);
        }
        if (!failed.isEmpty())
            m_host.prompter().error(failed.first());
    }
    m_strukturName = name;
    selectInfoStructure(name);
    setInfoPictureSet(false);
    m_pages->setCurrentIndex(InfoPage);
    loadInfoNode(m_info->selectedNode());
    informLists();
    updateActions();
}

// ---- the information structure page ---------------------------------------------------------------

void Tstrukturform::clearInfoFields() {
    m_infoText->clear();
    m_infoFile->clear();
    updateActions();
}

void Tstrukturform::clearObjectFields() {
    m_objText->clear();
    for (QLineEdit* f : m_objFields)
        f->clear();
    updateActions();
}

void Tstrukturform::loadInfoNode(StrukturNode* node) {
    m_insertAktiv = false;
    if (!node) {
        updateActions();
        return;
    }
    m_info->select(node);
    m_infoText->setText(node->text());
    m_infoFile->setText(node->data());
    if (node->picture() >= 0)
        setIkonIndex(node->picture());
    updateActions();
}

void Tstrukturform::loadObjectNode(StrukturNode* node) {
    m_insertAktiv1 = false;
    if (!node) {
        updateActions();
        return;
    }
    m_obj->select(node);
    m_objText->setText(node->text());
    const QStringList fields = node->data().split(u'|');
    for (int i = 0; i < 4; ++i)
        m_objFields[i]->setText(fields.value(i));
    // More fields than there are boxes: the rest stays with the last one.
    if (fields.size() > 4)
        m_objFields[3]->setText(fields.mid(3).join(u'|'));
    if (node->picture() >= 0)
        setIkonIndex1(node->picture());
    updateActions();
}

QString Tstrukturform::pageFile(const QString& fileName) const {
    return m_info->pagePath(fileName);
}

void Tstrukturform::infoClear() {
    clearInfoFields();
    m_infoText->setFocus();
    m_insertAktiv = true;
    updateActions();
}

bool Tstrukturform::infoPagePrepared(QString& fileName, QString& pagePath) {
    if (m_ensTekst->isChecked())
        m_infoFile->setText(m_infoText->text());
    if (m_infoFile->text().trimmed().isEmpty()) {
        m_host.prompter().inform(tr("Der mangler et filnavn!"));
        return false;
    }
    QString message;
    fileName = StructureLists::checkedFileName(m_infoFile->text(), &message);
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

void Tstrukturform::infoInsert() {
    const QString text = m_infoText->text().trimmed();
    if (text.isEmpty() || m_info->Strukturfile().isEmpty())
        return;
    QString fileName;
    QString page;
    if (!infoPagePrepared(fileName, page))
        return;
    QString error;
    if (!StructureLists::writeTemplatePage(page, text, &error)) {
        m_host.prompter().error(error);
        return;
    }
    m_info->NyNode(text, fileName, m_ikonIndex, m_sorter->isChecked(), m_autoGem->isChecked());
    clearInfoFields();
    m_insertAktiv = true; // ready for the next element
    m_infoText->setFocus();
    updateActions();
}

void Tstrukturform::infoCreateFile() {
    const QString text = m_infoText->text().trimmed();
    QString fileName;
    QString page;
    if (!infoPagePrepared(fileName, page))
        return;
    QString error;
    if (!StructureLists::writeTemplatePage(page, text.isEmpty() ? fileName : text, &error)) {
        m_host.prompter().error(error);
        return;
    }
    clearInfoFields();
}

void Tstrukturform::infoEdit() {
    StrukturNode* node = m_info->selectedNode();
    const QString text = m_infoText->text().trimmed();
    if (!node || text.isEmpty())
        return;
    QString message;
    const QString fileName = StructureLists::checkedFileName(m_infoFile->text(), &message);
    if (fileName.isEmpty()) {
        m_host.prompter().inform(message);
        return;
    }
    const QString oldName = node->data();
    QString oldPage;
    QString newPage;
    if (fileName != oldName) {
        newPage = pageFile(fileName);
        oldPage = pageFile(oldName);
        const bool caseOnly = fileName.compare(oldName, Qt::CaseInsensitive) == 0;
        if (!caseOnly) {
            if (QFileInfo::exists(newPage)) {
                m_host.prompter().inform(tr("Filnavnet:\r") + fileName + u'\r' + tr("eksisterer allerede!"));
                return;
            }
            if (m_host.prompter().askDia(
                    tr("Der er indført et nyt filnavn, der ikke er anvendt iforvejen. Skal det "
                       "nye navn anvendes?")) != Answer::Yes)
                return;
        }
        // The page follows its name before the node changes, so a failed rename changes nothing.
        if (!oldPage.isEmpty() && QFileInfo::exists(oldPage) && !newPage.isEmpty()) {
            bool renamed = false;
            if (caseOnly) {
                const QString step = newPage + QStringLiteral(".omdoeb");
                renamed = QFile::rename(oldPage, step) && QFile::rename(step, newPage);
            } else {
                renamed = QFile::rename(oldPage, newPage);
            }
            if (!renamed) {
                m_host.prompter().error(
                    tr("Filen %1 kunne ikke omdøbes.").arg(QDir::toNativeSeparators(oldPage)));
                return;
            }
        }
    }
    m_info->RedigerNode(text, fileName, m_ikonIndex, m_sorter->isChecked(), m_autoGem->isChecked());
    clearInfoFields();
}

void Tstrukturform::infoDelete() {
    StrukturNode* node = m_info->selectedNode();
    if (!node)
        return;
    QString question;
    if (node == m_info->firstNode())
        question = tr("Skal hele strukturen slettes?");
    else if (node->childCount() > 0)
        question = tr("Skal elementet ") + node->text() + tr(" med underelementer slettes?");
    else
        question = tr("Skal elementet ") + node->text() + tr(" slettes?");
    if (m_host.prompter().askDia(question) != Answer::Yes)
        return;
    m_info->SletNode();
    clearInfoFields();
}

void Tstrukturform::infoSave() {
    m_info->GemStruktur();
    updateActions();
}

void Tstrukturform::infoReload() {
    if (!m_info->Strukturfile().isEmpty())
        m_info->HentStruktur();
    if (!m_strukturName.isEmpty())
        m_host.reloadInfoStructure(m_strukturName, QString());
    clearInfoFields();
}

void Tstrukturform::infoShow() {
    if (!m_strukturName.isEmpty())
        m_host.reloadInfoStructure(m_strukturName, m_infoText->text());
}

void Tstrukturform::infoCheckFile() {
    const QString name = m_infoFile->text().trimmed();
    if (name.isEmpty()) {
        m_host.prompter().inform(tr("Der er ikke noget aktuelt filnavn!"));
        return;
    }
    const QString page = pageFile(name);
    const bool exists = !page.isEmpty() && QFileInfo::exists(page);
    m_host.prompter().inform(tr("Filnavnet:\r") + name + QStringLiteral(".html") + u'\r' +
                             (exists ? tr("eksisterer allerede!") : tr("eksisterer ikke!")));
}

void Tstrukturform::infoMakeFileName() {
    int n = m_info->nodeCount();
    const auto name = [](int i) {
        return QStringLiteral("dokument") + QString::number(i);
    };
    while (!pageFile(name(n)).isEmpty() && QFileInfo::exists(pageFile(name(n))))
        ++n;
    m_infoFile->setText(name(n));
}

void Tstrukturform::infoSort() {
    if (m_info->isEmpty())
        return;
    if (m_host.prompter().askDia(tr("Skal elementerne i strukturen sorteres alfabetisk?")) == Answer::Yes)
        m_info->sortAll();
}

void Tstrukturform::infoTextEnter() {
    if (!m_insertAktiv) {
        infoEdit();
        return;
    }
    if (m_ensTekst->isChecked()) {
        infoInsert();
    } else if (m_autoNavn->isChecked()) {
        infoMakeFileName();
        infoInsert();
    } else {
        m_infoFile->setFocus();
    }
}

void Tstrukturform::infoFileEnter() {
    if (m_ensTekst->isChecked() || m_autoNavn->isChecked())
        return;
    if (m_infoFile->text().trimmed().isEmpty()) {
        m_host.prompter().inform(tr("Der mangler et filnavn."));
        return;
    }
    if (m_insertAktiv)
        infoInsert();
}

// ---- the object structure page --------------------------------------------------------------------

QString Tstrukturform::objectData() const {
    QStringList fields{m_objFields[0]->text()};
    for (int i = 1; i < 4; ++i)
        if (!m_objFields[i]->text().isEmpty())
            fields.append(m_objFields[i]->text());
    return fields.join(u'|');
}

void Tstrukturform::objClear() {
    clearObjectFields();
    m_objText->setFocus();
    m_insertAktiv1 = true;
    updateActions();
}

void Tstrukturform::objInsert() {
    const QString text = m_objText->text().trimmed();
    if (text.isEmpty() || m_obj->Strukturfile().isEmpty())
        return;
    m_obj->NyNode(text, objectData(), m_ikonIndex1, m_sorter1->isChecked(), m_autoGem1->isChecked());
    clearObjectFields();
    m_insertAktiv1 = true;
    m_objText->setFocus();
}

void Tstrukturform::objEdit() {
    const QString text = m_objText->text().trimmed();
    if (!m_obj->selectedNode() || text.isEmpty() || m_objFields[0]->text().isEmpty())
        return;
    m_obj->RedigerNode(text, objectData(), m_ikonIndex1, m_sorter1->isChecked(), m_autoGem1->isChecked());
    clearObjectFields();
}

void Tstrukturform::objDelete() {
    StrukturNode* node = m_obj->selectedNode();
    if (!node)
        return;
    QString question;
    if (node == m_obj->firstNode())
        question = tr("Skal hele strukturen slettes?");
    else if (node->childCount() > 0)
        question = tr("Skal elementet ") + node->text() + tr(" med underelementer slettes?");
    else
        question = tr("Skal elementet ") + node->text() + tr(" slettes?");
    if (m_host.prompter().askDia(question) != Answer::Yes)
        return;
    m_obj->SletNode();
    clearObjectFields();
}

void Tstrukturform::objSave() {
    m_obj->GemStruktur();
    updateActions();
}

void Tstrukturform::objReload() {
    if (!m_obj->Strukturfile().isEmpty())
        m_obj->HentStruktur();
    clearObjectFields();
}

void Tstrukturform::objSort() {
    if (m_obj->isEmpty())
        return;
    if (m_host.prompter().askDia(tr("Skal elementerne i strukturen sorteres alfabetisk?")) == Answer::Yes)
        m_obj->sortAll();
}
