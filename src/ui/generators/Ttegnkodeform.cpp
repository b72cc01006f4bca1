/*
 * Implements the character code box. A row of category buttons loads a code file from the
 * program's Dir/Unicode folder into the list. Picking an entry builds its text, shaped by the font
 * and space options, into an editable field. write puts that field's text into the active
 * document. The window position is kept in the settings file.
 */
#include "ui/generators/Ttegnkodeform.h"

#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Ttegnkodeform::Ttegnkodeform(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Tegnkoder"), parent), m_host(std::move(host)), m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("Ttegnkodeform"));
    m_codes.readSettings(m_settings);
    placeAt(m_codes.top, m_codes.left);
    auto* categories = new QHBoxLayout;
    for (const CharCodes::Category& c : CharCodes::categories()) {
        // The file name is copied into the lambda, so each button loads its own category.
        auto* b = button(c.button, c.hint, [this, file = c.file] { loadCategory(file); });
        b->setMaximumWidth(40);
        categories->addWidget(b);
    }
    m_list = new QListWidget(this);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(m_list->row(item)); });
    const QList<QPair<QString, QString>> options{
        {tr("Med fontdefinition"), tr("Der indføres en span-kode med style")},
        {tr("Mellemrum efter tegnet"), tr("Der indføres mellemrum efter tegnet")},
        {tr("Flyt kursor til ny linje"), tr("Kursor flytter til ny linje i editoren efter udskrivningen")},
    };
    auto* opts = new QVBoxLayout;
    for (const auto& [caption, text] : options) {
        auto* c = new QCheckBox(caption, this);
        hint(c, text);
        m_options << c;
        opts->addWidget(c);
    }
    // Only the first two options change the built text; the third, the cursor jump, is used only
    // when writing.
    for (int i = 0; i < 2; ++i)
        connect(m_options.at(i), &QCheckBox::clicked, this, [this] { rebuild(); });
    m_text = new QLineEdit(this);
    auto* swap = new QHBoxLayout;
    swap->addWidget(new QLabel(tr("Udskift < og > i valgte tekst"), this));
    swap->addWidget(
        button(tr("Udskift"), tr("Udskift < og > med &lt; og &gt; i den markerede tekst"), [this] {
            if (m_host.runCommand)
                m_host.runCommand(QStringLiteral("dokument.udskift"));
        }));
    swap->addWidget(
        button(tr("Annuller"), tr("Udskift &lt; og &gt; med < og > i den markerede tekst"), [this] {
            if (m_host.runCommand)
                m_host.runCommand(QStringLiteral("dokument.annuller"));
        }));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(tr("Udskriv tegn"), tr("Udskriv med valgte egenskaber"), [this] { write(); }));
    buttons->addWidget(button(tr("Information"), tr("Information"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Tegnkoder"));
    }));
    buttons->addWidget(button(tr("Luk Tegnkoder"), tr("Luk boksen"), [this] { close(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categories);
    layout->addWidget(m_list, 1);
    layout->addLayout(opts);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    layout->addLayout(swap);
    layout->addWidget(m_status);
    // blandet.txt is the category shown at start.
    loadCategory(QStringLiteral("blandet.txt"));
}

bool Ttegnkodeform::loadCategory(const QString& file) {
    // The file is looked up under programdir + "Dir/Unicode/". If loading fails, the list is left
    // as it was and false is returned.
    if (!m_codes.load(m_host.workspace.programdir() + QStringLiteral("Dir/Unicode/") + file))
        return false;
    m_list->clear();
    m_list->addItems(m_codes.entries());
    return true;
}

void Ttegnkodeform::choose(int entry) {
    // The row is set only when it differs, and the text is rebuilt either way.
    if (m_list->currentRow() != entry)
        m_list->setCurrentRow(entry);
    rebuild();
}

void Ttegnkodeform::rebuild() {
    const int n = m_list->currentRow();
    // No selected entry means there is nothing to build.
    if (n < 0)
        return;
    QString message;
    const QString text =
        m_codes.textFor(n, m_options.at(0)->isChecked(), m_options.at(1)->isChecked(), &message);
    // A message from textFor means no usable text, so the field is cleared and the message is
    // shown.
    if (!message.isEmpty()) {
        m_text->clear();
        m_host.prompter.inform(message);
        return;
    }
    m_text->setText(text);
}

void Ttegnkodeform::write() {
    if (!m_host.bindActive())
        return;
    // The field's current text is written, including any hand edits, and the third option says
    // whether the cursor moves to a new line.
    CharCodes::write(m_host.infotag, m_text->text(), m_options.at(2)->isChecked());
}

void Ttegnkodeform::saveSettings() {
    m_codes.top = y();
    m_codes.left = x();
    m_codes.writeSettings(m_settings);
}
