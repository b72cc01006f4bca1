/*
 * Creates the generator boxes at startup, each reading its own option file from the workspace, and
 * wires them into the command table, menus and tool bars. makeHost turns the application context
 * into a GeneratorHost whose callbacks reach the document manager, structure help and command
 * table through references, so the context must outlive the boxes. installGenerators then
 * registers show commands, placing most on the element-box bar, and adds a shutdown hook that
 * writes the boxes' settings.
 */
#include "ui/generators/GeneratorsInstall.h"

#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/Twinform.h"
#include "ui/generators/TLinkform.h"
#include "ui/generators/TListeform.h"
#include "ui/generators/TMusikFilmForm.h"
#include "ui/generators/TSkemaform.h"
#include "ui/generators/Ticonform.h"
#include "ui/generators/Tikonboxform.h"
#include "ui/generators/Tmedieform.h"
#include "ui/generators/Ttegnkodeform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Generators", text);
}

GeneratorHost makeHost(AppContext& ctx) {
    DocumentManager& docs = ctx.documents;
    StructureHost& help = ctx.structures;
    CommandTable& commands = ctx.commands;
    // The seven callbacks start empty in member order and are filled below; each lambda captures a
    // reference to a context member, so it reads the state at the time of the call.
    GeneratorHost host{ctx.infotag, ctx.prompter, ctx.platform, ctx.workspace, {}, {}, {}, {}, {}, {}, {}};
    host.activeEditor = [&docs] {
        return docs.activeEditor();
    };
    host.activeFile = [&docs] {
        return docs.activeFile();
    };
    host.currentFolder = [&docs] {
        return docs.currentFolder();
    };
    host.newHtmlDocument = [&docs]() -> Editor* {
        // The new document is read back as the active one; when no document is active afterwards,
        // the callback returns null.
        docs.openwin({}, QStringLiteral("*.html"));
        Twinform* doc = docs.activeDocument();
        if (!doc)
            return nullptr;
        // The page declares UTF-8, so it is saved as UTF-8.
        doc->setEncoding(TextFile::Encoding::Utf8);
        return docs.activeEditor();
    };
    host.help = [&help](const QString& structure, const QString& topic) {
        help.HelpInfo(structure, topic);
    };
    host.runCommand = [&commands](const QString& id) {
        // An unknown command id is ignored instead of failing.
        if (QAction* a = commands.action(id))
            a->trigger();
    };
    host.folderChanged = [&docs](const QString& file) {
        docs.skiftDir(file);
    };
    return host;
}

// A command showing a box; placed on the element-box bar when bar is set.
QAction* showCommand(AppContext& ctx, const QString& id, const QString& caption, const QString& hint,
                     QWidget* box, bool bar) {
    // The bar flag is passed to addShowBox and also decides whether the command is placed on the
    // HtmlElementer bar.
    QAction* a = ctx.commands.addShowBox({id, caption, hint}, box, bar);
    if (bar)
        ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::HtmlElementer), id);
    return a;
}

} // namespace

void installGenerators(AppContext& ctx) {
    // Every box gets the same host, so each one sees whichever document is active when it calls a
    // callback.
    const GeneratorHost host = makeHost(ctx);
    const Workspace& ws = ctx.workspace;
    QWidget* frame = &ctx.frame;

    auto* musik = new TMusikFilmForm(host, ws.option(QStringLiteral("musikFilm.txt")), frame);
    auto* media = new Tmedieform(host, ws.option(QStringLiteral("multimedie.txt")), frame);
    // The type box has no option file of its own and is passed to the icon-box box, so it is
    // created first.
    auto* types = new Ticonform(host, frame);
    auto* icons = new Tikonboxform(host, types, ws.option(QStringLiteral("ikonbokse.txt")), frame);
    auto* table = new TSkemaform(host, ws.option(QStringLiteral("skema.txt")), frame);
    auto* list = new TListeform(host, ws.option(QStringLiteral("liste.txt")), frame);
    auto* links = new TLinkform(host, ws.option(QStringLiteral("links.txt")), frame);
    auto* chars = new Ttegnkodeform(host, ws.option(QStringLiteral("tegnkoder.txt")), frame);
    // Only the list box is told about changes of the active document here, so it can update which
    // of its controls are enabled.
    QObject::connect(&ctx.documents, &DocumentManager::activeDocumentChanged, list,
                     [list] { list->refreshEnabled(); });

    // "Musik og film": menu, main tool panel and page "Andet".
    QAction* musikCommand = showCommand(ctx, QStringLiteral("musikfilm.vis"), tr("Musik og film"),
                                        tr("Musik og film"), musik, false);
    // ctx.menu may be unset, and the menu it returns may be null; the command is added only when
    // both exist.
    if (QMenu* m = ctx.menu ? ctx.menu(MainMenu::Funktioner) : nullptr)
        m->addAction(musikCommand);
    if (auto* panel = ctx.frame.findChild<QToolBar*>(QStringLiteral("Hovedpanelet")))
        panel->addAction(musikCommand);
    // The music command can appear in three places: the Funktioner menu, the main panel found by
    // its object name, and the HtmlAndet bar.
    ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::HtmlAndet), QStringLiteral("musikfilm.vis"));

    // The element-box bar; "Tegnkoder" keeps its special-character menu and also shows the box.
    if (QAction* t = ctx.commands.action(QStringLiteral("dokument.snippet.tegnkoder")))
        QObject::connect(t, &QAction::triggered, chars, [chars] {
            chars->show();
            chars->raise();
        });
    else
        showCommand(ctx, QStringLiteral("tegnkoder.vis"), tr("Tegnkoder"), tr("Specialtegn"), chars, true);
    showCommand(ctx, QStringLiteral("links.vis"), tr("Links"), tr("Links"), links, true);
    showCommand(ctx, QStringLiteral("skema.vis"), tr("Skema"), tr("Skema"), table, true);
    showCommand(ctx, QStringLiteral("liste.vis"), tr("Liste"), tr("Liste"), list, true);
    showCommand(ctx, QStringLiteral("ikonbokse.vis"), tr("Ikonbokse"), tr("Ikonbokse"), icons, true);
    showCommand(ctx, QStringLiteral("medie.vis"), tr("Medie"), tr("Medie"), media, true);

    // The box pointers are captured by value; the boxes have the frame as parent.
    ctx.onShutdown([=] {
        // musikFilm.txt and billed.txt are written when their boxes close; write them once more
        // for boxes still open.
        if (musik->isVisible())
            musik->saveSettings();
        media->saveSettings();
        icons->saveSettings();
        if (types->isVisible())
            types->saveSettings();
        table->saveSettings();
        list->saveSettings();
        links->saveSettings();
        chars->saveSettings();
    });
}
