#pragma once

#include <QWidget>

class QComboBox;
class QTextEdit;
class QPushButton;
class QMenu;

// The font panel beside a rich-text document: font name, size box, size buttons, a fonts menu
// and a colour grid, all acting on the selection; it follows the caret.
class FontSidePanel : public QWidget {
    Q_OBJECT
public:
    FontSidePanel(QTextEdit* editor, const QStringList& fonts, QWidget* parent = nullptr);

    // Shows the font name, size and colour at the caret.
    void follow();
    // Applies a font name, then refills the size box for it (keeping the size when offered,
    // else taking and applying the font's first size).
    void applyFontName(const QString& name);
    // Applies a size only when the size box lists it.
    bool applySize(int points);
    void applyColor(const QColor& c);
    QStringList sizes() const;
    QString currentFontName() const;

private:
    void fillSizes(const QString& family);
    QTextEdit* m_editor;
    QComboBox* m_fontBox;
    QComboBox* m_sizeBox;
    QPushButton* m_colourShown;
    bool m_following = false;
};
