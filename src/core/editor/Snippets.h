#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Tinfotag;

// The snippet menus of the document bars: one table of fixed items, each writing ready-made code
// at the caret through the tag analysis component's writers. The windows build every menu from
// this table.
namespace Snippets {

enum class Kind {
    Pair,    // UdskrivKode(s1, s2): the caret between them
    Single,  // UdskrivKode(s1, nothing): the caret after it
    Text,    // UdskrivKoden(s1)
    Lines,   // a series of InsertLine, then, when s1 is set, the pair s1 s2 at the caret
    Lookup,  // no writing: the structure topic s1 is shown
    Command, // a command of the window, by id in s1 ("udskift", "annuller")
};

struct Line {
    QString text;
    bool newLine = true;
    bool defCursPos = false;
    bool setCursPos = false;
};

struct Item {
    QString menu;        // the menu's id: "Struktur", "Tekst", ... "VbsObjekter", "Funktioner"
    QStringList submenu; // submenu captions from the top, empty for a top-level item
    QString caption;
    Kind kind = Kind::Pair;
    QString s1;
    QString s2;
    QList<Line> lines;
    QString hint;
};

// Every item, menu by menu, in the order the menus show them.
const QList<Item>& items();
// The items of one menu, in order.
QList<Item> menu(const QString& menuId);
// The menu ids in the order of items().
QStringList menuIds();

// S1 and S2 of a pair whose caption is a code: split inside the first empty attribute value,
// else after the start code.
QPair<QString, QString> splitCode(const QString& caption);

// Writes the item into the bound document (Pair, Single, Text, Lines). False for the kinds the
// window handles itself (Lookup, Command).
bool write(const Item& item, Tinfotag& writer);

} // namespace Snippets
