// libFuzzer target of the find box's search: the first byte holds the options (whole word, match
// case, replace), the rest is split on NUL bytes into a file's contents, the find text, the
// replacement, a file mask and a file name. The matcher finds what a plain scan finds; the folder
// search of a file gives the rows a search of the whole decoded text gives, whichever of its quick
// paths it takes; a replacement written into the file reads back as the replaced text; a mask
// matches as a plain wildcard rule says.
#include "core/search/DocumentFind.h"
#include "core/search/FileSearch.h"
#include "core/search/TextMatcher.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The hit rule written plainly: the find text compared at every position.
qsizetype scanIndex(QStringView text, const QString& needle, Search::Options o, qsizetype from) {
    const qsizetype len = needle.size();
    for (qsizetype at = from; at >= 0 && at + len <= text.size(); ++at) {
        if (text.sliced(at, len).compare(needle, o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0)
            continue;
        if (o.wholeWord && ((at > 0 && Search::isWordChar(text[at - 1])) ||
                            (at + len < text.size() && Search::isWordChar(text[at + len]))))
            continue;
        return at;
    }
    return -1;
}

// Plain wildcard matching: '*' any run, '?' one character, letters by their case folding. A table
// of which mask beginnings match which name beginnings.
bool wildcard(QStringView mask, QStringView name) {
    std::vector<char> row(size_t(name.size() + 1), 0), next(row.size());
    row[0] = 1;
    for (qsizetype j = 1; j <= name.size(); ++j)
        row[size_t(j)] = 0;
    for (const QChar m : mask) {
        next[0] = m == u'*' && row[0];
        for (qsizetype j = 1; j <= name.size(); ++j) {
            const size_t k = size_t(j);
            if (m == u'*')
                next[k] = row[k] || next[k - 1];
            else
                next[k] = row[k - 1] && (m == u'?' || m.toCaseFolded() == name[j - 1].toCaseFolded());
        }
        row.swap(next);
    }
    return row[size_t(name.size())];
}

bool maskRule(const QString& masks, const QString& name) {
    for (const QString& part : masks.split(u';', Qt::SkipEmptyParts)) {
        const QString m = part.trimmed();
        if (m.contains(u'/'))
            continue;
        if (m == QLatin1String("*.*") || m == QLatin1String("*") || wildcard(m, name))
            return true;
    }
    return false;
}

// Replacing the plain way, each hit in the text itself, the search going on after the replacement.
void replaceInPlace(QString& text, const Search::TextMatcher& matcher, const QString& replacement,
                    const QString& name, Search::FindRows& rows, QList<qsizetype>& hits) {
    qsizetype from = 0;
    while (true) {
        const qsizetype at = matcher.indexIn(text, from);
        if (at < 0)
            break;
        hits.append(at);
        text.replace(at, matcher.needle().size(), replacement);
        const qsizetype lineStart = text.lastIndexOf(u'\n', at - text.size() - 1) + 1;
        qsizetype lineEnd = text.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = text.size();
        rows.append({name, at, text.left(at).count(u'\n') + 1, at - lineStart + 1,
                     text.mid(lineStart, lineEnd - lineStart)});
        from = at + replacement.size();
    }
}

QString normalized(QString t) {
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

QString normalized(const QByteArray& bytes) {
    return normalized(TextFile::decode(bytes).text);
}

bool binary(const QByteArray& bytes) {
    const bool marked =
        bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    return !marked && std::memchr(bytes.constData(), 0, size_t(qMin<qsizetype>(bytes.size(), 64 * 1024)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString dir = QDir::tempPath() + QStringLiteral("/fuzz-find-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    check(made);
    if (size < 1)
        return 0;
    const Search::Options options{(data[0] & 1) != 0, (data[0] & 2) != 0};
    const bool replace = (data[0] & 4) != 0;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> parts = input.split('\0');
    auto part = [&](int i) {
        return i < parts.size() ? QString::fromUtf8(parts.at(i)) : QString();
    };
    const QByteArray& bytes = parts.at(0);
    const QString needle = part(1);
    const QString replacement = part(2);

    // The mask rule.
    if (parts.size() > 3) {
        const QString mask = part(3);
        const QString name = part(4);
        if (mask.size() <= 64 && name.size() <= 64)
            check(Search::maskMatches(mask, name) == maskRule(mask, name));
    }

    const Search::TextMatcher matcher(needle, options);
    const QString text = normalized(bytes);

    // The matcher against the plain scan (small texts: the scan is slow).
    if (text.size() * qMax<qsizetype>(needle.size(), 1) <= 1 << 16 && !needle.isEmpty()) {
        for (qsizetype from = 0;;) {
            const qsizetype at = matcher.indexIn(text, from);
            check(at == scanIndex(text, needle, options, from));
            if (at < 0)
                break;
            from = at + 1;
        }
    }

    // The rows of the whole text, as a document search gives them.
    Search::FindRows want;
    const QString path = dir + QStringLiteral("/fil.txt");
    if (!binary(bytes)) {
        QString t = text;
        Search::walkHits(t, matcher, nullptr, path, {}, want);
        check(t == text);
    }
    for (const Search::FindRow& r : std::as_const(want))
        check(r.position >= 0 && r.position + needle.size() <= text.size() && r.line >= 1 && r.column >= 1);

    if (!writeBytes(path, bytes))
        return 0;
    Search::FindRows rows;
    const Search::FileOutcome found = Search::searchFile(path, matcher, nullptr, rows);
    check(found.status == (binary(bytes) && !needle.isEmpty() ? Search::FileOutcome::Skipped
                                                              : Search::FileOutcome::Searched));
    check(rows == want);
    check(readBytes(path) == bytes);

    if (!replace || needle.isEmpty() || binary(bytes))
        return 0;
    // Replacing in the text: as replacing each hit in place would (small texts: that is slow).
    QString replaced = text;
    Search::FindRows wantReplaced;
    QList<qsizetype> hits;
    Search::walkHits(replaced, matcher, &replacement, path, {}, wantReplaced,
                     [&](qsizetype at) { hits.append(at); });
    if (text.size() <= 1 << 14) {
        QString inPlace = text;
        Search::FindRows inPlaceRows;
        QList<qsizetype> inPlaceHits;
        replaceInPlace(inPlace, matcher, replacement, path, inPlaceRows, inPlaceHits);
        check(replaced == inPlace && wantReplaced == inPlaceRows && hits == inPlaceHits);
    }
    // Replacing in the file: the text read back is the text with every hit replaced.
    Search::FindRows rowsReplaced;
    const Search::FileOutcome outcome = Search::searchFile(path, matcher, &replacement, rowsReplaced);
    const QByteArray after = readBytes(path);
    switch (outcome.status) {
    case Search::FileOutcome::Searched:
        check(outcome.changed == !wantReplaced.isEmpty());
        if (outcome.changed) {
            check(rowsReplaced == wantReplaced);
            check(normalized(after) == normalized(replaced)); // the replacement may hold line ends
            check(TextFile::decode(after).encoding == TextFile::decode(bytes).encoding);
        } else {
            check(after == bytes && rowsReplaced.isEmpty());
        }
        break;
    case Search::FileOutcome::NotReplaced:
        check(after == bytes && rowsReplaced.isEmpty() && !outcome.message.isEmpty());
        break;
    default:
        check(false);
    }
    return 0;
}
