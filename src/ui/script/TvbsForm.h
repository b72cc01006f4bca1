#pragma once

#include "core/script/ScriptModels.h"
#include "core/script/TwinScript.h"
#include "core/structures/TStruktur.h"

#include <QWidget>

class CommandTable;
class DocumentManager;
class Editor;
class Prompter;
class QAction;
class QCheckBox;
class QLineEdit;
class QListView;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QSplitter;
class QTreeView;
class StructureHost;
class StructureTreeView;
class Tinfotag;
class Workspace;
struct MainOptions;

// The script box: the VBScript analyzer's three lists, the script structure with each node's
// definition and syntax, and help while typing VBScript (members after a dot, block endings).
// Created once, shown on demand; it asks the document manager for the active document each time.
class TvbsForm : public QWidget {
    Q_OBJECT
public:
    TvbsForm(const Workspace& workspace, MainOptions& options, Prompter& prompter, DocumentManager& documents,
             StructureHost& structures, Tinfotag& infotag, CommandTable& commands, QWidget* parent = nullptr);
    ~TvbsForm() override;

    // --- analysis
    void RegistrerAlt();
    void RegistrerLinje();
    // Enter ended line aLinjeNo (0-based): a block ending, or else the analysis up to that line.
    void InsertObject(int aLinjeNo);
    bool insertEndCode(int Lno);
    // The text of the active document changed at or below a line of this editor.
    void textChanged(Editor* editor, int line);
    // Empties every list, the fields and the memos ("Rens lister").
    void rensLister();

    // --- typing in the document
    QString ordSkrevet;
    // The letters before the caret; startpos and selL become their start and length.
    QString getLastWord(int& startpos, int& selL);
    static bool ErDetIkkeTekst(const QString& aTekst, int aPos);
    void InsertOrdS();
    bool LoadBox(const QString& S);

    // --- the script structure
    bool findStrukturNode(const QString& aNodeTekst);
    // After a completion: the kind's node and, under it, the member written (when given).
    bool FindEleInStructure(const QString& S, const QString& member = {});
    void findInStructure(const QString& t);
    void nextSameText();

    void gemOpt();
    void loadOpt();

    // For the main window and the tests.
    TwinScript& script() { return m_script; }
    TStruktur& scriptStruktur() { return m_strukturModel; }
    TStruktur& valuesStruktur() { return m_valuesModel; }
    QListWidget* memberList() const { return box; }
    QLineEdit* objektEdit() const { return objEdit; }
    QCheckBox* check(const QString& caption) const;
    bool storFont() const;
    // A document window's script flag changed or another document became active.
    void setDocScript(bool on);
    void loadStructures();

signals:
    void visibilityChanged();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void buildWindow();
    void buildCommands();
    void applyFont();
    void showNodeTexts(StrukturNode* node);
    void selectNode(StrukturNode* node, bool expand);
    StrukturNode* kindNode(const QString& kind) const;
    void writeSelected(const QString& text);
    void memberChosen();
    void structureChosen(StrukturNode* node);
    bool bindActive();
    int activeLines() const;

    const Workspace& m_workspace;
    MainOptions& m_options;
    Prompter& m_prompter;
    DocumentManager& m_documents;
    StructureHost& m_structures;
    Tinfotag& m_infotag;
    CommandTable& m_commands;

    QString optfilnavn;
    TStruktur m_strukturModel;
    TStruktur m_valuesModel;
    ScriptReportModel m_infoModel;
    ScriptPairModel m_varModel;
    ScriptPairModel m_objModel;
    TwinScript m_script;

    QTreeView* Objdis = nullptr;
    QTreeView* Vardis = nullptr;
    QListView* infoBox = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLineEdit* objEdit = nullptr;
    QListWidget* box = nullptr;
    StructureTreeView* Struktur = nullptr;
    StructureTreeView* valueStruktur = nullptr;
    QPlainTextEdit* defMemo = nullptr;
    QPlainTextEdit* syntaxMemo = nullptr;
    QLineEdit* findEdit = nullptr;
    QLineEdit* dokuEdit = nullptr;
    QLineEdit* infoEdit = nullptr;
    QList<QWidget*> m_searchPanels;
    class QHBoxLayout* m_buttonRow = nullptr;
    class QToolButton* m_findButton = nullptr;
    class QToolButton* m_dokuButton = nullptr;
    class QToolButton* m_infoButton = nullptr;
    QSplitter* m_main = nullptr;   // left lists | middle | structure
    QSplitter* m_left = nullptr;   // objects over variables
    QSplitter* m_middle = nullptr; // report over member list
    QCheckBox* m_checkScript = nullptr;
    QCheckBox* m_checkStruktur = nullptr;
    QCheckBox* m_checkPopup = nullptr;
    QCheckBox* m_checkFejl = nullptr;
    QCheckBox* m_checkLinjer = nullptr;
    QCheckBox* m_checkFont = nullptr;
};
