// libFuzzer target of the RTF reader and writer. Besides never crashing or hanging on any input,
// whatever is read must write as RTF that reads back to the same text, and writing is stable
// after one round.
#include "core/editor/Rtf.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

namespace {

QString blocks(const QTextDocument& doc) {
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += b.text();
        out += u'\n';
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    QTextDocument first;
    if (!Rtf::read(input, &first))
        return 0;
    const QByteArray once = Rtf::write(&first);
    QTextDocument second;
    if (!Rtf::read(once, &second))
        std::abort(); // the writer made something the reader refuses
    if (blocks(second) != blocks(first))
        std::abort(); // text lost or changed on the way
    if (Rtf::write(&second) != once)
        std::abort(); // writing is not stable
    return 0;
}
