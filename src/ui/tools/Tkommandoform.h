#pragma once

#include <QWidget>

#include <functional>

class Platform;
class Prompter;
class QLineEdit;

// "Kommandoboksen": runs one command line in a terminal that stays open.
class Tkommandoform : public QWidget {
    Q_OBJECT
public:
    Tkommandoform(Platform& platform, Prompter& prompter, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    void run();

    // The folder the console starts in.
    std::function<QString()> workingFolder = [] {
        return QString();
    };
    std::function<void()> onInformation;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Platform& m_platform;
    Prompter& m_prompter;
    QLineEdit* m_field;
};
