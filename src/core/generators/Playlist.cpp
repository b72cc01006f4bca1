/*
 * Keeps a playlist of music or film pieces and turns it into a self-contained HTML5 page that
 * plays them from their folders. The type field picks which of two base folders is used, and
 * setBase, checkBase, addFiles and pageText all act on the folder of the current type. addFiles
 * stores each picked file as a path relative to that base in urls, with a derived title at the
 * same index in titles, and removeAt and newList keep the two lists in step. pageText writes the
 * page with a base href on the folder so the relative URLs resolve there. write puts the page into
 * the editor, and the settings methods save and restore the size and both folders.
 */
#include "core/generators/Playlist.h"

#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/filebox/TGrundMetoder.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("Playlist", text);
}

// The title of a piece: its file name without the extension.
QString titleOf(const QString& relative) {
    // Takes everything after the last '/', or the whole string when there is none. The dot must
    // not be the first character, so ".hidden" stays whole and "a.b.mp3" gives "a.b".
    const QString file = relative.mid(relative.lastIndexOf(u'/') + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}
} // namespace

Playlist::Playlist() : name(defaultName()) {}

QString Playlist::defaultName() {
    return tr("Afspilningsliste");
}

// Each case picks the audio or film wording by type. The return after the switch only serves a
// value outside the enum.
QString Playlist::word(Type type, Word word) {
    const bool a = type == Type::Audio;
    switch (word) {
    case Word::FolderLabel:
        return a ? tr("Musikmappe") : tr("Filmmappe");
    case Word::FolderCaption:
        return a ? tr("Vælg musikmappe") : tr("Vælg filmmappe");
    case Word::FileTitle:
        return a ? tr("Vælg musik til afspilningslisten") : tr("Vælg film til afspilningslisten");
    case Word::PickCaption:
        return a ? tr("Vælg musik") : tr("Vælg film");
    case Word::PickHint:
        return a ? tr("Vælg musik ud fra grundmappen") : tr("Vælg film ud fra grundmappen");
    case Word::FolderHint:
        return a ? tr("Vælg grundmappe for alt musik der skal med i afspilningslisten")
                 : tr("Vælg grundmappe for alle film der skal med i afspilningslisten");
    case Word::CodeInfoHint:
        return a ? tr("Information om Audio-koden") : tr("Information om Video-koden");
    }
    return {};
}

QString Playlist::normalizedBase(const QString& folder) {
    if (folder.isEmpty())
        return {};
    // A relative folder is made absolute against the current directory and cleaned of "." and
    // "..", so "/x/Musik/../Film" becomes "/x/Film/". The trailing '/' is what the prefix tests in
    // addFiles and allFiles rely on.
    QString p = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

// Only the folder of the current type changes; the other keeps its value.
void Playlist::setBase(const QString& folder) {
    (type == Type::Audio ? musicBase : filmBase) = normalizedBase(folder);
}

QStringList Playlist::checkBase() const {
    const QString b = base();
    // An empty base is reported before the disk is checked. Each message comes back as separate
    // lines.
    if (b.isEmpty())
        return {tr("Der mangler en grundurl."), tr("Vælg mappe.")};
    if (!QFileInfo(b).isDir())
        return {tr("Grundurlen blev ikke fundet!"), tr("Vælg mappe.")};
    return {};
}

QStringList Playlist::addFiles(const QStringList& files) {
    const QString b = base();
    for (const QString& f : files) {
        const QFileInfo info(f);
        QString relative;
        // A file only counts when a base is set, the file exists and it is not a folder. The size
        // test keeps the relative path non-empty, so the base folder itself is refused. Example:
        // base "/x/Musik/" and "/x/Musik/a/b.mp3" give "a/b.mp3" with title "b". Letter case
        // counts, so a path spelled in other case is refused.
        if (!b.isEmpty() && info.exists() && !info.isDir()) {
            const QString full = QDir::cleanPath(info.absoluteFilePath());
            if (full.size() > b.size() && full.startsWith(b, Qt::CaseSensitive))
                relative = full.mid(b.size());
        }
        if (relative.isEmpty())
            return {tr("Fejl i oprettelsen af urlliste."),
                    tr("Der er muligvist ikke valgt ud fra grundurlen.."), tr("Vælg igen!")};
        urls.append(relative);
        titles.append(titleOf(relative));
    }
    return {};
}

bool Playlist::removeAt(int i) {
    // Both list sizes are checked because they are separate public lists. The entry is removed
    // from both so the indexes stay paired.
    if (i < 0 || i >= urls.size() || i >= titles.size())
        return false;
    urls.removeAt(i);
    titles.removeAt(i);
    return true;
}

QString Playlist::removeMessage() {
    return tr("Der er ikke valgt et element i listen!");
}

QString Playlist::emptyMessage() {
    return tr("Vælg filer til afspilning!");
}

void Playlist::newList() {
    urls.clear();
    titles.clear();
    name = defaultName();
}

QString Playlist::pageText() const {
    if (urls.isEmpty())
        return {};
    const bool audio = type == Type::Audio;
    const QString esc = WebText::htmlEscape(name);
    QString t;
    // The reserve is only a size estimate for the fixed text plus each entry; the string grows
    // past it if needed.
    t.reserve(2400 + urls.size() * 260);
    auto line = [&t](QStringView s) {
        t += s;
        t += u'\n';
    };
    auto lines = [&line](std::initializer_list<const char16_t*> list) {
        for (const char16_t* s : list)
            line(QStringView(s));
    };
    lines({u"<!DOCTYPE html>", u"<html>", u"<head>", u"<meta charset=\"utf-8\">"});
    line(QString(QStringLiteral("<title>") + esc + QStringLiteral("</title>")));
    // The base href on the folder's file URL lets every relative URL below resolve inside the base
    // folder.
    line(QString(QStringLiteral("<base href=\"") + WebText::fileUrl(base(), true) + QStringLiteral("\">")));
    // The script's afspil maps a row number to its URL through a switch with one case per entry.
    // It then sets that URL as the player's source with autoplay and checks that row's radio
    // button.
    lines({u"", u"<script>", u"function afspil(melodiNo,checkid){", u"var eleSrc;", u"switch(melodiNo){"});
    QStringList encoded;
    encoded.reserve(urls.size());
    // Each path is URL-encoded once and reused for both the switch cases and the first source.
    for (const QString& u : urls)
        encoded << WebText::urlEncodePath(u);
    for (qsizetype n = 0; n < encoded.size(); ++n) {
        t += QLatin1String("case ");
        t += QString::number(n);
        t += QLatin1String(":\neleSrc=\"");
        t += encoded.at(n);
        t += QLatin1String("\";\nbreak;\n");
    }
    lines({u"}",
           u"var ele=document.getElementById(\"afspiller\");",
           u"ele.src=eleSrc;",
           u"ele.autoplay=true;",
           u"document.getElementById(checkid).checked=true;}",
           u"</script>",
           u"",
           u"<style type=\"text/css\">",
           u"*{font-family: Verdana; font-size: 9pt; color: #000000;}",
           u"caption{",
           u"color: #0000FF;",
           u"margin-bottom: 4px;",
           u"}",
           u"table,th,td{",
           u"border: 1px solid #888888;",
           u"border-collapse:collapse;",
           u"}",
           u"th{",
           u"padding-left: 4px;",
           u"padding-right: 4px;",
           u"padding-top: 4px;",
           u"padding-bottom: 4px;",
           u"color: #FFFFFF;",
           u"background-color:#228822;",
           u"text-align: left;",
           u"}",
           u"td{",
           u"padding-left: 4px;",
           u"padding-right: 4px;",
           u"padding-top: 2px;",
           u"padding-bottom: 2px;",
           u"}",
           u"button::before{"});
    line(audio ? u"content: \"\\266C\" \" \";" : u"content: \"\\25B6\" \" \";");
    lines({u"}", u"</style>", u"", u"</head>", u"<body>", u""});
    line(audio ? u"<audio controls id=\"afspiller\" style=\"width: auto; height: 50px;\">"
               : u"<video controls id=\"afspiller\" style=\"width: auto;\">");
    // urls is non-empty here, so the player starts with the first piece loaded, matching the radio
    // button checked in row 0.
    line(QString(QStringLiteral("<source src=\"") + encoded.first() + QStringLiteral("\">")));
    line(audio ? u"</audio><br>" : u"</video><br>");
    lines({u"", u"<table>"});
    line(QString(QStringLiteral("<caption>") + esc + QStringLiteral("</caption>")));
    lines({u"<colgroup>", u" <col span=\"1\" style=\"background-color: #DDDDDD;\">",
           u" <col span=\"1\" style=\"background-color: #FFFFFF;\">",
           u" <col style=\"background-color: #FFFFFF;\">", u"</colgroup>",
           u"<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>"});
    for (qsizetype n = 0; n < encoded.size(); ++n) {
        const QString number = QString::number(n);
        t += QLatin1String("<tr>\n <td><input type=\"radio\" name=\"aktuel\" id=\"melodi");
        t += number;
        // The radio buttons are disabled, so the user cannot change them; only afspil marks the
        // playing row.
        t += n == 0 ? QLatin1String("\" disabled checked></td>\n <td>")
                    : QLatin1String("\" disabled></td>\n <td>");
        // titles.value gives an empty string for an index past its end, so a shorter title list
        // yields blank titles rather than an out-of-range access.
        t += WebText::htmlEscape(titles.value(n));
        t += QLatin1String("</td>\n <td><button onclick=\"afspil(");
        t += number;
        t += QLatin1String(",'melodi");
        t += number;
        t += QLatin1String("')\">Afspil</button></td>\n</tr>\n");
    }
    lines({u"</table>", u"", u"</body>", u"</html>"});
    return t;
}

QStringList Playlist::pageLines() const {
    QString t = pageText();
    if (t.isEmpty())
        return {};
    // The last line also ends in '\n'; dropping it keeps split from adding an empty last element.
    t.chop(1);
    return t.split(u'\n');
}

bool Playlist::write(Tinfotag& taginf) const {
    Editor* e = taginf.editor();
    if (!e || urls.isEmpty())
        return false;
    // The step object lives to the end of the method, so the page text and the caret move both
    // fall under it.
    UndoStep step(*e);
    taginf.UdskrivKoden(pageText());
    // The new page is shown from its start: a caret at the end would make the editor lay out
    // every line before it can show the window.
    e->setCaret(0);
    return true;
}

QStringList Playlist::allFiles(const QString& folder, Type type) {
    const QString root = normalizedBase(folder);
    QStringList out;
    if (root.isEmpty())
        return out;
    // No FollowSymlinks: a link loop cannot make the walk endless.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString ext = TGrundMetoder::extensionOf(path);
        const bool fits =
            type == Type::Audio ? TGrundMetoder::erDetEnMusikfil(ext) : TGrundMetoder::erDetEnVideofil(ext);
        // Only files with a matching extension are kept. They are stored relative to root so the
        // sort orders by the part under the base, and root is put back afterwards.
        if (fits && path.startsWith(root))
            out << path.mid(root.size());
    }
    std::sort(out.begin(), out.end()); // QString's operator< compares UTF-16 code units
    for (QString& r : out)
        r.prepend(root);
    return out;
}

void Playlist::readSettings(const QString& path) {
    SettingsReader r(path);
    if (!r.exists())
        return;
    int w = width, h = height;
    // A width or height is taken only if it reads as an integer from 1 to 99999; otherwise the
    // earlier value stays.
    if (r.integer(w) && w > 0 && w < 100000)
        width = w;
    if (r.integer(h) && h > 0 && h < 100000)
        height = h;
    QString m, f;
    // Only absolute folders: an old "C:" or a damaged line keeps the default.
    if (r.text(m) && (m.isEmpty() || QDir::isAbsolutePath(m)))
        musicBase = normalizedBase(m);
    if (r.text(f) && (f.isEmpty() || QDir::isAbsolutePath(f)))
        filmBase = normalizedBase(f);
}

bool Playlist::writeSettings(const QString& path, QString* error) const {
    // Writes the four values in the order readSettings reads them; that order is the file format.
    return SettingsWriter().integer(width).integer(height).text(musicBase).text(filmBase).save(path, error);
}
