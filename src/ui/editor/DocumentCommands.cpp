/*
 * Registers the editor's document-scoped commands with the command table and places them in the
 * main menus, on the main panel toolbar and on named document bars. One DocumentCommands object,
 * parented to the main frame, holds the AppContext, the font boxes and the dialogs it creates on
 * demand. Commands never keep an editor: each one resolves the active document or editor through
 * DocumentManager when it fires. Commands that insert text call writer() first, which binds the
 * tag analysis to that editor, and call report() afterwards. installDocumentCommands builds
 * everything once, and searchFieldEntered lets typed keywords trigger two of the registered
 * commands.
 */
#include "ui/editor/DocumentCommands.h"

#include "core/editor/EditCommands.h"
#include "core/editor/PrintLayout.h"
#include "core/editor/RunPlan.h"
#include "core/editor/Snippets.h"
#include "core/editor/TextToHtml.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/FindDialogs.h"
#include "ui/editor/TFontSizeComboBox.h"
#include "ui/editor/ThtmlForm.h"
#include "ui/editor/Tprintform.h"
#include "ui/editor/Twinform.h"
#include "ui/html/HtmlCommands.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextEdit>
#include <QToolBar>

#include <Qsci/qsciscintilla.h>

namespace {

// The state the commands share; lives as long as the main window.
class DocumentCommands : public QObject {
public:
    // The object is a child of the frame, so Qt deletes it together with the main window;
    // installDocumentCommands creates it with new and keeps no pointer to it.
    explicit DocumentCommands(AppContext& ctx) : QObject(&ctx.frame), m_ctx(ctx) {}
    // Static, so lambdas and the constant caption tables below can translate without an instance;
    // every string uses the "DocumentCommands" context.
    static QString tr(const char* text) { return QCoreApplication::translate("DocumentCommands", text); }

    void install();

private:
    // Registers a command under "dokument." + id with document scope and returns its action so the
    // caller can place it. For example, id "find" becomes "dokument.find", the name placeOnBar and
    // searchFieldEntered look up. An empty run leaves the action for the caller to connect or to
    // give a menu.
    QAction* add(const QString& id, const QString& caption, const QString& hint, std::function<void()> run,
                 std::function<bool()> enabled = {}, const QKeySequence& keys = {}) {
        return m_ctx.commands.add(
            {QStringLiteral("dokument.") + id, caption, hint, keys, CommandScope::Document}, nullptr,
            std::move(run), std::move(enabled));
    }
    // Returns a new predicate for the command table to poll. It is true only while a document
    // window is active, so commands built with it are disabled when no document is open.
    std::function<bool()> docOpen() {
        return [this] {
            return m_ctx.documents.activeDocument() != nullptr;
        };
    }
    Editor* editor() const { return m_ctx.documents.activeEditor(); }
    // Binds the tag analysis to the active editor before it writes.
    Editor* writer() {
        Editor* e = editor();
        // With no active editor the binding is left unchanged, and callers must stop on the null
        // result.
        if (e)
            m_ctx.infotag.setEditor(e);
        return e;
    }
    // Calls the active document's XYinfo after an edit so that its display follows the change;
    // does nothing when no document is active.
    void report() {
        if (Twinform* d = m_ctx.documents.activeDocument())
            d->XYinfo();
    }
    // Null when there is no document or the document has no editor. Callers cast the result to
    // QsciScintilla or QTextEdit to tell which kind of editor they have.
    QWidget* editorWidget() const {
        Twinform* d = m_ctx.documents.activeDocument();
        return d && d->Edit ? d->Edit->widget() : nullptr;
    }

    void installEditing();
    void installFonts();
    void installSnippets();
    void installRunning();
    void installOutput();

    // The function returns false when it could not act on the current selection; the caller then
    // tells the user.
    void selectionCommand(bool (*fn)(Editor&));
    void correctCase(const QString& structure);
    void showFind(TFindDialog::Mode mode);
    void carryOut(const RunPlan::Plan& plan);
    void runDocument(const QString& verb);
    void print();
    void toHtml();
    QString webAddress(int line);

    // Fonts of plain-text documents.
    void fontChosen(const QString& family);
    void sizeChosen(int size);
    void applyFont(const QString& family, int size);

    // Installed only on the send-to-search tool button. When the pointer enters that button and a
    // document is open, the send action fires. The event is always passed on to the base class,
    // never consumed, and nothing happens if the panel was missing and m_sendButtonAction stayed
    // null.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter && m_sendButtonAction && m_ctx.documents.activeDocument())
            m_sendButtonAction->trigger();
        return QObject::eventFilter(o, e);
    }

    // Stays valid for this object's whole life, because the object is a child of ctx.frame.
    AppContext& m_ctx;
    // These QPointers become null if their object is deleted, so the null checks before use
    // recreate the find, replace and HTML dialogs instead of using freed ones.
    QPointer<QAction> m_sendButtonAction;
    QPointer<TFindDialog> m_find;
    QPointer<TFindDialog> m_replace;
    QPointer<ThtmlForm> m_htmlForm;
    // Created by installFonts and owned by the panel or the frame. fontChosen and the font
    // commands use them without a null check, so they depend on installFonts having run.
    QPointer<QComboBox> m_fontBox;
    QPointer<TFontSizeComboBox> m_sizeBox;
    QString m_lastFamily;
};

// The order matters for the main panel: installEditing adds the send button first, installFonts
// then appends the font boxes, and installRunning appends its actions after those.
void DocumentCommands::install() {
    installEditing();
    installFonts();
    installSnippets();
    installRunning();
    installOutput();
}

// ---- editing -----------------------------------------------------------------------------------

void DocumentCommands::selectionCommand(bool (*fn)(Editor&)) {
    // writer both fetches the editor and binds infotag; with no editor the command ends silently.
    Editor* e = writer();
    if (!e)
        return;
    // On a false result the user gets the message, and report() still runs either way.
    if (!fn(*e))
        m_ctx.prompter.inform(tr("Der skal vælges en tekst!"));
    report();
}

void DocumentCommands::correctCase(const QString& structure) {
    Editor* e = editor();
    if (!e)
        return;
    // Builds the path infodir/<structure>/struktur.txt; for example "VBS" gives
    // <infodir>/VBS/struktur.txt. A false result from correctCase gets the same message that
    // selectionCommand gives.
    const QString tree = m_ctx.workspace.infodir() + u'/' + structure + QStringLiteral("/struktur.txt");
    if (!EditCommands::correctCase(*e, tree))
        m_ctx.prompter.inform(tr("Der skal vælges en tekst!"));
    report();
}

void DocumentCommands::showFind(TFindDialog::Mode mode) {
    // Find and Replace keep separate dialogs. Taking a reference to the matching QPointer lets one
    // branch create the dialog and store it.
    QPointer<TFindDialog>& dlg = mode == TFindDialog::Mode::Find ? m_find : m_replace;
    // Created once and then reused. The dialog gets callbacks instead of an editor, so it always
    // asks for whichever editor is active at that moment and can call report() itself.
    if (!dlg)
        dlg = new TFindDialog(
            mode, [this] { return editor(); }, [this] { report(); }, &m_ctx.frame);
    // Only a non-empty, single-line selection pre-fills the search text. Selecting "foo" fills in
    // "foo"; a selection that spans two lines leaves the dialog's earlier text unchanged.
    if (Editor* e = editor(); e && e->selectionLength() > 0 && !e->selectedText().contains(u'\n'))
        dlg->setFindText(e->selectedText());
    // Calling show, raise and activateWindow together brings a dialog that already exists but is
    // hidden or covered back to the front.
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

void DocumentCommands::installEditing() {
    QMenu* rediger = m_ctx.menu(MainMenu::Rediger);
    QMenu* html = m_ctx.menu(MainMenu::Html);
    QMenu* vindue = m_ctx.menu(MainMenu::Vindue);
    // m_ctx.menu can return null. put then skips the menu, but the command stays registered in the
    // table.
    const auto put = [](QMenu* m, QAction* a) {
        if (m)
            m->addAction(a);
    };

    put(rediger, add(
                     QStringLiteral("find"), tr("Find i dokument..."), tr("Find tekst i aktuelle dokument"),
                     [this] { showFind(TFindDialog::Mode::Find); }, docOpen()));
    put(rediger, add(
                     QStringLiteral("erstat"), tr("Erstat tekst i dokument..."),
                     tr("Erstat tekst i aktuelle dokument"), [this] { showFind(TFindDialog::Mode::Replace); },
                     docOpen()));

    // Registered without a run function. The triggered connection below receives the new checked
    // state and applies it.
    QAction* wrap = add(QStringLiteral("linieropdeles"), tr("Linier opdeles"), tr("Ombryd lange linjer"), {});
    wrap->setCheckable(true);
    connect(wrap, &QAction::triggered, this, [this](bool on) {
        QWidget* w = editorWidget();
        // For QsciScintilla, word wrap is set and SCI_SETHSCROLLBAR gets 0 while wrapping and 1
        // otherwise. For a QTextEdit, wrapping follows the widget width and the scroll bar is
        // switched off or left as needed. Any other widget is left unchanged.
        if (auto* sci = qobject_cast<QsciScintilla*>(w)) {
            sci->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
            sci->SendScintilla(QsciScintillaBase::SCI_SETHSCROLLBAR, on ? 0UL : 1UL);
        } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
            rich->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
            rich->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
        }
    });
    put(rediger, wrap);
    QAction* plain = add(QStringLiteral("simpeltekst"), tr("Simpel tekstformat"),
                         tr("Viser om dokumentet er simpel tekst"), {});
    plain->setCheckable(true);
    put(rediger, plain);
    // Both show the state of the active document.
    connect(&m_ctx.documents, &DocumentManager::activeDocumentChanged, this, [this, wrap, plain] {
        // The wrap check is read back from the new editor widget on each switch, so a check never
        // carries over from the previous document. Both actions are disabled when no editor
        // exists.
        QWidget* w = editorWidget();
        bool on = false;
        if (auto* sci = qobject_cast<QsciScintilla*>(w))
            on = sci->wrapMode() != QsciScintilla::WrapNone;
        else if (auto* rich = qobject_cast<QTextEdit*>(w))
            on = rich->lineWrapMode() != QTextEdit::NoWrap;
        wrap->setChecked(on);
        wrap->setEnabled(w != nullptr);
        Editor* e = editor();
        plain->setChecked(e && e->isPlainText());
        plain->setEnabled(e != nullptr);
    });
    connect(plain, &QAction::triggered, this, [this, plain] {
        Editor* e = editor();
        plain->setChecked(e && e->isPlainText()); // shows the state; choosing it changes nothing
    });

    // Both conversions go through selectionCommand and appear only in the Html menu.
    QAction* udskift = add(
        QStringLiteral("udskift"), tr("Udskift"), tr("Udskift < og > med &lt; og &gt; i den markerede tekst"),
        [this] { selectionCommand(&EditCommands::entitiesFromSelection); }, docOpen());
    QAction* annuller = add(
        QStringLiteral("annuller"), tr("Annuller"),
        tr("Udskift &lt; og &gt; med < og > i den markerede tekst"),
        [this] { selectionCommand(&EditCommands::charactersFromSelection); }, docOpen());
    put(html, udskift);
    put(html, annuller);

    // Ctrl+G copies the word that EditCommands::wordForSearch returns into the structures search
    // field; does nothing without an editor.
    QAction* send = add(
        QStringLiteral("sendtilsoegefeltet"), tr("Send til søgefeltet"),
        tr("Send ordet ved markøren til søgefeltet: Ctrl+G"),
        [this] {
            if (Editor* e = editor())
                m_ctx.structures.setSearchText(EditCommands::wordForSearch(*e).word);
        },
        docOpen(), QKeySequence(Qt::CTRL | Qt::Key_G));
    put(rediger, send);
    // The button beside the main search field (the panel's last widget when the boxes install);
    // pointing at it runs the command too, when it is enabled.
    if (auto* panel = m_ctx.frame.findChild<QToolBar*>(QStringLiteral("Hovedpanelet"))) {
        // Adding the action to the panel creates a tool button for it. The filter installed on
        // that button is what makes hovering trigger the command in eventFilter.
        panel->addAction(send);
        if (QWidget* button = panel->widgetForAction(send))
            button->installEventFilter(this);
        m_sendButtonAction = send;
    }

    put(vindue, add(
                    QStringLiteral("information"), tr("Dokument information..."),
                    tr("Information om aktuelle dokument"),
                    [this] {
                        // Shows the text that documentInformation builds from the document's file
                        // name and extension.
                        Twinform* d = m_ctx.documents.activeDocument();
                        if (d)
                            m_ctx.prompter.inform(EditCommands::documentInformation(d->Filnavn, d->DocExt));
                    },
                    docOpen()));

    put(html,
        add(
            QStringLiteral("udskrivfilnavn"), tr("Udskriv filnavn"), tr("Udskriv filboksens valgte filnavn"),
            [this] {
                // The file box owns the chosen file; until it is there, none is chosen.
                m_ctx.prompter.inform(tr("Der skal være valgt en fil!"));
            },
            docOpen()));

    // These two commands get no menu entry here. They are reachable from the bars below, or from
    // any snippet menu whose Command item names them.
    add(
        QStringLiteral("vbsord"), tr("VbScript ord"),
        tr("Rediger ord i forhold til VbScript informationsstrukturen"),
        [this] { correctCase(QStringLiteral("VBS")); }, docOpen());
    add(
        QStringLiteral("aspord"), tr("ASP ord"), tr("Rediger ord i forhold til ASP informationsstrukturen"),
        [this] { correctCase(QStringLiteral("ASP")); }, docOpen());
    // Both commands go on each of the three bars, looked up by their full "dokument." ids.
    for (const char* bar : {DocumentBar::VbScript, DocumentBar::Asa, DocumentBar::HtmlFunktioner}) {
        m_ctx.commands.placeOnBar(QString::fromLatin1(bar), QStringLiteral("dokument.vbsord"));
        m_ctx.commands.placeOnBar(QString::fromLatin1(bar), QStringLiteral("dokument.aspord"));
    }
}

// ---- fonts -------------------------------------------------------------------------------------

void DocumentCommands::applyFont(const QString& family, int size) {
    // Only plain-text documents get a font. Rich or non-plain editors, a missing document and
    // sizes of 0 or less are ignored; for example ("Arial", 0) does nothing.
    Twinform* d = m_ctx.documents.activeDocument();
    if (!d || !d->Edit || !d->Edit->isPlainText() || size <= 0)
        return;
    QFont f(family);
    f.setPointSize(size);
    d->Edit->setDocumentFont(f);
}

void DocumentCommands::fontChosen(const QString& family) {
    // An empty family from the box is ignored.
    if (family.isEmpty())
        return;
    Twinform* d = m_ctx.documents.activeDocument();
    const bool plainDoc = d && d->Edit && d->Edit->isPlainText();
    // Records the size text before setFontName, so the same size can be reselected afterwards if
    // the new family offers it.
    const QString before = m_sizeBox->currentText();
    m_sizeBox->setFontName(family);
    // For a document that isn't plain text, the size box only shows the standard size and no font
    // is applied. For example, with bogstavSize 10 it selects "10" if that entry is listed.
    if (!plainDoc) {
        const int i = m_sizeBox->findText(QString::number(m_ctx.options.bogstavSize));
        if (i >= 0)
            m_sizeBox->setCurrentIndex(i);
        return;
    }
    // For a plain document, the earlier size is reselected, or index 0 is used when it is missing;
    // for example, "11" not listed for the new family selects the first entry. The font is then
    // applied with the box's size.
    int i = m_sizeBox->findText(before);
    if (i < 0)
        i = 0;
    m_sizeBox->setCurrentIndex(i);
    applyFont(family, m_sizeBox->size());
}

void DocumentCommands::sizeChosen(int size) {
    // Pairs the new size with the family currently shown in the font box.
    if (m_fontBox)
        applyFont(m_fontBox->currentText(), size);
}

void DocumentCommands::installFonts() {
    // The boxes live on the main panel when it exists. Otherwise they sit hidden on the frame, so
    // the font commands that read them still work.
    auto* panel = m_ctx.frame.findChild<QToolBar*>(QStringLiteral("Hovedpanelet"));
    auto* holder = panel ? static_cast<QWidget*>(panel) : &m_ctx.frame;
    m_fontBox = new QComboBox(holder);
    m_fontBox->setObjectName(QStringLiteral("dokument.fontboks"));
    // The standard family from the options is appended if the system does not list it, so that
    // setCurrentText can select it.
    m_fontBox->addItems(m_ctx.platform.installedFonts());
    if (m_fontBox->findText(m_ctx.options.bogstavName) < 0)
        m_fontBox->addItem(m_ctx.options.bogstavName);
    m_fontBox->setCurrentText(m_ctx.options.bogstavName);
    m_fontBox->setToolTip(tr("Font for aktuelle tekstdokument"));
    m_fontBox->setMaximumWidth(170);
    m_sizeBox = new TFontSizeComboBox(holder);
    m_sizeBox->setObjectName(QStringLiteral("dokument.stoerrelsesboks"));
    m_sizeBox->setToolTip(tr("Skriftstørrelse for aktuelle tekstdokument"));
    m_sizeBox->setEditText(QString::number(m_ctx.options.bogstavSize));
    m_sizeBox->setFontName(m_ctx.options.bogstavName);
    connect(m_fontBox, &QComboBox::textActivated, this, &DocumentCommands::fontChosen);
    // textActivated carries text; the lambda ignores it and reads the numeric size from the box.
    connect(m_sizeBox, &QComboBox::textActivated, this, [this] { sizeChosen(m_sizeBox->size()); });

    // Resets both boxes to the standard font and applies it to the active plain document. A
    // standard size that is not in the list is written as edit text instead.
    const auto hentStandard = [this] {
        m_fontBox->setCurrentText(m_ctx.options.bogstavName);
        m_sizeBox->setFontName(m_ctx.options.bogstavName);
        const int i = m_sizeBox->findText(QString::number(m_ctx.options.bogstavSize));
        if (i >= 0)
            m_sizeBox->setCurrentIndex(i);
        else
            m_sizeBox->setEditText(QString::number(m_ctx.options.bogstavSize));
        applyFont(m_ctx.options.bogstavName, m_ctx.options.bogstavSize);
    };
    // Two commands share the same reset function and hint and differ only in id and caption.
    QAction* hent = add(QStringLiteral("hentfont"), tr("Hent font"),
                        tr("Sæt standardfonten i aktuelle dokument"), hentStandard, docOpen());
    QAction* hentStd = add(QStringLiteral("hentstandardfont"), tr("Hent standardfont"),
                           tr("Sæt standardfonten i aktuelle dokument"), hentStandard, docOpen());
    QAction* gem = add(QStringLiteral("gemstandardfont"), tr("Gem som standardfont"),
                       tr("Gem valgte font og størrelse som standardfont"), [this] {
                           // Only this command changes the standard font; it is written at shutdown.
                           if (m_sizeBox->size() > 0)
                               m_ctx.options.bogstavSize = m_sizeBox->size();
                           // Size and family are checked separately, so a box with no valid value
                           // leaves the matching option unchanged while the other one is saved.
                           if (!m_fontBox->currentText().isEmpty())
                               m_ctx.options.bogstavName = m_fontBox->currentText();
                       });
    // Each quick entry sets the font box and then calls fontChosen directly, because
    // setCurrentText alone does not emit textActivated.
    auto* fontMenu = new QMenu(tr("Font"), holder);
    for (const char* name : {"Arial", "Courier New", "Georgia", "Lucida Calligraphy", "Lucida Console",
                             "Segoe Print", "Tahoma", "Verdana"}) {
        const QString family = QString::fromLatin1(name);
        fontMenu->addAction(family, this, [this, family] {
            m_fontBox->setCurrentText(family);
            fontChosen(family);
        });
    }
    // The three standard-font commands are added after the separator as the same actions that were
    // registered, so their enabled state follows the table.
    fontMenu->addSeparator();
    fontMenu->addAction(hent);
    fontMenu->addAction(hentStd);
    fontMenu->addAction(gem);
    // Has no run function of its own; it only carries the font menu.
    QAction* menuAction =
        add(QStringLiteral("fontmenu"), tr("Font"), tr("Vælg font til aktuelle tekstdokument"), {});
    menuAction->setMenu(fontMenu);
    // The panel order is: separator, font box, size box, then the font menu button.
    if (panel) {
        panel->addSeparator();
        panel->addWidget(m_fontBox);
        panel->addWidget(m_sizeBox);
        panel->addAction(menuAction);
    } else {
        m_fontBox->hide();
        m_sizeBox->hide();
    }
}

// ---- snippets ----------------------------------------------------------------------------------

void DocumentCommands::installSnippets() {
    // id names both the Snippets menu and the command id suffix; bars lists the document bars that
    // show the button.
    struct MenuInfo {
        const char* id;
        const char* caption;
        const char* hint;
        QList<const char*> bars;
    };
    const QList<MenuInfo> menus{
        {"Struktur", "Struktur", "HTML5 strukturkoder", {DocumentBar::HtmlKoder}},
        {"Tekst", "Tekst", "Tekstkoder", {DocumentBar::HtmlKoder}},
        {"Links", "Links", "Link koder", {DocumentBar::HtmlKoder}},
        {"Form", "Form", "Formular koder", {DocumentBar::HtmlKoder}},
        {"Medie", "Medie", "Medie koder", {DocumentBar::HtmlKoder}},
        {"Skema", "Skema", "Skema koder", {DocumentBar::HtmlKoder}},
        {"Lister", "Lister", "Liste koder", {DocumentBar::HtmlKoder}},
        {"Tegn", "Tegn", "Tegnkoder", {DocumentBar::HtmlKoder}},
        {"Attributter", "Attributter", "Style- og scriptkoder", {DocumentBar::HtmlFunktioner}},
        {"Css", "Selectors", "Vis css selectorer", {DocumentBar::Css}},
        {"JavaScript",
         "JavaScript",
         "JavaScript strukturer",
         {DocumentBar::JavaScript, DocumentBar::HtmlFunktioner}},
        {"VbsStrukturer",
         "VbScript",
         "VbScript strukturer",
         {DocumentBar::VbScript, DocumentBar::Asa, DocumentBar::HtmlFunktioner}},
        {"VbsObjekter",
         "Objekter",
         "VbScript objekter",
         {DocumentBar::VbScript, DocumentBar::Asa, DocumentBar::HtmlFunktioner}},
        {"WScriptEcho", "WScript.Echo", "WScript.Echo ", {DocumentBar::VbScript}},
        {"Funktioner",
         "Funktioner",
         "VbScript funktioner",
         {DocumentBar::VbScript, DocumentBar::Asa, DocumentBar::HtmlFunktioner}},
    };
    // Each entry builds one menu and a command "dokument.snippet.<id in lower case>" that carries
    // it; for example "VbsObjekter" becomes "dokument.snippet.vbsobjekter".
    for (const MenuInfo& info : menus) {
        const QString id = QString::fromLatin1(info.id);
        auto* menu = new QMenu(&m_ctx.frame);
        // Caches submenus by their full path from this menu's root. Items that share a path land
        // in one submenu, and same-named submenus under different parents stay apart.
        QHash<QString, QMenu*> subs;
        for (const Snippets::Item& item : Snippets::menu(id)) {
            QMenu* target = menu;
            QString path;
            // For submenu {"A","B"} the keys are "/A" and then "/A/B". Each submenu is created on
            // first use under the one before it.
            for (const QString& s : item.submenu) {
                path += u'/' + s;
                QMenu*& sub = subs[path];
                if (!sub)
                    sub = target->addMenu(s);
                target = sub;
            }
            // Command items reuse the registered action "dokument." + s1 instead of creating a new
            // one, so its enabled state is shared.
            if (item.kind == Snippets::Kind::Command) {
                target->addAction(m_ctx.commands.action(QStringLiteral("dokument.") + item.s1));
                continue;
            }
            QAction* a = target->addAction(item.caption);
            // Without a hint, the caption serves as both status tip and tooltip.
            a->setStatusTip(item.hint.isEmpty() ? item.caption : item.hint);
            a->setToolTip(a->statusTip());
            connect(a, &QAction::triggered, this, [this, item] {
                // Lookup items open help in the VBS structure with s1 as the topic and need no
                // editor. All other items need writer() to bind infotag before Snippets::write
                // inserts the item.
                if (item.kind == Snippets::Kind::Lookup) {
                    m_ctx.structures.HelpInfo(QStringLiteral("VBS"), item.s1);
                    return;
                }
                if (!writer())
                    return;
                Snippets::write(item, m_ctx.infotag);
                report();
            });
        }
        if (id == QLatin1String("Attributter")) {
            // The window's four attribute commands head the menu (their keys act in the window).
            const std::pair<const char*, const char*> attributes[] = {
                {"Indsæt class-attribut\tCtrl+Alt+B", "class"},
                {"Indsæt style-attribut\tCtrl+Alt+G", "style"},
                {"Indsæt id-attribut\tCtrl+Alt+I", "id"},
                {"Indsæt onclick-event\tCtrl+Alt+D", "onclick"}};
            // Inserting each entry before the same fixed first action keeps the four in order at
            // the top. If the menu is empty, before is null and insertAction appends.
            QAction* before = menu->actions().value(0);
            for (const auto& [caption, attribute] : attributes) {
                auto* at = new QAction(tr(caption), menu);
                const QString name = QString::fromLatin1(attribute);
                connect(at, &QAction::triggered, this, [this, name] {
                    if (!writer())
                        return;
                    // writer() still binds infotag and stops when no editor is active, although
                    // the insert goes through m_ctx.html.
                    HtmlCommands::insertAttribute(m_ctx.html, name);
                    report();
                });
                menu->insertAction(before, at);
            }
            menu->insertSeparator(before);
        } else if (id == QLatin1String("Css")) {
            // Then the four CSS information items.
            menu->addSeparator();
            // The first string is the menu caption; the second is the topic passed to HelpInfo
            // under "CSS".
            const std::pair<const char*, const char*> topics[] = {{"Farver", "CSS Colors"},
                                                                  {"Selektorer", "CSS Selectors"},
                                                                  {"Enheder", "CSS Units"},
                                                                  {"Boksmodellen", "Boksmodellen"}};
            for (const auto& [caption, topic] : topics) {
                const QString t = QString::fromLatin1(topic);
                menu->addAction(tr(caption), this,
                                [this, t] { m_ctx.structures.HelpInfo(QStringLiteral("CSS"), t); });
            }
        }
        // Carries the menu and is enabled only while a document is open.
        QAction* a =
            add(QStringLiteral("snippet.") + id.toLower(), tr(info.caption), tr(info.hint), {}, docOpen());
        a->setMenu(menu);
        // The first item is copied when the commands are installed, so later clicks write that
        // copy.
        if (id == QLatin1String("WScriptEcho")) {
            // The button itself writes the first item.
            const Snippets::Item first = Snippets::menu(id).first();
            connect(a, &QAction::triggered, this, [this, first] {
                if (writer()) {
                    Snippets::write(first, m_ctx.infotag);
                    report();
                }
            });
        }
        // The command is placed on each bar listed for this menu.
        for (const char* bar : info.bars)
            m_ctx.commands.placeOnBar(QString::fromLatin1(bar),
                                      QStringLiteral("dokument.snippet.") + id.toLower());
        // A second command shares the same QMenu object, so both show identical entries.
        if (id == QLatin1String("Tegn")) {
            // The element-box bar shows the same menu as "Tegnkoder".
            QAction* t =
                add(QStringLiteral("snippet.tegnkoder"), tr("Tegnkoder"), tr("Specialtegn"), {}, docOpen());
            t->setMenu(menu);
            m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::HtmlElementer),
                                      QStringLiteral("dokument.snippet.tegnkoder"));
        }
    }
}

// ---- running -----------------------------------------------------------------------------------

void DocumentCommands::carryOut(const RunPlan::Plan& plan) {
    // Each plan action maps to one platform call. A Message plan with empty text ends silently.
    switch (plan.action) {
    case RunPlan::Action::Message:
        if (!plan.message.isEmpty())
            m_ctx.prompter.error(plan.message, RunPlan::shellErrorCaption());
        return;
    case RunPlan::Action::Open: {
        // A shellExecute result of 32 or less counts as failure, and shellErrorText turns that
        // code into the message.
        const int code = m_ctx.platform.shellExecute(plan.program, plan.verb, {}, plan.workingFolder);
        if (code <= 32)
            m_ctx.prompter.error(RunPlan::shellErrorText(code), RunPlan::shellErrorCaption());
        return;
    }
    case RunPlan::Action::Detached:
        // Detached and Console report only success or failure, so a fixed code is passed to
        // shellErrorText for the message.
        if (!m_ctx.platform.startDetached(plan.program, plan.arguments, plan.workingFolder))
            m_ctx.prompter.error(RunPlan::shellErrorText(2), RunPlan::shellErrorCaption());
        return;
    case RunPlan::Action::Console:
        if (!m_ctx.platform.runInConsole(plan.program, plan.arguments, plan.workingFolder))
            m_ctx.prompter.error(RunPlan::shellErrorText(2), RunPlan::shellErrorCaption());
        return;
    }
}

void DocumentCommands::runDocument(const QString& verb) {
    Twinform* d = m_ctx.documents.activeDocument();
    if (!d)
        return;
    // New or modified documents are saved first, so the external program sees the current
    // contents; a false result from Gem stops here.
    if (d->Filnavn.isEmpty() || (d->Edit && d->Edit->isModified())) {
        if (!d->Gem())
            return; // cancelled or failed: the save has said why
    }
    // If there is still no file name after the save, there is nothing to run.
    if (d->Filnavn.isEmpty())
        return;
    // The verb "edit" builds RunPlan::edit; any other verb, such as F9's "open", builds
    // RunPlan::run.
    carryOut(verb == QLatin1String("edit") ? RunPlan::edit(d->Filnavn, m_ctx.platform)
                                           : RunPlan::run(d->Filnavn, m_ctx.platform));
}

QString DocumentCommands::webAddress(int line) {
    // The maker's addresses are settings: line 1 the home page, line 2 the feedback page.
    const QString file = m_ctx.workspace.option(QStringLiteral("webadresser.txt"));
    const QStringList lines = TextFile::readLines(file);
    const QString address = lines.value(line - 1).trimmed();
    if (address.isEmpty())
        m_ctx.prompter.inform(tr("Der er ingen adresse i linje %1 i filen %2.").arg(line).arg(file));
    return address;
}

void DocumentCommands::installRunning() {
    auto* panel = m_ctx.frame.findChild<QToolBar*>(QStringLiteral("Hovedpanelet"));
    QMenu* funktioner = m_ctx.menu(MainMenu::Funktioner);
    QMenu* info = m_ctx.menu(MainMenu::Information);

    QAction* run = add(
        QStringLiteral("aktiver"), tr("Aktiver scriptet"), tr("Aktiver skriptet: F9"),
        [this] { runDocument(QStringLiteral("open")); }, docOpen(), QKeySequence(Qt::Key_F9));
    QAction* edit = add(
        QStringLiteral("rediger"), tr("Rediger dokumentet i andet program"),
        tr("Rediger dokumentet i andet program"), [this] { runDocument(QStringLiteral("edit")); }, docOpen());
    if (funktioner) {
        funktioner->addAction(run);
        funktioner->addAction(edit);
    }
    // The run command goes on four bars; the external-edit command goes only on the general bar.
    for (const char* bar :
         {DocumentBar::HtmlFunktioner, DocumentBar::VbScript, DocumentBar::Batch, DocumentBar::Generel})
        m_ctx.commands.placeOnBar(QString::fromLatin1(bar), QStringLiteral("dokument.aktiver"));
    m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::Generel), QStringLiteral("dokument.rediger"));

    // With no document this passes an empty file name rather than stopping, and leaves the outcome
    // to the plan RunPlan builds.
    add(QStringLiteral("cscript"), tr("Kør som cScript"), tr("Kør som cScript"), [this] {
        Twinform* d = m_ctx.documents.activeDocument();
        carryOut(RunPlan::cscript(d ? d->Filnavn : QString(), m_ctx.platform));
    });
    m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::VbScript), QStringLiteral("dokument.cscript"));
    add(QStringLiteral("batch"), tr("Kør batch"), tr("Kør batch eller PowerShell script: bat eller ps1 fil"),
        [this] {
            Twinform* d = m_ctx.documents.activeDocument();
            carryOut(RunPlan::batch(d ? d->Filnavn : QString(), m_ctx.platform));
        });
    m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::Batch), QStringLiteral("dokument.batch"));

    // Builds a URL from the current search text with the given function and opens it with the
    // shell's "open" verb, using the same failure rule as carryOut.
    const auto search = [this](QString (*url)(const QString&)) {
        const int code =
            m_ctx.platform.shellExecute(url(m_ctx.structures.searchText()), QStringLiteral("open"), {}, {});
        if (code <= 32)
            m_ctx.prompter.error(RunPlan::shellErrorText(code), RunPlan::shellErrorCaption());
    };
    // Both captions are the same, so only the hint tells the two search commands apart.
    QAction* google = add(QStringLiteral("google"), tr("Søg"), tr("Søg på Google"),
                          [search] { search(&RunPlan::googleSearchUrl); });
    QAction* youtube = add(QStringLiteral("youtube"), tr("Søg"), tr("Søg på YouTube"),
                           [search] { search(&RunPlan::youtubeSearchUrl); });
    m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::HtmlAndet), QStringLiteral("dokument.google"));
    m_ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::HtmlAndet),
                              QStringLiteral("dokument.youtube"));
    if (panel) {
        panel->addSeparator();
        panel->addAction(run);
        panel->addAction(edit);
        panel->addAction(google);
        panel->addAction(youtube);
    }
    // Opens the line-1 address as it stands.
    QAction* home =
        add(QStringLiteral("hjemmeside"), tr("Hjemmesiden..."), tr("Åbn programmets hjemmeside"), [this] {
            const QString a = webAddress(1);
            if (!a.isEmpty())
                if (const int code = m_ctx.platform.shellExecute(a, QStringLiteral("open"), {}, {});
                    code <= 32)
                    m_ctx.prompter.error(RunPlan::shellErrorText(code), RunPlan::shellErrorCaption());
        });
    // Wraps the line-2 address with feedbackUrl before opening it.
    QAction* feedback =
        add(QStringLiteral("kritik"), tr("Kritik og mangler..."),
            tr("Hvis du har fundet fejl eller mangler så send en kritik"), [this] {
                const QString a = webAddress(2);
                if (a.isEmpty())
                    return;
                const int code =
                    m_ctx.platform.shellExecute(RunPlan::feedbackUrl(a), QStringLiteral("open"), {}, {});
                if (code <= 32)
                    m_ctx.prompter.error(RunPlan::shellErrorText(code), RunPlan::shellErrorCaption());
            });
    if (info) {
        info->addAction(home);
        info->addAction(feedback);
    }
}

// ---- printing and text to HTML -----------------------------------------------------------------

void DocumentCommands::print() {
    QWidget* w = editorWidget();
    if (!w)
        return;
    // The default printer is checked before the print form is shown, so the form is never shown
    // when there is no printer.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        m_ctx.prompter.error(
            tr("Der er ingen printer.\rInstaller pakkerne \"cups\" og \"printer-driver-cups-pdf\" "
               "for at kunne udskrive (til en PDF-fil)."));
        return;
    }
    // The form runs modally on the stack; any result other than Accepted ends printing.
    Tprintform form(&m_ctx.frame);
    if (form.exec() != QDialog::Accepted)
        return;
    PrintLayout::Margins m;
    QString message;
    // read fills the margins and the copy count from the form fields; on failure the message it
    // returns is shown.
    if (!PrintLayout::read(form.fields(), m, &message)) {
        m_ctx.prompter.inform(message);
        return;
    }
    // setFullPage makes coordinates relative to the whole sheet, so the area is computed from the
    // margins, the DPI and the full page size. An empty rectangle means the margins leave no room
    // to print.
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setFullPage(true);
    const QRect area =
        PrintLayout::area(m, printer.logicalDpiX(), printer.logicalDpiY(), printer.width(), printer.height());
    if (area.isEmpty()) {
        m_ctx.prompter.inform(tr("Margenerne efterlader intet område at udskrive på."));
        return;
    }
    // Prints the editor widget into the computed area m.copies times; a false result is reported
    // as an error.
    if (!printEditor(w, printer, area, m.copies))
        m_ctx.prompter.error(tr("Dokumentet kunne ikke udskrives."));
}

void DocumentCommands::toHtml() {
    Twinform* d = m_ctx.documents.activeDocument();
    if (!d)
        return;
    // The document must be saved as a real file, because convert gets the file name, not the
    // editor contents.
    if (d->Filnavn.isEmpty() || !QFileInfo(d->Filnavn).isFile()) {
        m_ctx.prompter.inform(tr("Gem filen og prøv igen!"));
        return;
    }
    const QString suffix = QFileInfo(d->Filnavn).suffix();
    // ext includes the dot: "notes.txt" gives ".txt", and a file without a suffix gives an empty
    // string. An unsuitable type continues only on a Yes answer.
    const QString ext = suffix.isEmpty() ? QString() : u'.' + suffix;
    if (!TextToHtml::isSuitableType(ext) &&
        m_ctx.prompter.askSpm({tr("Filtypen ") + ext + tr(" er muligvist uegnet."),
                               tr("Er det en tekstfil, der kan omskrives til HTML?")}) !=
            Prompter::Answer::Yes)
        return;
    if (!m_htmlForm) {
        // Built once. Its line callback inserts each line into the active editor through infotag
        // and returns false when no editor is active; the second callback opens the help topic.
        m_htmlForm = new ThtmlForm(
            m_ctx.workspace.programdir() + QStringLiteral("htmlUdskrift.html"),
            [this](const QString& line) {
                if (!writer())
                    return false;
                m_ctx.infotag.InsertLine(line, true, false, false);
                report();
                return true;
            },
            [this] {
                m_ctx.structures.HelpInfo(QStringLiteral("Information"),
                                          QStringLiteral("Omskriver tekstfiler til Html"));
            },
            &m_ctx.frame);
    }
    m_htmlForm->show();
    m_htmlForm->raise();
    QFont standard(m_ctx.options.bogstavName);
    standard.setPointSize(m_ctx.options.bogstavSize);
    QString error;
    // The standard font comes from the options, and RTF input is recognised by the file name
    // alone.
    if (!m_htmlForm->convert(m_ctx.infotag, d->Filnavn, TextToHtml::isRtfName(d->Filnavn), standard, &error))
        m_ctx.prompter.error(error);
}

void DocumentCommands::installOutput() {
    // Printing goes on the Fil menu when that menu exists; HTML output goes on the Html menu.
    if (QMenu* fil = m_ctx.menu(MainMenu::Fil))
        fil->addAction(add(
            QStringLiteral("udskriv"), tr("Udskriv dokument..."), tr("Udskriv aktuelle dokument"),
            [this] { print(); }, docOpen()));
    QAction* html = add(
        QStringLiteral("udskrivhtml"), tr("Udskriv som html"), tr("Udskriv aktuelle tekst dokument som html"),
        [this] { toHtml(); }, docOpen());
    if (QMenu* m = m_ctx.menu(MainMenu::Html))
        m->addAction(html);
}

} // namespace

// Called once at startup. The object's parent, the frame, owns and deletes it.
void installDocumentCommands(AppContext& ctx) {
    (new DocumentCommands(ctx))->install();
}

// Treats typed keywords as commands, ignoring case and surrounding spaces. "go" or "kør" runs
// dokument.aktiver, and "omskriv" or "html" runs dokument.udskrivhtml; for example " GO " triggers
// the run command. Returns true only when a command fired, so the caller can treat any other text
// as a search.
bool searchFieldEntered(CommandTable& commands, const QString& text) {
    const QString t = text.trimmed();
    QString id;
    if (t.compare(QLatin1String("go"), Qt::CaseInsensitive) == 0 ||
        t.compare(QStringLiteral("kør"), Qt::CaseInsensitive) == 0)
        id = QStringLiteral("dokument.aktiver");
    else if (t.compare(QLatin1String("omskriv"), Qt::CaseInsensitive) == 0 ||
             t.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0)
        id = QStringLiteral("dokument.udskrivhtml");
    if (id.isEmpty())
        return false;
    // Enabled states are refreshed first because the predicates are only polled. An unknown or
    // disabled command returns false without triggering.
    commands.updateEnabled();
    QAction* a = commands.action(id);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}
