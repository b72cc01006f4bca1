/*
 * A three-column browser: CSS property groups, then the properties of the chosen group, then the
 * values of the chosen property. Choosing a group goes through selectGroup and loadProperties,
 * which also clears the property and its values. Choosing a property sets m_property and calls
 * loadValues. Double clicks are passed to CssGroups, which either writes through the shared tag
 * analyser or names an information topic for the context to show. Hiding the box emits closed,
 * which the installer uses to save the position.
 */
#include "ui/css/TcssEgenskabsForm.h"

#include "core/css/CssGroups.h"
#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/shell/DocumentManager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

// m_split holds m_left, which contains the groups and properties, and the values tree. The width
// saved in css.txt is the first part of m_split.
TcssEgenskabsForm::TcssEgenskabsForm(const CssBoxContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setObjectName(QStringLiteral("TcssEgenskabsForm"));
    auto* lay = new QVBoxLayout(this);
    m_split = new QSplitter(Qt::Horizontal, this);
    m_left = new QSplitter(Qt::Horizontal, m_split);
    m_groups = new QListWidget(m_left);
    // The group list is filled once. findAtCaret accepts only the groups listed here.
    m_groups->addItems(CssGroups::groups());
    m_properties = new QTreeWidget(m_left);
    m_properties->setRootIsDecorated(false);
    m_values = new QTreeWidget(m_split);
    m_values->setRootIsDecorated(false);
    m_values->setHeaderLabel(tr("Værdier"));
    m_split->addWidget(m_left);
    m_split->addWidget(m_values);
    lay->addWidget(m_split, 1);

    auto* bar = new QHBoxLayout;
    m_info = new QToolButton(this);
    m_info->setText(QStringLiteral("?"));
    // Until a property is chosen, the button does nothing.
    connect(m_info, &QToolButton::clicked, this, [this] {
        if (!m_property.isEmpty())
            m_ctx.info(QStringLiteral("CSS"), m_property);
    });
    auto* prog = new QToolButton(this);
    prog->setText(QStringLiteral("i"));
    prog->setToolTip(tr("information om CSS boksen"));
    connect(prog, &QToolButton::clicked, this,
            [this] { m_ctx.info(QStringLiteral("Information"), QStringLiteral("CSS gruppeboksen")); });
    auto* selectors = new QPushButton(tr("CSS information: Selectors"), this);
    connect(selectors, &QPushButton::clicked, this,
            [this] { m_ctx.info(QStringLiteral("CSS.txt"), QStringLiteral("CSS Selectors")); });
    bar->addWidget(m_info);
    bar->addWidget(prog);
    bar->addWidget(selectors);
    bar->addStretch(1);
    lay->addLayout(bar);

    connect(m_groups, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* i) { selectGroup(i->text()); });
    connect(m_properties, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        m_property = i->text(0);
        loadValues();
    });
    connect(m_properties, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { propertyActivated(i); });
    connect(m_values, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { valueActivated(i); });

    // Opens on the "Animation" group. If "@keyframes" is not among its properties, selectProperty
    // returns false and the values column stays empty.
    selectGroup(QStringLiteral("Animation"));
    selectProperty(QStringLiteral("@keyframes"));
    resize(720, 460);
}

void TcssEgenskabsForm::selectGroup(const QString& group) {
    m_group = group;
    // Qt::MatchFixedString matches case-insensitively. An unlisted group leaves the old list
    // selection in place but still loads properties under the given name.
    const auto found = m_groups->findItems(group, Qt::MatchFixedString);
    if (!found.isEmpty())
        m_groups->setCurrentItem(found.first());
    // An empty group gives the title "CSS".
    setWindowTitle(group.isEmpty() ? tr("CSS") : group);
    loadProperties();
}

void TcssEgenskabsForm::loadProperties() {
    m_properties->clear();
    m_properties->setHeaderLabel(m_group);
    const QStringList props = CssGroups::properties(m_ctx.workspace.programdir(), m_group);
    QList<QTreeWidgetItem*> items;
    items.reserve(props.size());
    for (const QString& p : props)
        items << new QTreeWidgetItem(QStringList{p});
    m_properties->addTopLevelItems(items);
    // Any earlier property choice is dropped, so the "?" button does nothing until a property is
    // clicked again.
    m_property.clear();
    m_values->clear();
    m_values->setHeaderLabel(tr("Værdier"));
    m_info->setToolTip(tr("Information: "));
}

void TcssEgenskabsForm::loadValues() {
    m_values->clear();
    m_values->setHeaderLabel(m_property);
    m_info->setToolTip(tr("Information: ") + m_property);
    const QStringList values = CssGroups::values(m_ctx.workspace.programdir(), m_group, m_property);
    QList<QTreeWidgetItem*> items;
    items.reserve(values.size());
    for (const QString& v : values) {
        auto* item = new QTreeWidgetItem(QStringList{v});
        // Headings are shown in bold. A double click on a heading is ignored in valueActivated.
        if (CssGroups::kind(v) == CssGroups::ValueKind::Heading) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
        }
        items << item;
    }
    m_values->addTopLevelItems(items);
}

// Takes the first case-insensitive match and adopts the item's own spelling. For example, "COLOR"
// selects a listed "color" and m_property becomes "color".
bool TcssEgenskabsForm::selectProperty(const QString& property) {
    if (property.isEmpty())
        return false;
    for (int i = 0; i < m_properties->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_properties->topLevelItem(i);
        if (item->text(0).compare(property, Qt::CaseInsensitive) != 0)
            continue;
        m_properties->setCurrentItem(item);
        m_properties->scrollToItem(item);
        m_property = item->text(0);
        loadValues();
        return true;
    }
    return false;
}

void TcssEgenskabsForm::propertyActivated(QTreeWidgetItem* item) {
    const QString p = item->text(0);
    // writer() is called only for names that do not start with '@'. Those names need an open
    // document, and when there is none writer() has already shown its message. Names starting with
    // '@' skip the check and produce no message.
    if (!p.startsWith(u'@') && !m_ctx.writer())
        return;
    const CssGroups::Lookup l = CssGroups::propertyDoubleClick(p, m_ctx.infotag);
    if (!l.isEmpty())
        m_ctx.info(l.structure, l.entry);
}

void TcssEgenskabsForm::valueActivated(QTreeWidgetItem* item) {
    const QString v = item->text(0);
    // Headings do nothing. A reference jumps to another property, but only within the current
    // column, and a false return is ignored. Units and colours only show information, so they need
    // no document. Plain values fall through to be written.
    switch (CssGroups::kind(v)) {
    case CssGroups::ValueKind::Heading:
        return;
    case CssGroups::ValueKind::Reference:
        selectProperty(CssGroups::referenced(v));
        return;
    case CssGroups::ValueKind::Units:
    case CssGroups::ValueKind::Colors: {
        const CssGroups::Lookup l = CssGroups::valueDoubleClick(v, m_property, m_ctx.infotag);
        m_ctx.info(l.structure, l.entry);
        return;
    }
    case CssGroups::ValueKind::Value:
        break;
    }
    if (!m_ctx.writer())
        return;
    // The lookup returned here is not used; only the write at the caret matters.
    CssGroups::valueDoubleClick(v, m_property, m_ctx.infotag);
}

void TcssEgenskabsForm::findAtCaret(const QString& alleCssPropFile) {
    // Shown first, so that later messages are seen beside the box.
    if (!isVisible()) {
        show();
        raise();
    }
    Editor* e = m_ctx.documents.activeEditor();
    if (!e)
        return;
    Tinfotag& t = m_ctx.infotag;
    t.setEditor(e);
    QString word;
    // With automatic code analysis on, the tag at the caret supplies the property. FindOrdCSS is
    // the fallback whenever that yields nothing.
    if (t.autoKode) {
        t.GetTag();
        word = t.PosData.cssKode;
    }
    if (word.isEmpty())
        word = t.FindOrdCSS();
    // A word shorter than two characters, for example "a", counts as no property.
    if (word.size() < 2) {
        m_ctx.prompter.inform(tr("Der er ikke nogen aktuel css-egenskab."));
        e->setFocus();
        return;
    }
    const QString group = CssGroups::findGroup(alleCssPropFile, word);
    // The group must also be one of the listed groups. If the group is found but selectProperty
    // misses the word, found turns false and the not-found message is shown.
    bool found = !group.isEmpty() && CssGroups::groups().contains(group);
    if (found) {
        selectGroup(group);
        found = selectProperty(word);
    }
    if (!found)
        m_ctx.prompter.inform(word + tr(" blev ikke fundet."));
    // Focus goes back to the editor on every path after an editor was found.
    e->setFocus();
}

void TcssEgenskabsForm::readSettings(const QString& path) {
    SettingsReader r(path);
    int top = 0, left = 0, h = 0, w = 0, leftWidth = 0;
    // The order is top, left, height, width. The box counts as placed only when all four are read.
    // Height and width are clamped, so a height of 50 becomes 200 and a width of 9000 becomes
    // 6000. The position itself is not clamped.
    if (r.integer(top) && r.integer(left) && r.integer(h) && r.integer(w)) {
        h = std::clamp(h, 200, 4000);
        w = std::clamp(w, 300, 6000);
        setGeometry(left, top, w, h);
        m_placed = true;
        // The optional fifth value is used only when it is strictly between 0 and the width;
        // otherwise the splitter keeps its own division.
        if (r.integer(leftWidth) && leftWidth > 0 && leftWidth < w)
            m_split->setSizes({leftWidth, w - leftWidth});
    }
}

void TcssEgenskabsForm::saveSettings(const QString& path) const {
    const QRect g = geometry();
    SettingsWriter w;
    w.integer(g.top())
        .integer(g.left())
        .integer(g.height())
        .integer(g.width())
        .integer(m_split->sizes().value(0));
    w.save(path);
}

void TcssEgenskabsForm::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Every hide emits closed, whether it comes from the window frame or from a hide() call, so
    // each one triggers the save.
    emit closed();
}
