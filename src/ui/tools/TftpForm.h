#pragma once

#include "core/tools/FtpSettings.h"

#include <QDialog>

class Platform;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Workspace;

// "FTP egenskaber": the current connection and the named connections in ftpmappe.
class TftpForm : public QDialog {
    Q_OBJECT
public:
    TftpForm(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* parent = nullptr);

    // The fields as a connection.
    FtpConnection connection() const;
    void setConnection(const FtpConnection& c);

    // Shown as a dialog: true on "Anvend" (ftpegenskaber.txt is then written), false on "Annuller".
    bool edit();
    // Writes ftpegenskaber.txt from the fields (at shutdown and on "Anvend").
    bool gemOpt(bool tell = false);

    QStringList connectionNames() const;

    // The buttons' work, callable from tests.
    void gemForbindelse();
    void nyForbindelse();
    void sletForbindelse();
    void vaelgForbindelse(const QString& name);

private:
    QString folder() const;
    void refreshList();
    void updateWarning();

    const Workspace& m_workspace;
    Platform& m_platform;
    Prompter& m_prompter;
    QString m_file;
    bool m_placed = false;

    QLineEdit* m_host;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_folder;
    QCheckBox* m_savePassword;
    QComboBox* m_protocol;
    QLabel* m_warning;
    QListWidget* m_list;
    QLineEdit* m_name;
};
