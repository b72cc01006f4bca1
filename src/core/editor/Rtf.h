#pragma once

#include "core/editor/RtfReader.h"

#include <QByteArray>

class QTextDocument;

// The rich-text codec of .rtf documents: a small, strict reader and writer of the part of RTF that
// a rich-text editor uses (fonts, sizes, colours, bold, italic, underline, strike, alignment,
// first-line/left/right indents, bullets and numbers, Unicode and code-page characters).
// Indents in the document are in pixels at 96 dpi (15 twips each), as QTextDocument counts them.
namespace Rtf {

// Reads RTF into doc, replacing its content. False when the bytes are not valid RTF (no RTF
// header, a group left open, nesting too deep, a broken escape): doc is then left as it was and
// error (when given) says why, so the caller can read the file as plain text instead.
bool read(QByteArrayView rtf, QTextDocument* doc, QString* error = nullptr);

// Writes doc as RTF (7-bit text, code page 1252, other characters as \uN).
QByteArray write(const QTextDocument* doc);

} // namespace Rtf
