#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QWidget;

// The document windows' tool bars a box may put its commands on.
namespace DocumentBar {
inline constexpr const char* HtmlFunktioner = "html.funktioner"; // the HTML tool bar ("Funktioner")
inline constexpr const char* HtmlKoder = "html.koder";           // the code bar
inline constexpr const char* HtmlElementer = "html.elementer";   // the element-box bar
inline constexpr const char* HtmlAndet = "html.andet";           // page "Andet" of the Html-bogen
inline constexpr const char* Asa = "asa";
inline constexpr const char* JavaScript = "javascript";
inline constexpr const char* Css = "css";
inline constexpr const char* VbScript = "vbscript";
inline constexpr const char* Batch = "batch";
inline constexpr const char* Generel = "generel";
inline constexpr const char* Ftp = "ftp"; // the upload bar of every document window
} // namespace DocumentBar

// Where a command's shortcut works.
enum class CommandScope {
    Global,   // anywhere in the program (Ctrl+Q, F10 ...)
    Document, // while the focus is in the documents, the tab row or the HTML panel
    Box,      // only inside the box (window or dock) that owns the command
};

struct CommandInfo {
    QString id;      // stable, never shown: "fil.gem", "filbox.nymappe" ...
    QString caption; // as the menu or button shows it
    QString hint;    // status-bar hint ("short|long" or one text)
    QKeySequence keys = {};
    CommandScope scope = CommandScope::Global;
};

// The program's one table of commands. Each window declares its own commands here; code finds a
// command by its id, never by its caption; the shortcut help page and the key test read it.
class CommandTable : public QObject {
    Q_OBJECT
public:
    struct Entry {
        CommandInfo info;
        QAction* action = nullptr;
        QPointer<QWidget> owner; // the box of a Box command, else the main window
        std::function<bool()> enabled;
    };

    explicit CommandTable(QObject* parent = nullptr);

    // The widgets where Document commands work (set by the main window before boxes add commands;
    // a widget added later also gets the commands already declared). Not a tool bar: it would show
    // every command as a button.
    void addDocumentArea(QWidget* area);
    // The main window: Global commands live on it.
    void setMainWindow(QWidget* window) { m_main = window; }

    // Declares a command and returns its action (owned by owner, or by the main window). The action
    // carries caption, hint (status tip and tool tip) and shortcut with the scope's context; add it
    // to menus and bars as needed. enabled is re-evaluated by updateEnabled().
    QAction* add(const CommandInfo& info, QWidget* owner, std::function<void()> run,
                 std::function<bool()> enabled = {});
    // A command that shows a box in front (shown, raised, active). Enabled while the box is hidden,
    // or always with alwaysEnabled (a button that also brings a shown box forward).
    QAction* addShowBox(const CommandInfo& info, QWidget* box, bool alwaysEnabled = false);
    static void showBox(QWidget* box);
    QAction* action(const QString& id) const;
    const Entry* entry(const QString& id) const;
    const QList<Entry>& entries() const { return m_entries; }

    // Places a command on a document tool bar; every document window that shows that bar adds the
    // command's action at its end, in the order placed. Bar ids: DocumentBar::...
    void placeOnBar(const QString& barId, const QString& commandId);
    QList<QAction*> barCommands(const QString& barId) const;

    // Re-evaluates every enabled rule now; scheduleUpdate() does it once when the program is idle.
    void updateEnabled();
    void scheduleUpdate();

protected:
    // A box's own shortcut wins over the standard keys of the list or tree that has the focus
    // (Ctrl+C in the file box copies files, not the item's text); text fields keep theirs.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<Entry> m_entries;
    QList<QPair<QString, QString>> m_barPlacements; // bar id, command id
    QList<QPointer<QWidget>> m_documentAreas;
    QPointer<QWidget> m_main;
    bool m_pending = false;
};
