#pragma once

#include <QString>
#include <QStringList>

// The program's own help topics: every topic the program opens in the information structure
// "Information" with HelpInfo(HelpTopics::structure(), topic). A topic names a node of that
// structure, matched ignoring letter case, and the shipped data holds a node and a page for each.
namespace HelpTopics {

// The name of the information structure that holds the program's own help.
QString structure();

// Every topic the program uses, sorted ignoring letter case. The file box also opens the topic of
// a file's extension without its point ("html", "asp" ...); those are listed here as well.
QStringList all();

} // namespace HelpTopics
