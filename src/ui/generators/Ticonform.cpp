/*
 * Implements the icon type editor. Types are listed from the workspace's icon type folder. Each
 * picture kind has a radio button, and the chosen kind's picture is previewed from the picture
 * folder, in that kind's subfolder. Picking a picture, entering an explanation, saving, deleting
 * or starting a new type changes m_type and then emits typeChanged, so a listening box can redraw
 * its preview. The window position and the current type name are kept in billed.txt: the
 * constructor reads them and saveSettings writes them on every close.
 */
#include "ui/generators/Ticonform.h"

#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Pictures larger than this are not previews: they are not decoded.
constexpr int maxPreviewSide = 4096;
} // namespace

// Builds the whole layout first, then restores the position and type from billed.txt, then fills
// the type list and loads the type. The last step checks the first kind, which draws the first
// preview through the toggled handler.
Ticonform::Ticonform(GeneratorHost host, QWidget* parent)
    : GeneratorBox(tr("Ikonboksen"), parent), m_host(std::move(host)) {
    setObjectName(QStringLiteral("Ticonform"));
    m_types = new QListWidget(this);
    connect(m_types, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { loadType(item->text()); });
    auto* kinds = new QGroupBox(tr("Billedetype"), this);
    auto* kl = new QGridLayout(kinds);
    // Kinds are laid out in columns of six: kind k goes to row k % 6 and column k / 6, so kind 7
    // lands in row 1, column 1.
    for (int k = 0; k < IconKinds::count; ++k) {
        auto* r = new QRadioButton(IconKinds::caption(k), kinds);
        m_kinds << r;
        kl->addWidget(r, k % 6, k / 6);
        // Only the button being switched on reacts, so one change of kind runs showKind once and
        // not also for the button that was switched off.
        connect(r, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                showKind(k);
        });
    }
    m_picture = new QLabel(this);
    m_picture->setFixedSize(72, 72);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_size = new QLabel(this);
    m_explanationLabel = new QLabel(this);
    m_explanation = new QLineEdit(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("filnavn"));
    // Editing the name changes whether Save and Delete apply, so their enabled state is worked out
    // again on every keystroke.
    connect(m_name, &QLineEdit::textChanged, this, [this] { refreshButtons(); });
    m_save =
        button(tr("Gem valgte type"), tr("Gem egenskaberne med indførte filnavn"), [this] { saveType(); });
    m_delete = button(tr("Slet valgte"), tr("Slet valgte type permanent"), [this] { deleteType(); });

    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_picture);
    auto* pictureSide = new QVBoxLayout;
    pictureSide->addWidget(m_size);
    pictureSide->addWidget(button(tr("Vælg billede"), tr("Vælg nyt billede til valgte billedtype"),
                                  [this] { choosePicture(); }));
    pictureRow->addLayout(pictureSide);
    auto* explanationRow = new QHBoxLayout;
    explanationRow->addWidget(m_explanation);
    explanationRow->addWidget(button(tr("Indfør"), tr("Indfør ny forklaring til valgte ikon"),
                                     [this] { enterExplanation(m_explanation->text()); }));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Filnavn"), this));
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_save);
    nameRow->addWidget(m_delete);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(button(tr("Opret helt ny"), tr("Alle billedtyper skal indføres: Indfør filnavn og gem"),
                             [this] { newBlank(); }));
    newRow->addWidget(button(tr("Opret ud fra Ikontype Soft"),
                             tr("Denne type kan så modificeres til formålet: Indfør filnavn og gem"),
                             [this] { newFromSoft(); }));
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(button(tr("Luk og gem"), tr("Gem egenskaberne med valgte type og luk boksen"),
                               [this] { closeAndSave(); }));
    closeRow->addWidget(button(tr("Luk"), tr("Luk uden at gemme men bevar eventuelle ændringer midlertidigt"),
                               [this] { closeOnly(); }));
    closeRow->addWidget(button(tr("Information"), tr("Information: Ikonboksen"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Ikonboksen"));
    }));

    auto* right = new QVBoxLayout;
    right->addWidget(kinds);
    right->addLayout(pictureRow);
    right->addWidget(m_explanationLabel);
    right->addLayout(explanationRow);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Eksisterende typer"), this));
    left->addWidget(m_types);
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(nameRow);
    layout->addLayout(newRow);
    layout->addLayout(closeRow);
    layout->addWidget(m_status);

    // billed.txt: top, left, the current type.
    SettingsReader r(m_host.workspace.option(QStringLiteral("billed.txt")));
    // The values are read in the order top, left, type name, which is the order saveSettings
    // writes them. If the file is missing or either number fails to read, the window is centred on
    // the primary screen and the soft type is used.
    int t = -1, l = -1;
    QString name = IconType::softName();
    if (r.exists() && r.integer(t) && r.integer(l)) {
        placeAt(t, l);
        r.text(name);
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // adjustSize runs first so that rect() holds the laid-out size before the window is
        // centred.
        adjustSize();
        move(g.center() - rect().center());
    }
    refreshList();
    loadType(name);
    // At this point no kind button is checked yet, so this emits toggled(true) and calls
    // showKind(0).
    m_kinds.first()->setChecked(true);
}

QString Ticonform::typeDir() const {
    return m_host.workspace.billedIkondir();
}

QString Ticonform::pictureDir() const {
    return m_host.workspace.billeddir();
}

void Ticonform::refreshList() {
    m_types->clear();
    m_types->addItems(IconType::typeNames(typeDir()));
}

// If the named type fails to load, the soft type is loaded in its place, so m_type always holds a
// loaded type afterwards. Setting the name field also triggers refreshButtons through textChanged.
void Ticonform::loadType(const QString& name) {
    if (!m_type.load(typeDir(), name))
        m_type.load(typeDir(), IconType::softName());
    m_name->setText(m_type.name);
    refreshKind();
    emit typeChanged();
}

void Ticonform::showKind(int kind) {
    // The kind is clamped to 0..count-1. When called from outside, setChecked re-enters here
    // through the toggled handler; that inner call finds the button already checked and stops, so
    // the recursion goes one level deep at most.
    m_kind = qBound(0, kind, IconKinds::count - 1);
    if (!m_kinds.at(m_kind)->isChecked())
        m_kinds.at(m_kind)->setChecked(true);
    refreshKind();
}

void Ticonform::refreshKind() {
    // The path is pictureDir/<kind folder>/<picture file of this kind in the type>.
    const QString file =
        QDir(pictureDir()).filePath(IconKinds::folder(m_kind) + u'/' + m_type.pictureOf(m_kind));
    QImageReader reader(file);
    // QImageReader::size reads only the image header, so a picture with an unreadable size, or
    // more than maxPreviewSide on either side, is never decoded. Its preview stays blank.
    const QSize size = reader.size();
    QPixmap pixmap;
    if (size.isValid() && size.width() <= maxPreviewSide && size.height() <= maxPreviewSide)
        pixmap = QPixmap::fromImageReader(&reader);
    // The picture is scaled into the fixed 72 x 72 label and keeps its aspect ratio; a null pixmap
    // clears the label.
    m_picture->setPixmap(
        pixmap.isNull() ? QPixmap()
                        : pixmap.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_size->setText(size.isValid() ? QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())
                                   : QString());
    const QString explanation = m_type.explanations.value(m_kind);
    m_explanation->setText(explanation);
    m_explanationLabel->setText(explanation.isEmpty()
                                    ? tr("Forklaringen kan indføres i dokumentet ved attribut title.")
                                    : tr("Forklaringen indføres som <img title=\"Forklaring\""));
    // Plain text makes the <img title=...> hint show literally instead of being read as rich text.
    m_explanationLabel->setTextFormat(Qt::PlainText);
    refreshButtons();
}

void Ticonform::refreshButtons() {
    const QString n = m_name->text().trimmed();
    // Save needs a non-empty trimmed name, plus either unsaved changes or a name that differs from
    // the loaded one. With "Soft" loaded and unchanged, the name "Soft" disables Save and "Soft2"
    // enables it.
    m_save->setEnabled(!n.isEmpty() && (m_type.changed || n != m_type.name));
    // Delete is enabled only when a type file for the typed name already exists in the type
    // folder.
    m_delete->setEnabled(!n.isEmpty() && QFileInfo(IconType::typeFile(typeDir(), n)).isFile());
}

void Ticonform::choosePicture() {
    const QStringList files =
        m_host.prompter.openFiles(tr("Vælg billede"), QDir(pictureDir()).filePath(IconKinds::folder(m_kind)),
                                  tr("Billeder|*.jpg *.jpeg *.png *.gif *.ico"), false);
    // A cancelled dialog changes nothing. Otherwise only the first file's bare name is stored, so
    // refreshKind looks for it in this kind's subfolder of the picture folder.
    if (files.isEmpty())
        return;
    m_type.setPicture(m_kind, QFileInfo(files.first()).fileName());
    refreshKind();
    emit typeChanged();
}

void Ticonform::enterExplanation(const QString& text) {
    m_type.setExplanation(m_kind, text);
    refreshKind();
    emit typeChanged();
}

bool Ticonform::saveType() {
    // If saveAs fails, the form is left as it was. On success the name field shows the name the
    // type now carries, and the list is rebuilt to include it.
    if (!m_type.saveAs(typeDir(), m_name->text(), m_host.prompter))
        return false;
    m_name->setText(m_type.name);
    refreshList();
    refreshButtons();
    emit typeChanged();
    return true;
}

void Ticonform::deleteType() {
    const QString n = m_name->text().trimmed();
    // The trimmed name is used, matching refreshButtons. If the deleted type is the one loaded,
    // the soft type is loaded instead so the form does not keep showing a deleted type.
    if (!IconType::remove(typeDir(), n, m_host.prompter))
        return;
    refreshList();
    if (n == m_type.name)
        loadType(IconType::softName());
    refreshButtons();
}

void Ticonform::newBlank() {
    // The name field is cleared, so Save stays disabled until a new name is typed.
    m_type.setBlank();
    m_name->clear();
    refreshKind();
    emit typeChanged();
}

void Ticonform::newFromSoft() {
    m_type.setSoft({});
    m_name->clear();
    refreshKind();
    emit typeChanged();
}

void Ticonform::closeAndSave() {
    // Saving happens in closeEvent, which every close passes through.
    close();
}

void Ticonform::closeOnly() {
    // The flag is set only around the synchronous close() call, so closeEvent can tell "Luk" apart
    // from every other close. It is cleared straight after so later closes save again.
    m_closingPlain = true;
    close();
    m_closingPlain = false;
}

void Ticonform::closeEvent(QCloseEvent* e) {
    // Every close but "Luk" saves a changed, named type.
    if (!m_closingPlain && m_type.changed && !m_name->text().trimmed().isEmpty())
        saveType();
    // Position and current type are stored on every close, whether the type was saved or not.
    saveSettings();
    emit typeChanged();
    GeneratorBox::closeEvent(e);
}

void Ticonform::saveSettings() {
    // Writes top (y), left (x), then the type name, falling back to the soft name; this is the
    // order the constructor reads them in.
    SettingsWriter()
        .integer(y())
        .integer(x())
        .text(m_type.name.isEmpty() ? IconType::softName() : m_type.name)
        .save(m_host.workspace.option(QStringLiteral("billed.txt")));
}
