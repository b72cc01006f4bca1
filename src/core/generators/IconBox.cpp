/*
 * Supports the icon box, which writes a picture with a text box into the HTML document. A static
 * table gives each kind its caption, program folder, default picture and explanation. `IconType`
 * holds a named type's picture file and explanation per kind. Types load from and save to
 * dir/name.txt and dir/Forklaringer/name.txt, one line per kind, with "Ikontype Soft" as the
 * defaults. `IconBox::pictureText` copies the picture into the document's Billeder folder and
 * returns an img tag. The two write methods wrap it in a section or fieldset and leave the caret
 * on the empty line inside.
 */
#include "core/generators/IconBox.h"

#include "core/common/UserName.h"
#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("IconBox", text);
}

struct KindRow {
    const char* caption;
    const char* folder;
    const char* picture;
    const char* explanation;
};
const KindRow kinds[IconKinds::count] = {
    {"Information", "Information", "information.png", "information"},
    {"Spørgsmål", "Spørgsmål", "spm.png", "spørgsmål"},
    {"Ide", "Ide", "ide.png", "ide"},
    {"Advarsel", "Advarsel", "advarsel.png", "advarsel"},
    {"Husk", "Husk", "husk.png", "husk"},
    {"Henvis", "Henvis", "henvis.png", "Læs også"},
    {"Lup", "Lup", "lup.png", "Flere detaljer"},
    {"Notat", "Notat", "note.png", "Forbigående noteret"},
    {"Bøger", "Bøger", "reolbooks.png", "Mere om emnet"},
    {"Mapper", "Mapper", "mappe.png", "Andre dokumenter"},
    {"Blandet", "Blandet", "skrivemaskine.png", "Anden formulering"},
};

bool validKind(int k) {
    return k >= 0 && k < IconKinds::count;
}

// Lines of a small text file; false when it is missing or cannot be read.
bool readLines(const QString& path, QStringList& lines) {
    // Capped at 1 MiB. Unlike CharCodes::load, an empty file yields one empty line.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > 1024 * 1024)
        return false;
    TextFile::Decoded d;
    if (!TextFile::read(path, d))
        return false;
    QString t = d.text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    lines = t.split(u'\n');
    if (t.endsWith(u'\n'))
        lines.removeLast();
    return true;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    SettingsWriter w;
    for (const QString& l : lines)
        w.text(l);
    return w.save(path, error);
}

// The type's text as one line: a line end in an explanation would shift every later kind.
QString oneLine(QString s) {
    s.replace(u'\r', u' ').replace(u'\n', u' ');
    return s;
}
} // namespace

namespace IconKinds {
QString caption(int kind) {
    // Out-of-range kinds, the no-picture kind included, are captioned "Uden billede".
    return validKind(kind) ? tr(kinds[kind].caption) : tr("Uden billede");
}
QString folder(int kind) {
    return validKind(kind) ? QString::fromUtf8(kinds[kind].folder) : QString();
}
QString defaultPicture(int kind) {
    return validKind(kind) ? QString::fromUtf8(kinds[kind].picture) : QString();
}
QString defaultExplanation(int kind) {
    return validKind(kind) ? tr(kinds[kind].explanation) : QString();
}
} // namespace IconKinds

QString IconType::softName() {
    return QStringLiteral("Ikontype Soft");
}

void IconType::setSoft(const QString& typeName) {
    name = typeName;
    pictures.clear();
    explanations.clear();
    for (int k = 0; k < IconKinds::count; ++k) {
        pictures << IconKinds::defaultPicture(k);
        explanations << IconKinds::defaultExplanation(k);
    }
    // Defaults count as unchanged, so no save is asked for.
    changed = false;
}

void IconType::setBlank() {
    name.clear();
    pictures = QStringList(IconKinds::count, QString());
    explanations = QStringList(IconKinds::count, QString());
    changed = false;
}

void IconType::setPicture(int kind, const QString& file) {
    if (!validKind(kind))
        return;
    // Pads the list so index kind exists even after a short load.
    while (pictures.size() < IconKinds::count)
        pictures << QString();
    // Only a difference beyond letter case marks the type changed; "a.png" to "A.PNG" is stored
    // but not flagged.
    if (pictures.at(kind).compare(file, Qt::CaseInsensitive) != 0)
        changed = true;
    pictures[kind] = file;
}

void IconType::setExplanation(int kind, const QString& text) {
    if (!validKind(kind))
        return;
    while (explanations.size() < IconKinds::count)
        explanations << QString();
    // Compared before flattening, so text differing only by line breaks still counts as a change.
    if (explanations.at(kind).compare(text, Qt::CaseInsensitive) != 0)
        changed = true;
    explanations[kind] = oneLine(text);
}

QString IconType::pictureOf(int kind) const {
    if (!validKind(kind))
        return {};
    const QString p = pictures.value(kind).trimmed();
    // A picture is a file in the kind's folder, never a path out of it.
    if (p.isEmpty() || UserName::check(p) != p)
        return IconKinds::defaultPicture(kind);
    return p;
}

QString IconType::explanationOf(int kind) const {
    // A list of any other length, e.g. a loaded file with extra lines, gives empty explanations
    // for every kind.
    return explanations.size() == IconKinds::count ? explanations.value(kind) : QString();
}

QString IconType::typeFile(const QString& dir, const QString& typeName) {
    return QDir(dir).filePath(typeName + QStringLiteral(".txt"));
}

QString IconType::explanationFile(const QString& dir, const QString& typeName) {
    return QDir(dir).filePath(QStringLiteral("Forklaringer/") + typeName + QStringLiteral(".txt"));
}

QStringList IconType::typeNames(const QString& dir) {
    QStringList names;
    // Sorted by name; the ".txt" suffix is stripped from each.
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        names << f.chopped(4);
    return names;
}

bool IconType::load(const QString& dir, const QString& typeName) {
    const QString n = UserName::check(typeName);
    // An invalid name fails and leaves the type untouched.
    if (n.isEmpty())
        return false;
    QStringList p;
    if (!readLines(typeFile(dir, n), p)) {
        // A missing type file still succeeds, with Soft's defaults under the requested name.
        setSoft(n);
        return true;
    }
    name = n;
    // At most 100 lines are kept from each file.
    pictures = p.mid(0, 100);
    QStringList e;
    if (readLines(explanationFile(dir, n), e))
        explanations = e.mid(0, 100);
    else
        explanations = QStringList(IconKinds::count, QString());
    changed = false;
    return true;
}

bool IconType::saveAs(const QString& dir, const QString& typed, Prompter& prompter) {
    QString why;
    // why carries the reason when the name is refused.
    const QString n = UserName::check(typed, UserName::Kind::File, &why);
    if (n.isEmpty()) {
        prompter.inform(why);
        return false;
    }
    // Overwriting needs an explicit Yes; any other answer aborts before anything is written.
    if (QFileInfo::exists(typeFile(dir, n)) &&
        prompter.askSpm({tr("Navnet eksisterer allerede. Skal filerne overskrives?"),
                         tr("Typen gemmes med indførte egenskaber!")}) != Prompter::Answer::Yes)
        return false;
    QStringList pics = pictures, expl = explanations;
    // Short lists are padded and then cut to exactly one line per kind, so both files line up by
    // kind.
    while (pics.size() < IconKinds::count)
        pics << QString();
    while (expl.size() < IconKinds::count)
        expl << QString();
    for (QString& s : pics)
        s = oneLine(s);
    for (QString& s : expl)
        s = oneLine(s);
    QString error;
    // Creating Forklaringer also creates dir itself.
    if (!QDir().mkpath(QDir(dir).filePath(QStringLiteral("Forklaringer"))) ||
        !writeLines(typeFile(dir, n), pics.mid(0, IconKinds::count), &error) ||
        !writeLines(explanationFile(dir, n), expl.mid(0, IconKinds::count), &error)) {
        prompter.error(error.isEmpty() ? tr("Typen kunne ikke gemmes.") : error);
        return false;
    }
    // The type's state is updated only after both files were written.
    name = n;
    pictures = pics.mid(0, IconKinds::count);
    explanations = expl.mid(0, IconKinds::count);
    changed = false;
    return true;
}

bool IconType::remove(const QString& dir, const QString& typed, Prompter& prompter) {
    const QString n = UserName::check(typed);
    // Soft is refused by name before any file check.
    if (n == softName()) {
        prompter.inform(tr("Ikontype Soft kan ikke slettes."));
        return false;
    }
    if (n.isEmpty() || !QFileInfo(typeFile(dir, n)).isFile()) {
        prompter.inform(tr("Filen blev ikke fundet."));
        return false;
    }
    if (prompter.askDia(QStringLiteral("\r") + tr("Skal %1 slettes permanent?").arg(n)) !=
        Prompter::Answer::Yes)
        return false;
    // The explanation file's result is not checked; the return value reflects the type file only.
    QFile::remove(explanationFile(dir, n));
    return QFile::remove(typeFile(dir, n));
}

QString IconBox::pictureText(int kind, const IconType& type, const QString& docFolder,
                             const QString& programPictures, bool* needTypeBox, bool* folderCreated) {
    // Both out-flags are reset, so callers see false on every early return.
    if (needTypeBox)
        *needTypeBox = false;
    if (folderCreated)
        *folderCreated = false;
    if (!validKind(kind))
        return {};
    // An incomplete type yields no tag and asks the caller to open the type box.
    if (!type.complete()) {
        if (needTypeBox)
            *needTypeBox = true;
        return {};
    }
    const QString picture = type.pictureOf(kind);
    const QString explanation = type.explanationOf(kind);
    // Without a document folder nothing is copied, but the tag is still produced.
    if (!docFolder.isEmpty()) {
        const QString target = QDir(docFolder).filePath(QStringLiteral("Billeder"));
        // folderCreated is true only when this call created Billeder.
        if (!QFileInfo(target).isDir() && QDir().mkpath(target) && folderCreated)
            *folderCreated = true;
        const QString to = QDir(target).filePath(picture);
        const QString from = QDir(programPictures).filePath(IconKinds::folder(kind) + u'/' + picture);
        // A picture already in the document is never overwritten.
        if (!QFileInfo::exists(to) && QFileInfo(from).isFile())
            QFile::copy(from, to);
    }
    // The src is relative to the document, "Billeder/" plus the URL-encoded file name, and the
    // escaped explanation goes in the title.
    return QStringLiteral("<img src=\"Billeder/") + WebText::urlEncode(picture) +
           QStringLiteral("\" title=\"") + WebText::htmlEscape(explanation) + QStringLiteral("\">");
}

void IconBox::writeFlexbox(Tinfotag& taginf, const QString& picture) const {
    Editor* e = taginf.editor();
    if (!e)
        return;
    UndoStep step(*e);
    auto line = [&](const QString& s, bool newLine = true) {
        taginf.InsertLine(s, newLine, false, false);
    };
    line(QStringLiteral("<section>"));
    if (withHeading)
        line(QStringLiteral("<div class=\"overskrift\">") + WebText::htmlEscape(heading) +
             QStringLiteral("</div>"));
    line(QStringLiteral("<div class=\"tekstkontainer\">"));
    line(QStringLiteral("<div class=\"billedboks\">") + picture + QStringLiteral("</div>"));
    line(QStringLiteral("<div class=\"tekstboks\">"));
    // Recorded before the empty line is written, so the caret goes back to that blank line inside
    // tekstboks once all closing tags are in.
    const int inside = e->caretOffset();
    line(QString());
    line(QStringLiteral("</div>"));
    line(QStringLiteral("</div>"));
    // The closing tag gets no line end after it.
    line(QStringLiteral("</section>"), false);
    e->setCaret(inside);
}

void IconBox::writeTextbox(Tinfotag& taginf, const QString& picture) const {
    Editor* e = taginf.editor();
    if (!e)
        return;
    UndoStep step(*e);
    auto line = [&](const QString& s, bool newLine = true) {
        taginf.InsertLine(s, newLine, false, false);
    };
    line(fieldsetBorder ? QStringLiteral("<fieldset>") : QStringLiteral("<fieldset class=\"udenRamme\">"));
    if (withHeading)
        line(QStringLiteral("<legend>") + WebText::htmlEscape(heading) + QStringLiteral("</legend>"));
    line(QStringLiteral("<div class=\"tekstboks\">"));
    // Without a picture the box holds only the text line.
    if (!picture.isEmpty())
        line(picture);
    const int inside = e->caretOffset();
    line(QString());
    line(QStringLiteral("</div>"));
    line(QStringLiteral("</fieldset>"), false);
    e->setCaret(inside);
}

void IconBox::readSettings(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    int k = kind;
    QString h;
    // Fields are read in writeSettings order. The heading is taken only when top, left and both
    // flags were read too, and kind must lie within 0 to IconKinds::none.
    if (r.integer(top) && r.integer(left) && r.flag(withHeading) && r.flag(fieldsetBorder) && r.text(h)) {
        heading = h;
        if (r.integer(k) && k >= 0 && k <= IconKinds::none)
            kind = k;
    }
}

bool IconBox::writeSettings(const QString& path, QString* error) const {
    // The heading is flattened to one line so it stays one entry and the kind after it is read
    // back in place.
    return SettingsWriter()
        .integer(top)
        .integer(left)
        .flag(withHeading)
        .flag(fieldsetBorder)
        .text(oneLine(heading))
        .integer(kind)
        .save(path, error);
}
