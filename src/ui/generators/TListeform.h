/*
 * Declares the list box dialog, which keeps its state in a ListBox and copies widget values into
 * it through take() before each write.
 */
#pragma once

#include "core/generators/ListBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Liste": the list box.
class TListeform : public GeneratorBox {
    Q_OBJECT
public:
    TListeform(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);
    void writeList();
    void writeOptgroup();
    void writeCss();
    void saveSettings();
    ListBox& box() { return m_box; }
    // The writing buttons are enabled while a document is open.
    void refreshEnabled();

private:
    void take();
    void report(const QString& message);
    GeneratorHost m_host;
    QString m_settings;
    ListBox m_box;
    QComboBox* m_type = nullptr;
    QLineEdit* m_items = nullptr;
    QLineEdit* m_optItems = nullptr;
    QCheckBox* m_only = nullptr;
    QCheckBox* m_style = nullptr;
    // The list, optgroup and css buttons, which refreshEnabled enables and disables together.
    QList<QPushButton*> m_docButtons;
};
