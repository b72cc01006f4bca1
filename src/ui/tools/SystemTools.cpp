/*
 * Builds the system tools into the application: the FTP tools first, then the applets, WMI,
 * command and properties boxes, each parented to ctx.frame. Their hooks are lambdas that capture
 * references to members of ctx (documents, status, structures), so ctx must outlive every tool
 * made here. Commands are registered in ctx.commands by string id. The FTP commands go on the FTP
 * document bar, and the box commands are added to main-menu entries only when ctx.menu is set.
 */
#include "ui/tools/SystemTools.h"

#include "core/shell/MainOptions.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/StatusPanels.h"
#include "ui/shell/Tegenskabsform.h"
#include "ui/structures/StructureHost.h"
#include "ui/tools/FtpTools.h"
#include "ui/tools/Tkommandoform.h"
#include "ui/tools/TwaForm.h"
#include "ui/tools/TwmiForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>

namespace {

// A free function has no QObject::tr, so translations are looked up explicitly under the
// "SystemTools" context.
QString tr(const char* text) {
    return QCoreApplication::translate("SystemTools", text);
}

void installFtp(AppContext& ctx) {
    auto* ftp = new FtpTools(ctx.workspace, ctx.platform, ctx.prompter, &ctx.frame);
    DocumentManager& docs = ctx.documents;
    ftp->anyDocument = [&docs] {
        return docs.activeDocument() != nullptr;
    };
    StatusPanels& status = ctx.status;
    ftp->showMessage = [&status](const QString& text) {
        status.showCommandMessage(text);
    };
    // The same active-document test as anyDocument, passed to commands.add for the upload and info
    // commands.
    const auto hasDocument = [&docs] {
        return docs.activeDocument() != nullptr;
    };

    ctx.commands.add(
        {QStringLiteral("ftp.upload"), tr("Upload fil til server"),
         tr("Upload fil til FTP server: Anvender aktuelle forbindelse")},
        nullptr,
        [ftp, &docs] {
            Twinform* doc = docs.activeDocument();
            if (!doc)
                return;
            // The save callback can run later than this lambda; the guard turns into null if the
            // document window is destroyed, so Gem is then skipped.
            QPointer<Twinform> guard(doc);
            ftp->uploadDocument(doc->Filnavn, doc->uploadInfo, [guard] {
                if (guard)
                    guard->Gem();
            });
        },
        hasDocument);
    ctx.commands.add({QStringLiteral("ftp.egenskaber"), tr("Sæt ftp egenskaber"), tr("Sæt ftp egenskaber")},
                     nullptr, [ftp] { ftp->editProperties(); });
    ctx.commands.add(
        {QStringLiteral("ftp.info"), tr("Vis/Skjul upload informationer"),
         tr("Vis/Skjul upload informationer")},
        nullptr,
        [&docs] {
            // Toggles the report: a hidden one is shown and a shown one hidden; a document without
            // uploadInfo is left alone.
            if (Twinform* doc = docs.activeDocument(); doc && doc->uploadInfo)
                doc->uploadInfo->setVisible(doc->uploadInfo->isHidden());
        },
        hasDocument);
    // The three FTP commands go on the bar in this order.
    for (const char* id : {"ftp.upload", "ftp.egenskaber", "ftp.info"})
        ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::Ftp), QString::fromLatin1(id));
    // At shutdown a running upload is aborted and the FTP settings are written.
    ctx.onShutdown([ftp] { ftp->shutdown(); });
}

// A main-window command that shows a box; disabled while the box is visible.
void addShowCommand(AppContext& ctx, const QString& id, const QString& caption, const QString& hint,
                    QWidget* box) {
    QAction* a = ctx.commands.addShowBox({id, caption, hint}, box);
    // With no menu callback, or no menu returned, the command exists but has no menu entry.
    if (QMenu* m = ctx.menu ? ctx.menu(MainMenu::Programelementer) : nullptr)
        m->addAction(a);
}

void installSystemBoxes(AppContext& ctx) {
    StructureHost& help = ctx.structures;
    // The trailing slash matters because TwaForm appends each button's base name directly to this
    // folder.
    auto* applets = new TwaForm(ctx.workspace.programdir() + QStringLiteral("Window applets/"), ctx.platform,
                                ctx.prompter, &ctx.frame);
    applets->onInformation = [&help] {
        help.HelpInfo(QStringLiteral("Information"), QStringLiteral("Window applets"));
    };
    addShowCommand(ctx, QStringLiteral("applets.vis"), tr("Window applets"),
                   tr("Nemadgang til forskellige Windows elementer"), applets);

    auto* wmi = new TwmiForm(ctx.workspace, ctx.platform, ctx.prompter, &ctx.frame);
    DocumentManager& docs = ctx.documents;
    wmi->openDocument = [&docs](const QString& file) {
        docs.openwin(file);
    };
    wmi->onInformation = [&help] {
        help.HelpInfo(QStringLiteral("Information"), QStringLiteral("WMI boksen"));
    };
    addShowCommand(
        ctx, QStringLiteral("wmi.vis"), tr("WMI boksen"),
        tr("Boksen giver mulighed for udskrivning af systemets wmi classes til namespace root/CIMV2"), wmi);

    auto* kommando = new Tkommandoform(ctx.platform, ctx.prompter, &ctx.frame);
    kommando->workingFolder = [&docs] {
        return docs.currentFolder();
    };
    kommando->onInformation = [&help] {
        help.HelpInfo(QStringLiteral("Information"), QStringLiteral("Kommandoboksen"));
    };
    addShowCommand(ctx, QStringLiteral("kommando.vis"), tr("Dosboksen"), tr("Åben dosboksen"), kommando);

    auto* egenskaber = new Tegenskabsform(ctx.options, ctx.workspace, ctx.platform, ctx.prompter, &ctx.frame);
    egenskaber->hooks.anyDocument = [&docs] {
        return docs.activeDocument() != nullptr;
    };
    egenskaber->hooks.help = [&help](const QString& topic) {
        help.HelpInfo(QStringLiteral("Information"), topic);
    };
    // Sides, panels, bars and the theme are shown again from the changed main settings.
    if (ctx.optionsChanged) {
        // A copy, so that the hooks own the callback instead of referring into ctx. All four hooks
        // rerun it, and the theme hook ignores the theme name. Without optionsChanged these hooks
        // are left unset here.
        const std::function<void()> apply = ctx.optionsChanged;
        egenskaber->hooks.applyPlacements = apply;
        egenskaber->hooks.applyVisibility = apply;
        egenskaber->hooks.applyFtpBar = apply;
        egenskaber->hooks.applyTheme = [apply](const QString&) {
            apply();
        };
    }
    QAction* a =
        ctx.commands.add({QStringLiteral("egenskaber.vis"), tr("Egenskaber..."), tr("Egenskaber...")},
                         nullptr, [egenskaber] { egenskaber->showBox(); });
    if (QMenu* m = ctx.menu ? ctx.menu(MainMenu::Fil) : nullptr)
        m->addAction(a);
}

} // namespace

void installSystemTools(AppContext& ctx) {
    installFtp(ctx);
    installSystemBoxes(ctx);
}
