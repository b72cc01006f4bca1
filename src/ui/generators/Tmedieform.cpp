/*
 * Implements the multimedia generator box for audio, video and img elements. Each element has its
 * own page in a stacked widget, with attribute check boxes, optional value fields, a file field
 * and "?" help buttons. Controls are found by the key "element/attribute". Choosing an element
 * switches the page and updates the captions. write first copies the current page into m_box
 * through take, then lets MediaBox write into the active document. Audio and video sizes are kept
 * in the settings file.
 */
#include "ui/generators/Tmedieform.h"

#include "core/shell/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

Tmedieform::Tmedieform(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Multimedie"), parent), m_host(std::move(host)), m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("Tmedieform"));
    m_box.readSettings(m_settings);
    placeAt(m_box.top, m_box.left);
    // Makes a "?" button whose hint is the topic and which opens that topic in the Html5 help.
    auto help = [this](QWidget* parentWidget, const QString& topic) {
        auto* b = new QToolButton(parentWidget);
        b->setText(QStringLiteral("?"));
        hint(b, topic);
        connect(b, &QToolButton::clicked, this,
                [this, topic] { m_host.showHelp(QStringLiteral("Html5"), topic); });
        return b;
    };
    // One validator is shared by every width and height field: up to seven digits, and empty is
    // allowed.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), this);

    auto* elements = new QGroupBox(tr("Elementer"), this);
    auto* el = new QHBoxLayout(elements);
    for (const QString& caption : {QStringLiteral("Audio"), QStringLiteral("Video"), QStringLiteral("Img")}) {
        auto* r = new QRadioButton(caption, elements);
        el->addWidget(r);
        m_elements << r;
        // The radio index comes from list order (Audio 0, Video 1, Img 2), and the same index
        // picks the stacked page and the attribute list below.
        const int i = int(m_elements.size()) - 1;
        connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                setElement(i);
        });
    }

    auto* tags = new QGroupBox(tr("Omgivende tags"), this);
    auto* tg = new QGridLayout(tags);
    const QStringList names = MediaBox::tagNames();
    // Tag check box i becomes bit i of m_box.tags in take.
    for (int i = 0; i < names.size(); ++i) {
        auto* c = new QCheckBox(names.at(i), tags);
        m_tags << c;
        tg->addWidget(c, i, 0);
        tg->addWidget(help(tags, names.at(i)), i, 1);
    }
    auto* none = new QPushButton(tr("Ingen omgivende tags"), tags);
    none->setAutoDefault(false);
    connect(none, &QPushButton::clicked, this, [this] {
        for (QCheckBox* c : m_tags)
            c->setChecked(false);
    });
    tg->addWidget(none, int(names.size()), 0, 1, 2);

    m_pages = new QStackedWidget(this);
    // Attribute lists per element, in page order; only video has poster, and only img has alt and
    // title.
    const QList<QStringList> attributes{
        {"autoplay", "controls", "loop", "muted", "preload", "src", "width", "height"},
        {"autoplay", "controls", "loop", "muted", "preload", "src", "width", "height", "poster"},
        {"src", "alt", "title", "width", "height"},
    };
    for (int element = 0; element < 3; ++element) {
        auto* page = new QGroupBox(MediaBox::elementName(element) + tr(" attributter"), m_pages);
        auto* g = new QGridLayout(page);
        int row = 0;
        for (const QString& a : attributes.at(element)) {
            auto* c = new QCheckBox(a, page);
            m_checks.insert(key(element, a), c);
            g->addWidget(c, row, 0);
            // preload gets a value combo box, width and height get a digits-only field, and poster
            // gets a free text field. Other attributes are just check boxes.
            if (a == QLatin1String("preload")) {
                auto* values = new QComboBox(page);
                values->addItems(MediaBox::preloadValues());
                values->setToolTip(tr("Værdier"));
                m_preload.insert(element, values);
                g->addWidget(values, row, 1);
            } else if (a == QLatin1String("width") || a == QLatin1String("height") ||
                       a == QLatin1String("poster")) {
                auto* f = new QLineEdit(page);
                if (a != QLatin1String("poster"))
                    f->setValidator(digits);
                m_fields.insert(key(element, a), f);
                g->addWidget(f, row, 1);
            }
            g->addWidget(help(page, a), row, 2);
            ++row;
        }
        // Every page has a file field under the key "file", so take and fetchFileName can always
        // find one.
        auto* file = new QLineEdit(page);
        file->setObjectName(QStringLiteral("fil"));
        m_fields.insert(key(element, QStringLiteral("file")), file);
        g->addWidget(new QLabel(tr("Fil"), page), row, 0);
        g->addWidget(file, row, 1);
        g->addWidget(help(page, MediaBox::elementName(element)), row, 2);
        m_pages->addWidget(page);
    }
    // Saved audio and video sizes are put back; the img page's size fields start empty.
    field(MediaBox::Audio, QStringLiteral("width"))->setText(m_box.audioWidth);
    field(MediaBox::Audio, QStringLiteral("height"))->setText(m_box.audioHeight);
    field(MediaBox::Video, QStringLiteral("width"))->setText(m_box.videoWidth);
    field(MediaBox::Video, QStringLiteral("height"))->setText(m_box.videoHeight);

    m_fileButton =
        button(tr("Hent filnavn fra mappe"), tr("Hent filnavn fra mappe"), [this] { fetchFileName(); });
    m_withPath = new QCheckBox(tr("Filnavn med sti"), this);
    m_posterName = new QCheckBox(tr("Hent filnavn"), this);
    hint(m_posterName, QStringLiteral("poster"));
    connect(m_posterName, &QCheckBox::toggled, this, [this] { refreshCaptions(); });
    m_info = button(
        {}, {}, [this] { m_host.showHelp(QStringLiteral("Html5"), MediaBox::elementName(m_box.element)); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        button(tr("Udskriv"), tr("Udskriv valgte element i aktuelle dokument"), [this] { write(); }));
    buttons->addWidget(m_info);
    buttons->addWidget(button(tr("Information"), tr("Information: Multimedieboksen"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Medie boksen"));
    }));
    buttons->addWidget(button(tr("Luk multimedieboksen"), tr("Luk boksen"), [this] { close(); }));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_fileButton);
    fileRow->addWidget(m_withPath);
    fileRow->addWidget(m_posterName);

    auto* middle = new QHBoxLayout;
    middle->addWidget(tags);
    middle->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(elements);
    layout->addLayout(middle);
    layout->addLayout(fileRow);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    // This fires toggled and so setElement(0). The direct setElement call after it makes sure the
    // page and captions are set even if no toggle fired.
    m_elements.first()->setChecked(true);
    setElement(MediaBox::Audio);
}

void Tmedieform::setElement(int element) {
    // The element is clamped to 0..2, the three pages.
    m_box.element = qBound(0, element, 2);
    if (!m_elements.at(m_box.element)->isChecked())
        m_elements.at(m_box.element)->setChecked(true);
    m_pages->setCurrentIndex(m_box.element);
    // The poster name option makes sense only on the video page.
    m_posterName->setEnabled(m_box.element == MediaBox::Video);
    refreshCaptions();
}

void Tmedieform::refreshCaptions() {
    const QString name = MediaBox::elementName(m_box.element);
    // A poster check left on from the video page is ignored on the other pages.
    const bool poster = m_posterName->isChecked() && m_box.element == MediaBox::Video;
    m_fileButton->setText(poster ? tr("Hent filnavn fra mappe") : tr("Hent filnavn: ") + name);
    m_info->setText(tr("Information: ") + name);
}

void Tmedieform::fetchFileName() {
    const QString folder = m_host.currentFolder ? m_host.currentFolder() : QString();
    const QStringList files =
        m_host.prompter.openFiles(tr("Hent filnavn fra mappe"), folder, tr("Alle filer|*"), false);
    if (files.isEmpty())
        return;
    // The full path or just the file name is used, depending on "Filnavn med sti"; only the first
    // chosen file counts.
    const QString name = m_withPath->isChecked() ? files.first() : QFileInfo(files.first()).fileName();
    const bool poster = m_posterName->isChecked() && m_box.element == MediaBox::Video;
    // The name goes into the video poster field in poster mode, and into the page's file field
    // otherwise.
    field(m_box.element, poster ? QStringLiteral("poster") : QStringLiteral("file"))->setText(name);
}

void Tmedieform::take() {
    const int e = m_box.element;
    // An attribute the current page lacks, such as "alt" on audio, has no check box and reads as
    // false.
    auto on = [&](const char* a) {
        QCheckBox* c = check(e, QString::fromLatin1(a));
        return c && c->isChecked();
    };
    // Tags are rebuilt as a bit mask from zero: with tags 0 and 2 checked the mask is 0b101 = 5.
    m_box.tags = 0;
    for (int i = 0; i < m_tags.size(); ++i)
        if (m_tags.at(i)->isChecked())
            m_box.tags |= 1u << i;
    m_box.autoplay = on("autoplay");
    m_box.controls = on("controls");
    m_box.loop = on("loop");
    m_box.muted = on("muted");
    m_box.preload = on("preload");
    // Only audio and video have a preload combo box; on img the earlier preloadValue is kept.
    if (QComboBox* p = m_preload.value(e))
        m_box.preloadValue = p->currentText();
    m_box.src = on("src");
    m_box.alt = on("alt");
    m_box.title = on("title");
    m_box.widthOn = on("width");
    m_box.heightOn = on("height");
    m_box.posterOn = on("poster");
    m_box.width = field(e, QStringLiteral("width"))->text();
    m_box.height = field(e, QStringLiteral("height"))->text();
    m_box.file = field(e, QStringLiteral("file"))->text();
    // Only the video page has a poster field, so other elements get an empty poster.
    m_box.poster = e == MediaBox::Video ? field(e, QStringLiteral("poster"))->text() : QString();
}

void Tmedieform::write() {
    if (!m_host.bindActive())
        return;
    take();
    const QString doc = m_host.activeFile ? m_host.activeFile() : QString();
    const QString folder = doc.isEmpty() ? (m_host.currentFolder ? m_host.currentFolder() : QString())
                                         : QFileInfo(doc).absolutePath();
    // write returns a message only when there is something to tell; an empty message means nothing
    // is shown.
    const QString message = m_box.write(m_host.infotag, folder);
    if (!message.isEmpty())
        m_host.prompter.inform(message);
}

void Tmedieform::saveSettings() {
    m_box.top = y();
    m_box.left = x();
    m_box.audioWidth = field(MediaBox::Audio, QStringLiteral("width"))->text();
    m_box.audioHeight = field(MediaBox::Audio, QStringLiteral("height"))->text();
    m_box.videoWidth = field(MediaBox::Video, QStringLiteral("width"))->text();
    m_box.videoHeight = field(MediaBox::Video, QStringLiteral("height"))->text();
    // Empty size fields are stored as "0".
    for (QString* s : {&m_box.audioWidth, &m_box.audioHeight, &m_box.videoWidth, &m_box.videoHeight})
        if (s->isEmpty())
            *s = QStringLiteral("0");
    m_box.writeSettings(m_settings);
}
