#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files the file box writes into a folder: new documents from small built-in templates and
// HTML list pages that play or show chosen files of the folder.
namespace ListPages {

enum Kind { NewDocument = 0, Film = 1, Music = 2, Pictures = 3 };

// A new document for the extension as given (case counts): ".html", ".asp", ".wsf" get their
// skeletons (UTF-8 with byte-order mark, CR LF), anything else is empty.
QByteArray newDocument(const QString& extension);

// The list page of a kind for entries (file names relative to folder, at least one). Cell texts
// are HTML-escaped, addresses percent-encoded; the base address is the folder's file URL.
QByteArray page(Kind kind, const QStringList& entries, const QString& folder);

// The default file names the file box uses for the three pages.
QString defaultName(Kind kind);

} // namespace ListPages
