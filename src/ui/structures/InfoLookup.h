#pragma once

#include <QList>
#include <QString>

class Tinfotag;
struct TPosData;

// Which information structure and topic the context commands of the main window show. Each takes
// the tag analysis component bound to the active document's editor; the caller passes the result
// to HelpInfo.
namespace InfoLookup {

struct Topic {
    QString structure;
    QString topic;
    bool operator==(const Topic&) const = default;
};

// "Html information" (Ctrl+Alt+H) from an analysis already made: between codes or without an
// attribute the code, an attribute other than style the attribute, in style the CSS word at the
// caret (cssWord) in "CSS", or "Globale Attributter" when there is none.
Topic htmlInformation(const TPosData& pos, const QString& cssWord);
// Runs the analysis (GetTag) first.
Topic htmlInformation(Tinfotag& tinfotag);
// "ASP information" (Ctrl+Alt+A), "Css information" (Ctrl+Alt+C), "JavaScript information"
// (Ctrl+Alt+J) and "Script information" (Ctrl+Alt+V): the word at the caret by each one's rule.
Topic aspInformation(const Tinfotag& tinfotag);
Topic cssInformation(const Tinfotag& tinfotag);
Topic javaScriptInformation(const Tinfotag& tinfotag);
Topic scriptInformation(const Tinfotag& tinfotag);

// The information buttons of the main tool panel and of a document window's "Andet" page: the
// caption and the structure; the topic is the text of the search field.
struct SearchButton {
    QString caption;
    QString hint;
    QString structure;
};
const QList<SearchButton>& searchButtons();

} // namespace InfoLookup
