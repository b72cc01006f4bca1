#pragma once

#include <QColor>
#include <QToolButton>

class QAction;
class QLineEdit;

// The colour selector beside a colour field: a button with a palette of 17 entries. The first,
// "Valgt farve", always shows the colour last chosen or typed; the other sixteen are the basic
// colours with Danish hints.
class PaletteButton : public QToolButton {
    Q_OBJECT
public:
    explicit PaletteButton(QWidget* parent = nullptr);

    QColor currentColor() const { return m_current; }
    // Sets the first entry and the button's colour (a typed complete colour).
    void setCurrentColor(const QColor& color);

    // The 16 basic colours with their hints, in palette order after "Valgt farve".
    struct Entry {
        QColor color;
        const char* hint;
    };
    static const QList<Entry>& basicColours();

    // Binds a colour field to a palette button with the shared colour rule: every change cleans the
    // text (prefix rule as given) and a complete "#RRGGBB" sets the palette; a chosen entry writes
    // "#RRGGBB" into the field and gives it the focus. Returns the button (child of the field's parent).
    enum class Prefix { BelowHash, Always };
    static PaletteButton* attach(QLineEdit* field, Prefix prefix = Prefix::BelowHash);

signals:
    // An entry of the palette was chosen.
    void colorChosen(const QColor& color);

private:
    void choose(const QColor& color);
    QColor m_current = Qt::black;
    QAction* m_first = nullptr;
};
