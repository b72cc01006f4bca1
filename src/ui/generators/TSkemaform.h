/*
 * Declares the "Skema" generator box, which owns a TableBox and hands it out through box(). It
 * keeps each of its check boxes paired with a bool pointer and each of its line edits paired with
 * a QString pointer.
 */
#pragma once

#include "core/generators/TableBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QCheckBox;
class QLineEdit;

// "Skema": the table box.
class TSkemaform : public GeneratorBox {
    Q_OBJECT
public:
    TSkemaform(GeneratorHost host, QString settingsFile, QWidget* parent = nullptr);
    void writeTable();
    void writeCss();
    void saveSettings();
    TableBox& box() { return m_box; }
    QLineEdit* field(const QString& name) const;

private:
    void take();
    void report(const QString& message);
    GeneratorHost m_host;
    QString m_settings;
    TableBox m_box;
    QList<QPair<QCheckBox*, bool*>> m_checks;
    QList<QPair<QLineEdit*, QString*>> m_fields;
};
