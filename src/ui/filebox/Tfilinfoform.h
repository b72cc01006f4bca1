#pragma once

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class THandlinger;
class Prompter;

// The properties window: a file, a folder or a drive. Not modal; the page shown is always the
// one of the information it holds (SideNummer).
class Tfilinfoform : public QDialog {
    Q_OBJECT
public:
    Tfilinfoform(THandlinger& funk, Prompter& prompter, QString ikonDir, QWidget* parent);

    void showFileInfo(const QString& path);
    void showMappeInfo();
    void showDriveInfo(const QString& path);

    int SideNummer = 0;
    QString Filnavn;

    QTabWidget* Bog;
    QLabel* ikonBox;
    QLineEdit* EditFilnavn;
    QLineEdit* EditPath;
    QLabel *LabelSize, *LabelOprettet, *LabelForandret, *LabelAabnet, *LabelFiltype;
    QCheckBox *cbReadOnly, *cbHidden;
    QAction *aAnvend, *aSammenfold, *aUdfold;
    QLabel* ImageDrive;
    QLineEdit* EditDisknavn;
    QLabel *LabelFreeSpace, *LabelAnvendtSpace, *LabelKapasitet, *LabelType, *LabelFilsystem;
    QProgressBar* ProgressBar;
    QLineEdit* EditMappenavn;
    QLabel *LabelPlacering, *LabelMappeSize, *LabelMappeIndhold, *LabeloprettelsesDato;

    // The picture for an icon stem: ikonDir + stem + "_ikon.ico" when present, else drawn.
    static QIcon iconFor(const QString& ikonDir, const QString& stem);

signals:
    // "Anvend" changed attributes: the file box lists its folder again.
    void attributesChanged();

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void updateSizeActions();
    THandlinger& m_funk;
    Prompter& m_prompter;
    QString m_ikonDir;
    bool m_walking = false;
    bool m_stopWalk = false;
};
