// libFuzzer target of the text codec: any bytes decode, and encoding the text in the encoding found
// gives back exactly those bytes, by both decoders. An edit at one place changes the bytes there only.
#include "core/shell/TextFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto d = TextFile::decode(bytes);
    if (TextFile::encode(d.text, d.encoding) != bytes)
        std::abort();
    TextFile::Encoding enc;
    qsizetype bad = 0;
    const QString viaUtf8 = TextFile::utf8ToText(TextFile::decodeToUtf8(bytes, enc, &bad));
    if (enc != d.encoding || bad != d.undecodable || viaUtf8 != d.text)
        std::abort();
    // "X" typed after a plain character in the middle.
    qsizetype at = d.text.size() / 2;
    while (at > 0 && (d.text[at - 1].isSurrogate() || d.text[at - 1].unicode() >= 0xF700))
        --at;
    const QByteArray prefix = TextFile::encode(d.text.left(at), d.encoding);
    const QByteArray edited = TextFile::encode(d.text.left(at) + u'X' + d.text.mid(at), d.encoding);
    const bool wide = d.encoding == TextFile::Encoding::Utf16LE || d.encoding == TextFile::Encoding::Utf16BE;
    const qsizetype xLen = wide ? 2 : 1;
    if (edited.size() != bytes.size() + xLen || edited.left(prefix.size()) != bytes.left(prefix.size()) ||
        edited.mid(prefix.size() + xLen) != bytes.mid(prefix.size()))
        std::abort();
    return 0;
}
