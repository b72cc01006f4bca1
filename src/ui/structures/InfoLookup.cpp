/*
 * Turns the tag component's analysis of the caret position into a structure and topic pair for the
 * information box, and holds the fixed list of search buttons. htmlInformation picks the tag, the
 * attribute or a CSS word. Each of the other lookups pairs a fixed structure name with the word
 * that the component finds.
 */
#include "ui/structures/InfoLookup.h"

#include "core/html/Tinfotag.h"

#include <QCoreApplication>

namespace InfoLookup {

namespace {
QString tr(const char* text) {
    return QCoreApplication::translate("InfoLookup", text);
}
} // namespace

// Worked cases: a caret on an href attribute gives {"Html5", "href"}. A caret inside style="color:
// red" with cssWord "color" gives {"CSS", "color"}. The same caret with an empty cssWord gives the
// Html5 global attributes topic. The attribute name is compared without regard to case.
Topic htmlInformation(const TPosData& pos, const QString& cssWord) {
    const QString html5 = QStringLiteral("Html5");
    if (pos.CurPos == cpBetween || pos.Attribut.isEmpty())
        return {html5, pos.Tag};
    if (pos.Attribut.toLower() != QLatin1String("style"))
        return {html5, pos.Attribut};
    if (!cssWord.isEmpty())
        return {QStringLiteral("CSS"), cssWord};
    return {html5, QStringLiteral("Globale Attributter")};
}

Topic htmlInformation(Tinfotag& tinfotag) {
    tinfotag.GetTag();
    const bool inStyle =
        tinfotag.PosData.CurPos != cpBetween && tinfotag.PosData.Attribut.toLower() == QLatin1String("style");
    // GetTag must fill PosData before it is read, and the CSS word is looked up only inside a
    // style attribute.
    return htmlInformation(tinfotag.PosData, inStyle ? tinfotag.FindOrdCSS() : QString());
}

Topic aspInformation(const Tinfotag& tinfotag) {
    return {QStringLiteral("ASP"), tinfotag.FindOrdAsp()};
}

Topic cssInformation(const Tinfotag& tinfotag) {
    return {QStringLiteral("CSS"), tinfotag.FindOrdCSS()};
}

Topic javaScriptInformation(const Tinfotag& tinfotag) {
    return {QStringLiteral("JavaScript"), tinfotag.FindOrdJs()};
}

Topic scriptInformation(const Tinfotag& tinfotag) {
    return {QStringLiteral("VBS"), tinfotag.FindOrd()};
}

const QList<SearchButton>& searchButtons() {
    // The list is built once, on the first call, so captions and hints are translated at that
    // moment only.
    static const QList<SearchButton> buttons{
        {tr("Program"), tr("Information: Program"), QStringLiteral("Information")},
        {tr("Html"), tr("Information: Html"), QStringLiteral("Html5")},
        {tr("Asp"), tr("Information: Asp"), QStringLiteral("ASP")},
        {tr("CSS"), tr("Information: CSS"), QStringLiteral("CSS")},
        {tr("JavaScript"), tr("Information: JavaScript"), QStringLiteral("JavaScript")},
        {tr("Vb Script"), tr("Information: Vb Script"), QStringLiteral("VBS")},
    };
    return buttons;
}

} // namespace InfoLookup
