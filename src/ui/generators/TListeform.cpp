/*
 * Builds the list generator box: a list type choice, digit-only item counts for the list and its
 * optgroup, and options for only the chosen list code and for style code, all backed by a ListBox
 * loaded from the settings file. Each write command checks the host's active binding and copies
 * the widgets into the box with take(). It then runs the box's write and passes the returned
 * message to report(), which also shows the counts the box holds afterwards. refreshEnabled ties
 * the three writing buttons to whether an editor is open.
 */
#include "ui/generators/TListeform.h"

#include "core/shell/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TListeform::TListeform(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Liste"), parent), m_host(std::move(host)), m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("TListeform"));
    m_box.readSettings(m_settings);
    placeAt(m_box.top, m_box.left);
    // One validator, owned by the form, serves both count fields: up to nine digits or empty.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);
    m_type = new QComboBox(this);
    m_type->addItems(ListBox::typeCaptions());
    m_type->setCurrentIndex(m_box.type);
    auto field = [&](const QString& value) {
        auto* f = new QLineEdit(value, this);
        f->setValidator(digits);
        f->setMaximumWidth(70);
        return f;
    };
    m_items = field(m_box.items);
    m_optItems = field(m_box.optgroupItems);
    // The "<" buttons empty their field and give it focus.
    auto clear = [this](QLineEdit* f) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("<"));
        connect(b, &QToolButton::clicked, f, [f] {
            f->clear();
            f->setFocus();
        });
        return b;
    };
    m_only = new QCheckBox(tr("Kun valgte liste-kode"), this);
    m_only->setChecked(m_box.onlyChosen);
    m_style = new QCheckBox(tr("Medtag style-kode"), this);
    m_style->setChecked(m_box.styleCode);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Listetype"), this), 0, 0);
    grid->addWidget(m_type, 0, 1, 1, 2);
    grid->addWidget(infoButton(tr("Information"),
                               [this] {
                                   m_host.showHelp(QStringLiteral("Html5"),
                                                   ListBox::typeElement(m_type->currentIndex()));
                               }),
                    0, 3);
    grid->addWidget(new QLabel(tr("Antal punkter"), this), 1, 0);
    grid->addWidget(m_items, 1, 1);
    grid->addWidget(clear(m_items), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("optgroup: ") + tr("Antal punkter"), this), 2, 0);
    grid->addWidget(m_optItems, 2, 1);
    grid->addWidget(clear(m_optItems), 2, 2);
    grid->addWidget(
        infoButton(QStringLiteral("optgroup"),
                   [this] { m_host.showHelp(QStringLiteral("Html5"), QStringLiteral("optgroup")); }),
        2, 3);
    grid->addWidget(m_only, 3, 0, 1, 3);
    grid->addWidget(m_style, 4, 0, 1, 3);

    // Only these three buttons are kept, since they are the ones refreshEnabled switches;
    // Information and close stay usable.
    m_docButtons = {
        button(tr("Udskriv liste"), tr("Udskriv liste"), [this] { writeList(); }),
        button(tr("Udskriv optgroup"), tr("Udskriv optgroup"), [this] { writeOptgroup(); }),
        button(tr("Udskriv css"), tr("Udskriv css"), [this] { writeCss(); }),
    };
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : m_docButtons)
        buttons->addWidget(b);
    buttons->addWidget(button(tr("Information"), tr("Information"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Liste"));
    }));
    buttons->addWidget(button(tr("Luk listeboksen"), tr("Luk listeboksen"), [this] { close(); }));
    refreshEnabled();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
}

void TListeform::refreshEnabled() {
    // An unset activeEditor callback is treated like one that reports no open editor.
    const bool open = m_host.activeEditor && m_host.activeEditor();
    for (QPushButton* b : m_docButtons)
        b->setEnabled(open);
}

void TListeform::take() {
    m_box.type = m_type->currentIndex();
    m_box.items = m_items->text();
    m_box.optgroupItems = m_optItems->text();
    m_box.onlyChosen = m_only->isChecked();
    m_box.styleCode = m_style->isChecked();
}

void TListeform::report(const QString& message) {
    // Shows the counts from the box again, since the write may have changed them; only a nonempty
    // message goes to the prompter.
    m_items->setText(m_box.items);
    m_optItems->setText(m_box.optgroupItems);
    if (!message.isEmpty())
        m_host.prompter.inform(message);
}

void TListeform::writeList() {
    if (!m_host.bindActive())
        return;
    take();
    report(m_box.writeList(m_host.infotag));
}

void TListeform::writeOptgroup() {
    if (!m_host.bindActive())
        return;
    take();
    report(m_box.writeOptgroup(m_host.infotag));
}

void TListeform::writeCss() {
    if (!m_host.bindActive())
        return;
    take();
    report(m_box.writeCss(m_host.infotag));
}

void TListeform::saveSettings() {
    // take() runs first, so the settings hold what the widgets show and not only what the last
    // write used.
    take();
    m_box.top = y();
    m_box.left = x();
    m_box.writeSettings(m_settings);
}
