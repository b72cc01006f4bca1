#include "ui/editor/RtfIo.h"

#include <QTextDocument>

#if __has_include("core/editor/Rtf.h")
#include "core/editor/Rtf.h"
#define DEREREZ_HAVE_RTF 1
#endif

namespace RtfIo {

bool read(const QByteArray& bytes, QTextDocument& doc) {
#ifdef DEREREZ_HAVE_RTF
    return Rtf::read(bytes, &doc);
#else
    Q_UNUSED(bytes);
    Q_UNUSED(doc);
    return false;
#endif
}

QByteArray write(const QTextDocument& doc) {
#ifdef DEREREZ_HAVE_RTF
    return Rtf::write(&doc);
#else
    return doc.toPlainText().toUtf8();
#endif
}

} // namespace RtfIo
