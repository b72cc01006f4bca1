#pragma once

#include "core/editor/PrintLayout.h"

#include <QDialog>

#include <functional>

class QLineEdit;
class QPrinter;
class QWidget;

// "Udskriv dokument": the margins in centimetres and the number of copies. Every start begins
// with the defaults; nothing is stored.
class Tprintform : public QDialog {
    Q_OBJECT
public:
    explicit Tprintform(QWidget* parent = nullptr);

    PrintLayout::Fields fields() const;
    void setFields(const PrintLayout::Fields& fields);
    // "Standard": the five defaults back.
    void restoreDefaults() { setFields({}); }

    QLineEdit* field(int i) const { return m_fields[i]; } // left, right, top, bottom, copies

private:
    QLineEdit* m_fields[5] = {};
};

// Prints a document's editor (a QScintilla editor or a rich-text QTextEdit) on the printer
// inside area (printer dots, the printer in full-page mode), copies times, each copy its own
// job. beforeJob(i) runs before job i starts. False when nothing could be printed.
bool printEditor(QWidget* editorWidget, QPrinter& printer, const QRect& area, int copies,
                 const std::function<void(int)>& beforeJob = {});
