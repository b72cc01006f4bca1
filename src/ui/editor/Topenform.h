#pragma once

#include "core/editor/FileTypeList.h"

#include <QDialog>

class QTreeWidget;
class QPushButton;
class FileTypeHost;

// "Dokumenttypeboksen": the list from which a new document is started, ticked rows with their
// template. Its size and ticks live in filtyper.txt.
class Topenform : public QDialog {
    Q_OBJECT
public:
    Topenform(FileTypeHost& main, QWidget* parent = nullptr);

    void fillRows(const QList<FileTypeList::Entry>& rows);
    // Shown as a dialog for "Nyt dokument...".
    void execNew();
    QTreeWidget* list() const { return m_list; }
    // Opens a new document of the selected row; false without a selection.
    bool openSelected();
    // For the file box's "Ny tekstfil": another caption and hint on the open button.
    void setOpenButtonText(const QString& text, const QString& hint);
    // The file box's "Ny tekstfil": shows the box with its open button reading "Skab tekstfil" and
    // returns the type picked with it (empty pattern when closed); no document is opened.
    FileTypeList::Entry chooseType();

    // Writes the box's size and ticks whenever it closes.
    void done(int r) override;

private:
    void readSettings();
    void writeSettings() const;
    FileTypeHost& m_main;
    QTreeWidget* m_list;
    QPushButton* m_open;
    bool m_chooseOnly = false;
    FileTypeList::Entry m_chosen;
};
