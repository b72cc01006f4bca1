/*
 * Builds the find and replace dialogs and runs each button press against whatever editor the
 * activeEditor callback returns at that moment. The dialog keeps no editor of its own: findNext,
 * replaceOne and replaceAll each ask for the editor, pass the field texts and the options to
 * EditCommands, then call the afterSearch callback. Replace mode adds the replace field and its
 * two buttons, and only find mode gets the direction group.
 */
#include "ui/editor/FindDialogs.h"

#include "core/editor/Editor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFindDialog::TFindDialog(Mode mode, std::function<Editor*()> activeEditor, std::function<void()> afterSearch,
                         QWidget* parent)
    : QDialog(parent), m_mode(mode), m_editor(std::move(activeEditor)), m_after(std::move(afterSearch)) {
    setWindowTitle(mode == Mode::Find ? tr("Find i dokument") : tr("Erstat tekst i dokument"));
    auto* form = new QFormLayout;
    m_find = new QLineEdit(this);
    form->addRow(tr("Søg efter:"), m_find);
    if (mode == Mode::Replace) {
        m_replace = new QLineEdit(this);
        form->addRow(tr("Erstat med:"), m_replace);
    }
    m_case = new QCheckBox(tr("Forskel på store og små bogstaver"), this);
    m_word = new QCheckBox(tr("Kun hele ord"), this);
    auto* options = new QVBoxLayout;
    options->addWidget(m_case);
    options->addWidget(m_word);
    auto* row = new QHBoxLayout;
    row->addLayout(options);
    // Only the up button is kept as a member: the two radio buttons share a group and exclude each
    // other, so up unchecked means down.
    if (mode == Mode::Find) {
        auto* dir = new QGroupBox(tr("Retning"), this);
        auto* dl = new QHBoxLayout(dir);
        m_up = new QRadioButton(tr("Op"), dir);
        auto* down = new QRadioButton(tr("Ned"), dir);
        down->setChecked(true);
        dl->addWidget(m_up);
        dl->addWidget(down);
        row->addWidget(dir);
    }
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* next = buttons->addButton(tr("Find næste"), QDialogButtonBox::ActionRole);
    // As the default button, Find next runs when Enter is pressed in a field.
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &TFindDialog::findNext);
    // replaceOne and replaceAll read m_replace, which exists only in this mode, so their buttons
    // are connected only here.
    if (mode == Mode::Replace) {
        connect(buttons->addButton(tr("Erstat"), QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
                &TFindDialog::replaceOne);
        connect(buttons->addButton(tr("Erstat alle"), QDialogButtonBox::ActionRole), &QPushButton::clicked,
                this, &TFindDialog::replaceAll);
    }
    // Luk hides the dialog rather than destroying it, so the texts and options are still there
    // when it is shown again.
    connect(buttons->addButton(tr("Luk"), QDialogButtonBox::RejectRole), &QPushButton::clicked, this,
            &QDialog::hide);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(row);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addWidget(buttons);
}

void TFindDialog::setFindText(const QString& text) {
    m_find->setText(text);
    m_find->selectAll();
}

EditCommands::FindOptions TFindDialog::options() const {
    // Find next in the replace dialog always searches downward.
    return {m_case->isChecked(), m_word->isChecked(), !(m_up && m_up->isChecked())};
}

void TFindDialog::findNext() {
    // The editor is looked up on every press, so the dialog follows whichever document is active
    // now; with no callback or no active editor nothing happens and afterSearch is not called.
    Editor* e = m_editor ? m_editor() : nullptr;
    if (!e)
        return;
    EditCommands::find(*e, m_find->text(), options());
    if (m_after)
        m_after();
}

void TFindDialog::replaceOne() {
    Editor* e = m_editor ? m_editor() : nullptr;
    if (!e)
        return;
    EditCommands::replaceOne(*e, m_find->text(), m_replace->text(), options());
    if (m_after)
        m_after();
}

void TFindDialog::replaceAll() {
    Editor* e = m_editor ? m_editor() : nullptr;
    if (!e)
        return;
    EditCommands::replaceAll(*e, m_find->text(), m_replace->text(), options());
    if (m_after)
        m_after();
}
