// libFuzzer target of the tag analysis and the structure reading: any bytes as a document, the
// caret anywhere. Neither may crash or hang, and the between scan's checkpoint must never change
// the analysis.
#include "core/editor/MemoryEditor.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <cstdlib>
#include <limits>

namespace {
void fillLists(Tinfotag& t) {
    t.Nosluttagliste.setEntries({"!DOCTYPE", "br", "hr", "img", "input", "link", "meta", "wbr"});
    t.Tagliste.setEntries(
        {"a", "b", "body", "div", "head", "html", "i", "li", "p", "span", "table", "td", "tr", "ul"});
    t.AlleTagliste.setEntries(t.Nosluttagliste.entries() + t.Tagliste.entries());
    t.Excludeliste.setEntries({"!", "%", "?"});
    t.UAttributliste.setEntries({"checked", "disabled"});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tinfotag cached, plain;
    static bool ready = false;
    if (!ready) {
        fillLists(cached);
        fillLists(plain);
        cached.checkpointDistance = 8;
        plain.checkpointDistance = std::numeric_limits<qsizetype>::max();
        ready = true;
    }
    if (size < 2)
        return 0;
    const int caretSeed = data[0] | (data[1] << 8);
    const auto doc =
        TextFile::decode(QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)));
    MemoryEditor editor(doc.text);
    const int caret = editor.length() > 0 ? caretSeed % (editor.length() + 1) : 0;

    // Twice with the caret moving right, as typing does, so the checkpoint gets used.
    for (int c : {caret / 2, caret}) {
        editor.setCaret(c);
        cached.setEditor(&editor);
        plain.setEditor(&editor);
        const QString a = cached.GetTag();
        const QString b = plain.GetTag();
        if (a != b || cached.PosData.CurPos != plain.PosData.CurPos)
            std::abort();
    }

    editor.setSelection(caret / 3, caret - caret / 3);
    plain.ReadStructure();
    editor.setSelection(0, 0);
    plain.ReadStructure();
    for (auto check : {HtmlStructure::Check::UnknownCodes, HtmlStructure::Check::UnknownAttributes,
                       HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes,
                       HtmlStructure::Check::Attributes})
        plain.runCheck(check);
    for (int n = 0; n < plain.structure().nodeCount(); ++n) {
        const auto v = plain.visitNode(n);
        if (v.start < 0 || v.length < 0)
            std::abort();
    }
    cached.setEditor(nullptr);
    plain.setEditor(nullptr);
    return 0;
}
