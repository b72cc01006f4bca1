// libFuzzer target of the VBScript analyzer: any bytes as a document, analysed whole and up to a
// line, on the shipped values structure. Nothing may crash or hang, and resuming after an edit
// must give what a fresh run gives.
#include "core/editor/MemoryEditor.h"
#include "core/script/TwinScript.h"
#include "core/shell/TextFile.h"
#include "core/structures/TStruktur.h"

#include <cstdlib>

namespace {
QString rows(const TwinScript& s) {
    QString out;
    for (const auto& r : s.infoBox()->rows())
        out += QString::number(r.icon) + r.text + u'\n';
    for (const auto* m : {s.VariabelDis(), s.ObjektDis()})
        for (const auto& r : m->rows())
            out += r.name + u'\t' + r.value + u'\n';
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TStruktur values;
    static bool ready = false;
    if (!ready) {
        values.setStrukturfile(QStringLiteral(DEREREZ_SCRIPT_DATA "/ValuesStruktur.txt"));
        values.setDatafile(QStringLiteral(DEREREZ_SCRIPT_DATA "/ValuesData.txt"));
        values.setDataOn(true);
        values.HentStruktur();
        ready = true;
    }
    if (size < 2)
        return 0;
    const int lineSeed = data[0] | (data[1] << 8);
    QString text =
        TextFile::decode(QByteArray(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2))).text;
    text.replace(u'\r', u'\n');
    MemoryEditor editor(text);
    const int line = lineSeed % editor.lineCount();

    TwinScript resumed;
    resumed.setStrukturValues(&values);
    resumed.setEditor(&editor);
    resumed.registerAll(-1);
    // An edit at the line, then the analysis up to it resumes from the lines above.
    editor.replaceLine(line, editor.line(line) + QStringLiteral(" x"));
    resumed.invalidateFrom(line);
    resumed.registerAll(line);

    TwinScript fresh;
    fresh.setStrukturValues(&values);
    fresh.setEditor(&editor);
    fresh.registerAll(line);
    if (rows(resumed) != rows(fresh))
        std::abort();
    return 0;
}
