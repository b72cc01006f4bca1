/*
 * Runs the HTML commands on the host's shared Tinfotag and turns their results into messages: a
 * missing code at the caret goes to the status bar, and an unfound end code goes to the prompter.
 */
#include "ui/html/HtmlCommands.h"

#include "core/html/Tinfotag.h"
#include "core/shell/Prompter.h"
#include "ui/html/HtmlHost.h"

namespace HtmlCommands {

void aInsertSlutkode(HtmlHost& host) {
    Tinfotag& t = host.infotag();
    // With no editor bound to the tag analysis, the command returns without any message.
    if (!t.editor())
        return;
    switch (t.InsertSlutkode()) {
    case Tinfotag::SlutkodeResult::NoCurrentCode:
        host.showStatusMessage(Tinfotag::slutkodeNoCodeText());
        break;
    case Tinfotag::SlutkodeResult::NotFound:
        host.prompter().inform(Tinfotag::slutkodeNotFoundText());
        break;
    case Tinfotag::SlutkodeResult::Written:
    // A written end code and a Nothing result both end quietly.
    case Tinfotag::SlutkodeResult::Nothing:
        break;
    }
}

void insertAttribute(HtmlHost& host, const QString& attribute) {
    host.infotag().udskrivAttribut(attribute);
}

} // namespace HtmlCommands
