#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The information box's page search: the pages of one folder that hold a word as a whole word,
// ignoring letter case.
namespace PageSearch {

// True when text holds word as a whole word (the find box's rule), ignoring case.
bool containsWord(QStringView text, QStringView word);
// The names (without extension) of the .html and .htm files directly in folder that hold the word,
// in file name order. Folders are skipped; a file that cannot be read is skipped.
QStringList search(const QString& folder, const QString& word);

} // namespace PageSearch
