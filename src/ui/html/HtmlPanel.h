#pragma once

#include "core/html/CodeLists.h"

#include <QString>
#include <QWidget>

class HtmlHost;
class QCheckBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The HTML panel: the code list with its fourteen category buttons, the between, attribute and
// value lists, the four global-list buttons, the code search field and the "Autokode" switch.
// The main window puts it in a dock on the left or the right. Everything it inserts goes through
// the shared Tinfotag into the active document.
class HtmlPanel : public QWidget {
    Q_OBJECT
public:
    // Fills the panel for the code "a"; the Tinfotag of the host must have its lists loaded.
    explicit HtmlPanel(HtmlHost& host, QWidget* parent = nullptr);

    // ---- Loaders ----
    void LoadKodeliste(int category);
    void LoadAttributliste(const QString& code);
    void LoadBetweenliste(const QString& code);
    void LoadValueliste(const QString& code, const QString& attribute);
    void LoadGlobalAttributliste(int kind);

    // Shows a code in the panel by the position the last analysis found.
    void VisKoden(const QString& name);
    // In auto-code mode: analyses the caret and shows its code; otherwise nothing.
    void getKode();
    // Called by the main window on every key and mouse release in the active HTML document.
    void follow() { getKode(); }

    // The auto-code mode handed over when a document window is activated (its win_autoKode) or
    // cleared when one closes: ticks the box and sets Tinfotag's autoKode, without questions.
    void setAutoKode(bool on);
    bool autoKode() const;

    // "Vis aktuelle kode" (Ctrl+Ins) and its enabled rule: a document open, the panel shown.
    void AfindHtml();
    bool canFindHtml();
    // The same command from a document's tool bar, which says so when the panel is hidden.
    void AfindHtmlFromBar();
    static QString panelHiddenText();

    // "Udskriv valgte kode ved kursorposition" beside the search field.
    void aUdskrivKode();
    bool canUdskrivKode() const;

    const QString& Koden() const { return m_koden; }
    const QString& Attributten() const { return m_attributten; }
    const QString& kodeBuffer() const { return m_buffer.text(); }
    bool kodenFundet() const { return m_kodenFundet; }

    QTreeWidget* kodeliste() const { return m_kodeliste; }
    QTreeWidget* betweenliste() const { return m_betweenliste; }
    QTreeWidget* attributliste() const { return m_attributliste; }
    QTreeWidget* valueliste() const { return m_valueliste; }
    QLineEdit* kodeEdit() const { return m_kodeEdit; }
    QCheckBox* autokodeCheck() const { return m_autokodeCheck; }
    QToolButton* udskrivKodeKnap() const { return m_udskrivKnap; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Which { Codes, Between, Attributes, Values };

    void build();
    QTreeWidget* newList(const QString& name, const QString& caption);
    void fill(QTreeWidget* list, const CodeLists::List& content, bool labels = false);
    static void clearList(QTreeWidget* list);
    static void setCaption(QTreeWidget* list, const QString& caption);
    static QStringList itemTexts(const QTreeWidget* list);
    static QTreeWidgetItem* selectedItem(const QTreeWidget* list);
    Which which(const QObject* list) const;
    QTreeWidget* listOf(Which w) const;

    // The actions of the lists.
    void click(Which w);
    void doubleClick(Which w);
    void enter(Which w);
    void insertValue();
    void showMenu(Which w, const QPoint& pos);
    bool typeahead(Which w, QKeyEvent* e);

    void autokodeClicked(bool checked);
    void kodeEditChanged(const QString& text);
    // VisKoden's step 2: the code list follows the name. Returns whether the exact code was found.
    bool selectCode(const QString& name, bool* found = nullptr);
    void setThreeCaptions();
    bool documentOpen();
    void focusEditor();
    void updateUdskrivKnap();

    HtmlHost& m_host;
    CodeLists m_lists;
    KodeBuffer m_buffer;
    QString m_koden;
    QString m_attributten;
    bool m_kodenFundet = false;

    QTreeWidget* m_kodeliste = nullptr;
    QTreeWidget* m_betweenliste = nullptr;
    QTreeWidget* m_attributliste = nullptr;
    QTreeWidget* m_valueliste = nullptr;
    QLineEdit* m_kodeEdit = nullptr;
    QToolButton* m_udskrivKnap = nullptr;
    QCheckBox* m_autokodeCheck = nullptr;
};
