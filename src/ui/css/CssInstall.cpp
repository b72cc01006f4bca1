/*
 * Builds the four CSS and design boxes as hidden children of the main window and restores their
 * geometry from option files in the workspace. It then registers their show and write commands in
 * the command table and places those commands on the menus, the main panel and the document bars.
 * The design-folder commands also live here. Each of them works on the file of the active document
 * at the moment it runs and does nothing when that document has no file name. Settings are saved
 * when a box closes and again through the shutdown hooks.
 */
#include "ui/css/CssInstall.h"

#include "core/css/DesignBox.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/css/TcssEgenskabsForm.h"
#include "ui/css/TcssForm.h"
#include "ui/css/Tdesignform.h"
#include "ui/css/Tfontform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

void installCssBoxes(AppContext& ctx) {
    // Each box stores its own copy of this context. Its members are references into ctx, so those
    // objects must outlive the boxes.
    const CssBoxContext c{ctx.workspace, ctx.prompter, ctx.documents, ctx.structures, ctx.infotag};
    CommandTable& t = ctx.commands;
    DocumentManager& docs = ctx.documents;
    const Workspace& ws = ctx.workspace;
    Tinfotag& infotag = ctx.infotag;
    Prompter& prompter = ctx.prompter;
    QMainWindow& frame = ctx.frame;

    auto* css = new TcssForm(c, &ctx.frame);
    auto* groups = new TcssEgenskabsForm(c, &ctx.frame);
    auto* design = new Tdesignform(c, &ctx.frame);
    auto* font = new Tfontform(c, ctx.platform.installedFonts(), &ctx.frame);
    // Parenting to the main window makes the boxes its tool windows. They stay hidden until one of
    // the commands below shows them.
    for (QWidget* w : {static_cast<QWidget*>(css), static_cast<QWidget*>(groups),
                       static_cast<QWidget*>(design), static_cast<QWidget*>(font)})
        w->hide();
    const QString cssTxt = ws.option(QStringLiteral("css.txt"));
    const QString fontTxt = ws.option(QStringLiteral("font.txt"));
    const QString designTxt = ws.option(QStringLiteral("design.txt"));
    // Settings are read before any command can show a box, because the group-box command checks
    // placed(), which readSettings sets only after a complete position and size.
    groups->readSettings(cssTxt);
    font->readSettings(fontTxt);
    design->readSettings(designTxt);
    // Written when the box is closed, and at shutdown so that a session ending with the box open
    // keeps its place too.
    QObject::connect(groups, &TcssEgenskabsForm::closed, groups,
                     [groups, cssTxt] { groups->saveSettings(cssTxt); });
    // The design box has no closed connection, so its settings are written only through the
    // shutdown hook.
    QObject::connect(font, &Tfontform::closed, font, [font, fontTxt] { font->saveSettings(fontTxt); });
    // When no shutdown hook is supplied, the group and text boxes are saved only when they close,
    // and the design box is not saved at all.
    if (ctx.onShutdown) {
        ctx.onShutdown([groups, cssTxt] { groups->saveSettings(cssTxt); });
        ctx.onShutdown([font, fontTxt] { font->saveSettings(fontTxt); });
        ctx.onShutdown([design, designTxt] { design->saveSettings(designTxt); });
    }

    // Looked up by object name. When no such toolbar exists the result is null, and the placements
    // below skip it.
    QToolBar* mainPanel = ctx.frame.findChild<QToolBar*>(QStringLiteral("Hovedpanelet"));
    QMenu* elements = ctx.menu ? ctx.menu(MainMenu::Programelementer) : nullptr;
    // Condition for document-bound commands: true only while an editor is active. docs refers to
    // ctx.documents, so the lambda stays valid as long as that object lives.
    auto docOpen = [&docs] {
        return docs.activeEditor() != nullptr;
    };

    QAction* showCss = t.addShowBox({QStringLiteral("css.boks"),
                                     QObject::tr("CSS boksen"),
                                     QObject::tr("Css boksen: design med css og se resultatet"),
                                     {},
                                     CommandScope::Global},
                                    css);
    // The last lambda is the condition handed to the table; for this command it holds only while
    // the group box is hidden.
    QAction* showGroups = t.add(
        {QStringLiteral("css.gruppeboks"),
         QObject::tr("CSS gruppeboks"),
         QObject::tr("Boks med grupperede css egenskaber"),
         {},
         CommandScope::Global},
        nullptr,
        [groups, &frame] {
            // Without css.txt the box stands in the middle of the main window.
            if (!groups->placed())
                groups->move(frame.geometry().center() - groups->rect().center());
            CommandTable::showBox(groups);
        },
        [groups] { return !groups->isVisible(); });
    for (QAction* a : {showCss, showGroups}) {
        if (elements)
            elements->addAction(a);
        if (mainPanel)
            mainPanel->addAction(a);
    }
    // Placement is by command id, so these strings must match the ids registered above.
    for (const char* bar : {DocumentBar::Css, DocumentBar::HtmlAndet}) {
        t.placeOnBar(QString::fromLatin1(bar), QStringLiteral("css.boks"));
        t.placeOnBar(QString::fromLatin1(bar), QStringLiteral("css.gruppeboks"));
    }
    // Handed to findAtCaret, which passes it to CssGroups::findGroup to map a property name to its
    // group.
    const QString alleCssProp = ws.programdir() + QStringLiteral("Dir/alleCssProp.txt");
    t.add(
        {QStringLiteral("css.findgruppe"),
         QObject::tr("Find i Css gruppeboksen"),
         QObject::tr("Find css-egenskaben ved markøren i Css gruppeboksen"),
         {},
         CommandScope::Document},
        nullptr, [groups, alleCssProp] { groups->findAtCaret(alleCssProp); }, docOpen);
    t.placeOnBar(QString::fromLatin1(DocumentBar::Css), QStringLiteral("css.findgruppe"));
    t.placeOnBar(QString::fromLatin1(DocumentBar::HtmlFunktioner), QStringLiteral("css.findgruppe"));

    // No condition is given, so the layout command does not depend on an open document.
    t.add({QStringLiteral("design.layout"),
           QObject::tr("Layout"),
           QObject::tr("Designboksen: layout med css og flex"),
           {},
           CommandScope::Document},
          nullptr, [design] { CommandTable::showBox(design); });
    t.placeOnBar(QString::fromLatin1(DocumentBar::HtmlElementer), QStringLiteral("design.layout"));
    // The code bar's "Tekst" menu button also shows the text box.
    if (QAction* tekst = t.action(QStringLiteral("dokument.snippet.tekst")))
        QObject::connect(tekst, &QAction::triggered, font, [font] { CommandTable::showBox(font); });

    // The design-folder commands, beside the active document's file.
    auto named = [&docs] {
        // Condition for the folder commands: the active document must have a file name.
        return !docs.activeFile().isEmpty();
    };
    // The "Mapper" submenu exists only when a File menu is supplied; otherwise the folder commands
    // are registered without any menu entry.
    QMenu* mapper = nullptr;
    if (QMenu* fil = ctx.menu ? ctx.menu(MainMenu::Fil) : nullptr)
        mapper = fil->addMenu(QObject::tr("Mapper"));
    const QString templates = ws.programdir() + QStringLiteral("Design og funktioner");
    QAction* a = t.add(
        {QStringLiteral("design.designmappe"), QObject::tr("Designmappe"),
         QObject::tr("Opret designmappe og indfør stylesheet")},
        nullptr,
        [&docs, &infotag, &prompter, templates] {
            const QString file = docs.activeFile();
            if (file.isEmpty())
                return;
            Editor* e = docs.activeEditor();
            // DesignFolder::designmappe receives infotag, so infotag is first pointed at the
            // active editor.
            infotag.setEditor(e);
            const QString message = DesignFolder::designmappe(file, templates, infotag, prompter);
            if (!message.isEmpty())
                prompter.error(message);
            // skiftDir runs even after an error message, with the same file.
            docs.skiftDir(file);
        },
        named);
    if (mapper)
        mapper->addAction(a);
    a = t.add(
        {QStringLiteral("design.billedmappe"), QObject::tr("Billedmappe"),
         QObject::tr("Opret billedmappe hvori ikoner placeres")},
        nullptr,
        [&docs, &prompter] {
            const QString file = docs.activeFile();
            if (file.isEmpty())
                return;
            const QString message = DesignFolder::billedmappe(file);
            if (!message.isEmpty())
                prompter.error(message);
            docs.skiftDir(file);
        },
        named);
    if (mapper)
        mapper->addAction(a);
    // QT_TR_NOOP only marks these strings for translation; tr() below translates them when each
    // command is registered.
    struct OpenCommand {
        const char* id;
        const char* caption;
        const char* hint;
        const char* file;
    };
    const OpenCommand opens[] = {
        {"design.stylesheet", QT_TR_NOOP("Stylesheet"), QT_TR_NOOP("Åben stylesheet til redigering"),
         "design.css"},
        {"design.javascript", QT_TR_NOOP("Javascript"), QT_TR_NOOP("Åben javascript til redigering"),
         "funktioner.js"},
    };
    for (const OpenCommand& o : opens) {
        // Captured by value, so each command keeps its own file name after the loop moves on.
        const QString name = QString::fromLatin1(o.file);
        a = t.add(
            {QString::fromLatin1(o.id), QObject::tr(o.caption), QObject::tr(o.hint)}, nullptr,
            [&docs, &prompter, name] {
                const QString file = docs.activeFile();
                if (file.isEmpty())
                    return;
                QString message;
                // An empty path means the file was not found; message then explains why and is
                // shown as information rather than as an error.
                const QString path = DesignFolder::existingFile(file, name, &message);
                if (path.isEmpty())
                    prompter.inform(message);
                else
                    docs.openwin(path);
            },
            named);
        if (mapper)
            mapper->addAction(a);
    }
}
