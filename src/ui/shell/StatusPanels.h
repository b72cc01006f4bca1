#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QStatusBar;

// The main window's status bar: six named panels. A command's message stays until the next key or
// mouse press, so the position report of the same key release does not wipe it.
class StatusPanels : public QObject {
    Q_OBJECT
public:
    enum Panel { LinesCaption = 0, Lines = 1, Message = 2, Position = 3, Selection = 4, Hint = 5 };

    StatusPanels(QStatusBar* bar, QObject* parent = nullptr);

    // The document window's report: line count, caret "column,line" and selection start (or the
    // short message of a save).
    void showPosition(int lineCount, const QString& position, const QString& selection);
    void clearPosition();
    // A short message in the selection panel ("Filen: ... er gemt!").
    void showMessage(const QString& text);
    // A command's message in the third panel, where "Pos" stands otherwise ("Der er ingen aktuel
    // kode").
    void showCommandMessage(const QString& text);
    // The long part of a hint ("short|long" gives long).
    void showHint(const QString& hint);
    QString text(Panel panel) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* m_panel[6] = {};
    bool m_messageShown = false; // in the selection panel
    bool m_commandShown = false; // in the third panel
};
