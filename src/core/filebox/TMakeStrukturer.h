#pragma once

#include "core/filebox/FolderListModel.h"
#include "core/filebox/TVarProp.h"

#include <QItemSelectionModel>

// Reads one folder into list nodes: visible sub-folders, then visible files, each by name ignoring
// case (ties by code point). Symbolic links count as what they point to; dangling ones, "." and
// ".." and hidden entries (dot names, names in ".hidden") are left out. An unreadable folder is
// empty.
QList<FolderListModel::Node> listFolderNodes(const QString& folder, int* folders = nullptr);

// Building the folder list, the history of visited folders and the drive menu.
class TMakeStrukturer : public TVarProp {
    Q_OBJECT
public:
    TMakeStrukturer(Platform& platform, Prompter* prompter, const QString& brugernavn,
                    QObject* parent = nullptr);

    FolderListModel* Struktur2() { return &m_model; }
    QItemSelectionModel* selection() { return &m_selection; }

    // The window is shown: while it is hidden nothing is listed.
    bool windowVisible = true;

    int FAntalGrundmapper = 0;
    int FAntalGrundfiler = 0;

    // Lists aDirectory as the new base folder; insertMSL adds it to the history; reload lists it
    // even when it is the base folder already. False when nothing was listed.
    bool makeStruktur2(const QString& aDirectory, bool insertMSL, bool reload);

    QStringList mappeSL;
    int mappeIndex = -1;
    bool canGoBack() const { return mappeIndex > 0; }
    bool canGoForward() const { return mappeIndex >= 0 && mappeIndex < mappeSL.size() - 1; }
    void mappeFirst();
    void mappeTilbage();
    void mappeFrem();
    void mappeLast();

    struct DriveItem {
        QString caption;
        QString root;
        int icon = 2;
    };
    // The drives for the drive menu.
    QList<DriveItem> makeDrevTekstMenu() const;
    // The drive (mount) of a path, and whether two paths are on one file system.
    static bool sameFileSystem(const QString& a, const QString& b);

protected:
    void raiseChange();
    // Lists the base folder again (its nearest existing parent when it vanished).
    void relist();

private:
    enum class Direction { Start, Back, Forward, End };
    void gotoHistory(int index, Direction dir);

    FolderListModel m_model;
    QItemSelectionModel m_selection;
};

// Selection helpers of the folder list.
class TGrundfunktioner : public TMakeStrukturer {
    Q_OBJECT
public:
    using TMakeStrukturer::TMakeStrukturer;

    // Selected rows in list order.
    QList<int> selectedRows() const;
    int currentRow() const; // the selected node the commands act on, -1 without one
    bool IsSelectedDirectory() const;
    bool hasSelection() const { return !selectedRows().isEmpty(); }

    // After a click: Bibmappe and Filnavn from the selection, then the change event.
    void infoStruktur2();
    // 1 all, 2 none, 3 invert.
    void SelectMapperFiler(int actionNumber);
    void selectFile(const QString& aFilename);
    void selectRow(int row);

    enum class Udfold { OpenFile, Entered, FileChosen, Missing, Nothing };
    // Double-click or Enter on the list.
    Udfold udfoldFilDirectory();
    // The folder under a row (an existing folder node becomes Bibmappe and is selected), else the
    // base folder.
    QString getFocusFilDirectory(int row);
};
