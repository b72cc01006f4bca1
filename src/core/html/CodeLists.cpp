/*
 * Maps the HTML panel's lists to files and captions and answers the panel's lookups. The loaders
 * join a folder from HtmlPaths with a file name and read the file line by line. They set a caption
 * only when the file was found, so otherwise the panel keeps its old caption; LoadBetweenliste
 * sets its caption either way. The static helpers describe the toolbar buttons, pull a code name
 * from a list line, search the code list for a name and classify values. KodeBuffer keeps the
 * letters typed into a list and turns them into the index to select.
 */
#include "core/html/CodeLists.h"

#include "core/editor/DocumentKind.h"

#include "core/html/ReferenceList.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct Category {
    const char* file;
    const char* caption;
};
// Indexed by category number; the array size is categoryCount, so the entries must stay in
// category order.
constexpr Category categories[CodeLists::categoryCount] = {
    {"_Koder.txt", "Alle koder"},
    {"_grundkoder.txt", "Grundkoder"},
    {"_audioVideo.txt", "Audio og video koder"},
    {"_billeder.txt", "Billedkoder"},
    {"_form.txt", "Formkoder"},
    {"_formatering.txt", "Formateringskoder"},
    {"_indhold.txt", "Strukturkoder"},
    {"_links.txt", "Linkkoder"},
    {"_lists.txt", "Listekoder"},
    {"_meta.txt", "Metakoder"},
    {"_programmering.txt", "Programmeringskoder"},
    {"_frames.txt", "Rammekoder"},
    {"_tables.txt", "Tabelkoder"},
    {"_tekst.txt", "Indholdskoder"},
};

struct GlobalList {
    const char* file;
    const char* caption;
};
// Indexed by the global list kind minus one.
constexpr GlobalList globals[4] = {
    {"_globaleAttributter.txt", "Globale Attributter"},
    {"_globaleEvents.txt", "Globale events"},
    {"_formEvents.txt", "Form events"},
    {"_mediaEvents.txt", "Media events"},
};

bool isCapital(QChar c) {
    // ASCII A to Z only; accented capitals do not count.
    return c.unicode() >= u'A' && c.unicode() <= u'Z';
}
} // namespace

QString CodeLists::tr(const char* text) {
    return QCoreApplication::translate("CodeLists", text);
}

QString CodeLists::categoryFile(int category) {
    if (category < 0 || category >= categoryCount)
        return {};
    return QString::fromLatin1(categories[category].file);
}

QString CodeLists::categoryCaption(int category) {
    if (category < 0 || category >= categoryCount)
        return {};
    return tr(categories[category].caption);
}

QList<CodeLists::Button> CodeLists::categoryButtons() {
    // The buttons are numbered 0..14 without 2; a button's number is not its category.
    struct B {
        int number;
        const char* hint;
        int category;
    };
    static const B byNumber[] = {{0, "Alle koder", 0},
                                 {1, "Grundkoder", 1},
                                 {3, "Audio og video koder", 2},
                                 {4, "Billedkoder", 3},
                                 {5, "Formkoder", 4},
                                 {6, "Tekst: formateringskoder", 5},
                                 {7, "Sideopbygningskoder", 6},
                                 {8, "Linkkoder", 7},
                                 {9, "Listekoder", 8},
                                 {10, "Metakoder", 9},
                                 {11, "Programmeringskoder", 10},
                                 {12, "Rammekoder", 11},
                                 {13, "Tabelkoder", 12},
                                 {14, "Tekst: indholdskoder", 13}};
    QList<Button> out;
    // This is the toolbar order, given by button number. Each number is looked up in byNumber for
    // its hint and category, so the third button is kodeknap_10 with category 9.
    for (int number : {0, 1, 10, 11, 7, 3, 4, 5, 6, 14, 8, 9, 13, 12})
        for (const B& b : byNumber)
            if (b.number == number)
                out.append({QStringLiteral("kodeknap_%1").arg(number), tr(b.hint), b.category});
    return out;
}

QList<CodeLists::Button> CodeLists::globalButtons() {
    return {{QStringLiteral("globaleAttributterKnap"), tr("Globale attributter"), 1},
            {QStringLiteral("globaleEventsKnap"), tr("Globale events"), 2},
            {QStringLiteral("formEventsKnap"), tr("Form events"), 3},
            {QStringLiteral("mediaEventsKnap"), tr("Media events"), 4}};
}

CodeLists::List CodeLists::loadFile(const QString& file, const QString& caption) const {
    List list;
    // An empty name or missing file gives an empty list with no caption, which leaves the shown
    // caption as it was.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return list;
    list.items = TextFile::readLines(file);
    list.caption = caption;
    return list;
}

CodeLists::List CodeLists::LoadKodeliste(int category) const {
    // Without a list folder nothing is loaded. The caption is the category's translated one.
    if (category < 0 || category >= categoryCount || m_paths.htmllistedir.isEmpty())
        return {};
    return loadFile(m_paths.htmllistedir + categoryFile(category), categoryCaption(category));
}

CodeLists::List CodeLists::LoadAttributliste(const QString& code) const {
    return loadFile(htmlListFile(m_paths.attributedir, code), u'<' + code);
}

CodeLists::List CodeLists::LoadBetweenliste(const QString& code) const {
    // Unlike the other loaders, this one sets its caption even when no file was found.
    List list = loadFile(htmlListFile(m_paths.betweendir, code), {});
    list.caption = u'<' + code + u'>';
    return list;
}

CodeLists::List CodeLists::LoadValueliste(const QString& code, const QString& attribute,
                                          const ReferenceList& booleans) const {
    // A value file for this attribute on this code is preferred; when htmlListFile gives an empty
    // name, the attribute's general file is tried. The caption ends in =" unless the attribute is
    // in booleans: code input with attribute type gives <input type=".
    QString file = htmlListFile(m_paths.valuedir, attribute + u'_' + code);
    if (file.isEmpty())
        file = htmlListFile(m_paths.valuedir, attribute);
    const QString caption =
        u'<' + code + u' ' + attribute + (booleans.contains(attribute) ? QString() : QStringLiteral("=\""));
    return loadFile(file, caption);
}

CodeLists::List CodeLists::LoadGlobalAttributliste(int kind) const {
    // kind is 1-based, as in globalButtons.
    if (kind < 1 || kind > 4 || m_paths.attributedir.isEmpty())
        return {};
    return loadFile(m_paths.attributedir + QString::fromLatin1(globals[kind - 1].file),
                    tr(globals[kind - 1].caption));
}

QString CodeLists::codeName(const QString& line) {
    if (line.size() <= 1)
        return {};
    // Example: in "<p></p>" the '>' is at 2, giving mid(1, 1) = "p". A line with no '>' gives
    // everything after its first character.
    const qsizetype gt = line.indexOf(u'>');
    if (gt == 0)
        return {}; // the name would end before it begins (mid(1, -1) is the whole rest)
    return gt < 0 ? line.mid(1) : line.mid(1, gt - 1);
}

CodeLists::CodeMatch CodeLists::findCode(const QStringList& items, const QString& name,
                                         const ReferenceList& noEndCode) {
    if (name.isEmpty())
        return {};
    // For a code with an end code the pattern is the pair, such as "<p></p>". A name in noEndCode
    // gives just "<name>".
    const QString pattern =
        noEndCode.contains(name) ? u'<' + name + u'>' : u'<' + name + QStringLiteral("></") + name + u'>';
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(pattern, Qt::CaseInsensitive))
            return {i, true};
    // The fallback only needs the prefix, so "<p" can also match an item for a longer name such as
    // "<pre"; exact is then false.
    const QString prefix = u'<' + name;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(prefix, Qt::CaseInsensitive))
            return {i, false};
    return {};
}

bool CodeLists::isValueLabel(const QString& value) {
    return value.size() >= 2 && isCapital(value.at(0)) && isCapital(value.at(1));
}

CodeLists::ValueAction CodeLists::valueAction(const QString& value) {
    if (!isValueLabel(value))
        return ValueAction::Insert;
    return value == QLatin1String("CSS") ? ValueAction::Nothing : ValueAction::FocusEditor;
}

bool CodeLists::autoKodeAllowed(const QString& extension) {
    return DocumentKind::of(extension).isHtml();
}

void KodeBuffer::enter(ListKind kind) {
    // The kind is set before reset so the buffer starts with the text of the new list.
    m_kind = kind;
    reset();
}

void KodeBuffer::reset() {
    m_text = m_kind == ListKind::Codes ? QStringLiteral("<") : QString();
}

int KodeBuffer::key(QChar c, const QStringList& items) {
    // Any key outside a-z, including capitals and digits, returns the buffer to its start and
    // keeps the selection.
    if (c.unicode() < u'a' || c.unicode() > u'z') {
        reset();
        return -1;
    }
    m_text += c;
    // The first occurrence of the buffer must sit at position 0, or at 1 in the between list.
    // Example: in the code list, typing t makes "<t", which selects the first item starting with
    // "<t".
    const qsizetype at = m_kind == ListKind::Between ? 1 : 0;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).indexOf(m_text) == at)
            return i;
    // A letter that matches nothing is dropped along with the rest of the buffer, not kept as a
    // new start.
    reset();
    return -1;
}
