/*
 * Keeps the settings of a CSS design box as string values keyed "rule.name" and turns them into
 * CSS lines for four pages: a general container, a scrolling text, a perspective scrolling text
 * and an article in columns. A static table, built once through TableBuilder, gives each key its
 * kind, default, reset value, choices and page. set() checks a value against its kind, reset() and
 * restoreDefaults() fall back on the table, and example() loads preset designs. The group builders
 * are shared: the other pages borrow the kontainer border, shadow, background and spacing. build()
 * picks the lines for a command, write() inserts them into the editor, and writePreview() saves a
 * page's lines to a file.
 */
#include "core/css/CssBox.h"

#include "core/common/ColorRule.h"
#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// All user texts of the box go through the "CssBox" context, so their translations must be filed
// under it.
QString tr(const char* text) {
    return QCoreApplication::translate("CssBox", text);
}

// The list entry meaning "leave the property out". Each builder skips a list field whose value
// equals it, and the comparison is by text, so the entries in the tables and this constant must
// stay identical.
const QString mi = QStringLiteral("Medtag ikke");

// Shared choice lists are built on first call and copied into every field that uses them.
const QStringList& borderStyles() {
    static const QStringList l{"none",   "hidden", "dotted", "dashed", "solid",   "double",
                               "groove", "ridge",  "inset",  "outset", "initial", "inherit"};
    return l;
}
const QStringList& timing() {
    static const QStringList l{"ease", "linear", "ease-in", "ease-out", "ease-in-out"};
    return l;
}
const QStringList& weights() {
    static const QStringList l{mi,    "normal", "bold", "bolder", "lighter", "100", "200",     "300",
                               "400", "500",    "600",  "700",    "800",     "900", "initial", "inherit"};
    return l;
}

using Page = CssBox::Page;
using Kind = CssBox::Kind;

// Builds the table one rule at a time.
struct TableBuilder {
    // Every field is appended here, so fields() keeps the order of the calls in makeTable.
    QList<CssBox::Field>& out;
    // Page and group are copied into each field when it is added, so reassigning group between
    // calls starts a new group for the fields that follow.
    Page page;
    QString group;
    // Keys are rule + '.' + name: rule "kontainer" and name "blur" give "kontainer.blur". rule is
    // reassigned mid-page to start another key prefix.
    QString rule; // key prefix

    void add(const QString& name, Kind kind, const QString& def, const QString& reset = {},
             const QStringList& entries = {}, const QString& info = {}, const QString& hint = {}) {
        // The brace list must follow the member order of Field: key, kind, default, entries, page,
        // group, reset, hint, info.
        out.append({rule + u'.' + name, kind, def, entries, page, group, reset, hint, info});
    }
    void num(const QString& name, const QString& def, const QString& reset = {}, const QString& info = {}) {
        // info falls back on the field name when none is given. Several fields share one info
        // instead, such as "box-shadow" or "margin".
        add(name, Kind::Number, def, reset, {}, info.isEmpty() ? name : info);
    }
    void numInc(const QString& name, const QString& def, bool inc, const QString& reset = {},
                const QString& info = {}) {
        // Adds the number and its "?" switch, such as "border-radius" and "border-radius?". The
        // builders write the property only while that switch is on.
        num(name, def, reset, info);
        check(name + u'?', inc);
    }
    void colour(const QString& name, const QString& def, const QString& info = {}, const QString& hint = {}) {
        add(name, Kind::Colour, def, {}, {}, info.isEmpty() ? name : info, hint);
    }
    void text(const QString& name, const QString& def, const QString& reset = {}, const QString& info = {}) {
        add(name, Kind::Text, def, reset, {}, info.isEmpty() ? name : info);
    }
    void list(const QString& name, const QStringList& entries, const QString& def, const QString& info = {}) {
        add(name, Kind::List, def, {}, entries, info.isEmpty() ? name : info);
    }
    void check(const QString& name, bool def) {
        // Switch values are stored as "1" or "0", the only two that set() accepts for this kind.
        add(name, Kind::Check, def ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

// Lists every field of the four pages in display order. Each page gets its own TableBuilder
// appending to the same list. Reassigning group or rule moves the following fields to another
// group or key prefix. An empty group at the end of each page holds its trailing switches, always
// including "<page>.Medtag style-kode".
QList<CssBox::Field> makeTable() {
    QList<CssBox::Field> t;
    TableBuilder k{t, Page::Kontainer, QStringLiteral("Bokstype"), QStringLiteral("kontainer")};
    k.check(QStringLiteral("Bokstype"), false);
    k.list(QStringLiteral("box-sizing"), {mi, "border-box", "content-box", "initial", "inherit"},
           "border-box");
    k.list(QStringLiteral("display"),
           {mi,
            "inline",
            "block",
            "flex",
            "inline-block",
            "inline-flex",
            "inline-table",
            "list-item",
            "run-in",
            "table",
            "table-caption",
            "table-column-group",
            "table-header-group",
            "table-footer-group",
            "table-row-group",
            "table-cell",
            "table-column",
            "table-row",
            "none",
            "initial",
            "inherit"},
           "flex");
    k.group = QStringLiteral("Ramme");
    k.check(QStringLiteral("Ramme"), false);
    k.list(QStringLiteral("border-style"), borderStyles(), "solid");
    // The third argument is the reset value used by reset(); a field with an empty reset is left
    // alone there.
    k.num(QStringLiteral("border-width"), "1", "1");
    k.numInc(QStringLiteral("border-radius"), "7", true, "7");
    k.colour(QStringLiteral("border-color"), "#000000");
    k.group = QStringLiteral("Boksskygge");
    k.check(QStringLiteral("Boksskygge"), true);
    // The shadow offsets default to "4" but reset to "0".
    k.num(QStringLiteral("h-shadow"), "4", "0", "box-shadow");
    k.num(QStringLiteral("v-shadow"), "4", "0", "box-shadow");
    k.numInc(QStringLiteral("blur"), "8", true, "8", "box-shadow");
    k.colour(QStringLiteral("shadow-color-1"), "#000000", "box-shadow",
             tr("Skyggefarve / Mørk skyggefarve som anvendes ved Inset og Outset bokse"));
    k.colour(QStringLiteral("shadow-color-2"), "#000000", "box-shadow",
             tr("Lys skyggefarve anvendes ved Inset og Outset bokse"));
    k.list(QStringLiteral("shadow-type"), {"Normal skygge", "Inset boks", "Outset boks"}, "Normal skygge",
           "box-shadow");
    k.group = QStringLiteral("Baggrundsfarve");
    k.check(QStringLiteral("Baggrundsfarve"), false);
    k.colour(QStringLiteral("background-color"), "#FFFFFF");
    k.group = QStringLiteral("Position");
    k.check(QStringLiteral("Position"), false);
    k.list(QStringLiteral("position"), {mi, "static", "absolute", "fixed", "relative", "initial", "inherit"},
           mi);
    for (const char* p : {"width", "height", "top", "left"})
        k.numInc(QString::fromLatin1(p), "0", false, "0");
    k.group = QStringLiteral("Margin og padding");
    k.check(QStringLiteral("Margin og padding"), true);
    k.check(QStringLiteral("Medtag margin"), true);
    for (const char* s : {"top", "right", "bottom", "left"})
        k.num(QStringLiteral("margin-") + QString::fromLatin1(s), "2", s[0] == 't' ? "=" : "", "margin");
    k.check(QStringLiteral("Medtag padding"), true);
    for (const char* s : {"top", "right", "bottom", "left"})
        k.num(QStringLiteral("padding-") + QString::fromLatin1(s), "2", s[0] == 't' ? "=" : "", "padding");
    k.group = QStringLiteral("Tekst");
    k.check(QStringLiteral("Tekst"), false);
    k.colour(QStringLiteral("color"), "#000000");
    k.check(QStringLiteral("text-align: justify"), false);
    k.check(QStringLiteral("text-justify: distribute"), false);
    k.numInc(QStringLiteral("font-size"), "14", false, "14");
    k.group = QString();
    // The class name, used only when "Medtag class-name" is on and not in previews; a Text field,
    // so set() stores it unchecked.
    k.text(QStringLiteral("name"), "kontainer", {}, QStringLiteral("-"));
    k.check(QStringLiteral("Medtag class-name"), false);
    k.check(QStringLiteral("Medtag style-kode"), false);

    TableBuilder r{t, Page::Rulletekst, QStringLiteral("div.rulleBoks"), QStringLiteral("rulleBoks")};
    r.num(QStringLiteral("width"), "400", "400");
    r.num(QStringLiteral("margin"), "2", "2");
    r.num(QStringLiteral("padding-top"), "5", "5");
    r.num(QStringLiteral("padding-bottom"), "5", "5");
    r.colour(QStringLiteral("background-color"), "#FFFFFF");
    r.check(QStringLiteral("Medtag border fra kontainer"), false);
    r.check(QStringLiteral("Medtag skygge fra kontainer"), false);
    r.group = QStringLiteral("div.rulleElement");
    // From here keys start with "rulleElement." although the fields stay on the Rulletekst page.
    r.rule = QStringLiteral("rulleElement");
    r.num(QStringLiteral("width"), "220", "220");
    r.num(QStringLiteral("font-size"), "14", "16");
    r.colour(QStringLiteral("color"), "#0000FF");
    r.num(QStringLiteral("padding"), "4", "4");
    r.colour(QStringLiteral("background-color"), "#FFFFFF");
    r.list(QStringLiteral("border-style"), borderStyles(), "solid");
    r.num(QStringLiteral("border-width"), "1", "1");
    r.colour(QStringLiteral("border-color"), "#000000");
    r.numInc(QStringLiteral("border-radius"), "7", false, "7");
    r.check(QStringLiteral("Medtag skygge fra kontainer"), false);
    r.num(QStringLiteral("animation-duration"), "16", "16");
    r.num(QStringLiteral("animation-iteration-count"), "0", "0");
    r.list(QStringLiteral("animation-timing-function"), timing(), "linear");
    r.group = QStringLiteral("@keyframes moveTekst");
    r.rule = QStringLiteral("moveTekst");
    // Keyframe bodies are free text written straight after "0%" and "100%", so they must carry
    // their own braces.
    r.text(QStringLiteral("0%"), "{left: 400px;}", "{left: 400px;}", "@keyframes");
    r.text(QStringLiteral("100%"), "{left: -220px;}", "{left: -220px;}", "@keyframes");
    r.group = QString();
    // Each page's style switch lives under its page key, such as "rulletekst.Medtag style-kode",
    // the key that build() hands to styled().
    r.rule = QStringLiteral("rulletekst");
    r.check(QStringLiteral("Medtag style-kode"), false);

    TableBuilder s{t, Page::Starwars, QStringLiteral("div#animationBox"), QStringLiteral("animationBox")};
    s.num(QStringLiteral("width"), "150", "150");
    s.num(QStringLiteral("height"), "150", "150");
    s.num(QStringLiteral("margin-left"), "20", "20");
    s.num(QStringLiteral("perspective"), "300", "300");
    s.num(QStringLiteral("perspective-origin-x"), "65", "65", "perspective-origin");
    s.num(QStringLiteral("perspective-origin-y"), "7", "7", "perspective-origin");
    s.group = QStringLiteral("div#animationBox div.boks");
    s.rule = QStringLiteral("boks");
    s.num(QStringLiteral("width"), "208", "208");
    s.num(QStringLiteral("height"), "150", "150");
    s.text(QStringLiteral("border-top"), "4px solid black", "4px solid black");
    s.text(QStringLiteral("border-right"), "4px solid gray", "4px solid gray");
    s.text(QStringLiteral("border-bottom"), "12px solid silver", "12px solid silver");
    s.text(QStringLiteral("border-left"), "4px solid gray", "4px solid gray");
    s.num(QStringLiteral("padding"), "4", "4");
    s.colour(QStringLiteral("background-color"), "#224466");
    s.check(QStringLiteral("Medtag skygge fra kontainer"), false);
    s.text(QStringLiteral("transform"), "rotateX(35deg)", "rotateX(35deg)");
    s.group = QStringLiteral("div#animationBox div.boks div.rul");
    s.rule = QStringLiteral("rul");
    s.num(QStringLiteral("font-size"), "20", "20");
    s.colour(QStringLiteral("color"), "#FFFFFF");
    s.text(QStringLiteral("text-align"), "center", "center");
    s.num(QStringLiteral("animation-duration"), "12", "12");
    s.num(QStringLiteral("animation-iteration-count"), "0", "0");
    s.list(QStringLiteral("animation-timing-function"), timing(), "linear");
    s.group = QStringLiteral("@keyframes rulTekst");
    s.rule = QStringLiteral("rulTekst");
    s.text(QStringLiteral("0%"), "{top: 140px;}", "{top: 140px;}", "@keyframes");
    s.text(QStringLiteral("100%"), "{top: -160px;}", "{top: -160px;}", "@keyframes");
    s.group = QString();
    s.rule = QStringLiteral("starwars");
    s.check(QStringLiteral("Medtag style-kode"), false);

    TableBuilder a{t, Page::Artikelkolonne, QStringLiteral("div.kolonneKontainer"),
                   QStringLiteral("kolonneKontainer")};
    a.numInc(QStringLiteral("column-width"), "200", false, "200");
    a.numInc(QStringLiteral("column-count"), "2", true, "2");
    a.numInc(QStringLiteral("column-gap"), "12", true, "12");
    a.list(QStringLiteral("column-fill"), {mi, "balance", "auto", "initial", "inherit"}, mi);
    a.list(QStringLiteral("column-rule-style"), borderStyles(), "solid");
    a.colour(QStringLiteral("column-rule-color"), "#C0C0C0");
    a.numInc(QStringLiteral("column-rule-width"), "2", true, "2");
    // These four switches pull ramme, box shadow, background and margin/padding from the kontainer
    // fields into div.kolonneKontainer.
    for (const char* b : {"Medtag margin og padding fra kontainer", "Medtag ramme fra kontainer",
                          "Medtag boksskygge fra kontainer", "Medtag baggrundsfarve fra kontainer"})
        a.check(QString::fromUtf8(b), false);
    a.group = QStringLiteral("div.kolonneOverskrift");
    a.rule = QStringLiteral("kolonneOverskrift");
    a.numInc(QStringLiteral("font-size"), "16", true, "16");
    a.list(QStringLiteral("font-weight"), weights(), "bold");
    a.colour(QStringLiteral("color"), "#000080");
    a.list(QStringLiteral("text-align"), {mi, "left", "right", "center", "justify", "initial", "inherit"},
           "center");
    a.numInc(QStringLiteral("margin-bottom"), "6", true, "6");
    a.list(QStringLiteral("border-style"), borderStyles(), "none");
    a.check(QStringLiteral("Indfør kun border-bottom"), true);
    a.numInc(QStringLiteral("border-width"), "1", true, "1");
    a.colour(QStringLiteral("border-color"), "#000000");
    a.numInc(QStringLiteral("border-radius"), "7", false, "7");
    a.colour(QStringLiteral("background-color"), "#FFFFFF");
    // A "?" switch with no number of its own; when on, artikel() writes "column-span: all;".
    a.check(QStringLiteral("column-span?"), true);
    a.group = QStringLiteral("div.artikelIndhold");
    a.rule = QStringLiteral("artikelIndhold");
    a.list(QStringLiteral("font-style"), {mi, "normal", "italic", "oblique", "initial", "inherit"}, mi);
    a.list(QStringLiteral("font-weight"), weights(), mi);
    a.check(QStringLiteral("text-align: justify"), false);
    a.check(QStringLiteral("text-justify: distribute"), false);
    a.numInc(QStringLiteral("font-size"), "14", false, "14");
    a.colour(QStringLiteral("color"), "#000000");
    // Without this switch artikelIndhold's colour is never written, whatever its value.
    a.check(QStringLiteral("color?"), false);
    a.group = QString();
    a.rule = QStringLiteral("artikelkolonne");
    a.check(QStringLiteral("Medtag style-kode"), false);
    return t;
}

// Also true for an empty string, so set() accepts "" for a Number field. Signs, blanks and decimal
// points are refused.
bool digitsOnly(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A shadow offset as a 32-bit whole number (digits only, so only empty or too large fails).
bool shadowNumber(const QString& s, qint64& out) {
    // At most 10 digits keeps toLongLong inside qint64, and the 32-bit limit is then checked:
    // "2147483647" passes, "2147483648" fails.
    if (s.isEmpty() || s.size() > 10 || !digitsOnly(s))
        return false;
    out = s.toLongLong();
    return out <= 2147483647;
}

} // namespace

CssBox::CssBox() {
    // Fills m_values with the table default of every key, so each field has a value from the
    // start.
    restoreDefaults();
}

const QList<CssBox::Field>& CssBox::fields() {
    // Built on first use and shared by every box. field() stores positions into it, so the table
    // must not change after it is built.
    static const QList<Field> table = makeTable();
    return table;
}

const CssBox::Field* CssBox::field(const QString& key) {
    // A key-to-position index built once. For a duplicate key, insert keeps the later position.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (int i = 0; i < fields().size(); ++i)
            h.insert(fields().at(i).key, i);
        return h;
    }();
    const auto it = index.constFind(key);
    // An unknown key gives null, which set() treats as a refusal and reset() as nothing to do.
    return it == index.constEnd() ? nullptr : &fields().at(*it);
}

QString CssBox::pageKey(Page page) {
    switch (page) {
    case Page::Kontainer:
        return QStringLiteral("kontainer");
    case Page::Rulletekst:
        return QStringLiteral("rulletekst");
    case Page::Starwars:
        return QStringLiteral("starwars");
    case Page::Artikelkolonne:
        return QStringLiteral("artikelkolonne");
    }
    return {};
}

QString CssBox::pageCaption(Page page) {
    switch (page) {
    case Page::Kontainer:
        return tr("Kontainer");
    case Page::Rulletekst:
        return tr("Rulletekst");
    case Page::Starwars:
        return tr("Starwars rulletekst");
    case Page::Artikelkolonne:
        return tr("Artikelkolonne");
    }
    return {};
}

// Must agree with the length of exampleHints() and with example(), which refuses n outside
// 1..count and indexes tables of 9 and 4 rows.
int CssBox::exampleCount(Page page) {
    switch (page) {
    case Page::Kontainer:
        return 6;
    case Page::Rulletekst:
        return 9;
    case Page::Starwars:
    case Page::Artikelkolonne:
        return 4;
    }
    return 0;
}

// One hint per example, in the order example() numbers them from 1.
QStringList CssBox::exampleHints(Page page) {
    switch (page) {
    case Page::Kontainer:
        return {tr("Simpel tekstboks"),
                tr("Simpel tekstboks med ramme"),
                tr("Simpel tekstboks med skygge"),
                tr("Simpel tekstboks med tekst definitioner"),
                tr("Simpel tekstboks med positionsbestemmelse"),
                tr("Simpel tekstboks med bokstype")};
    case Page::Rulletekst:
        return {tr("Rulletekst uden ramme"),
                tr("Rulletekst med ramme om teksten"),
                tr("Rulletekst med skygge under teksten"),
                tr("Rulletekst med ramme om boksen"),
                tr("Rulletekst på grøn baggrund"),
                tr("Rulletekst med skygge om boksen"),
                tr("Rulletekst med dobbelt ramme"),
                tr("Rulletekst med dobbelt ramme og skygge"),
                tr("Rulletekst med indsat ramme og skygge")};
    case Page::Starwars:
        return {tr("Starwars rulletekst"), tr("Starwars rulletekst med skygge"),
                tr("Starwars rulletekst drejet om Y-aksen"), tr("Starwars rulletekst uden drejning")};
    case Page::Artikelkolonne:
        return {tr("Artikel i spalter"), tr("Artikel med streg under overskriften"),
                tr("Artikel med ramme og skygge"), tr("Artikel med baggrundsfarve")};
    }
    return {};
}

// The name of the file writePreview() writes into the chosen folder.
QString CssBox::previewFileName(Page page) {
    switch (page) {
    case Page::Kontainer:
        return QStringLiteral("cssDesign.css");
    case Page::Rulletekst:
        return QStringLiteral("cssDesignRul.css");
    case Page::Starwars:
        return QStringLiteral("cssStarwars.css");
    case Page::Artikelkolonne:
        return QStringLiteral("cssArtikelKolonne.css");
    }
    return {};
}

// Only names are returned here and in previewPage(); no code in this file reads them.
QString CssBox::previewEntry(Page page) {
    switch (page) {
    case Page::Kontainer:
        return QStringLiteral("CSS kontainer");
    case Page::Rulletekst:
        return QStringLiteral("CSS rulletekst");
    case Page::Starwars:
        return QStringLiteral("CSS Starwars");
    case Page::Artikelkolonne:
        return QStringLiteral("CSS Artikel");
    }
    return {};
}

QString CssBox::previewPage(Page page) {
    switch (page) {
    case Page::Kontainer:
        return QStringLiteral("css-kontainer.html");
    case Page::Rulletekst:
        return QStringLiteral("css-rulletekst.html");
    case Page::Starwars:
        return QStringLiteral("css-starwars.html");
    case Page::Artikelkolonne:
        return QStringLiteral("css-artikel.html");
    }
    return {};
}

QString CssBox::nothingText() {
    return tr("Der er ikke noget at udskrive!");
}

QString CssBox::shadowNumberText() {
    return tr("Skyggens forskydning skal være et helt tal.");
}

// Checks v by the field's kind before storing it. Numbers must be digits only (empty allowed),
// colours are cleaned rather than refused, list values must equal an entry exactly, switches must
// be "0" or "1", and texts are stored as they are. An unknown key or a refused value returns false
// and keeps the old value.
bool CssBox::set(const QString& key, const QString& v) {
    const Field* f = field(key);
    if (!f)
        return false;
    switch (f->kind) {
    case Kind::Number:
        if (!digitsOnly(v))
            return false;
        put(key, v);
        return true;
    case Kind::Colour:
        // Uses ColorRule's default prefix rule, so "#12ab" is stored as "#12AB"; an incomplete
        // colour is stored too.
        put(key, ColorRule::clean(v));
        return true;
    case Kind::Text:
        put(key, v);
        return true;
    case Kind::List:
        if (!f->entries.contains(v))
            return false;
        put(key, v);
        return true;
    case Kind::Check:
        if (v != QLatin1String("0") && v != QLatin1String("1"))
            return false;
        put(key, v);
        return true;
    }
    return false;
}

void CssBox::restoreDefaults() {
    // insert overwrites, so every key on all four pages, switches included, goes back to its
    // default.
    for (const Field& f : fields())
        m_values.insert(f.key, f.defaultValue);
}

// Puts the field's reset value back; fields without one are untouched. The "=" reset instead
// copies the current top value to the other sides. Resetting a kontainer width, height, top or
// left also turns off its "?" switch.
void CssBox::reset(const QString& key) {
    const Field* f = field(key);
    if (!f || f->reset.isEmpty())
        return;
    if (f->reset == QLatin1String("=")) {
        // The margin and padding buttons copy the top value round; a top of 0 leaves the group out.
        const bool margin = key.startsWith(QLatin1String("kontainer.margin"));
        const QString base =
            margin ? QStringLiteral("kontainer.margin-") : QStringLiteral("kontainer.padding-");
        const QString top = value(base + QStringLiteral("top"));
        for (const char* s : {"right", "bottom", "left"})
            put(base + QString::fromLatin1(s), top);
        // A top of "0" switches that side group off, so valgte() and marginPadding() leave it out;
        // "00" does not count.
        if (top == QLatin1String("0"))
            on(margin ? QStringLiteral("kontainer.Medtag margin")
                      : QStringLiteral("kontainer.Medtag padding"),
               false);
        return;
    }
    put(key, f->reset);
    // Only width, height, top and left match here. kontainer.font-size and border-radius also have
    // "?" twins but keep their switch.
    if (f->page == Page::Kontainer && field(key + u'?') &&
        (key.endsWith(QLatin1String(".width")) || key.endsWith(QLatin1String(".height")) ||
         key.endsWith(QLatin1String(".top")) || key.endsWith(QLatin1String(".left"))))
        on(key + u'?', false);
}

// ---- Kontainer groups ----

QStringList CssBox::bokstype() const {
    // Each list left at "Medtag ikke" is skipped, so both at it give an empty list, which build()
    // reports as nothing to write.
    QStringList l;
    if (value("kontainer.box-sizing") != mi)
        l << QStringLiteral("box-sizing: ") + value("kontainer.box-sizing") + u';';
    if (value("kontainer.display") != mi)
        l << QStringLiteral("display: ") + value("kontainer.display") + u';';
    return l;
}

QStringList CssBox::ramme() const {
    // The border shorthand only when the style is not "none": width through px(), then style and
    // colour. border-radius has its own switch.
    QStringList l;
    if (value("kontainer.border-style") != QLatin1String("none"))
        l << QStringLiteral("border: ") + px("kontainer.border-width") + u' ' +
                 value("kontainer.border-style") + u' ' + value("kontainer.border-color") + u';';
    if (isOn("kontainer.border-radius?"))
        l << QStringLiteral("border-radius: ") + px("kontainer.border-radius") + u';';
    return l;
}

// Both offsets must pass shadowNumber, else false with line untouched; callers then report
// shadowNumberText(). A normal shadow is one "h v [blur] colour1". Inset and Outset add a second
// shadow with negated offsets and colour 2: offsets 4 and 4 as Outset give "4px 4px … c1,-4px -4px
// … c2".
bool CssBox::skygge(QString& line) const {
    qint64 h = 0, v = 0;
    if (!shadowNumber(value("kontainer.h-shadow"), h) || !shadowNumber(value("kontainer.v-shadow"), v))
        return false;
    // Blur is included only while its switch is on and keeps a trailing blank so the colour
    // follows after one space.
    const QString blur = isOn("kontainer.blur?") ? px("kontainer.blur") + u' ' : QString();
    const QString a = QString::number(h) + QStringLiteral("px ") + QString::number(v) +
                      QStringLiteral("px ") + blur + value("kontainer.shadow-color-1");
    const QString b = QString::number(-h) + QStringLiteral("px ") + QString::number(-v) +
                      QStringLiteral("px ") + blur + value("kontainer.shadow-color-2");
    const QString type = value("kontainer.shadow-type");
    QString s = a;
    if (type == QLatin1String("Inset boks"))
        s = a + QStringLiteral(" inset,") + b + QStringLiteral(" inset");
    else if (type == QLatin1String("Outset boks"))
        s = a + u',' + b;
    line = QStringLiteral("box-shadow: ") + s + u';';
    return true;
}

// Always one line. Callers decide by their own switches whether it is used.
QStringList CssBox::baggrund() const {
    return {QStringLiteral("background-color: ") + value("kontainer.background-color") + u';'};
}

// position is written unless it is "Medtag ikke"; each of width, height, top and left only with
// its "?" switch on.
QStringList CssBox::position() const {
    QStringList l;
    if (value("kontainer.position") != mi)
        l << QStringLiteral("position: ") + value("kontainer.position") + u';';
    for (const char* p : {"width", "height", "top", "left"}) {
        const QString key = QStringLiteral("kontainer.") + QString::fromLatin1(p);
        if (isOn(key + u'?'))
            l << QString::fromLatin1(p) + QStringLiteral(": ") + px(key) + u';';
    }
    return l;
}

// Each group is written only with its Medtag switch on, always as all four sides in CSS order top,
// right, bottom, left.
QStringList CssBox::marginPadding() const {
    QStringList l;
    for (const char* g : {"margin", "padding"}) {
        const QString name = QString::fromLatin1(g);
        if (!isOn(QStringLiteral("kontainer.Medtag ") + name))
            continue;
        const QString base = QStringLiteral("kontainer.") + name + u'-';
        l << name + QStringLiteral(": ") + px(base + "top") + u' ' + px(base + "right") + u' ' +
                 px(base + "bottom") + u' ' + px(base + "left") + u';';
    }
    return l;
}

// color is always written; the other three need their switches.
QStringList CssBox::tekst() const {
    QStringList l;
    if (isOn("kontainer.text-align: justify"))
        l << QStringLiteral("text-align: justify;");
    if (isOn("kontainer.text-justify: distribute"))
        l << QStringLiteral("text-justify: distribute;");
    if (isOn("kontainer.font-size?"))
        l << QStringLiteral("font-size: ") + px("kontainer.font-size") + u';';
    l << QStringLiteral("color: ") + value("kontainer.color") + u';';
    return l;
}

// Joins every switched-on kontainer group in a fixed order, optionally inside a class rule and a
// <style> element. For the preview the class is always ".kontainer{" and no <style> is written,
// whatever the switches say. Returns false only when the shadow group is on and its offsets fail;
// out may already hold lines then.
bool CssBox::valgte(QStringList& out, bool preview) const {
    const bool style = !preview && isOn("kontainer.Medtag style-kode");
    const bool cls = preview || isOn("kontainer.Medtag class-name");
    if (style)
        out << QStringLiteral("<style type=\"text/css\">");
    if (cls)
        out << u'.' + (preview ? QStringLiteral("kontainer") : value("kontainer.name")) + u'{';
    if (isOn("kontainer.Bokstype"))
        out << bokstype();
    if (isOn("kontainer.Ramme"))
        out << ramme();
    if (isOn("kontainer.Boksskygge")) {
        QString line;
        // Stops at once. build() clears the lines; writePreview() writes nothing.
        if (!skygge(line))
            return false;
        out << line;
    }
    if (isOn("kontainer.Baggrundsfarve"))
        out << baggrund();
    if (isOn("kontainer.Position"))
        out << position();
    if (isOn("kontainer.Margin og padding"))
        out << marginPadding();
    if (isOn("kontainer.Tekst"))
        out << tekst();
    if (cls)
        out << QStringLiteral("}");
    if (style)
        out << QStringLiteral("</style>");
    return true;
}

namespace {
// An iteration count of "0" means infinite: "0" gives "animation-iteration-count: infinite;", "3"
// gives "…: 3;".
QString countLine(const QString& count) {
    return QStringLiteral("animation-iteration-count: ") +
           (count == QLatin1String("0") ? QStringLiteral("infinite") : count) + u';';
}
} // namespace

// Writes div.rulleBoks, div.rulleElement and the moveTekst keyframes. The kontainer shadow is
// computed once, up front, when either element borrows it, so a bad offset fails before any line
// is added. The same shadow line goes into each element that borrows it.
bool CssBox::rulletekst(QStringList& o) const {
    QString shadow;
    const bool needShadow =
        isOn("rulleBoks.Medtag skygge fra kontainer") || isOn("rulleElement.Medtag skygge fra kontainer");
    if (needShadow && !skygge(shadow))
        return false;
    o << QStringLiteral("div.rulleBoks{") << QStringLiteral("width: ") + px("rulleBoks.width") + u';'
      << QStringLiteral("margin: ") + px("rulleBoks.margin") + u';'
      << QStringLiteral("padding-top: ") + px("rulleBoks.padding-top") + u';'
      << QStringLiteral("padding-bottom: ") + px("rulleBoks.padding-bottom") + u';'
      << QStringLiteral("background-color: ") + value("rulleBoks.background-color") + u';';
    // The box borrows the kontainer border group whole, including border-radius when its switch is
    // on.
    if (isOn("rulleBoks.Medtag border fra kontainer"))
        o << ramme();
    if (isOn("rulleBoks.Medtag skygge fra kontainer"))
        o << shadow;
    o << QStringLiteral("overflow: hidden;") << QStringLiteral("}");
    o << QStringLiteral("div.rulleElement{") << QStringLiteral("position: relative;")
      << QStringLiteral("animation-name: moveTekst;")
      << QStringLiteral("width: ") + px("rulleElement.width") + u';'
      << QStringLiteral("font-size: ") + px("rulleElement.font-size") + u';'
      << QStringLiteral("color: ") + value("rulleElement.color") + u';'
      << QStringLiteral("padding: ") + px("rulleElement.padding") + u';'
      << QStringLiteral("background-color: ") + value("rulleElement.background-color") + u';';
    // The element's own border, left out with style "none"; it is independent of the kontainer
    // border.
    if (value("rulleElement.border-style") != QLatin1String("none"))
        o << QStringLiteral("border: ") + px("rulleElement.border-width") + u' ' +
                 value("rulleElement.border-style") + u' ' + value("rulleElement.border-color") + u';';
    if (isOn("rulleElement.border-radius?"))
        o << QStringLiteral("border-radius: ") + px("rulleElement.border-radius") + u';';
    if (isOn("rulleElement.Medtag skygge fra kontainer"))
        o << shadow;
    o << QStringLiteral("animation-duration: ") + value("rulleElement.animation-duration") +
             QStringLiteral("s;")
      << countLine(value("rulleElement.animation-iteration-count"))
      << QStringLiteral("animation-timing-function: ") + value("rulleElement.animation-timing-function") +
             u';'
      << QStringLiteral("}");
    // Keyframe texts follow their percentages directly, such as "0%{left: 400px;}".
    o << QStringLiteral("@keyframes moveTekst{") << QStringLiteral("0%") + value("moveTekst.0%")
      << QStringLiteral("100%") + value("moveTekst.100%") << QStringLiteral("}");
    return true;
}

// Writes the outer perspective box, the div.boks with four free-text borders and a transform, the
// scrolling div.rul, and the rulTekst keyframes. Only div.boks can borrow the kontainer shadow,
// which is checked before any output.
bool CssBox::starwars(QStringList& o) const {
    QString shadow;
    if (isOn("boks.Medtag skygge fra kontainer") && !skygge(shadow))
        return false;
    o << QStringLiteral("div#animationBox{") << QStringLiteral("width: ") + px("animationBox.width") + u';'
      << QStringLiteral("height: ") + px("animationBox.height") + u';'
      << QStringLiteral("margin-left: ") + px("animationBox.margin-left") + u';'
      << QStringLiteral("perspective: ") + px("animationBox.perspective") + u';'
      << QStringLiteral("perspective-origin: ") + value("animationBox.perspective-origin-x") +
             QStringLiteral("% ") + value("animationBox.perspective-origin-y") + QStringLiteral("%;")
      << QStringLiteral("}");
    o << QStringLiteral("div#animationBox div.boks{") << QStringLiteral("width: ") + px("boks.width") + u';'
      << QStringLiteral("height: ") + px("boks.height") + u';';
    for (const char* side : {"border-top", "border-right", "border-bottom", "border-left"})
        o << QString::fromLatin1(side) + QStringLiteral(": ") +
                 value(QStringLiteral("boks.") + QString::fromLatin1(side)) + u';';
    o << QStringLiteral("padding: ") + px("boks.padding") + u';'
      << QStringLiteral("background-color: ") + value("boks.background-color") + u';';
    if (isOn("boks.Medtag skygge fra kontainer"))
        o << shadow;
    o << QStringLiteral("transform: ") + value("boks.transform") + u';' << QStringLiteral("overflow: hidden")
      << QStringLiteral("}");
    o << QStringLiteral("div#animationBox div.boks div.rul{") << QStringLiteral("position: relative;")
      << QStringLiteral("font-size: ") + px("rul.font-size") + u';'
      << QStringLiteral("color: ") + value("rul.color") + u';'
      << QStringLiteral("text-align: ") + value("rul.text-align") + u';'
      << QStringLiteral("animation-name: rulTekst;")
      << QStringLiteral("animation-duration: ") + value("rul.animation-duration") + QStringLiteral("s;")
      << countLine(value("rul.animation-iteration-count"))
      << QStringLiteral("animation-timing-function: ") + value("rul.animation-timing-function") + u';'
      << QStringLiteral("}");
    o << QStringLiteral("@keyframes rulTekst{") << QStringLiteral("0%") + value("rulTekst.0%")
      << QStringLiteral("100%") + value("rulTekst.100%") << QStringLiteral("}");
    return true;
}

// Writes div.kolonneKontainer, div.kolonneOverskrift and div.artikelIndhold. The container can
// borrow the kontainer border, shadow, background and margin/padding as they currently stand on
// the Kontainer page. A bad shadow fails before any line is added.
bool CssBox::artikel(QStringList& o) const {
    QString shadow;
    if (isOn("kolonneKontainer.Medtag boksskygge fra kontainer") && !skygge(shadow))
        return false;
    const QString kk = QStringLiteral("kolonneKontainer.");
    o << QStringLiteral("div.kolonneKontainer{");
    if (isOn(kk + "column-width?"))
        o << QStringLiteral("column-width: ") + px(kk + "column-width") + u';';
    if (isOn(kk + "column-count?"))
        o << QStringLiteral("column-count: ") + value(kk + "column-count") + u';';
    if (isOn(kk + "column-gap?"))
        o << QStringLiteral("column-gap: ") + px(kk + "column-gap") + u';';
    if (value(kk + "column-fill") != mi)
        o << QStringLiteral("column-fill: ") + value(kk + "column-fill") + u';';
    // The rule colour is written even when the rule style is left out.
    if (value(kk + "column-rule-style") != QLatin1String("none"))
        o << QStringLiteral("column-rule-style: ") + value(kk + "column-rule-style") + u';';
    o << QStringLiteral("column-rule-color: ") + value(kk + "column-rule-color") + u';';
    if (isOn(kk + "column-rule-width?"))
        o << QStringLiteral("column-rule-width: ") + px(kk + "column-rule-width") + u';';
    if (isOn(kk + "Medtag ramme fra kontainer"))
        o << ramme();
    if (isOn(kk + "Medtag boksskygge fra kontainer"))
        o << shadow;
    if (isOn(kk + "Medtag baggrundsfarve fra kontainer"))
        o << baggrund();
    if (isOn(kk + "Medtag margin og padding fra kontainer"))
        o << marginPadding();
    o << QStringLiteral("}");

    const QString h = QStringLiteral("kolonneOverskrift.");
    o << QStringLiteral("div.kolonneOverskrift{");
    if (isOn(h + "font-size?"))
        o << QStringLiteral("font-size: ") + px(h + "font-size") + u';';
    if (value(h + "font-weight") != mi)
        o << QStringLiteral("font-weight: ") + value(h + "font-weight") + u';';
    o << QStringLiteral("color: ") + value(h + "color") + u';';
    if (value(h + "text-align") != mi)
        o << QStringLiteral("text-align: ") + value(h + "text-align") + u';';
    if (isOn(h + "margin-bottom?"))
        o << QStringLiteral("margin-bottom: ") + px(h + "margin-bottom") + u';';
    if (value(h + "border-style") != QLatin1String("none")) {
        // With "Indfør kun border-bottom" on, style, colour and width become border-bottom-*, else
        // border-*: style solid gives "border-bottom-style: solid;".
        const QString pre = isOn(h + "Indfør kun border-bottom") ? QStringLiteral("border-bottom-")
                                                                 : QStringLiteral("border-");
        o << pre + QStringLiteral("style: ") + value(h + "border-style") + u';'
          << pre + QStringLiteral("color: ") + value(h + "border-color") + u';';
        if (isOn(h + "border-width?"))
            o << pre + QStringLiteral("width: ") + px(h + "border-width") + u';';
    }
    if (isOn(h + "border-radius?"))
        o << QStringLiteral("border-radius: ") + px(h + "border-radius") + u';';
    o << QStringLiteral("background-color: ") + value(h + "background-color") + u';';
    if (isOn(h + "column-span?"))
        o << QStringLiteral("column-span: all;");
    o << QStringLiteral("}");

    const QString c = QStringLiteral("artikelIndhold.");
    o << QStringLiteral("div.artikelIndhold{");
    if (value(c + "font-style") != mi)
        o << QStringLiteral("font-style: ") + value(c + "font-style") + u';';
    if (value(c + "font-weight") != mi)
        o << QStringLiteral("font-weight: ") + value(c + "font-weight") + u';';
    if (isOn(c + "text-align: justify"))
        o << QStringLiteral("text-align: justify;");
    if (isOn(c + "text-justify: distribute"))
        o << QStringLiteral("text-justify: distribute;");
    if (isOn(c + "font-size?"))
        o << QStringLiteral("font-size: ") + px(c + "font-size") + u';';
    if (isOn(c + "color?"))
        o << QStringLiteral("color: ") + value(c + "color") + u';';
    o << QStringLiteral("}");
    return true;
}

// Turns a command into either lines to insert or a message to show. A failed shadow clears any
// lines and sets shadowNumberText(). lastWithoutBreak asks write() to leave the final line without
// a line break.
CssBox::Output CssBox::build(Command command) const {
    Output out;
    // Runs after the body has appended its lines, so it must clear them on failure.
    auto shadowed = [&](bool ok) {
        if (!ok) {
            out.lines.clear();
            out.message = shadowNumberText();
        }
    };
    // Wraps a page body in <style> … </style> when that page's style switch is on. The closing tag
    // is added even after a failed body, but shadowed() then clears everything.
    auto styled = [&](const char* styleKey, bool (CssBox::*body)(QStringList&) const) {
        const bool style = isOn(styleKey);
        if (style)
            out.lines << QStringLiteral("<style type=\"text/css\">");
        const bool ok = (this->*body)(out.lines);
        if (style) {
            out.lines << QStringLiteral("</style>");
            // A wrapped page ends with a line break after </style>, unlike Valgte.
            out.lastWithoutBreak = false;
        }
        shadowed(ok);
    };
    switch (command) {
    case Command::Bokstype:
        out.lines = bokstype();
        if (out.lines.isEmpty())
            out.message = nothingText();
        break;
    case Command::Ramme:
        out.lines = ramme();
        break;
    case Command::Boksskygge: {
        QString line;
        shadowed(skygge(line));
        // Only a passing shadow adds its one line.
        if (out.message.isEmpty())
            out.lines << line;
        break;
    }
    case Command::Baggrundsfarve:
        out.lines = baggrund();
        break;
    case Command::Position:
        // position() would return an empty list in exactly this case, so the nothing-to-write
        // message is shown instead.
        if (value("kontainer.position") == mi && !isOn("kontainer.width?") && !isOn("kontainer.height?") &&
            !isOn("kontainer.top?") && !isOn("kontainer.left?"))
            out.message = nothingText();
        else
            out.lines = position();
        break;
    case Command::MarginOgPadding:
        if (!isOn("kontainer.Medtag margin") && !isOn("kontainer.Medtag padding"))
            out.message = nothingText();
        else
            out.lines = marginPadding();
        break;
    case Command::Tekstegenskaber:
        // tekst() always holds at least the colour line, so no empty check is needed.
        out.lines = tekst();
        break;
    case Command::Valgte:
        shadowed(valgte(out.lines, false));
        // Only Valgte with style code on ends without a break, its last line being "</style>".
        out.lastWithoutBreak = out.message.isEmpty() && isOn("kontainer.Medtag style-kode");
        break;
    case Command::Rulletekst:
        styled("rulletekst.Medtag style-kode", &CssBox::rulletekst);
        break;
    case Command::Starwars:
        styled("starwars.Medtag style-kode", &CssBox::starwars);
        break;
    case Command::Artikelkolonne:
        styled("artikelkolonne.Medtag style-kode", &CssBox::artikel);
        break;
    }
    return out;
}

// Returns the command's message, or empty. Without an editor or without lines nothing is inserted.
// All lines are inserted while a single UndoStep is alive; each gets a line break except the last
// when lastWithoutBreak is set.
QString CssBox::write(Command command, Tinfotag& taginf) const {
    const Output out = build(command);
    if (!out.message.isEmpty())
        return out.message;
    Editor* e = taginf.editor();
    if (!e || out.lines.isEmpty())
        return {};
    UndoStep step(*e);
    for (int i = 0; i < out.lines.size(); ++i)
        taginf.InsertLine(out.lines.at(i), !(out.lastWithoutBreak && i == out.lines.size() - 1), false,
                          false);
    e->setModified(true);
    return {};
}

// Runs the same bodies as build() without <style> wrappers; the Kontainer page uses valgte() in
// preview mode. On a bad shadow *message gets shadowNumberText(); the Kontainer page may leave a
// partial list.
bool CssBox::previewLines(Page page, QStringList& lines, QString* message) const {
    bool ok = true;
    switch (page) {
    case Page::Kontainer:
        ok = valgte(lines, true);
        break;
    case Page::Rulletekst:
        ok = rulletekst(lines);
        break;
    case Page::Starwars:
        ok = starwars(lines);
        break;
    case Page::Artikelkolonne:
        ok = artikel(lines);
        break;
    }
    if (!ok && message)
        *message = shadowNumberText();
    return ok;
}

QByteArray CssBox::previewBytes(const QStringList& lines) {
    QString text;
    // Every line ends in CR LF, and the text is encoded as Windows-1252.
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return TextFile::encode(text, TextFile::Encoding::Windows1252);
}

// Builds the lines first, so a bad shadow fails before any folder is touched. A missing folder is
// then created, and an existing path that is not a folder is refused. The file
// previewFileName(page) is written through TextFile::writeRegenerable, with error passed on.
bool CssBox::writePreview(Page page, const QString& folder, QString* error) const {
    QStringList lines;
    if (!previewLines(page, lines, error))
        return false;
    const QFileInfo dir(folder);
    if (!dir.isDir()) {
        if (dir.exists()) {
            if (error)
                *error = tr("\"%1\" er ikke en mappe.").arg(QDir::toNativeSeparators(folder));
            return false;
        }
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = tr("Mappen \"%1\" kan ikke oprettes.").arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    return TextFile::writeRegenerable(QDir(folder).filePath(previewFileName(page)), previewBytes(lines),
                                      error);
}

// ---- Example buttons ----

void CssBox::pageDefaults(Page page, bool onlyNumbersAndTexts) {
    // Puts table defaults back on one page but never on its style switch. With onlyNumbersAndTexts
    // only Number and Text fields and the timing list are reset, so switches and other lists keep
    // the user's choices.
    for (const Field& f : fields()) {
        if (f.page != page || f.key.endsWith(QLatin1String("Medtag style-kode")))
            continue;
        const bool numText = f.kind == Kind::Number || f.kind == Kind::Text ||
                             f.key.endsWith(QLatin1String("animation-timing-function"));
        if (!onlyNumbersAndTexts || numText)
            put(f.key, f.defaultValue);
    }
}

// Sets a solid black border, width 1, radius 7 and on. It does not turn on the Ramme group switch,
// since other pages borrow these fields through their own switches.
void CssBox::kontainerBorder() {
    put("kontainer.border-style", "solid");
    put("kontainer.border-width", "1");
    put("kontainer.border-color", "#000000");
    on("kontainer.border-radius?", true);
    put("kontainer.border-radius", "7");
}

// Overwrites every kontainer shadow field through put(), not set(), so set()'s checks do not
// apply.
void CssBox::kontainerShadow(const QString& type, const QString& h, const QString& v, bool blurOn,
                             const QString& blur, const QString& c1, const QString& c2) {
    put("kontainer.shadow-type", type);
    put("kontainer.h-shadow", h);
    put("kontainer.v-shadow", v);
    on("kontainer.blur?", blurOn);
    put("kontainer.blur", blur);
    put("kontainer.shadow-color-1", c1);
    put("kontainer.shadow-color-2", c2);
}

// Loads preset n (from 1) of a page; an out-of-range n does nothing. Kontainer and Artikelkolonne
// presets build on each other, so n also applies every lower step. Rulletekst and Starwars take
// row n-1 of their tables. Several presets change kontainer fields because the other pages borrow
// them.
void CssBox::example(Page page, int n) {
    if (n < 1 || n > exampleCount(page))
        return;
    const QString normal = QStringLiteral("Normal skygge");
    switch (page) {
    case Page::Kontainer: {
        // All kontainer groups are switched off except spacing, so every preset starts from the
        // same base of 2 on all sides.
        for (const char* g : {"Bokstype", "Ramme", "Boksskygge", "Baggrundsfarve", "Position", "Tekst"})
            on(QStringLiteral("kontainer.") + QString::fromLatin1(g), false);
        on("kontainer.Margin og padding", true);
        on("kontainer.Medtag margin", true);
        on("kontainer.Medtag padding", true);
        for (const char* s : {"top", "right", "bottom", "left"}) {
            put(QStringLiteral("kontainer.margin-") + QString::fromLatin1(s), "2");
            put(QStringLiteral("kontainer.padding-") + QString::fromLatin1(s), "2");
        }
        if (n >= 2) {
            on("kontainer.Ramme", true);
            kontainerBorder();
            // Step 2 widens the padding to 4, 4, 4 and 6 inside the new border.
            put("kontainer.padding-top", "4");
            put("kontainer.padding-right", "4");
            put("kontainer.padding-bottom", "4");
            put("kontainer.padding-left", "6");
        }
        if (n >= 3) {
            on("kontainer.Boksskygge", true);
            kontainerShadow(normal, "4", "4", true, "8", "#808080", "#C0C0C0");
        }
        if (n >= 4) {
            on("kontainer.Baggrundsfarve", true);
            put("kontainer.background-color", "#EFFFEF");
            on("kontainer.Tekst", true);
            on("kontainer.font-size?", true);
            put("kontainer.font-size", "16");
            put("kontainer.color", "#000080");
            on("kontainer.text-align: justify", true);
            on("kontainer.text-justify: distribute", true);
        }
        if (n >= 5) {
            on("kontainer.Position", true);
            put("kontainer.position", "relative");
            for (auto [p, v] :
                 {std::pair{"width", "440"}, {"height", "160"}, {"top", "20"}, {"left", "20"}}) {
                put(QStringLiteral("kontainer.") + QString::fromLatin1(p), QString::fromLatin1(v));
                on(QStringLiteral("kontainer.") + QString::fromLatin1(p) + u'?', true);
            }
        }
        if (n >= 6) {
            on("kontainer.Bokstype", true);
            put("kontainer.box-sizing", "border-box");
            put("kontainer.display", "list-item");
            // Step 6 keeps position from step 5 but changes width and height to 460 and 150.
            put("kontainer.width", "460");
            put("kontainer.height", "150");
            put("kontainer.color", "#008080");
        }
        break;
    }
    case Page::Rulletekst: {
        put("rulleBoks.width", "400");
        put("rulleBoks.margin", "2");
        put("rulleBoks.padding-top", "5");
        put("rulleElement.width", "220");
        put("rulleElement.font-size", "14");
        put("rulleElement.padding", "4");
        put("rulleElement.border-radius", "7");
        put("moveTekst.0%", "{left: 400px;}");
        put("moveTekst.100%", "{left: -220px;}");
        // Only preset 9 runs slower, 20 s with ease-in-out.
        put("rulleElement.animation-duration", n == 9 ? "20" : "16");
        put("rulleElement.animation-iteration-count", "0");
        put("rulleElement.animation-timing-function", n == 9 ? "ease-in-out" : "linear");
        struct Row {
            const char *boxBg, *text, *elemBg, *style, *width, *colour;
            bool border, shadow, radius, elemShadow;
        };
        // Row i is preset i+1. border and shadow make the box borrow the kontainer border and
        // shadow; radius is the element's radius switch; elemShadow makes the element borrow the
        // shadow.
        static const Row rows[9] = {
            {"#FFFFFF", "#000000", "#FFFFFF", "none", "1", "#000000", false, false, false, false},
            {"#FFFFFF", "#000000", "#FFFFFF", "solid", "1", "#000000", false, false, true, false},
            {"#FFFFFF", "#000000", "#FFFFFF", "solid", "1", "#000000", false, false, true, true},
            {"#FFFFFF", "#000000", "#FFFFFF", "solid", "1", "#000000", true, false, true, true},
            {"#00FF00", "#000000", "#FFFFFF", "solid", "1", "#000000", true, false, true, true},
            {"#FF5522", "#F5F5DC", "#6A5ACD", "solid", "1", "#000000", true, true, true, true},
            {"#DEB887", "#004444", "#FFA500", "double", "3", "#800000", true, true, false, false},
            {"#FFFFFF", "#004444", "#FFA500", "double", "3", "#800000", false, false, false, true},
            {"#FFFFFF", "#FFFFFF", "#800000", "inset", "3", "#FF0000", false, false, false, true},
        };
        const Row& r = rows[n - 1];
        put("rulleBoks.background-color", r.boxBg);
        on("rulleBoks.Medtag border fra kontainer", r.border);
        if (r.border)
            kontainerBorder();
        on("rulleBoks.Medtag skygge fra kontainer", r.shadow);
        // Box shadow values may be overwritten below. In preset 6 both box and element borrow it,
        // and the element values (3, 3, blur 5) win for both.
        if (r.shadow)
            kontainerShadow(normal, "4", "4", true, "8", "#808080", "#C0C0C0");
        put("rulleElement.color", r.text);
        put("rulleElement.background-color", r.elemBg);
        put("rulleElement.border-style", r.style);
        put("rulleElement.border-width", r.width);
        put("rulleElement.border-color", r.colour);
        on("rulleElement.border-radius?", r.radius);
        on("rulleElement.Medtag skygge fra kontainer", r.elemShadow);
        // Bottom padding 7 leaves room for an element shadow, 5 otherwise.
        put("rulleBoks.padding-bottom", r.elemShadow ? "7" : "5");
        if (n == 9) {
            // Preset 9 uses an Inset shadow without blur, so skygge() writes "3px 3px … inset,-3px
            // -3px … inset".
            kontainerShadow(QStringLiteral("Inset boks"), "3", "3", false, "5", "#FFA500", "#FFFF00");
            put("rulleElement.padding", "8");
            put("rulleElement.font-size", "18");
        } else if (r.elemShadow) {
            kontainerShadow(normal, "3", "3", true, "5", "#808080", "#C0C0C0");
        }
        break;
    }
    case Page::Starwars: {
        // Resets only numbers, texts and timing, so switches and other lists stay as the user left
        // them before the row is applied.
        pageDefaults(page, true);
        struct Row {
            const char *x, *y, *transform, *text, *bg;
            bool shadow;
        };
        static const Row rows[4] = {
            {"65", "7", "rotateX(35deg)", "#FFFFFF", "#224466", false},
            {"16", "36", "rotateX(35deg)", "#FFA500", "#228844", true},
            {"16", "36", "rotateY(25deg)", "#000080", "#FF8800", true},
            {"16", "36", "none", "#000080", "#FF8844", true},
        };
        const Row& r = rows[n - 1];
        put("animationBox.perspective-origin-x", r.x);
        put("animationBox.perspective-origin-y", r.y);
        put("boks.transform", r.transform);
        put("rul.color", r.text);
        put("boks.background-color", r.bg);
        on("boks.Medtag skygge fra kontainer", r.shadow);
        if (r.shadow)
            kontainerShadow(normal, "0", "4", true, "8", "#8080A0", "#C0C0E0");
        break;
    }
    case Page::Artikelkolonne: {
        // A full reset of the page, then steps 2 to 4 add on top of each other.
        pageDefaults(page, false);
        if (n >= 2) {
            put("kolonneOverskrift.border-style", "solid");
            put("kolonneOverskrift.border-color", "#C0C0C0");
            on("artikelIndhold.font-size?", true);
            put("artikelIndhold.font-size", "14");
            on("artikelIndhold.text-align: justify", true);
            on("artikelIndhold.text-justify: distribute", true);
        }
        if (n >= 3) {
            put("artikelIndhold.font-size", "13");
            on("kolonneKontainer.Medtag ramme fra kontainer", true);
            kontainerBorder();
            on("kolonneKontainer.Medtag boksskygge fra kontainer", true);
            kontainerShadow(normal, "3", "3", true, "6", "#8080A0", "#C0C0E0");
            on("kolonneKontainer.Medtag margin og padding fra kontainer", true);
            // Step 3 lets the article borrow only the kontainer padding (4, 6, 6, 6) and switches
            // margin off, which also changes the Kontainer page.
            on("kontainer.Medtag margin", false);
            on("kontainer.Medtag padding", true);
            put("kontainer.padding-top", "4");
            put("kontainer.padding-right", "6");
            put("kontainer.padding-bottom", "6");
            put("kontainer.padding-left", "6");
        }
        if (n >= 4) {
            // Step 4 drops the heading's font-weight and borrows the kontainer background, set
            // here to #CCEE00.
            put("kolonneOverskrift.font-weight", mi);
            on("kolonneOverskrift.border-radius?", true);
            on("kolonneKontainer.Medtag baggrundsfarve fra kontainer", true);
            put("kontainer.background-color", "#CCEE00");
        }
        break;
    }
    }
}
