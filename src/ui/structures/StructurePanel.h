#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class Editor;
class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class StructureHost;
class StructureTreeView;
class StrukturNode;
class TStruktur;

// The structure panel beside a document's editor: a tree of an object structure with the
// selected node's definition and its syntax and examples, the JavaScript object panel, a search
// for the word at the caret, and a double-click that writes a node's text into the document.
// It reads structure files only; it never writes them.
class StructurePanel : public QWidget {
    Q_OBJECT
public:
    StructurePanel(StructureHost& host, QWidget* parent = nullptr);
    ~StructurePanel() override;

    // The document's own editor; without one the active document's editor is used.
    void setEditor(Editor* editor) { m_editor = editor; }

    // Loads Program/Script/<name>Struktur.txt and <name>Data.txt; "Der mangler en fil." when
    // either is missing. expandTop opens the first node.
    bool loadStructure(const QString& name, bool expandTop);
    const QString& structureName() const { return m_name; }

    // Shows or hides the panel (and, with objects, the JavaScript object panel too).
    void setPanelShown(bool shown, bool withObjects = false);
    bool panelShown() const { return !isHidden(); }
    // A tool bar button "Vis strukturpanelet" / "Luk strukturpanelet" that follows the panel;
    // withObjects also shows the JavaScript object panel (the JavaScript tool bar).
    QAction* createToggleAction(bool withObjects, QObject* parent);

    // The JavaScript object panel.
    void setObjectPanelShown(bool shown);
    bool objectPanelShown() const;
    // An object button: loads that object's structure and remembers it as the last one.
    void showJavaScriptObject(const QString& structureName);
    // A JavaScript document was opened (or the menu's "JavaScript" chosen): the last object.
    void openJavaScriptDocument();

    // The search for the word at the caret (strukturFindKnap); searchFor takes the word itself.
    // True when a node was found.
    bool strukturFind();
    bool searchFor(const QString& word);

    // Writes the node's text over the editor's selection and focuses the editor.
    void writeNode(StrukturNode* node);
    // Shows the node's definition and syntax fields.
    void showFields(StrukturNode* node);

    // The user's object structures menu, from the constructor's list.
    void rebuildUserMenu();

    TStruktur& struktur() { return *m_struktur; }
    StructureTreeView* objektstruktur() const { return m_tree; }
    QPlainTextEdit* defMemo() const { return m_defMemo; }
    QPlainTextEdit* syntaxMemo() const { return m_syntaxMemo; }
    QMenu* structuresMenu() const { return m_structuresMenu; }
    QMenu* userMenu() const { return m_userMenu; }
    QTreeWidget* knapBoks() const { return m_knapBoks; }

    // The word of the editor at the caret: the selection, or the run of 0-9, A-Z, _ and a-z
    // around the caret.
    static QString wordAtCaret(const Editor& editor);
    // A node text as the search compares it: lower case, only 0-9, _, a-z, æ, ø and å.
    static QString searchKey(const QString& text);

signals:
    void panelShownChanged(bool shown);

private:
    Editor* editor();
    void buildJsPanel(QWidget* holder);
    void updateToggleActions();
    void selectObjectButton(const QString& name);

    StructureHost& m_host;
    Editor* m_editor = nullptr;
    TStruktur* m_struktur;
    QString m_name;
    StructureTreeView* m_tree;
    QPlainTextEdit* m_defMemo;
    QPlainTextEdit* m_syntaxMemo;
    QMenu* m_structuresMenu;
    QMenu* m_userMenu;
    QWidget* m_jsPanel = nullptr;
    QTreeWidget* m_knapBoks = nullptr;
    struct Toggle {
        QPointer<QAction> action;
        bool withObjects;
    };
    QList<Toggle> m_toggles;
};
