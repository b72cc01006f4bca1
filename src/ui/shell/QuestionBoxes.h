#pragma once

#include "core/shell/Prompter.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// "Spørgemål": a read-only text of several lines; "Ja" accepts, "Nej" cancels.
class Tspmform : public QDialog {
    Q_OBJECT
public:
    explicit Tspmform(QWidget* parent = nullptr);
    Prompter::Answer ask(const QStringList& lines);

private:
    QPlainTextEdit* m_text;
    Prompter::Answer m_answer = Prompter::Answer::Closed;
};

// "Spørgsmål": one wrapped text with "Ja" and "Nej".
class TdiaForm : public QDialog {
    Q_OBJECT
public:
    explicit TdiaForm(QWidget* parent = nullptr);
    Prompter::Answer ask(const QString& text);

private:
    QLabel* m_text;
    Prompter::Answer m_answer = Prompter::Answer::Closed;
};

// The folder chooser over the platform's folder dialog.
class TFolderDialog {
public:
    enum Position { OwnerOffset, Centred, Explicit };
    QString Directory;
    QString Title;
    QString Caption = QObject::tr("Vælg mappe");
    Position DialogPosition = OwnerOffset;
    int DialogX = 0;
    int DialogY = 0;
    // True when the user chose a folder; Directory then holds it. A start folder that does not
    // exist is replaced by the current working folder.
    bool Execute(QWidget* owner);
};

// The real prompter: Qt dialogs with the program's Danish captions.
class DialogPrompter : public Prompter {
public:
    explicit DialogPrompter(QWidget* owner) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer askSpm(const QStringList& lines) override;
    Answer askDia(const QString& text) override;
    Answer askChoice(const QString& text, const QString& yes, const QString& no) override;
    void inform(const QString& text) override;
    void error(const QString& text, const QString& caption) override;
    QStringList openFiles(const QString& title, const QString& folder, const QString& filter,
                          bool several) override;
    QString saveFile(const QString& title, const QString& folder, const QString& filter,
                     const QString& proposedName) override;
    QString chooseFolder(const QString& title, const QString& startFolder, const QString& caption) override;

    // "Name|*.ext|Other|*.x" as Qt's "Name (*.ext);;Other (*.x)".
    static QString qtFilter(const QString& filter);

private:
    QWidget* m_owner;
};
