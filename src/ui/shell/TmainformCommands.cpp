// The main window's menus, commands and main tool panel.
#include "ui/shell/Tmainform.h"

#include "core/editor/FileTypeList.h"
#include "core/shell/Prompter.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/DocumentCommands.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Topenform.h"
#include "ui/editor/Ttypeform.h"
#include "ui/editor/Twinform.h"
#include "ui/html/HtmlCommands.h"
#include "ui/html/HtmlPanel.h"
#include "ui/html/Tkontrolform.h"
#include "ui/shell/ReopenMenu.h"
#include "ui/shell/ShellComponents.h"
#include "ui/structures/InfoLookup.h"
#include "ui/structures/Tinfoform.h"
#include "ui/structures/Tstrukturform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>

#include <Qsci/qsciscintilla.h>

namespace {
using Scope = CommandScope;
// Wraps a key combination in a QKeySequence so the command entries below can be written as plain
// Qt::CTRL | Qt::Key_X combinations.
QKeySequence keys(QKeyCombination k) {
    return QKeySequence(k);
}
} // namespace

// Each command is registered in the command table by t.add with an id, caption, hint, optional
// shortcut and scope, a handler and an optional enabling predicate. The QAction it returns goes
// into a menu. buildMainPanel looks up fil.nyt, fil.hent, fil.gem and
// programelementer.hovedpanelet by id, and buildInformationCommands adds to the Programelementer
// menu, so this must run before both.
void Tmainform::buildMenus() {
    CommandTable& t = *m_commands;
    // The lambdas capture this reference, which binds to the DocumentArea object itself rather
    // than to the m_docs pointer member.
    DocumentArea& docs = *m_docs;
    // Shared enabling predicate for every command that needs an active document.
    const auto docOpen = [this] {
        return activeDocument() != nullptr;
    };
    // Each top-level menu is recorded in m_menus under its Latin-1 id, so menu(id) can find it
    // later.
    const auto addMenu = [this](const char* id, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m_menus.insert(QString::fromLatin1(id), m);
        return m;
    };

    QMenu* fil = addMenu(MainMenu::Fil, tr("&Fil"));
    fil->addAction(t.add({QStringLiteral("fil.nyt"), tr("Nyt dokument..."), tr("Nyt dokument af valgt type"),
                          keys(Qt::CTRL | Qt::Key_N)},
                         nullptr, [this] { NytDokument(); }));
    fil->addAction(t.add({QStringLiteral("fil.hent"), tr("Hent dokument..."), tr("Åben fil til redigering"),
                          keys(Qt::CTRL | Qt::Key_O)},
                         nullptr, [&docs] { docs.HentDokument(); }));
    fil->addSeparator();
    // Save is enabled only while the active document's editor reports unsaved changes, unlike Save
    // As, which needs just an open document.
    fil->addAction(t.add(
        {QStringLiteral("fil.gem"), tr("Gem"), tr("Gem aktuelle dokument"), keys(Qt::CTRL | Qt::Key_S),
         Scope::Document},
        nullptr, [this] { Gem(); },
        [this] { return activeDocument() && activeDocument()->Edit->isModified(); }));
    fil->addAction(t.add(
        {QStringLiteral("fil.gemsom"), tr("Gem som..."), tr("Gem aktuelle dokument under nyt navn"),
         keys(Qt::CTRL | Qt::ALT | Qt::Key_S), Scope::Document},
        nullptr, [this] { GemSomDokument(); }, docOpen));
    fil->addSeparator();
    QMenu* recent = fil->addMenu(tr("Seneste filer"));
    // Picking a recent file opens it and also switches the current directory to that path.
    m_reopenMenu = new ReopenMenu(
        m_shared->recentFiles, recent, tr("Ingen dokumenter"), tr("Filliste"),
        [&docs](const QString& path) {
            docs.openwin(path);
            docs.skiftDir(path);
        },
        this);
    QMenu* recentDirs = fil->addMenu(tr("Seneste mapper"));
    // Picking a recent folder does not open anything directly: it shows the open dialog starting
    // in that folder and opens whatever the user picks there.
    m_reopenDirMenu = new ReopenMenu(
        m_shared->recentFolders, recentDirs, tr("Ingen mapper"), tr("Mapper"),
        [this, &docs](const QString& path) {
            // The file box shows the folder; without it, the open dialog does.
            const QStringList files = m_shared->prompter.openFiles(tr("Åben fil til redigering"), path,
                                                                   QStringLiteral("Alle filer|*"), true);
            // Only picked entries that are existing regular files are opened; directories and
            // missing paths are skipped.
            for (const QString& f : files)
                if (QFileInfo(f).isFile())
                    docs.openwin(f);
        },
        this);
    // Manual insertion into the recent lists is offered only when autoSenesteFM is off and the
    // active document has a file name, so an untitled document cannot be inserted. Both insert
    // commands share this test.
    const auto canInsertRecent = [this] {
        return !m_shared->options.autoSenesteFM && activeDocument() && !activeDocument()->Filnavn.isEmpty();
    };
    fil->addAction(t.add(
        {QStringLiteral("fil.indsaetseneste"), tr("Indsæt i seneste filer"),
         tr("Indsæt aktuelle dokument i seneste filer")},
        nullptr, [&docs] { docs.insertCurrentInRecentFiles(); }, canInsertRecent));
    fil->addAction(t.add(
        {QStringLiteral("fil.indsaetmappe"), tr("Indsæt i seneste mapper"),
         tr("Indsæt aktuelle mappe i seneste mapper")},
        nullptr, [&docs] { docs.insertCurrentInRecentFolders(); }, canInsertRecent));
    fil->addSeparator();
    fil->addAction(t.add(
        {QStringLiteral("fil.luk"), tr("Luk dokument"), tr("Luk aktuelle dokument"),
         keys(Qt::CTRL | Qt::Key_L), Scope::Document},
        nullptr, [&docs] { docs.closeActiveDocument(); }, docOpen));
    fil->addAction(t.add(
        {QStringLiteral("fil.lukalle"), tr("Luk alle"), tr("Luk alle dokumenter")}, nullptr,
        [&docs] { docs.LukAlle(); }, docOpen));
    fil->addSeparator();
    // Quitting goes through close(), so it passes through closeEvent like closing the window does.
    fil->addAction(t.add({QStringLiteral("fil.lukprogram"), tr("Luk program"), tr("Luk programmet"),
                          keys(Qt::CTRL | Qt::Key_Q)},
                         nullptr, [this] { close(); }));

    // Edit commands act on whatever text control has the focus in the main window; inside a box
    // its own controls keep their keys (the file box's Ctrl+C copies files).
    QMenu* rediger = addMenu(MainMenu::Rediger, tr("&Rediger"));
    // Builds a handler that checks the currently focused widget's type in this order:
    // QsciScintilla, QTextEdit, QLineEdit, QPlainTextEdit. It calls the matching per-type action.
    // If the focus is on any other widget, or there is no focus, the command does nothing. The
    // four callbacks are captured by value, so the returned handler owns copies.
    const auto onFocus = [](auto sci, auto text, auto line, auto plain) {
        return [=] {
            QWidget* w = QApplication::focusWidget();
            if (auto* s = qobject_cast<QsciScintilla*>(w))
                sci(s);
            else if (auto* te = qobject_cast<QTextEdit*>(w))
                text(te);
            else if (auto* l = qobject_cast<QLineEdit*>(w))
                line(l);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                plain(p);
        };
    };
    // Undo applies to the focused control's own undo history, not to any document-wide one.
    rediger->addAction(t.add({QStringLiteral("rediger.annuller"), tr("Annuller"),
                              tr("Fortryd sidste ændring"), keys(Qt::CTRL | Qt::Key_Z), Scope::Document},
                             nullptr,
                             onFocus([](QsciScintilla* s) { s->undo(); }, [](QTextEdit* e) { e->undo(); },
                                     [](QLineEdit* l) { l->undo(); }, [](QPlainTextEdit* p) { p->undo(); })));
    rediger->addSeparator();
    rediger->addAction(t.add({QStringLiteral("rediger.klip"), tr("Klip"), tr("Klip den markerede tekst"),
                              keys(Qt::CTRL | Qt::Key_X), Scope::Document},
                             nullptr,
                             onFocus([](QsciScintilla* s) { s->cut(); }, [](QTextEdit* e) { e->cut(); },
                                     [](QLineEdit* l) { l->cut(); }, [](QPlainTextEdit* p) { p->cut(); })));
    rediger->addAction(t.add({QStringLiteral("rediger.kopier"), tr("Kopier"),
                              tr("Kopier den markerede tekst"), keys(Qt::CTRL | Qt::Key_C), Scope::Document},
                             nullptr,
                             onFocus([](QsciScintilla* s) { s->copy(); }, [](QTextEdit* e) { e->copy(); },
                                     [](QLineEdit* l) { l->copy(); }, [](QPlainTextEdit* p) { p->copy(); })));
    rediger->addAction(
        t.add({QStringLiteral("rediger.saetind"), tr("Sæt ind"), tr("Sæt teksten fra udklipsholderen ind"),
               keys(Qt::CTRL | Qt::Key_V), Scope::Document},
              nullptr,
              onFocus([](QsciScintilla* s) { s->paste(); }, [](QTextEdit* e) { e->paste(); },
                      [](QLineEdit* l) { l->paste(); }, [](QPlainTextEdit* p) { p->paste(); })));
    rediger->addAction(
        t.add({QStringLiteral("rediger.vaelgalt"), tr("Vælg alt"), tr("Marker hele teksten"),
               keys(Qt::CTRL | Qt::Key_A), Scope::Document},
              nullptr,
              onFocus([](QsciScintilla* s) { s->selectAll(); }, [](QTextEdit* e) { e->selectAll(); },
                      [](QLineEdit* l) { l->selectAll(); }, [](QPlainTextEdit* p) { p->selectAll(); })));
    // Delete uses the plain Delete key. In each control it removes the selection if there is one,
    // otherwise the character after the caret.
    rediger->addAction(t.add({QStringLiteral("rediger.slet"), tr("Slet"), tr("Slet den markerede tekst"),
                              keys(Qt::Key_Delete), Scope::Document},
                             nullptr,
                             onFocus(
                                 [](QsciScintilla* s) {
                                     // With no selection, SCI_CLEAR asks Scintilla to delete the
                                     // character to the right of the caret.
                                     if (s->hasSelectedText())
                                         s->removeSelectedText();
                                     else
                                         s->SendScintilla(QsciScintillaBase::SCI_CLEAR);
                                 },
                                 [](QTextEdit* e) {
                                     // The cursor is a copy, but it edits the same document:
                                     // deleteChar removes the selection if any, otherwise the next
                                     // character.
                                     QTextCursor c = e->textCursor();
                                     c.deleteChar();
                                 },
                                 [](QLineEdit* l) { l->del(); },
                                 [](QPlainTextEdit* p) {
                                     QTextCursor c = p->textCursor();
                                     c.deleteChar();
                                 })));

    QMenu* elementer = addMenu(MainMenu::Programelementer, tr("&Programelementer"));
    // F11 shows the file-type box returned by fileTypeBox().
    elementer->addAction(t.add({QStringLiteral("programelementer.filtyper"), tr("Bestem filtyper..."),
                                tr("Bestem hvilke filtyper programmet kender"), keys(Qt::Key_F11)},
                               nullptr, [this] { fileTypeBox()->show(); }));
    elementer->addSeparator();
    // Toggling the main tool panel also tells every open document its new visibility. The check
    // mark is kept in step by the visibilityChanged connection made in buildMainPanel.
    QAction* hoved = t.add({QStringLiteral("programelementer.hovedpanelet"), tr("Hovedpanelet"),
                            tr("Vis eller skjul hovedpanelet")},
                           nullptr, [this] {
                               m_mainPanel->setVisible(!m_mainPanel->isVisible());
                               for (Twinform* d : documents())
                                   d->mainPanelVisibilityChanged(m_mainPanel->isVisible());
                           });
    hoved->setCheckable(true);
    elementer->addAction(hoved);
    // which selects the document bar: 0 tools, 1 boxes, 2 codes, as in the three commands below.
    // The user is told the command has no effect only when toggleBar returns false and the
    // document is an HTML type. With no active document, nothing happens.
    const auto toggle = [this](int which) {
        if (Twinform* d = activeDocument(); d && !d->toggleBar(which) && d->isHtmlType())
            m_shared->prompter.inform(tr("Funktionen har ingen virkning, når Html-bogen er aktiveret."));
    };
    elementer->addAction(t.add(
        {QStringLiteral("programelementer.redskaber"), tr("Redskaber"),
         tr("Vis eller skjul html redskabslinjen")},
        nullptr, [=] { toggle(0); }, docOpen));
    elementer->addAction(t.add(
        {QStringLiteral("programelementer.bokse"), tr("Bokse"), tr("Vis eller skjul bokslinjen")}, nullptr,
        [=] { toggle(1); }, docOpen));
    elementer->addAction(t.add(
        {QStringLiteral("programelementer.koder"), tr("Koder"), tr("Vis eller skjul kodelinjen")}, nullptr,
        [=] { toggle(2); }, docOpen));

    // The Functions menu is created empty here; it is registered in m_menus so it can be found by
    // its id.
    addMenu(MainMenu::Funktioner, tr("F&unktioner"));

    QMenu* vindue = addMenu(MainMenu::Vindue, tr("&Vindue"));
    QMdiArea* mdi = m_docs->mdiArea();
    vindue->addAction(t.add(
        {QStringLiteral("vindue.stribe"), tr("På stribe"), tr("Vinduerne på stribe")}, nullptr,
        [mdi] { mdi->cascadeSubWindows(); }, docOpen));
    // Tiles the subwindows by hand, in subWindowList order, splitting the viewport evenly. For
    // example, three windows in a 600-pixel-high viewport get height 200 at y = 0, 200 and 400.
    // Integer division leaves any remainder unused: 601 / 3 still gives 200.
    const auto tile = [mdi](bool horizontal) {
        const auto subs = mdi->subWindowList();
        if (subs.isEmpty())
            return;
        const int n = int(subs.size());
        const QSize area = mdi->viewport()->size();
        int at = 0;
        for (QMdiSubWindow* s : subs) {
            // showNormal comes first so a maximized or minimized subwindow accepts the new
            // geometry.
            s->showNormal();
            if (horizontal) {
                // Stacked one above the other, each the full width.
                s->setGeometry(0, at, area.width(), area.height() / n);
                at += area.height() / n;
            } else {
                // Side by side, each window takes the full height and an equal share of the width.
                s->setGeometry(at, 0, area.width() / n, area.height());
                at += area.width() / n;
            }
        }
    };
    vindue->addAction(t.add(
        {QStringLiteral("vindue.horisontalt"), tr("Horisontalt"), tr("Vinduerne over hinanden")}, nullptr,
        [=] { tile(true); }, docOpen));
    vindue->addAction(t.add(
        {QStringLiteral("vindue.vertikalt"), tr("Vertikalt"), tr("Vinduerne side om side")}, nullptr,
        [=] { tile(false); }, docOpen));
}

// Relies on buildMenus having registered the actions it fetches by id. It creates the type box and
// search field that fillTypeBoxes and searchText/setSearchText work with.
void Tmainform::buildMainPanel() {
    MainOptions& opts = m_shared->options;
    m_mainPanel = addToolBar(tr("Hovedpanelet"));
    m_mainPanel->setObjectName(QStringLiteral("Hovedpanelet"));
    m_mainPanel->setMovable(false);
    m_mainPanel->addAction(action(QStringLiteral("fil.nyt")));
    m_mainPanel->addAction(action(QStringLiteral("fil.hent")));
    m_mainPanel->addAction(action(QStringLiteral("fil.gem")));
    m_mainPanel->addSeparator();
    m_typeBox = new QComboBox(m_mainPanel);
    m_typeBox->setToolTip(tr("Nye dokumenter er af valgte type"));
    m_typeBox->setMinimumContentsLength(14);
    m_typeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_mainPanel->addWidget(m_typeBox);
    QAction* openType = m_mainPanel->addAction(tr("Åben"));
    openType->setToolTip(tr("Åben dokument af bestemte type"));
    // Opens a new document of the type selected in the type box rather than one chosen through a
    // dialog.
    connect(openType, &QAction::triggered, this, [this] {
        // The type box lists shown rows with "*.*" too, which the document-type box leaves out:
        // take the pattern of the selected text itself so the two can never disagree.
        const int i = m_typeBox->currentIndex();
        // With an empty type box (index -1) nothing opens.
        if (i < 0)
            return;
        const QString text = m_typeBox->itemText(i);
        // Takes the text between the last '(' and the final character. "HTML (*.htm)" gives
        // lastIndexOf 5, mid(6) "*.htm)", then chopped(1) "*.htm". With no '(', lastIndexOf is -1
        // and the whole text minus its last character is taken.
        const QString pattern = text.mid(text.lastIndexOf(u'(') + 1).chopped(1);
        bool fromTemplate = false;
        // A template is used when any document-type row has the same pattern.
        for (const FileTypeList::Entry& row : m_shared->fileTypes.documentTypeRows())
            if (row.pattern == pattern)
                fromTemplate = true;
        // "*.*" never opens from a template, even if a document-type row matches it.
        openNewDocument(pattern, fromTemplate && pattern != QLatin1String("*.*"));
    });
    // A selection change is remembered in MainOptions and passed on through the document area's
    // fileTypeChosen signal. The -1 sent when the box is cleared is ignored, so a refill does not
    // overwrite the stored index with -1.
    connect(m_typeBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) {
            m_shared->options.filtypeBoxItemIndex = i;
            emit m_docs->fileTypeChosen(i);
        }
    });
    m_mainPanel->addSeparator();
    m_searchField = new QLineEdit(m_mainPanel);
    m_searchField->setPlaceholderText(tr("Søgefelt"));
    m_searchField->setMinimumWidth(110);
    m_searchField->setMaximumWidth(180);
    m_mainPanel->addWidget(m_searchField);
    // Enter in the search field runs the search its text names.
    connect(m_searchField, &QLineEdit::returnPressed, this,
            [this] { searchFieldEntered(*m_commands, m_searchField->text()); });
    // The panel's initial visibility and the menu check mark both come from visHovedlinje. After
    // that, the check follows the toolbar's visibilityChanged signal.
    m_mainPanel->setVisible(opts.visHovedlinje);
    QAction* hoved = action(QStringLiteral("programelementer.hovedpanelet"));
    hoved->setChecked(opts.visHovedlinje);
    connect(m_mainPanel, &QToolBar::visibilityChanged, hoved, &QAction::setChecked);
}

// Dereferences m_infoform, m_mainPanel, m_htmlDock, m_htmlPanel, m_kontrolform and m_strukturform.
// It also uses the Programelementer menu from buildMenus, so the boxes, the main panel and the
// menus must exist first.
void Tmainform::buildInformationCommands() {
    CommandTable& t = *m_commands;
    const auto docOpen = [this] {
        return activeDocument() != nullptr;
    };
    QMenu* info = menuBar()->addMenu(tr("&Information"));
    m_menus.insert(QString::fromLatin1(MainMenu::Information), info);
    // The info box fills the Information menu's first part; the context commands follow after the
    // separator.
    m_infoform->fillInformationMenu(info);
    info->addSeparator();
    // One row per context-sensitive information command. The captureless lambdas in the table
    // convert to the plain function pointer in lookup.
    struct Ctx {
        const char* id;
        const char* text;
        const char* hint;
        QKeyCombination keys;
        InfoLookup::Topic (*lookup)(Tinfotag&);
    };
    const Ctx commands[] = {
        {"information.html", "Html information", "Information om koder: Ctrl+Alt+H",
         Qt::CTRL | Qt::ALT | Qt::Key_H,
         [](Tinfotag& i) {
             return InfoLookup::htmlInformation(i);
         }},
        {"information.asp", "ASP information", "Information om ASP: Ctrl+Alt+A",
         Qt::CTRL | Qt::ALT | Qt::Key_A,
         [](Tinfotag& i) {
             return InfoLookup::aspInformation(i);
         }},
        {"information.css", "Css information", "Information om CSS: Ctrl+Alt+C",
         Qt::CTRL | Qt::ALT | Qt::Key_C,
         [](Tinfotag& i) {
             return InfoLookup::cssInformation(i);
         }},
        {"information.javascript", "JavaScript information", "Information om JavaScript: Ctrl+Alt+J",
         Qt::CTRL | Qt::ALT | Qt::Key_J,
         [](Tinfotag& i) {
             return InfoLookup::javaScriptInformation(i);
         }},
        {"information.vbscript", "Script information", "Information angående WScript og VbScript: Ctrl+Alt+V",
         Qt::CTRL | Qt::ALT | Qt::Key_V,
         [](Tinfotag& i) {
             return InfoLookup::scriptInformation(i);
         }},
    };
    // Each row becomes a document-scoped command whose shortcut is taken from the row.
    for (const Ctx& c : commands) {
        // The function pointer is copied out of the local table so the handler can capture it by
        // value.
        auto lookup = c.lookup;
        info->addAction(t.add(
            {QString::fromLatin1(c.id), tr(c.text), tr(c.hint), QKeySequence(c.keys), CommandScope::Document},
            nullptr,
            [this, lookup] {
                // If the tag analysis cannot be bound to the active document, the command does
                // nothing. Otherwise the lookup reads the shared tag analysis and its structure
                // and topic are shown through HelpInfo.
                if (!bindTagAnalysis())
                    return;
                const InfoLookup::Topic topic = lookup(m_shared->infotag);
                HelpInfo(topic.structure, topic.topic);
            },
            docOpen));
    }
    // The main tool panel's information buttons take the search field's text.
    m_mainPanel->addSeparator();
    // Each search button asks HelpInfo for its own structure with the search field's current text
    // as the topic.
    for (const InfoLookup::SearchButton& b : InfoLookup::searchButtons()) {
        QAction* a = m_mainPanel->addAction(b.caption);
        a->setToolTip(b.hint);
        // The structure is copied so the handler does not keep a reference into the button list.
        const QString structure = b.structure;
        connect(a, &QAction::triggered, this, [this, structure] { HelpInfo(structure, searchText()); });
    }

    // The HTML assistance.
    QMenu* html = menuBar()->addMenu(tr("&Html"));
    m_menus.insert(QString::fromLatin1(MainMenu::Html), html);
    // Toggles the HTML panel's dock. It reads m_htmlDock at click time, so the dock must already
    // exist.
    QAction* panel =
        t.add({QStringLiteral("html.panel"), tr("Html panelet"), tr("Vis eller skjul html panelet")}, nullptr,
              [this] { m_htmlDock->setVisible(!m_htmlDock->isVisible()); });
    panel->setCheckable(true);
    panel->setChecked(m_htmlDock->isVisible());
    // The handler ignores the signal's argument and reads isHidden. The check mark therefore
    // tracks whether the dock is hidden rather than whether it is currently on screen.
    connect(m_htmlDock, &QDockWidget::visibilityChanged, panel,
            [this, panel] { panel->setChecked(!m_htmlDock->isHidden()); });
    html->addAction(panel);
    html->addAction(t.add(
        {QStringLiteral("html.slutkode"), tr("Indsæt slutkode"),
         tr("Indsæt slutkode til aktuelle kode: Ctrl+K"), keys(Qt::CTRL | Qt::Key_K), CommandScope::Document},
        nullptr, [this] { HtmlCommands::aInsertSlutkode(*this); }, docOpen));
    // Showing the current code is enabled only when a document is active and the HTML panel
    // reports it can find HTML.
    html->addAction(t.add(
        {QStringLiteral("html.viskode"), tr("Vis aktuelle kode"),
         tr("Vis aktuelle html-kode i html panelet: Ctrl+Ins"), keys(Qt::CTRL | Qt::Key_Insert),
         CommandScope::Document},
        nullptr, [this] { m_htmlPanel->AfindHtml(); },
        [this] { return activeDocument() && m_htmlPanel->canFindHtml(); }));
    html->addAction(t.add(
        {QStringLiteral("html.kontrol"), tr("Kontroller dokumentet"),
         tr("Kontroller dokumentet for koder og slutkoder"), keys(Qt::CTRL | Qt::Key_T),
         CommandScope::Document},
        nullptr, [this] { m_kontrolform->KodeKontrol(); }, docOpen));

    // The structure constructor goes into the Programelementer menu created by buildMenus, after a
    // separator.
    QMenu* elementer = menu(MainMenu::Programelementer);
    elementer->addSeparator();
    // The command is enabled only while the constructor is hidden. Running it shows the box and
    // raises it above other windows.
    elementer->addAction(t.add(
        {QStringLiteral("programelementer.strukturkonstruktoer"), tr("Strukturkonstruktøren"),
         tr("Anvendes til redigering eller oprettelse af informations eller objekt strukturer")},
        nullptr,
        [this] {
            m_strukturform->show();
            m_strukturform->raise();
        },
        [this] { return m_strukturform->isHidden(); }));
}

// Maps a case-sensitive name to the id of the matching information command and triggers that
// action, so it behaves as if the menu item were chosen. An unknown name gives an empty id; the
// action is triggered only if action() returns one for it.
void Tmainform::runInformationCommand(const QString& name) {
    static const QHash<QString, QString> ids{
        {QStringLiteral("Html"), QStringLiteral("information.html")},
        {QStringLiteral("ASP"), QStringLiteral("information.asp")},
        {QStringLiteral("Css"), QStringLiteral("information.css")},
        {QStringLiteral("JavaScript"), QStringLiteral("information.javascript")},
        {QStringLiteral("VbScript"), QStringLiteral("information.vbscript")}};
    if (QAction* a = action(ids.value(name)))
        a->trigger();
}
