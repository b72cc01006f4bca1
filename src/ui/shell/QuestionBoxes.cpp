/*
 * Implements the program's question and file prompts with Qt dialogs. The two yes/no forms share
 * one button-row helper that writes the clicked answer into the form's own member. DialogPrompter
 * builds a fresh form or message box on the stack for each call, parented to its owner widget, and
 * returns Closed when the user leaves without choosing. File dialogs get their filter through
 * qtFilter, and folder choice goes through TFolderDialog.
 */
#include "ui/shell/QuestionBoxes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// answer is captured by reference, so it must live as long as the dialog; both callers pass the
// form's own member. Escape or closing the window rejects without touching answer, leaving the
// Closed that ask set.
QDialogButtonBox* yesNo(QDialog* d, Prompter::Answer& answer) {
    auto* box = new QDialogButtonBox(d);
    auto* ja = box->addButton(QObject::tr("Ja"), QDialogButtonBox::AcceptRole);
    auto* nej = box->addButton(QObject::tr("Nej"), QDialogButtonBox::RejectRole);
    ja->setDefault(true);
    QObject::connect(ja, &QPushButton::clicked, d, [d, &answer] {
        answer = Prompter::Answer::Yes;
        d->accept();
    });
    QObject::connect(nej, &QPushButton::clicked, d, [d, &answer] {
        answer = Prompter::Answer::No;
        d->reject();
    });
    return box;
}
} // namespace

Tspmform::Tspmform(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Spørgemål"));
    auto* lay = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setMinimumSize(380, 90);
    lay->addWidget(m_text);
    lay->addWidget(yesNo(this, m_answer));
}

// Resets the answer on each call, so a reused form cannot return a previous click. Example: parent
// window centre (500,400) and dialog centre (200,75) put the dialog at (300,325).
Prompter::Answer Tspmform::ask(const QStringList& lines) {
    m_answer = Prompter::Answer::Closed;
    m_text->setPlainText(lines.join(u'\n'));
    if (parentWidget()) {
        // Sizes the dialog to the new text first, so rect() gives the centre of the dialog as it
        // will be shown.
        adjustSize();
        move(parentWidget()->window()->geometry().center() - rect().center());
    }
    exec();
    return m_answer;
}

TdiaForm::TdiaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Spørgsmål"));
    auto* lay = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(340);
    lay->addWidget(m_text);
    lay->addWidget(yesNo(this, m_answer));
}

// No size adjustment here; the dialog goes to a fixed offset of 300,300 from the parent window's
// top-left corner.
Prompter::Answer TdiaForm::ask(const QString& text) {
    m_answer = Prompter::Answer::Closed;
    m_text->setText(text);
    if (parentWidget())
        move(parentWidget()->window()->geometry().topLeft() + QPoint(300, 300));
    exec();
    return m_answer;
}

// Uses the current working folder when Directory is empty or not a folder. The window title falls
// back to Title when Caption has been emptied.
bool TFolderDialog::Execute(QWidget* owner) {
    QString start = Directory;
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QDir::currentPath();
    QFileDialog dlg(owner, Caption.isEmpty() ? Title : Caption, start);
    dlg.setFileMode(QFileDialog::Directory);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    if (!Title.isEmpty())
        dlg.setLabelText(QFileDialog::LookIn, Title);
    // Centred sets no position and leaves placement to Qt. OwnerOffset without an owner also moves
    // nothing. Explicit clamps negative values, so (-50,120) becomes (0,120).
    if (DialogPosition == OwnerOffset && owner)
        dlg.move(owner->window()->geometry().topLeft() + QPoint(20, 20));
    else if (DialogPosition == Explicit)
        dlg.move(qMax(0, DialogX), qMax(0, DialogY));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    const QString chosen = dlg.selectedFiles().first();
    // Directory changes only on success, so after false it still holds the start folder the caller
    // gave.
    if (!QFileInfo(chosen).isDir())
        return false;
    Directory = chosen;
    return true;
}

Prompter::Answer DialogPrompter::askSpm(const QStringList& lines) {
    Tspmform f(m_owner);
    return f.ask(lines);
}

Prompter::Answer DialogPrompter::askDia(const QString& text) {
    TdiaForm f(m_owner);
    return f.ask(text);
}

Prompter::Answer DialogPrompter::askChoice(const QString& text, const QString& yes, const QString& no) {
    // Buttons named by their answers. Neither is a cancel button, so Escape cannot pick the
    // second answer by accident; the box waits for a choice.
    QMessageBox box(QMessageBox::Question, QObject::tr("Spørgsmål"), text, QMessageBox::NoButton, m_owner);
    QPushButton* first = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(no, QMessageBox::ActionRole);
    box.setDefaultButton(first);
    box.exec();
    // Any other way out, such as closing the window, leaves no matching clicked button and gives
    // Closed.
    if (box.clickedButton() == first)
        return Answer::Yes;
    if (box.clickedButton() == second)
        return Answer::No;
    return Answer::Closed;
}

void DialogPrompter::inform(const QString& text) {
    QString t = text;
    // Every carriage return becomes a newline, so "a\r\nb" shows as "a\n\nb".
    t.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::Information, QObject::tr("Dererez"), t, QMessageBox::Ok, m_owner);
    box.exec();
}

void DialogPrompter::error(const QString& text, const QString& caption) {
    QString t = text;
    t.replace(u'\r', u'\n');
    QMessageBox box(QMessageBox::Warning, caption.isEmpty() ? QObject::tr("Fejlinformation") : caption, t,
                    QMessageBox::Ok, m_owner);
    box.exec();
}

// Reads the string as name/pattern pairs and drops an unpaired last element. Example:
// "Html|*.html;*.htm|Alle|*.*" gives "Html (*.html *.htm);;Alle (*.*)". An empty filter gives an
// empty string.
QString DialogPrompter::qtFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(u';', u' ') + u')';
    return out.join(QStringLiteral(";;"));
}

QStringList DialogPrompter::openFiles(const QString& title, const QString& folder, const QString& filter,
                                      bool several) {
    if (several)
        return QFileDialog::getOpenFileNames(m_owner, title, folder, qtFilter(filter));
    const QString f = QFileDialog::getOpenFileName(m_owner, title, folder, qtFilter(filter));
    // A cancelled single-file dialog gives an empty list, the same result as a cancelled
    // multi-file one.
    return f.isEmpty() ? QStringList() : QStringList{f};
}

QString DialogPrompter::saveFile(const QString& title, const QString& folder, const QString& filter,
                                 const QString& proposedName) {
    // The program asks its own overwrite question after the dialog.
    return QFileDialog::getSaveFileName(m_owner, title, QDir(folder).filePath(proposedName), qtFilter(filter),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

// An empty caption keeps TFolderDialog's default caption. An empty result means no folder was
// chosen.
QString DialogPrompter::chooseFolder(const QString& title, const QString& startFolder,
                                     const QString& caption) {
    TFolderDialog d;
    d.Title = title;
    d.Directory = startFolder;
    if (!caption.isEmpty())
        d.Caption = caption;
    return d.Execute(m_owner) ? d.Directory : QString();
}
