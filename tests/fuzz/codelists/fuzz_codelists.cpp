// libFuzzer target of the code-list readers. The input is a list file, then (after NUL bytes) a code
// name, an attribute name and typed letters. Any bytes load without crashing; a reference list stays
// sorted without duplicates and finds what a plain scan finds; a list named after document text never
// opens a file outside its folder; loading twice gives the same list.
#include "core/html/CodeLists.h"
#include "core/html/HtmlPaths.h"
#include "core/html/ReferenceList.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

namespace {

// Aborts on a failed condition, which libFuzzer records as a crash for that input.
void check(bool ok) {
    if (!ok)
        std::abort();
}

// True only when the file opened and every byte was written. A false result makes the caller skip
// the input.
bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Reference for ReferenceList::indexOf: a plain case-insensitive scan giving the first match, or
// -1 for an empty name.
int linearIndexOf(const ReferenceList& list, QStringView name) {
    if (name.isEmpty())
        return -1;
    const QStringList& e = list.entries();
    for (int i = 0; i < e.size(); ++i)
        if (QStringView(e.at(i)).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Entries may not outnumber the lines. Each entry is non-empty and trimmed, or a single blank.
// Entries rise strictly in case-insensitive order, so no two differ only in case, and each is
// found at its own index.
void checkReferenceList(const ReferenceList& list, const QStringList& lines, const QList<QString>& names) {
    const QStringList& e = list.entries();
    check(e.size() <= lines.size());
    for (int i = 0; i < e.size(); ++i) {
        check(!e.at(i).isEmpty());
        check(e.at(i) == e.at(i).trimmed() || e.at(i) == QLatin1String(" "));
        if (i > 0)
            check(e.at(i - 1).compare(e.at(i), Qt::CaseInsensitive) < 0);
        check(list.indexOf(e.at(i)) == i);
    }
    // Every non-blank line is found, in any letter case.
    for (int i = 0; i < lines.size() && i < 64; ++i) {
        const QString t = lines.at(i).trimmed();
        for (const QString& v : {t, t.toUpper(), t.toLower()})
            check(list.indexOf(v) == linearIndexOf(list, v));
    }
    // The code, attribute and typed text are probed as given, in upper and lower case, and
    // trimmed.
    for (const QString& n : names)
        for (const QString& v : {n, n.toUpper(), n.toLower(), n.trimmed()})
            check(list.indexOf(v) == linearIndexOf(list, v));
}

// A list file chosen for a name stays in its folder.
void checkListFile(const QString& folder, const QString& name) {
    // An empty result means no file was chosen. Otherwise the file must exist directly in folder,
    // so a name holding ".." or a slash cannot reach another folder.
    const QString file = htmlListFile(folder, name);
    if (file.isEmpty())
        return;
    check(QFileInfo(file).isFile());
    check(QFileInfo(file).absolutePath() == QDir(folder).absolutePath());
}

// A list holds exactly the file's lines when it should load, and nothing otherwise.
void checkList(const CodeLists::List& list, const QStringList& expected, bool loaded) {
    check(list.items == (loaded ? expected : QStringList()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One root per process id keeps separate fuzzing processes off each other's files. The folders
    // are made once, on the first call.
    static const QString root =
        QDir::tempPath() + QStringLiteral("/fuzz-codelists-") + QString::number(::getpid());
    static const HtmlPaths paths = HtmlPaths::fromProgramDir(root);
    static const bool made = QDir().mkpath(paths.htmllistedir) && QDir().mkpath(paths.attributedir) &&
                             QDir().mkpath(paths.betweendir) && QDir().mkpath(paths.valuedir);
    if (!made)
        std::abort();

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray& file = parts.at(0);
    // Absent parts fall back to "a", "href" and no typed text, matching the a.txt and href_a.txt
    // files written below.
    const QString code = parts.size() > 1 ? TextFile::decode(parts.at(1)).text : QStringLiteral("a");
    const QString attribute = parts.size() > 2 ? TextFile::decode(parts.at(2)).text : QStringLiteral("href");
    const QString typed = parts.size() > 3 ? TextFile::decode(parts.at(3)).text : QString();

    // The same bytes as every kind of list file.
    const QString kodeFile = paths.htmllistedir + CodeLists::categoryFile(0);
    // The same bytes go to the category-0 code list, the attribute, between and value lists for
    // "a"/"href", and _globaleEvents.txt, so every loader reads the input. A failed write skips
    // the input.
    for (const QString& path :
         {kodeFile, paths.attributedir + QStringLiteral("a.txt"), paths.betweendir + QStringLiteral("a.txt"),
          paths.valuedir + QStringLiteral("href_a.txt"),
          paths.attributedir + QStringLiteral("_globaleEvents.txt")})
        if (!writeBytes(path, file))
            return 0;
    const QStringList lines = TextFile::splitLines(TextFile::decode(file).text);

    ReferenceList list;
    check(list.load(kodeFile));
    // A second load of the same file must give equal entries but a different generation.
    const quint64 first = list.generation();
    checkReferenceList(list, lines, {code, attribute, typed});
    ReferenceList again;
    again.load(kodeFile);
    check(again.entries() == list.entries() && again.generation() != first);

    for (const QString& folder : {paths.attributedir, paths.betweendir, paths.valuedir})
        for (const QString& name : {code, attribute, attribute + u'_' + code})
            checkListFile(folder, name);

    const CodeLists lists(paths);
    // Category 0 is the file written above and must load. Category 1's file was never written, so
    // its list is empty. The upper-case "A" must still load the attribute list written as a.txt.
    checkList(lists.LoadKodeliste(0), lines, true);
    check(lists.LoadKodeliste(0).caption == CodeLists::categoryCaption(0));
    checkList(lists.LoadKodeliste(1), lines, false);
    checkList(lists.LoadGlobalAttributliste(2), lines, true);
    checkList(lists.LoadAttributliste(QStringLiteral("a")), lines, true);
    checkList(lists.LoadAttributliste(QStringLiteral("A")), lines, true);
    checkList(lists.LoadBetweenliste(QStringLiteral("a")), lines, true);
    checkList(lists.LoadValueliste(QStringLiteral("a"), QStringLiteral("href"), list), lines, true);
    // Names from the document: a list is read only from the file of that name in its folder.
    const CodeLists::List byName = lists.LoadAttributliste(code);
    // A list read by name is either empty or the file's lines, never other content. The between
    // caption is the name in angle brackets.
    check(byName.items.isEmpty() || byName.items == lines);
    check(lists.LoadBetweenliste(code).caption == u'<' + code + u'>');
    lists.LoadValueliste(code, attribute, list);

    for (const QString& line : lines) {
        const QString name = CodeLists::codeName(line);
        // codeName never keeps a '>' and is shorter than its line, or empty for an empty line. The
        // other two calls only have to return.
        check(!name.contains(u'>') && name.size() < qMax<qsizetype>(line.size(), 1));
        CodeLists::isValueLabel(line);
        CodeLists::valueAction(line);
    }
    // findCode gives -1 or the index of a line starting with '<' and the code in any case, and
    // gives the same answer a second time.
    const CodeLists::CodeMatch m = CodeLists::findCode(lines, code, list);
    check(m.index >= -1 && m.index < lines.size());
    if (m.index >= 0)
        check(lines.at(m.index).startsWith(u'<' + code, Qt::CaseInsensitive));
    check(CodeLists::findCode(lines, code, list).index == m.index);

    // For each list kind, every typed character either extends the buffer and finds a line
    // containing the buffer text, at column 1 for Between lists and column 0 otherwise, or leaves
    // the text as "<" for code lists and empty for the others.
    for (const auto kind :
         {KodeBuffer::ListKind::Codes, KodeBuffer::ListKind::Between, KodeBuffer::ListKind::Other}) {
        KodeBuffer buffer;
        buffer.enter(kind);
        for (const QChar c : typed) {
            const QString before = buffer.text();
            const int i = buffer.key(c, lines);
            check(i >= -1 && i < lines.size());
            if (i >= 0) {
                check(buffer.text() == before + c);
                check(lines.at(i).indexOf(buffer.text()) == (kind == KodeBuffer::ListKind::Between ? 1 : 0));
            } else {
                check(buffer.text() ==
                      (kind == KodeBuffer::ListKind::Codes ? QStringLiteral("<") : QString()));
            }
        }
    }
    return 0;
}
