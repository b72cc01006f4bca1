/*
 * Shared helpers for the HTML tests. They fill a Tinfotag's tag and attribute lists with a small
 * fixed set, and turn '|'-marked strings into editor text with a caret or selection and back
 * again. They also write those lists and sample attribute files into a Program folder tree as CRLF
 * text files, which the list loaders read.
 */
#pragma once

#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// Small reference lists for the tests, independent of the shipped data.
inline void fillFixtureLists(Tinfotag& t) {
    t.Nosluttagliste.setEntries({"br", "img", "input", "hr", "meta", "link", "!DOCTYPE"});
    t.Tagliste.setEntries({"html", "head", "body", "p", "b", "i", "ul", "ol", "li", "div", "span", "a",
                           "title", "table", "tr", "td", "script", "svg"});
    // The full list is the void tags followed by the tags with end codes.
    t.AlleTagliste.setEntries(t.Nosluttagliste.entries() + t.Tagliste.entries());
    t.Excludeliste.setEntries({"!", "%", "?"});
    t.UAttributliste.setEntries({"controls", "disabled", "checked", "hidden"});
}

// A document with the caret where '|' stands (removed from the text); a second '|' ends a selection.
inline void setDocument(MemoryEditor& e, QString textWithCaret) {
    // Example: 'a|bc|d' gives the text 'abcd' with a selection starting at 1 of length 2. The
    // second marker is searched after the first is removed, so its index is already the end
    // offset.
    const qsizetype caret = textWithCaret.indexOf(u'|');
    if (caret < 0) {
        e.setText(textWithCaret);
        // With no marker, the caret goes to the end of the text.
        e.setCaret(int(e.length()));
        return;
    }
    textWithCaret.remove(caret, 1);
    const qsizetype selEnd = textWithCaret.indexOf(u'|');
    if (selEnd >= 0)
        textWithCaret.remove(selEnd, 1);
    e.setText(textWithCaret);
    e.setSelection(int(caret), selEnd >= 0 ? int(selEnd - caret) : 0);
}

// The text with '|' at the caret.
inline QString withCaret(const MemoryEditor& e) {
    QString t = e.text();
    t.insert(e.caretOffset(), u'|');
    return t;
}

inline bool writeFile(const QString& path, const QStringList& lines) {
    // Creates the parent folder first; section(u'/', 0, -2) drops the file name.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    // A final CRLF ends the last line, while an empty list leaves the file empty. The file is
    // closed when f goes out of scope.
    if (!lines.isEmpty())
        f.write("\r\n");
    return true;
}

// A Program folder with the lists above and a few attribute, between and value files.
inline void writeFixtureProgram(const QString& programDir) {
    const QString html = programDir + QStringLiteral("/Dir/Html/");
    const QString attr = programDir + QStringLiteral("/Dir/Attributes/");
    Tinfotag t;
    fillFixtureLists(t);
    // The file names under Dir/Html and Dir/Attributes are what Tinfotag::loadReferenceLists and
    // CodeLists read in the tests.
    writeFile(html + QStringLiteral("UdenSlutkode.txt"), t.Nosluttagliste.entries());
    writeFile(html + QStringLiteral("MedSlutkode.txt"), t.Tagliste.entries());
    writeFile(html + QStringLiteral("AlleKoder.txt"), t.AlleTagliste.entries());
    writeFile(html + QStringLiteral("Ekskluderet.txt"), t.Excludeliste.entries());
    writeFile(attr + QStringLiteral("_undtagelser.txt"), t.UAttributliste.entries());
    writeFile(attr + QStringLiteral("p.txt"), {"class", "id", "style"});
    writeFile(attr + QStringLiteral("a.txt"), {"href", "target", "class"});
    writeFile(attr + QStringLiteral("img.txt"), {"src", "alt", "class"});
    writeFile(attr + QStringLiteral("input.txt"), {"type", "disabled", "value"});
    writeFile(attr + QStringLiteral("_globaleAttributter.txt"), {"title", "lang", "hidden"});
    writeFile(attr + QStringLiteral("_globaleEvents.txt"), {"onclick", "onkeyup"});
    writeFile(attr + QStringLiteral("_formEvents.txt"), {"onchange", "onsubmit"});
    writeFile(attr + QStringLiteral("_mediaEvents.txt"), {"onplay"});
}
