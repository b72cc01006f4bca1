/*
 * Lists the information and object structures the program knows, checks structure and file names a
 * user types, and writes the HTML template page for a new information element. Information
 * structures are the subdirectories of the workspace's information directory. Object structures
 * are the non-empty lines of two list files in the structure directory: one for the system's
 * structures and one for the user's. Both name checks use one fault classifier built on the
 * UserName rule; they differ in the kind they validate and in the messages they give. The template
 * page takes its charset from the title, so the bytes written and the meta tag agree.
 */
#include "ui/structures/StructureLists.h"

#include "core/common/UserName.h"
#include "core/common/WebText.h"

#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace StructureLists {

namespace {

// The "StructureLists" context keeps these messages in their own translation group.
QString tr(const char* text) {
    return QCoreApplication::translate("StructureLists", text);
}

// A stable sort keeps names that compare equal ignoring case, such as "css" and "CSS", in their
// earlier order.
void sortIgnoringCase(QStringList& list) {
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

// The trimmed line is both tested and stored, so "  Foo  " becomes "Foo" and lines of only spaces
// are dropped.
QStringList nonEmptyLines(const QString& path) {
    QStringList out;
    for (const QString& l : TextFile::readLines(path))
        if (!l.trimmed().isEmpty())
            out.append(l.trimmed());
    return out;
}

} // namespace

// The list is built once, on the first call.
const QStringList& builtInInformationNames() {
    static const QStringList names{QStringLiteral("CSS"),         QStringLiteral("Html5"),
                                   QStringLiteral("ASP"),         QStringLiteral("JavaScript"),
                                   QStringLiteral("Information"), QStringLiteral("VBS"),
                                   QStringLiteral("Eksempler")};
    return names;
}

bool isBuiltInInformation(const QString& name) {
    // The match ignores case, so "css" counts as built in.
    return builtInInformationNames().contains(name, Qt::CaseInsensitive);
}

QStringList informationStructures(const Workspace& ws) {
    QStringList out;
    const QFileInfoList entries =
        QDir(ws.infodir()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    // A directory named "My.Info" has the suffix "Info" and is skipped. Dot-names are dropped even
    // though Hidden lets hidden directories through.
    for (const QFileInfo& fi : entries)
        if (fi.suffix().isEmpty() && !fi.fileName().startsWith(u'.'))
            out.append(fi.fileName());
    // The list is sorted again ignoring case, because the directory listing's name order need not
    // ignore case.
    sortIgnoringCase(out);
    return out;
}

QStringList homeMadeInformationStructures(const Workspace& ws) {
    QStringList out;
    // This keeps the case-insensitive order of informationStructures.
    for (const QString& n : informationStructures(ws))
        if (!isBuiltInInformation(n))
            out.append(n);
    return out;
}

QString systemObjectListFile(const Workspace& ws) {
    // The file name is appended to strukturdir() with no separator added.
    return ws.strukturdir() + QStringLiteral("_strukturliste.txt");
}

QString userObjectListFile(const Workspace& ws) {
    return ws.strukturdir() + QStringLiteral("_newStrukturliste.txt");
}

QStringList systemObjectStructures(const Workspace& ws) {
    return nonEmptyLines(systemObjectListFile(ws));
}

QStringList userObjectStructures(const Workspace& ws) {
    return nonEmptyLines(userObjectListFile(ws));
}

namespace {

enum class NameFault { None, Empty, Dots, Characters, InnerDot };

// The program's one name rule decides; the fault only picks the message.
NameFault nameFault(const QString& name, UserName::Kind kind = UserName::Kind::File) {
    // The order matters: a name valid for the kind never gets a fault. A name that fails the
    // kind's rule but passes the plain file rule is taken to hold an inner dot. With Kind::File
    // the two validity checks are the same, so InnerDot cannot come out.
    if (name.isEmpty())
        return NameFault::Empty;
    if (UserName::isValid(name, kind))
        return NameFault::None;
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == u'.'; }))
        return NameFault::Dots;
    if (UserName::isValid(name, UserName::Kind::File))
        return NameFault::InnerDot; // a structure whose name holds a dot would never be listed
    return NameFault::Characters;
}

} // namespace

QString checkedName(const QString& typed, QString* message) {
    // The result is trimmed on success. On any fault it is empty, and the message is set only when
    // a pointer is given; e.g. " a.b " passes the file rule but not the structure rule, so it gets
    // the dot message.
    const QString name = typed.trimmed();
    QString problem;
    switch (nameFault(name, UserName::Kind::Structure)) {
    case NameFault::None:
        return name;
    case NameFault::Empty:
        problem = tr("Der mangler et strukturnavn!");
        break;
    case NameFault::InnerDot:
        problem = tr("Strukturnavnet \"%1\" kan ikke bruges.\rEt strukturnavn må ikke indeholde punktum.")
                      .arg(name);
        break;
    case NameFault::Dots:
        problem = tr("Strukturnavnet \"%1\" kan ikke bruges.\rEt navn må ikke bestå af punktummer alene.")
                      .arg(name);
        break;
    case NameFault::Characters:
        problem = tr("Strukturnavnet \"%1\" kan ikke bruges.\rEt navn må ikke indeholde / eller \\ "
                     "eller styretegn.")
                      .arg(name);
        break;
    }
    if (message)
        *message = problem;
    return {};
}

QString checkedFileName(const QString& typed, QString* message) {
    const QString name = typed.trimmed();
    QString problem;
    switch (nameFault(name)) {
    case NameFault::None:
        return name;
    case NameFault::Empty:
        problem = tr("Der mangler et filnavn!");
        break;
    case NameFault::Dots:
        problem =
            tr("Filnavnet \"%1\" kan ikke bruges.\rEt filnavn må ikke bestå af punktummer alene.").arg(name);
        break;
    case NameFault::Characters:
    // With the file kind InnerDot is unreachable; it is grouped here only so that every case is
    // handled.
    case NameFault::InnerDot:
        problem = tr("Filnavnet \"%1\" kan ikke bruges.\rEt filnavn må ikke indeholde / eller \\ eller "
                     "styretegn.")
                      .arg(name);
        break;
    }
    if (message)
        *message = problem;
    return {};
}

QStringList templateLines(const QString& title, const QString& charset) {
    // The escaped title fills both the page title and the heading. The empty line between the div
    // tags is where the element's content goes.
    const QString t = WebText::htmlEscape(title);
    return {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + t + QStringLiteral("</title>"),
        QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=") + charset +
            QStringLiteral("\">"),
        QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=11\">"),
        QStringLiteral(
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"Design og funktioner/design.css\">"),
        QStringLiteral(
            "<script type=\"text/javascript\" src=\"Design og funktioner/funktioner.js\"></script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div class=\"spalteUb1\" style=\"width: 500px;\">"),
        QStringLiteral("<div class=\"overskrift\">") + t + QStringLiteral("</div>"),
        QString(),
        QStringLiteral("</div>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

bool writeTemplatePage(const QString& fileName, const QString& title, QString* error) {
    // The page says which charset it is written in: Windows-1252 when every letter of the title
    // has a place there (and its bytes do not read as UTF-8), else UTF-8.
    const bool ansi = TextFile::readsBackAs1252(title);
    const TextFile::Encoding enc = ansi ? TextFile::Encoding::Windows1252 : TextFile::Encoding::Utf8Bom;
    const QStringList lines =
        templateLines(title, ansi ? QStringLiteral("windows-1252") : QStringLiteral("utf-8"));
    // Lines are joined with CRLF and end with one. The result and the error text come from
    // TextFile::write.
    return TextFile::write(fileName, lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"), enc, error);
}

} // namespace StructureLists
