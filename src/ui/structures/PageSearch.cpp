#include "ui/structures/PageSearch.h"

#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringMatcher>

namespace PageSearch {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool containsWord(QStringView text, const QStringMatcher& matcher, qsizetype wordLength) {
    qsizetype from = 0;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0)
            return false;
        const qsizetype end = at + wordLength;
        if ((at == 0 || !isWordChar(text[at - 1])) && (end >= text.size() || !isWordChar(text[end])))
            return true;
        from = at + 1;
    }
}

} // namespace

bool containsWord(QStringView text, QStringView word) {
    if (word.isEmpty())
        return false;
    const QStringMatcher matcher(word, Qt::CaseInsensitive);
    return containsWord(text, matcher, word.size());
}

QStringList search(const QString& folder, const QString& word) {
    QStringList found;
    if (word.isEmpty())
        return found;
    const QStringMatcher matcher(word, Qt::CaseInsensitive);
    const QFileInfoList files = QDir(folder).entryInfoList(
        {QStringLiteral("*.html"), QStringLiteral("*.htm")},
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& fi : files) {
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = TextFile::decode(f.readAll()).text;
        if (containsWord(text, matcher, word.size()))
            found.append(fi.completeBaseName());
    }
    return found;
}

} // namespace PageSearch
