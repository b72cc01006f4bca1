/*
 * Builds the link box's HTML and writes it at the editor caret through Tinfotag, each action
 * inside one UndoStep. Stylesheet and script kinds emit a single element from the typed address.
 * The anchor kinds check the count field, build one anchor line, and repeat it that many times
 * inside the ticked surrounding tags. The CSS action writes five empty rules for anchor states.
 * Only the box position is kept in the settings file, read and written in the same order.
 */
#include "core/generators/LinkBox.h"

#include "core/common/WebText.h"
#include "core/editor/Editor.h"
#include "core/generators/GenCount.h"
#include "core/html/Tinfotag.h"
#include "core/shell/PositionalSettings.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("LinkBox", text);
}
} // namespace

QStringList LinkBox::kindCaptions() {
    return {tr("a med name"), tr("a med href"), tr("a href med <br>"), tr("link til stylesheet"),
            tr("script til javascript")};
}

QStringList LinkBox::tagNames() {
    return {QStringLiteral("section"), QStringLiteral("blockquote"), QStringLiteral("p"),
            QStringLiteral("div"),     QStringLiteral("span"),       QStringLiteral("pre"),
            QStringLiteral("nav")};
}

QStringList LinkBox::targetValues() {
    return {QStringLiteral("_blank"), QStringLiteral("_parent"), QStringLiteral("_self"),
            QStringLiteral("_top"), QStringLiteral("Framename")};
}

// Without an editor nothing is written and no message is returned.
QString LinkBox::writeLinks(Tinfotag& taginf) {
    Editor* e = taginf.editor();
    if (!e)
        return {};
    const QString href = WebText::typedUrl(link);
    // The stylesheet and script kinds return before the count is checked, so their output never
    // depends on the count, tags, text or target fields.
    if (kind == Stylesheet || kind == Script) {
        UndoStep step(*e);
        if (kind == Stylesheet)
            taginf.UdskrivTekst(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + href,
                                QStringLiteral("\">"), true, true, false);
        else
            taginf.UdskrivTekst(QStringLiteral("<script type=\"text/javascript\" src=\"") + href,
                                QStringLiteral("\"></script>"), true, true, false);
        return {};
    }
    qint64 n = 0;
    if (!GenCount::parse(count, 1, n))
        return GenCount::notNumberMessage();
    if (n > GenCount::maxLines)
        return GenCount::tooManyMessage();
    // Once the count has parsed, an empty field is written back as "1" so the box shows the count
    // that was used.
    if (count.trimmed().isEmpty())
        count = QStringLiteral("1");
    // With two or more anchors, the real address and text give way to the placeholders LINK and
    // TEKST; an empty field stays empty. For example, n = 3 with link "a.html" gives three anchors
    // with href "LINK".
    const QString value = n < 2 ? href : (link.isEmpty() ? QString() : QStringLiteral("LINK"));
    const QString shown =
        n < 2 ? WebText::htmlEscape(text) : (text.isEmpty() ? QString() : QStringLiteral("TEKST"));
    QString tail;
    // The target attribute is never added to a name anchor, even when ticked.
    if (withTarget && kind != AName)
        tail = QStringLiteral("\" target=\"") + WebText::htmlEscape(target) + QStringLiteral("\">");
    else
        tail = QStringLiteral("\">");
    tail += shown + QStringLiteral("</a>");
    if (kind == AHrefBr)
        tail += QStringLiteral("<br>");
    const QString start = kind == AName ? QStringLiteral("<a name=\"") : QStringLiteral("<a href=\"");
    const QStringList names = tagNames();

    UndoStep step(*e);
    // Bit i of tags selects tagNames()[i]. For example, tags = 0b1001 opens section and then div,
    // and the loop below closes div before section, so the tags nest.
    for (int i = 0; i < names.size(); ++i)
        if (tags & (1u << i))
            taginf.UdskrivTekst(u'<' + names.at(i) + u'>', QString(), false, false, true);
    // The caret position right after the first anchor is kept and restored once the closing tags
    // are written, so the caret does not stay after the last closing tag.
    int remembered = -1;
    for (qint64 i = 0; i < n; ++i) {
        taginf.UdskrivTekst(start + value, tail, i == 0, false, true);
        if (i == 0)
            remembered = taginf.cursPos;
    }
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (tags & (1u << i))
            taginf.UdskrivTekst(QStringLiteral("</") + names.at(i) + u'>', QString(), false, false, true);
    if (remembered >= 0)
        e->setCaret(remembered);
    return {};
}

void LinkBox::writeCss(Tinfotag& taginf) {
    Editor* e = taginf.editor();
    if (!e)
        return;
    UndoStep step(*e);
    if (styleCode)
        taginf.InsertLine(QStringLiteral("<style type=\"text/css\">"), true, false, false);
    for (const char* r : {"a{}", "a:visited{}", "a:hover{}", "a:active{}", "a:focus{}"})
        taginf.InsertLine(QString::fromLatin1(r), true, false, false);
    if (styleCode)
        taginf.InsertLine(QStringLiteral("</style>"), false, false, false);
}

// The left value is read only after top was read; when the file is missing, both defaults remain.
void LinkBox::readSettings(const QString& path) {
    SettingsReader r(path);
    if (r.exists() && r.integer(top))
        r.integer(left);
}

bool LinkBox::writeSettings(const QString& path, QString* error) const {
    return SettingsWriter().integer(top).integer(left).save(path, error);
}
