/*
 * Implements the FTP properties dialog. Its fields are the current connection, read by
 * connection() and filled by setConnection(). The list beside them shows named connections stored
 * as .txt files in the workspace's ftpmappe folder. The constructor fills the fields from the main
 * settings file and, if that file existed, restores the saved window position. edit() runs the
 * dialog modally and writes the main settings on accept; gemOpt is also called at shutdown. The
 * Gem, Ny and Slet buttons and clicks in the list save, clear, trash and load named connections,
 * and the list is reread from disk afterwards.
 */
#include "ui/tools/TftpForm.h"

#include "core/common/UserName.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TftpForm::TftpForm(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_workspace(workspace), m_platform(platform), m_prompter(prompter),
      m_file(workspace.option(QStringLiteral("ftpegenskaber.txt"))) {
    setWindowTitle(tr("FTP egenskaber"));
    setObjectName(QStringLiteral("TftpForm"));

    m_host = new QLineEdit(this);
    m_port = new QLineEdit(this);
    m_user = new QLineEdit(this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_folder = new QLineEdit(this);
    m_savePassword = new QCheckBox(tr("Gem også password"), this);
    m_protocol = new QComboBox(this);
    m_protocol->addItem(tr("FTP"));
    m_protocol->addItem(tr("FTPS (krypteret med TLS)"));
    m_warning = new QLabel(tr("FTP sender brugernavn, password og filer ukrypteret. Vælg FTPS, hvis "
                              "serveren kan."),
                           this);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #a00000"));
    // Stable object names let each widget be looked up by name with findChild.
    for (auto [w, name] : {std::pair<QWidget*, const char*>{m_host, "host"},
                           {m_port, "port"},
                           {m_user, "user"},
                           {m_password, "password"},
                           {m_folder, "folder"},
                           {m_savePassword, "savePassword"},
                           {m_protocol, "protocol"},
                           {m_warning, "warning"}})
        w->setObjectName(QString::fromLatin1(name));

    auto* form = new QFormLayout;
    form->addRow(tr("Vært"), m_host);
    form->addRow(tr("Port"), m_port);
    form->addRow(tr("Brugernavn"), m_user);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("Mappe på serveren"), m_folder);
    form->addRow(tr("Protokol"), m_protocol);
    form->addRow(QString(), m_savePassword);
    form->addRow(m_warning);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("forbindelser"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("gemSom"));
    // setAutoDefault(false) keeps a focused button from taking over Enter; only Anvend is the
    // default, so Enter in a field accepts the dialog.
    auto button = [this](const QString& text, const QString& hint, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(hint);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* gem = button(tr("Gem"), tr("Gem aktuelle forbindelse"), "gem");
    QPushButton* ny = button(tr("Ny"), tr("Klargør til ny forbindelse"), "ny");
    QPushButton* slet = button(tr("Slet"), tr("Slet valgte forbindelse"), "slet");
    QPushButton* anvend = button(tr("Anvend"), QString(), "anvend");
    QPushButton* annuller = button(tr("Annuller"), QString(), "annuller");
    anvend->setDefault(true);

    auto* connBox = new QGroupBox(tr("Eksisterende forbindelser"), this);
    auto* connLayout = new QVBoxLayout(connBox);
    connLayout->addWidget(m_list);
    auto* nameRow = new QFormLayout;
    nameRow->addRow(tr("Gem som"), m_name);
    connLayout->addLayout(nameRow);
    auto* connButtons = new QHBoxLayout;
    connButtons->addWidget(gem);
    connButtons->addWidget(ny);
    connButtons->addWidget(slet);
    connLayout->addLayout(connButtons);

    auto* top = new QHBoxLayout;
    // The fields get three fifths of the width and the saved connections two fifths.
    top->addLayout(form, 3);
    top->addWidget(connBox, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(anvend);
    bottom->addWidget(annuller);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(gem, &QPushButton::clicked, this, &TftpForm::gemForbindelse);
    connect(ny, &QPushButton::clicked, this, &TftpForm::nyForbindelse);
    connect(slet, &QPushButton::clicked, this, &TftpForm::sletForbindelse);
    connect(anvend, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuller, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { vaelgForbindelse(item->text()); });
    // A double click loads the connection and accepts, so edit() then writes it as the main
    // settings.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        vaelgForbindelse(item->text());
        accept();
    });
    // The unencrypted warning is visible only while plain FTP (index 0) is selected.
    connect(m_protocol, &QComboBox::currentIndexChanged, this, &TftpForm::updateWarning);

    // The settings as far as they read; a missing file gives the defaults.
    FtpConnection c;
    // Filled only as far as the file reads; gemOpt saves y() then x(), which come back here as t
    // (top) and l (left). move takes x first, hence (l, t).
    int t = 0, l = 0;
    const auto loaded = FtpSettings::loadMain(m_file, m_platform, c, &t, &l);
    setConnection(c);
    if (loaded.exists) {
        move(l, t);
        m_placed = true;
    }
    // Creating the folder here means the list and the first Gem have a folder to work in.
    QDir().mkpath(folder());
    refreshList();
}

QString TftpForm::folder() const {
    return m_workspace.option(QStringLiteral("ftpmappe"));
}

FtpConnection TftpForm::connection() const {
    FtpConnection c;
    // Host and port are trimmed; user, password and folder are kept exactly as typed.
    c.host = m_host->text().trimmed();
    c.port = m_port->text().trimmed();
    c.user = m_user->text();
    c.password = m_password->text();
    c.folder = m_folder->text();
    c.savePassword = m_savePassword->isChecked();
    // Index 1 is the FTPS entry added second in the constructor.
    c.tls = m_protocol->currentIndex() == 1;
    return c;
}

void TftpForm::setConnection(const FtpConnection& c) {
    m_host->setText(c.host);
    m_port->setText(c.port);
    m_user->setText(c.user);
    m_password->setText(c.password);
    m_folder->setText(c.folder);
    m_savePassword->setChecked(c.savePassword);
    m_protocol->setCurrentIndex(c.tls ? 1 : 0);
    // Called directly because setCurrentIndex with the current index emits no change signal.
    updateWarning();
}

void TftpForm::updateWarning() {
    m_warning->setVisible(m_protocol->currentIndex() == 0);
}

bool TftpForm::edit() {
    if (exec() != QDialog::Accepted)
        return false;
    // tell is true, so a write error or a failed protection step is reported to the user.
    gemOpt(true);
    return true;
}

bool TftpForm::gemOpt(bool tell) {
    QString error;
    bool protectFailed = false;
    const bool ok = FtpSettings::saveMain(m_file, m_platform, connection(), y(), x(), &error, &protectFailed);
    // A failed write is reported instead of the protection notice, which appears only when the
    // write succeeded.
    if (tell && !ok)
        m_prompter.error(error);
    else if (tell && protectFailed)
        m_prompter.inform(FtpSettings::protectFailedText());
    return ok;
}

QStringList TftpForm::connectionNames() const {
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

void TftpForm::refreshList() {
    m_list->clear();
    m_list->addItems(FtpSettings::connectionNames(folder()));
}

void TftpForm::vaelgForbindelse(const QString& name) {
    m_name->setText(name);
    // The name is used unchecked. For example "server1" gives ftpmappe + "/server1.txt". A missing
    // file leaves the fields as they are, but the name field is already set.
    const QString path = folder() + u'/' + name + QStringLiteral(".txt");
    if (!QFileInfo(path).isFile()) {
        m_prompter.inform(tr("Filen blev ikke fundet."));
        return;
    }
    FtpConnection c;
    FtpSettings::loadConnection(path, m_platform, c);
    setConnection(c);
}

void TftpForm::gemForbindelse() {
    // A name made only of spaces counts as missing.
    if (m_name->text().trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler et filnavn."));
        return;
    }
    QString why;
    // check returns an empty string for an unusable name and gives the reason in why. The checked
    // name, not the raw text, becomes the file name.
    const QString name = UserName::check(m_name->text(), UserName::Kind::File, &why);
    if (name.isEmpty()) {
        m_prompter.inform(why);
        return;
    }
    const QString path = folder() + u'/' + name + QStringLiteral(".txt");
    // An existing file is overwritten only on Yes; any other answer stops here.
    if (QFileInfo::exists(path) && m_prompter.askSpm({name, tr("eksisterer allerede."),
                                                      tr("Skal den overskrives?")}) != Prompter::Answer::Yes)
        return;
    // Created again in case the folder was removed after construction.
    QDir().mkpath(folder());
    QString error;
    bool protectFailed = false;
    if (!FtpSettings::saveConnection(path, m_platform, connection(), &error, &protectFailed))
        m_prompter.error(error);
    else if (protectFailed)
        m_prompter.inform(FtpSettings::protectFailedText());
    // The list is reread even when the save failed.
    refreshList();
}

void TftpForm::nyForbindelse() {
    m_host->clear();
    m_user->clear();
    m_password->clear();
    m_name->clear();
    // Only these fields are reset; the password checkbox and protocol keep their state.
    m_port->setText(QStringLiteral("21"));
    m_folder->setText(QStringLiteral("/"));
}

void TftpForm::sletForbindelse() {
    if (m_name->text().trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler et forbindelsesnavn."));
        return;
    }
    // Checked without a reason, so an unusable name ends up in the "not found" branch.
    const QString name = UserName::check(m_name->text());
    const QString path = folder() + u'/' + name + QStringLiteral(".txt");
    if (!name.isEmpty() && QFileInfo(path).isFile()) {
        if (m_prompter.askSpm({tr("Skal forbindelsen:"), name, tr("slettes til papirkurven?")}) !=
            Prompter::Answer::Yes)
            return;
        QString error;
        // The file goes to the trash. On failure the error is shown, but the name is still
        // cleared.
        if (!m_platform.moveToTrash(path, &error))
            m_prompter.error(error);
        m_name->clear();
    } else {
        m_prompter.inform(tr("Filen blev ikke fundet."));
    }
    // The fields are cleared in both branches, also when nothing was deleted.
    nyForbindelse();
    refreshList();
}
