/*
 * Declares the file-type list dialog; its edit and save actions are public methods that can also
 * be called directly, and accessors expose the tree and both entry fields.
 */
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class FileTypeHost;

// "Filtypeboksen": the user's list of file types with their shown ticks.
class Ttypeform : public QDialog {
    Q_OBJECT
public:
    Ttypeform(FileTypeHost& main, QWidget* parent = nullptr);

    void refill();
    QTreeWidget* list() const { return m_list; }
    QLineEdit* textField() const { return m_text; }
    QLineEdit* typeField() const { return m_type; }
    void insertRow();
    void moveSelected(int delta);
    void deleteSelected();
    void standardList();
    void saveAndClose();
    // Whether there are unsaved edits, read from the save button's enabled state.
    bool saveEnabled() const;

private:
    void changed();
    void updateButtons();
    FileTypeHost& m_main;
    QTreeWidget* m_list;
    QLineEdit* m_text;
    QLineEdit* m_type;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_save;
    // True while the code itself changes the tree, so itemChanged is not taken as a user edit.
    bool m_filling = false;
};
