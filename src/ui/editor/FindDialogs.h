#pragma once

#include "core/editor/EditCommands.h"

#include <QDialog>

#include <functional>

class Editor;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog ("Find i dokument...") and the replace dialog ("Erstat tekst i dokument..."):
// modeless, acting on the active document's editor each time a button is pressed.
class TFindDialog : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Find, Replace };
    TFindDialog(Mode mode, std::function<Editor*()> activeEditor, std::function<void()> afterSearch,
                QWidget* parent = nullptr);

    Mode mode() const { return m_mode; }
    void setFindText(const QString& text);
    QLineEdit* findField() const { return m_find; }
    QLineEdit* replaceField() const { return m_replace; }
    EditCommands::FindOptions options() const;

    void findNext();
    void replaceOne();
    void replaceAll();

private:
    Mode m_mode;
    std::function<Editor*()> m_editor;
    std::function<void()> m_after;
    QLineEdit* m_find = nullptr;
    QLineEdit* m_replace = nullptr;
    QCheckBox* m_case = nullptr;
    QCheckBox* m_word = nullptr;
    QRadioButton* m_up = nullptr;
};
