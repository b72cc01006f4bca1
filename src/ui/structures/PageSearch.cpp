#include "ui/structures/PageSearch.h"

#include "core/search/TextMatcher.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PageSearch {

bool containsWord(QStringView text, QStringView word) {
    return Search::TextMatcher(word.toString(), {/*wholeWord=*/true, /*matchCase=*/false}).containedIn(text);
}

QStringList search(const QString& folder, const QString& word) {
    QStringList found;
    if (word.isEmpty())
        return found;
    const Search::TextMatcher matcher(word, {/*wholeWord=*/true, /*matchCase=*/false});
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.html"), QStringLiteral("*.htm")},
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : files) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = TextFile::decode(f.readAll()).text;
        if (matcher.containedIn(text))
            found.append(fi.completeBaseName());
    }
    return found;
}

} // namespace PageSearch
