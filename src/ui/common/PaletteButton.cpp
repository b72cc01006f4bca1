/*
 * A tool button whose instant drop-down offers colour swatches: first the last chosen colour, then
 * a fixed list of basic colours. Choosing any item makes it the current colour, redraws both the
 * button icon and the first item, and emits colorChosen. attach binds a new button to a line edit
 * both ways: typed text is cleaned and parsed through ColorRule to update the button, and a chosen
 * colour is written back to the field as hex.
 */
#include "ui/common/PaletteButton.h"

#include "core/common/ColorRule.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {
QIcon swatch(const QColor& c) {
    // A 16x16 pixmap filled with the colour, with a gray border drawn on its outer pixels so that
    // even a white swatch shows an edge.
    QPixmap pm(16, 16);
    pm.fill(c);
    QPainter p(&pm);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}
} // namespace

const QList<PaletteButton::Entry>& PaletteButton::basicColours() {
    // Hints are only marked with QT_TR_NOOP; the constructor translates them with tr when it
    // builds the menu.
    static const QList<Entry> list{
        {QColor(0x00, 0x00, 0x00), QT_TR_NOOP("Sort")},
        {QColor(0x80, 0x80, 0x80), QT_TR_NOOP("Grå")},
        {QColor(0x80, 0x00, 0x00), QT_TR_NOOP("Kastanje")},
        {QColor(0x80, 0x80, 0x00), QT_TR_NOOP("Oliven")},
        {QColor(0x00, 0x80, 0x00), QT_TR_NOOP("Grøn")},
        {QColor(0x00, 0x80, 0x80), QT_TR_NOOP("Turkis")},
        {QColor(0x00, 0x00, 0x80), QT_TR_NOOP("Mørk blå")},
        {QColor(0x80, 0x00, 0x80), QT_TR_NOOP("Mørk lilla")},
        {QColor(0xFF, 0xFF, 0xFF), QT_TR_NOOP("Hvid")},
        {QColor(0xC0, 0xC0, 0xC0), QT_TR_NOOP("Sølv grå")},
        {QColor(0xFF, 0x00, 0x00), QT_TR_NOOP("Rød")},
        {QColor(0xFF, 0xFF, 0x00), QT_TR_NOOP("Gul")},
        {QColor(0x00, 0xFF, 0x00), QT_TR_NOOP("Lime")},
        {QColor(0x00, 0xFF, 0xFF), QT_TR_NOOP("Cyan")},
        {QColor(0x00, 0x00, 0xFF), QT_TR_NOOP("Blå")},
        {QColor(0xFF, 0x00, 0xFF), QT_TR_NOOP("Magenta")},
    };
    return list;
}

PaletteButton::PaletteButton(QWidget* parent) : QToolButton(parent) {
    setPopupMode(QToolButton::InstantPopup);
    setToolTip(tr("Farveboks"));
    auto* menu = new QMenu(this);
    menu->setToolTipsVisible(true);
    // setCurrentColor keeps this item's icon in step with m_current, so triggering it chooses the
    // current colour again and re-emits colorChosen.
    m_first = menu->addAction(swatch(m_current), tr("Valgt farve"));
    m_first->setToolTip(tr("Sidst valgte farve"));
    connect(m_first, &QAction::triggered, this, [this] { choose(m_current); });
    menu->addSeparator();
    for (const Entry& e : basicColours()) {
        QAction* a = menu->addAction(swatch(e.color), tr(e.hint));
        a->setToolTip(tr(e.hint));
        const QColor c = e.color;
        connect(a, &QAction::triggered, this, [this, c] { choose(c); });
    }
    setMenu(menu);
    setIcon(swatch(m_current));
}

void PaletteButton::setCurrentColor(const QColor& color) {
    m_current = color;
    m_first->setIcon(swatch(color));
    setIcon(swatch(color));
}

void PaletteButton::choose(const QColor& color) {
    setCurrentColor(color);
    emit colorChosen(color);
}

PaletteButton* PaletteButton::attach(QLineEdit* field, Prefix prefix) {
    // The button gets the field's parent, not the field, so the caller still has to place it in a
    // layout.
    auto* button = new PaletteButton(field->parentWidget());
    const auto rule = prefix == Prefix::Always ? ColorRule::Prefix::Always : ColorRule::Prefix::BelowHash;
    auto onEdit = [field, button, rule](const QString& text) {
        const QString cleaned = ColorRule::clean(text, rule);
        if (cleaned != text) {
            // Re-emits textChanged with the cleaned text, so later listeners see the final value.
            field->setText(cleaned);
            field->setCursorPosition(int(cleaned.size()));
            // Returning skips parsing the uncleaned text; the textChanged that setText re-emits
            // runs onEdit again with the cleaned text, which then matches and is parsed.
            return;
        }
        QColor c;
        // Text that does not parse leaves the button's colour as it was.
        if (ColorRule::parse(cleaned, &c))
            button->setCurrentColor(c);
    };
    QObject::connect(field, &QLineEdit::textChanged, button, onEdit);
    QObject::connect(button, &PaletteButton::colorChosen, field, [field](const QColor& c) {
        // Setting the hex text emits textChanged, so onEdit runs and sets the button's colour from
        // the parsed text.
        field->setText(ColorRule::hex(c));
        field->setFocus();
    });
    QColor c;
    // Seeds the button from text already in the field, since textChanged only reports later edits.
    if (ColorRule::parse(field->text(), &c))
        button->setCurrentColor(c);
    return button;
}
