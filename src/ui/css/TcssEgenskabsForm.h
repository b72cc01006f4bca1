#pragma once

#include "ui/css/CssBoxBase.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QSplitter;
class QToolButton;

// "CSS": property groups, the properties of the chosen group and the values of the chosen
// property; a double click writes a property or a value at the caret of the active document.
class TcssEgenskabsForm : public QWidget {
    Q_OBJECT
public:
    TcssEgenskabsForm(const CssBoxContext& ctx, QWidget* parent = nullptr);

    QString currentGroup() const { return m_group; }
    QString currentProperty() const { return m_property; }
    void selectGroup(const QString& group);
    // Selects the property (any case) in the property column, loads its values and scrolls it
    // into view; false when the column has no such property.
    bool selectProperty(const QString& property);

    // "Find i Css gruppeboksen": the CSS property at the caret of the active document.
    void findAtCaret(const QString& alleCssPropFile);

    // css.txt: position, size and the width of the left part.
    void readSettings(const QString& path);
    void saveSettings(const QString& path) const;

    QTreeWidget* propertyList() const { return m_properties; }
    QTreeWidget* valueList() const { return m_values; }
    bool placed() const { return m_placed; }

protected:
    void hideEvent(class QHideEvent* e) override;

signals:
    void closed();

private:
    void loadProperties();
    void loadValues();
    void propertyActivated(QTreeWidgetItem* item);
    void valueActivated(QTreeWidgetItem* item);

    CssBoxContext m_ctx;
    QString m_group;
    QString m_property;
    QListWidget* m_groups = nullptr;
    QTreeWidget* m_properties = nullptr;
    QTreeWidget* m_values = nullptr;
    QSplitter* m_split = nullptr;
    QSplitter* m_left = nullptr;
    QToolButton* m_info = nullptr;
    bool m_placed = false;
};
