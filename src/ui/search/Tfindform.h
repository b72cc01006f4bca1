#pragma once

#include "core/search/FindRow.h"
#include "core/search/FolderSearch.h"

#include <QWidget>

class CommandTable;
class FileTypeList;
class FindHost;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// "Findboksen": finds (and replaces) a text in the open documents, or finds it in the files of a
// folder, and lists every hit; from the list the user opens a document at a hit.
class Tfindform : public QWidget {
    Q_OBJECT
public:
    // selectedType: the main type box's selected entry at creation; optfil: findoptions.txt.
    Tfindform(FindHost& host, Prompter& prompter, CommandTable& commands, const FileTypeList& types,
              int selectedType, const QString& optfil, QWidget* parent = nullptr);
    ~Tfindform() override;

    // Shows the box; the first time it reads its settings and takes the search folder.
    void showBox();

    // Search, and with ReplaceF replace, in the open documents.
    void Find(bool ReplaceF);
    // Search in the files of the search folder (off the UI thread; rows arrive in batches).
    void FindSD(bool ReplaceF = false);
    // Adds a hit row.
    void InsertInDis(const QString& Dname, const QString& Tekst, qsizetype Pos, qsizetype column = 0);
    // Writes findoptions.txt.
    void GemOpt();

    // The main type box's entry was chosen: the filter takes the same position.
    void selectFileType(int index);
    // The file-type list changed: the filter is filled again, keeping the chosen entry by its text.
    void refillFileTypes(const FileTypeList& types);

    // The folder to search ("/" is added); the file box hands its folder in focus here.
    void setMappe(const QString& folder);
    const QString& mappe() const { return Mappe; }
    const QString& fTekst() const { return FTekst; }

    // The commands of the box's buttons.
    void showSelected();
    void openAll();
    void removeSelected();
    void clearAll();
    void chooseFolder();

    QTreeWidget* hitList() const { return findis; }
    QComboBox* findEdit() const { return EditFind; }
    QComboBox* replaceEdit() const { return EditErstat; }
    Search::FolderSearch& folderSearch() { return m_folderSearch; }
    int count() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildWindow(CommandTable& commands);
    void fillFilter(const FileTypeList& types, int selectedType);
    void rememberTexts();
    Search::TextMatcher matcher() const;
    QString folderMask() const;
    QTreeWidgetItem* makeItem(const Search::FindRow& row) const;
    void addRows(const Search::FindRows& rows);
    void updateCount();
    void clearRows();
    // Brings the row's document to the front: false when it has neither a file nor a window.
    bool bringForward(const QString& document);
    void selectHit(const QString& document, qsizetype position);
    void readOptions();

    FindHost& m_host;
    Prompter& m_prompter;
    CommandTable& m_commands;

    QString FTekst;
    QString RTekst;
    QString optfil;
    bool opstart = true;
    QString Mappe;

    QComboBox* EditFind = nullptr;
    QComboBox* EditErstat = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* undermappeCheck = nullptr;
    QComboBox* filterBoks = nullptr;
    QCheckBox* filtyperCheck = nullptr;
    QLineEdit* dirEdit = nullptr;
    QTreeWidget* findis = nullptr;
    QLabel* countdis = nullptr;
    QStringList m_masks; // the pattern of each filterBoks entry

    Search::FolderSearch m_folderSearch;
};
