/*
 * Builds the side panel that formats the selection of a QTextEdit and shows the format at the
 * caret. Every control ends in applyFontName, applySize or applyColor, each of which merges a
 * one-property QTextCharFormat into the editor's current format, so the selection's other
 * properties are kept. The size box is refilled for each font family through
 * TFontSizeComboBox::sizesFor, and applySize accepts only sizes that box lists, so the box must be
 * filled for a font before a size is applied to it. follow reads the caret's format back into the
 * controls and is first called at the end of the constructor.
 */
#include "ui/editor/FontSidePanel.h"

#include "ui/editor/TFontSizeComboBox.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

FontSidePanel::FontSidePanel(QTextEdit* editor, const QStringList& fonts, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(new QLabel(tr("Skrifttype"), this));
    m_fontBox = new QComboBox(this);
    // The font names are sorted without regard to case; the size box stays empty until follow
    // fills it.
    QStringList sorted = fonts;
    sorted.sort(Qt::CaseInsensitive);
    m_fontBox->addItems(sorted);
    lay->addWidget(m_fontBox);
    lay->addWidget(new QLabel(tr("Størrelse"), this));
    m_sizeBox = new QComboBox(this);
    lay->addWidget(m_sizeBox);

    auto* sizeGrid = new QGridLayout;
    const int buttonSizes[] = {10, 12, 14, 16, 18, 20, 24, 36};
    // Eight buttons in rows of four: i / 4 is the row and i % 4 the column, so 14 (i = 2) sits in
    // row 0, column 2. They go through applySize, so a size the current font's box lacks does
    // nothing.
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::number(buttonSizes[i]));
        b->setToolTip(tr("Skriftstørrelse %1").arg(buttonSizes[i]));
        connect(b, &QToolButton::clicked, this, [this, s = buttonSizes[i]] { applySize(s); });
        sizeGrid->addWidget(b, i / 4, i % 4);
    }
    lay->addLayout(sizeGrid);

    auto* fontsButton = new QToolButton(this);
    fontsButton->setText(tr("Skrifttyper"));
    fontsButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(fontsButton);
    // These names are offered whether or not the system has the font; applyFontName adds a name
    // the font box lacks.
    for (const char* f : {"Arial", "Courier New", "Georgia", "Lucida Calligraphy", "Lucida Console",
                          "Segoe Print", "Tahoma", "Verdana"}) {
        const QString name = QString::fromLatin1(f);
        menu->addAction(name, this, [this, name] { applyFontName(name); });
    }
    fontsButton->setMenu(menu);
    lay->addWidget(fontsButton);

    lay->addWidget(new QLabel(tr("Farve"), this));
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const QColor colours[] = {Qt::black,
                              Qt::darkGray,
                              Qt::gray,
                              Qt::white,
                              Qt::red,
                              Qt::darkRed,
                              Qt::green,
                              Qt::darkGreen,
                              Qt::blue,
                              Qt::darkBlue,
                              Qt::cyan,
                              Qt::darkCyan,
                              Qt::magenta,
                              Qt::darkMagenta,
                              Qt::yellow,
                              Qt::darkYellow,
                              QColor(255, 128, 0),
                              QColor(128, 64, 0),
                              QColor(255, 192, 203),
                              QColor(75, 0, 130)};
    int i = 0;
    for (const QColor& c : colours) {
        auto* b = new QToolButton(this);
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("background:%1; border:1px solid #888;").arg(c.name()));
        b->setToolTip(c.name());
        connect(b, &QToolButton::clicked, this, [this, c] { applyColor(c); });
        // Twenty colours in rows of five, four rows in all: the eighth colour (i = 7) lands in row
        // 1, column 2.
        grid->addWidget(b, i / 5, i % 5);
        ++i;
    }
    lay->addLayout(grid);
    // A disabled button used only as a swatch of the colour last applied or found at the caret.
    m_colourShown = new QPushButton(this);
    m_colourShown->setEnabled(false);
    m_colourShown->setFixedHeight(12);
    lay->addWidget(m_colourShown);
    lay->addStretch(1);

    // textActivated fires only when the user picks an entry, not when follow or applyFontName set
    // the boxes' text, so showing the format never reapplies it.
    connect(m_fontBox, &QComboBox::textActivated, this, &FontSidePanel::applyFontName);
    connect(m_sizeBox, &QComboBox::textActivated, this, [this](const QString& s) { applySize(s.toInt()); });
    follow();
}

QStringList FontSidePanel::sizes() const {
    QStringList out;
    for (int i = 0; i < m_sizeBox->count(); ++i)
        out << m_sizeBox->itemText(i);
    return out;
}

QString FontSidePanel::currentFontName() const {
    return m_fontBox->currentText();
}

void FontSidePanel::fillSizes(const QString& family) {
    // The same sizes as every other font-size box of the program.
    const QList<int> sizes = TFontSizeComboBox::sizesFor(family);
    m_sizeBox->clear();
    for (int s : sizes)
        m_sizeBox->addItem(QString::number(s));
}

void FontSidePanel::applyFontName(const QString& name) {
    QTextCharFormat f;
    f.setFontFamilies({name});
    m_editor->mergeCurrentCharFormat(f);
    // The effective size: text in the document's default font has no size of its own (0).
    const QTextCharFormat cf = m_editor->currentCharFormat();
    // A selection at 11.6 points counts as 12 when the size is looked up in the refilled box.
    const int current = cf.fontPointSize() > 0 ? qRound(cf.fontPointSize())
                                               : qRound(m_editor->document()->defaultFont().pointSizeF());
    fillSizes(name);
    const int idx = m_sizeBox->findText(QString::number(current));
    // When the new font offers the current size it is only selected again; otherwise the font's
    // first size is selected and applied, so text at 12 points in a font offering only 8 and 9
    // becomes 8.
    if (idx >= 0) {
        m_sizeBox->setCurrentIndex(idx);
    } else if (m_sizeBox->count() > 0) {
        m_sizeBox->setCurrentIndex(0);
        applySize(m_sizeBox->itemText(0).toInt());
    }
    if (m_fontBox->findText(name) < 0)
        m_fontBox->addItem(name);
    m_fontBox->setCurrentText(name);
    // Focus goes back to the editor so typing continues after a click on the panel.
    m_editor->setFocus();
}

bool FontSidePanel::applySize(int points) {
    // Sizes are matched as text, 12 finding "12"; an unlisted size returns false and leaves both
    // the format and the box as they were.
    const int idx = m_sizeBox->findText(QString::number(points));
    if (idx < 0)
        return false;
    QTextCharFormat f;
    f.setFontPointSize(points);
    m_editor->mergeCurrentCharFormat(f);
    m_sizeBox->setCurrentIndex(idx);
    return true;
}

void FontSidePanel::applyColor(const QColor& c) {
    QTextCharFormat f;
    f.setForeground(c);
    m_editor->mergeCurrentCharFormat(f);
    m_colourShown->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
}

void FontSidePanel::follow() {
    const QTextCharFormat f = m_editor->currentCharFormat();
    const QStringList fam = f.fontFamilies().toStringList();
    const QString family = fam.isEmpty() ? m_editor->document()->defaultFont().family() : fam.first();
    // The size box is rebuilt only when the family changes or the box is still empty (the first
    // call, from the constructor), so moving the caret within one font leaves it alone.
    if (m_fontBox->currentText() != family || m_sizeBox->count() == 0) {
        // A font the document names but this system lacks is still shown by its name.
        if (m_fontBox->findText(family) < 0)
            m_fontBox->addItem(family);
        m_fontBox->setCurrentText(family);
        fillSizes(family);
    }
    const int size =
        f.fontPointSize() > 0 ? int(f.fontPointSize()) : m_editor->document()->defaultFont().pointSize();
    // On a non-editable combo box this only selects a matching entry, so a size the box lacks
    // leaves the previous selection showing.
    m_sizeBox->setCurrentText(QString::number(size));
    const QColor c = f.foreground().color();
    m_colourShown->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
}
