// libFuzzer target of the structure file pair: any bytes as the tree file (and, after the first
// NUL byte, as the data file) load without crashing; a pair read completely saves and reads back
// to the same nodes, texts, data lines and depths.
#include "core/structures/TStruktur.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

bool writeBytes(const QString& path, const char* data, qsizetype size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data, size) == size;
}

struct Row {
    QString text;
    QString dataLine;
    int level;
    bool operator==(const Row&) const = default;
};

QList<Row> rows(const TStruktur& s) {
    QList<Row> out;
    for (const StrukturNode* n : s.nodes())
        out.append({n->text(), n->dataLine(), n->level()});
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-structure-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    (void)made;
    const auto* data = reinterpret_cast<const char*>(bytes);
    const auto* split = static_cast<const char*>(std::memchr(data, 0, size));
    const qsizetype treeSize = split ? split - data : qsizetype(size);
    const QString tree = dir + QStringLiteral("/struktur.txt");
    const QString values = dir + QStringLiteral("/data.txt");
    if (!writeBytes(tree, data, treeSize))
        return 0;
    if (split)
        writeBytes(values, split + 1, qsizetype(size) - treeSize - 1);
    else
        QFile::remove(values);

    TStruktur s;
    s.setStrukturfile(tree);
    s.setDatafile(values);
    s.setDataOn(true);
    const bool complete = s.HentStruktur() && !s.incomplete();
    if (!complete || s.isEmpty())
        return 0;
    // What the program saves reads back the same. (The first save may differ from the input: an
    // odd final byte of a UTF-16 file, kept as a marker, stops being final once a line end follows.)
    QList<Row> previous;
    for (int round = 0; round < 2; ++round) {
        const QString suffix = QString::number(round);
        s.setStrukturfile(dir + QStringLiteral("/struktur") + suffix + QStringLiteral(".txt"));
        s.setDatafile(dir + QStringLiteral("/data") + suffix + QStringLiteral(".txt"));
        if (!s.GemStruktur())
            return 0; // a write failure is reported, not a fault of the reader
        s.clear();
        s.setStrukturfile(dir + QStringLiteral("/struktur") + suffix + QStringLiteral(".txt"));
        s.setDatafile(dir + QStringLiteral("/data") + suffix + QStringLiteral(".txt"));
        if (!s.HentStruktur())
            std::abort();
        const QList<Row> now = rows(s);
        if (round == 1 && now != previous)
            std::abort();
        previous = now;
    }
    return 0;
}
