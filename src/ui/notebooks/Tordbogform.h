#pragma once

#include "core/notebooks/Dictionary.h"

#include <QList>
#include <QPointer>
#include <QWidget>

struct AppContext;
class Editor;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Document-focus reading: attached to one document's editor, it reads the word at the caret on
// every key and mouse button release while reading is on, and remembers it with its place (the
// document window's current word).
class DictionaryReader : public QObject {
    Q_OBJECT
public:
    DictionaryReader(QWidget* editorWidget, Editor& editor, class Tordbogform& box);

    Editor& editor() const { return m_editor; }
    const QString& word() const { return m_word.word; }
    int start() const { return m_word.start; }
    int length() const { return m_word.length; }
    void setPlace(const QString& word, int start, int length);
    // Reads now (the release handler).
    void read();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Editor& m_editor;
    Tordbogform& m_box;
    DictionaryReading::Word m_word;
};

// The dictionary window ("Ordbog"). The word commands are main-window commands (category "Ord")
// shown here as buttons; the window keeps the open dictionary.
class Tordbogform : public QWidget {
    Q_OBJECT
public:
    explicit Tordbogform(AppContext& ctx, QWidget* parent = nullptr);

    // Declares the main-window commands and menu entry; called once by installNotebooks.
    void installCommands();
    // Attaches document-focus reading to a document's editor.
    DictionaryReader* attach(QWidget* editorWidget, Editor& editor);

    bool reading() const;
    void setReading(bool on);
    // The main window's "Ordbog": reading on, window shown.
    void openWithReading();
    // Shows the window; the first show opens the remembered dictionary.
    void showBox();
    void closeBox();
    // Puts a word into "Aktuelle ord" (clears the look-up state).
    void setCurrentWord(const QString& word);
    void saveSettings();

    // The commands.
    void find();
    void addWord();
    void removeWord();
    void replaceWord();
    void saveExplanation();
    void showLetter(int letter);
    void showExplanation(const QString& word);
    void replaceByListWord(const QString& word);
    void openDictionary(const QString& name);
    void chooseStandard(int index);
    // A name of the "Ordbøger" menu: the "Ordbog" choice is cleared.
    void openUserDictionary(const QString& name);
    void makeDictionary();
    void deleteDictionary();

    // State for the enabled rules and tests.
    const Dictionary& dictionary() const { return m_dict; }
    const QString& dictionaryName() const { return m_name; }
    int choice() const;
    QString currentWord() const;
    QString foundWord() const;
    QString explanationWord() const;
    QString explanationText() const;
    bool foundInDictionary() const;
    QStringList listWords() const;
    QString selectedListWord() const;
    const QStringList& userDictionaries() const { return m_userDicts; }
    QLineEdit* newNameField() const { return m_newName; }
    QPlainTextEdit* explanationField() const { return m_expl; }
    QListWidget* wordList() const { return m_list; }
    QString letterButtonText(int letter) const;
    bool explanationChanged() const { return m_explChanged; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void clearLookup();
    void refreshLetters();
    void refreshLetter(int letter);
    void rebuildMenu();
    void setList(const QStringList& words);
    DictionaryReader* activeReader() const;
    bool canReplace() const;
    void readSettings();
    void info(const QString& structure, const QString& word);
    QString dictionaryFolder(const QString& name) const;

    AppContext& m_ctx;
    Dictionary m_dict;
    QString m_name;
    QStringList m_userDicts;
    QList<QPointer<DictionaryReader>> m_readers;
    bool m_shownOnce = false;
    bool m_settingWord = false;
    bool m_explChanged = false;
    QRect m_geometry;

    QLineEdit* m_word = nullptr;
    QCheckBox* m_fundet = nullptr;
    QLineEdit* m_found = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_explWord = nullptr;
    QPlainTextEdit* m_expl = nullptr;
    QComboBox* m_choice = nullptr;
    QToolButton* m_dictsButton = nullptr;
    QMenu* m_dictsMenu = nullptr;
    QLineEdit* m_newName = nullptr;
    QList<QPushButton*> m_letters;
    QList<QAction*> m_localActions;
    class QHBoxLayout* m_commandBar = nullptr;
};
