#pragma once

#include <QWidget>

#include <functional>

class Platform;
class Prompter;
class QComboBox;
class QPushButton;
class Workspace;

// "WMI": writes a VBScript for one class of root\CIMV2 from the program's catalogue and, where
// this machine has a source for the class, its values here.
class TwmiForm : public QWidget {
    Q_OBJECT
public:
    TwmiForm(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* parent = nullptr);

    // Opens a written file as a document (the open dispatcher).
    std::function<void(const QString&)> openDocument;
    std::function<void()> onInformation;
    // Where /proc, /sys and /etc are read (tests use a fake tree).
    QString systemRoot = QStringLiteral("/");

    void hentClasses();
    void indlaesClasses();
    // Writes the script of the selected class (html: the page-writing one) and its values.
    void skrivScript(bool html);
    bool selectClass(const QString& name);
    void updateEnabled();

    QComboBox* classBox() const { return m_classes; }
    QPushButton* button(const char* name) const;

    QString wmidir() const { return m_wmidir; }
    QString wmiMappe() const { return m_wmiMappe; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString catalogueFile() const;
    QString classFile() const;
    QString templateFile(bool html) const;

    const Workspace& m_workspace;
    Platform& m_platform;
    Prompter& m_prompter;
    QString m_wmidir;
    QString m_wmiMappe;
    bool m_namespaceDone = false;
    bool m_wmiDone = false;
    QComboBox* m_classes;
    QPushButton* m_hent;
    QPushButton* m_indlaes;
    QPushButton* m_skriv;
    QPushButton* m_skrivHtml;
};
