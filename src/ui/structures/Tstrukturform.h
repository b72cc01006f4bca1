#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QToolButton;
class StructureHost;
class StructureTreeView;
class StrukturNode;
class TStruktur;

// The structure constructor: lists the information and object structures, creates and deletes
// them, edits their nodes with picture and data, writes the pages of information structure
// elements from a template and turns an object structure into an information structure.
class Tstrukturform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tstrukturform(StructureHost& host, QWidget* parent = nullptr);
    ~Tstrukturform() override;

    enum Page { ListPage = 0, InfoPage = 1, ObjectPage = 2 };

    // ---- page "Ny struktur | Rediger struktur"
    void readInfoList();   // "Opdater Infostrukturer"
    void readObjectList(); // "Opdater Objektstrukturer"
    QStringList infoStructures() const;
    QStringList objectStructures() const;
    // Selects a list entry by name (ignoring case); false when it is not listed (nothing is
    // selected then).
    bool selectInfoStructure(const QString& name);
    bool selectObjectStructure(const QString& name);
    void editInfoStructure();   // "Rediger Struktur", double-click, Enter
    void editObjectStructure(); // the same for the object list
    void deleteInfoStructure();
    void deleteObjectStructure();
    // "Opret struktur" with the chosen type and the name in "Strukturnavn".
    void createStructure();
    void setCreateAsObject(bool object);
    // "Flyt strukturen til Informationsstrukturer" with the name in "Objektstrukturnavn".
    void moveObjectToInformation();

    // ---- page "Informationsstruktur"
    void infoClear();        // Aclear, "Klargør"
    void infoInsert();       // Ainsert
    void infoEdit();         // Arediger
    void infoDelete();       // Aslet
    void infoSave();         // Agem
    void infoReload();       // Areload
    void infoShow();         // tbVisStruktur
    void infoCheckFile();    // "Inf"
    void infoMakeFileName(); // "Fn"
    void infoCreateFile();   // "Opret fil"
    void infoSort();
    // Enter in "Tekst" and in "Elementets filnavn".
    void infoTextEnter();
    void infoFileEnter();
    // The picture number of the next new or changed element.
    int ikonIndex() const { return m_ikonIndex; }
    void setIkonIndex(int index);
    int ikonlisteNummer() const { return m_ikonlisteNummer; }
    bool insertAktiv() const { return m_insertAktiv; }

    // ---- page "Objektstruktur"
    void objClear();
    void objInsert();
    void objEdit();
    void objDelete();
    void objSave();
    void objReload();
    void objSort();
    int ikonIndex1() const { return m_ikonIndex1; }
    void setIkonIndex1(int index);
    bool insertAktiv1() const { return m_insertAktiv1; }
    // The data text the four object fields make: empty fields after the first are left out.
    QString objectData() const;

    // Loads the node into the fields of its page (what a click does unless "Arranger elementer").
    void loadInfoNode(StrukturNode* node);
    void loadObjectNode(StrukturNode* node);

    const QString& strukturName() const { return m_strukturName; }
    TStruktur& infoTree() { return *m_info; }
    TStruktur& objectTree() { return *m_obj; }
    StructureTreeView* infoView() const { return m_infoView; }
    StructureTreeView* objectView() const { return m_objView; }
    QTabWidget* pages() const { return m_pages; }

    // Fields and options, for the main window's wiring and for tests.
    QLineEdit* strukturnavnField() const { return m_nameField; }
    QLineEdit* objektstrukturnavnField() const { return m_objNameField; }
    QLineEdit* infoTextField() const { return m_infoText; }
    QLineEdit* infoFileField() const { return m_infoFile; }
    QLineEdit* objTextField() const { return m_objText; }
    QLineEdit* objField(int i) const { return m_objFields[i]; } // 0 definition, 1-3 syntax
    QLabel* infoLabel() const { return m_infoLabel; }
    QLabel* objectLabel() const { return m_objLabel; }
    QCheckBox* autoGem() const { return m_autoGem; }
    QCheckBox* sorter() const { return m_sorter; }
    QCheckBox* autoNavn() const { return m_autoNavn; }
    QCheckBox* ensTekst() const { return m_ensTekst; }
    QCheckBox* arranger() const { return m_arranger; }
    QCheckBox* autoGem1() const { return m_autoGem1; }
    QCheckBox* sorter1() const { return m_sorter1; }
    QCheckBox* arranger1() const { return m_arranger1; }
    QComboBox* infoPlacement() const { return m_infoPlacement; }
    QComboBox* objectPlacement() const { return m_objPlacement; }
    QAction* action(const QString& objectName) const;
    void updateActions();

private:
    QWidget* buildListPage();
    QWidget* buildInfoPage();
    QWidget* buildObjectPage();
    QVBoxLayout* buildTreeColumn(QWidget* page, const QString& name, TStruktur* struktur, QLabel*& label,
                                 StructureTreeView*& view, std::function<void(StrukturNode*)> activated);
    QAction* command(QWidget* owner, const QString& name, const QString& text, const QString& hint,
                     std::function<void()> run, std::function<bool()> enabled = {});
    void clearInfoFields();
    void clearObjectFields();
    void setInfoPictureSet(bool vbs);
    bool infoPagePrepared(QString& fileName, QString& pagePath); // insert steps 1 to 3
    QString pageFile(const QString& fileName) const;
    void copyDesignFiles(const QString& structureFolder);
    bool makeStructureFolders(const QString& folder);
    bool saveUserObjectList(const QStringList& names);
    QString infoFolder(const QString& name) const;
    void informLists();

    StructureHost& m_host;
    TStruktur* m_info;
    TStruktur* m_obj;
    QString m_strukturName;
    int m_ikonIndex = 0;
    int m_ikonIndex1 = 0;
    int m_ikonlisteNummer = 0;
    bool m_insertAktiv = false;
    bool m_insertAktiv1 = false;

    QTabWidget* m_pages = nullptr;
    QListWidget* m_infoList = nullptr;
    QListWidget* m_objList = nullptr;
    QRadioButton* m_typeInfo = nullptr;
    QRadioButton* m_typeObject = nullptr;
    QLineEdit* m_nameField = nullptr;
    QLineEdit* m_objNameField = nullptr;

    StructureTreeView* m_infoView = nullptr;
    QLineEdit* m_infoText = nullptr;
    QLineEdit* m_infoFile = nullptr;
    QLabel* m_infoLabel = nullptr;
    QLabel* m_infoPictureLabel = nullptr;
    QList<QToolButton*> m_infoPictureButtons;
    QCheckBox* m_autoGem = nullptr;
    QCheckBox* m_sorter = nullptr;
    QCheckBox* m_autoNavn = nullptr;
    QCheckBox* m_ensTekst = nullptr;
    QCheckBox* m_arranger = nullptr;
    QComboBox* m_infoPlacement = nullptr;

    StructureTreeView* m_objView = nullptr;
    QLineEdit* m_objText = nullptr;
    QLineEdit* m_objFields[4] = {};
    QLabel* m_objLabel = nullptr;
    QLabel* m_objPictureLabel = nullptr;
    QCheckBox* m_autoGem1 = nullptr;
    QCheckBox* m_sorter1 = nullptr;
    QCheckBox* m_arranger1 = nullptr;
    QComboBox* m_objPlacement = nullptr;

    struct Command {
        QAction* action;
        std::function<bool()> enabled;
    };
    QList<Command> m_commands;
};
