#pragma once

#include <QString>

struct AppContext;
class CommandTable;

// The commands that act on the active document: find and replace, line wrapping, the entity
// swaps, the word for the search field, document information, case correction, the fonts of
// plain-text documents, the snippet menus of the document bars, running the document, the web
// searches, printing and text to HTML. Ids "dokument.<command>".
void installDocumentCommands(AppContext& ctx);

// Enter in the main search field: "go"/"kør" runs the document, "omskriv"/"html" converts it to
// HTML, when those commands are enabled; any other text does nothing. True when one ran.
bool searchFieldEntered(CommandTable& commands, const QString& text);
