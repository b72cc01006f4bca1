/*
 * Declares the multimedia generator window. It owns a MediaBox with the element and attribute
 * choices, and gives access to each page's controls through a hash keyed by element and attribute
 * name.
 */
#pragma once

#include "core/generators/MediaBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// "Multimedie": the media box.
class Tmedieform : public GeneratorBox {
    Q_OBJECT
public:
    Tmedieform(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);
    void setElement(int element);
    void fetchFileName();
    void write();
    void saveSettings();
    MediaBox& box() { return m_box; }
    // The controls of one element's page, by attribute name ("src", "width" ...), and its fields.
    QCheckBox* check(int element, const QString& name) const { return m_checks.value(key(element, name)); }
    QLineEdit* field(int element, const QString& name) const { return m_fields.value(key(element, name)); }
    QCheckBox* tag(int i) const { return m_tags.value(i); }

private:
    // Joins the element number and the name with a slash, so element 1's width is "1/width".
    static QString key(int element, const QString& name) { return QString::number(element) + u'/' + name; }
    void take();
    void refreshCaptions();
    GeneratorHost m_host;
    QString m_settings;
    MediaBox m_box;
    QList<QRadioButton*> m_elements;
    // Surrounding tag check boxes in MediaBox::tagNames order; their index is the bit in
    // MediaBox::tags.
    QList<QCheckBox*> m_tags;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, QLineEdit*> m_fields;
    // Preload combo box per element index; only the pages that list preload have one.
    QHash<int, QComboBox*> m_preload;
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_fileButton = nullptr;
    QPushButton* m_info = nullptr;
    QCheckBox* m_withPath = nullptr;
    QCheckBox* m_posterName = nullptr;
};
