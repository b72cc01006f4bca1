/*
 * Builds a tool window where a text is styled with a font, size, colour, weight, slant and an HTML
 * element, and then written into the document. The font list and size combo sit on the left and
 * right of a splitter. Every control change calls updatePreview, which copies the widgets into the
 * FontBox via fromFields, restyles the text edit and, once the window has been shown, writes the
 * element to a temporary HTML page that the embedded view loads. The page view and its temporary
 * folder are made on the first show. readSettings and saveSettings also keep the geometry and the
 * splitter width, and m_loading stops previews while the widgets are being filled.
 */
#include "ui/css/Tfontform.h"

#include "core/common/ColorRule.h"
#include "core/common/WebText.h"
#include "core/shell/TextFile.h"
#include "ui/common/PaletteButton.h"
#include "ui/editor/TFontSizeComboBox.h"
#include "ui/structures/InfoPageView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

Tfontform::Tfontform(const CssBoxContext& ctx, const QStringList& fonts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setWindowTitle(tr("Tekstboksen"));
    setObjectName(QStringLiteral("Tfontform"));
    auto* lay = new QVBoxLayout(this);
    m_split = new QSplitter(Qt::Horizontal, this);
    m_fonts = new QListWidget(m_split);
    m_fonts->setToolTip(tr("Vælg font"));
    // The fonts are sorted case-insensitively for display. The caller's list is not changed.
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    m_fonts->addItems(sorted);

    auto* right = new QWidget(m_split);
    auto* g = new QGridLayout(right);
    m_size = new TFontSizeComboBox(right);
    m_size->setToolTip(tr("Vælg font-størrelse"));
    g->addWidget(new QLabel(tr("Størrelse"), right), 0, 0);
    g->addWidget(m_size, 0, 1);
    auto* colourRow = new QHBoxLayout;
    m_colour = new QLineEdit(right);
    m_colour->setMaximumWidth(90);
    m_colour->setToolTip(tr("font-color. Kan indføres manuelt eller vælges fra farveboksen."));
    // The palette button is attached to the colour edit and is also kept in m_palette so its
    // tooltip can be set.
    m_palette = PaletteButton::attach(m_colour, PaletteButton::Prefix::Always);
    m_palette->setToolTip(tr("Farveboks: font-color"));
    colourRow->addWidget(m_colour);
    colourRow->addWidget(m_palette);
    colourRow->addStretch(1);
    g->addWidget(new QLabel(tr("Farve"), right), 1, 0);
    g->addLayout(colourRow, 1, 1);
    m_bold = new QCheckBox(tr("font-weight: bold"), right);
    m_italic = new QCheckBox(tr("font-style: italic"), right);
    g->addWidget(m_bold, 2, 0, 1, 2);
    g->addWidget(m_italic, 3, 0, 1, 2);
    m_kode = new QComboBox(right);
    m_kode->addItems(FontBox::kodes());
    g->addWidget(new QLabel(tr("Html kode"), right), 4, 0);
    g->addWidget(m_kode, 4, 1);
    m_style = new QCheckBox(tr("Medtag style"), right);
    m_family = new QCheckBox(tr("font-family"), right);
    m_sizeOn = new QCheckBox(tr("font-size"), right);
    m_colourOn = new QCheckBox(tr("color"), right);
    g->addWidget(m_style, 5, 0, 1, 2);
    auto* inc = new QHBoxLayout;
    inc->addWidget(m_family);
    inc->addWidget(m_sizeOn);
    inc->addWidget(m_colourOn);
    g->addLayout(inc, 6, 0, 1, 2);
    m_text = new QPlainTextEdit(right);
    m_text->setPlainText(QStringLiteral("Eksempel"));
    m_text->setToolTip(tr("Indfør teksten, der skal placeres i valgte html-kode"));
    g->addWidget(m_text, 7, 0, 1, 2);
    g->setRowStretch(7, 1);
    m_split->addWidget(m_fonts);
    m_split->addWidget(right);
    lay->addWidget(m_split, 1);

    auto* bottom = new QHBoxLayout;
    auto* write = new QPushButton(tr("Udskriv"), this);
    write->setToolTip(tr("Udskriv teksten med valgte egenskaber"));
    connect(write, &QPushButton::clicked, this, &Tfontform::udskriv);
    auto* info = new QToolButton(this);
    info->setText(QStringLiteral("?"));
    info->setToolTip(tr("Information: Tekstboksen"));
    connect(info, &QToolButton::clicked, this,
            [this] { m_ctx.info(QStringLiteral("Information"), QStringLiteral("Tekstboksen")); });
    auto* close = new QPushButton(tr("Luk"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    bottom->addWidget(write);
    bottom->addWidget(info);
    bottom->addStretch(1);
    bottom->addWidget(close);
    lay->addLayout(bottom);

    // While readSettings is filling the widgets, a change of list item must not run chooseFont,
    // which could replace the size that is about to be restored.
    connect(m_fonts, &QListWidget::currentTextChanged, this, [this](const QString& f) {
        if (!m_loading)
            chooseFont(f);
    });
    connect(m_size, &QComboBox::currentTextChanged, this, [this] { updatePreview(); });
    connect(m_colour, &QLineEdit::textChanged, this, [this] { updatePreview(); });
    for (QCheckBox* c : {m_bold, m_italic, m_style, m_family, m_sizeOn, m_colourOn})
        connect(c, &QCheckBox::toggled, this, [this] { updatePreview(); });
    connect(m_kode, &QComboBox::currentIndexChanged, this, [this] { updatePreview(); });
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { updatePreview(); });
    // An empty path skips loading, so this only pushes the box's defaults into the widgets and
    // picks a font that exists in the list.
    readSettings(QString());
    resize(640, 420);
}

Tfontform::~Tfontform() = default;

void Tfontform::chooseFont(const QString& family) {
    // The size is kept when the new font offers it, else the list's first size is taken.
    const QString keep = m_size->currentText();
    m_size->setFontName(family);
    // The size is only reset when the new font does not list it and the list has at least one
    // size. An empty size list leaves the combo as it is.
    if (m_size->findText(keep) < 0 && m_size->count() > 0)
        m_size->setCurrentIndex(0);
    updatePreview();
}

// Does nothing during loading, so half-filled widgets never overwrite the box. With no current
// font item, the stored font name is kept. A size of 0 is ignored, so an empty or unparsable size
// keeps the previous one.
void Tfontform::fromFields() {
    if (m_loading)
        return;
    if (QListWidgetItem* i = m_fonts->currentItem())
        m_box.fontName = i->text();
    if (const int s = m_size->size())
        m_box.fontSize = s;
    m_box.colour = m_colour->text();
    m_box.bold = m_bold->isChecked();
    m_box.italic = m_italic->isChecked();
    m_box.kode = m_kode->currentIndex();
    m_box.medtagStyle = m_style->isChecked();
    m_box.family = m_family->isChecked();
    m_box.size = m_sizeOn->isChecked();
    m_box.color = m_colourOn->isChecked();
}

void Tfontform::updatePreview() {
    if (m_loading)
        return;
    fromFields();
    // The text edit itself shows the text in the chosen font, size, weight, slant and colour, even
    // before the page view exists.
    QFont f(m_box.fontName);
    f.setPointSize(m_box.fontSize);
    f.setBold(m_box.bold);
    f.setItalic(m_box.italic);
    m_text->setFont(f);
    QColor c(Qt::black);
    ColorRule::parse(m_box.colour, &c);
    QPalette p = m_text->palette();
    p.setColor(QPalette::Text, c);
    m_text->setPalette(p);
    // The HTML page is written only when the view exists and the window is visible. The view and
    // its folder are created together in showEvent, so pageFile() is not empty here.
    if (!m_view || !isVisible())
        return;
    // The element as it would be written, in a page of its own (read only from this folder).
    const QString html =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n") +
        m_box.element(m_text->toPlainText()) + QStringLiteral("\n</body></html>\n");
    // The view navigates only after the file was written, so a failed write leaves the previous
    // page on show.
    if (TextFile::write(pageFile(), html.toUtf8()))
        m_view->navigate(QUrl::fromLocalFile(pageFile()));
}

QString Tfontform::pageFile() const {
    // Empty until the temporary folder exists, which happens on the first show.
    return m_pageDir ? m_pageDir->filePath(QStringLiteral("tekstboks.html")) : QString();
}

void Tfontform::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // On the first show the window is centred on its screen, unless readSettings already restored
    // a saved geometry and set m_placed.
    if (!m_placed) {
        m_placed = true;
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    if (!m_view) {
        // Created on first show: the browser is heavy, and most sessions never open this box.
        m_pageDir = std::make_unique<QTemporaryDir>();
        m_view = InfoPageView::create(this);
        m_view->setMinimumHeight(120);
        // Index 1 puts the view between the splitter (index 0) and the button row.
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_view);
    }
    // The window is visible at this point, so the page preview is written as well.
    updatePreview();
}

void Tfontform::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Emitted on every hide, whether it comes from the Luk button or from the window being closed.
    emit closed();
}

// Nothing is written when the context reports no writer. Otherwise the current widgets are copied
// in and the element for the typed text is written through infotag.
void Tfontform::udskriv() {
    if (!m_ctx.writer())
        return;
    fromFields();
    m_box.write(m_ctx.infotag, m_text->toPlainText());
}

void Tfontform::readSettings(const QString& path) {
    if (!path.isEmpty())
        m_box.load(path);
    m_loading = true;
    // Verdana is not on every desktop: the desktop's sans family stands in.
    QString family = m_box.fontName;
    // MatchFixedString compares case-insensitively. If the saved family is missing, the desktop's
    // default sans family is used when it is in the list, else the first list item. If the list is
    // empty, the saved name is kept.
    if (m_fonts->findItems(family, Qt::MatchFixedString).isEmpty()) {
        const QString sans = QFont(QStringLiteral("Sans Serif")).defaultFamily();
        const auto found = m_fonts->findItems(sans, Qt::MatchFixedString);
        family = !found.isEmpty() ? sans : m_fonts->count() ? m_fonts->item(0)->text() : family;
    }
    m_box.fontName = family;
    if (const auto found = m_fonts->findItems(family, Qt::MatchFixedString); !found.isEmpty())
        m_fonts->setCurrentItem(found.first());
    m_size->setFontName(family);
    // A size the font lists is selected. Any other size is typed into the combo as edit text.
    const int idx = m_size->findText(QString::number(m_box.fontSize));
    if (idx >= 0)
        m_size->setCurrentIndex(idx);
    else
        m_size->setEditText(QString::number(m_box.fontSize));
    m_colour->setText(m_box.colour);
    m_bold->setChecked(m_box.bold);
    m_italic->setChecked(m_box.italic);
    m_kode->setCurrentIndex(m_box.kode);
    m_style->setChecked(m_box.medtagStyle);
    m_family->setChecked(m_box.family);
    m_sizeOn->setChecked(m_box.size);
    m_colourOn->setChecked(m_box.color);
    // A saved geometry is used only when its position is not negative and both sides exceed 100,
    // and each side is capped at 4000. For example, 700 by 5000 becomes 700 by 4000.
    if (m_box.top >= 0 && m_box.left >= 0 && m_box.width > 100 && m_box.height > 100) {
        setGeometry(m_box.left, m_box.top, std::min(m_box.width, 4000), std::min(m_box.height, 4000));
        m_placed = true;
    }
    if (m_box.listWidth > 0)
        m_split->setSizes({m_box.listWidth, std::max(width() - m_box.listWidth, 100)});
    m_loading = false;
    updatePreview();
}

void Tfontform::saveSettings(const QString& path) {
    fromFields();
    // The geometry is stored only after the window has been placed by a show or a restore, so an
    // unplaced window keeps the previous values.
    if (m_placed) {
        const QRect g = geometry();
        m_box.top = g.top();
        m_box.left = g.left();
        m_box.height = g.height();
        m_box.width = g.width();
    }
    // value(0) gives 0 if the splitter reports no sizes, and readSettings ignores a list width of
    // 0.
    m_box.listWidth = m_split->sizes().value(0);
    m_box.save(path);
}
