/*
 * Implements the WMI box as four steps, with the enabled state of the buttons carrying the state
 * between steps. hentClasses writes classes.txt from the catalogue wmi-klasser.txt in the
 * program's Programfiler folder. indlaesClasses fills the combo box from classes.txt. skrivScript
 * renders a VBScript template for the chosen class into the user's WMI folder and opens it.
 * updateEnabled runs after each step and on each show, reading m_namespaceDone, m_wmiDone, which
 * files exist and the combo index. After the script, local values are written as text or HTML when
 * Wmi::localValues has a source.
 */
#include "ui/tools/TwmiForm.h"

#include "core/common/ShellError.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "core/tools/Wmi.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TwmiForm::TwmiForm(const Workspace& workspace, Platform& platform, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_workspace(workspace), m_platform(platform),
      m_prompter(prompter), m_wmidir(workspace.programdir() + QStringLiteral("Programfiler")),
      m_wmiMappe(workspace.brugerdir() + QStringLiteral("/WMI")) {
    setWindowTitle(tr("WMI"));
    setObjectName(QStringLiteral("TwmiForm"));
    // Created up front because skrivScript refuses to write when this folder is not a directory.
    QDir().mkpath(m_wmiMappe);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(tr("1. Indlæs WMI klasser  2. Vælg klasse  3. Skriv scriptet  4. Se output"), this));
    auto* note =
        new QLabel(tr("WMI findes kun på Windows. Klasserne kommer fra programmets katalog, og scriptet skal "
                      "køres på Windows. For nogle klasser vises værdier fra denne maskine."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_classes = new QComboBox(this);
    m_classes->setObjectName(QStringLiteral("classes"));
    layout->addWidget(m_classes);

    auto make = [this](const QString& text, const QString& hint, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setToolTip(hint);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_hent =
        make(tr("Hent classes"),
             tr("Hent (opdater) systemets wmi classes til namespace root/CIMV2. Dette kan tage lidt tid!"),
             "hent");
    m_indlaes = make(tr("Indlæs classes"), tr("Indlæs classes til Namespace: root\\CIMV2 "), "indlaes");
    m_skriv = make(tr("Skriv scriptet"), tr("Skriver scriptet og åbner det"), "skriv");
    m_skrivHtml = make(tr("Skriv HTML"),
                       tr("Skriver scriptet og åbner det. Når det køres er output en html fil"), "skrivHtml");
    QPushButton* luk = make(tr("Luk WMI boksen"), QString(), "luk");
    QPushButton* info = make(tr("Information"), tr("Information: WMI boksen"), "info");
    auto* row1 = new QHBoxLayout;
    row1->addWidget(m_hent);
    row1->addWidget(m_indlaes);
    auto* row2 = new QHBoxLayout;
    row2->addWidget(m_skriv);
    row2->addWidget(m_skrivHtml);
    auto* row3 = new QHBoxLayout;
    row3->addStretch();
    row3->addWidget(info);
    row3->addWidget(luk);
    layout->addLayout(row1);
    layout->addLayout(row2);
    layout->addLayout(row3);

    connect(m_hent, &QPushButton::clicked, this, &TwmiForm::hentClasses);
    connect(m_indlaes, &QPushButton::clicked, this, &TwmiForm::indlaesClasses);
    connect(m_skriv, &QPushButton::clicked, this, [this] { skrivScript(false); });
    connect(m_skrivHtml, &QPushButton::clicked, this, [this] { skrivScript(true); });
    connect(luk, &QPushButton::clicked, this, &QWidget::hide);
    connect(info, &QPushButton::clicked, this, [this] {
        if (onInformation)
            onInformation();
    });
    connect(m_classes, &QComboBox::currentIndexChanged, this, &TwmiForm::updateEnabled);
    updateEnabled();
}

QString TwmiForm::catalogueFile() const {
    return m_wmidir + QStringLiteral("/wmi-klasser.txt");
}
QString TwmiForm::classFile() const {
    return m_wmidir + QStringLiteral("/classes.txt");
}
QString TwmiForm::templateFile(bool html) const {
    return m_wmidir + (html ? QStringLiteral("/_udskrivKodeHTML.vbs") : QStringLiteral("/_udskrivKode.vbs"));
}

QPushButton* TwmiForm::button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void TwmiForm::showEvent(QShowEvent* e) {
    updateEnabled();
    QWidget::showEvent(e);
}

// Hent works once per session; Indlæs needs classes.txt and a fetch since the last load; the
// script buttons need a real class (index 0 is the prompt) and their template.
void TwmiForm::updateEnabled() {
    m_hent->setEnabled(!m_namespaceDone);
    m_indlaes->setEnabled(QFileInfo(classFile()).isFile() && !m_wmiDone);
    const bool chosen = m_classes->currentIndex() > 0;
    m_skriv->setEnabled(chosen && QFileInfo(templateFile(false)).isFile());
    m_skrivHtml->setEnabled(chosen && QFileInfo(templateFile(true)).isFile());
}

void TwmiForm::hentClasses() {
    // The class list comes from the catalogue; there is no WMI to ask.
    if (QFileInfo(catalogueFile()).isFile()) {
        m_classes->clear();
        // Removing first means a failed write leaves no classes.txt, so Indlæs stays disabled
        // instead of offering an old list.
        QFile::remove(classFile());
        QString error;
        if (!TextFile::writeLines(classFile(), Wmi::classNames(Wmi::readCatalogue(catalogueFile())), &error))
            m_prompter.inform(tr("Der opstod en ukendt fejl."));
        // The flags change even when the write failed; clearing m_wmiDone lets the new list be
        // loaded.
        m_wmiDone = false;
        m_namespaceDone = true;
    }
    updateEnabled();
}

void TwmiForm::indlaesClasses() {
    if (QFileInfo(classFile()).isFile()) {
        m_classes->clear();
        // The prompt item sits at index 0. That is why a chosen class means an index above 0.
        m_classes->addItem(tr("Vælg en wmi class"));
        m_classes->addItems(Wmi::readClassList(classFile()));
        m_classes->setCurrentIndex(0);
        m_wmiDone = true;
    }
    updateEnabled();
}

bool TwmiForm::selectClass(const QString& name) {
    const int i = m_classes->findText(name);
    // findText gives -1 for an unknown name and 0 for the prompt; both count as not found.
    if (i <= 0)
        return false;
    m_classes->setCurrentIndex(i);
    return true;
}

void TwmiForm::skrivScript(bool html) {
    // The prompt item yields an empty name, which then goes through Wmi::isClassName like any
    // other.
    const QString name = m_classes->currentIndex() > 0 ? m_classes->currentText() : QString();
    if (!Wmi::isClassName(name) || !QFileInfo(m_wmiMappe).isDir()) {
        m_prompter.inform(tr("Der opstod en ukendt fejl."));
        return;
    }
    const QList<Wmi::Class> catalogue = Wmi::readCatalogue(catalogueFile());
    // find points into catalogue, so cls is used only while catalogue lives in this function.
    const Wmi::Class* cls = Wmi::find(catalogue, name);
    if (!cls) {
        m_prompter.inform(tr("Klassen %1 findes ikke i programmets katalog.").arg(name));
        return;
    }
    // For Win32_Process with html set, this writes Win32_Process_Html.vbs in the WMI folder.
    const QString vbsFile =
        m_wmiMappe + u'/' + cls->name + (html ? QStringLiteral("_Html.vbs") : QStringLiteral(".vbs"));
    QFile::remove(vbsFile);
    const QStringList script = Wmi::renderScript(TextFile::readLines(templateFile(html)), *cls);
    // Scripts for the Windows script host: Windows-1252 with CR LF.
    if (!TextFile::writeLines(vbsFile, script)) {
        m_prompter.inform(tr("Der opstod en ukendt fejl."));
        return;
    }
    if (openDocument)
        openDocument(vbsFile);

    // In place of running the script: this machine's values, where there is a source for them.
    const auto values = Wmi::localValues(cls->name, m_platform, systemRoot);
    // When the class has no local source the user is told, but the script has already been written
    // and opened.
    if (!values) {
        m_prompter.inform(Wmi::noSourceText(cls->name));
        return;
    }
    const QString out =
        m_wmiMappe + u'/' + cls->name + (html ? QStringLiteral(".html") : QStringLiteral(".txt"));
    const QString text = html ? Wmi::valuesHtml(cls->name, *values) : Wmi::valuesText(cls->name, *values);
    // HTML is written as plain UTF-8 and text as UTF-8 with a BOM.
    if (!TextFile::write(out, text, html ? TextFile::Encoding::Utf8 : TextFile::Encoding::Utf8Bom)) {
        m_prompter.inform(tr("Der opstod en ukendt fejl."));
        return;
    }
    if (html) {
        // HTML is opened by the system shell; a result of 32 or less is shown through
        // shellErrorText. Text goes to openDocument when that hook is set.
        if (const int r = m_platform.shellOpen(out); r <= 32)
            m_prompter.error(shellErrorText(r), tr("Fejlinformation"));
    } else if (openDocument)
        openDocument(out);
}
