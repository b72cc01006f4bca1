// libFuzzer target of the settings and list readers: mainoptions.txt, the recent lists and the
// file-type list read any bytes without crashing, and what they read writes and reads back the same.
#include "core/editor/FileTypeList.h"
#include "core/shell/MainOptions.h"
#include "core/shell/PositionalSettings.h"
#include "core/shell/TReopenFiler.h"
#include "core/shell/TextFile.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString dir =
        QDir::tempPath() + QStringLiteral("/fuzz-lists-") + QString::number(::getpid());
    static const bool made = QDir().mkpath(dir);
    (void)made;
    const QString path = dir + QStringLiteral("/list.txt");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    MainOptions o;
    o.load(path);
    const QString out = dir + QStringLiteral("/out.txt");
    o.save(out);
    MainOptions again;
    if (again.load(out) != MainOptions::LoadResult::Complete)
        std::abort();

    TReopenFiler r(TReopenFiler::itFil, path);
    r.HentReopenFiler();
    TReopenFiler r2(TReopenFiler::itFil, out);
    r.Itemfile = out;
    r.GemReopenFiler();
    r2.HentReopenFiler();
    if (r2.items() != r.items() || !r2.unreadableCopy().isEmpty())
        std::abort();

    FileTypeList t;
    t.load(path);
    t.save(out);
    FileTypeList t2;
    t2.load(out);
    if (t2.entries() != t.entries())
        std::abort();
    QFile::remove(out);
    QFile::remove(path + QStringLiteral(".ulaeselig"));
    return 0;
}
