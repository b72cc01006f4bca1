/*
 * Connects the find box to the main window. DocumentFindHost answers each FindHost call by asking
 * the DocumentManager at that moment, and passes help look-ups on to the StructureHost.
 * installFindBox creates one host and one Tfindform, both parented to the frame. It registers the
 * global F10 command that shows the box and adds that command to the Rediger menu when the menu
 * exists. It keeps the box's file-type filter in step with the document manager's signals and has
 * the box write its settings at shutdown.
 */
#include "ui/search/FindInstall.h"

#include "core/shell/MainOptions.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/search/FindHost.h"
#include "ui/search/Tfindform.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>

namespace {

// The find box's view of the main window's documents.
class DocumentFindHost : public QObject, public FindHost {
public:
    DocumentFindHost(DocumentManager& documents, StructureHost& structures, QObject* parent)
        : QObject(parent), m_documents(documents), m_structures(structures) {}

    // A document with a Filnavn is named by it; one whose Filnavn is empty falls back to CapNavn.
    // Hit rows and active-name checks use this same form, so they can be compared.
    static QString nameOf(const Twinform* w) { return w->Filnavn.isEmpty() ? w->CapNavn : w->Filnavn; }

    QList<Document> documents() const override {
        QList<Document> out;
        for (Twinform* w : m_documents.documentsInTabOrder())
            out.append({nameOf(w), w->Edit});
        return out;
    }
    void openFile(const QString& fileName) override { m_documents.openwin(fileName); }
    // Takes the first document in tab order whose CapNavn equals the caption exactly. The find box
    // uses this for rows whose name is not an existing file.
    bool activateCaption(const QString& caption) override {
        for (Twinform* w : m_documents.documentsInTabOrder()) {
            if (w->CapNavn == caption) {
                m_documents.activate(w);
                return true;
            }
        }
        return false;
    }
    QString activeName() const override {
        const Twinform* w = m_documents.activeDocument();
        return w ? nameOf(w) : QString();
    }
    Editor* activeEditor() const override { return m_documents.activeEditor(); }
    void showPosition() override {
        if (Twinform* w = m_documents.activeDocument())
            w->XYinfo();
    }
    QString startFolder() const override { return m_documents.currentFolder(); }
    void HelpInfo(const QString& structure, const QString& topic) override {
        m_structures.HelpInfo(structure, topic);
    }

private:
    DocumentManager& m_documents;
    StructureHost& m_structures;
};

} // namespace

void installFindBox(AppContext& ctx) {
    // The frame is the Qt parent of both the host and the box, and the box keeps a reference to
    // the host.
    auto* host = new DocumentFindHost(ctx.documents, ctx.structures, &ctx.frame);
    auto* box =
        new Tfindform(*host, ctx.prompter, ctx.commands, ctx.fileTypes, ctx.options.filtypeBoxItemIndex,
                      ctx.workspace.option(QStringLiteral("findoptions.txt")), &ctx.frame);
    QAction* show = ctx.commands.add(
        {QStringLiteral("find.dokumenter"), QCoreApplication::translate("Tfindform", "Find i dokumenter..."),
         QCoreApplication::translate("Tfindform",
                                     "Søg i åbne dokumenter eller i dokumenter i bestemt mappe: F10"),
         QKeySequence(Qt::Key_F10), CommandScope::Global},
        nullptr, [box] { box->showBox(); });
    // The command is registered even when the Rediger menu is missing; in that case only the menu
    // entry is skipped.
    if (QMenu* menu = ctx.menu(MainMenu::Rediger))
        menu->addAction(show);
    // The filter follows the main type box and the file-type list.
    QObject::connect(&ctx.documents, &DocumentManager::fileTypeChosen, box, &Tfindform::selectFileType);
    // The lambda reads ctx.fileTypes through the captured reference at each signal, so the refill
    // always sees the list as it is now.
    QObject::connect(&ctx.documents, &DocumentManager::fileTypesChanged, box,
                     [box, &types = ctx.fileTypes] { box->refillFileTypes(types); });
    ctx.onShutdown([box] { box->GemOpt(); });
}
