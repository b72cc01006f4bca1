/*
 * Implements a stay-on-top dictionary window that looks up a word, lists dictionary words by
 * letter, shows and saves per-word explanations, and writes a chosen word back into the active
 * editor. The word comes from typing or from a DictionaryReader, which filters an editor widget's
 * events and, while reading is on, pushes the word at the cursor in through setCurrentWord. Any
 * change of the current word clears the previous lookup, and find then fills the found field, the
 * list, the tick box and the explanation. The combo selects standard dictionary 0 to 2, or -1 for
 * a user dictionary from the menu. Settings are read at construction and written by saveSettings,
 * and installCommands must run after build because it fills the command bar.
 */
#include "ui/notebooks/Tordbogform.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/MainOptions.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/Workspace.h"
#include "ui/common/CommandTable.h"
#include "ui/shell/AppContext.h"
#include "ui/shell/DocumentManager.h"
#include "ui/structures/StructureHost.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---- document-focus reading ------------------------------------------------------------------

DictionaryReader::DictionaryReader(QWidget* editorWidget, Editor& editor, Tordbogform& box)
    : QObject(editorWidget), m_editor(editor), m_box(box) {
    // The reader is a child of the editor widget and so is destroyed with it; the window refers to
    // it only through a QPointer, which then turns null.
    editorWidget->installEventFilter(this);
}

// Records an explicit span, used after a replacement so that the next replacement covers the text
// just written instead of the old span.
void DictionaryReader::setPlace(const QString& word, int start, int length) {
    m_word.word = word;
    m_word.start = start;
    m_word.length = length;
    m_word.hasPlace = true;
}

void DictionaryReader::read() {
    const int choice = m_box.choice();
    // Choices 1 and 2 are the same two for which the structure look-up buttons are enabled; for
    // them the editor is read with codeWords set.
    const bool codeWords = choice == 1 || choice == 2;
    const DictionaryReading::Word w = DictionaryReading::read(m_editor, codeWords);
    m_word.word = w.word;
    // When the reading carries no place, the previous start and length are kept, so a later
    // replacement still uses the last known span.
    if (w.hasPlace) {
        m_word.start = w.start;
        m_word.length = w.length;
    }
    m_box.setCurrentWord(w.word);
}

bool DictionaryReader::eventFilter(QObject* o, QEvent* e) {
    // Reads only after key or mouse releases and only while reading is on; QObject::eventFilter
    // returns false, so the editor still receives every event.
    if ((e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease) && m_box.reading())
        read();
    return QObject::eventFilter(o, e);
}

// ---- the window --------------------------------------------------------------------------------

namespace {

// Settings file in the workspace options holding the position, size, choice and dictionary name,
// in the order readSettings expects.
const QString ordbogTxt = QStringLiteral("ordbog.txt");
// File in the dictionary library listing the names of user-made dictionaries, one per line.
const QString mapperTxt = QStringLiteral("ordbogsmapper.txt");

} // namespace

Tordbogform::Tordbogform(AppContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_ctx(ctx) {
    setObjectName(QStringLiteral("Tordbogform"));
    setWindowTitle(tr("Ordbog"));
    build();
    // Makes sure the Normal folder exists, because showBox opens "Normal" when no other name was
    // stored.
    QDir().mkpath(QDir(m_ctx.workspace.ordbogBib()).filePath(QStringLiteral("Normal")));
    // Must follow build, since it sets the combo index and fills the dictionaries menu.
    readSettings();
}

void Tordbogform::build() {
    auto* lay = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Aktuelle ord"), this), 0, 0);
    m_word = new QLineEdit(this);
    m_word->setObjectName(QStringLiteral("aktuelleOrd"));
    top->addWidget(m_word, 0, 1);
    auto* findInfo = new QPushButton(tr("Find"), this);
    findInfo->setToolTip(tr("Find i informationsstrukturen"));
    top->addWidget(findInfo, 0, 2);
    auto* htmlInfo = new QPushButton(tr("Find i Html informationen"), this);
    top->addWidget(htmlInfo, 0, 3);
    auto* sendWord = new QPushButton(tr("Send teksten til søgefeltet"), this);
    top->addWidget(sendWord, 0, 4);
    m_fundet = new QCheckBox(tr("Fundet i ordbog"), this);
    // The tick box is only an indicator: it ignores the mouse and focus, so only code sets it.
    m_fundet->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_fundet->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_fundet, 1, 1);
    m_found = new QLineEdit(this);
    m_found->setToolTip(tr("Fundet ord eller dele deraf"));
    top->addWidget(new QLabel(tr("Fundet ord"), this), 2, 0);
    top->addWidget(m_found, 2, 1);
    auto* htmlInfoFound = new QPushButton(tr("Find i Html informationen"), this);
    top->addWidget(htmlInfoFound, 2, 3);
    auto* sendFound = new QPushButton(tr("Send teksten til søgefeltet"), this);
    top->addWidget(sendFound, 2, 4);
    lay->addLayout(top);

    auto* letters = new QGridLayout;
    letters->setSpacing(1);
    for (int n = 0; n < Dictionary::LetterCount; ++n) {
        auto* b = new QPushButton(this);
        b->setToolTip(tr("Vis i ordbog"));
        b->setFixedWidth(26);
        connect(b, &QPushButton::clicked, this, [this, n] { showLetter(n); });
        // Buttons are laid out fifteen per row; for example, n = 17 goes to row 1, column 2. They
        // start without text until refreshLetter gives them a caption.
        letters->addWidget(b, n / 15, n % 15);
        m_letters.append(b);
    }
    lay->addLayout(letters);

    auto* middle = new QHBoxLayout;
    auto* listBox = new QVBoxLayout;
    listBox->addWidget(new QLabel(tr("Ord fra ordbogen"), this));
    m_list = new QListWidget(this);
    listBox->addWidget(m_list, 1);
    auto* findSelected = new QPushButton(tr("Find"), this);
    findSelected->setToolTip(tr("Find i informationsstrukturen"));
    auto* sendSelected = new QPushButton(tr("Send valgte ord til søgefeltet"), this);
    listBox->addWidget(findSelected);
    listBox->addWidget(sendSelected);
    middle->addLayout(listBox, 1);
    auto* explBox = new QVBoxLayout;
    m_explWord = new QLineEdit(this);
    m_explWord->setReadOnly(true);
    explBox->addWidget(m_explWord);
    explBox->addWidget(new QLabel(tr("Forklaringer"), this));
    m_expl = new QPlainTextEdit(this);
    explBox->addWidget(m_expl, 1);
    middle->addLayout(explBox, 2);
    lay->addLayout(middle, 1);

    // Left empty here; installCommands adds one tool button per command and a closing stretch.
    m_commandBar = new QHBoxLayout;
    lay->addLayout(m_commandBar);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(tr("Ordbog"), this));
    m_choice = new QComboBox(this);
    // Combo positions equal positions in standardNames, which chooseStandard and the settings rely
    // on.
    m_choice->addItems(DictionaryLibrary::standardNames());
    bottom->addWidget(m_choice);
    m_dictsButton = new QToolButton(this);
    m_dictsButton->setText(tr("Ordbøger"));
    m_dictsButton->setToolTip(tr("Indeholder hjemmeoprettede ordbøger"));
    m_dictsButton->setPopupMode(QToolButton::InstantPopup);
    m_dictsMenu = new QMenu(m_dictsButton);
    m_dictsButton->setMenu(m_dictsMenu);
    bottom->addWidget(m_dictsButton);
    bottom->addWidget(new QLabel(tr("Indfør ordbogsnavn:"), this));
    m_newName = new QLineEdit(this);
    bottom->addWidget(m_newName);
    auto* make = new QPushButton(tr("Indfør ny ordbog"), this);
    bottom->addWidget(make);
    auto* del = new QPushButton(tr("Slet valgte"), this);
    del->setToolTip(tr("Slet valgte ordbog"));
    bottom->addWidget(del);
    auto* infoButton = new QPushButton(tr("Information"), this);
    infoButton->setToolTip(tr("Information: Ordbog"));
    bottom->addWidget(infoButton);
    auto* close = new QPushButton(tr("Luk ordbogen"), this);
    bottom->addWidget(close);
    lay->addLayout(bottom);

    // The local buttons are captured by value. "Make" needs a name of at least two characters,
    // matching the check in makeDictionary. "Delete" is enabled only at index -1, that is, while a
    // user dictionary is open.
    const auto updateButtons = [=, this] {
        const int c = m_choice->currentIndex();
        const bool ref = c == 1 || c == 2;
        findInfo->setEnabled(ref && !m_word->text().isEmpty());
        findSelected->setEnabled(ref && m_list->currentItem());
        htmlInfo->setEnabled(!m_word->text().isEmpty());
        htmlInfoFound->setEnabled(!m_found->text().isEmpty());
        make->setEnabled(m_newName->text().size() > 1);
        del->setEnabled(c < 0);
        m_ctx.commands.scheduleUpdate();
    };
    // Any edit of the current word drops the previous lookup, so the list, found word and
    // explanation never describe another word.
    connect(m_word, &QLineEdit::textChanged, this, [this, updateButtons] {
        clearLookup();
        updateButtons();
    });
    connect(m_word, &QLineEdit::returnPressed, this, &Tordbogform::find);
    connect(m_found, &QLineEdit::textChanged, this, updateButtons);
    connect(m_newName, &QLineEdit::textChanged, this, updateButtons);
    connect(m_newName, &QLineEdit::returnPressed, this, &Tordbogform::makeDictionary);
    connect(m_list, &QListWidget::currentRowChanged, this, updateButtons);
    connect(m_choice, &QComboBox::currentIndexChanged, this, updateButtons);
    // Only activated, which fires on a user choice, opens a dictionary; currentIndexChanged just
    // updates the buttons, so setting the index from code opens nothing.
    connect(m_choice, &QComboBox::activated, this, &Tordbogform::chooseStandard);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { showExplanation(it->text()); });
    // A double click writes the list word over the word in the active editor; a single click only
    // shows its explanation.
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { replaceByListWord(it->text()); });
    // Any edit marks the explanation unsaved, which enables the save command.
    connect(m_expl, &QPlainTextEdit::textChanged, this, [this] {
        m_explChanged = true;
        m_ctx.commands.scheduleUpdate();
    });
    connect(findInfo, &QPushButton::clicked, this, [this] {
        // Choice 1 looks in the Html5 structure and any other choice in ASP; the button is enabled
        // only for choices 1 and 2.
        info(m_choice->currentIndex() == 1 ? QStringLiteral("Html5") : QStringLiteral("ASP"), currentWord());
    });
    connect(findSelected, &QPushButton::clicked, this, [this] {
        info(m_choice->currentIndex() == 1 ? QStringLiteral("Html5") : QStringLiteral("ASP"),
             selectedListWord());
    });
    connect(htmlInfo, &QPushButton::clicked, this, [this] { info(QStringLiteral("Html5"), currentWord()); });
    connect(htmlInfoFound, &QPushButton::clicked, this,
            [this] { info(QStringLiteral("Html5"), foundWord()); });
    connect(sendWord, &QPushButton::clicked, this, [this] { m_ctx.structures.setSearchText(currentWord()); });
    connect(sendFound, &QPushButton::clicked, this, [this] { m_ctx.structures.setSearchText(foundWord()); });
    connect(sendSelected, &QPushButton::clicked, this,
            [this] { m_ctx.structures.setSearchText(selectedListWord()); });
    connect(make, &QPushButton::clicked, this, &Tordbogform::makeDictionary);
    connect(del, &QPushButton::clicked, this, &Tordbogform::deleteDictionary);
    connect(infoButton, &QPushButton::clicked, this,
            [this] { m_ctx.structures.HelpInfo(QStringLiteral("Information"), QStringLiteral("Ordbogen")); });
    connect(close, &QPushButton::clicked, this, &Tordbogform::closeBox);
    // Sets the initial enabled state before any signal has fired.
    updateButtons();
}

void Tordbogform::installCommands() {
    CommandTable& t = m_ctx.commands;
    // Registers one command in the shared command table and puts a tool button for it on the
    // command bar.
    const auto add = [&](const char* id, const QString& caption, const QString& hint, QKeySequence keys,
                         CommandScope scope, std::function<void()> run, std::function<bool()> enabled) {
        QAction* a = t.add({QString::fromLatin1(id), caption, hint, keys, scope}, nullptr, std::move(run),
                           std::move(enabled));
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        m_commandBar->addWidget(b);
        // The look-up key also works while the focus is in this window.
        if (!keys.isEmpty())
            addAction(a);
        return a;
    };
    add(
        "ord.find", tr("Find"), tr("Undersøg om ordet findes i ordbogen: Ctrl+F"), QKeySequence(tr("Ctrl+F")),
        CommandScope::Document, [this] { find(); }, [this] { return !currentWord().isEmpty(); });
    add(
        "ord.indsaet", tr("Indsæt"), tr("Indsæt aktuelle ord i ordbogen"), {}, CommandScope::Global,
        [this] { addWord(); }, [this] { return !currentWord().isEmpty(); });
    add(
        "ord.fjern", tr("Fjern fra ordbog"), tr("Fjern aktuelle ord fra ordbogen"), {}, CommandScope::Global,
        [this] { removeWord(); }, [this] { return m_list->currentItem() != nullptr; });
    add(
        "ord.udskift", tr("Udskift ord"), tr("Udskift aktuelle ord eller indsæt teksten"), {},
        CommandScope::Global, [this] { replaceWord(); }, [this] { return canReplace(); });
    add(
        "ord.gem", tr("Gem"), tr("Gem forklaringen til aktuelle ord"), {}, CommandScope::Global,
        [this] { saveExplanation(); }, [this] { return m_explChanged; });
    // Pushes the command buttons to the left of the bar.
    m_commandBar->addStretch(1);

    // The open command gets no button on the bar, and it is enabled only while the window is
    // hidden.
    QAction* open = t.add(
        {QStringLiteral("ordbog.vis"),
         tr("Ordbog"),
         tr("Åben ordbogen med dokument-fokus-læsning"),
         {},
         CommandScope::Global},
        nullptr, [this] { openWithReading(); }, [this] { return !isVisible(); });
    // The command is added to the main menu only when that menu exists.
    if (QMenu* m = m_ctx.menu(MainMenu::Programelementer))
        m->addAction(open);
}

DictionaryReader* Tordbogform::attach(QWidget* editorWidget, Editor& editor) {
    auto* r = new DictionaryReader(editorWidget, editor, *this);
    // Drops the entries of readers already destroyed with their editors, so the list does not grow
    // with dead pointers.
    m_readers.removeAll(nullptr);
    m_readers.append(r);
    return r;
}

bool Tordbogform::reading() const {
    // The reading flag lives in the shared options, so it outlasts this window and every reader
    // sees the same value.
    return m_ctx.options.anvendOrd;
}

void Tordbogform::setReading(bool on) {
    m_ctx.options.anvendOrd = on;
}

void Tordbogform::openWithReading() {
    setReading(true);
    showBox();
}

void Tordbogform::showBox() {
    // Only the first showing restores the saved geometry and opens a dictionary (the stored name
    // or "Normal"); later showings just show and raise the window.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_geometry.isValid())
            setGeometry(m_geometry);
        openDictionary(m_name.isEmpty() ? QStringLiteral("Normal") : m_name);
    }
    m_ctx.options.visOrdbog = true;
    show();
    raise();
    m_ctx.commands.scheduleUpdate();
}

void Tordbogform::closeBox() {
    close();
}

void Tordbogform::closeEvent(QCloseEvent* e) {
    // Closing turns reading off, clears the word and the lookup, and remembers the geometry for
    // the next showing and for saveSettings.
    setReading(false);
    m_ctx.options.visOrdbog = false;
    m_settingWord = true;
    m_word->clear();
    m_settingWord = false;
    clearLookup();
    m_list->clearSelection();
    m_geometry = geometry();
    m_ctx.commands.scheduleUpdate();
    QWidget::closeEvent(e);
}

void Tordbogform::setCurrentWord(const QString& word) {
    // Setting the same text emits no textChanged, so the lookup is cleared here; a new text clears
    // it through the textChanged handler.
    if (m_word->text() == word)
        clearLookup();
    else
        m_word->setText(word);
}

void Tordbogform::clearLookup() {
    m_fundet->setChecked(false);
    m_list->clear();
    m_found->clear();
    m_explWord->clear();
    m_expl->clear();
    m_explChanged = false;
}

QString Tordbogform::currentWord() const {
    return m_word->text();
}
QString Tordbogform::foundWord() const {
    return m_found->text();
}
QString Tordbogform::explanationWord() const {
    return m_explWord->text();
}
QString Tordbogform::explanationText() const {
    return m_expl->toPlainText();
}
bool Tordbogform::foundInDictionary() const {
    return m_fundet->isChecked();
}
int Tordbogform::choice() const {
    return m_choice->currentIndex();
}

QStringList Tordbogform::listWords() const {
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out << m_list->item(i)->text();
    return out;
}

QString Tordbogform::selectedListWord() const {
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

QString Tordbogform::letterButtonText(int letter) const {
    // QList::value gives null for an index out of range, so such an index yields an empty string.
    return m_letters.value(letter) ? m_letters.at(letter)->text() : QString();
}

void Tordbogform::setList(const QStringList& words) {
    m_list->clear();
    m_list->addItems(words);
}

void Tordbogform::find() {
    const QString word = currentWord();
    // With no word, there is nothing to look up; the field only gets focus if the window is
    // visible.
    if (word.isEmpty()) {
        if (isVisible())
            m_word->setFocus();
        return;
    }
    m_list->clear();
    m_found->clear();
    const Dictionary::Found f = m_dict.lookup(word);
    // On an exact match the word is ticked and its explanation shown. showExplanation then puts
    // the word itself into the found field.
    if (f.exact) {
        m_found->setText(f.found);
        setList(f.words);
        m_fundet->setChecked(true);
        showExplanation(word);
        return;
    }
    // Without an exact match, the found part and the candidate words are shown, the box is
    // unticked and any explanation is cleared.
    m_found->setText(f.found);
    setList(f.words);
    m_fundet->setChecked(false);
    m_explWord->clear();
    m_expl->clear();
    m_explChanged = false;
    m_ctx.commands.scheduleUpdate();
}

void Tordbogform::showExplanation(const QString& word) {
    m_found->setText(word);
    m_explWord->setText(word);
    QString error;
    const QString text = m_dict.explanation(word, &error);
    // A read error is reported, but the returned text is still shown.
    if (!error.isEmpty())
        m_ctx.prompter.error(error);
    m_expl->setPlainText(text);
    // Reset after setPlainText, whose textChanged signal has just marked the text as edited.
    m_explChanged = false;
    m_ctx.commands.scheduleUpdate();
}

void Tordbogform::addWord() {
    const QString word = currentWord();
    if (word.isEmpty())
        return;
    QString error;
    // Exists and the refusal cases return without touching the letters; Failed reports the error
    // but still refreshes the letter and sets the explanation word.
    switch (m_dict.add(word, &error)) {
    case Dictionary::Change::Exists:
        m_ctx.prompter.inform(tr("Ordet var i ordbogen i forvejen."));
        return;
    case Dictionary::Change::NoLetter:
    case Dictionary::Change::Refused:
    case Dictionary::Change::Missing:
        m_ctx.prompter.inform(error);
        return;
    case Dictionary::Change::Failed:
        m_ctx.prompter.error(error);
        break;
    case Dictionary::Change::Done:
        break;
    }
    // Adding the first word under a letter gives that letter's button its caption.
    refreshLetter(Dictionary::letterOf(word));
    // Sets the explanation word, so a save stores the explanation under the new word.
    m_explWord->setText(word);
}

void Tordbogform::removeWord() {
    const QString word = selectedListWord();
    if (word.isEmpty())
        return;
    QString error;
    const Dictionary::Change r = m_dict.remove(word, &error);
    // Only Missing stops here; Failed is reported and the list and explanation are still cleaned
    // up.
    if (r == Dictionary::Change::Missing) {
        m_ctx.prompter.inform(tr("Ordet var ikke i ordbogen."));
        return;
    }
    if (r == Dictionary::Change::Failed)
        m_ctx.prompter.error(error);
    refreshLetter(Dictionary::letterOf(word));
    delete m_list->currentItem();
    // The removed word's own explanation goes, not that of the found beginning.
    if (!m_dict.deleteExplanation(word, &error))
        m_ctx.prompter.error(error);
    m_explWord->clear();
    m_expl->clear();
    m_explChanged = false;
    m_ctx.commands.scheduleUpdate();
}

DictionaryReader* Tordbogform::activeReader() const {
    // A reader is matched by the identity of its editor, so null comes back when the active editor
    // has no living reader.
    Editor* e = m_ctx.documents.activeEditor();
    if (!e)
        return nullptr;
    for (const QPointer<DictionaryReader>& r : m_readers)
        if (r && &r->editor() == e)
            return r;
    return nullptr;
}

bool Tordbogform::canReplace() const {
    return m_ctx.documents.activeEditor() && !foundWord().isEmpty();
}

void Tordbogform::replaceWord() {
    Editor* e = m_ctx.documents.activeEditor();
    const QString found = foundWord();
    if (!e || found.isEmpty())
        return;
    DictionaryReader* r = activeReader();
    // Without a reader the length is 0, so the found word is inserted at the selection start
    // instead of replacing text.
    const int start = r ? r->start() : e->selectionStart();
    const int length = r ? r->length() : 0;
    // The infotag editor is switched to the target only for this write and then restored.
    Editor* prev = m_ctx.infotag.editor();
    m_ctx.infotag.setEditor(e);
    e->setSelection(start, length);
    m_ctx.infotag.UdskrivTekst(found, QString(), false, false, false);
    m_ctx.infotag.setEditor(prev);
    if (r)
        r->setPlace(found, start, int(found.size()));
}

void Tordbogform::replaceByListWord(const QString& word) {
    DictionaryReader* r = activeReader();
    // Needs a reader with a positive span, so a list word always replaces text and is never just
    // inserted.
    if (!canReplace() || !r || r->length() <= 0)
        return;
    Editor& e = r->editor();
    const int start = r->start();
    Editor* prev = m_ctx.infotag.editor();
    m_ctx.infotag.setEditor(&e);
    e.setSelection(start, r->length());
    m_ctx.infotag.UdskrivTekst(word, QString(), false, false, false);
    m_ctx.infotag.setEditor(prev);
    r->setPlace(word, start, int(word.size()));
    // setCurrentWord clears the lookup through textChanged, so the found field and the tick are
    // set only after it.
    setCurrentWord(word);
    m_found->clear();
    m_fundet->setChecked(true);
}

void Tordbogform::saveExplanation() {
    const QString word = explanationWord();
    QString error;
    // Line breaks are stored as CRLF; for example, "a\nb" becomes "a\r\nb".
    const QString text = m_expl->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    // With no explanation word the current word is used. On failure the unsaved flag stays set, so
    // saving stays enabled.
    if (!m_dict.saveExplanation(word.isEmpty() ? currentWord() : word, text, &error)) {
        m_ctx.prompter.error(error);
        return;
    }
    m_explChanged = false;
    m_ctx.commands.scheduleUpdate();
}

void Tordbogform::showLetter(int letter) {
    setList(m_dict.words(letter));
    m_found->clear();
    m_explWord->clear();
    m_expl->clear();
    m_explChanged = false;
}

void Tordbogform::refreshLetter(int letter) {
    // Any index outside the button list, such as one that Dictionary::letterOf gives for a word,
    // is ignored.
    if (letter < 0 || letter >= m_letters.size())
        return;
    // Letters without words get a blank button, so only letters that hold words show a caption.
    m_letters.at(letter)->setText(m_dict.words(letter).isEmpty() ? QString()
                                                                 : Dictionary::letterCaption(letter));
}

void Tordbogform::refreshLetters() {
    for (int n = 0; n < Dictionary::LetterCount; ++n)
        refreshLetter(n);
}

QString Tordbogform::dictionaryFolder(const QString& name) const {
    return QDir(m_ctx.workspace.ordbogBib()).filePath(name);
}

void Tordbogform::openDictionary(const QString& name) {
    const QString checked = Notebooks::checkName(name);
    m_settingWord = true;
    m_word->clear();
    m_settingWord = false;
    clearLookup();
    m_newName->clear();
    // A name that fails checkName leaves no dictionary open: the content and the name are cleared
    // and all letters go blank.
    if (checked != name) {
        m_dict.clear();
        m_name.clear();
        refreshLetters();
        return;
    }
    m_name = name;
    setWindowTitle(tr("Ordbog: ") + name);
    QStringList problems;
    m_dict.open(dictionaryFolder(name), true, &problems);
    // Each problem met while opening is reported, but the dictionary stays open with whatever was
    // read.
    for (const QString& p : std::as_const(problems))
        m_ctx.prompter.error(p);
    refreshLetters();
    m_ctx.commands.scheduleUpdate();
}

void Tordbogform::chooseStandard(int index) {
    const QStringList names = DictionaryLibrary::standardNames();
    // An index out of range is ignored. Setting the index here also updates the combo when this is
    // called from code, as deleteDictionary does.
    if (index >= 0 && index < names.size()) {
        m_choice->setCurrentIndex(index);
        openDictionary(names.at(index));
    }
}

void Tordbogform::openUserDictionary(const QString& name) {
    // Index -1 marks an open user dictionary, which is what enables deletion.
    m_choice->setCurrentIndex(-1);
    openDictionary(name);
}

void Tordbogform::rebuildMenu() {
    m_dictsMenu->clear();
    // With no user dictionaries, the menu shows one disabled placeholder entry.
    if (m_userDicts.isEmpty()) {
        QAction* none = m_dictsMenu->addAction(tr("Ingen ordbøger"));
        none->setStatusTip(tr("Der kan oprettes nye ordbøger."));
        none->setToolTip(none->statusTip());
        none->setEnabled(false);
        return;
    }
    for (const QString& name : std::as_const(m_userDicts)) {
        QAction* a = m_dictsMenu->addAction(name);
        // Strips '&' so that an accelerator marker in the action text does not become part of the
        // name.
        connect(a, &QAction::triggered, this, [this, a] { openUserDictionary(a->text().remove(u'&')); });
    }
}

void Tordbogform::makeDictionary() {
    const QString typed = m_newName->text();
    if (typed.size() <= 1)
        return;
    QString name = DictionaryLibrary::cleanName(typed);
    // If cleaning altered the typed name, the user must accept the cleaned form before it is used.
    if (name != typed) {
        if (m_ctx.prompter.askSpm({tr("Det nye nasvn vil blive til: "), name,
                                   tr("Kan navnet accepteres?")}) != Prompter::Answer::Yes)
            return;
        m_newName->setText(name);
    }
    QString why;
    name = Notebooks::checkName(name, {}, &why);
    if (name.isEmpty()) {
        m_ctx.prompter.inform(why);
        return;
    }
    // The name is refused if a folder of that name exists in the library, ignoring case, or if it
    // equals a standard name.
    if (QFileInfo::exists(Notebooks::findIgnoringCase(m_ctx.workspace.ordbogBib(), name)) ||
        DictionaryLibrary::standardNames().contains(name, Qt::CaseInsensitive)) {
        m_ctx.prompter.inform(tr("Navnet er allerede i anvendelse.") + u'\r' +
                              tr("Giv ordbogen et andet navn og prøv igen!"));
        return;
    }
    // The name is added to the in-memory list only; the list file is written later by
    // saveSettings.
    m_userDicts.append(name);
    rebuildMenu();
    openUserDictionary(name);
}

void Tordbogform::deleteDictionary() {
    // Acts only while a user dictionary is open (combo index -1) and a name is set.
    if (m_choice->currentIndex() >= 0 || m_name.isEmpty())
        return;
    const QString name = m_name;
    if (DictionaryLibrary::builtInNames().contains(name, Qt::CaseInsensitive)) {
        m_ctx.prompter.inform(tr("Ordbog ") + name + u'\r' + tr("er indbygget på forhånd!"));
        return;
    }
    if (m_ctx.prompter.askSpm({tr("Skal ordbogen"), name, tr("slettes premanent?")}) != Prompter::Answer::Yes)
        return;
    // Only a folder directly in the library, named by a checked name, is removed.
    QDir folder(dictionaryFolder(name));
    // The folder's parent must clean to the library path; for example, library /w/ordbog and name
    // Min give /w/ordbog/Min, whose parent is /w/ordbog.
    if (Notebooks::checkName(name) == name && folder.exists() &&
        QDir::cleanPath(folder.absolutePath() + QStringLiteral("/..")) ==
            QDir::cleanPath(QDir(m_ctx.workspace.ordbogBib()).absolutePath())) {
        folder.removeRecursively();
        m_userDicts.removeAll(name);
        QString error;
        NotebookFile f(QDir(m_ctx.workspace.ordbogBib()).filePath(mapperTxt));
        QStringList old;
        f.read(old);
        // The list file is rewritten at once, so the deleted name is also gone from disk.
        if (!f.write(m_userDicts, &error))
            m_ctx.prompter.error(error);
        rebuildMenu();
    } else {
        m_ctx.prompter.inform(tr("Elementerne hertil blev ikke fundet!"));
    }
    // After a deletion attempt, standard dictionary 0 is opened; a cancelled confirmation returns
    // before this.
    chooseStandard(0);
}

void Tordbogform::info(const QString& structure, const QString& word) {
    if (!word.isEmpty())
        m_ctx.structures.HelpInfo(structure, word);
}

void Tordbogform::readSettings() {
    SettingsReader r(m_ctx.workspace.option(ordbogTxt));
    // Defaults apply when the file is absent; values are read in the order top, left, height,
    // width, choice, name.
    int top = 8, left = 8, height = 0, width = 0, choice = 0;
    QString name = QStringLiteral("Normal");
    if (r.exists()) {
        r.integer(top);
        r.integer(left);
        r.integer(height);
        r.integer(width);
        r.integer(choice);
        r.text(name);
    }
    // A stored geometry is kept only with a positive size; otherwise the window is just moved to
    // the stored corner.
    if (height > 0 && width > 0)
        m_geometry = QRect(left, top, width, height);
    else
        move(left, top);
    // A stored choice outside 0 to 2 becomes -1, meaning a user dictionary.
    m_choice->setCurrentIndex(choice >= 0 && choice < 3 ? choice : -1);
    m_name = Notebooks::checkName(name) == name ? name : QStringLiteral("Normal");

    NotebookFile f(QDir(m_ctx.workspace.ordbogBib()).filePath(mapperTxt));
    QStringList lines;
    QString error;
    if (!f.read(lines, &error))
        m_ctx.prompter.error(error);
    QList<int> skipped;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (l.trimmed().isEmpty())
            continue;
        // Invalid or repeated names are skipped and reported by 1-based line number; for example,
        // a repeat on the third line is reported as 3.
        if (Notebooks::checkName(l) != l || m_userDicts.contains(l))
            skipped.append(i + 1);
        else
            m_userDicts.append(l);
    }
    if (!skipped.isEmpty())
        m_ctx.prompter.error(Notebooks::damagedMessage(f.path(), skipped));
    rebuildMenu();
}

void Tordbogform::saveSettings() {
    // A visible window saves its current geometry; a hidden or never-shown window saves the
    // remembered one.
    const QRect g = m_shownOnce ? (isVisible() ? geometry() : m_geometry) : m_geometry;
    SettingsWriter w;
    // An invalid geometry saves the default corner 8, 8 with the widget's current size, in the
    // same order readSettings reads.
    w.integer(g.isValid() ? g.top() : 8)
        .integer(g.isValid() ? g.left() : 8)
        .integer(g.isValid() ? g.height() : height())
        .integer(g.isValid() ? g.width() : width())
        .integer(m_choice->currentIndex())
        .text(m_name);
    QString error;
    if (!w.save(m_ctx.workspace.option(ordbogTxt), &error))
        m_ctx.prompter.error(error);
    NotebookFile f(QDir(m_ctx.workspace.ordbogBib()).filePath(mapperTxt));
    QStringList old;
    f.read(old);
    // The list file is written only when it differs from the in-memory list.
    if (old != m_userDicts && !f.write(m_userDicts, &error))
        m_ctx.prompter.error(error);
}
