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
    const QString file = relative.mid(relative.lastIndexOf(u'/') + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return dot > 0 ? file.left(dot) : file;
}
} // namespace

Playlist::Playlist() : name(defaultName()) {}

QString Playlist::defaultName() {
    return tr("Afspilningsliste");
}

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
    QString p = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

void Playlist::setBase(const QString& folder) {
    (type == Type::Audio ? musicBase : filmBase) = normalizedBase(folder);
}

QStringList Playlist::checkBase() const {
    const QString b = base();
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

QStringList Playlist::pageLines() const {
    if (urls.isEmpty())
        return {};
    const bool audio = type == Type::Audio;
    const QString esc = WebText::htmlEscape(name);
    QStringList l;
    l.reserve(80 + urls.size() * 8);
    l << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<meta charset=\"utf-8\">")
      << QStringLiteral("<title>") + esc + QStringLiteral("</title>")
      << QStringLiteral("<base href=\"") + WebText::fileUrl(base(), true) + QStringLiteral("\">") << QString()
      << QStringLiteral("<script>") << QStringLiteral("function afspil(melodiNo,checkid){")
      << QStringLiteral("var eleSrc;") << QStringLiteral("switch(melodiNo){");
    QStringList encoded;
    encoded.reserve(urls.size());
    for (const QString& u : urls)
        encoded << WebText::urlEncodePath(u);
    for (int n = 0; n < encoded.size(); ++n)
        l << QStringLiteral("case %1:").arg(n)
          << QStringLiteral("eleSrc=\"") + encoded.at(n) + QStringLiteral("\";") << QStringLiteral("break;");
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
      << (audio ? QStringLiteral("content: \"\\266C\" \" \";") : QStringLiteral("content: \"\\25B6\" \" \";"))
      << QStringLiteral("}") << QStringLiteral("</style>") << QString() << QStringLiteral("</head>")
      << QStringLiteral("<body>") << QString()
      << (audio ? QStringLiteral("<audio controls id=\"afspiller\" style=\"width: auto; height: 50px;\">")
                : QStringLiteral("<video controls id=\"afspiller\" style=\"width: auto;\">"))
      << QStringLiteral("<source src=\"") + encoded.first() + QStringLiteral("\">")
      << (audio ? QStringLiteral("</audio><br>") : QStringLiteral("</video><br>")) << QString()
      << QStringLiteral("<table>") << QStringLiteral("<caption>") + esc + QStringLiteral("</caption>")
      << QStringLiteral("<colgroup>")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #DDDDDD;\">")
      << QStringLiteral(" <col span=\"1\" style=\"background-color: #FFFFFF;\">")
      << QStringLiteral(" <col style=\"background-color: #FFFFFF;\">") << QStringLiteral("</colgroup>")
      << QStringLiteral("<tr><th>&nbsp;</th><th>Titel</th><th>&nbsp;</th></tr>");
    for (int n = 0; n < encoded.size(); ++n) {
        const QString id = QStringLiteral("melodi%1").arg(n);
        l << QStringLiteral("<tr>")
          << QStringLiteral(" <td><input type=\"radio\" name=\"aktuel\" id=\"") + id +
                 (n == 0 ? QStringLiteral("\" disabled checked></td>") : QStringLiteral("\" disabled></td>"))
          << QStringLiteral(" <td>") + WebText::htmlEscape(titles.value(n)) + QStringLiteral("</td>")
          << QStringLiteral(" <td><button onclick=\"afspil(%1,'%2')\">Afspil</button></td>").arg(n).arg(id)
          << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QString() << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l;
}

bool Playlist::write(Tinfotag& taginf) const {
    Editor* e = taginf.editor();
    if (!e || urls.isEmpty())
        return false;
    QString page = pageLines().join(u'\n');
    page += u'\n';
    taginf.UdskrivKoden(page);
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
    return SettingsWriter().integer(width).integer(height).text(musicBase).text(filmBase).save(path, error);
}
