/*
 * Builds and runs the script box: a tool window with the analyzer's object and variable lists, a
 * report list with a progress bar, a member list, and the script structure tree with each node's
 * definition and syntax. The constructor builds the widgets first, then registers the commands
 * that fill the button row, then restores saved geometry, loads the two structure files and hands
 * the models and callbacks to the TwinScript analyzer. Checkboxes write straight into MainOptions
 * and the analyzer's flags. Analysis commands rebind the analyzer to whatever editor the document
 * manager reports as active before every run. Choosing a structure node or a member writes its
 * text into that editor through Tinfotag.
 */
#include "ui/script/TvbsForm.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/script/ScriptTyping.h"
#include "core/shell/MainOptions.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"
#include "ui/structures/StructurePictures.h"
#include "ui/structures/StructureTreeView.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Enter in a line edit or a list: runs fn (the widgets take the key themselves otherwise).
class EnterFilter : public QObject {
public:
    // Parented to the watched widget, so the filter is deleted along with it.
    EnterFilter(QObject* parent, std::function<void()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    // Return and keypad Enter are consumed by returning true, so the widget never handles them
    // itself. Every other event goes on unchanged.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_fn();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};

// Calls enter when the pointer comes onto the widget and leave when it goes.
class HoverFilter : public QObject {
public:
    // Never consumes anything: both callbacks run and the event still reaches the button, so its
    // own hover look is kept.
    HoverFilter(QObject* parent, std::function<void()> enter, std::function<void()> leave)
        : QObject(parent), m_enter(std::move(enter)), m_leave(std::move(leave)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter)
            m_enter();
        else if (e->type() == QEvent::Leave)
            m_leave();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_enter, m_leave;
};

// Lower-case letters a-z of a text, everything else dropped.
QString lettersOnly(const QString& text) {
    // Example: "Do_While 2" lowercases to "do_while 2" and keeps only "dowhile". Letters outside
    // a-z, such as æ, are dropped as well.
    QString out;
    for (QChar c : text.toLower())
        if (c >= u'a' && c <= u'z')
            out.append(c);
    return out;
}

} // namespace

// The variable and object models get their two column captions here, and the window is a Qt::Tool
// window.
TvbsForm::TvbsForm(const Workspace& workspace, MainOptions& options, Prompter& prompter,
                   DocumentManager& documents, StructureHost& structures, Tinfotag& infotag,
                   CommandTable& commands, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_workspace(workspace), m_options(options), m_prompter(prompter),
      m_documents(documents), m_structures(structures), m_infotag(infotag), m_commands(commands),
      m_strukturModel(nullptr, nullptr, this), m_valuesModel(nullptr, nullptr, this),
      m_varModel(tr("Emne"), tr("Værdi")), m_objModel(tr("Objekt"), tr("Struktur objekt")) {
    setWindowTitle(tr("VbScript"));
    setObjectName(QStringLiteral("TvbsForm"));
    // Path of the file that loadOpt reads and gemOpt writes.
    optfilnavn = m_workspace.option(QStringLiteral("vbsUnit.txt"));
    // buildWindow must come first: buildCommands fills m_buttonRow and gives actions to the search
    // buttons it creates. loadOpt also reads the splitter sizes it sets.
    buildWindow();
    buildCommands();
    loadOpt();
    // The boxes start unchecked, so any option that is true fires the toggled handlers from
    // buildWindow. Those handlers write the same value back, and Script also sets the active
    // document's flag.
    m_checkScript->setChecked(m_options.DocScript);
    m_checkPopup->setChecked(m_options.autoPop);
    m_checkStruktur->setChecked(m_options.autoFocus);
    // Loaded before the models are given to the analyzer, so it sees filled or cleared trees from
    // the start.
    loadStructures();
    m_script.setStruktur(&m_strukturModel);
    m_script.setStrukturValues(&m_valuesModel);
    m_script.setInfoBox(&m_infoModel);
    m_script.setVariabelDis(&m_varModel);
    m_script.setObjektDis(&m_objModel);
    // The maximum is clamped to at least 1: with minimum and maximum both 0, QProgressBar shows a
    // busy indicator instead of a position.
    m_script.setBar([this](int pos, int max) {
        ProgressBar->setMaximum(std::max(1, max));
        ProgressBar->setValue(pos);
    });
    m_script.setMessageHandler([this](const QString& m) { m_prompter.inform(m); });
    // The flags are copied first. The checkbox setChecked calls that follow only echo the same
    // values back through their handlers.
    m_script.KunFejlInfo = m_options.visKunFejl;
    m_script.IkkeNonAna = m_options.ikkeAnalyseret;
    m_checkFejl->setChecked(m_options.visKunFejl);
    // The box means "show lines", so it is the inverse of ikkeAnalyseret.
    m_checkLinjer->setChecked(!m_options.ikkeAnalyseret);
}

TvbsForm::~TvbsForm() = default;

// ---------------------------------------------------------------- the window

void TvbsForm::buildWindow() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(4, 4, 4, 4);

    auto* checks = new QHBoxLayout;
    // Each box gets its hint as both tooltip and status tip. An empty hint leaves both empty.
    auto addCheck = [&](const QString& caption, const QString& hint) {
        auto* c = new QCheckBox(caption, this);
        c->setToolTip(hint);
        c->setStatusTip(hint);
        checks->addWidget(c);
        return c;
    };
    m_checkScript = addCheck(tr("Script"), QString());
    m_checkStruktur = addCheck(tr("Struktur"), QString());
    m_checkPopup = addCheck(tr("Popup"), QString());
    m_checkFejl = addCheck(tr("!"), tr("Vis kun information angående linjer med fejl eller eventuelle fejl"));
    m_checkLinjer = addCheck(tr("Vis linjer"), tr("Linjer der ikke analyseres vises i linjeinformationen"));
    m_checkFont = addCheck(tr("Stor font"), tr("Vælg mellem stor eller lille fontstørrelse"));
    // Default is the big font. loadOpt later overwrites it from the settings file and applies it.
    m_checkFont->setChecked(true);
    checks->addStretch();
    root->addLayout(checks);
    // Left empty here; buildCommands adds the command buttons and a stretch.
    m_buttonRow = new QHBoxLayout;
    root->addLayout(m_buttonRow);

    // Three panes: the two analyzer lists, the report over the member list, and the structure
    // column. Only the splitter takes extra height.
    m_main = new QSplitter(Qt::Horizontal, this);
    root->addWidget(m_main, 1);

    m_left = new QSplitter(Qt::Vertical, m_main);
    Objdis = new QTreeView(m_left);
    Objdis->setRootIsDecorated(false);
    Objdis->setModel(&m_objModel);
    Vardis = new QTreeView(m_left);
    Vardis->setRootIsDecorated(false);
    Vardis->setModel(&m_varModel);

    m_middle = new QSplitter(Qt::Vertical, m_main);
    auto* reportPanel = new QWidget(m_middle);
    auto* rl = new QVBoxLayout(reportPanel);
    rl->setContentsMargins(0, 0, 0, 0);
    infoBox = new QListView(reportPanel);
    infoBox->setObjectName(QStringLiteral("infoBox"));
    // Rows with icon 9 are white bold on sky blue, 8 green, 10 red.
    m_infoModel.setLook(
        [icons = StructurePictures::reportIcons()](const ScriptReportModel::Row& r, int role) -> QVariant {
            // Example: a row with icon 9 gets report icon 9, white bold text on sky blue. A row
            // with icon -1, as InsertOrdS appends for unknown objects, gets no icon and black text
            // on white.
            switch (role) {
            case Qt::DecorationRole:
                return r.icon >= 0 && r.icon < icons.size() ? QVariant(icons.at(r.icon)) : QVariant();
            case Qt::ForegroundRole:
                return r.icon == 9    ? QColor(Qt::white)
                       : r.icon == 8  ? QColor(Qt::darkGreen)
                       : r.icon == 10 ? QColor(Qt::red)
                                      : QColor(Qt::black);
            case Qt::BackgroundRole:
                return r.icon == 9 ? QColor(0xa6, 0xca, 0xf0) : QColor(Qt::white); // sky blue
            case Qt::FontRole:
                if (r.icon == 9) {
                    QFont f;
                    f.setBold(true);
                    return f;
                }
                return {};
            default:
                return {};
            }
        });
    infoBox->setModel(&m_infoModel);
    ProgressBar = new QProgressBar(reportPanel);
    ProgressBar->setTextVisible(false);
    ProgressBar->setMaximumHeight(10);
    rl->addWidget(infoBox, 1);
    rl->addWidget(ProgressBar);
    auto* memberPanel = new QWidget(m_middle);
    auto* ml = new QVBoxLayout(memberPanel);
    ml->setContentsMargins(0, 0, 0, 0);
    // Read-only; shows the object kind that InsertOrdS found. memberChosen passes it to
    // FindEleInStructure.
    objEdit = new QLineEdit(memberPanel);
    objEdit->setReadOnly(true);
    box = new QListWidget(memberPanel);
    box->setObjectName(QStringLiteral("box"));
    ml->addWidget(objEdit);
    ml->addWidget(box, 1);

    auto* right = new QWidget(m_main);
    auto* rr = new QVBoxLayout(right);
    rr->setContentsMargins(0, 0, 0, 0);
    // Each search row is a line edit plus a tool button with no action yet. buildCommands sets the
    // action later. The panels are kept so applyFont can fix their height.
    auto searchPanel = [&](QLineEdit*& edit, bool readOnly) {
        auto* panel = new QWidget(right);
        auto* l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        edit = new QLineEdit(panel);
        edit->setReadOnly(readOnly);
        auto* button = new QToolButton(panel);
        l->addWidget(edit, 1);
        l->addWidget(button);
        rr->addWidget(panel);
        m_searchPanels << panel;
        return button;
    };
    // Only the Find field is editable. The doku and info fields are filled by hovering over their
    // buttons.
    m_findButton = searchPanel(findEdit, false);
    m_dokuButton = searchPanel(dokuEdit, true);
    m_infoButton = searchPanel(infoEdit, true);
    Struktur = new StructureTreeView(right);
    Struktur->setObjectName(QStringLiteral("Struktur"));
    m_strukturModel.setImageList(StructurePictures::objects());
    Struktur->setStruktur(&m_strukturModel);
    // Kept hidden, but it is still wired for double-click and Enter below.
    valueStruktur = new StructureTreeView(right);
    valueStruktur->setStruktur(&m_valuesModel);
    valueStruktur->hide();
    rr->addWidget(Struktur, 3);
    rr->addWidget(valueStruktur);
    rr->addWidget(new QLabel(tr("Definition"), right));
    defMemo = new QPlainTextEdit(right);
    defMemo->setReadOnly(true);
    rr->addWidget(defMemo, 1);
    rr->addWidget(new QLabel(tr("Syntax | Eksempel"), right));
    syntaxMemo = new QPlainTextEdit(right);
    syntaxMemo->setReadOnly(true);
    rr->addWidget(syntaxMemo, 1);

    // Starting sizes only; loadOpt replaces them with saved values.
    m_main->setSizes({220, 360, 320});
    m_left->setSizes({200, 200});
    m_middle->setSizes({320, 160});
    resize(900, 560);

    // Also flips the flag on the active document window, if there is one.
    connect(m_checkScript, &QCheckBox::toggled, this, [this](bool on) {
        m_options.DocScript = on;
        if (Twinform* doc = m_documents.activeDocument())
            doc->doScript = on;
    });
    connect(m_checkStruktur, &QCheckBox::toggled, this, [this](bool on) { m_options.autoFocus = on; });
    // Switching the popup either way drops the current member list and the kind shown.
    connect(m_checkPopup, &QCheckBox::toggled, this, [this](bool on) {
        m_options.autoPop = on;
        box->clear();
        objEdit->clear();
    });
    connect(m_checkFejl, &QCheckBox::toggled, this, [this](bool on) {
        m_options.visKunFejl = on;
        m_script.KunFejlInfo = on;
    });
    connect(m_checkLinjer, &QCheckBox::toggled, this, [this](bool on) {
        // Inverted, as in the constructor: checked means non-analysed lines are shown.
        m_options.ikkeAnalyseret = !on;
        m_script.IkkeNonAna = !on;
    });
    connect(m_checkFont, &QCheckBox::toggled, this, [this] { applyFont(); });

    // Every selection change in the structure refreshes the definition and syntax memos.
    connect(&m_strukturModel, &TStruktur::selectedChanged, this,
            [this] { showNodeTexts(m_strukturModel.selectedNode()); });
    connect(Struktur, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& i) { structureChosen(m_strukturModel.nodeOf(i)); });
    connect(valueStruktur, &QTreeView::doubleClicked, this,
            [this] { structureChosen(m_strukturModel.selectedNode()); });
    // The filter is parented to w, so no separate cleanup is needed.
    auto chosenByEnter = [this](QWidget* w, std::function<void()> fn) {
        w->installEventFilter(new EnterFilter(w, fn));
    };
    chosenByEnter(Struktur, [this] { structureChosen(m_strukturModel.selectedNode()); });
    chosenByEnter(valueStruktur, [this] { structureChosen(m_strukturModel.selectedNode()); });
    connect(box, &QListWidget::itemDoubleClicked, this, [this] { memberChosen(); });
    connect(infoBox, &QListView::doubleClicked, this, [this] { memberChosen(); });
    chosenByEnter(box, [this] { memberChosen(); });
    chosenByEnter(infoBox, [this] { memberChosen(); });

    // Pointing at the Find buttons of the read-only fields fills them; leaving clears them.
    m_dokuButton->installEventFilter(new HoverFilter(
        m_dokuButton,
        [this] { dokuEdit->setText(m_infotag.editor() ? m_infotag.FindOrdAttribut() : QString()); },
        [this] { dokuEdit->clear(); }));
    // When nothing is selected, entering leaves the field as it was; leaving always clears it.
    m_infoButton->installEventFilter(new HoverFilter(
        m_infoButton,
        [this] {
            if (StrukturNode* n = m_strukturModel.selectedNode())
                infoEdit->setText(n->text());
        },
        [this] { infoEdit->clear(); }));
    // Enter in any of the three fields runs the Find command, which always searches findEdit's
    // text. It runs only while the action is enabled, that is, while findEdit is not empty.
    for (QLineEdit* e : {findEdit, dokuEdit, infoEdit})
        chosenByEnter(e, [this] {
            QAction* a = m_commands.action(QStringLiteral("script.find"));
            if (a && a->isEnabled())
                a->trigger();
        });
}

// Every command is registered in the shared CommandTable with the Box scope. A tool button is made
// for each action.
void TvbsForm::buildCommands() {
    CommandTable& t = m_commands;
    // An empty enabled function is passed on as is to CommandTable::add. Keys default to none.
    auto add = [&](const QString& id, const QString& caption, const QString& hint, std::function<void()> run,
                   std::function<bool()> enabled = {}, QKeySequence keys = {}) {
        QAction* a =
            t.add({id, caption, hint, keys, CommandScope::Box}, this, std::move(run), std::move(enabled));
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        return std::pair{a, b};
    };
    auto docOpen = [this] {
        return m_documents.activeEditor() != nullptr;
    };
    // Linje needs an active editor with at least one line, and Alt needs more than one. With no
    // editor, activeLines gives 0, so both are disabled.
    auto [linje, linjeButton] = add(
        QStringLiteral("script.linje"), tr("Linje"), tr("Registrer aktuelle linje: Ctrl+Alt+W"),
        [this] { RegistrerLinje(); }, [this] { return activeLines() >= 1; }, QKeySequence(tr("Ctrl+Alt+W")));
    auto [alt, altButton] = add(
        QStringLiteral("script.alt"), tr("Alt"), tr("Registrer hele scriptet: Ctrl+Alt+Q"),
        [this] { RegistrerAlt(); }, [this] { return activeLines() > 1; }, QKeySequence(tr("Ctrl+Alt+Q")));
    auto [find, findB] = add(
        QStringLiteral("script.find"), tr("Find"), tr("Find indførte begreb i strukturen"),
        [this] { findInStructure(findEdit->text()); }, [this] { return !findEdit->text().isEmpty(); });
    // Enabled only tests for an open document, so the run itself skips an empty field.
    auto [doku, dokuB] = add(
        QStringLiteral("script.finddoku"), tr("Find"), tr("Find aktuelle begreb fra dokumentet i strukturen"),
        [this] {
            if (!dokuEdit->text().isEmpty())
                findInStructure(dokuEdit->text());
        },
        docOpen);
    auto [info, infoB] = add(
        QStringLiteral("script.findinfo"), tr("Find"), tr("Information om aktuelle strukturpunkt"),
        [this] { m_structures.HelpInfo(QStringLiteral("VBS"), infoEdit->text()); },
        [this] { return m_strukturModel.selectedNode() != nullptr; });
    // The selected node's text is remembered before reloading. Afterwards the first node with that
    // text, ignoring case, is selected again.
    auto [opdater, opdaterB] = add(QStringLiteral("script.opdater"), tr("Opdater"),
                                   tr("Opdater strukturen hvis den er forandret"), [this] {
                                       const StrukturNode* sel = m_strukturModel.selectedNode();
                                       const QString remembered = sel ? sel->text() : QString();
                                       loadStructures();
                                       if (!remembered.isEmpty())
                                           findStrukturNode(remembered);
                                   });
    auto [naeste, naesteB] =
        add(QStringLiteral("script.naeste"), tr("Gå videre til næste punkt med samme tekst"),
            tr("Gå videre til næste punkt med samme tekst"), [this] { nextSameText(); });
    auto [udfold, udfoldB] =
        add(QStringLiteral("script.udfold"), tr("Udfold strukturen"), tr("Udfold strukturen"), [this] {
            // Guarded so that an empty tree, as left by a missing structure file, is not expanded.
            if (!m_strukturModel.isEmpty())
                Struktur->expandAllNodes();
        });
    auto [sammen, sammenB] = add(QStringLiteral("script.sammenfold"), tr("Sammenfold strukturen"),
                                 tr("Sammenfold strukturen"), [this] { Struktur->collapseAll(); });
    auto [rens, rensB] = add(QStringLiteral("script.rens"), tr("Rens lister"),
                             tr("Rens alle lister for information"), [this] { rensLister(); });
    auto [hjaelp, hjaelpB] =
        add(QStringLiteral("script.information"), tr("Information: Scriptboksen"),
            tr("Information: Scriptboksen"),
            [this] { m_structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Scriptboksen")); });
    // The properties box has no script page yet.
    auto [egenskab, egenskabB] = add(
        QStringLiteral("script.egenskab"), tr("Bestem egenskab angående scriptfunktion"),
        tr("Bestem egenskab angående scriptfunktion"), [] {}, [] { return false; });
    // Only these buttons go into the row. The three Find actions go onto the buttons built by
    // searchPanel instead.
    for (QToolButton* b :
         {linjeButton, altButton, opdaterB, naesteB, udfoldB, sammenB, rensB, hjaelpB, egenskabB})
        m_buttonRow->addWidget(b);
    m_buttonRow->addStretch();
    m_findButton->setDefaultAction(find);
    m_dokuButton->setDefaultAction(doku);
    m_infoButton->setDefaultAction(info);
    // The buttons made for the three Find actions are not used, since the search panels carry
    // those actions.
    for (QToolButton* b : {findB, dokuB, infoB})
        b->deleteLater();
    (void)linje;
    (void)alt;
    (void)opdater;
    (void)naeste;
    (void)udfold;
    (void)sammen;
    (void)rens;
    (void)hjaelp;
    (void)egenskab;
    // Find's enabled state depends on findEdit's text, so every edit asks the table to re-evaluate
    // it.
    connect(findEdit, &QLineEdit::textChanged, &m_commands, &CommandTable::scheduleUpdate);
}

// Showing or hiding re-evaluates the commands and tells listeners through visibilityChanged.
// hideEvent does the same.
void TvbsForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    emit visibilityChanged();
    m_commands.scheduleUpdate();
}

void TvbsForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit visibilityChanged();
    m_commands.scheduleUpdate();
}

// Compares against the translated caption exactly. An unknown caption gives nullptr.
QCheckBox* TvbsForm::check(const QString& caption) const {
    for (QCheckBox* c :
         {m_checkScript, m_checkStruktur, m_checkPopup, m_checkFejl, m_checkLinjer, m_checkFont})
        if (c->text() == caption)
            return c;
    return nullptr;
}

bool TvbsForm::storFont() const {
    return m_checkFont->isChecked();
}

void TvbsForm::setDocScript(bool on) {
    m_checkScript->setChecked(on);
    m_options.DocScript = on;
}

void TvbsForm::applyFont() {
    // Big font is 10 points, small is 8. The search panels then get a fixed height of 30 or 28
    // pixels.
    const int size = m_checkFont->isChecked() ? 10 : 8;
    for (QWidget* w : std::initializer_list<QWidget*>{Objdis, Vardis, infoBox, objEdit, findEdit, box,
                                                      Struktur, defMemo, syntaxMemo}) {
        QFont f = w->font();
        f.setPointSize(size);
        w->setFont(f);
    }
    for (QWidget* p : std::as_const(m_searchPanels))
        p->setFixedHeight(size + 20);
}

// ---------------------------------------------------------------- settings

void TvbsForm::loadOpt() {
    // The defaults are the current geometry, so a missing file keeps what buildWindow set. The
    // values are read in the order gemOpt writes them: top, left, left and right widths, variable
    // height, report height, width, height, big font.
    SettingsReader r(optfilnavn);
    int top = y(), left = x(), leftWidth = m_main->sizes().at(0), rightWidth = m_main->sizes().at(2);
    int varHeight = m_left->sizes().at(1), reportHeight = m_middle->sizes().at(0);
    int width = this->width(), height = this->height();
    bool big = true;
    if (r.exists()) {
        r.integer(top);
        r.integer(left);
        r.integer(leftWidth);
        r.integer(rightWidth);
        r.integer(varHeight);
        r.integer(reportHeight);
        r.integer(width);
        r.integer(height);
        r.flag(big);
    }
    move(left, top);
    // Window size never goes below 200 by 150.
    resize(std::max(200, width), std::max(150, height));
    const QList<int> main = m_main->sizes();
    // The middle pane gets what is left, at least 50. Example: current sizes 220+360+320 = 900,
    // saved left 400 and right 500: total is max(900, 1000) = 1000, so the middle pane is 100.
    const int total = std::max(main.at(0) + main.at(1) + main.at(2), leftWidth + rightWidth + 100);
    m_main->setSizes({leftWidth, std::max(50, total - leftWidth - rightWidth), rightWidth});
    const QList<int> l = m_left->sizes();
    // Example: current 200+200 = 400 and saved variable height 300: lt = max(400, 350) = 400, so
    // the panes become {100, 300}.
    const int lt = std::max(l.at(0) + l.at(1), varHeight + 50);
    m_left->setSizes({lt - varHeight, varHeight});
    const QList<int> m = m_middle->sizes();
    const int mt = std::max(m.at(0) + m.at(1), reportHeight + 50);
    m_middle->setSizes({reportHeight, mt - reportHeight});
    m_checkFont->setChecked(big);
    applyFont();
}

// Written in exactly the order loadOpt reads: y before x, then the four pane sizes, the window
// size and the font flag.
void TvbsForm::gemOpt() {
    SettingsWriter w;
    w.integer(y())
        .integer(x())
        .integer(m_main->sizes().at(0))
        .integer(m_main->sizes().at(2))
        .integer(m_left->sizes().at(1))
        .integer(m_middle->sizes().at(0))
        .integer(width())
        .integer(height())
        .flag(m_checkFont->isChecked());
    w.save(optfilnavn);
}

// ---------------------------------------------------------------- structures

void TvbsForm::loadStructures() {
    // Files are named folder + name + "Struktur.txt" and "Data.txt", for example
    // "scriptStruktur.txt" and "ValuesData.txt". The folder string is joined without adding a
    // separator.
    const QString folder = m_workspace.strukturdir();
    bool missing = false;
    for (auto [model, name] : {std::pair{&m_strukturModel, QStringLiteral("script")},
                               std::pair{&m_valuesModel, QStringLiteral("Values")}}) {
        const QString tree = folder + name + QStringLiteral("Struktur.txt");
        const QString data = folder + name + QStringLiteral("Data.txt");
        model->setStrukturfile(tree);
        model->setDatafile(data);
        model->setDataOn(true);
        // Loading would write a missing data file: check first, and keep that structure empty.
        if (!QFileInfo(tree).isFile() || !QFileInfo(data).isFile()) {
            model->clear();
            missing = true;
            continue;
        }
        model->HentStruktur();
    }
    // One message covers either or both structures missing.
    if (missing)
        m_prompter.inform(tr("Der mangler en strukturfil."));
}

// Node data holds fields separated by '|'. Example: "Def|A|B|C|D" puts "Def" in the definition
// memo and "A\nB\nC" in the syntax memo. D is not shown. Missing fields give empty text.
void TvbsForm::showNodeTexts(StrukturNode* node) {
    if (!node || !node->hasData()) {
        defMemo->clear();
        syntaxMemo->clear();
        return;
    }
    const QStringList f = node->data().split(u'|');
    defMemo->setPlainText(f.value(0));
    syntaxMemo->setPlainText(f.mid(1, 3).join(u'\n'));
}

// Collapsing first leaves only the path to the chosen node open.
void TvbsForm::selectNode(StrukturNode* node, bool expand) {
    Struktur->collapseAll();
    Struktur->showNode(node, expand);
    m_strukturModel.select(node);
    showNodeTexts(node);
}

// The first node whose text matches, ignoring case, is selected and expanded.
bool TvbsForm::findStrukturNode(const QString& aNodeTekst) {
    StrukturNode* n = m_strukturModel.findText(aNodeTekst, Qt::CaseInsensitive);
    if (!n)
        return false;
    selectNode(n, true);
    return true;
}

// The node of an object kind as the member list finds it: children, an icon below 3, the kind.
StrukturNode* TvbsForm::kindNode(const QString& kind) const {
    // Uses the same test LoadBox uses for its kind node.
    for (StrukturNode* n = m_strukturModel.firstNode(); n; n = m_strukturModel.nextNode(n))
        if (n->childCount() > 0 && n->picture() < 3 && n->text().compare(kind, Qt::CaseInsensitive) == 0)
            return n;
    return nullptr;
}

// Does nothing while the Struktur box (autoFocus) is off, even when called from memberChosen.
bool TvbsForm::FindEleInStructure(const QString& S, const QString& member) {
    if (!m_options.autoFocus)
        return false;
    StrukturNode* n = kindNode(S);
    if (!n)
        return false;
    StrukturNode* target = n;
    // The member is searched only among the kind node's direct children, ignoring case. Without a
    // match the kind node itself stays the target.
    if (!member.isEmpty())
        for (int i = 0; i < n->childCount(); ++i)
            if (n->child(i)->text().compare(member, Qt::CaseInsensitive) == 0) {
                target = n->child(i);
                break;
            }
    // The kind node is expanded to show its members. A found member is only shown, not expanded.
    selectNode(target, target == n);
    Struktur->setFocus();
    return true;
}

// Each node's text is reduced to its letters and checked for a prefix of the lowercased search
// text.
void TvbsForm::findInStructure(const QString& t) {
    if (m_strukturModel.isEmpty())
        return;
    const QString wanted = t.toLower();
    const QList<StrukturNode*> all = m_strukturModel.nodes();
    StrukturNode* sel = m_strukturModel.selectedNode();
    // indexOf gives -1 for a selection not in the list; clamping turns that into a search from the
    // start.
    const int startAt = sel ? std::max(0, int(all.indexOf(sel))) : 0;
    // Starting after the selection makes a repeated Find move on to the next match. Example: with
    // 10 nodes and the selection at 4, it scans 5..9, then wraps to 0..9. With the selection at 0,
    // the selected node itself is scanned and there is no second pass.
    const int from = startAt == 0 ? 0 : startAt + 1;
    auto tryRange = [&](int a, int b) {
        for (int i = a; i < b; ++i)
            if (lettersOnly(all.at(i)->text()).startsWith(wanted)) {
                selectNode(all.at(i), true);
                Struktur->setFocus();
                m_structures.setSearchText(t);
                return true;
            }
        return false;
    };
    if (tryRange(from, int(all.size())) || (startAt != 0 && tryRange(0, int(all.size()))))
        return;
    // Without a match, the first node is selected. The search text still goes to the structure
    // host.
    m_strukturModel.select(all.first());
    m_structures.setSearchText(t);
}

void TvbsForm::nextSameText() {
    StrukturNode* sel = m_strukturModel.selectedNode();
    if (!sel)
        return;
    // Looks for another node with the selected node's text, ignoring case, passing the selection
    // to the model. Nothing changes when none comes back.
    StrukturNode* n = m_strukturModel.findText(sel->text(), Qt::CaseInsensitive, sel, true);
    if (n)
        selectNode(n, true);
}

void TvbsForm::structureChosen(StrukturNode* node) {
    if (node)
        writeSelected(node->text());
}

// Needs an active editor and a non-empty text. Tinfotag is bound to that editor before it writes.
void TvbsForm::writeSelected(const QString& text) {
    if (!m_documents.activeEditor() || text.isEmpty())
        return;
    m_infotag.setEditor(m_documents.activeEditor());
    m_infotag.UdskrivKoden(text);
}

// Double-click or Enter in the report list runs this too, but it always uses the member list's
// current item. Without one, only the structure lookup by kind is done.
void TvbsForm::memberChosen() {
    const QString member = box->currentItem() ? box->currentItem()->text() : QString();
    if (!member.isEmpty())
        writeSelected(member);
    FindEleInStructure(objEdit->text(), member);
    // Focus returns to the editor so typing can go on after the member was written.
    if (Editor* e = m_documents.activeEditor())
        e->setFocus();
}

// ---------------------------------------------------------------- analysis

int TvbsForm::activeLines() const {
    // 0 without an active editor, which disables both Registrer commands.
    const Editor* e = m_documents.activeEditor();
    return e ? e->lineCount() : 0;
}

// The analyzer is rebound to the current active editor each time, and is given nullptr when there
// is none.
bool TvbsForm::bindActive() {
    Editor* e = m_documents.activeEditor();
    m_script.setEditor(e);
    return e != nullptr;
}

// The report is emptied even when no editor is active. -1 is passed where RegistrerLinje passes
// the caret line. The first report row is then made current.
void TvbsForm::RegistrerAlt() {
    m_infoModel.clear();
    if (!bindActive())
        return;
    m_script.registerAll(-1);
    if (m_infoModel.count() > 0)
        infoBox->setCurrentIndex(m_infoModel.index(0));
}

void TvbsForm::RegistrerLinje() {
    m_infoModel.clear();
    if (!bindActive())
        return;
    m_script.registerAll(m_documents.activeEditor()->caretLine());
}

// When a block ending was written, no analysis runs. Otherwise the analysis runs only for a line
// number of 0 or more.
void TvbsForm::InsertObject(int aLinjeNo) {
    m_infoModel.clear();
    if (!bindActive())
        return;
    if (!insertEndCode(aLinjeNo) && aLinjeNo >= 0)
        m_script.registerAll(aLinjeNo);
}

bool TvbsForm::insertEndCode(int Lno) {
    // Only acts while a typed word is pending in ordSkrevet. InsertOrdS and LoadBox clear it.
    if (ordSkrevet.isEmpty())
        return false;
    Editor* e = m_documents.activeEditor();
    return e && ScriptTyping::writeEndCode(*e, Lno);
}

// Edits in any editor other than the one the analyzer is bound to are ignored.
void TvbsForm::textChanged(Editor* editor, int line) {
    if (editor == m_script.editor())
        m_script.invalidateFrom(line);
}

void TvbsForm::rensLister() {
    m_objModel.clear();
    m_varModel.clear();
    m_script.invalidateAll();
    objEdit->clear();
    findEdit->clear();
    box->clear();
    m_infoModel.clear();
    Struktur->collapseAll();
    defMemo->clear();
    syntaxMemo->clear();
    // The progress bar is reset along with the lists, so no stale position stays visible.
    ProgressBar->setValue(0);
}

// ---------------------------------------------------------------- typing

QString TvbsForm::getLastWord(int& startpos, int& selL) {
    // Without an editor, startpos and selL are left untouched and the word is empty.
    Editor* e = m_documents.activeEditor();
    if (!e)
        return {};
    int start = 0;
    const QString word = ScriptTyping::lastWord(*e, &start);
    startpos = start;
    selL = int(word.size());
    return word;
}

bool TvbsForm::ErDetIkkeTekst(const QString& aTekst, int aPos) {
    return ScriptTyping::ErDetIkkeTekst(aTekst, aPos);
}

// ordSkrevet is looked up in the analyzer's records. An empty result means the object is unknown.
void TvbsForm::InsertOrdS() {
    m_infoModel.clear();
    const QString kind = m_script.findInRec(ordSkrevet);
    Editor* doc = m_documents.activeEditor();
    if (!kind.isEmpty()) {
        objEdit->setText(kind);
        // When autoPop is on, LoadBox moves focus to the member list only if it finds members.
        // Otherwise focus stays where it was.
        if (m_options.autoFocus)
            FindEleInStructure(kind);
        if (m_options.autoPop)
            LoadBox(kind);
        else if (doc)
            doc->setFocus();
        return;
    }
    // -1 gives the row no icon and black text, as set up in buildWindow.
    m_infoModel.append(tr("Ukendt objekt: ") + ordSkrevet, -1);
    objEdit->clear();
    // Clearing the word stops insertEndCode from writing a block ending for it.
    ordSkrevet.clear();
    box->clear();
    Struktur->collapseAll();
    if (doc)
        doc->setFocus();
}

// Scans every node that passes kindNode's test: it has children, a picture below 3, and text equal
// to S ignoring case. Only children with a picture below 3 are listed. A picture index outside the
// icon list gives an empty icon.
bool TvbsForm::LoadBox(const QString& S) {
    box->clear();
    const QList<QIcon>& icons = StructurePictures::objects();
    for (StrukturNode* n = m_strukturModel.firstNode(); n; n = m_strukturModel.nextNode(n)) {
        if (n->childCount() == 0 || n->picture() >= 3 || n->text().compare(S, Qt::CaseInsensitive) != 0)
            continue;
        for (int i = 0; i < n->childCount(); ++i) {
            const StrukturNode* c = n->child(i);
            if (c->picture() < 3)
                box->addItem(
                    new QListWidgetItem(c->picture() >= 0 ? icons.value(c->picture()) : QIcon(), c->text()));
        }
        // The first matching node that has listed members wins. It selects row 0, takes focus and
        // clears ordSkrevet. If no match yields members, the list stays empty and false is
        // returned with ordSkrevet kept.
        if (box->count() > 0) {
            box->setCurrentRow(0);
            box->setFocus();
            ordSkrevet.clear();
            return true;
        }
    }
    return false;
}
