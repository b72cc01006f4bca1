/*
 * Builds, once, the fixed catalogue of code snippets offered in the editor's menus, and writes a
 * chosen one through a Tinfotag. build() fills a Builder whose current menu and submenu are
 * stamped onto every item it adds, so the order of assignments to b.menu and b.sub decides where
 * each item lands. items() keeps the result in a function-local static, and menu() and menuIds()
 * filter and list it in build order. An item's kind decides how write uses s1, s2 and lines: a
 * start and end code, one code, one text, a block of lines, or nothing for lookups and commands.
 */
#include "core/editor/Snippets.h"

#include "core/editor/Editor.h"
#include "core/html/Tinfotag.h"

#include <QCoreApplication>

#include <optional>

namespace Snippets {

namespace {

// Submenu names, hints and some captions go through this, but menu ids stay literal because menu()
// compares them as keys.
QString tr(const char* text) {
    return QCoreApplication::translate("Snippets", text);
}

// menu and sub act as a cursor: they stay in force for every following add until reassigned, which
// is why sub is reset to {} after each submenu group.
struct Builder {
    QList<Item> out;
    QString menu;
    QStringList sub;

    // Overwrites whatever menu and submenu the item carried, so callers leave the first two
    // initialiser fields empty; the returned reference points into out and is only good until the
    // next append.
    Item& add(Item it) {
        it.menu = menu;
        it.submenu = sub;
        out.append(std::move(it));
        return out.last();
    }
    // A code written as its caption says.
    void pair(const QString& caption) {
        // "<a href=\"\"></a>" gives s1 "<a href=\"" and s2 "\"></a>"; "<p></p>" gives "<p>" and
        // "</p>".
        const auto [s1, s2] = splitCode(caption);
        add({{}, {}, caption, Kind::Pair, s1, s2, {}, {}});
    }
    void pairs(std::initializer_list<const char*> captions) {
        for (const char* c : captions)
            pair(QString::fromUtf8(c));
    }
    // Takes the split as given instead of from splitCode: for "<bdo dir=\"\"></bdo>" splitCode
    // would cut inside the quotes, while this keeps "<bdo dir=\"\">" and "</bdo>".
    void pairAs(const QString& caption, const QString& s1, const QString& s2) {
        add({{}, {}, caption, Kind::Pair, s1, s2, {}, {}});
    }
    // With no text the caption is itself the code, as for "<br>"; the Tegn entries pass an entity
    // such as "&nbsp;" under a readable caption.
    void single(const QString& caption, const QString& text = {}) {
        add({{}, {}, caption, Kind::Single, text.isEmpty() ? caption : text, {}, {}, {}});
    }
    // The hint goes in the item's last field and can stay empty.
    void text(const QString& caption, const QString& text, const QString& hint = {}) {
        add({{}, {}, caption, Kind::Text, text, {}, {}, hint});
    }
    // s1 and s2 are optional; write adds them as a pair after the lines.
    void lines(const QString& caption, QList<Line> ls, const QString& s1 = {}, const QString& s2 = {}) {
        add({{}, {}, caption, Kind::Lines, s1, s2, std::move(ls), {}});
    }
    // Start code, an empty line, end code; the caret goes back to the empty line. (The flag
    // digits 1 0 1, 1 0 0, 0 1 0 are newLine, go back, remember: read as newLine, remember, go
    // back they would send the caret to an offset left by an earlier command.)
    static QList<Line> block(const QString& start, const QString& end) {
        return {{start, true, true, false}, {QString(), true, false, false}, {end, false, false, true}};
    }
    void htmlBlock(const QString& caption) {
        // "<main></main>" becomes the lines "<main>", an empty line and "</main>"; without a '>'
        // gt is -1, so the start line is empty and the whole caption becomes the end line.
        const qsizetype gt = caption.indexOf(u'>');
        lines(caption, block(caption.left(gt + 1), caption.mid(gt + 1)));
    }
    // The caption doubles as s1; write inserts nothing for this kind.
    void lookup(const QString& caption) { add({{}, {}, caption, Kind::Lookup, caption, {}, {}, {}}); }
    void command(const QString& caption, const QString& id) {
        // s1 carries the id string, such as "udskift", and not text to insert.
        add({{}, {}, caption, Kind::Command, id, {}, {}, {}});
    }
};

// Lines flagged 1 0 1 / 1 0 0 ... / last 0 1 0, with an empty line after the first.
QList<Line> vbsBlock(const QString& first, const QString& last) {
    // The same three lines and flags that Builder::block makes for HTML.
    return Builder::block(first, last);
}

// Every text becomes its own line with newLine set, and "" gives a blank body line; only the last
// line gets both cursor flags. texts must not be empty because last() needs an element.
QList<Line> jsLines(std::initializer_list<const char*> texts) {
    QList<Line> ls;
    for (const char* t : texts)
        ls.append({QString::fromUtf8(t), true, false, false});
    ls.last().defCursPos = true;
    ls.last().setCursPos = true;
    return ls;
}

QList<Item> build() {
    Builder b;

    b.menu = QStringLiteral("Struktur");
    b.htmlBlock(QStringLiteral("<article></article>"));
    b.pairs({"<aside></aside>", "<details></details>"});
    // After the details block, write adds the "<summary>"/"</summary>" pair held in s1 and s2.
    b.lines(QStringLiteral("<details><summary></summary></details>"),
            Builder::block(QStringLiteral("<details>"), QStringLiteral("</details>")),
            QStringLiteral("<summary>"), QStringLiteral("</summary>"));
    b.htmlBlock(QStringLiteral("<figure></figure>"));
    b.lines(QStringLiteral("<figure><figcaption></figcaption><figure>"),
            Builder::block(QStringLiteral("<figure>"), QStringLiteral("</figure>")),
            QStringLiteral("<figcaption>"), QStringLiteral("</figcaption>"));
    b.pairs({"<footer></footer>", "<header></header>"});
    b.htmlBlock(QStringLiteral("<main></main>"));
    b.htmlBlock(QStringLiteral("<section></section>"));
    b.pair(QStringLiteral("<summary></summary>"));

    b.menu = QStringLiteral("Tekst");
    // Reset to {} later on, so "<br>" and the items after it sit directly in Tekst.
    b.sub = {tr("Overskrifter")};
    b.pairs({"<h1></h1>", "<h2></h2>", "<h3></h3>", "<h4></h4>", "<h5></h5>", "<h6></h6>"});
    b.sub = {tr("Formatering")};
    b.pairs({" <b></b>", "<bdi></bdi>", "<del></del>", "<em></em>", "<i></i>", "<ins></ins>", "<mark></mark>",
             "<s></s>", "<small></small>", "<strong></strong>", "<sub></sub>", "<sup></sup>", "<u></u>"});
    b.sub = {tr("Indhold")};
    b.pairs({"<abbr></abbr>", "<address></address>"});
    b.pairAs(QStringLiteral("<bdo dir=\"\"></bdo>"), QStringLiteral("<bdo dir=\"\">"),
             QStringLiteral("</bdo>"));
    b.pairs({"<blockquote></blockquote>", "<cite></cite>", "<code></code>", "<dfn></dfn>", "<kbd></kbd>",
             "<pre></pre>", "<q></q>", "<samp></samp>", "<time></time>", "<var></var>"});
    b.sub = {};
    b.single(QStringLiteral("<br>"));
    b.pairs({"<div></div>", "<p></p>", "<span></span>"});
    b.single(QStringLiteral("<wbr>"));

    b.menu = QStringLiteral("Links");
    b.sub = {tr("Link til eksterne dokumenter")};
    // Both captions contain "\"\"", so they are cut inside the empty quotes, such as "...href=\""
    // and "\">".
    b.pairs({"<link rel=\"stylesheet\" type=\"text/css\" href=\"\">",
             "<script type=\"text/javascript\" src=\"\"></script>"});
    b.sub = {tr("Med target")};
    b.pairs({"<a href=\"\" target=\"_blank\"></a>", "<a href=\"\" target=\"_parent\"></a>",
             "<a href=\"\" target=\"_self\"></a>", "<a href=\"\" target=\"_top\"></a>"});
    b.pairAs(QStringLiteral("<a href=\"\" target=\"Framenamne\"></a>"), QStringLiteral("<a href=\""),
             QStringLiteral("\" target=\"Framename\"></a>"));
    b.sub = {};
    b.pairs({"<nav></nav> ", "<a href=\"\"></a>", "<a href=\"\" target=\"\"></a>", "<a download=\"\"></a>"});

    b.menu = QStringLiteral("Form");
    b.sub = {tr("Form")};
    b.pairs({"<form action=\"\"></form>", "<form action=\"\" method=\"get\"></form>",
             "<form action=\"\" method=\"post\"></form>"});
    b.sub = {tr("Input")};
    // Each of these 23 types becomes a Single whose caption is its code, such as "<input
    // type=\"email\">".
    for (const char* t : {"button",   "checkbox", "color",  "date",  "datetime", "datetime-local",
                          "email",    "file",     "hidden", "image", "month",    "number",
                          "password", "radio",    "range",  "reset", "search",   "submit",
                          "tel",      "text",     "time",   "url",   "week"})
        b.single(QStringLiteral("<input type=\"%1\">").arg(QLatin1String(t)));
    b.sub = {tr("Select")};
    b.pairs({"<optgroup label=\"\"></optgroup>", "<option value=\"\"></option>"});
    b.sub = {tr("Textarea")};
    b.pair(QStringLiteral("<textarea rows=\"\" cols=\"\"></textarea>"));
    b.sub = {};
    b.pair(QStringLiteral("<button></button>"));
    b.htmlBlock(QStringLiteral("<datalist></datalist>"));
    b.htmlBlock(QStringLiteral("<fieldset></fieldset>"));
    b.htmlBlock(QStringLiteral("<form></form>"));
    // As a pair it splits at the empty quotes into "<input type=\"" and "\">".
    b.pair(QStringLiteral("<input type=\"\">"));
    b.single(QStringLiteral("<keygen>"));
    b.pairs({"<label></label>", "<legend></legend>", "<meter></meter>"});
    b.htmlBlock(QStringLiteral("<optgroup></optgroup>"));
    b.pairs({"<option></option>", "<output></output>"});
    b.htmlBlock(QStringLiteral("<select></select>"));
    // As a Single, both tags are written as one code with no end part.
    b.single(QStringLiteral("<textarea></textarea>"));

    b.menu = QStringLiteral("Medie");
    b.sub = {tr("Audio")};
    b.pair(QStringLiteral("<audio src=\"\" controls></audio>"));
    b.htmlBlock(QStringLiteral("<audio controls></audio>"));
    b.pairs({"<source src=\"\">", "<source src=\"\" type=\"\">"});
    b.sub = {tr("Canvas")};
    b.pairs({"<canvas id=\"\"></canvas>", "<canvas id=\"\" height=\"\" width=\"\"></canvas>"});
    b.htmlBlock(QStringLiteral("<script></script>"));
    b.sub = {tr("Embed")};
    b.pair(QStringLiteral("<embed src=\"\">"));
    b.sub = {tr("Img")};
    b.pairs({"<img src=\"\" alt=\"\" title=\"\">", "<img src=\"\" alt=\"\" usemap=\"#\">",
             "<map name=\"\"></map>", "<area shape=\"\" coords=\"\" href=\"\" alt=\"\">"});
    b.sub = {tr("Object")};
    b.pairs({"<object data=\"\"></object>", "<param name=\"\" value=\"\">"});
    b.sub = {tr("Video")};
    b.pair(QStringLiteral("<video src=\"\" controls></video>"));
    b.htmlBlock(QStringLiteral("<video controls></video>"));
    b.pairs({"<source src=\"\">", "<source src=\"\" type=\"\">"});
    b.sub = {};
    // These tags have no end tag, so each is a Single whose code is its caption.
    for (const char* t : {"<area>", "<embed>", "<img>", "<param>", "<source>", "<track>"})
        b.single(QString::fromLatin1(t));
    b.pairs({"<audio></audio>", "<canvas></canvas>", "<map></map>", "<object></object>", "<video></video>"});

    b.menu = QStringLiteral("Skema");
    b.sub = {tr("Colgroup")};
    b.pairs({"<colgroup span=\"\" style=\"\"></colgroup>", "<colgroup><col span=\"\" style=\"\"></colgroup>",
             "<col span=\"\" style=\"\">"});
    b.sub = {};
    b.pair(QStringLiteral("<caption></caption>"));
    b.single(QStringLiteral("<col>"));
    b.pairs({"<colgroup></colgroup>", "<table></table>", "<tbody></tbody>", "<td></td>", "<tfoot></tfoot>",
             "<th></th>", "<thead></thead>", "<tr></tr>"});

    b.menu = QStringLiteral("Lister");
    b.sub = {tr("Ordnet liste")};
    b.pairs({"<ol type=\"\"></ol>", "<ol type=\"\" start=\"\"></ol>"});
    b.sub = {};
    b.pairs({"<dd></dd>", "<dl></dl>", "<dt></dt>", "<li></li>", "<ol></ol>", "<ul></ul>"});

    b.menu = QStringLiteral("Tegn");
    // Translated captions stand for untranslated entity codes.
    b.single(tr("Mellemrum"), QStringLiteral("&nbsp;"));
    b.single(tr("Større end"), QStringLiteral("&gt;"));
    b.single(tr("Mindre end"), QStringLiteral("&lt;"));
    b.single(tr("Ampersant"), QStringLiteral("&amp;"));
    // Command items: the id reaches the item's s1, and write does nothing with it.
    b.command(tr("Udskift"), QStringLiteral("udskift"));
    b.command(tr("Annuller"), QStringLiteral("annuller"));

    b.menu = QStringLiteral("Attributter");
    b.lines(tr("Style-koder: <style></style>"),
            Builder::block(QStringLiteral("<style>"), QStringLiteral("</style>")));
    b.lines(tr("Script-koder: <script><script>"),
            Builder::block(QStringLiteral("<script>"), QStringLiteral("</script>")));

    b.menu = QStringLiteral("Css");
    // Differs from Builder::block: the closing "}" line also starts a new line.
    const auto selector = [&](const QString& caption, const QString& head) {
        b.lines(caption, {{head, true, true, false},
                          {QString(), true, false, false},
                          {QStringLiteral("}"), true, false, true}});
    };
    selector(tr("Html kode selector: ELEMENT{}"), QStringLiteral("ELEMENT{"));
    selector(tr("Class selector: .CLASS{}"), QStringLiteral(".CLASS{"));
    selector(tr("Id selector: #ID{}"), QStringLiteral("#ID{"));

    b.menu = QStringLiteral("JavaScript");
    b.lines(QStringLiteral("if..."), jsLines({"if (BETINGELSE){", "", "}"}));
    b.lines(QStringLiteral("if...else"), jsLines({"if (BETINGELSE){", "", "}", "else{", "", "}"}));
    b.lines(QStringLiteral("if...else if...else"),
            jsLines({"if (BETINGELSE){", "", "}", "else if (BETINGELSE){", "", "}", "else{", "", "}"}));
    b.lines(QStringLiteral("switch..."),
            jsLines({"switch (VARIABEL){", "case VÆRDI: ", "KODE;", "break;", "case VÆRDI: ", "KODE;",
                     "break;", "default:", "KODE;", "}"}));
    b.lines(QStringLiteral("for (i=..."), jsLines({"for (i=0;i<VÆRDI;i++){", "", "}"}));
    b.lines(QStringLiteral("for(...in..."), jsLines({"for (ELE in OBJEKT){", "", "}"}));
    b.lines(QStringLiteral("while..."), jsLines({"while (BETINGELSE){", "", "}"}));
    b.lines(QStringLiteral("do...while..."), jsLines({"do{", "", "}", "while (BETINGELSE)"}));
    b.lines(QStringLiteral("function..."), jsLines({"function(kommaAdskilteParametre){", "", "}"}));

    b.menu = QStringLiteral("VbsStrukturer");
    const auto vbs = [&](const QString& caption, const QString& first, const QString& last) {
        b.lines(caption, vbsBlock(first, last));
    };
    vbs(QStringLiteral("If ... End If"), QStringLiteral("If BETINGELSE Then"), QStringLiteral("End If"));
    // Written out by hand so that the flag on the first line of vbsBlock moves to "Case VÆRDI",
    // the line before the empty one.
    b.lines(QStringLiteral("Select Case ... End Select"),
            {{QStringLiteral("Select Case VARIABEL"), true, false, false},
             {QStringLiteral("Case VÆRDI"), true, true, false},
             {QString(), true, false, false},
             {QStringLiteral("End Select"), false, false, true}});
    vbs(QStringLiteral("Do While ... Loop"), QStringLiteral("Do While BETINGELSE"), QStringLiteral("Loop"));
    vbs(QStringLiteral("Do Until ... Loop"), QStringLiteral("Do Until BETINGELSE"), QStringLiteral("Loop"));
    vbs(QStringLiteral("Do ... Loop While"), QStringLiteral("Do"), QStringLiteral("Loop While BETINGELSE"));
    vbs(QStringLiteral("Do ... Loop Until"), QStringLiteral("Do"), QStringLiteral("Loop Until BETINGELSE"));
    vbs(QStringLiteral("For Each ... in ... Next"), QStringLiteral("For Each ELE In ELEMENTER"),
        QStringLiteral("Next"));
    vbs(QStringLiteral("For ... To ... Next"), QStringLiteral("For VAR = VÆRDI To VÆRDI"),
        QStringLiteral("Next"));
    vbs(QStringLiteral("For ... To .... Step ... Next"),
        QStringLiteral("For VAR = VÆRDI To VÆRDI Step VÆRDI"), QStringLiteral("Next"));
    vbs(QStringLiteral("Function ... End Function"), QStringLiteral("Function FUNKTIONSNAVN"),
        QStringLiteral("End Function"));
    vbs(QStringLiteral("Sub ... End Sub"), QStringLiteral("Sub PROCEDURENAVN"), QStringLiteral("End Sub"));
    vbs(QStringLiteral("Class ... End Class"), QStringLiteral("Class OBJEKTNAVN"),
        QStringLiteral("End Class"));
    // The Property entries below are added before sub is reset, so they also carry the Public
    // submenu.
    for (const QString& scope : {QStringLiteral("Private"), QStringLiteral("Public")}) {
        b.sub = {scope};
        vbs(QStringLiteral("Function ... End Function"), scope + QStringLiteral(" Function FUNKTIONSNAVN"),
            QStringLiteral("End Function"));
        vbs(QStringLiteral("Sub ... End Sub"), scope + QStringLiteral(" Sub PROCEDURENAVN"),
            QStringLiteral("End Sub"));
    }
    vbs(QStringLiteral("Property Let ... End Property"),
        QStringLiteral("Public Property Let PROPERTYNAVN(VALUE)"), QStringLiteral("End Property"));
    vbs(QStringLiteral("Property Get ... End Property"), QStringLiteral("Public Property Get PROPERTYNAVN"),
        QStringLiteral("End Property"));
    vbs(QStringLiteral("Property Set ... End Property"),
        QStringLiteral("Public Property Set PROPERTYNAVN(VALUE)"), QStringLiteral("End Property"));
    b.sub = {};

    b.menu = QStringLiteral("VbsObjekter");
    const auto object = [&](const QString& caption, const QString& text) {
        // The hint is "Skab en instans af objektet " followed by the caption.
        b.text(caption, text, tr("Skab en instans af objektet ") + caption);
    };
    object(QStringLiteral("Network"), QStringLiteral("Set Network = CreateObject(\"WScript.Network\")"));
    object(QStringLiteral("Shell"), QStringLiteral("Set Shell = CreateObject(\"WScript.Shell\")"));
    object(QStringLiteral("WSHController"),
           QStringLiteral("Set Controller = WScript.CreateObject(\"WSHController\")"));
    object(QStringLiteral("Scripting.Dictionary"),
           QStringLiteral("Set Dictionary = CreateObject(\"Scripting.Dictionary\")"));
    object(QStringLiteral("Scripting.FileSystemObject"),
           QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")"));
    object(QStringLiteral("Drive"), QStringLiteral("Set Drive = fso.GetDrive(driveName)"));
    object(QStringLiteral("File"), QStringLiteral("Set File = fso.GetFile(filename)"));
    object(QStringLiteral("Folder"), QStringLiteral("Set Folder = fso.GetFolder(foldername) "));
    object(QStringLiteral("TextStream"),
           QStringLiteral("Set TextStream = fso.OpenTextFile(filename,IOmode,doCreate)"));

    b.menu = QStringLiteral("WScriptEcho");
    b.text(QStringLiteral("WScript.Echo "), QStringLiteral("WScript.Echo "));
    b.text(QStringLiteral("MsgBox TEKST,64,OVERSKRIFT"), QStringLiteral("MsgBox TEKST,64,OVERSKRIFT"));
    b.text(QStringLiteral("brugerRespons = MsgBox(Spm,4+32,\"Spørgsmål\")"),
           QStringLiteral("brugerRespons = MsgBox(Spm,4+32,\"Spørgsmål\")"));
    // The caption differs from the inserted text, which is "& VbCrLf &".
    b.text(QStringLiteral("Ny Linje: VbCrLf "), QStringLiteral("& VbCrLf &"));

    b.menu = QStringLiteral("Funktioner");
    b.sub = {QStringLiteral("Kommunikation")};
    // The Kommunikation submenu begins with a lookup item of the same name.
    for (const char* t : {"Kommunikation", "InputBox", "MsgBox", "Popup", "Echo"})
        b.lookup(QString::fromLatin1(t));
    b.sub = {};
    for (const char* t :
         {"Array funktioner", "String funktioner", "Date_Time funktioner", "Matematiske funktioner",
          "Konverterings funktioner", "Formaterings funktioner", "Andre funktioner"})
        b.lookup(QString::fromLatin1(t));
    return b.out;
}

} // namespace

const QList<Item>& items() {
    // Built on the first call only; C++ runs this initialisation once even when threads race, and
    // every later call returns the same list.
    static const QList<Item> all = build();
    return all;
}

// Copies matching items in build order; an unknown id gives an empty list.
QList<Item> menu(const QString& menuId) {
    QList<Item> out;
    for (const Item& it : items())
        if (it.menu == menuId)
            out << it;
    return out;
}

// Ids come out in first-appearance order; each menu is filled in one stretch of build(), so the
// list runs from "Struktur" to "Funktioner" with 15 ids.
QStringList menuIds() {
    QStringList ids;
    for (const Item& it : items())
        if (!ids.contains(it.menu))
            ids << it.menu;
    return ids;
}

QPair<QString, QString> splitCode(const QString& caption) {
    // The first "\"\"" wins: "<a href=\"\" target=\"_blank\"></a>" splits after href's opening
    // quote, into "<a href=\"" and "\" target=\"_blank\"></a>".
    const qsizetype empty = caption.indexOf(QLatin1String("\"\""));
    if (empty >= 0)
        return {caption.left(empty + 1), caption.mid(empty + 1)};
    const qsizetype gt = caption.indexOf(u'>');
    // Without a '>', gt is -1, so s1 is empty and s2 is the whole caption.
    return {caption.left(gt + 1), caption.mid(gt + 1)};
}

// Returns true when the item was written and false for kinds that insert nothing.
bool write(const Item& item, Tinfotag& writer) {
    switch (item.kind) {
    case Kind::Pair:
        writer.UdskrivKode(item.s1, item.s2);
        return true;
    case Kind::Single:
        writer.UdskrivKode(item.s1, QString());
        return true;
    case Kind::Text:
        writer.UdskrivKoden(item.s1);
        return true;
    case Kind::Lines: {
        // Made before the first insert and destroyed when the case ends, so it spans every line
        // and the trailing pair; without an editor none is made.
        std::optional<UndoStep> step;
        if (writer.editor())
            step.emplace(*writer.editor());
        for (const Line& l : item.lines)
            writer.InsertLine(l.text, l.newLine, l.defCursPos, l.setCursPos);
        // Only items built with s1, such as the details and figure blocks, get a pair after their
        // lines.
        if (!item.s1.isEmpty())
            writer.UdskrivKode(item.s1, item.s2);
        return true;
    }
    case Kind::Lookup:
    // Lookup and Command items write nothing and return false.
    case Kind::Command:
        return false;
    }
    // Reached only with a value outside the enum.
    return false;
}

} // namespace Snippets
