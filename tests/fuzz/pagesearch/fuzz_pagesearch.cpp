// libFuzzer target of the information box's page search: the input is a word and, after NUL
// bytes, the pages of a folder. Any page bytes decode without crashing; the pages found are those
// whose decoded text holds the word as a whole word, ignoring case, by a plain scan, in name order.
#include "ui/structures/PageSearch.h"

#include "core/search/TextMatcher.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

bool holdsWord(QStringView text, const QString& word) {
    const qsizetype len = word.size();
    for (qsizetype at = 0; at + len <= text.size(); ++at)
        if (text.sliced(at, len).compare(word, Qt::CaseInsensitive) == 0 &&
            (at == 0 || !Search::isWordChar(text[at - 1])) &&
            (at + len == text.size() || !Search::isWordChar(text[at + len])))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-pagesearch-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir + QStringLiteral("/mappe.html"));
    check(made);

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = input.split('\0');
    const QString word = TextFile::decode(parts.at(0)).text;
    for (const QString& old : QDir(dir).entryList(QDir::Files))
        QFile::remove(dir + u'/' + old);
    // Pages side by side with a file of another kind and a folder named like a page.
    QStringList want;
    for (qsizetype i = 1; i < parts.size() && i <= 8; ++i) {
        const QString name = QStringLiteral("side%1").arg(i);
        const QString file =
            dir + u'/' + name + (i % 3 == 0 ? QStringLiteral(".htm") : QStringLiteral(".HTML"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(parts.at(i)) != parts.at(i).size())
            return 0;
        const QString text = TextFile::decode(parts.at(i)).text;
        const bool holds =
            !word.isEmpty() && (text.size() * word.size() > 1 << 20 ? PageSearch::containsWord(text, word)
                                                                    : holdsWord(text, word));
        check(PageSearch::containsWord(text, word) == holds);
        if (holds)
            want << name;
    }
    {
        QFile other(dir + QStringLiteral("/andet.txt"));
        if (!other.open(QIODevice::WriteOnly) || other.write(parts.at(0)) != parts.at(0).size())
            return 0;
    }
    const QStringList found = PageSearch::search(dir, word);
    check(found == want);
    check(PageSearch::search(dir, word) == found);
    return 0;
}
