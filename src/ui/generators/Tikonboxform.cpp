/*
 * Implements the icon box generator, which writes a flex box or a text box holding an icon picture
 * and a heading into the active document. The picture comes from the current type of the shared
 * Ticonform, and this form redraws its preview whenever that form emits typeChanged. Before
 * writing, take copies the widget values into m_box, and pictureText builds the picture markup
 * relative to the document's folder. When the type is missing what the box needs, the icon type
 * editor is opened.
 */
#include "ui/generators/Tikonboxform.h"

#include "core/shell/Workspace.h"
#include "ui/generators/Ticonform.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Settings are read before any widget is built, so position, heading, check states and kind all
// start from the saved values.
Tikonboxform::Tikonboxform(GeneratorHost host, Ticonform* types, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Ikonbokse"), parent), m_host(std::move(host)), m_types(types),
      m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("Tikonboxform"));
    m_box.readSettings(m_settings);
    placeAt(m_box.top, m_box.left);
    auto* kinds = new QGroupBox(tr("Valgmuligheder"), this);
    hint(kinds, tr("Her kan vælges et standard ikon til billedboksen"));
    auto* kl = new QGridLayout(kinds);
    // The loop runs through IconKinds::none inclusive, while refreshPreview draws pictures only
    // for kinds below IconKinds::count.
    for (int k = 0; k <= IconKinds::none; ++k) {
        auto* r = new QRadioButton(IconKinds::caption(k), kinds);
        m_kinds << r;
        kl->addWidget(r, k % 6, k / 6);
        connect(r, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                setKind(k);
        });
    }
    m_preview = new QLabel(this);
    m_preview->setFixedSize(72, 72);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_hint = new QLabel(this);
    m_hint->setTextFormat(Qt::PlainText);
    m_heading = new QLineEdit(m_box.heading, this);
    hint(m_heading, QStringLiteral("<Fieldset><legend>..."));
    m_withHeading = new QCheckBox(tr("Medtag overskrift"), this);
    m_withHeading->setChecked(m_box.withHeading);
    hint(m_withHeading, QStringLiteral("<legend></legend>"));
    m_border = new QCheckBox(tr("Tekstboks: Fieldset med ramme"), this);
    m_border->setChecked(m_box.fieldsetBorder);
    hint(m_border, tr("Standard fieldset er med ramme"));

    auto* pictureButton =
        button(tr("Ikontyper"),
               tr("Opret eller modificer ikontyper, vælg nyt billede eller ny forklaring til "
                  "valgte billed-ikon"),
               [this] {
                   // The kind is capped at count-1, so a kind without a picture still opens the
                   // icon type editor on a valid kind.
                   m_types->showKind(qMin(m_box.kind, IconKinds::count - 1));
                   m_types->show();
                   m_types->raise();
               });
    auto* design = new QHBoxLayout;
    const QList<QPair<QString, QString>> designCommands{
        {tr("Designmappe"), QStringLiteral("design.designmappe")},
        {tr("Billedmappe"), QStringLiteral("design.billedmappe")},
        {tr("Stylesheet"), QStringLiteral("design.stylesheet")},
        {tr("Javascript"), QStringLiteral("design.javascript")},
    };
    // id is captured by value, so each button runs its own command. runCommand is checked because
    // the host may not provide it.
    for (const auto& [caption, id] : designCommands)
        design->addWidget(button(caption, caption, [this, id] {
            if (m_host.runCommand)
                m_host.runCommand(id);
        }));
    auto* info = new QHBoxLayout;
    info->addWidget(button(QStringLiteral("flex"), QStringLiteral("flex"),
                           [this] { m_host.showHelp(QStringLiteral("CSS"), QStringLiteral("flex")); }));
    info->addWidget(button(QStringLiteral("fieldset"), QStringLiteral("fieldset"),
                           [this] { m_host.showHelp(QStringLiteral("Html5"), QStringLiteral("fieldset")); }));
    info->addWidget(button(tr("Information"), tr("Information"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Ikonbokse"));
    }));
    info->addWidget(button(tr("Luk ikonboksen"), tr("Luk Ikonboksen"), [this] { close(); }));

    auto* preview = new QHBoxLayout;
    preview->addWidget(m_preview);
    auto* pv = new QVBoxLayout;
    pv->addWidget(new QLabel(tr("Ikon hint"), this));
    pv->addWidget(m_hint);
    pv->addWidget(pictureButton);
    preview->addLayout(pv, 1);
    auto* options = new QGridLayout;
    options->addWidget(new QLabel(tr("Overskrift"), this), 0, 0);
    options->addWidget(m_heading, 0, 1);
    options->addWidget(m_withHeading, 1, 0, 1, 2);
    options->addWidget(m_border, 2, 0, 1, 2);
    auto* write = new QHBoxLayout;
    write->addWidget(button(tr("Udskriv flexboks"), tr("Udskriv flexboks med valgte egenskaber"),
                            [this] { writeFlexbox(); }));
    write->addWidget(button(tr("Udskriv tekstboks"), tr("Udskriv tekstboks med valgte egenskaber"),
                            [this] { writeTextbox(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(preview);
    layout->addLayout(options);
    layout->addLayout(write);
    layout->addLayout(design);
    layout->addLayout(info);
    layout->addWidget(m_status);
    // Changes made in the icon type editor redraw this preview straight away.
    connect(m_types, &Ticonform::typeChanged, this, &Tikonboxform::refreshPreview);
    // Checking the saved kind's button calls setKind through toggled. The direct call after it
    // makes sure the preview is drawn even if no toggle fired.
    m_kinds.at(qBound(0, m_box.kind, IconKinds::none))->setChecked(true);
    setKind(m_box.kind);
}

void Tikonboxform::setKind(int kind) {
    // A kind from settings outside 0..none is clamped, so the index into m_kinds stays valid.
    m_box.kind = qBound(0, kind, int(IconKinds::none));
    if (!m_kinds.at(m_box.kind)->isChecked())
        m_kinds.at(m_box.kind)->setChecked(true);
    refreshPreview();
}

void Tikonboxform::refreshPreview() {
    const IconType& type = m_types->type();
    QPixmap pixmap;
    QString explanation;
    // Kinds from count up to none have no picture or explanation, so the preview and hint are
    // cleared.
    if (m_box.kind < IconKinds::count) {
        QImageReader reader(QDir(m_host.workspace.billeddir())
                                .filePath(IconKinds::folder(m_box.kind) + u'/' + type.pictureOf(m_box.kind)));
        const QSize s = reader.size();
        // Oversized or unreadable pictures are skipped before decoding, with the same 4096-pixel
        // limit as the icon type editor.
        if (s.isValid() && s.width() <= 4096 && s.height() <= 4096)
            pixmap = QPixmap::fromImageReader(&reader);
        explanation = type.explanations.value(m_box.kind);
    }
    m_preview->setPixmap(
        pixmap.isNull() ? QPixmap()
                        : pixmap.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_hint->setText(explanation);
}

void Tikonboxform::take() {
    m_box.heading = m_heading->text();
    m_box.withHeading = m_withHeading->isChecked();
    m_box.fieldsetBorder = m_border->isChecked();
}

QString Tikonboxform::pictureText() {
    // The base folder is the active document's folder. Without a document it is the host's current
    // folder, and if the host gives none it is empty.
    const QString doc = m_host.activeFile ? m_host.activeFile() : QString();
    const QString folder = doc.isEmpty() ? (m_host.currentFolder ? m_host.currentFolder() : QString())
                                         : QFileInfo(doc).absolutePath();
    bool needTypes = false, created = false;
    const QString text = IconBox::pictureText(m_box.kind, m_types->type(), folder,
                                              m_host.workspace.billeddir(), &needTypes, &created);
    // IconBox asked for the icon types, so the editor is shown on the matching kind so the type
    // can be completed.
    if (needTypes) {
        m_types->showKind(qMin(m_box.kind, IconKinds::count - 1));
        m_types->show();
    }
    // When a picture was created, the host is told the path <folder>/Billeder/<picture file>.
    if (created && m_host.folderChanged)
        m_host.folderChanged(
            QDir(folder).filePath(QStringLiteral("Billeder/") + m_types->type().pictureOf(m_box.kind)));
    return text;
}

void Tikonboxform::writeFlexbox() {
    // Without an active document that can be bound, nothing is read or written.
    if (!m_host.bindActive())
        return;
    // take runs before pictureText and the write, so the written box uses the current heading and
    // check states.
    take();
    const QString picture = pictureText();
    m_box.writeFlexbox(m_host.infotag, picture);
}

void Tikonboxform::writeTextbox() {
    if (!m_host.bindActive())
        return;
    take();
    const QString picture = pictureText();
    m_box.writeTextbox(m_host.infotag, picture);
}

void Tikonboxform::saveSettings() {
    take();
    // Position is stored as top = y and left = x, the order the constructor passes to placeAt.
    m_box.top = y();
    m_box.left = x();
    m_box.writeSettings(m_settings);
}
