#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class StructureHost;
class StructureTreeView;
class StrukturNode;
class TStruktur;

// One page of the structure constructor: the tree of the structure being edited beside the fields
// of its selected element, the element commands, the element pictures and the options. The same
// page serves both kinds of structure; the kind decides the data fields:
// - Information: a page file per element ("Elementets filnavn" with "Inf", "Fn", "Opret fil"),
//   written from the template on "Indsæt" and renamed with its element, "Auto navn"/"Ens tekst",
//   "Vis", and Ctrl+K/I/R;
// - Object: a definition and three syntax lines, joined with "|" into the element's data.
class StructureEditPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Information, Object };

    StructureEditPage(Kind kind, StructureHost& host, QWidget* parent);
    ~StructureEditPage() override;

    Kind kind() const { return m_kind; }
    TStruktur& tree() { return *m_tree; }
    StructureTreeView* view() const { return m_view; }

    // The structure now bound to the tree, by name: the label shows it (with its number of
    // elements when asked), and an information structure named VBS uses the object pictures.
    void showStructure(const QString& name, bool withCount);
    // The structure was deleted: no name, empty fields.
    void forgetStructure();
    const QString& structureName() const { return m_structureName; }

    // The element commands ("Klargør", "Indsæt", "Rediger", "Slet", "Gem", "Genindlæs", the
    // alphabetical sort) and, for information structures, "Vis", "Inf", "Fn", "Opret fil" and
    // Enter in "Tekst" and "Elementets filnavn".
    void clear();
    void insert();
    void edit();
    void remove();
    void save();
    void reload();
    void sort();
    void show();
    void checkFile();
    void makeFileName();
    void createFile();
    void textEnter();
    void fileEnter();

    void clearFields();
    // Loads the node into the fields (what a click does unless "Arranger elementer").
    void loadNode(StrukturNode* node);
    // The data text the object fields make: empty fields after the first are left out.
    QString objectData() const;

    // The picture number of the next new or changed element.
    int ikonIndex() const { return m_ikonIndex; }
    void setIkonIndex(int index);
    // 1 while an information structure uses the object pictures (VBS), else 0.
    int ikonlisteNummer() const { return m_objectPictures && m_kind == Kind::Information ? 1 : 0; }
    bool insertAktiv() const { return m_insertAktiv; }

    QLineEdit* textField() const { return m_text; }
    QLineEdit* fileField() const { return m_file; }             // information only
    QLineEdit* objectField(int i) const { return m_fields[i]; } // object only: 0 definition, 1-3 syntax
    QLabel* label() const { return m_label; }
    QCheckBox* autoGem() const { return m_autoGem; }
    QCheckBox* sorter() const { return m_sorter; }
    QCheckBox* autoNavn() const { return m_autoNavn; } // information only
    QCheckBox* ensTekst() const { return m_ensTekst; } // information only
    QCheckBox* arranger() const { return m_arranger; }
    QComboBox* placement() const { return m_placement; }

    QAction* action(const QString& objectName) const;
    void updateActions();

signals:
    // A command of the page ran: the window updates what depends on it.
    void commandRun();

private:
    bool information() const { return m_kind == Kind::Information; }
    QString named(const char* base) const;
    QAction* command(const QString& name, const QString& text, const QString& hint, std::function<void()> run,
                     std::function<bool()> enabled = {});
    void buildCommands(QVBoxLayout* right);
    void buildFields(QVBoxLayout* right);
    void buildPictures(QVBoxLayout* right);
    void buildOptions(QVBoxLayout* right);
    void buildTools(QVBoxLayout* right);
    void usePictureSet(bool objectPictures);
    int pictureOfButton(int button) const;
    QString pageFile(const QString& fileName) const;
    bool pagePrepared(QString& fileName, QString& pagePath); // information insert, steps 1 to 3
    bool renamePageWithElement(StrukturNode* node, const QString& fileName);

    const Kind m_kind;
    StructureHost& m_host;
    TStruktur* m_tree;
    QString m_structureName;
    int m_ikonIndex = 0;
    bool m_objectPictures = false;
    bool m_insertAktiv = false;

    StructureTreeView* m_view = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_text = nullptr;
    QLineEdit* m_file = nullptr;
    QLineEdit* m_fields[4] = {};
    QLabel* m_pictureLabel = nullptr;
    QList<QToolButton*> m_pictureButtons;
    QCheckBox* m_autoGem = nullptr;
    QCheckBox* m_sorter = nullptr;
    QCheckBox* m_autoNavn = nullptr;
    QCheckBox* m_ensTekst = nullptr;
    QCheckBox* m_arranger = nullptr;
    QComboBox* m_placement = nullptr;

    struct Command {
        QAction* action;
        std::function<bool()> enabled;
    };
    QList<Command> m_commands;
};
