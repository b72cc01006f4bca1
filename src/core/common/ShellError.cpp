/*
 * Maps a shell-open result code to a translated Danish message. Each listed code has its own text,
 * looked up under the "ShellError" translation context. Any other code up to 32, including
 * negative ones, gets a generic unknown-error text. Codes above 32 give an empty string.
 */
#include "core/common/ShellError.h"

#include <QCoreApplication>

QString shellErrorText(int code) {
    // Each message is passed to translate() as a string literal, so each one can be looked up
    // under the same context.
    const auto t = [](const char* s) {
        return QCoreApplication::translate("ShellError", s);
    };
    switch (code) {
    case 0:
        return t("Operationssystemet er løbet tør for hukommelse eller resourcer.");
    case 2:
        return t("Den specificerede fil blev ikke fundet.");
    case 3:
        return t("Stien blev ikke fundet.");
    case 5:
        return t("Operationssystemet forbød adgang til filen.");
    case 8:
        return t("Der var ikke hukommelse nok til at fuldføre operationen.");
    case 11:
        return t("Invalid exe fil (non-Microsoft Win32 .exe eller fejl i .exe image).");
    case 26:
        return t("Der opstod en \"sharing violation\".");
    case 27:
        return t("Filnavnsassociatonen er ukomplet eller invalid");
    case 28:
        return t("\"DDE transaction\" kunne ikke udføres fordi \"the request timed out\".");
    case 29:
        return t("\"DDE transaction\" mislykkedes.");
    case 30:
        return t("Den \"Dynamic Data Exchange (DDE) transaction\" kunne ikke fuldføres\rfordi andre \"DDE "
                 "transactions\" skulle udføres.");
    case 31:
        return t("Der er ikke associeret noget program med givne filefternavn.");
    case 32:
        return t("Det specificerede \"dynamic-link library (DLL)\" blev ikke fundet.");
    default:
        // Only code > 32 yields an empty string, so -1 and 4 both get the generic text.
        return code > 32 ? QString() : t("Meningsløs operation eller ukendt fejl.");
    }
}
