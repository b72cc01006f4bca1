/*
 * A five-page settings dialog that edits the shared MainOptions in place. Each of the first four
 * pages has its own "Gem" button: a toggle on that page enables it, and fill or that page's save
 * disables it again. A save writes the page's controls into the options and calls the optional
 * hooks so the running program follows at once. The file-type page works on a StandardFiltyper
 * list read once at construction, registers or unregisters types through Platform and saves the
 * list after each change. The design page changes the style only while no document is open, when
 * the anyDocument hook is set.
 */
#include "ui/shell/Tegenskabsform.h"

#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Adds the check box to the page layout and returns it, so the caller can keep the pointer in a
// member.
QCheckBox* check(const QString& text, QWidget* parent, QVBoxLayout* into) {
    auto* c = new QCheckBox(text, parent);
    into->addWidget(c);
    return c;
}

// A left/right choice in a group box.
QGroupBox* sides(const QString& title, QRadioButton*& left, QRadioButton*& right, QWidget* parent) {
    // The two buttons come back through the reference parameters, so the caller can store them in
    // its members.
    auto* box = new QGroupBox(title, parent);
    auto* l = new QHBoxLayout(box);
    left = new QRadioButton(QObject::tr("Venstre"), box);
    right = new QRadioButton(QObject::tr("Højre"), box);
    l->addWidget(left);
    l->addWidget(right);
    return box;
}

} // namespace

Tegenskabsform::Tegenskabsform(MainOptions& options, const Workspace& workspace, Platform& platform,
                               Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_options(options), m_workspace(workspace), m_platform(platform), m_prompter(prompter),
      m_types(workspace.option(QStringLiteral("standardFiltyper.txt"))) {
    setWindowTitle(tr("Egenskabsboksen"));
    setObjectName(QStringLiteral("Tegenskabsform"));
    m_tabs = new QTabWidget(this);
    // Makes a page's "Gem" button at the bottom right under a stretch, stores it in m_gem[page]
    // and returns it for connecting; the names "gem0".."gem3" let tests find the buttons.
    const auto gem = [this](int page, QVBoxLayout* into) {
        auto* b = new QPushButton(tr("Gem"), this);
        b->setObjectName(QStringLiteral("gem%1").arg(page));
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(b);
        into->addStretch();
        into->addLayout(row);
        m_gem[page] = b;
        return b;
    };

    // "Element placeringer"
    auto* p1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(p1);
    m_embed = check(tr("Indlejr filboksen i programmet"), p1, l1);
    auto* filBox = sides(tr("Placering"), m_filLeft, m_filRight, p1);
    // The shared "Placering" title from sides is replaced with one that names the element.
    filBox->setTitle(tr("Filboksen: Placering"));
    l1->addWidget(filBox);
    auto* htmlBox = sides(tr("Placering"), m_htmlLeft, m_htmlRight, p1);
    htmlBox->setTitle(tr("Html panelet: Placering"));
    l1->addWidget(htmlBox);
    l1->addWidget(infoRow({tr("Egenskabsboksen"), tr("Filboksen"), tr("Html panelet")}));
    connect(gem(0, l1), &QPushButton::clicked, this, &Tegenskabsform::gemPlaceringer);
    m_tabs->addTab(p1, tr("Element placeringer"));

    // "Vis elementer"
    auto* p2 = new QWidget(this);
    auto* l2 = new QVBoxLayout(p2);
    m_htmlbog = check(tr("Html-bogen"), p2, l2);
    m_kodelinje = check(tr("Kode redskabslinjen"), p2, l2);
    m_bokslinje = check(tr("Bokslinjen: Html elementer"), p2, l2);
    m_redskabslinje = check(tr("Redskabslinjen"), p2, l2);
    m_webpanel = check(tr("Webpanelet"), p2, l2);
    m_hovedlinje = check(tr("Hovedpanelet med søgefelt"), p2, l2);
    m_projektbog = check(tr("Projektbogen"), p2, l2);
    l2->addWidget(infoRow({tr("Kode redskabslinjen"), tr("Bokslinjen"), tr("Html redskabslinjen"),
                           tr("Webpanelet"), tr("Html-bogen"), tr("Hovedpanelet"), tr("Projektbogen")}));
    connect(gem(1, l2), &QPushButton::clicked, this, &Tegenskabsform::gemVisning);
    m_tabs->addTab(p2, tr("Vis elementer"));
    // The book and the three separate bars exclude each other.
    for (QCheckBox* bar : {m_kodelinje, m_bokslinje, m_redskabslinje})
        connect(bar, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                m_htmlbog->setChecked(false);
        });
    // Only the switch to checked acts, in either direction, so the two handlers never set each
    // other off again: turning the book on unchecks the bars, and their handlers then see false
    // and do nothing.
    connect(m_htmlbog, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        for (QCheckBox* bar : {m_kodelinje, m_bokslinje, m_redskabslinje})
            bar->setChecked(false);
    });

    // "Andre elementer"
    auto* p3 = new QWidget(this);
    auto* l3 = new QVBoxLayout(p3);
    m_autoFold = check(tr("Sammenfold/Udfold automatisk"), p3, l3);
    m_autoSeneste = check(tr("Indfør automatisk i seneste filer og mapper"), p3, l3);
    m_ftp = check(tr("Vis ftp-knapper"), p3, l3);
    m_openDok = check(tr("Åben de filer der var ved programlukning"), p3, l3);
    connect(gem(2, l3), &QPushButton::clicked, this, &Tegenskabsform::gemAndre);
    m_tabs->addTab(p3, tr("Andre elementer"));

    // "Filtyper"
    auto* p4 = new QWidget(this);
    auto* l4 = new QVBoxLayout(p4);
    m_typeList = new QTreeWidget(p4);
    m_typeList->setObjectName(QStringLiteral("typer"));
    m_typeList->setHeaderLabels({tr("Type"), tr("Reg")});
    m_typeList->setRootIsDecorated(false);
    l4->addWidget(m_typeList);
    auto* entryRow = new QHBoxLayout;
    m_typeEntry = new QLineEdit(p4);
    m_typeEntry->setObjectName(QStringLiteral("typeEntry"));
    m_indfoer = new QPushButton(tr("Indfør"), p4);
    m_sletValgte = new QPushButton(tr("Slet valgte"), p4);
    entryRow->addWidget(m_typeEntry);
    entryRow->addWidget(m_indfoer);
    entryRow->addWidget(m_sletValgte);
    l4->addLayout(entryRow);
    auto* regRow = new QHBoxLayout;
    m_regField = new QLineEdit(p4);
    m_regField->setReadOnly(true);
    m_registrer = new QPushButton(tr("Registrer"), p4);
    m_fjernField = new QLineEdit(p4);
    m_fjernField->setReadOnly(true);
    m_fjern = new QPushButton(tr("Fjern"), p4);
    regRow->addWidget(m_regField);
    regRow->addWidget(m_registrer);
    regRow->addWidget(m_fjernField);
    regRow->addWidget(m_fjern);
    l4->addLayout(regRow);
    m_alwaysDS = check(tr("Åben dokumenterne med scriptfunktion"), p4, l4);
    l4->addWidget(infoRow({tr("Scriptboksen")}));
    connect(gem(3, l4), &QPushButton::clicked, this, &Tegenskabsform::gemFiltyper);
    m_tabs->addTab(p4, tr("Filtyper"));
    connect(m_indfoer, &QPushButton::clicked, this, &Tegenskabsform::indfoer);
    connect(m_typeEntry, &QLineEdit::returnPressed, this, &Tegenskabsform::indfoer);
    connect(m_sletValgte, &QPushButton::clicked, this, &Tegenskabsform::sletValgte);
    connect(m_registrer, &QPushButton::clicked, this, &Tegenskabsform::registrer);
    connect(m_fjern, &QPushButton::clicked, this, &Tegenskabsform::fjern);
    // The clicked item's row index is used as an index into m_types, which holds because
    // refreshTypes adds the tree rows in list order.
    connect(m_typeList, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { selectRow(m_typeList->indexOfTopLevelItem(item)); });
    // Each button is enabled only when it has something to act on. This runs on every text change
    // of the three fields, on every change of the current tree item and once at the end of
    // construction.
    const auto updateTypeButtons = [this] {
        m_indfoer->setEnabled(!m_typeEntry->text().isEmpty());
        m_registrer->setEnabled(!m_regField->text().isEmpty());
        m_fjern->setEnabled(!m_fjernField->text().isEmpty());
        m_sletValgte->setEnabled(m_typeList->currentItem() != nullptr);
    };
    for (QLineEdit* e : {m_typeEntry, m_regField, m_fjernField})
        connect(e, &QLineEdit::textChanged, this, updateTypeButtons);
    connect(m_typeList, &QTreeWidget::currentItemChanged, this, updateTypeButtons);

    // "Programdesign"
    auto* p5 = new QWidget(this);
    auto* l5 = new QVBoxLayout(p5);
    m_themes = new QListWidget(p5);
    m_themes->setObjectName(QStringLiteral("temaer"));
    // The list offers the Qt style names installed on this system.
    m_themes->addItems(QStyleFactory::keys());
    l5->addWidget(m_themes);
    auto* test = new QPushButton(tr("Test og gem"), p5);
    l5->addWidget(test);
    connect(test, &QPushButton::clicked, this, &Tegenskabsform::testOgGem);
    m_tabs->addTab(p5, tr("Programdesign"));

    auto* luk = new QPushButton(tr("Luk"), this);
    connect(luk, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(luk);
    layout->addLayout(bottom);

    // Any change on a page enables that page's "Gem".
    const QList<QPair<int, QList<QAbstractButton*>>> pages{
        {0, {m_embed, m_filLeft, m_filRight, m_htmlLeft, m_htmlRight}},
        {1, {m_htmlbog, m_kodelinje, m_bokslinje, m_redskabslinje, m_webpanel, m_hovedlinje, m_projektbog}},
        {2, {m_autoFold, m_autoSeneste, m_ftp, m_openDok}},
        {3, {m_alwaysDS}}};
    // While fill sets the controls, m_filling is true, so their toggled signals do not enable Gem;
    // the init-capture copies the page number into each handler.
    for (const auto& [page, controls] : pages)
        for (QAbstractButton* c : controls)
            connect(c, &QAbstractButton::toggled, this, [this, page = page] {
                if (!m_filling)
                    m_gem[page]->setEnabled(true);
            });
    // Each left/right pair gets its own exclusive group, independent of the other pair.
    auto* g1 = new QButtonGroup(this);
    g1->addButton(m_filLeft);
    g1->addButton(m_filRight);
    auto* g2 = new QButtonGroup(this);
    g2->addButton(m_htmlLeft);
    g2->addButton(m_htmlRight);

    // The type list is read once, when the box is made.
    for (int i = m_types.load(); i > 0; --i)
        m_prompter.inform(tr("Filtypen er allerede indført."));
    refreshTypes();
    // An empty designName selects "Sky". MatchFixedString compares without case, and when no
    // installed style has the name, nothing is selected.
    const QList<QListWidgetItem*> current = m_themes->findItems(
        m_options.designName.isEmpty() ? QStringLiteral("Sky") : m_options.designName, Qt::MatchFixedString);
    if (!current.isEmpty())
        m_themes->setCurrentItem(current.first());
    updateTypeButtons();
    // fill runs last, so the box starts with the current options and every Gem disabled.
    fill();
}

// Makes one flat button per topic, three per row: topic i goes to row i/3 and column i%3, so the
// seventh topic (i = 6) lands in row 2, column 0. The stretch in column 3 keeps the buttons to the
// left, and a click passes the topic to hooks.help when it is set.
QWidget* Tegenskabsform::infoRow(const QStringList& topics) {
    // Three to a row, so a page with many topics does not make the box as wide as the screen.
    auto* w = new QWidget(this);
    auto* l = new QGridLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < topics.size(); ++i) {
        const QString t = topics.at(i);
        auto* b = new QPushButton(tr("Information: %1").arg(t), w);
        // The object name "info:" plus the topic lets tests find each button.
        b->setObjectName(QStringLiteral("info:") + t);
        b->setFlat(true);
        connect(b, &QPushButton::clicked, this, [this, t] {
            if (hooks.help)
                hooks.help(t);
        });
        l->addWidget(b, i / 3, i % 3, Qt::AlignLeft);
    }
    l->setColumnStretch(3, 1);
    return w;
}

void Tegenskabsform::fill() {
    m_filling = true;
    // Without the hook, the check box shows off.
    m_embed->setChecked(hooks.fileBoxEmbedded ? hooks.fileBoxEmbedded() : false);
    (m_options.filboksPlacering == 1 ? m_filRight : m_filLeft)->setChecked(true);
    (m_options.htmlboksPlacering == 1 ? m_htmlRight : m_htmlLeft)->setChecked(true);
    m_ftp->setChecked(m_options.visFtpFunktioner);
    m_autoSeneste->setChecked(m_options.autoSenesteFM);
    m_autoFold->setChecked(hooks.autoFold ? hooks.autoFold() : false);
    m_webpanel->setChecked(m_options.visWebpanel);
    m_hovedlinje->setChecked(m_options.visHovedlinje);
    m_openDok->setChecked(m_options.openDokumenter);
    m_htmlbog->setChecked(m_options.visHtmlbog);
    m_projektbog->setChecked(m_options.visProjektbogen);
    // With the book on, the three separate bars are off in the program too.
    if (m_options.visHtmlbog)
        m_options.visBokslinjen = m_options.visKodelinjen = m_options.visRedskabslinjen = false;
    m_bokslinje->setChecked(m_options.visBokslinjen);
    m_kodelinje->setChecked(m_options.visKodelinjen);
    m_redskabslinje->setChecked(m_options.visRedskabslinjen);
    m_alwaysDS->setChecked(m_options.AlwaysDS);
    // Unlike the constructor, there is no "Sky" fallback here: an empty or unknown designName
    // leaves the previous selection.
    const QList<QListWidgetItem*> theme = m_themes->findItems(m_options.designName, Qt::MatchFixedString);
    if (!theme.isEmpty())
        m_themes->setCurrentItem(theme.first());
    m_filling = false;
    // Every Gem ends up disabled, whatever the toggles above did.
    for (QPushButton* g : m_gem)
        g->setEnabled(false);
}

void Tegenskabsform::showBox() {
    // The box is refilled on every show, so it reflects options changed elsewhere since it was
    // last open.
    fill();
    show();
    raise();
    activateWindow();
}

void Tegenskabsform::gemPlaceringer() {
    if (hooks.setFileBoxEmbedded)
        hooks.setFileBoxEmbedded(m_embed->isChecked());
    // A right placement is stored as 1 and a left one as 0, the same coding fill reads.
    m_options.filboksPlacering = m_filRight->isChecked() ? 1 : 0;
    m_options.htmlboksPlacering = m_htmlRight->isChecked() ? 1 : 0;
    // The hook runs after both values are stored, so it applies the new sides.
    if (hooks.applyPlacements)
        hooks.applyPlacements();
    m_gem[0]->setEnabled(false);
}

void Tegenskabsform::gemVisning() {
    m_options.visBokslinjen = m_bokslinje->isChecked();
    m_options.visKodelinjen = m_kodelinje->isChecked();
    m_options.visRedskabslinjen = m_redskabslinje->isChecked();
    m_options.visWebpanel = m_webpanel->isChecked();
    // The book and the three bars are stored as checked; the exclusion handlers already keep them
    // from both being on.
    m_options.visHtmlbog = m_htmlbog->isChecked();
    m_options.visHovedlinje = m_hovedlinje->isChecked();
    m_options.visProjektbogen = m_projektbog->isChecked();
    if (hooks.applyVisibility)
        hooks.applyVisibility();
    m_gem[1]->setEnabled(false);
}

void Tegenskabsform::gemAndre() {
    if (hooks.setAutoFold)
        hooks.setAutoFold(m_autoFold->isChecked());
    m_options.autoSenesteFM = m_autoSeneste->isChecked();
    // The change is measured before the assignment, so the FTP hook runs only when the setting
    // really changes.
    const bool ftpChanged = m_options.visFtpFunktioner != m_ftp->isChecked();
    m_options.visFtpFunktioner = m_ftp->isChecked();
    if (ftpChanged && hooks.applyFtpBar)
        hooks.applyFtpBar();
    m_options.openDokumenter = m_openDok->isChecked();
    // Turning off reopening at start deletes the saved list dokumenter.txt, so the next start has
    // nothing to reopen; an existing file that cannot be removed is reported.
    if (!m_options.openDokumenter) {
        QFile f(m_workspace.option(QStringLiteral("dokumenter.txt")));
        if (f.exists() && !f.remove())
            m_prompter.error(f.errorString());
    }
    m_gem[2]->setEnabled(false);
}

void Tegenskabsform::gemFiltyper() {
    // Only AlwaysDS is stored here; the type list is saved at each of its own changes through
    // saveTypes.
    m_options.AlwaysDS = m_alwaysDS->isChecked();
    m_gem[3]->setEnabled(false);
}

void Tegenskabsform::refreshTypes() {
    // The rows are rebuilt in list order, which keeps tree row and list index the same for
    // selectRow and sletValgte.
    m_typeList->clear();
    for (const StandardFiltyper::Row& r : m_types.rows())
        m_typeList->addTopLevelItem(new QTreeWidgetItem({r.type, r.registered ? tr("Ja") : tr("Nej")}));
}

void Tegenskabsform::saveTypes() {
    QString error;
    // A failed save is reported, but the tree is still refreshed from the list in memory.
    if (!m_types.save(&error))
        m_prompter.error(error);
    refreshTypes();
}

void Tegenskabsform::indfoer() {
    const QString type = m_typeEntry->text();
    if (type.isEmpty())
        return;
    // add refuses a type already in the list; then nothing is saved and the entry keeps its text.
    if (!m_types.add(type)) {
        m_prompter.inform(tr("Filtypen er allerede indført."));
        return;
    }
    saveTypes();
    m_typeEntry->clear();
}

void Tegenskabsform::selectRow(int row) {
    // A row outside the list, such as -1 from an item no longer in the tree, is ignored.
    if (row < 0 || row >= m_types.rows().size())
        return;
    m_typeList->setCurrentItem(m_typeList->topLevelItem(row));
    const StandardFiltyper::Row& r = m_types.rows().at(row);
    (r.registered ? m_fjernField : m_regField)->setText(r.type);
    (r.registered ? m_regField : m_fjernField)->clear();
}

void Tegenskabsform::registrer() {
    const QString type = m_regField->text();
    const int row = m_types.indexOf(type);
    // The type must still be in the list; an empty field or a type no longer listed does nothing.
    if (type.isEmpty() || row < 0)
        return;
    // The running executable is given as the program that opens the type.
    if (!m_platform.registerFileType(type, tr("Åbnes med Dererez"),
                                     QCoreApplication::applicationFilePath())) {
        // The row stays "Nej": nothing was registered.
        m_prompter.error(tr("Filtypen %1 kunne ikke registreres.").arg(type));
        return;
    }
    // The row becomes registered only after the platform call succeeds, and then the list is
    // saved.
    m_types.setRegistered(row, true);
    m_regField->clear();
    saveTypes();
    m_prompter.inform(tr("Filtypen er registreret!"));
}

void Tegenskabsform::fjern() {
    const QString type = m_fjernField->text();
    const int row = m_types.indexOf(type);
    if (type.isEmpty() || row < 0)
        return;
    // A failed unregistration leaves the row registered and the list unsaved.
    if (!m_platform.unregisterFileType(type)) {
        m_prompter.error(tr("Filtypen %1 kunne ikke fjernes fra registreringen.").arg(type));
        return;
    }
    m_types.setRegistered(row, false);
    m_fjernField->clear();
    saveTypes();
    m_prompter.inform(tr("Filtypen er fjernet fra registreringen!"));
}

void Tegenskabsform::sletValgte() {
    const int row = m_typeList->indexOfTopLevelItem(m_typeList->currentItem());
    if (row < 0)
        return;
    // When remove returns false, the user is told to unregister the type first and nothing is
    // saved.
    if (!m_types.remove(row)) {
        m_prompter.inform(tr("Filtypen skal fjernes fra registreringen først."));
        return;
    }
    saveTypes();
    // Both fields are cleared, since either may still name the deleted row's type.
    m_regField->clear();
    m_fjernField->clear();
}

void Tegenskabsform::testOgGem() {
    QListWidgetItem* item = m_themes->currentItem();
    if (!item)
        return;
    // Without the anyDocument hook the change is never refused.
    if (hooks.anyDocument && hooks.anyDocument()) {
        m_prompter.inform(tr("Luk alle dokumenter og prøv igen!"));
        return;
    }
    // This comparison is case-sensitive, so the same name in another case is applied again.
    if (item->text() == m_options.designName)
        return;
    m_options.designName = item->text();
    // designName changes only in memory here; the header says options reach the settings file at
    // shutdown.
    if (hooks.applyTheme)
        hooks.applyTheme(item->text());
    else
        QApplication::setStyle(item->text());
}
