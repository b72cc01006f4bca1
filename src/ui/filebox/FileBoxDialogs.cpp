/*
 * Builds the file box's dialogs: a yes/no confirmation for copy, move or delete, a choice of what
 * to do with same-named files, a progress window and a picture viewer. The two question dialogs
 * are modal: each is built on the stack, run with exec() and turned into a bool or a
 * TSpm::Existing value. KopiererWindow is driven from outside in the order begin, any number of
 * update calls, then end. Both its cancel button and its reject() forward to the engine's
 * cancel(). PictureWindow keeps the full-size pixmap and scales a copy to the label whenever the
 * window is resized.
 */
#include "ui/filebox/FileBoxDialogs.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Maps the action to a standard style icon so the dialog needs no image files; a value outside the
// three cases gives an empty icon and so an empty picture.
QIcon actionPicture(TSpm::Picture p, QWidget* w) {
    switch (p) {
    case TSpm::Picture::Copy:
        return w->style()->standardIcon(QStyle::SP_FileDialogNewFolder);
    case TSpm::Picture::Move:
        return w->style()->standardIcon(QStyle::SP_ArrowRight);
    case TSpm::Picture::Delete:
        return w->style()->standardIcon(QStyle::SP_TrashIcon);
    }
    return {};
}

} // namespace

bool FileBoxQuestions::confirm(const Confirmation& c) {
    QDialog d(m_owner);
    // An empty caption falls back to the generic copy/move/delete title.
    d.setWindowTitle(c.caption.isEmpty() ? QObject::tr("Kopiering/Flytning/Sletning") : c.caption);
    auto* lay = new QVBoxLayout(&d);
    auto* top = new QHBoxLayout;
    auto* pic = new QLabel;
    pic->setPixmap(actionPicture(c.picture, &d).pixmap(48, 48));
    top->addWidget(pic);
    top->addWidget(new QLabel(c.question), 1);
    lay->addLayout(top);
    auto* files = new QListWidget;
    files->addItems(c.files);
    auto* folders = new QListWidget;
    folders->addItems(c.folders);
    lay->addWidget(new QLabel(QObject::tr("Filer:")));
    lay->addWidget(files);
    lay->addWidget(new QLabel(QObject::tr("Mapper:")));
    lay->addWidget(folders);
    auto* form = new QFormLayout;
    auto* src = new QLineEdit(c.source);
    src->setReadOnly(true);
    auto* dst = new QLineEdit(c.destination);
    dst->setReadOnly(true);
    form->addRow(QObject::tr("Kildemappe:"), src);
    form->addRow(QObject::tr("Destignationsmappe:"), dst);
    lay->addLayout(form);
    auto* buttons = new QDialogButtonBox;
    QPushButton* yes = buttons->addButton(QObject::tr("Ja"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QObject::tr("Nej"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(buttons);
    // Yes is the default button, so Enter confirms; closing the window counts as No.
    yes->setDefault(true);
    d.setWindowFlag(Qt::WindowStaysOnTopHint);
    return d.exec() == QDialog::Accepted;
}

TSpm::Existing FileBoxQuestions::fileExists(const QStringList& names) {
    QDialog d(m_owner);
    d.setWindowTitle(QObject::tr("Hvad skal der gøres"));
    auto* lay = new QVBoxLayout(&d);
    const QString n = QString::number(names.size());
    lay->addWidget(new QLabel(names.size() == 1
                                  ? QObject::tr("Der eksisterer %1 fil med samme navn.").arg(n)
                                  : QObject::tr("Der eksisterer %1 filer med samme navn.").arg(n)));
    auto* list = new QListWidget;
    list->addItems(names);
    lay->addWidget(list);
    auto* group = new QGroupBox(QObject::tr("Handling"));
    auto* gl = new QVBoxLayout(group);
    auto* choices = new QButtonGroup(&d);
    // The index of each text is its button id in the group, and the switch below relies on that
    // order.
    const char* texts[] = {"Overskriv ingen", "Overskriv alle", "Spørg hver gang", "Opret kopier"};
    for (int i = 0; i < 4; ++i) {
        auto* rb = new QRadioButton(QObject::tr(texts[i]));
        choices->addButton(rb, i);
        gl->addWidget(rb);
    }
    // Overwrite none is preselected, so accepting without a choice keeps existing files.
    choices->button(0)->setChecked(true);
    lay->addWidget(group);
    auto* go = new QPushButton(QObject::tr("Forsæt"));
    QObject::connect(go, &QPushButton::clicked, &d, &QDialog::accept);
    lay->addWidget(go, 0, Qt::AlignRight);
    d.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Closing the window instead of pressing continue gives Closed, which differs from every
    // chosen answer.
    if (d.exec() != QDialog::Accepted)
        return Existing::Closed;
    switch (choices->checkedId()) {
    case 1:
        return Existing::OverwriteAll;
    case 2:
        return Existing::AskEach;
    case 3:
        return Existing::MakeCopies;
    default:
        return Existing::OverwriteNone;
    }
}

KopiererWindow::KopiererWindow(THandlinger& engine, QWidget* parent) : QDialog(parent), m_engine(engine) {
    setWindowTitle(tr("Kopierer"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Application-modal, so the rest of the program takes no input while a copy runs.
    setWindowModality(Qt::ApplicationModal);
    auto* lay = new QVBoxLayout(this);
    m_info = new QLabel;
    m_file = new QProgressBar;
    m_remaining = new QLabel;
    m_total = new QProgressBar;
    m_deleting = new QLabel;
    m_folders = new QProgressBar;
    m_folderCount = new QLabel;
    lay->addWidget(m_info);
    lay->addWidget(m_file);
    lay->addWidget(m_remaining);
    lay->addWidget(m_total);
    lay->addWidget(m_deleting);
    lay->addWidget(m_folders);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Indlæste mapper")));
    row->addWidget(m_folderCount, 1);
    m_cancel = new QPushButton(tr("Afbryd"));
    // The button is disabled after one click so cancel reaches the engine only once per run;
    // begin() enables it again.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_engine.cancel();
        m_cancel->setEnabled(false);
    });
    row->addWidget(m_cancel);
    lay->addLayout(row);
    setMinimumWidth(420);
}

void KopiererWindow::begin(const ProgressState& s) {
    m_cancel->setEnabled(true);
    // At least 1, so a run with no folders still has a valid range; the maximum is set before
    // update() so its clamp uses it.
    m_folders->setMaximum(qMax(1, s.folderMax));
    update(s);
    show();
}

void KopiererWindow::update(const ProgressState& s) {
    m_info->setText(s.info);
    m_file->setValue(s.filePercent);
    m_total->setValue(s.percent);
    // The remaining line shows the overall percent and the remaining text, for example "
    // Resterende elementer: 40% 12 filer".
    m_remaining->setText(s.remaining.isEmpty() ? QString()
                                               : tr(" Resterende elementer: ") + QString::number(s.percent) +
                                                     QStringLiteral("% ") + s.remaining);
    m_deleting->setText(s.deleting ? tr("Sletter mapper/filer...") : QString());
    m_folderCount->setText(QString::number(s.folders));
    // While no remaining text is given, the folder bar follows the folder count, clamped to the
    // maximum (with max 5 and 7 folders it shows 5); once remaining text appears, it is shown
    // full.
    m_folders->setValue(s.remaining.isEmpty() ? qMin(s.folders, m_folders->maximum()) : m_folders->maximum());
}

// Both bars are zeroed so the next begin() does not start from the last run's values.
void KopiererWindow::end() {
    m_file->setValue(0);
    m_total->setValue(0);
    hide();
}

// Escape and the close button only ask the engine to cancel; the dialog does not call the base
// reject() and stays open until end() hides it.
void KopiererWindow::reject() {
    m_engine.cancel();
}

PictureWindow::PictureWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Billede"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    m_picture = new QLabel;
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumSize(16, 16);
    m_status = new QLabel;
    lay->addWidget(m_picture, 1);
    lay->addWidget(m_status);
}

// The picture plus 32 pixels for margins and the status line, capped at 800 by 600; a 1000 by 300
// image gives 800 by 332.
QSize PictureWindow::windowSizeFor(const QSize& picture) {
    return {qMin(800, picture.width() + 32), qMin(600, picture.height() + 32)};
}

bool PictureWindow::showPicture(const QString& path) {
    QImageReader reader(path);
    // Qt counts this limit in megabytes; an image that would need more is not decoded, so read()
    // returns a null image and the method returns false.
    reader.setAllocationLimit(512);
    const QImage img = reader.read();
    if (img.isNull())
        return false;
    m_pixmap = QPixmap::fromImage(img);
    m_status->setText(tr("Bredde") + QStringLiteral(" ") + QString::number(img.width()) +
                      QStringLiteral("   ") + tr("Højde") + QStringLiteral(" ") +
                      QString::number(img.height()) + QStringLiteral("   ") + tr("Navn") +
                      QStringLiteral(" ") + QFileInfo(path).fileName());
    resize(windowSizeFor(img.size()));
    show();
    raise();
    // Scales once here; later size changes go through resizeEvent.
    rescale();
    return true;
}

void PictureWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    rescale();
}

// The stored full-size pixmap is scaled each time rather than the shown one, so repeated resizing
// loses no detail.
void PictureWindow::rescale() {
    if (!m_pixmap.isNull())
        m_picture->setPixmap(
            m_pixmap.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
