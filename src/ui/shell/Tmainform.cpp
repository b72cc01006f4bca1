#include "ui/shell/Tmainform.h"

#include "core/html/HtmlPaths.h"
#include "core/shell/OpenDispatch.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "platform/Platform.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Ttypeform.h"
#include "ui/editor/Twinform.h"
#include "ui/html/HtmlCommands.h"
#include "ui/html/HtmlPanel.h"
#include "ui/html/Tkontrolform.h"
#include "ui/shell/QuestionBoxes.h"
#include "ui/shell/ReopenMenu.h"
#include "ui/structures/InfoLookup.h"
#include "ui/structures/Tinfoform.h"
#include "ui/structures/Tstrukturform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

namespace {

// A document's frame inside the document area: closing asks the document first.
class DocSubWindow : public QMdiSubWindow {
public:
    explicit DocSubWindow(Twinform* doc) : m_doc(doc) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(doc);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (m_doc && !m_doc->queryClose()) {
            e->ignore();
            return;
        }
        QMdiSubWindow::closeEvent(e);
    }

private:
    QPointer<Twinform> m_doc;
};

void processPendingEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

Tmainform::Tmainform(Platform& platform, Prompter* prompter, const StartOptions& start, QWidget* parent)
    : QMainWindow(parent), m_platform(platform), m_prompter(prompter), m_ws(platform, start.workspaceRoot),
      m_reopen(TReopenFiler::itFil, m_ws.option(QStringLiteral("reopen.txt"))),
      m_reopenDir(TReopenFiler::itBibliotek, m_ws.option(QStringLiteral("reopendir.txt"))) {
    if (!m_prompter) {
        m_ownPrompter = std::make_unique<DialogPrompter>(this);
        m_prompter = m_ownPrompter.get();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(m_ws.brugernavn()); // the desktop adds the program name after it
    setMinimumSize(900, 700);
    setAcceptDrops(true);
    m_arguments = start.arguments;
    resolveAndLoad(start);
    buildUi();
    QApplication::restoreOverrideCursor();
    qApp->installEventFilter(this);
    updateActions();
}

Tmainform::~Tmainform() {
    qApp->removeEventFilter(this);
}

void Tmainform::resolveAndLoad(const StartOptions& start) {
    m_rootOk = m_ws.createFolders();
    if (m_rootOk) {
        m_ws.installProgramData(start.shippedData.isEmpty() ? Workspace::shippedProgramDir()
                                                            : start.shippedData);
        m_ws.createFolders(); // the dictionary folders need Program
    }
    QString keptOptions;
    const auto result = m_opts.load(
        m_ws.option(QStringLiteral("mainoptions.txt")), [this](const QString& theme) { applyTheme(theme); },
        &keptOptions);
    if (m_opts.brugernavn.isEmpty())
        m_opts.brugernavn = m_ws.brugernavn();
    m_types.load(m_ws.option(QStringLiteral("typeliste.txt")));
    m_reopen.HentReopenFiler();
    m_reopenDir.HentReopenFiler();
    for (const QString& kept :
         {keptOptions, m_types.unreadableCopy(), m_reopen.unreadableCopy(), m_reopenDir.unreadableCopy()})
        if (!kept.isEmpty())
            QTimer::singleShot(0, this, [this, kept] {
                showMessage(
                    tr("Filen %1 kunne ikke læses og er gemt som %2.")
                        .arg(QDir::toNativeSeparators(kept.chopped(10)), QDir::toNativeSeparators(kept)));
            });
    m_taginf.loadReferenceLists(HtmlPaths::fromWorkspace(m_ws));
    applyOptions(result != MainOptions::LoadResult::Complete);
}

void Tmainform::applyTheme(const QString& name) {
    // The theme name round-trips through the settings; "Sky" is the program's own light look,
    // any other name of an installed Qt style is that style.
    for (const QString& key : QStyleFactory::keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            QApplication::setStyle(key);
            QApplication::setPalette(QApplication::style()->standardPalette());
            return;
        }
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPalette p = QApplication::style()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xF0, 0xFA));
    p.setColor(QPalette::Button, QColor(0xE1, 0xEC, 0xF9));
    p.setColor(QPalette::Highlight, QColor(0x3A, 0x78, 0xC8));
    p.setColor(QPalette::AlternateBase, QColor(0xF2, 0xF6, 0xFC));
    QApplication::setPalette(p);
}

void Tmainform::applyOptions(bool centre) {
    resize(qMax(900, m_opts.pWidth), qMax(700, m_opts.pHeight));
    if (centre) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
    } else {
        move(m_opts.pLeft, m_opts.pTop);
    }
}

// ---- building --------------------------------------------------------------------------------

QAction* Tmainform::addCommand(QMenu* menu, const QString& text, const QKeySequence& keys,
                               std::function<void()> run, std::function<bool()> enabled) {
    auto* a = new QAction(text, this);
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    if (menu)
        menu->addAction(a);
    addAction(a);
    m_commands.append({a, std::move(enabled)});
    return a;
}

QAction* Tmainform::action(const QString& text) const {
    for (const Command& c : m_commands)
        if (c.action->text() == text)
            return c.action;
    return nullptr;
}

void Tmainform::buildUi() {
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_tabs = new QTabBar(central);
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    connect(m_tabs, &QTabBar::tabBarClicked, this, &Tmainform::tcChange);
    lay->addWidget(m_tabs);
    m_mdi = new QMdiArea(central);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(QColor(0xC9, 0xD6, 0xE6));
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub)
            return;
        if (auto* doc = qobject_cast<Twinform*>(sub->widget()); doc && !doc->CapNavn.isEmpty())
            doc->activated();
        scheduleUpdateActions();
    });
    lay->addWidget(m_mdi, 1);
    setCentralWidget(central);

    for (int i = 0; i < 6; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setContentsMargins(4, 0, 4, 0);
        statusBar()->addWidget(m_status[i], i == 5 ? 1 : 0);
    }
    m_status[0]->setText(tr("Linier"));
    m_status[2]->setText(tr("Pos"));
    m_status[1]->setMinimumWidth(60);
    m_status[3]->setMinimumWidth(80);
    m_status[4]->setMinimumWidth(120);

    buildMenus();
    buildMainPanel();
    createBoxes();
    buildInformationCommands();
    fillTypeBoxes(false);
}

void Tmainform::createBoxes() {
    // The HTML panel, filled for the code "a", docked on its side.
    m_htmlPanel = new HtmlPanel(*this, this);
    m_htmlDock = new QDockWidget(tr("Html panelet"), this);
    m_htmlDock->setObjectName(QStringLiteral("HtmlPanel"));
    m_htmlDock->setWidget(m_htmlPanel);
    m_htmlDock->setMinimumWidth(340);
    m_htmlDock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(m_opts.htmlboksPlacering ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea, m_htmlDock);
    m_htmlDock->setVisible(m_opts.htmlPanelShown);
    // Document-type box before the file-type box.
    m_openform = new Topenform(*this, this);
    m_strukturform = new Tstrukturform(*this, this);
    m_infoform = new Tinfoform(*this, this);
    m_kontrolform = new Tkontrolform(*this, this);
}

void Tmainform::buildInformationCommands() {
    const auto docOpen = [this] {
        return activeDocument() != nullptr;
    };
    QMenu* info = menuBar()->addMenu(tr("&Information"));
    m_infoform->fillInformationMenu(info);
    info->addSeparator();
    struct Ctx {
        const char* text;
        const char* hint;
        QKeySequence keys;
        InfoLookup::Topic (*lookup)(Tinfotag&);
    };
    const Ctx commands[] = {
        {"Html information", "Information om koder: Ctrl+Alt+H", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H),
         [](Tinfotag& t) {
             return InfoLookup::htmlInformation(t);
         }},
        {"ASP information", "Information om ASP: Ctrl+Alt+A", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A),
         [](Tinfotag& t) {
             return InfoLookup::aspInformation(t);
         }},
        {"Css information", "Information om CSS: Ctrl+Alt+C", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
         [](Tinfotag& t) {
             return InfoLookup::cssInformation(t);
         }},
        {"JavaScript information", "Information om JavaScript: Ctrl+Alt+J",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J),
         [](Tinfotag& t) {
             return InfoLookup::javaScriptInformation(t);
         }},
        {"Script information", "Information angående WScript og VbScript: Ctrl+Alt+V",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
         [](Tinfotag& t) {
             return InfoLookup::scriptInformation(t);
         }},
    };
    for (const Ctx& c : commands) {
        auto lookup = c.lookup;
        QAction* a = addCommand(
            info, tr(c.text), c.keys,
            [this, lookup] {
                if (!bindTagAnalysis())
                    return;
                const InfoLookup::Topic t = lookup(m_taginf);
                HelpInfo(t.structure, t.topic);
            },
            docOpen);
        a->setStatusTip(tr(c.hint));
        a->setToolTip(tr(c.hint));
    }
    // The main tool panel's information buttons take the search field's text.
    m_mainPanel->addSeparator();
    for (const InfoLookup::SearchButton& b : InfoLookup::searchButtons()) {
        QAction* a = m_mainPanel->addAction(b.caption);
        a->setToolTip(b.hint);
        const QString structure = b.structure;
        connect(a, &QAction::triggered, this, [this, structure] { HelpInfo(structure, searchText()); });
    }

    // The HTML assistance.
    QMenu* html = menuBar()->addMenu(tr("&Html"));
    QAction* panel = addCommand(html, tr("Html panelet"), {},
                                [this] { m_htmlDock->setVisible(!m_htmlDock->isVisible()); });
    panel->setCheckable(true);
    panel->setChecked(m_htmlDock->isVisible());
    connect(m_htmlDock, &QDockWidget::visibilityChanged, panel,
            [this, panel] { panel->setChecked(!m_htmlDock->isHidden()); });
    QAction* a = addCommand(
        html, tr("Indsæt slutkode"), QKeySequence(Qt::CTRL | Qt::Key_K),
        [this] { HtmlCommands::aInsertSlutkode(*this); }, docOpen);
    a->setStatusTip(tr("Indsæt slutkode til aktuelle kode: Ctrl+K"));
    a = addCommand(
        html, tr("Vis aktuelle kode"), QKeySequence(Qt::CTRL | Qt::Key_Insert),
        [this] { m_htmlPanel->AfindHtml(); },
        [this] { return activeDocument() && m_htmlPanel->canFindHtml(); });
    a->setStatusTip(tr("Vis aktuelle html-kode i html panelet: Ctrl+Ins"));
    a = addCommand(
        html, tr("Kontroller dokumentet"), QKeySequence(Qt::CTRL | Qt::Key_T),
        [this] { m_kontrolform->KodeKontrol(); }, docOpen);
    a->setStatusTip(tr("Kontroller dokumentet for koder og slutkoder"));

    QMenu* elementer = nullptr;
    for (QAction* m : menuBar()->actions())
        if (m->menu() && m->text() == tr("&Programelementer"))
            elementer = m->menu();
    if (elementer) {
        elementer->addSeparator();
        a = addCommand(
            elementer, tr("Strukturkonstruktøren"), {},
            [this] {
                m_strukturform->show();
                m_strukturform->raise();
            },
            [this] { return m_strukturform->isHidden(); });
        a->setStatusTip(
            tr("Anvendes til redigering eller oprettelse af informations eller objekt strukturer"));
    }
}

bool Tmainform::bindTagAnalysis() {
    Twinform* d = activeDocument();
    if (!d)
        return false;
    m_taginf.setEditor(d->Edit);
    return true;
}

void Tmainform::runInformationCommand(const QString& name) {
    static const QHash<QString, QString> commands{
        {QStringLiteral("Html"), QStringLiteral("Html information")},
        {QStringLiteral("ASP"), QStringLiteral("ASP information")},
        {QStringLiteral("Css"), QStringLiteral("Css information")},
        {QStringLiteral("JavaScript"), QStringLiteral("JavaScript information")},
        {QStringLiteral("VbScript"), QStringLiteral("Script information")}};
    if (QAction* a = action(tr(qPrintable(commands.value(name)))))
        a->trigger();
}

// ---- structure and HTML hosts --------------------------------------------------------------

Editor* Tmainform::activeEditor() {
    Twinform* d = activeDocument();
    return d ? d->Edit : nullptr;
}

QString Tmainform::activeDocumentFile() const {
    Twinform* d = activeDocument();
    return d ? d->Filnavn : QString();
}

QString Tmainform::activeDocumentType() const {
    Twinform* d = activeDocument();
    return d ? d->DocExt : QString();
}

int Tmainform::activeDocNo() const {
    Twinform* d = activeDocument();
    return d ? d->DocNo : 0;
}

bool Tmainform::activateDocument(int docNo) {
    for (Twinform* d : documents())
        if (d->DocNo == docNo) {
            m_mdi->setActiveSubWindow(subWindowOf(d));
            return true;
        }
    return false;
}

void Tmainform::setDocumentAutoKode(bool on) {
    if (Twinform* d = activeDocument())
        d->setAutoKode(on);
}

QString Tmainform::searchText() const {
    if (m_mainPanel && !m_mainPanel->isHidden())
        return m_searchField->text();
    Twinform* d = activeDocument();
    return d ? d->findEditWin->text() : m_searchField->text();
}

void Tmainform::setSearchText(const QString& text) {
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

void Tmainform::buildMenus() {
    const auto docOpen = [this] {
        return activeDocument() != nullptr;
    };
    QMenu* fil = menuBar()->addMenu(tr("&Fil"));
    addCommand(fil, tr("Nyt dokument..."), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NytDokument(); });
    addCommand(fil, tr("Hent dokument..."), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { HentDokument(); });
    fil->addSeparator();
    addCommand(
        fil, tr("Gem"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Gem(); },
        [this] { return activeDocument() && activeDocument()->Edit->isModified(); });
    addCommand(
        fil, tr("Gem som..."), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), [this] { GemSomDokument(); },
        docOpen);
    fil->addSeparator();
    QMenu* recent = fil->addMenu(tr("Seneste filer"));
    m_reopenMenu = new ReopenMenu(
        m_reopen, recent, tr("Ingen dokumenter"), tr("Filliste"),
        [this](const QString& path) {
            openwin(path);
            skiftDir(path);
        },
        this);
    QMenu* recentDirs = fil->addMenu(tr("Seneste mapper"));
    m_reopenDirMenu = new ReopenMenu(
        m_reopenDir, recentDirs, tr("Ingen mapper"), tr("Mapper"),
        [this](const QString& path) {
            // The file box shows the folder; without it, the open dialog does.
            const QStringList files = m_prompter->openFiles(tr("Åben fil til redigering"), path,
                                                            QStringLiteral("Alle filer|*.*"), true);
            for (const QString& f : files)
                if (QFileInfo(f).isFile())
                    openwin(f);
        },
        this);
    const auto canInsertRecent = [this] {
        return !m_opts.autoSenesteFM && activeDocument() && !activeDocument()->Filnavn.isEmpty();
    };
    QAction* a = addCommand(
        fil, tr("Indsæt i seneste filer"), {}, [this] { insertCurrentInRecentFiles(); }, canInsertRecent);
    a->setToolTip(tr("Indsæt aktuelle dokument i seneste filer"));
    a = addCommand(
        fil, tr("Indsæt i seneste mapper"), {}, [this] { insertCurrentInRecentFolders(); }, canInsertRecent);
    a->setToolTip(tr("Indsæt aktuelle mappe i seneste mapper"));
    fil->addSeparator();
    addCommand(
        fil, tr("Luk dokument"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { closeActiveDocument(); },
        docOpen);
    addCommand(
        fil, tr("Luk alle"), {}, [this] { LukAlle(); }, docOpen);
    fil->addSeparator();
    addCommand(fil, tr("Luk program"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    // Edit commands act on whatever text control has the focus.
    QMenu* rediger = menuBar()->addMenu(tr("&Rediger"));
    const auto onFocus = [](auto sci, auto text, auto line, auto plain) {
        return [=] {
            QWidget* w = QApplication::focusWidget();
            if (auto* s = qobject_cast<QsciScintilla*>(w))
                sci(s);
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                text(t);
            else if (auto* l = qobject_cast<QLineEdit*>(w))
                line(l);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                plain(p);
        };
    };
    addCommand(rediger, tr("Annuller"), QKeySequence(Qt::CTRL | Qt::Key_Z),
               onFocus([](QsciScintilla* s) { s->undo(); }, [](QTextEdit* t) { t->undo(); },
                       [](QLineEdit* l) { l->undo(); }, [](QPlainTextEdit* p) { p->undo(); }));
    rediger->addSeparator();
    addCommand(rediger, tr("Klip"), QKeySequence(Qt::CTRL | Qt::Key_X),
               onFocus([](QsciScintilla* s) { s->cut(); }, [](QTextEdit* t) { t->cut(); },
                       [](QLineEdit* l) { l->cut(); }, [](QPlainTextEdit* p) { p->cut(); }));
    addCommand(rediger, tr("Kopier"), QKeySequence(Qt::CTRL | Qt::Key_C),
               onFocus([](QsciScintilla* s) { s->copy(); }, [](QTextEdit* t) { t->copy(); },
                       [](QLineEdit* l) { l->copy(); }, [](QPlainTextEdit* p) { p->copy(); }));
    addCommand(rediger, tr("Sæt ind"), QKeySequence(Qt::CTRL | Qt::Key_V),
               onFocus([](QsciScintilla* s) { s->paste(); }, [](QTextEdit* t) { t->paste(); },
                       [](QLineEdit* l) { l->paste(); }, [](QPlainTextEdit* p) { p->paste(); }));
    addCommand(rediger, tr("Vælg alt"), QKeySequence(Qt::CTRL | Qt::Key_A),
               onFocus([](QsciScintilla* s) { s->selectAll(); }, [](QTextEdit* t) { t->selectAll(); },
                       [](QLineEdit* l) { l->selectAll(); }, [](QPlainTextEdit* p) { p->selectAll(); }));
    addCommand(rediger, tr("Slet"), QKeySequence(Qt::Key_Delete),
               onFocus(
                   [](QsciScintilla* s) {
                       if (s->hasSelectedText())
                           s->removeSelectedText();
                       else
                           s->SendScintilla(QsciScintillaBase::SCI_CLEAR);
                   },
                   [](QTextEdit* t) {
                       QTextCursor c = t->textCursor();
                       c.deleteChar();
                   },
                   [](QLineEdit* l) { l->del(); },
                   [](QPlainTextEdit* p) {
                       QTextCursor c = p->textCursor();
                       c.deleteChar();
                   }));

    QMenu* elementer = menuBar()->addMenu(tr("&Programelementer"));
    addCommand(elementer, tr("Bestem filtyper..."), QKeySequence(Qt::Key_F11),
               [this] { fileTypeBox()->show(); });
    elementer->addSeparator();
    QAction* hoved = addCommand(elementer, tr("Hovedpanelet"), {}, [this] {
        m_mainPanel->setVisible(!m_mainPanel->isVisible());
        for (Twinform* d : documents())
            d->mainPanelVisibilityChanged(m_mainPanel->isVisible());
    });
    hoved->setCheckable(true);
    const auto toggle = [this](int which) {
        if (Twinform* d = activeDocument(); d && !d->toggleBar(which) && d->isHtmlType())
            m_prompter->inform(tr("Funktionen har ingen virkning, når Html-bogen er aktiveret."));
    };
    addCommand(
        elementer, tr("Redskaber"), {}, [=] { toggle(0); }, docOpen);
    addCommand(
        elementer, tr("Bokse"), {}, [=] { toggle(1); }, docOpen);
    addCommand(
        elementer, tr("Koder"), {}, [=] { toggle(2); }, docOpen);

    QMenu* vindue = menuBar()->addMenu(tr("&Vindue"));
    addCommand(
        vindue, tr("På stribe"), {}, [this] { m_mdi->cascadeSubWindows(); }, docOpen);
    addCommand(
        vindue, tr("Horisontalt"), {},
        [this] {
            // Stacked one above the other, each the full width.
            const auto subs = m_mdi->subWindowList();
            if (subs.isEmpty())
                return;
            const int h = m_mdi->viewport()->height() / int(subs.size());
            int y = 0;
            for (QMdiSubWindow* s : subs) {
                s->showNormal();
                s->setGeometry(0, y, m_mdi->viewport()->width(), h);
                y += h;
            }
        },
        docOpen);
    addCommand(
        vindue, tr("Vertikalt"), {},
        [this] {
            const auto subs = m_mdi->subWindowList();
            if (subs.isEmpty())
                return;
            const int w = m_mdi->viewport()->width() / int(subs.size());
            int x = 0;
            for (QMdiSubWindow* s : subs) {
                s->showNormal();
                s->setGeometry(x, 0, w, m_mdi->viewport()->height());
                x += w;
            }
        },
        docOpen);
}

void Tmainform::buildMainPanel() {
    m_mainPanel = addToolBar(tr("Hovedpanelet"));
    m_mainPanel->setObjectName(QStringLiteral("Hovedpanelet"));
    m_mainPanel->setMovable(false);
    m_mainPanel->addAction(action(tr("Nyt dokument...")));
    m_mainPanel->addAction(action(tr("Hent dokument...")));
    m_mainPanel->addAction(action(tr("Gem")));
    m_mainPanel->addSeparator();
    m_typeBox = new QComboBox(m_mainPanel);
    m_typeBox->setToolTip(tr("Nye dokumenter er af valgte type"));
    m_typeBox->setMinimumContentsLength(14);
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_mainPanel->addWidget(m_typeBox);
    QAction* openType = m_mainPanel->addAction(tr("Åben"));
    openType->setToolTip(tr("Åben dokument af bestemte type"));
    connect(openType, &QAction::triggered, this, [this] {
        // The type box lists shown rows with "*.*" too, which the document-type box leaves out:
        // take the pattern of the selected text itself so the two can never disagree.
        const int i = m_typeBox->currentIndex();
        if (i < 0)
            return;
        const QString text = m_typeBox->itemText(i);
        const QString pattern = text.mid(text.lastIndexOf(u'(') + 1).chopped(1);
        bool fromTemplate = false;
        const QList<FileTypeList::Entry> rows = m_types.documentTypeRows();
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].pattern == pattern)
                fromTemplate = true;
        openNewDocument(pattern, fromTemplate && pattern != QLatin1String("*.*"));
    });
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            m_opts.filtypeBoxItemIndex = i;
    });
    m_mainPanel->addSeparator();
    m_fontBox = new QComboBox(m_mainPanel);
    m_fontBox->addItems(m_platform.installedFonts());
    if (m_fontBox->findText(m_opts.bogstavName) < 0)
        m_fontBox->addItem(m_opts.bogstavName); // the desktop substitutes a similar font
    m_fontBox->setCurrentText(m_opts.bogstavName);
    m_fontBox->setToolTip(tr("Standardskrift for nye dokumenter"));
    m_fontBox->setMaximumWidth(170);
    m_mainPanel->addWidget(m_fontBox);
    m_sizeBox = new QComboBox(m_mainPanel);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        m_sizeBox->addItem(QString::number(s));
    m_sizeBox->setCurrentText(QString::number(m_opts.bogstavSize));
    m_sizeBox->setToolTip(tr("Standardskriftens størrelse"));
    m_mainPanel->addWidget(m_sizeBox);
    connect(m_fontBox, &QComboBox::textActivated, this, [this](const QString& f) { m_opts.bogstavName = f; });
    connect(m_sizeBox, &QComboBox::textActivated, this, [this](const QString& s) {
        bool ok = false;
        const int v = s.toInt(&ok);
        if (ok && v > 0)
            m_opts.bogstavSize = v;
    });
    m_mainPanel->addSeparator();
    m_searchField = new QLineEdit(m_mainPanel);
    m_searchField->setPlaceholderText(tr("Søgefelt"));
    m_searchField->setMinimumWidth(110);
    m_searchField->setMaximumWidth(180);
    m_mainPanel->addWidget(m_searchField);
    m_mainPanel->setVisible(m_opts.visHovedlinje);
    action(tr("Hovedpanelet"))->setChecked(m_opts.visHovedlinje);
    connect(m_mainPanel, &QToolBar::visibilityChanged, this,
            [this](bool v) { action(tr("Hovedpanelet"))->setChecked(v); });
}

// ---- type boxes ------------------------------------------------------------------------------

void Tmainform::fillTypeBoxes(bool full) {
    const QString before = m_typeBox->currentText();
    const QSignalBlocker block(m_typeBox);
    m_typeBox->clear();
    m_typeBox->addItems(m_types.typeBoxTexts());
    if (full && m_openform)
        m_openform->fillRows(m_types.documentTypeRows());
    if (!full) {
        if (m_opts.filtypeBoxItemIndex < 0 || m_opts.filtypeBoxItemIndex >= m_typeBox->count())
            m_opts.filtypeBoxItemIndex = 0;
        m_typeBox->setCurrentIndex(m_typeBox->count() ? m_opts.filtypeBoxItemIndex : -1);
    } else {
        int idx = 0;
        for (int i = 0; i < m_typeBox->count(); ++i)
            if (m_typeBox->itemText(i).compare(before, Qt::CaseInsensitive) == 0)
                idx = i;
        m_typeBox->setCurrentIndex(m_typeBox->count() ? idx : -1);
    }
    m_typeBox->setMaxVisibleItems(qMax(1, m_typeBox->count()));
}

void Tmainform::saveFileTypes(const QList<FileTypeList::Entry>& entries) {
    m_types.setEntries(entries);
    QString error;
    if (!m_types.save(m_ws.option(QStringLiteral("typeliste.txt")), &error))
        m_prompter->error(error);
    fillTypeBoxes(true);
}

Ttypeform* Tmainform::fileTypeBox() {
    if (!m_typeform)
        m_typeform = new Ttypeform(*this, this);
    return m_typeform;
}

// ---- first show ------------------------------------------------------------------------------

void Tmainform::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (opstart) {
        opstart = false;
        // After the window has been painted once.
        QTimer::singleShot(0, this, &Tmainform::firstShow);
    }
}

void Tmainform::firstShow() {
    if (!m_rootOk)
        m_prompter->error(tr("Arbejdsmappen %1 kan ikke oprettes.\rDokumenter kan åbnes, men indstillinger "
                             "og lister gemmes ikke.")
                              .arg(QDir::toNativeSeparators(m_ws.root())));
    QString last;
    for (QString arg : m_arguments) {
        // Quotes around a path are removed; a name that really holds a quote (possible on this
        // system) is taken as it is.
        if (!QFileInfo::exists(arg))
            arg.remove(u'"');
        last = arg;
        if (QFileInfo(arg).isFile())
            openwin(QFileInfo(arg).absoluteFilePath());
    }
    if (!last.isEmpty())
        skiftDir(last);
    const QString dokumenter = m_ws.option(QStringLiteral("dokumenter.txt"));
    if (m_opts.openDokumenter && QFileInfo::exists(dokumenter))
        for (const QString& line : TextFile::readLines(dokumenter))
            if (line.isEmpty() || QFileInfo(line).isFile())
                openwin(line);
    updateActions();
}

// ---- dispatcher ------------------------------------------------------------------------------

Twinform* Tmainform::createDocument() {
    ++NewCount;
    auto* doc = new Twinform(*this);
    if (!doc->firstActivation()) {
        delete doc;
        return nullptr;
    }
    auto* sub = new DocSubWindow(doc);
    m_mdi->addSubWindow(sub);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    doc->activated();
    doc->Edit->setFocus();
    connect(doc, &QObject::destroyed, this, [this] { scheduleUpdateActions(); });
    scheduleUpdateActions();
    return doc;
}

void Tmainform::openwin(const QString& fName, const QString& aExt) {
    m_docFilnavn = fName;
    using OpenDispatch::Action;
    switch (OpenDispatch::classify(fName, m_types)) {
    case Action::NewDocument:
        m_docExt = OpenDispatch::typeFromPattern(aExt);
        createDocument();
        return;
    case Action::OpenExternal:
        // Failures are not reported: the desktop shows its own.
        m_platform.shellOpen(fName, QStringLiteral("open"), {}, QFileInfo(fName).absolutePath());
        return;
    case Action::Ignore:
        return;
    case Action::OpenText:
    case Action::AskUnknown:
        break;
    }
    for (Twinform* d : documents())
        if (d->Filnavn == fName) {
            m_mdi->setActiveSubWindow(subWindowOf(d));
            return;
        }
    if (OpenDispatch::classify(fName, m_types) == Action::AskUnknown &&
        m_prompter->askSpm(
            {QStringLiteral("Filtypen ") + OpenDispatch::extensionOf(fName) + QStringLiteral(" er ukendt."),
             QStringLiteral("Er det en tekstfil, der kan åbnes til redigering?")}) != Prompter::Answer::Yes)
        return;
    createDocument();
}

QString Tmainform::takeDocFilnavn() {
    return std::exchange(m_docFilnavn, QString());
}

QString Tmainform::takeKlicheName() {
    return std::exchange(m_klicheName, QString());
}

void Tmainform::skiftDir(const QString& fName) {
    // The file box follows the active document; until it is shown there is nothing to follow.
    Q_UNUSED(fName);
}

QString Tmainform::currentFolder() const {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty())
        return QFileInfo(d->Filnavn).absolutePath();
    return m_ws.dokumentdir();
}

// ---- documents and tabs ----------------------------------------------------------------------

QList<Twinform*> Tmainform::documents() const {
    QList<Twinform*> out;
    if (!m_mdi)
        return out;
    for (QMdiSubWindow* s : m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* d = qobject_cast<Twinform*>(s->widget()))
            out.prepend(d); // most recently active first
    return out;
}

Twinform* Tmainform::activeDocument() const {
    if (!m_mdi)
        return nullptr;
    QMdiSubWindow* s = m_mdi->activeSubWindow();
    if (!s) {
        const auto list = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        s = list.isEmpty() ? nullptr : list.last();
    }
    return s ? qobject_cast<Twinform*>(s->widget()) : nullptr;
}

QMdiSubWindow* Tmainform::subWindowOf(const Twinform* w) const {
    for (QMdiSubWindow* s : m_mdi->subWindowList())
        if (s->widget() == w)
            return s;
    return nullptr;
}

QStringList Tmainform::tabTexts() const {
    QStringList out;
    for (int i = 0; i < m_tabs->count(); ++i)
        out << m_tabs->tabText(i);
    return out;
}

void Tmainform::InsertTab(Twinform* w) {
    m_tabs->addTab(w->CapNavn);
    SetTCindex();
}

void Tmainform::SetTCindex() {
    if (Twinform* d = activeDocument())
        fokusTab(d->CapNavn);
    else if (m_tabs->count())
        m_tabs->setCurrentIndex(m_tabs->count() - 1);
}

void Tmainform::fokusTab(const QString& aName) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == aName) {
            const QSignalBlocker b(m_tabs);
            m_tabs->setCurrentIndex(i);
            return;
        }
}

void Tmainform::RenameTab(const QString& oldCapNavn, const QString& newCapNavn) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == oldCapNavn) {
            m_tabs->setTabText(i, newCapNavn);
            return;
        }
}

void Tmainform::CloseTab(const QString& aCapNavn) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == aCapNavn) {
            const QSignalBlocker b(m_tabs);
            m_tabs->removeTab(i);
            return;
        }
}

void Tmainform::tcChange(int index) {
    if (index < 0 || index >= m_tabs->count())
        return;
    const QString text = m_tabs->tabText(index);
    for (Twinform* d : documents())
        if (d->CapNavn == text) {
            if (!d->Filnavn.isEmpty())
                skiftDir(d->Filnavn);
            m_mdi->setActiveSubWindow(subWindowOf(d));
            d->Edit->setFocus();
            return;
        }
}

void Tmainform::tcChangeActive() {
    if (Twinform* d = activeDocument())
        fokusTab(d->CapNavn);
}

bool Tmainform::lukDokument(const QString& aFilnavn, const Twinform* except) {
    // Exact comparison: on this system names that differ in case are different files.
    for (Twinform* d : documents())
        if (d != except && d->Filnavn == aFilnavn) {
            QPointer<Twinform> guard(d);
            subWindowOf(d)->close();
            processPendingEvents();
            return guard.isNull();
        }
    return true;
}

void Tmainform::closeActiveDocument() {
    Twinform* d = activeDocument();
    if (!d)
        return;
    subWindowOf(d)->close();
    processPendingEvents();
    if (!ProgramLukkes && activeDocument())
        tcChangeActive();
}

void Tmainform::LukAlle() {
    ProgramLukkes = true;
    // Phase one: documents without a file name, the last one first.
    QList<Twinform*> unnamed;
    for (QMdiSubWindow* s : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* d = qobject_cast<Twinform*>(s->widget()); d && d->Filnavn.isEmpty())
            unnamed.prepend(d);
    for (Twinform* d : unnamed) {
        QPointer<Twinform> guard(d);
        subWindowOf(d)->close();
        processPendingEvents();
        if (!ProgramLukkes || guard)
            return; // a question was not answered, or Save As is under way
    }
    const QString dokumenter = m_ws.option(QStringLiteral("dokumenter.txt"));
    if (documents().isEmpty()) {
        QFile::remove(dokumenter);
        return;
    }
    // Phase two: the active window each time, remembering its name.
    QStringList names;
    while (Twinform* d = activeDocument()) {
        const QString name = d->Filnavn;
        QPointer<Twinform> guard(d);
        subWindowOf(d)->close();
        processPendingEvents();
        if (guard) {
            ProgramLukkes = false;
            return;
        }
        names << name;
    }
    TextFile::writeLines(dokumenter, names);
}

bool Tmainform::shutdown() {
    // The check box asks about a changed list first.
    if (m_kontrolform && m_kontrolform->isVisible() && !m_kontrolform->close())
        return false;
    LukAlle();
    if (!ProgramLukkes)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    saveSettings();
    QApplication::restoreOverrideCursor();
    return true;
}

void Tmainform::saveSettings() {
    m_reopen.GemReopenFiler();
    m_reopenDir.GemReopenFiler();
    if (m_infoform)
        m_infoform->saveSettings();
    if (m_kontrolform)
        m_kontrolform->saveSettings();
    m_opts.htmlPanelShown = m_htmlDock && !m_htmlDock->isHidden();
    if (!isMaximized() && !isFullScreen()) {
        m_opts.pWidth = width();
        m_opts.pHeight = height();
        m_opts.pTop = y();
        m_opts.pLeft = x();
    }
    m_opts.save(m_ws.option(QStringLiteral("mainoptions.txt")));
}

void Tmainform::closeEvent(QCloseEvent* e) {
    if (m_shuttingDown || shutdown()) {
        m_shuttingDown = true;
        e->accept();
        return;
    }
    e->ignore();
}

// ---- saving ----------------------------------------------------------------------------------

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

// ---- new documents ---------------------------------------------------------------------------

void Tmainform::openNewDocument(const QString& pattern, bool fromTemplate) {
    if (!fromTemplate) {
        openwin({}, pattern);
        return;
    }
    const QString kliche = m_ws.klichedir() + QStringLiteral("/kliche") + pattern.mid(1);
    if (QFileInfo(kliche).isFile()) {
        m_klicheName = kliche;
        openwin({}, pattern);
        return;
    }
    QString error;
    if (!TextFile::write(kliche, QByteArray(), &error)) {
        m_prompter->error(error);
        return;
    }
    openwin(kliche, pattern);
    skiftDir(kliche);
    m_prompter->inform(
        tr("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\rSkriv klicheen og gem filen."));
}

void Tmainform::NytDokument() {
    m_openform->execNew();
}

void Tmainform::HentDokument() {
    const QStringList files = m_prompter->openFiles(tr("Åben fil til redigering"), currentFolder(),
                                                    QStringLiteral("Alle filer|*.*"), true);
    for (const QString& f : files)
        if (QFileInfo(f).isFile())
            openwin(QFileInfo(f).absoluteFilePath());
}

// ---- recent lists ----------------------------------------------------------------------------

void Tmainform::insertCurrentInRecentFiles() {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty())
        m_reopen.InsertItem(d->Filnavn, TReopenFiler::fileCaption(d->CapNavn));
}

void Tmainform::insertCurrentInRecentFolders() {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty()) {
        const QString folder = TReopenFiler::folderOf(d->Filnavn);
        m_reopenDir.InsertItem(folder, TReopenFiler::folderCaption(folder));
    }
}

void Tmainform::rememberClosed(const QString& fileName, const QString& capNavn) {
    m_reopen.InsertItem(fileName, TReopenFiler::fileCaption(capNavn));
    const QString folder = TReopenFiler::folderOf(fileName);
    m_reopenDir.InsertItem(folder, TReopenFiler::folderCaption(folder));
}

// ---- status bar ------------------------------------------------------------------------------

void Tmainform::showPosition(int lineCount, const QString& position, const QString& selection) {
    m_status[1]->setText(QString::number(lineCount));
    m_status[3]->setText(position);
    m_status[4]->setText(selection);
}

void Tmainform::showMessage(const QString& text) {
    m_status[4]->setText(text);
}

void Tmainform::clearPosition() {
    m_status[1]->clear();
    m_status[3]->clear();
}

QString Tmainform::statusText(int panel) const {
    return panel >= 0 && panel < 6 ? m_status[panel]->text() : QString();
}

bool Tmainform::htmlBogMainPanelShown() const {
    return m_mainPanel ? m_mainPanel->isVisible() || (!isVisible() && m_opts.visHovedlinje)
                       : m_opts.visHovedlinje;
}

// ---- enabled states, hints, drops --------------------------------------------------------------

void Tmainform::updateActions() {
    m_updatePending = false;
    for (const Command& c : m_commands)
        if (c.enabled)
            c.action->setEnabled(c.enabled());
}

void Tmainform::scheduleUpdateActions() {
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, &Tmainform::updateActions);
}

bool Tmainform::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        scheduleUpdateActions();
        break;
    case QEvent::ToolTip:
    case QEvent::Enter:
        // The hint panel shows the long part of the hint of the control under the mouse.
        if (auto* w = qobject_cast<QWidget*>(o)) {
            const QString hint = w->toolTip();
            if (!hint.isEmpty())
                m_status[5]->setText(hint.contains(u'|') ? hint.mid(hint.indexOf(u'|') + 1) : hint);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

bool Tmainform::event(QEvent* e) {
    // Menu hints go to the hint panel instead of covering the other panels.
    if (e->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(e)->tip();
        m_status[5]->setText(tip.contains(u'|') ? tip.mid(tip.indexOf(u'|') + 1) : tip);
        return true;
    }
    return QMainWindow::event(e);
}

void Tmainform::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Tmainform::dropEvent(QDropEvent* e) {
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile())
            openwin(u.toLocalFile());
}
