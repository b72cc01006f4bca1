#pragma once

#include "core/shell/StandardFiltyper.h"

#include <QDialog>

#include <functional>

class Platform;
class Prompter;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class Workspace;
struct MainOptions;

// "Egenskabsboksen": the main settings not changed elsewhere, the file types registered with the
// desktop and the look. Each page's "Gem" applies its settings to the running program at once;
// they reach mainoptions.txt at shutdown.
class Tegenskabsform : public QDialog {
    Q_OBJECT
public:
    // What the box changes in other parts of the program; each is optional.
    struct Hooks {
        std::function<bool()> fileBoxEmbedded;
        std::function<void(bool)> setFileBoxEmbedded;
        std::function<bool()> autoFold; // the information box's automatic fold/unfold
        std::function<void(bool)> setAutoFold;
        std::function<void()> applyPlacements; // file box and HTML panel sides
        std::function<void()> applyVisibility; // panels and the document bars
        std::function<void()> applyFtpBar;     // every open document's FTP bar
        std::function<bool()> anyDocument;
        std::function<void(const QString&)> applyTheme;
        std::function<void(const QString& topic)> help; // information structure "Information"
    };
    Hooks hooks;

    Tegenskabsform(MainOptions& options, const Workspace& workspace, Platform& platform, Prompter& prompter,
                   QWidget* parent = nullptr);

    // Fills the controls from the running program; every "Gem" starts disabled.
    void fill();
    void showBox(); // fill, then show

    // The page "Gem" buttons (0..3) and the controls, for tests by object name.
    QPushButton* gemButton(int page) const { return m_gem[page]; }
    StandardFiltyper& filtyper() { return m_types; }

    // The page "Filtyper".
    void indfoer();
    void selectRow(int row);
    void registrer();
    void fjern();
    void sletValgte();
    // The page "Programdesign".
    void testOgGem();

private:
    void gemPlaceringer();
    void gemVisning();
    void gemAndre();
    void gemFiltyper();
    void refreshTypes();
    void saveTypes();
    QWidget* infoRow(const QStringList& topics);

    MainOptions& m_options;
    const Workspace& m_workspace;
    Platform& m_platform;
    Prompter& m_prompter;
    StandardFiltyper m_types;
    bool m_filling = false;

    QTabWidget* m_tabs;
    QPushButton* m_gem[4] = {};
    QCheckBox* m_embed;
    QRadioButton* m_filLeft;
    QRadioButton* m_filRight;
    QRadioButton* m_htmlLeft;
    QRadioButton* m_htmlRight;
    QCheckBox* m_htmlbog;
    QCheckBox* m_kodelinje;
    QCheckBox* m_bokslinje;
    QCheckBox* m_redskabslinje;
    QCheckBox* m_webpanel;
    QCheckBox* m_hovedlinje;
    QCheckBox* m_projektbog;
    QCheckBox* m_autoFold;
    QCheckBox* m_autoSeneste;
    QCheckBox* m_ftp;
    QCheckBox* m_openDok;
    QTreeWidget* m_typeList;
    QLineEdit* m_typeEntry;
    QPushButton* m_indfoer;
    QPushButton* m_sletValgte;
    QLineEdit* m_regField;
    QLineEdit* m_fjernField;
    QPushButton* m_registrer;
    QPushButton* m_fjern;
    QCheckBox* m_alwaysDS;
    QListWidget* m_themes;
};
