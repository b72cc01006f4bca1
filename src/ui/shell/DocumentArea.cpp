/*
 * Shows the open documents as maximised subwindows of a QMdiArea, with a tab bar above them whose
 * tab texts are the documents' CapNavn values. Documents and tabs are matched only by caption. A
 * tab change activates the document with the same caption. The program's own tab changes are made
 * under a QSignalBlocker so that they do not start such a switch. openwin sorts each file name
 * through OpenDispatch and then opens it externally, ignores it, activates an open copy or creates
 * a document. Closing goes through each subwindow's closeEvent, which asks the document first. The
 * close helpers then flush deferred deletions and use QPointer guards to find out whether a
 * document really went away.
 */
#include "ui/shell/DocumentArea.h"

#include "core/shell/OpenDispatch.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/StatusPanels.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A document's frame inside the document area: closing asks the document first.
class DocSubWindow : public QMdiSubWindow {
public:
    // WA_DeleteOnClose makes an accepted close delete the subwindow together with its document.
    DocSubWindow(Twinform* doc, DocumentManager* manager) : m_doc(doc), m_manager(manager) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(doc);
    }

protected:
    // A document that refuses queryClose keeps the window open. Otherwise the manager announces
    // the closed Filnavn before the base close goes on. The QPointer makes this skip the document
    // once it has already been deleted.
    void closeEvent(QCloseEvent* e) override {
        if (m_doc && !m_doc->queryClose()) {
            e->ignore();
            return;
        }
        if (m_doc)
            emit m_manager->documentClosed(m_doc->Filnavn);
        QMdiSubWindow::closeEvent(e);
    }

private:
    QPointer<Twinform> m_doc;
    DocumentManager* m_manager;
};

// Runs pending deferred deletions, so that a window closed with WA_DeleteOnClose is gone before
// the caller checks its guard.
void processPendingEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// The tab bar and the MDI area share one widget with no margins. The tab bar is not connected to
// the MDI area; this class keeps the two in step.
DocumentArea::DocumentArea(ShellComponents& shared, StatusPanels& status, CommandTable& commands,
                           DocumentFrame& frame, QWidget* parentWidget)
    : DocumentManager(parentWidget), m_shared(shared), m_status(status), m_commands(commands),
      m_frame(frame) {
    m_widget = new QWidget(parentWidget);
    auto* lay = new QVBoxLayout(m_widget);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_tabs = new QTabBar(m_widget);
    m_tabs->setExpanding(false);
    m_tabs->setDocumentMode(true);
    m_tabs->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    // Every change of the current tab (click, wheel, keys) switches the active document; the
    // program's own changes block the signal.
    connect(m_tabs, &QTabBar::currentChanged, this, &DocumentArea::tcChange);
    lay->addWidget(m_tabs);
    m_mdi = new QMdiArea(m_widget);
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(QColor(0xC9, 0xD6, 0xE6));
    // Only a document with a non-empty CapNavn is told it is active. The change signal fires when
    // the active document differs from the last one, and every time it is null.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        Twinform* doc = sub ? qobject_cast<Twinform*>(sub->widget()) : nullptr;
        if (doc && !doc->CapNavn.isEmpty())
            doc->activated();
        if (doc != m_lastActive || !doc) {
            m_lastActive = doc;
            emit activeDocumentChanged(activeDocument());
        }
        m_commands.scheduleUpdate();
    });
    lay->addWidget(m_mdi, 1);
    m_commands.addDocumentArea(m_widget);
}

// ---- shared components -------------------------------------------------------------------------

Prompter& DocumentArea::prompter() {
    return m_shared.prompter;
}

Platform& DocumentArea::platform() {
    return m_shared.platform;
}

const Workspace& DocumentArea::workspace() const {
    return m_shared.workspace;
}

MainOptions& DocumentArea::options() {
    return m_shared.options;
}

// ---- dispatcher --------------------------------------------------------------------------------

Twinform* DocumentArea::createDocument() {
    // The counter rises even when the new document refuses its first activation and is deleted
    // again, in which case the caller gets null.
    ++NewCount;
    auto* doc = new Twinform(*this);
    if (!doc->firstActivation()) {
        delete doc;
        return nullptr;
    }
    auto* sub = new DocSubWindow(doc, this);
    m_mdi->addSubWindow(sub);
    emit documentOpened(doc);
    sub->showMaximized();
    m_mdi->setActiveSubWindow(sub);
    doc->activated();
    doc->Edit->setFocus();
    // When a document is destroyed, the command states are refreshed. If no document is left,
    // listeners are told that there is no active one.
    connect(doc, &QObject::destroyed, this, [this] {
        m_commands.scheduleUpdate();
        if (documents().isEmpty())
            emit activeDocumentChanged(nullptr);
    });
    m_commands.scheduleUpdate();
    return doc;
}

// m_docFilnavn is set before the file is sorted, for every kind of action. Text and unknown files
// are matched against the open documents by exact Filnavn, so a file that is already open is only
// activated, before any question is asked.
void DocumentArea::openwin(const QString& fName, const QString& aExt) {
    m_docFilnavn = fName;
    using OpenDispatch::Action;
    const Action action = OpenDispatch::classify(fName, m_shared.fileTypes);
    switch (action) {
    case Action::NewDocument:
        m_docExt = OpenDispatch::typeFromPattern(aExt);
        createDocument();
        return;
    case Action::OpenExternal:
        // Failures are not reported: the desktop shows its own.
        m_shared.platform.shellOpen(fName, QStringLiteral("open"), {}, QFileInfo(fName).absolutePath());
        return;
    case Action::Ignore:
        return;
    case Action::OpenText:
    case Action::AskUnknown:
        break;
    }
    for (Twinform* d : documents())
        if (d->Filnavn == fName) {
            activate(d);
            return;
        }
    // For a file of unknown type, only the answer Yes creates a document.
    if (action == Action::AskUnknown &&
        m_shared.prompter.askSpm(
            {QStringLiteral("Filtypen ") + OpenDispatch::extensionOf(fName) + QStringLiteral(" er ukendt."),
             QStringLiteral("Er det en tekstfil, der kan åbnes til redigering?")}) != Prompter::Answer::Yes)
        return;
    createDocument();
}

// Hands out the stored name once and leaves it empty, so a second call returns an empty string.
QString DocumentArea::takeDocFilnavn() {
    return std::exchange(m_docFilnavn, QString());
}

QString DocumentArea::takeKlicheName() {
    return std::exchange(m_klicheName, QString());
}

void DocumentArea::skiftDir(const QString& fName) {
    emit folderChanged(fName);
}

// The folder of the active document's file. For no document, or one without a file, it is the
// workspace's document folder.
QString DocumentArea::currentFolder() const {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty())
        return QFileInfo(d->Filnavn).absolutePath();
    return m_shared.workspace.dokumentdir();
}

// Without a template, an empty document of the pattern's type is opened. With one, the template
// path is klichedir + "/kliche" + the pattern minus its first character; for example, "*.html"
// gives ".../kliche.html".
void DocumentArea::openNewDocument(const QString& pattern, bool fromTemplate) {
    if (!fromTemplate) {
        openwin({}, pattern);
        return;
    }
    const QString kliche = m_shared.workspace.klichedir() + QStringLiteral("/kliche") + pattern.mid(1);
    if (QFileInfo(kliche).isFile()) {
        m_klicheName = kliche;
        openwin({}, pattern);
        return;
    }
    QString error;
    // A missing template is created empty, opened for editing with its folder announced, and the
    // user is told to fill it in and save. If the write fails, only the error is shown.
    if (!TextFile::write(kliche, QByteArray(), &error)) {
        m_shared.prompter.error(error);
        return;
    }
    openwin(kliche, pattern);
    skiftDir(kliche);
    m_shared.prompter.inform(
        tr("Der fandtes ikke nogen kliche til filtypen.\rDen er nu oprettet.\rSkriv klicheen og gem filen."));
}

void DocumentArea::HentDokument() {
    // "*" rather than "*.*": on this system many files have no extension.
    const QStringList files = m_shared.prompter.openFiles(tr("Åben fil til redigering"), currentFolder(),
                                                          QStringLiteral("Alle filer|*"), true);
    for (const QString& f : files)
        if (QFileInfo(f).isFile())
            openwin(QFileInfo(f).absoluteFilePath());
}

// ---- documents and tabs ------------------------------------------------------------------------

QList<Twinform*> DocumentArea::documents() const {
    // ActivationHistoryOrder lists the most recently activated subwindow last, so prepending
    // reverses it.
    QList<Twinform*> out;
    for (QMdiSubWindow* s : m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (auto* d = qobject_cast<Twinform*>(s->widget()))
            out.prepend(d); // most recently active first
    return out;
}

// Goes through the tabs from left to right and collects the documents whose CapNavn equals each
// tab text. A document with no matching tab is left out.
QList<Twinform*> DocumentArea::documentsInTabOrder() const {
    QList<Twinform*> out;
    const QList<Twinform*> all = documents();
    for (int i = 0; i < m_tabs->count(); ++i)
        for (Twinform* d : all)
            if (d->CapNavn == m_tabs->tabText(i))
                out << d;
    return out;
}

// When the MDI area has no active subwindow, for example while another window has focus, the most
// recently activated subwindow is used.
Twinform* DocumentArea::activeDocument() const {
    QMdiSubWindow* s = m_mdi->activeSubWindow();
    if (!s) {
        const auto list = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        s = list.isEmpty() ? nullptr : list.last();
    }
    return s ? qobject_cast<Twinform*>(s->widget()) : nullptr;
}

Editor* DocumentArea::activeEditor() const {
    Twinform* d = activeDocument();
    return d ? d->Edit : nullptr;
}

QString DocumentArea::activeFile() const {
    Twinform* d = activeDocument();
    return d ? d->Filnavn : QString();
}

QString DocumentArea::activeType() const {
    Twinform* d = activeDocument();
    return d ? d->DocExt : QString();
}

void DocumentArea::activate(Twinform* doc) {
    if (QMdiSubWindow* s = subWindowOf(doc))
        m_mdi->setActiveSubWindow(s);
}

QMdiSubWindow* DocumentArea::subWindowOf(const Twinform* w) const {
    for (QMdiSubWindow* s : m_mdi->subWindowList())
        if (s->widget() == w)
            return s;
    return nullptr;
}

QStringList DocumentArea::tabTexts() const {
    QStringList out;
    for (int i = 0; i < m_tabs->count(); ++i)
        out << m_tabs->tabText(i);
    return out;
}

// Adding the first tab would move the current index and start tcChange, so the signal is blocked.
// SetTCindex then selects the active document's tab.
void DocumentArea::InsertTab(Twinform* w) {
    {
        const QSignalBlocker b(m_tabs);
        m_tabs->addTab(w->CapNavn);
    }
    SetTCindex();
}

// With no active document but some tabs, the last tab becomes current.
void DocumentArea::SetTCindex() {
    if (Twinform* d = activeDocument())
        fokusTab(d->CapNavn);
    else if (m_tabs->count()) {
        const QSignalBlocker b(m_tabs);
        m_tabs->setCurrentIndex(m_tabs->count() - 1);
    }
}

void DocumentArea::fokusTab(const QString& aName) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == aName) {
            const QSignalBlocker b(m_tabs);
            m_tabs->setCurrentIndex(i);
            return;
        }
}

void DocumentArea::RenameTab(const QString& oldCapNavn, const QString& newCapNavn) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == oldCapNavn) {
            m_tabs->setTabText(i, newCapNavn);
            return;
        }
}

// Removing the current tab moves the current index, and without the blocker that change would
// activate another document.
void DocumentArea::CloseTab(const QString& aCapNavn) {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == aCapNavn) {
            const QSignalBlocker b(m_tabs);
            m_tabs->removeTab(i);
            return;
        }
}

// Matches the tab text to a document's CapNavn. A document with a file announces its folder, is
// activated and gets the keyboard focus.
void DocumentArea::tcChange(int index) {
    if (index < 0 || index >= m_tabs->count())
        return;
    const QString text = m_tabs->tabText(index);
    for (Twinform* d : documents())
        if (d->CapNavn == text) {
            if (!d->Filnavn.isEmpty())
                skiftDir(d->Filnavn);
            activate(d);
            d->Edit->setFocus();
            return;
        }
}

void DocumentArea::tcChangeActive() {
    if (Twinform* d = activeDocument())
        fokusTab(d->CapNavn);
}

// ---- closing -----------------------------------------------------------------------------------

bool DocumentArea::lukDokument(const QString& aFilnavn, const Twinform* except) {
    // Exact comparison: on this system names that differ in case are different files.
    for (Twinform* d : documents())
        if (d != except && d->Filnavn == aFilnavn) {
            // Returns true when no other document has this exact file name, or when the closed one
            // was really destroyed. It returns false when the document refused to close. except
            // lets a document leave itself out.
            QPointer<Twinform> guard(d);
            subWindowOf(d)->close();
            processPendingEvents();
            return guard.isNull();
        }
    return true;
}

// After the close, the tab bar follows the newly active document, unless the program is shutting
// down.
void DocumentArea::closeActiveDocument() {
    Twinform* d = activeDocument();
    if (!d)
        return;
    subWindowOf(d)->close();
    processPendingEvents();
    if (!ProgramLukkes && activeDocument())
        tcChangeActive();
}

void DocumentArea::LukAlle() {
    // Phase one closes the unsaved documents, newest first, by prepending in creation order. It
    // stops as soon as one survives or ProgramLukkes has been cleared.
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
    // When every document is closed after phase one, the saved list of open documents is removed
    // rather than written empty.
    const QString dokumenter = m_shared.workspace.option(QStringLiteral("dokumenter.txt"));
    if (documents().isEmpty()) {
        QFile::remove(dokumenter);
        return;
    }
    // Phase two: the active window each time, remembering its name.
    QStringList names;
    // Each pass closes whichever document is active at that moment, so the names are recorded in
    // the order of closing.
    while (Twinform* d = activeDocument()) {
        const QString name = d->Filnavn;
        QPointer<Twinform> guard(d);
        subWindowOf(d)->close();
        processPendingEvents();
        // A document that stays open cancels the shutdown: ProgramLukkes goes back to false and no
        // list is written.
        if (guard) {
            ProgramLukkes = false;
            return;
        }
        names << name;
    }
    // Written only when every document has closed.
    TextFile::writeLines(dokumenter, names);
}

// ---- recent lists ------------------------------------------------------------------------------

void DocumentArea::insertCurrentInRecentFiles() {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty())
        m_shared.recentFiles.InsertItem(d->Filnavn, TReopenFiler::fileCaption(d->CapNavn));
}

void DocumentArea::insertCurrentInRecentFolders() {
    if (Twinform* d = activeDocument(); d && !d->Filnavn.isEmpty()) {
        const QString folder = TReopenFiler::folderOf(d->Filnavn);
        m_shared.recentFolders.InsertItem(folder, TReopenFiler::folderCaption(folder));
    }
}

// Records a closed file and its folder in both recent lists; unlike the two methods above, it
// needs no active document.
void DocumentArea::rememberClosed(const QString& fileName, const QString& capNavn) {
    m_shared.recentFiles.InsertItem(fileName, TReopenFiler::fileCaption(capNavn));
    const QString folder = TReopenFiler::folderOf(fileName);
    m_shared.recentFolders.InsertItem(folder, TReopenFiler::folderCaption(folder));
}

// ---- status bar --------------------------------------------------------------------------------

void DocumentArea::showPosition(int lineCount, const QString& position, const QString& selection) {
    m_status.showPosition(lineCount, position, selection);
}

void DocumentArea::showMessage(const QString& text) {
    m_status.showMessage(text);
}

void DocumentArea::clearPosition() {
    m_status.clearPosition();
}
