#pragma once

#include <QString>

class HtmlHost;

// The HTML commands of the main and document windows that write into the active document and
// word their own messages.
namespace HtmlCommands {

// "Indsæt slutkode" (Ctrl+K): writes the end code of the element around the caret. With no code
// at the caret the status bar says so; a code without end code gives a message.
void aInsertSlutkode(HtmlHost& host);

// "Indsæt class-attribut" (Ctrl+Alt+B) and its siblings: writes the attribute into the start
// code at the caret. The document window refreshes its position report afterwards.
void insertAttribute(HtmlHost& host, const QString& attribute);

} // namespace HtmlCommands
