/*
 * Fills an editable size box with the point sizes suited to one font family. It reads back the
 * typed or chosen size as a whole number, and setFontName refills the list while keeping whatever
 * text the user had entered.
 */
#include "ui/editor/TFontSizeComboBox.h"

#include <QFontDatabase>

#include <algorithm>

TFontSizeComboBox::TFontSizeComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(3);
}

const QList<int>& TFontSizeComboBox::scalableSizes() {
    static const QList<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

// Empty names and scalable fonts get the fixed list. A bitmap font's own sizes are sorted and
// deduplicated, so {12, 8, 12} becomes {8, 12}, and if that leaves nothing the fixed list is used.
QList<int> TFontSizeComboBox::sizesFor(const QString& family) {
    if (family.isEmpty() || QFontDatabase::isSmoothlyScalable(family) || QFontDatabase::isScalable(family))
        return scalableSizes();
    QList<int> sizes = QFontDatabase::pointSizes(family);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes.isEmpty() ? scalableSizes() : sizes;
}

void TFontSizeComboBox::setFontName(const QString& family) {
    if (m_filled && family == m_family)
        return;
    m_family = family;
    m_filled = true;
    const QString text = currentText();
    // Blocked so that clearing and refilling emit no index or text changes while the old text is
    // put back.
    const QSignalBlocker block(this);
    clear();
    for (int s : sizesFor(family))
        addItem(QString::number(s));
    const int i = findText(text);
    if (i >= 0)
        setCurrentIndex(i);
    else
        setEditText(text);
}

int TFontSizeComboBox::size() const {
    bool ok = false;
    const int v = currentText().toInt(&ok);
    // Text such as "abc", "0" or "2000" gives 0.
    return ok && v > 0 && v <= 1638 ? v : 0;
}
