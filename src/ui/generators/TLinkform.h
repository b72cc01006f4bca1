/*
 * Declares the link box dialog, which keeps its state in a LinkBox and exposes that box and its
 * link and text fields to callers. Write commands copy the widgets into the box through take()
 * before writing.
 */
#pragma once

#include "core/generators/LinkBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// "Links": the link box.
class TLinkform : public GeneratorBox {
    Q_OBJECT
public:
    TLinkform(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);
    void writeLinks();
    void writeCss();
    void saveSettings();
    LinkBox& box() { return m_box; }
    QLineEdit* linkField() const { return m_link; }
    QLineEdit* textField() const { return m_text; }

private:
    void take();
    GeneratorHost m_host;
    QString m_settings;
    LinkBox m_box;
    // In the order of LinkBox::kindCaptions; the index of the checked radio is the kind.
    QList<QRadioButton*> m_kinds;
    // Checkbox i maps to bit i of the box's tags mask.
    QList<QCheckBox*> m_tags;
    QLineEdit* m_link = nullptr;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_count = nullptr;
    QCheckBox* m_target = nullptr;
    QComboBox* m_targetValue = nullptr;
    QCheckBox* m_style = nullptr;
};
