#pragma once

#include <QByteArray>

class QTextDocument;

// Rich text in and out of a QTextDocument.
namespace RtfIo {
// False when the bytes are not RTF; the document is then unchanged.
bool read(const QByteArray& bytes, QTextDocument& doc);
QByteArray write(const QTextDocument& doc);
} // namespace RtfIo
