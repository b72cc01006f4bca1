/*
 * Runs a main-window toolbar over a WebLists loaded from the workspace's option folder for the
 * group named in options.gruppenavn. The address drop-down lists the current group's short names;
 * visit turns a name or typed text into an address and hands it to the desktop, and addToList
 * stores a typed address under a short name. installCommands creates the toolbar actions and the
 * main-menu toggle, so it must run after construction before the bar has its buttons. The
 * commands' enabled tests read the two fields, so every edit in them schedules a command update.
 * refresh is where the drop-down, the group label, options.gruppenavn and the group box are
 * brought back in line with the lists.
 */
#include "ui/notebooks/WebPanel.h"

#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "platform/Platform.h"
#include "ui/common/CommandTable.h"

#include "ui/shell/AppContext.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

WebPanel::WebPanel(AppContext& ctx, QWidget* parent)
    : QToolBar(tr("Webpanel"), parent), m_ctx(ctx), m_lists(ctx.workspace.optdir(), ctx.prompter) {
    setObjectName(QStringLiteral("Webpanel"));
    m_group = new QLabel(this);
    m_group->setMinimumWidth(60);
    addWidget(m_group);
    addWidget(new QLabel(tr("Hjemmeside"), this));
    m_address = new QComboBox(this);
    m_address->setEditable(true);
    // Entered text is never added to the drop-down by the combo itself; its items come only from
    // the lists' names through refresh.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_address->setMinimumWidth(220);
    addWidget(m_address);
    addWidget(new QLabel(tr("Kort navn"), this));
    m_shortName = new QLineEdit(this);
    m_shortName->setMaximumWidth(140);
    addWidget(m_shortName);
    connect(m_address, &QComboBox::editTextChanged, this, [this] { m_ctx.commands.scheduleUpdate(); });
    connect(m_shortName, &QLineEdit::textChanged, this, [this] { m_ctx.commands.scheduleUpdate(); });
    // Enter in the short-name field inserts directly, without the command's enabled test; addEntry
    // then decides whether anything is stored.
    connect(m_shortName, &QLineEdit::returnPressed, this, &WebPanel::addToList);
    m_lists.load(ctx.options.gruppenavn);
    refresh();
}

void WebPanel::installCommands() {
    CommandTable& t = m_ctx.commands;
    // Enabled for any non-empty address text; validity is checked only when run, after a short
    // name has been turned into its address.
    m_visit = t.add(
        {QStringLiteral("webpanel.besoeg"),
         tr("Besøg"),
         tr("Besøg valgte webadresse"),
         {},
         CommandScope::Box},
        this, [this] { visit(); }, [this] { return !m_address->currentText().isEmpty(); });
    // Enabled only when a short name is typed and the address text is itself a valid URL.
    m_add = t.add(
        {QStringLiteral("webpanel.indsaet"),
         tr("Indsæt i listen"),
         tr("Indsæt i listen med kort navn"),
         {},
         CommandScope::Box},
        this, [this] { addToList(); },
        [this] { return !m_shortName->text().isEmpty() && WebLists::isValidUrl(m_address->currentText()); });
    QAction* groups = t.add(
        {QStringLiteral("webpanel.grupper"), tr("Administrer grupper"), QString(), {}, CommandScope::Box},
        this, [this] { showGroupBox(); });
    QAction* info =
        t.add({QStringLiteral("webpanel.info"),
               tr("Information"),
               tr("Information: Webpanel"),
               {},
               CommandScope::Box},
              this, [this] {
                  m_ctx.structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Webpanelet"));
              });
    QAction* close =
        t.add({QStringLiteral("webpanel.luk"), tr("Luk"), tr("Luk Webpanelet"), {}, CommandScope::Box}, this,
              [this] {
                  // Records the panel as hidden in the options before hiding it.
                  m_ctx.options.visWebpanel = false;
                  hide();
              });
    addAction(m_visit);
    addAction(m_add);
    addAction(groups);
    addAction(info);
    addAction(close);

    QAction* toggle = t.add({QStringLiteral("webpanel.vis"),
                             tr("Webpanel"),
                             tr("Vis eller skjul webpanelet med nem aktivering af hjemmesider"),
                             {},
                             CommandScope::Global},
                            nullptr, [this] {
                                // isHidden is read before the change, so a hidden panel becomes
                                // visible and a shown one hidden.
                                m_ctx.options.visWebpanel = isHidden();
                                setVisible(m_ctx.options.visWebpanel);
                            });
    toggle->setCheckable(true);
    toggle->setChecked(m_ctx.options.visWebpanel);
    // The check mark follows the real visibility, so hiding through Luk or the toolbar's own
    // controls also clears it.
    connect(this, &QToolBar::visibilityChanged, toggle, [this, toggle] { toggle->setChecked(!isHidden()); });
    if (QMenu* m = m_ctx.menu(MainMenu::Programelementer))
        m->addAction(toggle);
}

void WebPanel::visit() {
    const QString text = m_address->currentText();
    if (text.isEmpty())
        return;
    // addressFor turns a short name into its stored address; the result is trimmed before the URL
    // check.
    const QString address = m_lists.addressFor(text).trimmed();
    if (!WebLists::isValidUrl(address)) {
        m_ctx.prompter.inform(tr("Der mangler en gyldig webadresse!"));
        return;
    }
    // Opened by the desktop's browser; the program never fetches the page itself.
    m_ctx.platform.shellOpen(address);
}

void WebPanel::addToList() {
    const QString name = m_shortName->text();
    // On a refused entry nothing changes and both fields keep their text for correction.
    if (!m_lists.addEntry(m_address->currentText(), name, false))
        return;
    refresh();
    // After refresh the new short name is in the drop-down, so it becomes the shown entry and
    // focus moves to the Besøg button when it is on the bar.
    m_address->setCurrentIndex(m_address->findText(name));
    m_shortName->clear();
    if (QWidget* b = m_visit ? widgetForAction(m_visit) : nullptr)
        b->setFocus();
}

void WebPanel::showGroupBox() {
    // Made once, on first use; the QPointer becomes null if the box is destroyed, so the next call
    // makes a new one.
    if (!m_box)
        m_box = new Tboksform(m_ctx, *this, parentWidget());
    m_box->refresh();
    m_box->show();
    m_box->raise();
}

void WebPanel::makeGroupCurrent(const QString& name) {
    // An unknown or refused group leaves the panel and options untouched.
    if (!m_lists.makeCurrent(name))
        return;
    m_ctx.options.gruppenavn = m_lists.group();
    refresh();
    // The typed address and short name belong to the old group and are cleared; the first name of
    // the new group is shown if there is one.
    m_address->setEditText(QString());
    m_shortName->clear();
    if (m_address->count() > 0)
        m_address->setCurrentIndex(0);
}

void WebPanel::refresh() {
    // clear and addItems replace the edit text, so the typed text is saved first and put back
    // after.
    const QString text = m_address->currentText();
    m_address->clear();
    m_address->addItems(m_lists.names());
    m_address->setEditText(text);
    m_group->setText(m_lists.group());
    m_ctx.options.gruppenavn = m_lists.group();
    if (m_box)
        m_box->refresh();
    m_ctx.commands.scheduleUpdate();
}

void WebPanel::saveSettings() {
    // Saves the group list, then the entries.
    m_lists.saveGroups();
    m_lists.saveEntries();
}
