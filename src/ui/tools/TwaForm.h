#pragma once

#include "core/tools/Applets.h"

#include <QWidget>

#include <functional>

class Platform;
class Prompter;
class QPushButton;

// "Window applets": one button per system settings page; each runs the first installed program
// its file under Program/Window applets names.
class TwaForm : public QWidget {
    Q_OBJECT
public:
    TwaForm(QString appletFolder, Platform& platform, Prompter& prompter, QWidget* parent = nullptr);

    // Finds a program on PATH (tests replace it); refresh() applies it to the buttons.
    Applets::Finder findExecutable;
    void refresh();
    // Runs the applet of a file base name ("kontrolpanel").
    void runApplets(const QString& base);
    QPushButton* button(const QString& base) const;

    std::function<void()> onInformation;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_folder;
    Platform& m_platform;
    Prompter& m_prompter;
    QList<QPair<Applets::Button, QPushButton*>> m_buttons;
};
