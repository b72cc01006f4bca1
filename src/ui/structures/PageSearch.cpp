#include "ui/structures/PageSearch.h"

#include "core/search/TextMatcher.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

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
    // Reading and decoding thousands of pages is most of the work: the pages are shared out in
    // stripes over the cores, and the names are gathered in the folder's order.
    const auto matches = [&](qsizetype i) {
        QFile f(files[i].filePath());
        return f.open(QIODevice::ReadOnly) && matcher.containedIn(TextFile::decode(f.readAll()).text);
    };
    const int workers = std::clamp(QThread::idealThreadCount(), 1, 8);
    std::vector<char> hit(size_t(files.size()), 0);
    std::vector<std::future<void>> running;
    for (int w = 1; w < workers && files.size() > 64; ++w)
        running.push_back(std::async(std::launch::async, [&, w] {
            for (qsizetype i = w; i < files.size(); i += workers)
                hit[size_t(i)] = matches(i);
        }));
    const int stride = running.empty() ? 1 : workers;
    for (qsizetype i = 0; i < files.size(); i += stride)
        hit[size_t(i)] = matches(i);
    for (auto& r : running)
        r.get();
    for (qsizetype i = 0; i < files.size(); ++i)
        if (hit[size_t(i)])
            found.append(files[i].completeBaseName());
    return found;
}

} // namespace PageSearch
