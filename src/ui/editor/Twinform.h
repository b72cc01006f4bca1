#pragma once

#include "core/editor/DocumentKind.h"
#include "core/shell/TextFile.h"

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

class DocumentHost;
class EditorBehaviour;
struct DocumentBarDef;
class EditorView;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class RichTextEditor;
class ScintillaEditor;
class FontSidePanel;
class StructurePanel;

// One open document (or a new, unnamed one) inside the main window.
class Twinform : public QWidget {
    Q_OBJECT
public:
    explicit Twinform(DocumentHost& host, QWidget* parent = nullptr);
    ~Twinform() override;

    // Public fields other parts of the program read.
    EditorView* Edit = nullptr;
    QString Filnavn;
    QString DocExt;
    int DocNo = 0;
    QString CapNavn;
    bool doScript = false;
    // Start and length of the word being typed or sent to other boxes.
    int startpos = 0;
    int selL = 0;
    QPlainTextEdit* uploadInfo = nullptr;
    QLineEdit* findEditWin = nullptr;

    // Sets identity, editor and content from what the main window handed over. False when the
    // file could not be read (the error has been shown; the window must not stay).
    bool firstActivation();
    // Every activation: rebinds what follows the active document and reports the position.
    void activated();
    // The position report to the main window's status bar.
    void XYinfo();

    bool Gem();            // save; Save As when unnamed
    bool GemSomDokument(); // save as through the dialog
    // Saves under a chosen full name: the overwrite question, closing another window that holds
    // the file, rename. False when nothing was saved.
    bool saveUnder(const QString& fileName);

    // Asked when the window is to close: the save question and its outcomes. True when it may close.
    bool queryClose();

    bool isHtmlType() const;
    const DocumentKind& kind() const { return m_kind; }
    // Attaches something that reacts to typing and clicks in this document (called in the order
    // attached, before the position report).
    void addBehaviour(std::unique_ptr<EditorBehaviour> behaviour);
    // The upload bar (null when no box put commands on it).
    QToolBar* ftpBar() const { return m_ftpBar; }
    bool isRichText() const { return m_rich != nullptr; }
    TextFile::Encoding encoding() const { return m_encoding; }
    // A new document that must be saved in this encoding (a generated page that declares it).
    void setEncoding(TextFile::Encoding encoding) {
        m_encoding = encoding;
        m_fromFile = true;
    }
    int posX() const { return m_posX; }
    int posY() const { return m_posY; }
    int LinieAntal() const { return m_linieAntal; }

    // The bar toggles of the main window ("Redskaber", "Bokse", "Koder"); false when the Html-bogen
    // page control is shown instead.
    bool toggleBar(int which);
    void mainPanelVisibilityChanged(bool shown);
    // Shows the bars the main settings now ask for: the FTP bar, and for HTML documents the
    // Html-bogen or the separate bars.
    void applyOptions();

    // The document's own auto-code setting, handed to the tag analysis at every activation.
    bool autoKode() const { return win_autoKode; }
    void setAutoKode(bool on) { win_autoKode = on; }
    // The lists of structures changed: the structure panel rebuilds its menus.
    void structureListsChanged();
    StructurePanel* structurePanel() const { return m_structurePanel; }

private:
    void skiftNavn(const QString& oldCapNavn);
    bool writeFile(const QString& path);
    bool loadFile(const QString& path);
    void buildEditor();
    void buildBars();
    void buildHtmlBars(int at);
    QToolBar* buildBar(const DocumentBarDef& def);
    QToolBar* buildAndetPage();
    void addFtpBar();
    QMenu* editMenu();
    QToolBar* newBar(const QString& name);
    void addEditMenuButton(QToolBar* bar);
    void buildRichTextBar(QToolBar* bar);
    void showContextMenu(const QPoint& pos);
    void addInfoButton(QToolBar* bar, const QString& topic);
    void addStructureToggle(QToolBar* bar, bool withObjects);
    void addInfoCommand(QToolBar* bar, const QString& name);
    void addAttributeCommands();
    bool eventFilter(QObject* o, QEvent* e) override;

    DocumentHost& m_host;
    QVBoxLayout* m_layout = nullptr;
    ScintillaEditor* m_sci = nullptr;
    RichTextEditor* m_rich = nullptr;
    FontSidePanel* m_fontPanel = nullptr;
    StructurePanel* m_structurePanel = nullptr;
    QTabWidget* m_htmlBog = nullptr;
    QWidget* m_andetPage = nullptr;
    QToolBar* m_ftpBar = nullptr;
    DocumentKind m_kind;
    std::vector<std::unique_ptr<EditorBehaviour>> m_behaviours;
    QList<QToolBar*> m_htmlBars; // tool bar, element-box bar, code bar when shown separately
    QMenu* m_editMenu = nullptr;
    QAction* m_pastePlain = nullptr;
    QAction* m_closeAll = nullptr;
    TextFile::Encoding m_encoding = TextFile::Encoding::Windows1252;
    QByteArray m_plainBytes; // a plain-text file in the rich-text editor, as read or last written
    bool m_fromFile = false; // loaded from a file or a template: keep its encoding
    bool m_opstart = true;
    bool m_musNede = false;
    bool win_autoKode = false;
    int m_posX = 0;
    int m_posY = 0;
    int m_linieAntal = 0;
    QString fontNameDoc;
    int fontSizeDoc = 10;
    QString findCssFilename;
};
