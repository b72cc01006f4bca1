/*
 * Builds the table generator box on a TableBox loaded from the settings file. Every text field and
 * checkbox is recorded in m_fields or m_checks with a pointer to the TableBox member it edits.
 * That lets take() and report() copy values both ways with one loop each instead of code per
 * widget. Each write command checks the host's active binding, takes the widgets into the box,
 * writes through the host's infotag and reports back the counts and any message. saveSettings
 * takes first, then stores the position and the settings.
 */
#include "ui/generators/TSkemaform.h"

#include "core/shell/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TSkemaform::TSkemaform(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Skema"), parent), m_host(std::move(host)), m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("TSkemaform"));
    m_box.readSettings(m_settings);
    placeAt(m_box.top, m_box.left);
    // Shared by every count field: up to nine digits or empty, so any count fits an int.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);
    auto helpButton = [this](const QString& structure, const QString& topic) {
        return infoButton(topic, [this, structure, topic] { m_host.showHelp(structure, topic); });
    };
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one grid row: a count field bound to *value, its clear button, an optional checkbox
    // bound to *tag and an optional help button, then moves on to the next row.
    auto count = [&](const QString& caption, QString* value, const QString& tagCaption, bool* tag,
                     const QString& topic) {
        auto* f = new QLineEdit(*value, this);
        // The caption is the object name, so field() finds a count field by its caption text.
        f->setObjectName(caption);
        f->setValidator(digits);
        f->setMaximumWidth(70);
        // Pointers into m_box stay valid because the box is a member and lives as long as the
        // form.
        m_fields.append({f, value});
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(f, row, 1);
        auto* clear = new QToolButton(this);
        clear->setText(QStringLiteral("<"));
        connect(clear, &QToolButton::clicked, f, [f] {
            f->clear();
            f->setFocus();
        });
        grid->addWidget(clear, row, 2);
        // A null tag pointer, as for the column count, leaves column 3 of that row empty.
        if (tag) {
            auto* c = new QCheckBox(tagCaption, this);
            c->setChecked(*tag);
            m_checks.append({c, tag});
            grid->addWidget(c, row, 3);
        }
        // An empty topic leaves out the help button.
        if (!topic.isEmpty())
            grid->addWidget(helpButton(QStringLiteral("Html5"), topic), row, 4);
        ++row;
    };
    count(tr("Antal kolonner"), &m_box.columns, {}, nullptr, QStringLiteral("td"));
    count(tr("Antal thead rækker"), &m_box.theadRows, tr("Medtag thead-tag"), &m_box.theadTag,
          QStringLiteral("thead"));
    count(tr("Antal tbody rækker"), &m_box.tbodyRows, tr("Medtag tbody-tag"), &m_box.tbodyTag,
          QStringLiteral("tbody"));
    count(tr("Antal tfoot rækker"), &m_box.tfootRows, tr("Medtag tfoot-tag"), &m_box.tfootTag,
          QStringLiteral("tfoot"));
    // Creates a checkbox bound to *value and registers it for take(); the caller places it.
    auto check = [&](const QString& caption, bool* value) {
        auto* c = new QCheckBox(caption, this);
        c->setChecked(*value);
        m_checks.append({c, value});
        return c;
    };
    grid->addWidget(check(tr("Medtag table class-attribut"), &m_box.tableClass), row, 0, 1, 4);
    // row++ places the help button on the current row and then advances the row.
    grid->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("class")), row++, 4);
    // The caption field has no validator, so it takes free text.
    auto* caption = new QLineEdit(m_box.caption, this);
    caption->setObjectName(QStringLiteral("caption"));
    m_fields.append({caption, &m_box.caption});
    grid->addWidget(new QLabel(QStringLiteral("caption"), this), row, 0);
    grid->addWidget(caption, row, 1, 1, 2);
    auto* clearCaption = new QToolButton(this);
    clearCaption->setText(QStringLiteral("<"));
    hint(clearCaption, tr("Klargør til ny tekst"));
    connect(clearCaption, &QToolButton::clicked, caption, [caption] {
        caption->clear();
        caption->setFocus();
    });
    grid->addWidget(clearCaption, row, 3);
    grid->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("caption")), row++, 4);

    auto* colgroup = new QGroupBox(QStringLiteral("colgroup"), this);
    auto* cg = new QGridLayout(colgroup);
    // The colgroup count is registered like the other fields, so take and report include it.
    auto* cols = new QLineEdit(m_box.colgroupColumns, colgroup);
    cols->setObjectName(QStringLiteral("colgroup"));
    cols->setValidator(digits);
    cols->setMaximumWidth(70);
    m_fields.append({cols, &m_box.colgroupColumns});
    cg->addWidget(new QLabel(tr("Antal kolonner"), colgroup), 0, 0);
    cg->addWidget(cols, 0, 1);
    auto* clearCols = new QToolButton(colgroup);
    clearCols->setText(QStringLiteral("<"));
    connect(clearCols, &QToolButton::clicked, cols, [cols] {
        cols->clear();
        cols->setFocus();
    });
    cg->addWidget(clearCols, 0, 2);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("colgroup")), 0, 3);
    cg->addWidget(check(tr("Medtag attribut span"), &m_box.colSpan), 1, 0, 1, 2);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("col")), 1, 3);
    cg->addWidget(check(tr("Medtag attribut style"), &m_box.colStyle), 2, 0, 1, 2);
    cg->addWidget(helpButton(QStringLiteral("Html5"), QStringLiteral("style")), 2, 3);
    cg->addWidget(check(tr("Medtag background-color"), &m_box.colBackground), 3, 0, 1, 2);
    cg->addWidget(helpButton(QStringLiteral("CSS"), QStringLiteral("background-color")), 3, 3);

    auto* options = new QGridLayout;
    options->addWidget(check(tr("Udskriv som tabelrække linjer"), &m_box.rowLines), 0, 0);
    // These info buttons show texts from TableBox in the prompter instead of opening help.
    options->addWidget(infoButton({}, [this] { m_host.prompter.inform(TableBox::rowLinesInfo()); }), 0, 1);
    options->addWidget(check(tr("Indfør celletekst"), &m_box.cellText), 1, 0);
    options->addWidget(infoButton({}, [this] { m_host.prompter.inform(TableBox::cellTextInfo()); }), 1, 1);
    options->addWidget(check(tr("Medtag style-kode"), &m_box.styleCode), 2, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(button(tr("Udskriv tabel"), tr("Udskriv tabel"), [this] { writeTable(); }));
    buttons->addWidget(button(tr("Udskriv css"), tr("Udskriv css"), [this] { writeCss(); }));
    buttons->addWidget(button(tr("Information"), tr("Information"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Skema"));
    }));
    buttons->addWidget(button(tr("Luk tabelboksen"), tr("Luk tabelboksen"), [this] { close(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(colgroup);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
}

QLineEdit* TSkemaform::field(const QString& name) const {
    // Returns nullptr when no line edit has that object name; a count field's name is its caption,
    // and the other two are "caption" and "colgroup".
    return findChild<QLineEdit*>(name);
}

void TSkemaform::take() {
    // Each checkbox and field is copied straight into the TableBox member it points at.
    for (const auto& [c, v] : m_checks)
        *v = c->isChecked();
    for (const auto& [f, v] : m_fields)
        *v = f->text();
}

void TSkemaform::report(const QString& message) {
    // The command may have normalised the counts.
    for (const auto& [f, v] : m_fields)
        if (f->text() != *v)
            f->setText(*v);
    // Only a nonempty message is shown.
    if (!message.isEmpty())
        m_host.prompter.inform(message);
}

void TSkemaform::writeTable() {
    // When bindActive() is false, nothing is taken or written.
    if (!m_host.bindActive())
        return;
    take();
    report(m_box.writeTable(m_host.infotag));
}

void TSkemaform::writeCss() {
    if (!m_host.bindActive())
        return;
    take();
    report(m_box.writeCss(m_host.infotag));
}

void TSkemaform::saveSettings() {
    // take() runs first, so edits not yet used by a write are stored too.
    take();
    m_box.top = y();
    m_box.left = x();
    m_box.writeSettings(m_settings);
}
