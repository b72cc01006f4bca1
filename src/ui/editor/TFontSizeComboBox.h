#pragma once

#include <QComboBox>
#include <QList>

// A size box bound to a font name: the usual sizes for a scalable font, the sizes the font offers
// otherwise. After each refill it selects the entry equal to its text, if any.
class TFontSizeComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFontSizeComboBox(QWidget* parent = nullptr);

    // Refills the list for the font; choosing the same name twice in a row does nothing.
    void setFontName(const QString& family);
    QString fontName() const { return m_family; }

    static QList<int> sizesFor(const QString& family);
    static const QList<int>& scalableSizes();

    // The size shown, or 0 when the text is no size.
    int size() const;

private:
    QString m_family;
    bool m_filled = false;
};
