/*
 * Builds a tool window for a CSS class rule, a row of flex columns and a row of flex columns with
 * widths, and writes the chosen design into the document. Values move between the widgets and the
 * DesignBox in two directions: toFields copies the box into the widgets, and fromFields copies the
 * widgets back, together with the window position. Each output button copies the fields into the
 * box, asks the box for lines and an error message, and hands both to write(). write() refreshes
 * the widgets and then either shows the message or writes the lines. Settings go through the same
 * box, so a load is followed by toFields and a save is preceded by fromFields.
 */
#include "ui/css/Tdesignform.h"

#include "core/shell/Prompter.h"
#include "ui/common/PaletteButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Creates a narrow line edit for whole numbers. The validator accepts only digits, and because of
// the star it also accepts an empty field. The validator is parented to the edit, so it is deleted
// with it.
QLineEdit* digitField(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(80);
    return e;
}

} // namespace

Tdesignform::Tdesignform(const CssBoxContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setWindowTitle(tr("Design"));
    setObjectName(QStringLiteral("Tdesignform"));
    auto* lay = new QVBoxLayout(this);

    // Makes a "?" button that opens the information entry for a structure. structure and entry are
    // captured by value, so the strings passed here are still valid when the button is clicked
    // later.
    auto infoButton = [this](QWidget* parent, const QString& structure, const QString& entry) {
        auto* b = new QToolButton(parent);
        b->setText(QStringLiteral("?"));
        b->setToolTip(tr("Information: %1").arg(entry));
        connect(b, &QToolButton::clicked, this, [this, structure, entry] { m_ctx.info(structure, entry); });
        return b;
    };
    // Makes a "<" button that sets the given field to "0". The field is used as the connection's
    // context, so the connection ends if the field is deleted first.
    auto zeroButton = [this](QWidget* parent, QLineEdit* field) {
        auto* b = new QToolButton(parent);
        b->setText(QStringLiteral("<"));
        b->setToolTip(tr("Sæt værdi til 0"));
        connect(b, &QToolButton::clicked, field, [field] { field->setText(QStringLiteral("0")); });
        return b;
    };
    // Adds a colour line edit and its palette button to the given row and returns the edit. The
    // caller then passes that row to row() as its extra layout, so the colour comes before the
    // row's other widgets.
    auto colourField = [](QWidget* parent, QHBoxLayout* row) {
        auto* e = new QLineEdit(parent);
        e->setMaximumWidth(90);
        row->addWidget(e);
        row->addWidget(PaletteButton::attach(e));
        return e;
    };

    // The CSS rule.
    auto* css = new QGroupBox(tr("Css egenskaber"), this);
    auto* g = new QGridLayout(css);
    int r = 0;
    // Adds one grid row: the label goes in column 0, and column 1 gets a horizontal layout holding
    // the widgets followed by a stretch that keeps them packed to the left. When extra is given,
    // its widgets come first. r counts the rows, so rows appear in the order of the calls.
    auto row = [&](const QString& label, std::initializer_list<QWidget*> widgets,
                   QHBoxLayout* extra = nullptr) {
        g->addWidget(new QLabel(label, css), r, 0);
        auto* h = extra ? extra : new QHBoxLayout;
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, r++, 1);
    };
    {
        auto* h = new QHBoxLayout;
        m_bg = colourField(css, h);
        m_baggrund = new QCheckBox(tr("Baggrund"), css);
        // Background row: the colour edit and its palette button, then the "Baggrund" checkbox and
        // the information button.
        row(tr("background-color"), {m_baggrund, infoButton(css, "CSS", "background-color")}, h);
    }
    {
        auto* h = new QHBoxLayout;
        m_text = colourField(css, h);
        m_tekst = new QCheckBox(tr("Tekst"), css);
        m_tilpas = new QCheckBox(tr("Tilpas tekst til spaltebredde"), css);
        m_fordel = new QCheckBox(tr("Fordel mellemrum"), css);
        row(tr("color"), {m_tekst, m_tilpas, m_fordel, infoButton(css, "CSS", "color")}, h);
    }
    m_borderStyle = new QComboBox(css);
    m_borderStyle->addItems(DesignBox::borderStyles());
    m_ramme = new QCheckBox(tr("Ramme"), css);
    // The combo's index is what is stored in the box (borderStyle), so the order of
    // DesignBox::borderStyles() must stay the same as the saved indexes.
    row(tr("Stil"), {m_borderStyle, m_ramme, infoButton(css, "CSS", "border-style")});
    m_width = digitField(css);
    row(tr("Bredde"), {m_width, zeroButton(css, m_width), infoButton(css, "CSS", "border-width")});
    m_radius = digitField(css);
    row(tr("Hjørne radius"), {m_radius, zeroButton(css, m_radius), infoButton(css, "CSS", "border-radius")});
    {
        auto* h = new QHBoxLayout;
        m_borderColour = colourField(css, h);
        row(tr("border-color"), {infoButton(css, "CSS", "border-color")}, h);
    }
    m_lodret = digitField(css);
    m_vandret = digitField(css);
    m_skygge = new QCheckBox(tr("Skygge"), css);
    // The vertical and horizontal offsets share a single box-shadow information button and the
    // "Skygge" checkbox, which sit on the vertical offset's row.
    row(tr("Lodret"), {m_lodret, zeroButton(css, m_lodret), m_skygge, infoButton(css, "CSS", "box-shadow")});
    row(tr("Vandret"), {m_vandret, zeroButton(css, m_vandret)});
    {
        auto* h = new QHBoxLayout;
        m_shadowColour = colourField(css, h);
        // A row with no widgets of its own, only the shadow colour edit and palette from h.
        row(tr("Skyggefarve"), {}, h);
    }
    m_margin = new QLineEdit(css);
    m_margin->setMaximumWidth(80);
    m_padding = new QLineEdit(css);
    m_padding->setMaximumWidth(80);
    row(tr("Margin"), {m_margin, infoButton(css, "CSS", "margin")});
    row(tr("Padding"), {m_padding, infoButton(css, "CSS", "padding")});
    m_display = new QComboBox(css);
    // Stored as an index, like the border style, so the order of displays() matters.
    m_display->addItems(DesignBox::displays());
    row(tr("Display"), {m_display, infoButton(css, "CSS", "display")});
    m_name = new QLineEdit(css);
    auto* nameInfo = new QToolButton(css);
    nameInfo->setText(QStringLiteral("!"));
    // This button shows a fixed text about unique names instead of opening an information entry.
    connect(nameInfo, &QToolButton::clicked, this,
            [this] { m_ctx.prompter.inform(CssBoxContext::uniqueNameText()); });
    m_style = new QCheckBox(tr("Medtag style-kode"), css);
    row(tr("Navn"), {m_name, nameInfo, m_style});
    auto* writeCss = new QPushButton(tr("Udskriv css"), css);
    connect(writeCss, &QPushButton::clicked, this, &Tdesignform::udskrivCss);
    // The row has an empty label, which leaves column 0 blank under the labels above.
    row(QString(), {writeCss, infoButton(css, "Information", "Css egenskaber")});
    lay->addWidget(css);

    // Flex columns.
    auto* flex = new QGroupBox(tr("Flex spalter"), this);
    auto* fg = new QGridLayout(flex);
    m_flexContainer = new QLineEdit(flex);
    m_flexColumn = new QLineEdit(flex);
    m_flexColumns = digitField(flex);
    m_flexRows = digitField(flex);
    fg->addWidget(new QLabel(tr("Kontainer"), flex), 0, 0);
    fg->addWidget(m_flexContainer, 0, 1);
    fg->addWidget(new QLabel(tr("Bokse"), flex), 0, 2);
    fg->addWidget(m_flexColumn, 0, 3);
    fg->addWidget(new QLabel(tr("Antal spalter"), flex), 1, 0);
    fg->addWidget(m_flexColumns, 1, 1);
    fg->addWidget(new QLabel(tr("Antal rækker"), flex), 1, 2);
    fg->addWidget(m_flexRows, 1, 3);
    auto* writeFlex = new QPushButton(tr("Udskriv flex-spalter"), flex);
    connect(writeFlex, &QPushButton::clicked, this, &Tdesignform::udskrivFlex);
    // The output button spans columns 0 and 1 of row 2, and the information button goes in column
    // 2.
    fg->addWidget(writeFlex, 2, 0, 1, 2);
    fg->addWidget(infoButton(flex, "Information", "Flex spalter"), 2, 2);
    lay->addWidget(flex);

    // Columns with width.
    auto* wide = new QGroupBox(tr("Flex spalter med bredde"), this);
    auto* wg = new QGridLayout(wide);
    m_widthClass = new QLineEdit(wide);
    m_rowWidth = digitField(wide);
    m_height = digitField(wide);
    m_widthColumns = digitField(wide);
    m_widthRows = digitField(wide);
    m_egentlig = new QLineEdit(wide);
    // Read only: it only shows the width computed from the row width; see the connection below.
    m_egentlig->setReadOnly(true);
    m_min = new QCheckBox(tr("Medtag min-width stylekode"), wide);
    m_max = new QCheckBox(tr("Medtag max-width stylekode"), wide);
    wg->addWidget(new QLabel(tr("Class"), wide), 0, 0);
    wg->addWidget(m_widthClass, 0, 1);
    wg->addWidget(new QLabel(tr("Bredde"), wide), 0, 2);
    wg->addWidget(m_rowWidth, 0, 3);
    wg->addWidget(new QLabel(tr("Højde"), wide), 1, 0);
    wg->addWidget(m_height, 1, 1);
    wg->addWidget(new QLabel(tr("Egentlig bredde"), wide), 1, 2);
    wg->addWidget(m_egentlig, 1, 3);
    wg->addWidget(new QLabel(tr("Antal spalter"), wide), 2, 0);
    wg->addWidget(m_widthColumns, 2, 1);
    wg->addWidget(new QLabel(tr("Antal rækker"), wide), 2, 2);
    wg->addWidget(m_widthRows, 2, 3);
    wg->addWidget(m_min, 3, 0, 1, 2);
    wg->addWidget(m_max, 3, 2, 1, 2);
    auto* writeWide = new QPushButton(tr("Udskriv flex-spalter med bredde"), wide);
    connect(writeWide, &QPushButton::clicked, this, &Tdesignform::udskrivFlexBredde);
    wg->addWidget(writeWide, 4, 0, 1, 2);
    wg->addWidget(infoButton(wide, "Information", "Flex spalter med bredde"), 4, 2);
    lay->addWidget(wide);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(infoButton(this, "Information", "Layout"));
    bottom->addStretch(1);
    auto* close = new QPushButton(tr("Luk designboksen"), this);
    // Closing only hides the window, so the widgets and their values remain for the next show and
    // for saveSettings.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    bottom->addWidget(close);
    lay->addLayout(bottom);

    // Editing the row width or the height shows the real width.
    for (QLineEdit* e : {m_rowWidth, m_height})
        connect(e, &QLineEdit::textEdited, this, [this] {
            m_box.rowWidth = m_rowWidth->text();
            const QString w = m_box.egentligBredde();
            if (!w.isEmpty())
                m_egentlig->setText(w);
        });
    // Fills the widgets from the box's current values.
    toFields();
}

// Copies every value of the box into its widget. Combo boxes take the stored indexes directly. The
// window position is not applied here; readSettings moves the window itself.
void Tdesignform::toFields() {
    m_loading = true;
    const DesignBox& b = m_box;
    m_bg->setText(b.background);
    m_text->setText(b.textColour);
    m_radius->setText(b.radius);
    m_width->setText(b.borderWidth);
    m_borderColour->setText(b.borderColour);
    m_lodret->setText(b.lodret);
    m_vandret->setText(b.vandret);
    m_shadowColour->setText(b.shadowColour);
    m_margin->setText(b.margin);
    m_padding->setText(b.padding);
    m_name->setText(b.name);
    m_flexContainer->setText(b.flexContainer);
    m_flexColumn->setText(b.flexColumn);
    m_flexColumns->setText(b.flexColumns);
    m_flexRows->setText(b.flexRows);
    m_widthClass->setText(b.widthClass);
    m_rowWidth->setText(b.rowWidth);
    m_height->setText(b.height);
    m_widthColumns->setText(b.widthColumns);
    m_widthRows->setText(b.widthRows);
    m_tilpas->setChecked(b.tilpas);
    m_fordel->setChecked(b.fordel);
    m_baggrund->setChecked(b.baggrund);
    m_tekst->setChecked(b.tekst);
    m_ramme->setChecked(b.ramme);
    m_skygge->setChecked(b.skygge);
    m_style->setChecked(b.styleKode);
    m_min->setChecked(b.minWidth);
    m_max->setChecked(b.maxWidth);
    // An index outside the combo's range leaves it with no current item, and currentIndex() then
    // gives -1 on the next fromFields.
    m_borderStyle->setCurrentIndex(b.borderStyle);
    m_display->setCurrentIndex(b.display);
    m_loading = false;
}

// The reverse of toFields. It must run before the box builds lines or saves, so that edits the
// user made are included.
void Tdesignform::fromFields() {
    DesignBox& b = m_box;
    b.background = m_bg->text();
    b.textColour = m_text->text();
    b.radius = m_radius->text();
    b.borderWidth = m_width->text();
    b.borderColour = m_borderColour->text();
    b.lodret = m_lodret->text();
    b.vandret = m_vandret->text();
    b.shadowColour = m_shadowColour->text();
    b.margin = m_margin->text();
    b.padding = m_padding->text();
    b.name = m_name->text();
    b.flexContainer = m_flexContainer->text();
    b.flexColumn = m_flexColumn->text();
    b.flexColumns = m_flexColumns->text();
    b.flexRows = m_flexRows->text();
    b.widthClass = m_widthClass->text();
    b.rowWidth = m_rowWidth->text();
    b.height = m_height->text();
    b.widthColumns = m_widthColumns->text();
    b.widthRows = m_widthRows->text();
    b.tilpas = m_tilpas->isChecked();
    b.fordel = m_fordel->isChecked();
    b.baggrund = m_baggrund->isChecked();
    b.tekst = m_tekst->isChecked();
    b.ramme = m_ramme->isChecked();
    b.skygge = m_skygge->isChecked();
    b.styleKode = m_style->isChecked();
    b.minWidth = m_min->isChecked();
    b.maxWidth = m_max->isChecked();
    b.borderStyle = m_borderStyle->currentIndex();
    b.display = m_display->currentIndex();
    // The window position is recorded here, so saveSettings stores where the window is at that
    // moment.
    b.top = y();
    b.left = x();
}

// Runs after the box has built lines and possibly an error message. A non-empty message is shown
// and nothing is written. Otherwise the lines go into the document through infotag, and
// lastWithoutBreak is passed on unchanged.
void Tdesignform::write(const QStringList& lines, const QString& message, bool lastWithoutBreak) {
    // Runs before the message check, so the widgets show the box's values even when nothing is
    // written.
    toFields(); // counts of 0 became 1
    if (!message.isEmpty()) {
        m_ctx.prompter.inform(message);
        return;
    }
    DesignBox::write(m_ctx.infotag, lines, lastWithoutBreak);
}

// If the context reports no writer, the fields are not even read. For the CSS rule, the "Medtag
// style-kode" choice decides lastWithoutBreak.
void Tdesignform::udskrivCss() {
    if (!m_ctx.writer())
        return;
    fromFields();
    QString message;
    const QStringList lines = m_box.cssLines(&message);
    write(lines, message, m_box.styleKode);
}

// Flex columns: the same sequence as udskrivCss, but the last line is always written with its
// break.
void Tdesignform::udskrivFlex() {
    if (!m_ctx.writer())
        return;
    fromFields();
    QString message;
    const QStringList lines = m_box.flexLines(&message);
    write(lines, message, false);
}

// Flex columns with width: the same sequence, with the lines coming from flexBreddeLines.
void Tdesignform::udskrivFlexBredde() {
    if (!m_ctx.writer())
        return;
    fromFields();
    QString message;
    const QStringList lines = m_box.flexBreddeLines(&message);
    write(lines, message, false);
}

// Loads the box from path, shows its values and then restores the window at the saved left and
// top.
void Tdesignform::readSettings(const QString& path) {
    m_box.load(path);
    toFields();
    move(m_box.left, m_box.top);
}

// Reads the widgets and the current position into the box before saving, so the file matches what
// is on screen.
void Tdesignform::saveSettings(const QString& path) {
    fromFields();
    m_box.save(path);
}
