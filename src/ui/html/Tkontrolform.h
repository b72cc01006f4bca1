#pragma once

#include "core/html/HtmlStructure.h"

#include <QString>
#include <QWidget>

class HtmlHost;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeView;
class StructureModel;

// The check box ("Kontrolboksen"): the document as a tree of its codes, the five checks that
// write their findings into the tree, visiting a finding in the checked document, and the page
// that edits the reference lists and restores them from the backup copies.
class Tkontrolform : public QWidget {
    Q_OBJECT
public:
    // Expands the tree, parents first, down to these bounds.
    void expandTree();
    static constexpr int maxExpandedDepth = 256;
    static constexpr int maxExpandedRows = 100000;

    // parent: the main window; the box stays on top of it.
    explicit Tkontrolform(HtmlHost& host, QWidget* parent = nullptr);
    ~Tkontrolform() override;

    // "Kontroller dokumentet" (Ctrl+T): the active document becomes the checked one; the box is
    // shown and reads its structure. Enabled while a document is open.
    void KodeKontrol();
    bool canKodeKontrol();

    // "Indlæs": reads the structure of the active document again (it becomes the checked one).
    void Indlaes();
    // One of the five checks over the tree as last read.
    void runCheck(HtmlStructure::Check check);
    // Selects the code of a node (0 is the root) in the checked document.
    void visitNode(int node);

    int strukturNo() const { return m_strukturNo; }
    QString statusText() const;
    bool busy() const { return m_busy; }
    QTreeView* tree() const { return m_tree; }
    StructureModel* model() const { return m_model; }
    QProgressBar* progressBar() const { return m_progress; }

    // ---- "Rediger filer" ----
    enum class ListFile { MedSlutkode, UdenSlutkode, Ekskluderet, Undtagelser };
    // Loads one of the four list files into the memo. False when the user kept a changed memo.
    bool loadList(ListFile which);
    // Loads a file of the attributes folder into the memo (a double-click in the file list).
    bool loadAttributeFile(const QString& fileName);
    void Gem();
    void Hent();
    void Gendan();
    bool canGem() const;
    bool canHent() const;
    QString loadedFile() const { return m_loadedFile; }
    QPlainTextEdit* memo() const { return m_memo; }
    QListWidget* fileList() const { return m_fileList; }
    QTabWidget* pages() const { return m_pages; }
    QTabWidget* editPages() const { return m_editPages; }
    void refreshFileList();

    // Writes kontrol.txt (also done when the box closes).
    void saveSettings() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    void loadSettings();
    QString settingsFile() const;
    void setStatus(const QString& text);
    void showProgress(int pct);
    // Runs f with progress shown in the box and the other commands locked.
    template <typename F> void whileBusy(F&& f);
    void setBusy(bool busy);
    // The close question for a changed memo; false when the box must stay (or the memo stay).
    bool askSaveChanged();
    bool loadFile(const QString& path, const QString& label, bool restorable);
    void updateEditButtons();

    HtmlHost& m_host;
    int m_strukturNo = 0;
    bool m_busy = false;

    QTabWidget* m_pages = nullptr;
    QTreeView* m_tree = nullptr;
    StructureModel* m_model = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QList<QPushButton*> m_commandButtons;

    QTabWidget* m_editPages = nullptr;
    QLabel* m_fileLabel = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QListWidget* m_fileList = nullptr;
    QPushButton* m_gemKnap = nullptr;
    QPushButton* m_hentKnap = nullptr;
    QPushButton* m_gendanKnap = nullptr;
    QString m_loadedFile;
    bool m_restorable = false;
};
