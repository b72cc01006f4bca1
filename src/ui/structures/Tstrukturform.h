#pragma once

#include <QMainWindow>

class QAction;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class StructureEditPage;
class StructureHost;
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

    // ---- the pages "Informationsstruktur" and "Objektstruktur"
    StructureEditPage* infoPage() const { return m_infoPage; }
    StructureEditPage* objectPage() const { return m_objPage; }
    const QString& strukturName() const;
    TStruktur& infoTree();
    TStruktur& objectTree();
    QTabWidget* pages() const { return m_pages; }

    // Fields of the list page, for the main window's wiring and for tests.
    QLineEdit* strukturnavnField() const { return m_nameField; }
    QLineEdit* objektstrukturnavnField() const { return m_objNameField; }
    QAction* action(const QString& objectName) const;
    void updateActions();

private:
    QWidget* buildListPage();
    void clearPageFields();
    void copyDesignFiles(const QString& structureFolder);
    bool makeStructureFolders(const QString& folder);
    bool saveUserObjectList(const QStringList& names);
    QString infoFolder(const QString& name) const;
    void informLists();

    StructureHost& m_host;

    QTabWidget* m_pages = nullptr;
    QListWidget* m_infoList = nullptr;
    QListWidget* m_objList = nullptr;
    QRadioButton* m_typeInfo = nullptr;
    QRadioButton* m_typeObject = nullptr;
    QLineEdit* m_nameField = nullptr;
    QLineEdit* m_objNameField = nullptr;
    StructureEditPage* m_infoPage = nullptr;
    StructureEditPage* m_objPage = nullptr;
};
