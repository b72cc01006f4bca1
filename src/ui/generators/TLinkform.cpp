/*
 * Builds the link generator box: radio buttons for the link kind, checkboxes for surrounding tags,
 * fields for link, text and count, and target and style options, all around a LinkBox that holds
 * the state. The constructor reads the settings file and places the box at the stored position.
 * Each write command first checks the host's active binding. It then lets take() copy every widget
 * into the LinkBox, and the LinkBox writes through the host's infotag. saveSettings stores the
 * window position and writes the box to the settings file.
 */
#include "ui/generators/TLinkform.h"

#include "core/shell/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TLinkform::TLinkform(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Links"), parent), m_host(std::move(host)), m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("TLinkform"));
    m_box.readSettings(m_settings);
    placeAt(m_box.top, m_box.left);
    // Every help button opens the "Html5" help on its own topic; the topic is captured by value,
    // so each button keeps its own.
    auto help = [this](const QString& topic) {
        return infoButton(topic, [this, topic] { m_host.showHelp(QStringLiteral("Html5"), topic); });
    };

    auto* kinds = new QGroupBox(tr("Linktype"), this);
    auto* kl = new QGridLayout(kinds);
    // kindTopics is indexed in step with LinkBox::kindCaptions, so radio i gets help topic i.
    const QStringList kindTopics{QStringLiteral("name"), QStringLiteral("href"), QStringLiteral("br"),
                                 QStringLiteral("link"), QStringLiteral("script")};
    const QStringList captions = LinkBox::kindCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions.at(i), kinds);
        // Only the radio whose index equals the stored kind starts checked; the radios share one
        // group box, so Qt keeps at most one of them checked.
        r->setChecked(i == m_box.kind);
        m_kinds << r;
        kl->addWidget(r, i, 0);
        kl->addWidget(help(kindTopics.at(i)), i, 1);
    }

    auto* tags = new QGroupBox(tr("Omgivende tags"), this);
    auto* tg = new QGridLayout(tags);
    const QStringList names = LinkBox::tagNames();
    // Checkbox i stands for bit i of LinkBox::tags, as take() builds it; each tag's own name is
    // also its help topic.
    for (int i = 0; i < names.size(); ++i) {
        auto* c = new QCheckBox(names.at(i), tags);
        m_tags << c;
        tg->addWidget(c, i, 0);
        tg->addWidget(help(names.at(i)), i, 1);
    }
    auto* none = new QPushButton(tr("Ingen omgivende tags"), tags);
    none->setAutoDefault(false);
    connect(none, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : m_tags)
            c->setChecked(false);
    });
    // The reset button spans both columns in the row below the last tag.
    tg->addWidget(none, int(names.size()), 0, 1, 2);

    // Makes a "<" button that puts a fixed value back into the field and focuses it: empty for
    // link and text, "1" for the count.
    auto clearButton = [this](QLineEdit* f, const QString& value) {
        auto* b = new QToolButton(this);
        b->setText(QStringLiteral("<"));
        connect(b, &QToolButton::clicked, f, [f, value] {
            f->setText(value);
            f->setFocus();
        });
        return b;
    };
    m_link = new QLineEdit(this);
    m_link->setObjectName(QStringLiteral("Link"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Tekst"));
    m_count = new QLineEdit(m_box.count, this);
    // Allows up to nine digits or an empty field, so any accepted count is at most 999999999 and
    // fits in an int.
    m_count->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    m_count->setMaximumWidth(70);
    m_target = new QCheckBox(tr("Medtag target"), this);
    m_targetValue = new QComboBox(this);
    m_targetValue->addItems(LinkBox::targetValues());
    m_style = new QCheckBox(tr("Medtag style-kode"), this);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Link"), this), 0, 0);
    fields->addWidget(m_link, 0, 1);
    fields->addWidget(clearButton(m_link, {}), 0, 2);
    fields->addWidget(new QLabel(tr("Tekst"), this), 1, 0);
    fields->addWidget(m_text, 1, 1);
    fields->addWidget(clearButton(m_text, {}), 1, 2);
    fields->addWidget(new QLabel(tr("Antal a-koder"), this), 2, 0);
    fields->addWidget(m_count, 2, 1);
    fields->addWidget(clearButton(m_count, QStringLiteral("1")), 2, 2);
    fields->addWidget(m_target, 3, 0);
    fields->addWidget(m_targetValue, 3, 1);
    fields->addWidget(help(QStringLiteral("target")), 3, 2);
    fields->addWidget(m_style, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(tr("Udskriv links"), tr("Udskriv links"), [this] { writeLinks(); }));
    buttons->addWidget(button(tr("Udskriv css"), tr("Udskriv css"), [this] { writeCss(); }));
    buttons->addWidget(button(tr("Information"), tr("Information"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Links"));
    }));
    buttons->addWidget(button(tr("Luk Linkboksen"), tr("Luk Linkboksen"), [this] { close(); }));

    auto* top = new QHBoxLayout;
    top->addWidget(kinds);
    top->addWidget(tags);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
}

void TLinkform::take() {
    // If no radio is checked, m_box.kind keeps its previous value.
    for (int i = 0; i < m_kinds.size(); ++i)
        if (m_kinds.at(i)->isChecked())
            m_box.kind = i;
    // The mask is rebuilt from zero each time: with checkboxes 0 and 2 ticked, tags becomes 1 | 4
    // = 5.
    m_box.tags = 0;
    for (int i = 0; i < m_tags.size(); ++i)
        if (m_tags.at(i)->isChecked())
            m_box.tags |= 1u << i;
    m_box.link = m_link->text();
    m_box.text = m_text->text();
    m_box.count = m_count->text();
    m_box.withTarget = m_target->isChecked();
    m_box.target = m_targetValue->currentText();
    m_box.styleCode = m_style->isChecked();
}

void TLinkform::writeLinks() {
    // When bindActive() is false, nothing is taken or written.
    if (!m_host.bindActive())
        return;
    take();
    const QString message = m_box.writeLinks(m_host.infotag);
    // The count is reloaded from the box after writing, so whatever count the box leaves there
    // replaces what was typed.
    m_count->setText(m_box.count);
    if (!message.isEmpty())
        m_host.prompter.inform(message);
}

void TLinkform::writeCss() {
    if (!m_host.bindActive())
        return;
    take();
    m_box.writeCss(m_host.infotag);
}

// Unlike the write commands, no take() runs here, so the file gets the box as the last command
// left it, plus the current position.
void TLinkform::saveSettings() {
    m_box.top = y();
    m_box.left = x();
    m_box.writeSettings(m_settings);
}
