/*
 * Declares the icon type editor window. It holds one IconType being edited and the picture kind on
 * show, and emits typeChanged after every change so another box can follow the current type.
 * Callers may read and change the type directly through type(), and may drive the form from code
 * with showKind, loadType and the other public actions.
 */
#pragma once

#include "core/generators/IconBox.h"
#include "ui/generators/GeneratorBox.h"
#include "ui/generators/GeneratorHost.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Ikonboksen": manages the icon types the icon box takes its pictures from.
class Ticonform : public GeneratorBox {
    Q_OBJECT
public:
    Ticonform(GeneratorHost host, QWidget* parent = nullptr);

    const IconType& type() const { return m_type; }
    IconType& type() { return m_type; }
    void showKind(int kind);
    int kind() const { return m_kind; }
    void loadType(const QString& name);
    void choosePicture();
    void enterExplanation(const QString& text);
    bool saveType();
    void deleteType();
    void newBlank();
    void newFromSoft();
    void closeAndSave();
    void closeOnly();
    void saveSettings();
    QLineEdit* nameField() const { return m_name; }
    QListWidget* typeList() const { return m_types; }
    // The folders it works in.
    QString typeDir() const;
    QString pictureDir() const;

signals:
    // The type or its pictures changed: the icon box refreshes its preview.
    void typeChanged();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void refreshList();
    void refreshKind();
    void refreshButtons();
    GeneratorHost m_host;
    // The type being edited; its changed flag drives the Save button and the automatic save on
    // close.
    IconType m_type;
    // Index of the kind on show, kept within 0..IconKinds::count-1 by showKind.
    int m_kind = 0;
    // True only while closeOnly's close() call runs, so that close skips saving the type.
    bool m_closingPlain = false;
    QListWidget* m_types = nullptr;
    QList<QRadioButton*> m_kinds;
    QLabel* m_picture = nullptr;
    QLabel* m_size = nullptr;
    QLabel* m_explanationLabel = nullptr;
    QLineEdit* m_explanation = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_delete = nullptr;
};
