/*
 * Declares the icon box generator window. It owns an IconBox with the options and settings to
 * write, and borrows the Ticonform that supplies the icon type and its pictures.
 */
#pragma once

#include "core/generators/IconBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class Ticonform;

// "Ikonbokse": writes a flex box or a text box with an icon and a heading.
class Tikonboxform : public GeneratorBox {
    Q_OBJECT
public:
    Tikonboxform(GeneratorHost host, Ticonform* types, QString settingsFile, QWidget* parent = nullptr);
    void setKind(int kind);
    void writeFlexbox();
    void writeTextbox();
    void refreshPreview();
    void saveSettings();
    IconBox& box() { return m_box; }

private:
    void take();
    QString pictureText();
    GeneratorHost m_host;
    // Must not be null: the constructor connects to it and several methods call it directly.
    Ticonform* m_types;
    QString m_settings;
    IconBox m_box;
    // One button per kind from 0 through IconKinds::none, indexed by kind.
    QList<QRadioButton*> m_kinds;
    QLabel* m_preview = nullptr;
    QLabel* m_hint = nullptr;
    QLineEdit* m_heading = nullptr;
    QCheckBox* m_withHeading = nullptr;
    QCheckBox* m_border = nullptr;
};
