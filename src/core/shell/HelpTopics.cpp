/*
 * Holds the program's fixed list of help topics and the name of the information structure they
 * live in. Both functions take no input and return constant data, so callers can pair them with
 * HelpInfo in any order.
 */
#include "core/shell/HelpTopics.h"

namespace HelpTopics {

// The name is built on each call rather than stored, so every caller gets the same text without
// sharing a static.
QString structure() {
    return QStringLiteral("Information");
}

// Besides the window, bar and box pages, the list holds capitalised extension names such as "Asp",
// "Bat" and "Rtf". The file box opens those in lower case, and the header says topics are matched
// ignoring letter case.
QStringList all() {
    // The program's own help topics. Keep the list sorted; a new window, bar or box that opens a
    // page of its own adds its topic here and its page to the shipped structure.
    static const QStringList topics{
        QStringLiteral("Administrer grupper"),
        QStringLiteral("Asa"),
        QStringLiteral("Asp"),
        QStringLiteral("Bat"),
        QStringLiteral("Bogmærker"),
        QStringLiteral("Bokslinjen"),
        QStringLiteral("Css"),
        QStringLiteral("Css boksen"),
        QStringLiteral("Css egenskaber"),
        QStringLiteral("CSS gruppeboksen"),
        QStringLiteral("Dererez"),
        QStringLiteral("Dokumenttypeboksen"),
        QStringLiteral("Egenskabsboksen"),
        QStringLiteral("Filboksen"),
        QStringLiteral("Filtypeboksen"),
        QStringLiteral("Findboksen"),
        QStringLiteral("Flex spalter"),
        QStringLiteral("Flex spalter med bredde"),
        QStringLiteral("Flyt struktur"),
        QStringLiteral("Fontpanel"),
        QStringLiteral("Grupper"),
        QStringLiteral("Hovedfunktioner"),
        QStringLiteral("Hovedpanelet"),
        QStringLiteral("Html"),
        QStringLiteral("Html panelet"),
        QStringLiteral("Html redskabslinjen"),
        QStringLiteral("Html-bogen"),
        QStringLiteral("Ikonbokse"),
        QStringLiteral("Ikonboksen"),
        QStringLiteral("Inc"),
        QStringLiteral("Indfør element"),
        QStringLiteral("Informationsstruktur"),
        QStringLiteral("Js"),
        QStringLiteral("Kode redskabslinjen"),
        QStringLiteral("Kommandoboksen"),
        QStringLiteral("Kontrolboksen"),
        QStringLiteral("Layout"),
        QStringLiteral("Links"),
        QStringLiteral("Liste"),
        QStringLiteral("Medie boksen"),
        QStringLiteral("Musik og film"),
        QStringLiteral("Ny struktur"),
        QStringLiteral("Objektstruktur"),
        QStringLiteral("Omskriver tekstfiler til Html"),
        QStringLiteral("Ordbogen"),
        QStringLiteral("Programmets genvejstaster"),
        QStringLiteral("Projektbogen"),
        QStringLiteral("Rediger element"),
        QStringLiteral("Rtf"),
        QStringLiteral("Scriptboksen"),
        QStringLiteral("Skema"),
        QStringLiteral("Tegnkoder"),
        QStringLiteral("Tekstboksen"),
        QStringLiteral("Vbs"),
        QStringLiteral("Vis elementer"),
        QStringLiteral("Webpanelet"),
        QStringLiteral("Window applets"),
        QStringLiteral("WMI boksen"),
        QStringLiteral("Wsf"),
    };
    // The static list is built once, on the first call, and each caller gets an implicitly shared
    // QStringList, so repeated calls cost no copying of the strings.
    return topics;
}

} // namespace HelpTopics
