/*
 * Builds the music and film box, which collects audio or video files under a base folder into a
 * Playlist and writes a playlist page into a newly created HTML document. The radio buttons switch
 * the playlist type, and refreshWords then reloads every type-dependent caption, hint and the
 * folder shown. Picking files and removing entries change the Playlist first. After that,
 * refreshLists rebuilds both list widgets from the Playlist's titles and urls, whose rows
 * correspond. The box saves its size, not its position, and does so each time it is hidden.
 */
#include "ui/generators/TMusikFilmForm.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "platform/Platform.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TMusikFilmForm::TMusikFilmForm(GeneratorHost host, QString settingsFile, QWidget* parent)
    : GeneratorBox(tr("Musik og film"), parent), m_host(std::move(host)),
      m_settings(std::move(settingsFile)) {
    setObjectName(QStringLiteral("TMusikFilmForm"));
    // The user's music and video folders stand in for the old "C:" defaults.
    m_list.musicBase = Playlist::normalizedBase(m_host.platform.specialFolder(Platform::Folder::Music));
    m_list.filmBase = Playlist::normalizedBase(m_host.platform.specialFolder(Platform::Folder::Videos));
    m_list.readSettings(m_settings);

    auto* typeBox = new QGroupBox(tr("Type"), this);
    m_audio = new QRadioButton(QStringLiteral("Audio"), typeBox);
    m_video = new QRadioButton(QStringLiteral("Video"), typeBox);
    // The radio is checked before the toggled connection exists, so construction calls no setType.
    m_audio->setChecked(true);
    auto* tl = new QHBoxLayout(typeBox);
    tl->addWidget(m_audio);
    tl->addWidget(m_video);
    // Only Audio is connected: the radios are exclusive within typeBox, so checking Video fires
    // Audio's toggled(false), which selects Video.
    connect(m_audio, &QRadioButton::toggled, this,
            [this](bool on) { setType(on ? Playlist::Type::Audio : Playlist::Type::Video); });

    m_folderLabel = new QLabel(this);
    m_folder = new QLineEdit(this);
    m_folder->setReadOnly(true);
    m_folderButton = button(tr("Vælg mappe"), {}, [this] { chooseFolder(); });
    m_pick = button({}, {}, [this] { pickFiles(); });
    auto* newButton = button(tr("Opret ny liste"), tr("Slet listerne og klargør til ny afspilningsliste"),
                             [this] { newList(); });
    m_name = new QLineEdit(m_list.name, this);
    // The filter lets the first click into the name clear it; see eventFilter.
    m_name->installEventFilter(this);
    // The playlist name follows each edit, so no take step is needed before writing.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& t) { m_list.name = t; });

    m_titles = new QListWidget(this);
    m_urls = new QListWidget(this);
    for (QListWidget* l : {m_titles, m_urls}) {
        l->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both lists offer the same remove action, which acts on the current row.
        connect(l, &QListWidget::customContextMenuRequested, this, [this, l](const QPoint& p) {
            QMenu menu(this);
            menu.addAction(tr("Fjern aktuelle musikstykke"), this, [this] { removeCurrent(); });
            menu.exec(l->viewport()->mapToGlobal(p));
        });
        // The inequality test stops the echo: setting the other list's row fires that list's
        // signal, which finds both rows equal and does nothing.
        connect(l, &QListWidget::currentRowChanged, this, [this](int row) {
            // Entry i of both lists is the same piece.
            for (QListWidget* other : {m_titles, m_urls})
                if (other->currentRow() != row)
                    other->setCurrentRow(row);
        });
    }
    auto* write = button(tr("Udskriv hjemmeside"), tr("Udskriv hjemmesiden med afspilningslisten"),
                         [this] { writePage(); });
    auto* info = button(tr("Information"), tr("Information: Musik og film"), [this] {
        m_host.showHelp(QStringLiteral("Information"), QStringLiteral("Musik og film"));
    });
    m_codeInfo = button(tr("Html5"), {}, [this] {
        // The topic is chosen at click time from the current type.
        m_host.showHelp(QStringLiteral("Html5"), m_list.type == Playlist::Type::Audio
                                                     ? QStringLiteral("audio")
                                                     : QStringLiteral("video"));
    });

    auto* grid = new QGridLayout;
    grid->addWidget(m_folderLabel, 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(m_folderButton, 0, 2);
    grid->addWidget(new QLabel(tr("Listenavn"), this), 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(m_pick, 1, 2);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(tr("Titelliste"), this), 0, 0);
    lists->addWidget(new QLabel(tr("Urlliste"), this), 0, 1);
    lists->addWidget(m_titles, 1, 0);
    lists->addWidget(m_urls, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(write);
    buttons->addStretch();
    buttons->addWidget(m_codeInfo);
    buttons->addWidget(info);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(typeBox);
    layout->addLayout(grid);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    // Restores the saved size; refreshWords then fills the type-dependent captions from the
    // playlist's current state.
    resize(m_list.width, m_list.height);
    refreshWords();
}

void TMusikFilmForm::setType(Playlist::Type type) {
    m_list.type = type;
    // The radio is moved only when it disagrees, so a call that came from the toggled signal does
    // not check a radio again.
    if ((type == Playlist::Type::Audio) != m_audio->isChecked())
        (type == Playlist::Type::Audio ? m_audio : m_video)->setChecked(true);
    refreshWords();
}

void TMusikFilmForm::refreshWords() {
    m_folderLabel->setText(m_list.word(Playlist::Word::FolderLabel));
    hint(m_folderButton, m_list.word(Playlist::Word::FolderHint));
    m_pick->setText(m_list.word(Playlist::Word::PickCaption));
    hint(m_pick, m_list.word(Playlist::Word::PickHint));
    hint(m_codeInfo, m_list.word(Playlist::Word::CodeInfoHint));
    m_folder->setText(m_list.base());
    hint(m_folder, m_list.base());
}

void TMusikFilmForm::refreshLists() {
    // Both widgets are rebuilt in full from the playlist, so any current row is lost.
    m_titles->clear();
    m_urls->clear();
    m_titles->addItems(m_list.titles);
    m_urls->addItems(m_list.urls);
}

void TMusikFilmForm::inform(const QStringList& lines) {
    m_host.prompter.inform(lines.join(u'\n'));
}

void TMusikFilmForm::chooseFolder() {
    const QString folder = m_host.prompter.chooseFolder(m_list.word(Playlist::Word::FolderCaption),
                                                        m_list.base(), tr("Vælg mappe"));
    // An empty result, as from a cancelled dialog, leaves the base unchanged.
    if (folder.isEmpty())
        return;
    m_list.setBase(folder);
    refreshWords();
}

void TMusikFilmForm::pickFiles() {
    // If checkBase reports anything, its lines are shown and no file dialog opens.
    if (const QStringList m = m_list.checkBase(); !m.isEmpty()) {
        inform(m);
        return;
    }
    const QStringList files = m_host.prompter.openFiles(m_list.word(Playlist::Word::FileTitle), m_list.base(),
                                                        tr("Alle filer|*"), true);
    const QStringList m = m_list.addFiles(files);
    // The lists are redrawn even when addFiles returns messages, so the widgets match the playlist
    // whatever addFiles did.
    refreshLists();
    if (!m.isEmpty())
        inform(m);
}

void TMusikFilmForm::newList() {
    m_list.newList();
    m_name->setText(m_list.name);
    // Re-arms the one-shot clearing, so the next click into the name empties it again.
    m_clearName = true;
    refreshLists();
}

void TMusikFilmForm::removeCurrent() {
    // Uses the title list's current row and falls back to the url list's; with neither selected,
    // the row is -1 and is passed on as is.
    const int row = m_titles->currentRow() >= 0 ? m_titles->currentRow() : m_urls->currentRow();
    if (!m_list.removeAt(row)) {
        m_host.prompter.inform(Playlist::removeMessage());
        return;
    }
    refreshLists();
}

void TMusikFilmForm::writePage() {
    // An empty url list stops here with a message, before any document is created.
    if (m_list.urls.isEmpty()) {
        m_host.prompter.inform(Playlist::emptyMessage());
        return;
    }
    // A missing callback, or a null editor from it, ends the command without a message.
    Editor* e = m_host.newHtmlDocument ? m_host.newHtmlDocument() : nullptr;
    if (!e)
        return;
    // The infotag is pointed at the new editor, so the page goes there and not into the document
    // that was active.
    m_host.infotag.setEditor(e);
    m_list.write(m_host.infotag);
}

void TMusikFilmForm::saveSettings() {
    // The box stores its size, not its position.
    m_list.width = width();
    m_list.height = height();
    m_list.writeSettings(m_settings);
}

bool TMusikFilmForm::eventFilter(QObject* o, QEvent* e) {
    // The first click into the name empties it, so a new name can be typed at once.
    if (o == m_name && e->type() == QEvent::MouseButtonPress && m_clearName) {
        m_clearName = false;
        m_name->clear();
    }
    return GeneratorBox::eventFilter(o, e);
}

void TMusikFilmForm::hideEvent(QHideEvent* e) {
    // Saving on each hide means that closing the box also stores its size and settings.
    saveSettings();
    GeneratorBox::hideEvent(e);
}
