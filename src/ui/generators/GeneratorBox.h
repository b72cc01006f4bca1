#pragma once

#include <QDialog>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QToolButton;

// The frame the generator boxes share: a stay-on-top tool window whose status line shows the
// long hint of the control under the mouse.
class GeneratorBox : public QDialog {
    Q_OBJECT
public:
    GeneratorBox(const QString& caption, QWidget* parent);

    // Remembered position (settings files keep top and left).
    void placeAt(int top, int left);
    QLabel* statusLine() const { return m_status; }

protected:
    bool event(QEvent* e) override;
    // A button with its caption and hint; run on click.
    QPushButton* button(const QString& caption, const QString& hint, std::function<void()> run);
    // A small "?" button beside a code or attribute.
    QToolButton* infoButton(const QString& hint, std::function<void()> run);
    // Sets both the tool tip and the status-line hint.
    static void hint(QWidget* w, const QString& text);
    // The status line is added by the box at the bottom of its layout.
    QLabel* m_status = nullptr;
};
