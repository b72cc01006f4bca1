/*
 * A window for one open document. The constructor sets up only the frame; firstActivation fixes
 * the name, extension and document kind, builds the editor and bars, loads the file or template,
 * and has the host insert a tab. The editor is a RichTextEditor for the rich-text kind and a
 * ScintillaEditor otherwise, and Edit points at whichever was built so the shared code works
 * through it. Tool bars are built by kind from DocumentBarDef item lists plus commands that boxes
 * place on them; HTML gets three bars, as a tab book or as separate bars, and applyOptions
 * switches between the two. An event filter on the editor passes mouse and key events to the
 * behaviours and refreshes the caret position shown by the host. Saving writes RTF or encoded
 * text, renames the tab for a new name, and queryClose offers to save before it detaches the
 * window from the host.
 */
#include "ui/editor/Twinform.h"

#include "core/editor/Rtf.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/DocumentHost.h"
#include "ui/editor/EditorBehaviour.h"
#include "ui/editor/FontSidePanel.h"
#include "ui/editor/RichTextEditor.h"
#include "ui/editor/ScintillaEditor.h"
#include "ui/html/HtmlCommands.h"
#include "ui/html/HtmlHost.h"
#include "ui/html/HtmlPanel.h"
#include "ui/html/Tkontrolform.h"
#include "ui/structures/InfoLookup.h"
#include "ui/structures/StructurePanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The HTML panel follows the code at the caret in auto-code mode.
class AutoCodeFollow : public EditorBehaviour {
public:
    // Holds the host by reference and the editor by pointer; it owns neither.
    AutoCodeFollow(DocumentHost& host, EditorView* editor) : m_host(host), m_editor(editor) {}
    void keyReleased(QKeyEvent*) override { follow(); }
    void mouseReleased() override { follow(); }

private:
    // Follows only when auto-code is on, the tag info currently points at this window's editor,
    // and a panel exists, so another window's editor never drives the panel.
    void follow() {
        Tinfotag& taginf = m_host.htmlHost().infotag();
        if (taginf.autoKode && taginf.editor() == m_editor && m_host.htmlPanel())
            m_host.htmlPanel()->follow();
    }
    DocumentHost& m_host;
    EditorView* m_editor;
};
} // namespace

Twinform::Twinform(DocumentHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    // The window is deleted when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    fontNameDoc = m_host.options().bogstavName;
    fontSizeDoc = m_host.options().bogstavSize;
    findCssFilename = m_host.workspace().programdir() + QStringLiteral("Dir/alleCssProp.txt");
    findEditWin = new QLineEdit(this);
    findEditWin->setPlaceholderText(tr("Søgefelt"));
    findEditWin->setMaximumWidth(220);
    // The search field stays hidden until buildAndetPage puts it on the "Andet" page.
    findEditWin->hide();
    uploadInfo = new QPlainTextEdit(this);
    uploadInfo->setReadOnly(true);
    uploadInfo->setMaximumHeight(120);
    // Hidden at first; buildBars adds it to the bottom of the layout.
    uploadInfo->hide();
}

Twinform::~Twinform() = default;

bool Twinform::isHtmlType() const {
    return m_kind.isHtml();
}

// ---- first activation ----------------------------------------------------------------------

bool Twinform::firstActivation() {
    // The setup runs once: m_opstart stays true until the end, and later calls return true at
    // once. A failed file load returns false before the tab is inserted and before m_opstart is
    // cleared.
    if (!m_opstart)
        return true;
    DocNo = m_host.newCount();
    Filnavn = m_host.takeDocFilnavn();
    // With a file name the caption is "N. name" and DocExt is the lower-cased suffix from the last
    // dot. For example, "side.HTM" gives ".htm", "arkiv.tar.gz" gives ".gz", and a name without a
    // dot gives an empty string. Without a file name DocExt comes from the host and the caption
    // reads "N. Dokument (ext)".
    if (!Filnavn.isEmpty()) {
        const QFileInfo fi(Filnavn);
        CapNavn = QString::number(DocNo) + QStringLiteral(". ") + fi.fileName();
        const QString suffix =
            fi.fileName().contains(u'.') ? fi.fileName().mid(fi.fileName().lastIndexOf(u'.')) : QString();
        DocExt = suffix.toLower();
    } else {
        DocExt = m_host.docExt();
        CapNavn = QString::number(DocNo) + QStringLiteral(". Dokument (") + DocExt + u')';
    }
    // The kind decides the editor type and the bars, so it must be set before buildEditor and
    // buildBars.
    m_kind = DocumentKind::of(DocExt);
    buildEditor();
    buildBars();
    setWindowTitle(CapNavn);

    if (!Filnavn.isEmpty() && QFileInfo(Filnavn).isFile()) {
        if (!loadFile(Filnavn))
            return false;
        Edit->setModified(false);
    } else {
        // Without an existing file, the template name is fetched from the host and loaded if it is
        // a file; a template that fails to load leaves an empty document and is not an error.
        const QString kliche = m_host.takeKlicheName();
        if (!kliche.isEmpty() && QFileInfo(kliche).isFile() && loadFile(kliche))
            Edit->setModified(false); // a document just made from its template has no changes yet
    }
    // The window keeps its own copy of the auto-code setting; activated() pushes it back into the
    // panel.
    if (isHtmlType())
        win_autoKode = m_host.htmlHost().infotag().autoKode;
    if (m_kind.is(".js") && m_structurePanel)
        m_structurePanel->openJavaScriptDocument();
    {
        // Every program shortcut that can reach this editor wins over its own key map.
        QList<QKeySequence> keys;
        // The keys gathered are those of every command-table entry outside Box scope that has
        // keys, plus those of every action in this window, such as the attribute commands and the
        // rich-text bar keys built just before. The editor releases them, so they reach the
        // actions instead of its own key map.
        for (const CommandTable::Entry& e : m_host.commands().entries())
            if (e.info.scope != CommandScope::Box && !e.info.keys.isEmpty())
                keys << e.info.keys;
        for (const QAction* a : findChildren<QAction*>())
            if (!a->shortcut().isEmpty())
                keys << a->shortcut();
        if (m_sci)
            m_sci->releaseKeys(keys);
        else
            m_rich->releaseKeys(keys);
    }
    // The tab is inserted only after everything is built and loaded.
    m_host.InsertTab(this);
    m_opstart = false;
    return true;
}

void Twinform::buildEditor() {
    const QFont font(fontNameDoc, fontSizeDoc);
    // The rich-text kind gets a RichTextEditor, whose caret moves also make the font panel follow;
    // any other kind gets a ScintillaEditor typed by DocExt. Both send caret moves to XYinfo and
    // context-menu requests to showContextMenu.
    if (m_kind.isRichText()) {
        m_rich = new RichTextEditor(this);
        m_rich->setDocumentFont(font);
        Edit = m_rich;
        connect(m_rich, &QTextEdit::cursorPositionChanged, this, [this] {
            if (m_fontPanel)
                m_fontPanel->follow();
            XYinfo();
        });
        connect(m_rich, &QWidget::customContextMenuRequested, this, &Twinform::showContextMenu);
    } else {
        m_sci = new ScintillaEditor(this);
        m_sci->setDocumentFont(font);
        m_sci->setDocumentType(DocExt);
        Edit = m_sci;
        connect(m_sci, &QsciScintilla::cursorPositionChanged, this, [this] { XYinfo(); });
        connect(m_sci, &QWidget::customContextMenuRequested, this, &Twinform::showContextMenu);
    }
    // Only the Scintilla editor gets a structure panel, created hidden; the toggle actions on the
    // bars show it. addStructureToggle checks for null, so rich-text bars simply get no toggle.
    if (!m_rich) {
        m_structurePanel = new StructurePanel(m_host.structureHost(), this);
        m_structurePanel->setEditor(Edit);
        m_structurePanel->hide();
    }
    addAttributeCommands();
    addBehaviour(std::make_unique<AutoCodeFollow>(m_host, Edit));
    // Filters go on the editor widget and on its viewport, since the mouse events of a scroll area
    // arrive at the viewport; both are needed for eventFilter to see keys and clicks.
    Edit->widget()->installEventFilter(this);
    if (m_sci)
        m_sci->viewport()->installEventFilter(this);
    else
        m_rich->viewport()->installEventFilter(this);
    // Set only for script kinds, and only when the AlwaysDS option is on.
    doScript = m_kind.isScript() && m_host.options().AlwaysDS;
}

// ---- bars ------------------------------------------------------------------------------------

QToolBar* Twinform::newBar(const QString& name) {
    auto* bar = new QToolBar(name, this);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return bar;
}

QMenu* Twinform::editMenu() {
    // Built once on first use and shared by every edit-menu button and the context menu; later
    // calls return the same menu.
    if (m_editMenu)
        return m_editMenu;
    m_editMenu = new QMenu(tr("Redigeringsfunktioner"), this);
    auto add = [this](const QString& text, const QString& keys, auto fn) {
        // The key text after the tab shows in the menu's shortcut column only; no shortcut is
        // bound to the action here.
        QAction* a = m_editMenu->addAction(keys.isEmpty() ? text : text + u'\t' + keys);
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    QAction* undo = add(tr("Annuller"), QStringLiteral("Ctrl+Z"), [this] { Edit->undo(); });
    m_editMenu->addSeparator();
    QAction* cut = add(tr("Klip"), QStringLiteral("Ctrl+X"), [this] { Edit->cut(); });
    QAction* copy = add(tr("Kopier"), QStringLiteral("Ctrl+C"), [this] { Edit->copy(); });
    QAction* paste = add(tr("Indsæt"), QStringLiteral("Ctrl+V"), [this] { Edit->paste(); });
    m_pastePlain = add(tr("Indsæt fra hjemmeside"), QString(), [this] {
        // Whatever the clipboard holds is reduced to its plain text first.
        const QMimeData* md = QApplication::clipboard()->mimeData();
        if (md && md->hasText())
            Edit->pastePlain(md->text());
    });
    m_editMenu->addSeparator();
    add(tr("Vælg alt"), QStringLiteral("Ctrl+A"), [this] { Edit->selectAll(); });
    QAction* del = add(tr("Slet"), QStringLiteral("Del"), [this] { Edit->deleteSelection(); });
    m_editMenu->addSeparator();
    // Closes the parent widget, not this widget directly.
    add(tr("Luk dokumentet"), QStringLiteral("Ctrl+L"), [this] {
        if (QWidget* sub = parentWidget())
            sub->close();
    });
    m_closeAll = add(tr("Luk alle dokumenter"), QString(), [this] { m_host.closeAllDocuments(); });
    // The enabled states are worked out each time the menu is about to show, from the editor and
    // the clipboard at that moment. For example, with no selection Klip, Kopier and Slet are off,
    // and "Luk alle" is on only with more than one document open.
    connect(m_editMenu, &QMenu::aboutToShow, this, [=, this] {
        undo->setEnabled(Edit->canUndo());
        cut->setEnabled(Edit->hasSelectedText());
        copy->setEnabled(Edit->hasSelectedText());
        del->setEnabled(Edit->hasSelectedText());
        const QMimeData* md = QApplication::clipboard()->mimeData();
        const bool canPaste = md && (md->hasText() || md->hasHtml());
        paste->setEnabled(canPaste);
        // Pasting from a web page also needs plain text, even where HTML alone would enable the
        // ordinary paste.
        m_pastePlain->setEnabled(canPaste && md->hasText());
        m_closeAll->setEnabled(m_host.documentCount() > 1);
    });
    return m_editMenu;
}

void Twinform::addEditMenuButton(QToolBar* bar) {
    auto* b = new QToolButton(bar);
    b->setText(tr("Redigeringsfunktioner"));
    b->setToolTip(tr("Fortryd, klip, kopier, indsæt og luk dokumentet"));
    // Clicking the button opens the menu directly.
    b->setPopupMode(QToolButton::InstantPopup);
    b->setMenu(editMenu());
    bar->addWidget(b);
}

void Twinform::showContextMenu(const QPoint& pos) {
    // pos is in the editor widget's coordinates and is mapped to global coordinates for exec.
    editMenu()->exec(Edit->widget()->mapToGlobal(pos));
}

void Twinform::buildRichTextBar(QToolBar* bar) {
    addEditMenuButton(bar);
    bar->addSeparator();
    // Reads the current block format, lets fn change it, and merges it back through the cursor,
    // which applies it to every selected block.
    auto blockFormat = [this](auto fn) {
        QTextCursor c = m_rich->textCursor();
        QTextBlockFormat f = c.blockFormat();
        fn(f);
        c.mergeBlockFormat(f);
        m_rich->setTextCursor(c);
    };
    // fn fills an empty format while reading the current one, so only the toggled property is
    // merged. For example, Fed on text heavier than Normal sets Normal, and on any other weight
    // sets Bold.
    auto charFormat = [this](auto fn) {
        QTextCharFormat f;
        fn(f, m_rich->currentCharFormat());
        m_rich->mergeCurrentCharFormat(f);
    };
    // An action with keys is also added to this widget with a widget-with-children context, so its
    // key works while focus is anywhere inside this window.
    auto add = [this, bar](const QString& text, const QString& hint, const QKeySequence& keys, auto fn) {
        QAction* a = bar->addAction(text);
        a->setToolTip(hint);
        if (!keys.isEmpty()) {
            a->setShortcut(keys);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, fn);
        return a;
    };
    QAction* margin = add(tr("Margin"), tr("Indryk de valgte afsnit"), {}, [=, this] {
        // Points to document pixels (96 per inch).
        blockFormat([](QTextBlockFormat& f) {
            // 4 points give a first-line indent of about 5.33 px, the right margin of 5 points is
            // about 6.67 px, and the left margin is 0.
            f.setTextIndent(4 * 96.0 / 72);
            f.setLeftMargin(0);
            f.setRightMargin(5 * 96.0 / 72);
        });
    });
    // Set once when the bar is built, from the editor's mode at that time.
    margin->setEnabled(!m_rich->isPlainText());
    add(tr("Prik"), tr("Punktopstilling"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        QTextCursor c = m_rich->textCursor();
        // Inside a list the block is taken out of it and its indent set to 0; otherwise a disc
        // list is made at the cursor.
        if (QTextList* l = c.currentList()) {
            QTextBlockFormat bf = c.blockFormat();
            l->remove(c.block());
            bf.setIndent(0);
            c.setBlockFormat(bf);
        } else {
            c.createList(QTextListFormat::ListDisc);
        }
    });
    add(tr("Fed"), tr("Fed skrift"), QKeySequence(Qt::CTRL | Qt::Key_B), [=] {
        charFormat([](QTextCharFormat& f, const QTextCharFormat& cur) {
            f.setFontWeight(cur.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        });
    });
    add(tr("Kursiv"), tr("Kursiv skrift"), QKeySequence(Qt::CTRL | Qt::Key_I), [=] {
        charFormat(
            [](QTextCharFormat& f, const QTextCharFormat& cur) { f.setFontItalic(!cur.fontItalic()); });
    });
    add(tr("Understreg"), tr("Understreget skrift"), QKeySequence(Qt::CTRL | Qt::Key_U), [=] {
        charFormat(
            [](QTextCharFormat& f, const QTextCharFormat& cur) { f.setFontUnderline(!cur.fontUnderline()); });
    });
    bar->addSeparator();
    add(tr("Venstre"), tr("Venstrestil"), {}, [this] { m_rich->setAlignment(Qt::AlignLeft); });
    add(tr("Midte"), tr("Centrer"), {}, [this] { m_rich->setAlignment(Qt::AlignHCenter); });
    add(tr("Højre"), tr("Højrestil"), {}, [this] { m_rich->setAlignment(Qt::AlignRight); });
    bar->addSeparator();
    add(tr("Vælg farve"), tr("Vælg farve til den markerede tekst"), {}, [this] {
        const QColor c =
            QColorDialog::getColor(m_rich->currentCharFormat().foreground().color(), this, tr("Vælg farve"));
        // The colour is applied through the font panel; without a panel nothing happens.
        if (c.isValid() && m_fontPanel)
            m_fontPanel->applyColor(c);
    });
    add(tr("Vælg font"), tr("Vælg skrifttype til den markerede tekst"), {}, [this] {
        bool ok = false;
        // The dialog starts from the current font, and only OK applies the choice.
        const QFont f = QFontDialog::getFont(&ok, m_rich->currentCharFormat().font(), this, tr("Vælg font"));
        if (ok) {
            QTextCharFormat cf;
            cf.setFont(f);
            m_rich->mergeCurrentCharFormat(cf);
        }
    });
}

namespace {

// The contents of the document tool bars, by kind; boxes add their commands at the end of a bar
// through the command table (placeOnBar).
enum class Item {
    // buildBar turns each item into a bar entry. Info is the bar's help button, and Structure and
    // StructureObjects are the structure-panel toggle, the latter with objects. Sep is a
    // separator, and Html, Asp, Css, JavaScript and VbScript are information commands for the word
    // at the caret. Slutkode, VisKode and Kontrol are the HTML actions.
    Info,
    Structure,
    StructureObjects,
    EditMenu,
    Sep,
    Html,
    Asp,
    Css,
    JavaScript,
    VbScript,
    Slutkode,
    VisKode,
    Kontrol
};

} // namespace

// caption is translated when the bar is built. barId both picks the help topic and fetches the
// commands placed on the bar. items are built in their listed order.
struct DocumentBarDef {
    const char* caption;
    const char* barId;
    std::initializer_list<Item> items;
};

namespace {
using BarDef = DocumentBarDef;

const BarDef htmlFunktioner{"Funktioner",
                            DocumentBar::HtmlFunktioner,
                            {Item::Info, Item::Structure, Item::EditMenu, Item::Sep, Item::Html,
                             Item::Slutkode, Item::VisKode, Item::Kontrol, Item::Sep, Item::Asp, Item::Css,
                             Item::JavaScript, Item::VbScript}};
// These two bars carry only their help button; the rest of their content is the commands placed on
// their bar id.
const BarDef htmlKoder{"Html koder", DocumentBar::HtmlKoder, {Item::Info}};
const BarDef htmlElementer{"Html elementer", DocumentBar::HtmlElementer, {Item::Info}};

// Maps the bars of a non-HTML kind to a definition; any other value gets "Generel", which holds
// only the edit menu. The static definitions are built on the first call.
const BarDef* singleBar(DocumentKind::Bars bars) {
    using B = DocumentKind::Bars;
    static const BarDef asa{
        "ASA", DocumentBar::Asa, {Item::Info, Item::Structure, Item::EditMenu, Item::Asp, Item::VbScript}};
    static const BarDef js{"JavaScript",
                           DocumentBar::JavaScript,
                           {Item::Info, Item::StructureObjects, Item::EditMenu, Item::JavaScript, Item::Css}};
    static const BarDef css{
        "CSS", DocumentBar::Css, {Item::Info, Item::Structure, Item::EditMenu, Item::Css}};
    static const BarDef vbs{
        "VbScript", DocumentBar::VbScript, {Item::Info, Item::Structure, Item::EditMenu, Item::VbScript}};
    static const BarDef batch{"Batch", DocumentBar::Batch, {Item::Info, Item::Structure, Item::EditMenu}};
    static const BarDef general{"Generel", DocumentBar::Generel, {Item::EditMenu}};
    switch (bars) {
    case B::Asa:
        return &asa;
    case B::JavaScript:
        return &js;
    case B::Css:
        return &css;
    case B::VbScript:
        return &vbs;
    case B::Batch:
        return &batch;
    default:
        return &general;
    }
}

// Help topics are named through helpTopic(), where the help-topic test finds them.
QString helpTopic(const char* topic) {
    return QString::fromUtf8(topic);
}

// The information topic of a bar's "Information" button.
QString infoTopic(const DocumentKind& kind, const char* barId) {
    // The topic follows the bar id. Funktioner depends on the kind: ".asp" gives "Asp", ".inc"
    // gives "Inc", and anything else "Html redskabslinjen". Any id not matched, Batch included,
    // gives "Bat".
    const QString id = QString::fromLatin1(barId);
    if (id == QLatin1String(DocumentBar::HtmlKoder))
        return helpTopic("Kode redskabslinjen");
    if (id == QLatin1String(DocumentBar::HtmlElementer))
        return helpTopic("Bokslinjen");
    if (id == QLatin1String(DocumentBar::HtmlFunktioner))
        return kind.is(".asp")   ? helpTopic("Asp")
               : kind.is(".inc") ? helpTopic("Inc")
                                 : helpTopic("Html redskabslinjen");
    if (id == QLatin1String(DocumentBar::Asa))
        return helpTopic("Asa");
    if (id == QLatin1String(DocumentBar::JavaScript))
        return helpTopic("Js");
    if (id == QLatin1String(DocumentBar::Css))
        return helpTopic("Css");
    if (id == QLatin1String(DocumentBar::VbScript))
        return kind.is(".wsf") ? helpTopic("Wsf") : helpTopic("Vbs");
    return helpTopic("Bat");
}

} // namespace

QToolBar* Twinform::buildBar(const DocumentBarDef& def) {
    QToolBar* bar = newBar(tr(def.caption));
    for (const Item item : def.items) {
        switch (item) {
        case Item::Info:
            addInfoButton(bar, infoTopic(m_kind, def.barId));
            break;
        case Item::Structure:
        case Item::StructureObjects:
            addStructureToggle(bar, item == Item::StructureObjects);
            break;
        case Item::EditMenu:
            addEditMenuButton(bar);
            break;
        case Item::Sep:
            bar->addSeparator();
            break;
        case Item::Html:
            addInfoCommand(bar, QStringLiteral("Html"));
            break;
        case Item::Asp:
            addInfoCommand(bar, QStringLiteral("ASP"));
            break;
        case Item::Css:
            addInfoCommand(bar, QStringLiteral("Css"));
            break;
        case Item::JavaScript:
            addInfoCommand(bar, QStringLiteral("JavaScript"));
            break;
        case Item::VbScript:
            addInfoCommand(bar, QStringLiteral("VbScript"));
            break;
        case Item::Slutkode: {
            QAction* slut = bar->addAction(tr("Indsæt slutkode"));
            slut->setToolTip(tr("Indsæt slutkode til aktuelle kode: Ctrl+K"));
            connect(slut, &QAction::triggered, this,
                    [this] { HtmlCommands::aInsertSlutkode(m_host.htmlHost()); });
            break;
        }
        case Item::VisKode: {
            QAction* vis = bar->addAction(tr("Vis aktuelle kode"));
            vis->setToolTip(tr("Vis aktuelle html-kode i html panelet: Ctrl+Ins"));
            connect(vis, &QAction::triggered, this, [this] { m_host.htmlPanel()->AfindHtmlFromBar(); });
            break;
        }
        case Item::Kontrol: {
            QAction* kontrol = bar->addAction(tr("Kontrol"));
            kontrol->setToolTip(tr("Kontroller dokumentet for koder og slutkoder"));
            connect(kontrol, &QAction::triggered, this, [this] { m_host.kontrolform()->KodeKontrol(); });
            break;
        }
        }
    }
    // Commands that boxes placed on this bar id come last, after a separator, and only when there
    // are some.
    const QList<QAction*> placed = m_host.commands().barCommands(QString::fromLatin1(def.barId));
    if (!placed.isEmpty()) {
        bar->addSeparator();
        bar->addActions(placed);
    }
    return bar;
}

QToolBar* Twinform::buildAndetPage() {
    QToolBar* andet = newBar(tr("Andet"));
    // Holds Gem, Gem som, the search field, and one button per search button of InfoLookup. Each
    // button shows help for its structure with the search text as it is at the moment of the
    // click.
    andet->addAction(tr("Gem"), this, [this] { Gem(); });
    andet->addAction(tr("Gem som..."), this, [this] { GemSomDokument(); });
    andet->addSeparator();
    // Shown here because the constructor hid it; adding it to the bar moves it into the bar.
    findEditWin->show();
    andet->addWidget(findEditWin);
    for (const InfoLookup::SearchButton& b : InfoLookup::searchButtons()) {
        QAction* a = andet->addAction(b.caption);
        a->setToolTip(b.hint);
        const QString structure = b.structure;
        connect(a, &QAction::triggered, this,
                [this, structure] { m_host.showHelp(structure, findEditWin->text()); });
    }
    const QList<QAction*> placed = m_host.commands().barCommands(QString::fromLatin1(DocumentBar::HtmlAndet));
    if (!placed.isEmpty()) {
        andet->addSeparator();
        andet->addActions(placed);
    }
    return andet;
}

void Twinform::buildBars() {
    // Rich text gets its own bar on top, the editor beside a fixed-width font panel, the FTP bar
    // and the upload info. It returns before the structure-panel row because it has no structure
    // panel. Any other kind gets its bars, the FTP bar, the editor with the structure panel to its
    // right, and the upload info at the bottom.
    if (m_rich) {
        QToolBar* bar = newBar(tr("Rich text"));
        buildRichTextBar(bar);
        m_layout->addWidget(bar);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(m_rich, 1);
        m_fontPanel = new FontSidePanel(m_rich, m_host.platform().installedFonts(), this);
        m_fontPanel->setFixedWidth(170);
        row->addWidget(m_fontPanel);
        m_layout->addLayout(row, 1);
        addFtpBar();
        m_layout->addWidget(uploadInfo);
        return;
    }
    if (m_kind.isHtml()) {
        // The HTML bars go in at the layout's current end.
        buildHtmlBars(m_layout->count());
    } else {
        m_layout->addWidget(buildBar(*singleBar(m_kind.bars)));
    }
    addFtpBar();
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(Edit->widget(), 1);
    row->addWidget(m_structurePanel);
    m_layout->addLayout(row, 1);
    m_layout->addWidget(uploadInfo);
}

// The three HTML bars, either as pages of the Html-bogen or as separate bars, inserted into the
// window's layout at `at`.
void Twinform::buildHtmlBars(int at) {
    // All three bars are built on each call; visHtmlbog decides whether they become pages of a tab
    // book or separate bars.
    const MainOptions& o = m_host.options();
    QToolBar* funktioner = buildBar(htmlFunktioner);
    QToolBar* koder = buildBar(htmlKoder);
    QToolBar* elementer = buildBar(htmlElementer);
    if (o.visHtmlbog) {
        m_htmlBog = new QTabWidget(this);
        m_htmlBog->setDocumentMode(true);
        m_htmlBog->addTab(funktioner, tr("Funktioner"));
        m_htmlBog->addTab(koder, tr("Html koder"));
        m_htmlBog->addTab(elementer, tr("Html elementer"));
        // The "Andet" page is built only once and reused on every rebuild. It becomes a tab only
        // while the main tool panel does not show it; otherwise it is hidden.
        if (!m_andetPage)
            m_andetPage = buildAndetPage();
        if (!m_host.htmlBogMainPanelShown())
            m_htmlBog->addTab(m_andetPage, tr("Andet"));
        else
            m_andetPage->hide(); // kept for when the main tool panel is hidden
        // The saved index is clamped into the tab range. For example, a saved 3 with only three
        // tabs, because "Andet" was left out, becomes 2.
        m_htmlBog->setCurrentIndex(qBound(0, o.htmlBogIndex, m_htmlBog->count() - 1));
        m_htmlBog->setFixedHeight(funktioner->sizeHint().height() + 32);
        // Each tab change is stored back in the options; i < 0, meaning no tab, is ignored.
        connect(m_htmlBog, &QTabWidget::currentChanged, this, [this](int i) {
            if (i >= 0)
                m_host.options().htmlBogIndex = i;
        });
        m_layout->insertWidget(at, m_htmlBog);
    } else {
        // The order in m_htmlBars is Funktioner, Elementer, Koder; indices 0, 1 and 2 match the
        // options Redskabslinjen, Bokslinjen and Kodelinjen in applyOptions and toggleBar. The
        // bars go into the layout in that order at successive positions.
        m_htmlBars = {funktioner, elementer, koder};
        funktioner->setVisible(o.visRedskabslinjen);
        elementer->setVisible(o.visBokslinjen);
        koder->setVisible(o.visKodelinjen);
        for (QToolBar* b : m_htmlBars)
            m_layout->insertWidget(at++, b);
    }
}

void Twinform::applyOptions() {
    const MainOptions& o = m_host.options();
    // The FTP bar exists only when commands were placed on it.
    if (m_ftpBar)
        m_ftpBar->setVisible(o.visFtpFunktioner);
    // Rich-text and non-HTML windows stop here. With separate bars kept, only their visibility
    // changes; with the book kept, nothing changes; only a change between book and bars goes on.
    if (m_rich || !m_kind.isHtml())
        return;
    if (!o.visHtmlbog && !m_htmlBog) {
        m_htmlBars[0]->setVisible(o.visRedskabslinjen);
        m_htmlBars[1]->setVisible(o.visBokslinjen);
        m_htmlBars[2]->setVisible(o.visKodelinjen);
        return;
    }
    if (o.visHtmlbog && m_htmlBog)
        return;
    // Switch between the book and the separate bars where the old ones stood.
    int at = m_layout->indexOf(m_htmlBog ? static_cast<QWidget*>(m_htmlBog) : m_htmlBars.first());
    // at is where the old book or first bar stood; when it is not found, qMax puts the new ones at
    // the top.
    if (m_htmlBog) {
        // The page "Andet" (with the search field) is kept for the next book.
        if (const int idx = m_htmlBog->indexOf(m_andetPage); idx >= 0)
            m_htmlBog->removeTab(idx);
        // The page is moved back under this window before the book is deleted; left in the book,
        // it would be deleted with it.
        m_andetPage->hide();
        m_andetPage->setParent(this);
        delete m_htmlBog; // the other pages with it
        m_htmlBog = nullptr;
    } else {
        // Deletes the three separate bars before the book is built.
        qDeleteAll(m_htmlBars);
        m_htmlBars.clear();
    }
    buildHtmlBars(qMax(0, at));
}

void Twinform::addFtpBar() {
    // The upload bar, when a box has put commands on it.
    const QList<QAction*> placed = m_host.commands().barCommands(QString::fromLatin1(DocumentBar::Ftp));
    // With no commands placed, m_ftpBar stays null, which applyOptions checks.
    if (placed.isEmpty())
        return;
    m_ftpBar = newBar(tr("FTP"));
    m_ftpBar->addActions(placed);
    m_ftpBar->setVisible(m_host.options().visFtpFunktioner);
    m_layout->addWidget(m_ftpBar);
}

void Twinform::addInfoButton(QToolBar* bar, const QString& topic) {
    QAction* a = bar->addAction(tr("Information"));
    a->setToolTip(tr("Information om redskabslinjen"));
    connect(a, &QAction::triggered, this,
            [this, topic] { m_host.showHelp(QStringLiteral("Information"), topic); });
}

void Twinform::addStructureToggle(QToolBar* bar, bool withObjects) {
    // A rich-text window has no structure panel and so gets no toggle.
    if (m_structurePanel)
        bar->addAction(m_structurePanel->createToggleAction(withObjects, bar));
}

void Twinform::addInfoCommand(QToolBar* bar, const QString& name) {
    QAction* a = bar->addAction(name);
    a->setToolTip(tr("%1 information om ordet ved markøren").arg(name));
    connect(a, &QAction::triggered, this, [this, name] { m_host.runInformationCommand(name); });
}

void Twinform::addAttributeCommands() {
    const std::pair<const char*, const char*> commands[] = {{"Indsæt class-attribut", "class"},
                                                            {"Indsæt style-attribut", "style"},
                                                            {"Indsæt id-attribut", "id"},
                                                            {"Indsæt onclick-event", "onclick"}};
    const Qt::Key keys[] = {Qt::Key_B, Qt::Key_G, Qt::Key_I, Qt::Key_D};
    for (int i = 0; i < 4; ++i) {
        auto* a = new QAction(tr(commands[i].first), this);
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | keys[i]));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        const QString attribute = QString::fromLatin1(commands[i].second);
        connect(a, &QAction::triggered, this, [this, attribute] {
            HtmlCommands::insertAttribute(m_host.htmlHost(), attribute);
            XYinfo();
        });
        addAction(a);
    }
}

void Twinform::structureListsChanged() {
    if (m_structurePanel)
        m_structurePanel->rebuildUserMenu();
}

void Twinform::addBehaviour(std::unique_ptr<EditorBehaviour> behaviour) {
    // The window owns its behaviours, and eventFilter calls them in the order they were added.
    m_behaviours.push_back(std::move(behaviour));
}

bool Twinform::toggleBar(int which) {
    // Works only with the three separate HTML bars: which is 0 for Redskabslinjen, 1 for
    // Bokslinjen and 2 for Kodelinjen. It returns false while the book is shown or for a window
    // without HTML bars.
    if (m_htmlBog || m_htmlBars.size() != 3)
        return false;
    QToolBar* b = m_htmlBars[which];
    b->setVisible(!b->isVisible());
    return true;
}

void Twinform::mainPanelVisibilityChanged(bool shown) {
    // The "Andet" tab follows the main panel: when the panel is shown the tab is removed and
    // hidden, and when it is hidden the tab is appended last if it is not already there.
    if (!m_htmlBog || !m_andetPage)
        return;
    const int idx = m_htmlBog->indexOf(m_andetPage);
    if (shown && idx >= 0) {
        m_htmlBog->removeTab(idx);
        m_andetPage->hide();
    } else if (!shown && idx < 0)
        m_htmlBog->addTab(m_andetPage, tr("Andet"));
}

// ---- activation and position -----------------------------------------------------------------

void Twinform::activated() {
    // Makes this editor the tag info's current editor, restores the panel's auto-code from this
    // window's own flag, refreshes the position, moves the host's folder to the file's folder and
    // focuses the tab.
    m_host.htmlHost().infotag().setEditor(Edit);
    if (HtmlPanel* panel = m_host.htmlPanel())
        panel->setAutoKode(win_autoKode);
    XYinfo();
    if (!Filnavn.isEmpty())
        m_host.skiftDir(Filnavn);
    m_host.fokusTab(CapNavn);
}

void Twinform::XYinfo() {
    if (!Edit)
        return;
    m_linieAntal = Edit->lineCount();
    // The caret is the moving end of a selection; the last panel shows where the selection starts.
    const int caret = Edit->cursorPosition();
    // The column is the caret offset minus the start of its line; the line is shown 1-based and
    // the column 0-based. For example, caret offset 27 on line index 2, which starts at 20, shows
    // "7,3".
    m_posY = Edit->lineFromOffset(caret);
    m_posX = caret - Edit->lineStart(m_posY);
    m_host.showPosition(m_linieAntal, QString::number(m_posX) + u',' + QString::number(m_posY + 1),
                        QString::number(Edit->selectionStart()));
}

bool Twinform::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // A pressed button makes mouse moves, such as dragging a selection, refresh the position
        // until it is released.
        m_musNede = true;
        break;
    case QEvent::MouseButtonRelease:
        m_musNede = false;
        for (const auto& b : m_behaviours)
            b->mouseReleased();
        XYinfo();
        break;
    case QEvent::MouseMove:
        if (m_musNede)
            XYinfo();
        break;
    case QEvent::KeyPress:
        // The first behaviour that returns true consumes the key press; returning true keeps the
        // event from the editor.
        for (const auto& b : m_behaviours)
            if (b->keyPressed(static_cast<QKeyEvent*>(e)))
                return true;
        break;
    case QEvent::KeyRelease:
        for (const auto& b : m_behaviours)
            b->keyReleased(static_cast<QKeyEvent*>(e));
        XYinfo();
        break;
    default:
        break;
    }
    // Every event is still passed on to the base filter.
    return QWidget::eventFilter(o, e);
}

// ---- loading and saving ----------------------------------------------------------------------

bool Twinform::loadFile(const QString& path) {
    // An unreadable file is reported and gives false. The rich-text editor tries RTF first; on
    // success the document is set to rich mode with the cursor at the start, the undo history
    // cleared and no changes. Other content falls through to the text decoding that the Scintilla
    // editor uses as well.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        m_host.prompter().error(tr("Filen %1 kan ikke læses:\r%2").arg(path, f.errorString()));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (m_rich) {
        if (Rtf::read(bytes, m_rich->document())) {
            m_rich->setPlainTextMode(false);
            m_rich->moveCursor(QTextCursor::Start);
            m_rich->document()->clearUndoRedoStacks();
            m_rich->setModified(false);
            m_fromFile = true;
            return true;
        }
        m_rich->setPlainTextMode(true); // not RTF: shown as the text it is
        // Kept to write an unchanged document back byte for byte, and for its line-end style.
        m_plainBytes = bytes;
    }
    qsizetype notText = 0;
    // Decoding records the file's encoding in m_encoding and counts the bytes that are not text in
    // it; a message follows when there are any.
    Edit->loadDocumentUtf8(TextFile::decodeToUtf8(bytes, m_encoding, &notText));
    if (notText > 0)
        m_host.showMessage(tr("Filen indeholder %1 byte, der ikke er tekst i %2. De gemmes uændret.")
                               .arg(notText)
                               .arg(TextFile::encodingName(m_encoding)));
    m_fromFile = true;
    return true;
}

// The bytes come from one of four paths: RTF for rich mode, the bytes as read for unchanged plain
// text in the rich-text editor, rebuilt text for changed plain text there, and the Scintilla text
// otherwise.
bool Twinform::writeFile(const QString& path) {
    QByteArray bytes;
    if (m_rich && !m_rich->isPlainText()) {
        bytes = Rtf::write(m_rich->document());
    } else if (m_rich && !m_rich->isModified() && !m_plainBytes.isNull()) {
        bytes = m_plainBytes;
    } else if (m_rich) {
        // Plain text in the rich-text editor: its raw text keeps no-break spaces, and the line
        // ends go back to the style the file was read with.
        QString text = m_rich->document()->toRawText();
        // A QTextDocument's raw text separates paragraphs with U+2029 and line breaks with U+2028;
        // both become \n before the line ends are restored.
        text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        // The line end comes from the bytes as read: any CRLF gives CRLF, else any CR gives CR,
        // else LF. For example, "a\r\nb" gives CRLF, and a new document with no bytes gives LF.
        const QLatin1String eol = m_plainBytes.contains("\r\n") ? QLatin1String("\r\n")
                                  : m_plainBytes.contains('\r') ? QLatin1String("\r")
                                                                : QLatin1String("\n");
        if (eol != QLatin1String("\n"))
            text.replace(u'\n', eol);
        // The encoding is the one the file was read with, or Windows-1252 for a new document; 1252
        // changes to UTF-8 when the text would not read back the same.
        TextFile::Encoding enc = m_fromFile ? m_encoding : TextFile::Encoding::Windows1252;
        if (enc == TextFile::Encoding::Windows1252 && !TextFile::readsBackAs1252(text))
            enc = TextFile::Encoding::Utf8;
        bytes = TextFile::encode(text, enc);
        m_encoding = enc;
        // The new bytes become the reference for the next unchanged save and for the line-end
        // choice.
        m_plainBytes = bytes;
    } else {
        const QString text = Edit->documentText();
        TextFile::Encoding enc = m_fromFile ? m_encoding : TextFile::Encoding::Windows1252;
        // Characters the 8-bit code page cannot hold would be lost: such a text is written as UTF-8.
        if (enc == TextFile::Encoding::Windows1252 && !TextFile::readsBackAs1252(text))
            enc = TextFile::Encoding::Utf8;
        bytes = TextFile::encode(text, enc);
        m_encoding = enc;
        // After the first save the document counts as read from a file, so later saves keep the
        // encoding chosen here.
        m_fromFile = true;
    }
    QString error;
    if (!TextFile::write(path, bytes, &error)) {
        m_host.prompter().error(error);
        return false;
    }
    // Only after a successful write are the changes cleared and DocExt taken from the saved name,
    // keeping its case, unlike the lower-casing in firstActivation.
    Edit->setModified(false);
    const QString name = QFileInfo(path).fileName();
    DocExt = name.contains(u'.') ? name.mid(name.lastIndexOf(u'.')) : QString();
    m_host.showMessage(QStringLiteral("Filen: ") + path + QStringLiteral(" er gemt!"));
    m_host.documentSaved(path);
    return true;
}

bool Twinform::Gem() {
    // A document without a file name goes to Gem som.
    if (Filnavn.isEmpty())
        return GemSomDokument();
    return writeFile(Filnavn);
}

bool Twinform::GemSomDokument() {
    // The filter is limited to the document's extension when it has one. The proposal is
    // "IkkeNavngivet" plus the extension for a new document, or the current file name.
    const QString filter =
        DocExt.isEmpty() ? QStringLiteral("Alle filer|*.*") : QStringLiteral("Filtype|*") + DocExt;
    const QString proposal =
        Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") + DocExt : QFileInfo(Filnavn).fileName();
    if (m_host.saveAsElsewhere(Filnavn.isEmpty() ? QStringLiteral("IkkeNavngivet") : proposal))
        return false; // finished in the file box
    const QString folder = Filnavn.isEmpty() ? m_host.currentFolder() : QFileInfo(Filnavn).absolutePath();
    QString name = m_host.prompter().saveFile(tr("Gem dokument som"), folder, filter, proposal);
    if (name.isEmpty())
        return false;
    // A name without a dot gets DocExt, so "forside" with ".htm" becomes "forside.htm".
    if (!QFileInfo(name).fileName().contains(u'.'))
        name += DocExt;
    return saveUnder(name);
}

bool Twinform::saveUnder(const QString& fileName) {
    // File names are compared exactly: on this system two names that differ in case are two files.
    if (fileName == Filnavn)
        return writeFile(Filnavn);
    // An existing other file must be confirmed, and then the host must close any open document
    // with that name, this window passed as the exception. A refusal at either step aborts without
    // writing.
    if (QFileInfo::exists(fileName)) {
        if (m_host.prompter().askSpm(
                {QStringLiteral("Filen ") + fileName + QStringLiteral(" eksisterer allerede!"),
                 QStringLiteral("Skal den overskrives?")}) != Prompter::Answer::Yes)
            return false;
        if (!m_host.lukDokument(fileName, this))
            return false;
    }
    if (!writeFile(fileName))
        return false;
    // The old caption is kept so the host can find the tab to rename.
    const QString oldCap = CapNavn;
    Filnavn = fileName;
    skiftNavn(oldCap);
    m_host.tcChangeActive();
    Edit->setFocus();
    return true;
}

void Twinform::skiftNavn(const QString& oldCapNavn) {
    const QString name = QFileInfo(Filnavn).fileName();
    // The caption keeps the document number, so 3 and "ny.css" give "3. ny.css". The Scintilla
    // editor is typed again from DocExt, which writeFile has already updated.
    CapNavn = QString::number(DocNo) + QStringLiteral(". ") + name;
    m_host.RenameTab(oldCapNavn, CapNavn);
    setWindowTitle(name);
    if (m_sci)
        m_sci->setDocumentType(DocExt);
}

bool Twinform::queryClose() {
    // A document without changes closes without a question. Yes saves to the existing name or
    // through Gem som, and a failure or a cancelled Gem som keeps the window and ends the host's
    // close-all. Closing the question also keeps the window, while No closes without saving.
    bool closes = true;
    if (Edit && Edit->isModified()) {
        const auto a = m_host.prompter().askDia(QStringLiteral("Skal documentet ") + CapNavn +
                                                QStringLiteral(" gemmes?"));
        if (a == Prompter::Answer::Yes) {
            if (!Filnavn.isEmpty()) {
                // A failed save keeps the window, so nothing is lost.
                if (!writeFile(Filnavn)) {
                    m_host.clearClosingAll();
                    closes = false;
                }
            } else {
                m_host.clearClosingAll();
                closes = GemSomDokument();
            }
        } else if (a == Prompter::Answer::Closed) {
            m_host.clearClosingAll();
            closes = false;
        }
    }
    // Recorded in the recent list even when the close is refused.
    if (m_host.options().autoSenesteFM && !Filnavn.isEmpty())
        m_host.rememberClosed(Filnavn, CapNavn);
    if (closes) {
        m_host.clearPosition();
        m_host.CloseTab(CapNavn);
        if (HtmlPanel* panel = m_host.htmlPanel())
            panel->setAutoKode(false);
        Tinfotag& taginf = m_host.htmlHost().infotag();
        // The tag info is let go of this editor only if it still points here, so it never holds an
        // editor that is about to be deleted.
        if (taginf.editor() == Edit)
            taginf.setEditor(nullptr);
    }
    return closes;
}
