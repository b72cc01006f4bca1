#include "ui/tools/SystemTools.h"

#include "ui/common/CommandTable.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/shell/StatusPanels.h"
#include "ui/tools/FtpTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

namespace {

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
            if (Twinform* doc = docs.activeDocument(); doc && doc->uploadInfo)
                doc->uploadInfo->setVisible(doc->uploadInfo->isHidden());
        },
        hasDocument);
    for (const char* id : {"ftp.upload", "ftp.egenskaber", "ftp.info"})
        ctx.commands.placeOnBar(QString::fromLatin1(DocumentBar::Ftp), QString::fromLatin1(id));
    ctx.onShutdown([ftp] { ftp->shutdown(); });
}

} // namespace

void installSystemTools(AppContext& ctx) {
    installFtp(ctx);
}
