/*
 * Shows one of three kinds of facts, about a file, a folder or a drive, in a non-modal,
 * always-on-top dialog with one tab page for each kind. Each show method fills its page and sets
 * SideNummer to that page's index (0 file, 1 drive, 2 folder), and a handler on the tab widget
 * forces the shown page back to that index. File and drive facts come as prepared text from
 * THandlinger. The folder count walks the tree in the calling method and pumps events, so the
 * dialog stays usable while it runs. Closing or hiding the window stops the walk.
 */
#include "ui/filebox/Tfilinfoform.h"

#include "core/filebox/TGrundMetoder.h"
#include "core/filebox/THandlinger.h"
#include "core/shell/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* readOnlyField() {
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    return e;
}

// The colour is chosen from the stem, with grey for every other stem. The page outline uses a
// darker shade and the fill a lighter one. The label is the stem's first four letters in upper
// case, so "billeder" is drawn as "BILL".
QIcon drawnIcon(const QString& stem) {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = stem == QLatin1String("film")       ? QColor(0x6a, 0x3d, 0x9a)
                     : stem == QLatin1String("musik")    ? QColor(0x1f, 0x78, 0xb4)
                     : stem == QLatin1String("billeder") ? QColor(0x33, 0xa0, 0x2c)
                                                         : QColor(0x80, 0x80, 0x80);
    p.setPen(QPen(c.darker(150), 2));
    p.setBrush(c.lighter(160));
    const QPointF pts[] = {{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}};
    p.drawPolygon(pts, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(c.darker(200));
    p.drawText(QRectF(4, 10, 26, 18), Qt::AlignCenter, stem.left(4).toUpper());
    return QIcon(pm);
}

} // namespace

// ikonDir is joined to the stem with no separator added, so it must end with one: "/x/ikoner/" and
// "film" give "/x/ikoner/film_ikon.ico". The drawn icon is used when ikonDir is empty, when the
// file is absent, or when the file loads as a null icon.
QIcon Tfilinfoform::iconFor(const QString& ikonDir, const QString& stem) {
    const QString file = ikonDir + stem + QStringLiteral("_ikon.ico");
    if (!ikonDir.isEmpty() && QFileInfo::exists(file)) {
        QIcon icon(file);
        if (!icon.isNull())
            return icon;
    }
    return drawnIcon(stem);
}

// Page order matters: the file page is index 0, the drive page 1 and the folder page 2, and
// SideNummer and the show methods rely on these indexes.
Tfilinfoform::Tfilinfoform(THandlinger& funk, Prompter& prompter, QString ikonDir, QWidget* parent)
    : QDialog(parent), m_funk(funk), m_prompter(prompter), m_ikonDir(std::move(ikonDir)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    lay->setSizeConstraint(QLayout::SetNoConstraint); // "Gør boksen mindre" sets 350 exactly
    Bog = new QTabWidget;
    lay->addWidget(Bog);

    auto* side1 = new QWidget;
    side1->setObjectName(QStringLiteral("side1"));
    auto* f1 = new QFormLayout(side1);
    auto* head = new QHBoxLayout;
    ikonBox = new QLabel;
    ikonBox->setFixedSize(36, 36);
    EditFilnavn = readOnlyField();
    head->addWidget(ikonBox);
    head->addWidget(EditFilnavn, 1);
    f1->addRow(head);
    EditPath = readOnlyField();
    f1->addRow(tr("Placering:"), EditPath);
    f1->addRow(tr("Størrelse:"), LabelSize = new QLabel);
    f1->addRow(tr("Oprettet:"), LabelOprettet = new QLabel);
    f1->addRow(tr("Ændret:"), LabelForandret = new QLabel);
    f1->addRow(tr("Åbnet:"), LabelAabnet = new QLabel);
    auto* attrs = new QHBoxLayout;
    cbReadOnly = new QCheckBox(tr("Skrivebeskyttet"));
    cbHidden = new QCheckBox(tr("Skjult"));
    // "Anvend" stays disabled until one of the two checkboxes is clicked, so it only acts on
    // attributes the user changed.
    aAnvend = new QAction(tr("Anvend"), this);
    aAnvend->setToolTip(tr("Sæt de nye attributværdier"));
    aAnvend->setEnabled(false);
    auto* anvend = new QToolButton;
    anvend->setDefaultAction(aAnvend);
    attrs->addWidget(cbReadOnly);
    attrs->addWidget(cbHidden);
    attrs->addWidget(anvend);
    f1->addRow(tr("Attributter:"), attrs);
    f1->addRow(tr("Filtype:"), LabelFiltype = new QLabel);
    Bog->addTab(side1, tr("Fil"));

    auto* side2 = new QWidget;
    side2->setObjectName(QStringLiteral("Side2"));
    auto* f2 = new QFormLayout(side2);
    auto* dhead = new QHBoxLayout;
    ImageDrive = new QLabel;
    ImageDrive->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    EditDisknavn = readOnlyField();
    dhead->addWidget(ImageDrive);
    dhead->addWidget(EditDisknavn, 1);
    f2->addRow(dhead);
    f2->addRow(tr("Ledig plads:"), LabelFreeSpace = new QLabel);
    f2->addRow(tr("Anvendt plads:"), LabelAnvendtSpace = new QLabel);
    f2->addRow(tr("Kapasitet:"), LabelKapasitet = new QLabel);
    ProgressBar = new QProgressBar;
    ProgressBar->setRange(0, 100);
    f2->addRow(ProgressBar);
    f2->addRow(tr("Type:"), LabelType = new QLabel);
    f2->addRow(tr("Filsystem:"), LabelFilsystem = new QLabel);
    Bog->addTab(side2, tr("Drev"));

    auto* side3 = new QWidget;
    side3->setObjectName(QStringLiteral("Side3"));
    auto* f3 = new QFormLayout(side3);
    auto* mhead = new QHBoxLayout;
    auto* folderPic = new QLabel;
    folderPic->setPixmap(style()->standardIcon(QStyle::SP_DirIcon).pixmap(32, 32));
    EditMappenavn = readOnlyField();
    mhead->addWidget(folderPic);
    mhead->addWidget(EditMappenavn, 1);
    f3->addRow(mhead);
    f3->addRow(tr("Placering:"), LabelPlacering = new QLabel);
    f3->addRow(tr("Størrelse:"), LabelMappeSize = new QLabel);
    f3->addRow(tr("Indeholder:"), LabelMappeIndhold = new QLabel);
    f3->addRow(tr("Oprettet:"), LabeloprettelsesDato = new QLabel);
    Bog->addTab(side3, tr("Mappe"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* luk = new QToolButton;
    auto* aLuk = new QAction(tr("Luk"), this);
    aLuk->setToolTip(tr("Luk egenskabsboksen"));
    luk->setDefaultAction(aLuk);
    aSammenfold = new QAction(QStringLiteral("<"), this);
    aSammenfold->setToolTip(tr("Gør boksen mindre"));
    aUdfold = new QAction(QStringLiteral(">"), this);
    aUdfold->setToolTip(tr("Gør boksen større"));
    auto* narrow = new QToolButton;
    narrow->setDefaultAction(aSammenfold);
    auto* widen = new QToolButton;
    widen->setDefaultAction(aUdfold);
    buttons->addWidget(luk);
    buttons->addWidget(narrow);
    buttons->addWidget(widen);
    lay->addLayout(buttons);

    connect(aLuk, &QAction::triggered, this, &QDialog::close);
    // Each press widens the box by 140 pixels. updateSizeActions then decides whether a further
    // press is allowed.
    connect(aUdfold, &QAction::triggered, this, [this] {
        resize(width() + 140, height());
        updateSizeActions();
    });
    connect(aSammenfold, &QAction::triggered, this, [this] {
        // Narrowing always returns to the fixed width of 350, however wide the box was.
        resize(350, height());
        updateSizeActions();
    });
    connect(cbReadOnly, &QCheckBox::clicked, aAnvend, [this] { aAnvend->setEnabled(true); });
    connect(cbHidden, &QCheckBox::clicked, aAnvend, [this] { aAnvend->setEnabled(true); });
    // Attributes are written only while the shown file still exists; a failed write reports an
    // error. The action is disabled and attributesChanged is emitted in every case, so the file
    // box lists its folder again even after a failure.
    connect(aAnvend, &QAction::triggered, this, [this] {
        if (QFileInfo::exists(Filnavn) &&
            !THandlinger::applyAttributes(Filnavn, cbReadOnly->isChecked(), cbHidden->isChecked()))
            m_prompter.error(tr("Der opstod en fejl."));
        aAnvend->setEnabled(false);
        emit attributesChanged();
    });
    // The page control always shows the page of the information it holds.
    connect(Bog, &QTabWidget::currentChanged, this, [this](int i) {
        // Tabs are not for browsing here: any switch to another page, by the user or otherwise, is
        // turned back to SideNummer.
        if (i != SideNummer)
            Bog->setCurrentIndex(SideNummer);
    });
    // The start width is 345 plus the left margin counted twice, once for each side of the layout.
    resize(345 + 2 * lay->contentsMargins().left(), sizeHint().height());
    updateSizeActions();
}

// Widening is allowed while the width is at most 1920, so one last press can go past it (1900
// becomes 2040). Narrowing is allowed only above 360, which leaves it off at the start width.
void Tfilinfoform::updateSizeActions() {
    aUdfold->setEnabled(width() <= 1920);
    aSammenfold->setEnabled(width() > 360);
}

void Tfilinfoform::showFileInfo(const QString& path) {
    FileFacts f;
    // When the facts cannot be read, the window is hidden and no field is changed, so no stale
    // facts are shown for the new path.
    if (!THandlinger::fileFacts(path, f, m_ikonDir)) {
        hide();
        m_prompter.error(tr("Der opstod en fejl.") + u'\r' + tr("Filen er muligvist i brug."));
        return;
    }
    ikonBox->setPixmap(iconFor(m_ikonDir, f.iconStem).pixmap(32, 32));
    setWindowTitle(tr("Fil egenskaber"));
    SideNummer = 0;
    Bog->setCurrentIndex(0);
    Filnavn = path;
    EditFilnavn->setText(f.name);
    EditPath->setText(f.folder);
    LabelFiltype->setText(f.filtype);
    LabelSize->setText(f.sizeText);
    LabelOprettet->setText(f.created);
    LabelForandret->setText(f.modified);
    LabelAabnet->setText(f.accessed);
    cbReadOnly->setChecked(f.readOnly);
    cbHidden->setChecked(f.hidden);
    // The checkboxes now show the file's own attributes, so there is nothing to apply until the
    // user clicks one.
    aAnvend->setEnabled(false);
    show();
    raise();
}

// The folder is the current row of THandlinger's list model. Its size and contents are counted by
// walkFolder inside this call. The labels are refreshed and events are processed as the walk goes,
// so the window shows running totals.
void Tfilinfoform::showMappeInfo() {
    const int row = m_funk.currentRow();
    if (row < 0) {
        m_prompter.inform(tr("Der er ikke valgt en mappe."));
        return;
    }
    const FolderListModel::Node node = m_funk.Struktur2()->node(row);
    const QString folder = node.rec.mappe;
    if (!QFileInfo(folder).isDir()) {
        m_prompter.error(tr("Mappen blev ikke fundet."));
        return;
    }
    // processEvents during a walk can enter this method again. A second request then only sets the
    // stop flag: the running walk ends at its next callback, and this call returns without
    // starting a count.
    if (m_walking) {
        m_stopWalk = true; // a new count replaces the running one
        return;
    }
    qint64 bytes = 0;
    int files = 0, folders = 0;
    const QLocale loc;
    // The lambda captures the counters by reference, so each call shows the totals walkFolder has
    // reached so far.
    const auto refresh = [&] {
        LabelMappeSize->setText(TGrundMetoder::sizeText(bytes));
        LabelMappeIndhold->setText(loc.toString(files) + tr(" filer, ") + loc.toString(folders) +
                                   tr(" mapper"));
    };
    setWindowTitle(tr("Mappe egenskaber"));
    SideNummer = 2;
    Bog->setCurrentIndex(2);
    EditMappenavn->setText(node.caption);
    LabelPlacering->setText(TGrundMetoder::parentFolder(folder));
    LabeloprettelsesDato->setText(THandlinger::dateText(QFileInfo(folder).birthTime()));
    refresh();
    show();
    raise();
    m_walking = true;
    m_stopWalk = false;
    int steps = 0;
    THandlinger::walkFolder(folder, bytes, files, folders, [&] {
        // Only every 16th callback refreshes and pumps events (the 16th, 32nd and so on), which
        // keeps the walk from spending most of its time repainting.
        if (++steps % 16 == 0) {
            refresh();
            QApplication::processEvents();
        }
        // Returning false ends the walk, either when a stop was asked for or when the window is no
        // longer visible.
        return !m_stopWalk && isVisible();
    });
    m_walking = false;
    // A final refresh shows the totals the walk ended with, since the last count may not fall on a
    // multiple of 16.
    refresh();
}

void Tfilinfoform::showDriveInfo(const QString& path) {
    // driveFacts returns ready-made text for every field, and the usage share as a percentage that
    // fits the progress bar's 0 to 100 range.
    const DriveFacts d = m_funk.driveFacts(path);
    setWindowTitle(tr("Drev egenskaber"));
    SideNummer = 1;
    Bog->setCurrentIndex(1);
    EditDisknavn->setText(d.name);
    LabelType->setText(d.typeName);
    LabelFilsystem->setText(d.fileSystem);
    LabelAnvendtSpace->setText(d.used);
    LabelFreeSpace->setText(d.free);
    LabelKapasitet->setText(d.capacity);
    ProgressBar->setValue(d.percent);
    show();
    raise();
}

void Tfilinfoform::hideEvent(QHideEvent* e) {
    // Hiding the window, which includes closing it, ends any running folder count at its next
    // callback.
    m_stopWalk = true;
    QDialog::hideEvent(e);
}
