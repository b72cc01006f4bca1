/*
 * Declares the character-code generator box. It keeps a GeneratorHost, a settings file name and a
 * CharCodes object, and exposes its list, text field and check boxes to callers.
 */
#pragma once

#include "core/generators/CharCodes.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

// "Tegnkoder": writes character references from the category files.
class Ttegnkodeform : public GeneratorBox {
    Q_OBJECT
public:
    Ttegnkodeform(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);
    bool loadCategory(const QString& file);
    void choose(int entry);
    void write();
    void saveSettings();
    QListWidget* list() const { return m_list; }
    QLineEdit* textField() const { return m_text; }
    // QList::value returns nullptr for an index outside m_options instead of asserting.
    QCheckBox* option(int i) const { return m_options.value(i); }

private:
    void rebuild();
    GeneratorHost m_host;
    QString m_settings;
    CharCodes m_codes;
    QListWidget* m_list = nullptr;
    QLineEdit* m_text = nullptr;
    QList<QCheckBox*> m_options;
};
