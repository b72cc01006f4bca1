/*
 * Passes RtfIo's read and write straight through to Rtf on a QTextDocument.
 */
#include "ui/editor/RtfIo.h"

#include "core/editor/Rtf.h"

#include <QTextDocument>

namespace RtfIo {

bool read(const QByteArray& bytes, QTextDocument& doc) {
    return Rtf::read(bytes, &doc);
}

QByteArray write(const QTextDocument& doc) {
    return Rtf::write(&doc);
}

} // namespace RtfIo
