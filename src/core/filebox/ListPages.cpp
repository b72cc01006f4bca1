/*
 * Builds the bytes of the files the file box writes into a folder: a few fixed document skeletons
 * and the HTML list pages for films, music and pictures. Every result goes through finish, which
 * puts the UTF-8 byte-order mark first and ends each line with CR LF. A list page is built as a
 * list of lines: a head with title and base address, a script whose afspil switch maps a row
 * number to its encoded file name, a style block, the player element for the kind, and a table
 * with one row and one button per entry.
 */
#include "core/filebox/ListPages.h"

#include "core/common/WebText.h"

namespace ListPages {

namespace {

QByteArray finish(const QStringList& lines) {
    // The header's byte-order mark; each line then follows as UTF-8 with CR LF, the last line
    // included.
    QByteArray out("\xEF\xBB\xBF");
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// The empty line inside body is where the user starts typing; the .asp skeleton reuses this list
// after its language line.
QStringList htmlSkeleton() {
    return {QStringLiteral("<!DOCTYPE html>"),
            QStringLiteral("<html>"),
            QStringLiteral("<head>"),
            QStringLiteral("<title></title>"),
            QStringLiteral("</head>"),
            QStringLiteral("<body>"),
            QString(),
            QStringLiteral("</body>"),
            QStringLiteral("</html>")};
}

// Names go into src and eleSrc attributes; encoding them keeps spaces and quotes from breaking the
// address or the script string.
QString src(const QString& entry) {
    return WebText::urlEncode(entry);
}

} // namespace

// The comparison is exact, so ".HTML" or "html" without the dot falls through to the empty result
// and yields an empty file.
QByteArray newDocument(const QString& ext) {
    if (ext == QLatin1String(".html"))
        return finish(htmlSkeleton());
    if (ext == QLatin1String(".asp")) // the file is UTF-8, so the page says so
        return finish(QStringList{QStringLiteral("<%@LANGUAGE=\"VBSCRIPT\" CODEPAGE=\"65001\"%>")} +
                      htmlSkeleton());
    if (ext == QLatin1String(".wsf"))
        return finish({QStringLiteral("<job id=\"\">"), QStringLiteral("<script language=\"VBScript\">"),
                       QString(), QStringLiteral("</script>"), QStringLiteral("</job>")});
    return {};
}

// NewDocument has no default name and gives an empty string.
QString defaultName(Kind kind) {
    switch (kind) {
    case Film:
        return QStringLiteral("Film_afspilningsliste.html");
    case Music:
        return QStringLiteral("Musik_afspilningsliste.html");
    case Pictures:
        return QStringLiteral("Billed_afspilningsliste.html");
    default:
        return {};
    }
}

// Any kind other than Film and Music, NewDocument included, is built as the picture page.
QByteArray page(Kind kind, const QStringList& entries, const QString& folder) {
    const QString title = kind == Film    ? QStringLiteral("Filmliste")
                          : kind == Music ? QStringLiteral("Musikliste")
                                          : QStringLiteral("Billedliste");
    // The player starts on the first entry; with no entries its source is empty and the switch
    // below gets no cases.
    const QString first = entries.isEmpty() ? QString() : src(entries.first());
    QStringList l;
    l << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>%1</title>").arg(title)
      << QStringLiteral("<base href=\"") + WebText::fileUrl(folder, true) + QStringLiteral("\">") << QString()
      << QStringLiteral("<script>");
    // Only the picture page can scale its player: setProcent(50) sets both width and height of the
    // element with id afspiller to "50%".
    if (kind == Pictures)
        l << QStringLiteral("function setProcent(procent){") << QStringLiteral("procent=procent+\"%\";")
          << QStringLiteral("var ele=document.getElementById(\"afspiller\");")
          << QStringLiteral("ele.style.width=procent;") << QStringLiteral("ele.style.height=procent;}")
          << QString();
    // afspil(n, id) looks up entry n in the switch, loads it into the player with autoplay, and
    // checks the row's radio button so the current entry is marked.
    l << QStringLiteral("function afspil(melodiNo,checkid){") << QStringLiteral("var eleSrc;")
      << QStringLiteral("switch(melodiNo){");
    // Entry n becomes "case n:", so the switch numbers match the row numbers used by the buttons
    // below.
    for (int n = 0; n < entries.size(); ++n)
        l << QStringLiteral("case %1:").arg(n)
          << QStringLiteral("eleSrc=\"") + src(entries.at(n)) + QStringLiteral("\";")
          << QStringLiteral("break;");
    l << QStringLiteral("}") << QStringLiteral("var ele=document.getElementById(\"afspiller\");")
      << QStringLiteral("ele.src=eleSrc;") << QStringLiteral("ele.autoplay=true;")
      << QStringLiteral("document.getElementById(checkid).checked=true;}") << QStringLiteral("</script>")
      << QString() << QStringLiteral("<style type=\"text/css\">")
      << QStringLiteral("*{font-family: Verdana; font-size: 9pt; color: #000000;}")
      << QStringLiteral("caption{") << QStringLiteral("color: #0000FF;")
      << QStringLiteral("margin-bottom: 4px;") << QStringLiteral("}") << QStringLiteral("table,th,td{")
      << QStringLiteral("border: 1px solid #888888;") << QStringLiteral("border-collapse:collapse;")
      << QStringLiteral("}") << QStringLiteral("th{") << QStringLiteral("padding-left: 4px;")
      << QStringLiteral("padding-right: 4px;") << QStringLiteral("padding-top: 4px;")
      << QStringLiteral("padding-bottom: 4px;") << QStringLiteral("color: #FFFFFF;")
      << QStringLiteral("background-color:#228822;") << QStringLiteral("text-align: left;")
      << QStringLiteral("}") << QStringLiteral("td{") << QStringLiteral("padding-left: 4px;")
      << QStringLiteral("padding-right: 4px;") << QStringLiteral("padding-top: 2px;")
      << QStringLiteral("padding-bottom: 2px;") << QStringLiteral("}") << QStringLiteral("button::before{")
      << (kind == Music ? QStringLiteral("content: \"\\266C\" \" \";")
                        : QStringLiteral("content: \"\\25B6\" \" \";"))
      << QStringLiteral("}") << QStringLiteral("</style>") << QString() << QStringLiteral("</head>")
      << (kind == Music ? QStringLiteral("<body>")
                        : QStringLiteral("<body style=\"display: flex; flex-wrap: wrap;\">"))
      << QString();
    if (kind == Film) {
        l << QStringLiteral("<div>")
          << QStringLiteral("<video controls id=\"afspiller\" style=\"width: auto;\">")
          << QStringLiteral("<source src=\"") + first + QStringLiteral("\">") << QStringLiteral("</video>")
          << QStringLiteral("</div>") << QString()
          << QStringLiteral("<div style=\"margin: 16px 0px 0px 16px;\">");
    } else if (kind == Music) {
        l << QStringLiteral("<audio controls id=\"afspiller\" style=\"width: auto;\">")
          << QStringLiteral("<source src=\"") + first + QStringLiteral("\">")
          << QStringLiteral("</audio><br>") << QString();
    } else {
        // The picture page opens a size table with 100% checked by default; with the cells added
        // below the first row holds 100 to 60 and the second 50 to 10, five choices each.
        l << QStringLiteral("<div>") << QStringLiteral("<table>")
          << QStringLiteral("<caption>Billedstørrelse</caption>") << QStringLiteral("<tr>")
          << QStringLiteral("<td><input type=\"radio\" name=\"bredde\" checked=\"true\" "
                            "onclick=\"setProcent(100)\">100%</td>");
        const auto cell = [](int p) {
            return QStringLiteral(
                       "<td><input type=\"radio\" name=\"bredde\" onclick=\"setProcent(%1)\">%1%</td>")
                .arg(p);
        };
        for (int p : {90, 80, 70, 60})
            l << cell(p);
        l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
        for (int p : {50, 40, 30, 20, 10})
            l << cell(p);
        l << QStringLiteral("</tr>") << QStringLiteral("</table><br>") << QString();
    }
    l << QStringLiteral("<table>") << QStringLiteral("<caption>%1</caption>").arg(title)
      << QStringLiteral("<colgroup>")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #DDDDDD;\">")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #FFFFFF;\">")
      << QStringLiteral(" <col style=\"background-color: #FFFFFF;\">") << QStringLiteral("</colgroup>")
      << QStringLiteral("<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>");
    // Shared tail of each row's button: for row 3 the line becomes <button
    // onclick="afspil(3,'melodi3')">Afspil</button></td> ("Vis" on the picture page).
    const QString button = kind == Pictures ? QStringLiteral(")\">Vis</button></td>")
                                            : QStringLiteral(")\">Afspil</button></td>");
    for (int n = 0; n < entries.size(); ++n) {
        // The radio buttons are disabled so only afspil changes the mark; row 0 starts checked
        // because the player starts on the first entry.
        l << QStringLiteral("<tr>")
          << QStringLiteral(" <td><input type=\"radio\" name=\"aktuel\" id=\"melodi%1").arg(n) +
                 (n == 0 ? QStringLiteral("\" disabled checked></td>") : QStringLiteral("\" disabled></td>"))
          << QStringLiteral(" <td>") + WebText::htmlEscape(entries.at(n)) + QStringLiteral("</td>")
          << QStringLiteral(" <td><button onclick=\"afspil(%1,'melodi%1'").arg(n) + button
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
    // Film and picture pages opened a div before the table; the music page did not.
    if (kind != Music)
        l << QStringLiteral("</div>");
    l << QString();
    // The picture player comes after the list, so the flex body can place it beside the table.
    if (kind == Pictures)
        l << QStringLiteral("<img id=\"afspiller\" style=\"margin: 16px 0px 0px 16px;\" src=\"") + first +
                 QStringLiteral("\">")
          << QString();
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return finish(l);
}

} // namespace ListPages
