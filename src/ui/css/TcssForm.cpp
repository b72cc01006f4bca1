/*
 * The CSS box is a tab per page, each built from the CssBox field table. Every editor is
 * registered in m_widgets under its field key. Edits go through changed() into the model m_box,
 * and refresh() copies the model back into the widgets, with m_loading suppressing the echo. The
 * write buttons run a CssBox command through the shared tag analyser. Preview writes the design
 * files into the information folder and shows the page's entry in the information box. After that,
 * each change re-writes and reloads the shown page. It uses a zero-delay single-shot timer, a
 * single in-flight reload marked by m_inFlight, a dirty flag for changes that arrive during a
 * load, and a fallback timer that ends a load the view never reports.
 */
#include "ui/css/TcssForm.h"

#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/common/PaletteButton.h"
#include "ui/structures/InfoPageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using Page = CssBox::Page;
using Command = CssBox::Command;

namespace {

// These are the tabs in display order.
const Page allPages[] = {Page::Kontainer, Page::Rulletekst, Page::Starwars, Page::Artikelkolonne};

QString fieldName(const QString& key) {
    // Everything after the first dot, so "a.b.c" gives "b.c". A key without a dot is returned
    // whole, because indexOf returns -1.
    return key.mid(key.indexOf(u'.') + 1);
}

// The Kontainer groups and their single-group commands.
struct GroupCommand {
    const char* group;
    const char* caption;
    Command command;
};
// Only the Kontainer groups named here get a single-group write button.
const GroupCommand groupCommands[] = {
    {"Bokstype", QT_TRANSLATE_NOOP("TcssForm", "Udskriv bokstype"), Command::Bokstype},
    {"Ramme", QT_TRANSLATE_NOOP("TcssForm", "Udskriv ramme"), Command::Ramme},
    {"Boksskygge", QT_TRANSLATE_NOOP("TcssForm", "Udskriv boksskygge"), Command::Boksskygge},
    {"Baggrundsfarve", QT_TRANSLATE_NOOP("TcssForm", "Udskriv baggrundsfarve"), Command::Baggrundsfarve},
    {"Position", QT_TRANSLATE_NOOP("TcssForm", "Udskriv position"), Command::Position},
    {"Margin og padding", QT_TRANSLATE_NOOP("TcssForm", "Udskriv margin og padding"),
     Command::MarginOgPadding},
    {"Tekst", QT_TRANSLATE_NOOP("TcssForm", "Udskriv tekstegenskaber"), Command::Tekstegenskaber},
};

Command pageCommand(Page p) {
    switch (p) {
    case Page::Kontainer:
        return Command::Valgte;
    case Page::Rulletekst:
        return Command::Rulletekst;
    case Page::Starwars:
        return Command::Starwars;
    case Page::Artikelkolonne:
        return Command::Artikelkolonne;
    }
    // Reached only for a value outside the enumeration.
    return Command::Valgte;
}

} // namespace

TcssForm::TcssForm(const CssBoxContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setWindowTitle(tr("Css boksen"));
    setObjectName(QStringLiteral("TcssForm"));
    auto* lay = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // All pages are built before refresh(), so m_widgets is complete when the model's values are
    // copied in.
    for (Page p : allPages)
        m_tabs->addTab(buildPage(p), CssBox::pageCaption(p));
    lay->addWidget(m_tabs, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    auto* info = new QPushButton(tr("Information"), this);
    info->setToolTip(tr("Information om Css boksen"));
    connect(info, &QPushButton::clicked, this,
            [this] { m_ctx.info(QStringLiteral("Information"), QStringLiteral("Css boksen")); });
    auto* close = new QPushButton(tr("Luk boksen"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    bottom->addWidget(info);
    bottom->addWidget(close);
    lay->addLayout(bottom);

    // A field change while a preview is on show rewrites its file and reloads the page at once;
    // changes that arrive while a reload is loading are gathered into the next one.
    m_debounce = new QTimer(this);
    m_debounce->setSingleShot(true);
    // A zero interval fires on the next event-loop pass, and start() restarts a pending shot.
    // Several changes in one pass therefore cause a single refresh.
    m_debounce->setInterval(0);
    connect(m_debounce, &QTimer::timeout, this, &TcssForm::refreshPreview);
    m_fallback = new QTimer(this);
    m_fallback->setSingleShot(true);
    m_fallback->setInterval(1500); // a view that never reports the load
    // Ends the in-flight state through the same path as a reported load.
    connect(m_fallback, &QTimer::timeout, this, &TcssForm::reloadFinished);
    refresh();
    resize(900, 760);
}

QString TcssForm::previewFolder() const {
    return m_ctx.workspace.infodir() + QStringLiteral("/CSS/tekstfiler/Design og funktioner");
}

// Builds the editor for one field by its kind, connects every change to changed(key, text) and
// registers the widget under the key for refresh().
QWidget* TcssForm::fieldEditor(const CssBox::Field& f, QWidget* parent) {
    const QString key = f.key;
    QWidget* w = nullptr;
    switch (f.kind) {
    case CssBox::Kind::Number: {
        auto* e = new QLineEdit(parent);
        // Only digits, or nothing, can be typed. A value such as "12px" is rejected while typing.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setMaximumWidth(90);
        connect(e, &QLineEdit::textChanged, this, [this, key](const QString& t) { changed(key, t); });
        w = e;
        break;
    }
    case CssBox::Kind::Colour:
    case CssBox::Kind::Text: {
        auto* e = new QLineEdit(parent);
        if (f.kind == CssBox::Kind::Colour)
            e->setMaximumWidth(90);
        connect(e, &QLineEdit::textChanged, this, [this, key](const QString& t) { changed(key, t); });
        w = e;
        break;
    }
    case CssBox::Kind::List: {
        auto* c = new QComboBox(parent);
        c->addItems(f.entries);
        connect(c, &QComboBox::currentTextChanged, this, [this, key](const QString& t) { changed(key, t); });
        w = c;
        break;
    }
    case CssBox::Kind::Check: {
        const QString name = fieldName(key);
        // An include box beside its field reads "Medtag"; one on its own names its property.
        const bool beside = name.endsWith(u'?') && CssBox::field(key.chopped(1));
        auto* c = new QCheckBox(beside ? tr("Medtag") : name.endsWith(u'?') ? name.chopped(1) : name, parent);
        connect(c, &QCheckBox::toggled, this,
                [this, key](bool on) { changed(key, on ? QStringLiteral("1") : QStringLiteral("0")); });
        w = c;
        break;
    }
    }
    w->setObjectName(key);
    if (!f.hint.isEmpty())
        w->setToolTip(f.hint);
    m_widgets.insert(key, w);
    return w;
}

// Label in column 0 and the cell in column 1. Check boxes have no label and span both columns. The
// cell holds the editor, then the palette, the include box, the reset button and the info button.
void TcssForm::addFieldRow(QGridLayout* grid, int row, const CssBox::Field& f, QWidget* parent) {
    QWidget* editor = fieldEditor(f, parent);
    if (f.kind != CssBox::Kind::Check)
        grid->addWidget(new QLabel(fieldName(f.key), parent), row, 0);
    auto* cell = new QHBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(editor);
    if (f.kind == CssBox::Kind::Colour) {
        // The palette is attached with the default prefix rule and moved onto the page widget so
        // that it lives in this cell.
        PaletteButton* palette = PaletteButton::attach(static_cast<QLineEdit*>(editor));
        palette->setParent(parent);
        cell->addWidget(palette);
    }
    // The include box sits beside its field. buildPage skips such keys in its own loop, so they
    // are not added twice.
    if (const CssBox::Field* inc = CssBox::field(f.key + u'?'))
        cell->addWidget(fieldEditor(*inc, parent));
    if (!f.reset.isEmpty()) {
        auto* b = new QToolButton(parent);
        b->setText(QStringLiteral("<"));
        b->setToolTip(f.reset == QLatin1String("=") ? tr("Kopier topværdien til de andre sider")
                                                    : tr("Sæt værdi til %1").arg(f.reset));
        const QString key = f.key;
        // Widget updates made inside refresh() are ignored by changed(), so the preview refresh is
        // scheduled here explicitly.
        connect(b, &QToolButton::clicked, this, [this, key] {
            m_box.reset(key);
            refresh();
            if (m_previewPage)
                m_debounce->start();
        });
        cell->addWidget(b);
    }
    if (!f.info.isEmpty()) {
        auto* b = new QToolButton(parent);
        b->setText(QStringLiteral("?"));
        const QString infoName = f.info;
        b->setToolTip(infoName == QLatin1String("-") ? tr("Information")
                                                     : tr("Information: %1").arg(infoName));
        connect(b, &QToolButton::clicked, this, [this, infoName] {
            // "-" stands for the unique-name message instead of an information topic.
            if (infoName == QLatin1String("-"))
                m_ctx.prompter.inform(CssBoxContext::uniqueNameText());
            else
                m_ctx.info(QStringLiteral("CSS"), infoName);
        });
        cell->addWidget(b);
    }
    cell->addStretch(1);
    grid->addLayout(cell, row, f.kind == CssBox::Kind::Check ? 0 : 1, 1,
                    f.kind == CssBox::Kind::Check ? 2 : 1);
}

// Returns the tab for one page: a scroll area with the field groups and the rule frame, and below
// it a fixed row of example, write and preview buttons.
QWidget* TcssForm::buildPage(Page page) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    auto* lay = new QVBoxLayout(body);
    auto* groups = new QGridLayout;
    lay->addLayout(groups);
    const QString pageKey = CssBox::pageKey(page);

    // Fields in table order, one group box per group; include boxes sit beside their field.
    QString current;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    int row = 0, boxes = 0;
    auto* frame = new QHBoxLayout;
    for (const CssBox::Field& f : CssBox::fields()) {
        // Skips fields of other pages, and include boxes that belong beside a field.
        if (f.page != page || (f.key.endsWith(u'?') && CssBox::field(f.key.chopped(1))))
            continue;
        // Fields without a group form the rule frame, which is laid out side by side below the
        // group boxes.
        if (f.group.isEmpty()) {
            // The rule frame: name, class-name and style-code boxes.
            auto* g = new QGridLayout;
            addFieldRow(g, 0, f, body);
            frame->addLayout(g);
            continue;
        }
        // A new box starts each time the group changes, so a group split up in the table would get
        // a second box. Boxes fill two per row: boxes 0 and 1 go in row 0, boxes 2 and 3 in row 1.
        if (f.group != current) {
            current = f.group;
            box = new QGroupBox(f.group, body);
            grid = new QGridLayout(box);
            row = 0;
            groups->addWidget(box, boxes / 2, boxes % 2);
            ++boxes;
            const QString groupKey = pageKey + u'.' + f.group;
            // A Kontainer group that has its own field "page.group" becomes a checkable box, which
            // acts as that group's include switch.
            if (page == Page::Kontainer && CssBox::field(groupKey)) {
                box->setCheckable(true);
                box->setObjectName(groupKey);
                m_widgets.insert(groupKey, box);
                connect(box, &QGroupBox::toggled, this, [this, groupKey](bool on) {
                    changed(groupKey, on ? QStringLiteral("1") : QStringLiteral("0"));
                });
                // The group's own fields stay usable while it is left out of "Udskriv valgte".
                connect(box, &QGroupBox::toggled, box, [box] {
                    // An unchecked QGroupBox disables its children; this undoes that for the
                    // direct children.
                    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                        child->setEnabled(true);
                });
                for (const GroupCommand& gc : groupCommands) {
                    if (f.group != QLatin1String(gc.group))
                        continue;
                    auto* b = new QPushButton(tr(gc.caption), box);
                    const Command c = gc.command;
                    connect(b, &QPushButton::clicked, this, [this, c] { run(c); });
                    // Row 100 keeps the button below any field rows of the group.
                    grid->addWidget(b, 100, 0, 1, 2);
                }
            }
        }
        if (f.key == pageKey + u'.' + f.group)
            continue; // the group's include box is the group box itself
        addFieldRow(grid, row++, f, box);
    }
    lay->addLayout(frame);
    lay->addStretch(1);
    scroll->setWidget(body);

    // Examples, writing and preview stay in view below the fields.
    auto* pageWidget = new QWidget;
    auto* pageLay = new QVBoxLayout(pageWidget);
    pageLay->setContentsMargins(0, 0, 0, 0);
    pageLay->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    const QStringList hints = CssBox::exampleHints(page);
    // Buttons 1 to exampleCount. hints.value() gives an empty tooltip when there are fewer hints
    // than examples.
    for (int i = 1; i <= CssBox::exampleCount(page); ++i) {
        auto* b = new QPushButton(i == 1 ? QStringLiteral(" 1 ") : QString::number(i), pageWidget);
        b->setObjectName(QStringLiteral("example.%1.%2").arg(pageKey).arg(i));
        b->setToolTip(hints.value(i - 1));
        b->setMaximumWidth(36);
        connect(b, &QPushButton::clicked, this, [this, page, i] { example(page, i); });
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* write = new QPushButton(page == Page::Kontainer ? tr("Udskriv valgte") : tr("Udskriv"), pageWidget);
    write->setToolTip(tr("Udskriv css-koden i det aktive dokument"));
    connect(write, &QPushButton::clicked, this, [this, page] { run(pageCommand(page)); });
    auto* prev = new QPushButton(tr("Preview"), pageWidget);
    prev->setObjectName(QStringLiteral("preview.") + pageKey);
    prev->setToolTip(tr("Vis designet i informationsboksen"));
    connect(prev, &QPushButton::clicked, this, [this, page] { preview(page); });
    buttons->addWidget(write);
    buttons->addWidget(prev);
    pageLay->addLayout(buttons);
    return pageWidget;
}

void TcssForm::refresh() {
    // While this is set, the signals from setText, setCurrentText and setChecked do not write back
    // into m_box or restart the preview.
    m_loading = true;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        const QString v = m_box.value(it.key());
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            // Text is replaced only when it differs, which keeps the caret of the field being
            // typed in.
            if (e->text() != v)
                e->setText(v);
        } else if (auto* c = qobject_cast<QComboBox*>(it.value())) {
            c->setCurrentText(v);
        } else if (auto* b = qobject_cast<QCheckBox*>(it.value())) {
            b->setChecked(v == QLatin1String("1"));
        } else if (auto* g = qobject_cast<QGroupBox*>(it.value())) {
            g->setChecked(v == QLatin1String("1"));
        }
    }
    m_loading = false;
}

void TcssForm::changed(const QString& key, const QString& value) {
    if (m_loading)
        return;
    m_box.set(key, value);
    if (m_previewPage)
        m_debounce->start();
}

void TcssForm::run(Command command) {
    // writer() has already shown the no-document message when it returns null.
    if (!m_ctx.writer())
        return;
    const QString message = m_box.write(command, m_ctx.infotag);
    if (!message.isEmpty())
        m_ctx.prompter.inform(message);
}

void TcssForm::example(Page page, int n) {
    // The example's values are loaded into the model and then shown at once, both in the fields
    // and in the preview.
    m_box.example(page, n);
    refresh();
    preview(page);
}

bool TcssForm::preview(Page page) {
    // A pending live refresh is dropped, since this call writes the files itself. On failure
    // m_previewPage keeps its previous value.
    m_debounce->stop();
    QString error;
    if (!m_box.writePreview(page, previewFolder(), &error)) {
        m_ctx.prompter.error(error);
        return false;
    }
    m_previewPage = page;
    m_ctx.info(QStringLiteral("CSS"), CssBox::previewEntry(page));
    return true;
}

InfoPageView* TcssForm::shownView() const {
    // m_view, when set, is used directly. Otherwise the search below finds the view.
    if (m_view)
        return m_view;
    // The information box's browser, when it shows this page's preview.
    for (QWidget* top : QApplication::topLevelWidgets())
        for (InfoPageView* v : top->findChildren<InfoPageView*>())
            if (v->isVisible() && m_previewPage && v->url().fileName() == CssBox::previewPage(*m_previewPage))
                return v;
    return nullptr;
}

void TcssForm::refreshPreview() {
    if (!m_previewPage)
        return;
    // Without a visible view showing the file, the live preview ends. Later changes only update
    // the model.
    InfoPageView* view = shownView();
    if (!view) {
        // The preview was left: later changes wait for the next "Preview".
        m_previewPage.reset();
        return;
    }
    // Only one reload runs at a time. A change that arrives meanwhile is remembered and handled by
    // reloadFinished.
    if (m_inFlight.isValid()) {
        m_dirty = true;
        return;
    }
    QString error;
    if (!m_box.writePreview(*m_previewPage, previewFolder(), &error))
        return; // a half-typed number: the page keeps the last good design
    // pageLoaded is connected once per view. When another view shows the preview, the old view's
    // connection is removed first.
    if (m_listened != view) {
        if (m_listened)
            disconnect(m_listened, &InfoPageView::pageLoaded, this, nullptr);
        m_listened = view;
        connect(view, &InfoPageView::pageLoaded, this, [this] { reloadFinished(); });
    }
    m_dirty = false;
    // Marks a reload as running, and the fallback ends it if the view never reports the load.
    m_inFlight.start();
    m_fallback->start();
    view->reload();
    emit previewRefreshed();
}

void TcssForm::reloadFinished() {
    // A pageLoaded that arrives after the fallback has already ended the reload finds nothing in
    // flight and is ignored.
    if (!m_inFlight.isValid())
        return;
    m_inFlight.invalidate();
    m_fallback->stop();
    // Changes made during the load trigger one more refresh. For example, three keystrokes during
    // a reload lead to a single further reload.
    if (m_dirty) {
        m_dirty = false;
        m_debounce->start();
    }
}
