/*
 * Analyses a VBScript text held by an Editor line by line against an index built from a TStruktur
 * values tree. It writes report rows to a ScriptReportModel or a ScriptReportSink and keeps a
 * variable list and an object list as ScriptPairModels. registerAll drives a run. analyseLine
 * splits each lower-cased line into words and hands it to analyseStatement, analyseSet or
 * analyseAssignment; these resolve names through analyseCall, findObject, findMember and
 * readDefinition, then call report. They share the per-line record m_rec and the search state, and
 * a journal lets a partial run roll the lists back and resume.
 */
#include "core/script/TwinScript.h"

#include "core/editor/Editor.h"
#include "core/structures/TStruktur.h"

#include <QStringBuilder>

#include <algorithm>
#include <charconv>

namespace {

// The translated text of a call site, looked up once: the report writes these for every line.
#define TXT(text)                                                                                            \
    ([]() -> const QString& {                                                                                \
        static const QString s = TwinScript::tr(text);                                                       \
        return s;                                                                                            \
    }())

// Compared by value in analyseAssignment to tell a failed name look-up from other notes in
// Information.
const QString kNotFound = QStringLiteral("Emnet blev ikke fundet.");

// A number's digits without a string of their own, to be handed on as a piece of a row.
class Digits {
public:
    explicit Digits(int n) {
        // Twelve chars hold a 32-bit int with its sign; the ASCII digits are then widened one by
        // one into m_buf. The view points into this object, so the object must outlive the row
        // call it is handed to.
        char ascii[12];
        const char* const end = std::to_chars(ascii, ascii + sizeof ascii, n).ptr;
        m_len = int(std::copy(static_cast<const char*>(ascii), end, m_buf) - m_buf);
    }
    QStringView view() const { return QStringView(m_buf, m_len); }

private:
    char16_t m_buf[12];
    int m_len;
};

bool eq(QStringView a, QLatin1String b) {
    return ScriptText::sameText(a, b);
}

// Names of the type codes; 9 is "?" as a parameter type and has no name as a return type.
QString typeName(int code, bool asParameter) {
    // The code comes from returnCode (0 to 255) or from a parameter field; codes of 50 and above
    // name object kinds, which readDefinition puts in Objekt. Unlisted codes give an empty name.
    switch (code) {
    case 0:
        return QStringLiteral("?");
    case 1:
        return QStringLiteral("string");
    case 2:
        return QStringLiteral("number");
    case 3:
        return QStringLiteral("boolean");
    case 4:
        return QStringLiteral("date");
    case 5:
        return QStringLiteral("array");
    case 6:
        return QStringLiteral("keyvalue");
    case 7:
        return QStringLiteral("itemvalue");
    case 8:
        return QStringLiteral("key");
    case 9:
        return asParameter ? QStringLiteral("?") : QString();
    case 10:
        return QStringLiteral("keys");
    case 50:
        return QStringLiteral("object");
    case 51:
        return QStringLiteral("arguments");
    case 52:
        return QStringLiteral("named");
    case 53:
        return QStringLiteral("unnamed");
    case 54:
        return QStringLiteral("network");
    case 55:
        return QStringLiteral("shell");
    case 56:
        return QStringLiteral("environment");
    case 57:
        return QStringLiteral("exec");
    case 96:
        return QStringLiteral("createshortcut");
    case 97:
        return QStringLiteral("createscript");
    case 98:
        return QStringLiteral("wshcontroller");
    case 99:
        return QStringLiteral("dictionary");
    case 100:
        return QStringLiteral("filesystemobject");
    case 101:
        return QStringLiteral("textstream");
    case 102:
        return QStringLiteral("drive");
    case 103:
        return QStringLiteral("drives");
    case 104:
        return QStringLiteral("file");
    case 105:
        return QStringLiteral("files");
    case 106:
        return QStringLiteral("folder");
    case 107:
        return QStringLiteral("subfolders");
    case 111:
        return QStringLiteral("item");
    case 112:
        return QStringLiteral("items");
    default:
        return {};
    }
}

// The return code of a definition's first field: its digits alone, modulo 256; "-" is 250.
int returnCode(QStringView field) {
    // Non-digits are skipped and the value is reduced at each digit: "300" goes 3, 30, then 300 %
    // 256 = 44. An empty field gives 0.
    if (field == QLatin1String("-"))
        return 250;
    int code = 0;
    for (QChar c : field)
        if (c >= u'0' && c <= u'9')
            code = (code * 10 + (c.unicode() - u'0')) % 256;
    return code;
}

int paramCountOf(const QString& field) {
    if (field.isEmpty() || field == QLatin1String("-"))
        return 0;
    // One more than the commas: "1,2,1" counts 3.
    return 1 + int(field.count(u','));
}

bool isLowerName(QStringView name) {
    // Only a-z and dots pass, so names with digits, underscores, blanks or parentheses are not
    // looked up; an empty name passes.
    for (QChar c : name)
        if (c != u'.' && (c < u'a' || c > u'z'))
            return false;
    return true;
}

bool isStringToken(QStringView t) {
    if (t.isEmpty())
        return false;
    return (t.startsWith(u'"') && t.endsWith(u'"')) || t == QLatin1String("&") ||
           eq(t, QLatin1String("vbcrlf"));
}

bool isPlainNumber(QStringView t) {
    // Digits, blanks and . * + - / ^ only; an empty text passes.
    for (QChar c : t) {
        if (c == u' ' || (c >= u'0' && c <= u'9'))
            continue;
        switch (c.unicode()) {
        case '.':
        case '*':
        case '+':
        case '-':
        case '/':
        case '^':
            continue;
        default:
            return false;
        }
    }
    return true;
}

// The text before the first opening parenthesis or comma (all of it when there is none).
QStringView beforeParen(QStringView text) {
    const qsizetype open = ScriptText::indexOf(text, u'(');
    return open < 0 ? text : text.first(open);
}
QStringView beforeComma(QStringView text) {
    const qsizetype comma = ScriptText::indexOf(text, u',');
    return comma < 0 ? text : text.first(comma);
}

const QString& funktioner() {
    // The name of the index object whose members are the functions called without a dot.
    static const QString s = QStringLiteral("Funktioner");
    return s;
}

} // namespace

using ScriptText::splitAt;

// ---------------------------------------------------------------- settings

TwinScript::TwinScript(QObject* parent) : QObject(parent) {
    // The models are children of this object; resetLists below needs m_var and m_obj to exist
    // already.
    m_infoBox = new ScriptReportModel(this);
    m_var = new ScriptPairModel(TXT("Emne"), TXT("Værdi"), this);
    m_obj = new ScriptPairModel(TXT("Objekt"), TXT("Struktur objekt"), this);
    resetLists();
}

TwinScript::~TwinScript() = default;

void TwinScript::setStrukturValues(TStruktur* tree) {
    // Only the old tree's connections to this object are dropped. Each reset of the new tree
    // rebuilds the index through valuesReloaded, which also runs now, for a null tree as well.
    if (m_values)
        disconnect(m_values, nullptr, this, nullptr);
    m_values = tree;
    if (tree)
        connect(tree, &QAbstractItemModel::modelReset, this, &TwinScript::valuesReloaded);
    valuesReloaded();
}

void TwinScript::valuesReloaded() {
    m_index.build(m_values);
    // Definitions are cached by node number, which a rebuilt index need not match.
    m_definitions.clear();
    invalidateAll();
}

void TwinScript::setEditor(Editor* editor) {
    if (editor == m_editor)
        return;
    m_editor = editor;
    invalidateAll();
}

void TwinScript::setInfoBox(ScriptReportModel* model) {
    m_infoBox = model;
}

void TwinScript::setVariabelDis(ScriptPairModel* model) {
    m_var = model;
    invalidateAll();
}

void TwinScript::setObjektDis(ScriptPairModel* model) {
    m_obj = model;
    resetLists();
}

void TwinScript::message(const QString& text) {
    // Each text is passed on once per registerAll run, which clears m_shown; without an m_message
    // callback it is only noted.
    if (m_shown.contains(text))
        return;
    m_shown.insert(text);
    if (m_message)
        m_message(text);
}

void TwinScript::invalidateFrom(int line) {
    // The lowest line reported so far wins, and a negative line counts as 0. m_notified tells
    // registerAll that a change of line count was announced, and m_scanReady false makes
    // functionScan index the first pieces again.
    m_dirtyFrom = std::min(m_dirtyFrom, std::max(0, line));
    m_notified = true;
    m_scanReady = false;
}

void TwinScript::invalidateAll() {
    invalidateFrom(0);
}

// ---------------------------------------------------------------- lists

QString TwinScript::findInRec(QStringView name) const {
    // The object kind of a variable from the object list, matched ignoring letter case, the first
    // row winning; empty when there is no list.
    return m_obj ? m_obj->valueOf(name) : QString();
}

QString TwinScript::lookupVariable(QStringView name) const {
    return m_var ? m_var->valueOf(name) : QString();
}

void TwinScript::resetLists() {
    m_var->clear();
    m_obj->clear();
    // These two rows are there after every reset, so "wscript.x" and "scripting.x" find their kind
    // through findInRec.
    m_obj->append(QStringLiteral("wscript"), QStringLiteral("wscript"));
    m_obj->append(QStringLiteral("scripting"), QStringLiteral("scripting"));
    // The journal describes changes to these lists, so it is dropped with them.
    m_ops.clear();
    m_entries.clear();
}

void TwinScript::registerVariable() {
    // The first row of the name whose type is this one or "function" gives way to the new row.
    if (m_var->contains(m_rec.Obj)) {
        const QList<ScriptPairModel::Row>& rows = m_var->rows();
        for (int i = 0; i < rows.size(); ++i) {
            const ScriptPairModel::Row& r = rows.at(i);
            if (ScriptText::sameText(r.name, m_rec.Obj) &&
                (ScriptText::sameText(r.value, m_rec.VariabelValue) ||
                 eq(r.value, QLatin1String("function")))) {
                // The removal is journalled with the row's index and text so that undoLine can put
                // it back where it was. Example: [a string, b number] with a registered again as
                // string takes row 0 and appends, giving [b, a]; undoing the line removes the last
                // row, then inserts a at 0, giving [a, b] back.
                ScriptPairModel::Row taken = m_var->takeAt(i);
                m_ops.push_back({ListOp::VarRemove, i, taken.name, taken.value});
                break;
            }
        }
    }
    m_var->append(m_rec.Obj, m_rec.VariabelValue);
    // The append is journalled after the removal, so undoLine, working backwards, takes it out
    // first.
    m_ops.push_back({ListOp::VarAppend, 0, {}, {}});
}

void TwinScript::registerObject(const QString& name, const QString& kind) {
    // A name already in the list, in any letter case, keeps its first kind and nothing is
    // journalled.
    if (m_obj->contains(name))
        return;
    m_obj->append(name, kind);
    m_ops.push_back({ListOp::ObjAppend, 0, {}, {}});
}

// ---------------------------------------------------------------- the journal

void TwinScript::restartJournal() {
    resetLists();
    GlobalNode = ValueNode = -1;
    m_rangeEnd = m_groupEnd = 0;
    // INT_MAX means no line is known to have changed.
    m_dirtyFrom = INT_MAX;
}

void TwinScript::recordLine() {
    LineEntry e;
    // Line k's list operations are those from the previous entry's opsEnd up to this one.
    e.opsEnd = int(m_ops.size());
    const int before = m_entries.empty() ? 0 : m_entries.back().prefixMaxRead;
    // The highest line read by this line or any line above it, so the values never decrease along
    // m_entries, which the lower_bound in resumePoint needs. Example: lines reading up to 0, 5 and
    // 2 store 0, 5 and 5.
    e.prefixMaxRead = std::max(before, m_maxRead);
    e.globalNode = GlobalNode;
    e.valueNode = ValueNode;
    e.rangeEnd = m_rangeEnd;
    e.groupEnd = m_groupEnd;
    e.varCount = m_var->count();
    e.objCount = m_obj->count();
    m_entries.push_back(e);
}

void TwinScript::undoLine() {
    // Only the last line's operations are undone, newest first, so each undo meets the list as its
    // operation left it.
    const int from = m_entries.size() > 1 ? m_entries[m_entries.size() - 2].opsEnd : 0;
    for (int k = int(m_ops.size()) - 1; k >= from; --k) {
        ListOp& op = m_ops[size_t(k)];
        switch (op.kind) {
        case ListOp::VarAppend:
            m_var->removeLast();
            break;
        case ListOp::VarRemove:
            m_var->insert(op.index, {op.name, op.value});
            break;
        case ListOp::ObjAppend:
            m_obj->removeLast();
            break;
        }
    }
    m_ops.resize(size_t(from));
    m_entries.pop_back();
}

// The first line to analyse so that the lists and the search state are those after the lines
// above it: lines whose analysis read nothing that changed since are kept.
int TwinScript::resumePoint(int last) {
    const LineEntry* tail = m_entries.empty() ? nullptr : &m_entries.back();
    if (tail && (tail->varCount != m_var->count() || tail->objCount != m_obj->count()))
        m_dirtyFrom = 0; // the lists were changed from outside
    auto valid = std::lower_bound(m_entries.begin(), m_entries.end(), m_dirtyFrom,
                                  [](const LineEntry& e, int dirty) { return e.prefixMaxRead < dirty; });
    // Capped at last, so the requested line itself is analysed again and its report made.
    const int c = std::min(last, int(valid - m_entries.begin()));
    if (c <= 0) {
        restartJournal();
        return 0;
    }
    while (int(m_entries.size()) > c)
        undoLine();
    const LineEntry& e = m_entries.back();
    // The search state is put back as it was after the last kept line, for the lines that follow
    // to continue from it.
    GlobalNode = e.globalNode;
    ValueNode = e.valueNode;
    m_rangeEnd = e.rangeEnd;
    m_groupEnd = e.groupEnd;
    m_dirtyFrom = INT_MAX;
    return c;
}

void TwinScript::registerAll(int toLinjeNo) {
    if (!m_editor)
        return;
    m_shown.clear();
    m_lineCount = m_editor->lineCount();
    // Without word of an edit, a changed line count still shows that the text is another.
    if (m_lineCount != m_journalLineCount && !m_notified)
        m_dirtyFrom = 0;
    m_notified = false;
    m_journalLineCount = m_lineCount;

    const bool all = toLinjeNo < 0;
    // A negative toLinjeNo analyses every line from scratch; otherwise the run ends at that line,
    // clamped to the last one, and starts where the journal allows.
    const int last = all ? m_lineCount - 1 : std::min(toLinjeNo, m_lineCount - 1);
    int start = 0;
    if (all)
        restartJournal();
    else
        start = resumePoint(last);
    if (all)
        m_entries.reserve(size_t(m_lineCount));
    // The report holds only this run's rows, and the row counters start afresh with it.
    m_infoBox->clear();
    m_rowsAdded = 0;
    m_lastRowBlank = true;
    m_infoBox->beginBatch();
    if (start == 0) {
        // The lists are built again from the first line, their views reset with them anyway: the
        // rows go in without a signal each. A resumed run keeps its few changes row by row, so
        // that the views keep their place.
        m_var->beginBatch();
        m_obj->beginBatch();
    }
    if (m_bar)
        m_bar(start, m_lineCount);
    m_lastRunLines = 0;
    QString lineBuffer;
    for (int i = start; i <= last; ++i) {
        if (!all) {
            // A partial run keeps only the last line's rows: the report is cleared before each
            // line.
            m_infoBox->clear();
            m_rowsAdded = 0;
            m_lastRowBlank = true;
        }
        // Every line reads at least itself; functionScan raises this when it looks further down.
        m_maxRead = i;
        const QStringView raw = m_editor->lineView(i, lineBuffer);
        // Lines of one character or none are not analysed but still get a journal entry, so
        // entries and lines stay one to one.
        if (raw.size() > 1)
            analyseLine(i, raw);
        recordLine();
        ++m_lastRunLines;
        if (m_bar)
            m_bar(i + 1, m_lineCount);
    }
    // endBatch does nothing on a model that is not batching, so these calls are right for a
    // resumed run too.
    m_obj->endBatch();
    m_var->endBatch();
    m_infoBox->endBatch();
}

// ---------------------------------------------------------------- one line

void TwinScript::resetLinjeRec() {
    m_rec = TlinjeRecord();
    paraArray.clear();
    MetodeIndex = ObjektIndex = -1;
    funktionsTekst.clear();
    ikkeAnalyseret = false;
}

void TwinScript::tokenize(QStringView text, Words& words) {
    // Tokenizing starts a new record, so after the right side of an assignment is tokenized the
    // quote and parenthesis counts are that side's alone.
    resetLinjeRec();
    // Words end at spaces outside quotes and parentheses; each is the text between two such spaces.
    words.clear();
    qsizetype from = 0;
    bool inQuote = false;
    bool inParen = false;
    // Words are trimmed and empty ones dropped, so runs of blanks make no words.
    auto flush = [&](qsizetype to) {
        const QStringView w = ScriptText::trimmed(text.sliced(from, to - from));
        if (!w.isEmpty())
            words.append(w);
        from = to + 1;
    };
    // Example: msgbox "a b", f(x, y) gives msgbox, then "a b" with its comma, then f(x, y): blanks
    // inside quotes or parentheses do not cut. Both kinds of parenthesis are counted, so an odd
    // count means an unmatched one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            ++m_rec.GaseCount;
            inQuote = !inQuote;
        } else if (!inQuote && c == u'(') {
            inParen = true;
            ++m_rec.ParentesCount;
        } else if (!inQuote && c == u')') {
            inParen = false;
            ++m_rec.ParentesCount;
        } else if (c == u' ' && !inQuote && !inParen) {
            flush(i);
        }
    }
    flush(text.size());
}

void TwinScript::stripParams(QStringView text, QStringView& name) {
    m_rec.Parametre.clear();
    m_rec.ParamCount = 0;
    const qsizetype open = ScriptText::indexOf(text, u'(');
    if (open < 0) {
        name = text;
        return;
    }
    // Example: foo(a, "x,y") gives the name foo, Parametre a, "x,y" and ParamCount 2, the comma in
    // quotes not counted; foo() gives ParamCount 0. Only one trailing parenthesis is removed.
    name = text.first(open);
    QStringView params = text.sliced(open + 1);
    if (params.endsWith(u')'))
        params.chop(1);
    m_rec.Parametre = params.toString();
    if (!params.isEmpty())
        m_rec.ParamCount = 1 + ScriptText::commasOutsideQuotes(params);
}

bool TwinScript::loopCondition() {
    // Parentheses part words as spaces do.
    const ScriptText::Parts w = ScriptText::split(linjeTekst, u" ()");
    if (w.size() < 2 || (w.at(1) != QLatin1String("until") && w.at(1) != QLatin1String("while")))
        return false;
    QString info = TXT("Betingelse: ");
    // The condition's words are joined without blanks: "do while x < 5" gives the condition label
    // followed by x<5.
    for (qsizetype k = 2; k < w.size(); ++k)
        info += w.at(k);
    m_rec.Information = info;
    return true;
}

void TwinScript::analyseLine(int i, QStringView raw) {
    const QStringView line = ScriptText::trimmed(raw);
    // Blank lines, and lines starting with < or with a comment mark, give no rows.
    if (line.isEmpty() || line.at(0) == u'<' || line.at(0) == u'\'')
        return;
    resetLinjeRec();
    // Not yet written: the first report of this line writes the line header.
    RecErUdskrevet = false;
    ifType = false;
    LinjeNummer = i + 1;
    if (line.at(0) == u'=') {
        m_rec.Info = TXT("Der mangler noget på venstre side af lighedstegnet.");
        report();
        return;
    }
    // Every later check compares this lower-cased copy with lower-case literals. The word lists
    // are views into it, valid until the next analysed line reassigns it.
    ScriptText::assignLower(linjeTekst, line);
    // The line is trimmed: it is one word without a space; otherwise its first word ends at one.
    const qsizetype space = ScriptText::indexOf(linjeTekst, u' ');
    const bool oneWord = space < 0;
    const QStringView first =
        oneWord ? QStringView(linjeTekst) : ScriptText::trimmed(QStringView(linjeTekst).first(space));
    const bool setLine = first == QLatin1String("set");
    // A lone set, or a first word for which the index's keyword look-up gives 0, is reported as
    // not analysed.
    if ((setLine && oneWord) || isSkipWord(first)) {
        ikkeAnalyseret = true;
        report();
        return;
    }

    // The line, or the two sides of an assignment.
    QStringView parts[2];
    int partCount = 1;
    if (first == QLatin1String("do") || first == QLatin1String("loop")) {
        if (oneWord)
            m_rec.Information = first == QLatin1String("do")
                                    ? TXT("Indleder et loop.")
                                    : TXT("Loop: Afslutter eller forsætter et loop.");
        else if (!loopCondition())
            m_rec.Info = TXT("Der er noget galt med formuleringen.");
        report();
        return;
    } else if (first == QLatin1String("next")) {
        m_rec.Information = TXT("Next: Afslutter eller forsætter et loop.");
        report();
        return;
    } else if (first == QLatin1String("else")) {
        m_rec.Information = TXT("Else: Hvis betingelse ikke er opfyldt.");
        report();
        return;
    } else if (first == QLatin1String("end")) {
        if (oneWord) {
            m_rec.Information = TXT("End: Afslutning på blok.");
        } else {
            const qsizetype next = ScriptText::indexOf(linjeTekst, u' ', space + 1);
            // The second word runs from after the first blank to the next blank: "end function"
            // gives function.
            const QStringView second =
                QStringView(linjeTekst).sliced(space + 1, (next < 0 ? linjeTekst.size() : next) - space - 1);
            m_rec.Information = TXT("End : Afslutning på ") % second.trimmed() % TXT("-blok.");
        }
        report();
        return;
    } else if (first == QLatin1String("case")) {
        m_rec.Information = TXT("Case: Hvis betingelse så udfør...");
        report();
        return;
    } else if (first == QLatin1String("while") || first == QLatin1String("wend")) {
        m_rec.Information = TXT("Anvend hellere Do...Loop i stedet.");
        report();
        return;
    } else if (first == QLatin1String("on")) {
        // Only this exact text, after lower-casing, is explained; any other on line is reported as
        // not analysed.
        if (linjeTekst == QLatin1String("on error resume next")) {
            m_rec.Emne = linjeTekst;
            m_rec.Information = TXT("Springer eventuelle fejl over.");
        } else {
            ikkeAnalyseret = true;
        }
        report();
        return;
    } else if (first == QLatin1String("if") || first == QLatin1String("elseif")) {
        // A condition keeps its = as a comparison, so the whole line stays one part.
        parts[0] = linjeTekst;
        ifType = true;
    } else {
        // Cut at the first equals sign (never the first character); a part after it, even a
        // blank one, makes the line an assignment.
        const qsizetype equals = ScriptText::indexOf(linjeTekst, u'=');
        // Example: "x = 5" gives x and 5, while "x=" has nothing after its = and stays one part,
        // x.
        if (equals < 0) {
            parts[0] = linjeTekst;
        } else {
            parts[0] = ScriptText::trimmed(QStringView(linjeTekst).first(equals));
            if (equals + 1 < linjeTekst.size()) {
                parts[1] = ScriptText::trimmed(QStringView(linjeTekst).sliced(equals + 1));
                partCount = 2;
            }
        }
    }

    if (partCount == 2) {
        VTekst = parts[0];
        HTekst = parts[1];
        LTekst = {};
        tokenize(VTekst, VTekstOrd);
        // An empty side ends the line without a report.
        if (VTekstOrd.isEmpty())
            return;
        // An odd count of parentheses on this side is reported and ends the line.
        if (m_rec.ParentesCount % 2) {
            m_rec.ParentesError = true;
            report();
            return;
        }
        tokenize(HTekst, HTekstOrd);
        if (HTekstOrd.isEmpty())
            return;
        if (m_rec.ParentesCount % 2) {
            m_rec.ParentesError = true;
            report();
            return;
        }
    } else {
        VTekst = HTekst = {};
        LTekst = parts[0];
        tokenize(LTekst, LTekstOrd);
        if (LTekstOrd.isEmpty())
            return;
        if (m_rec.ParentesCount % 2) {
            m_rec.ParentesError = true;
            report();
            return;
        }
        const QStringView w1 = LTekstOrd.at(0);
        // Example: msgbox "hi", x gives the words msgbox, then "hi" with its comma, then x; the
        // rest is joined without blanks into "hi",x with ParamCount 2, and only msgbox stays a
        // word.
        if (LTekstOrd.size() >= 2 && m_rec.ParamCount == 0 &&
            (w1.count(u'.') == 1 || w1 == QLatin1String("msgbox"))) {
            // A call written without parentheses: the rest of the line is its parameters.
            LTekstPara.clear();
            for (qsizetype k = 1; k < LTekstOrd.size(); ++k)
                LTekstPara += LTekstOrd.at(k);
            m_rec.ParamCount = 1 + ScriptText::commasOutsideQuotes(LTekstPara);
            m_rec.Parametre = LTekstPara;
            LTekstOrd.resize(1);
        }
    }

    if (partCount < 2) {
        analyseStatement(i);
        // In this branch, lists change only when the analysis left no error in Info.
        if (m_rec.Info.isEmpty()) {
            if (!m_rec.Obj.isEmpty() && !m_rec.VariabelValue.isEmpty())
                registerVariable();
            else if (!m_rec.Objekt.isEmpty() && !m_rec.PreObjekt.isEmpty())
                registerObject(m_rec.Obj, m_rec.Objekt);
        }
    } else if (!ScriptText::contains(VTekst, u'.') && m_rec.GaseCount == 2 && isStringToken(HTekst)) {
        // The quotes counted are the right side's: it was tokenized last.
        m_rec.Obj = VTekst.toString();
        m_rec.VariabelValue = QStringLiteral("string");
        registerVariable();
        report();
    } else if (setLine) {
        analyseSet();
        // For a set line, the object is registered even when Info holds an error.
        if (!m_rec.Objekt.isEmpty() && !m_rec.PreObjekt.isEmpty())
            registerObject(m_rec.Obj, m_rec.Objekt);
        report();
    } else {
        analyseAssignment();
        if (m_rec.Info.isEmpty()) {
            if (!m_rec.Objekt.isEmpty() && !m_rec.PreObjekt.isEmpty())
                registerObject(m_rec.Obj, m_rec.Objekt);
            else if (!m_rec.Obj.isEmpty() && !m_rec.VariabelValue.isEmpty())
                registerVariable();
        }
    }
}

// The first piece of a raw line, lower-cased, cut as the scan below a Function line cuts it;
// false when the line has none.
static bool firstPiece(QStringView raw, QString& piece) {
    // Only one leading blank is skipped, and a line of nothing but that blank has no piece.
    // Example: " End Function" gives end.
    const qsizetype from = raw.startsWith(u' ') ? 1 : 0;
    if (from >= raw.size())
        return false;
    const qsizetype end = ScriptText::indexOf(raw, u' ', from);
    ScriptText::assignLower(piece,
                            ScriptText::trimmed(raw.sliced(from, (end < 0 ? raw.size() : end) - from)));
    return true;
}

bool TwinScript::functionScan(int i, QStringView name, QString& value) {
    // The first line below i that starts with "end" or with the name; the value is read from the
    // latter. That line is nearly always a few lines down: those are read one by one, and only a
    // search beyond them indexes every line's first piece (once, for all the searches to come).
    const ScriptText::LowerKey key(name);
    QString buffer, piece;
    int end = INT_MAX, hit = INT_MAX;
    const int near = std::min(m_lineCount, i + 1 + kNearLines);
    int j = i + 1;
    // Stops at the first line within kNearLines below i whose piece is end or the name.
    for (; j < near; ++j) {
        if (!firstPiece(m_editor->lineView(j, buffer), piece))
            continue;
        if (piece == QLatin1String("end"))
            end = j;
        if (piece == key.key())
            hit = j;
        if (end != INT_MAX || hit != INT_MAX)
            break;
    }
    // Neither was found near i and lines remain below, so the index answers for all of them.
    if (j == near && near < m_lineCount) {
        if (!m_scanReady) {
            m_firstPieces.clear();
            // Lines are visited in order, so each piece's list of lines is ascending, as
            // upper_bound needs.
            for (int k = 0; k < m_lineCount; ++k)
                if (firstPiece(m_editor->lineView(k, buffer), piece))
                    m_firstPieces[piece].append(k);
            m_scanReady = true;
        }
        auto after = [&](const QString& lowerKey) {
            auto h = m_firstPieces.constFind(lowerKey);
            if (h == m_firstPieces.cend())
                return INT_MAX;
            auto it = std::upper_bound(h->cbegin(), h->cend(), i);
            return it == h->cend() ? INT_MAX : *it;
        };
        end = after(QStringLiteral("end"));
        hit = after(key.key());
    }
    j = std::min(end, hit);
    // This line's analysis read up to the line found, or to the end when none was, so an edit
    // there makes it be analysed again.
    m_maxRead = std::max(m_maxRead, j == INT_MAX ? m_lineCount : j);
    // The name line must come before the first end line below i.
    if (j == INT_MAX || end <= hit)
        return false;
    // The value is the line's pieces after the second, joined.
    const ScriptText::Parts pieces = splitAt(m_editor->lineView(j, buffer), u' ');
    QString joined;
    for (qsizetype k = 2; k < pieces.size(); ++k)
        joined += pieces.at(k);
    value = ScriptText::lower(joined);
    return true;
}

void TwinScript::analyseStatement(int i) {
    const Words& w = LTekstOrd;
    const int n = int(w.size());
    if (n == 2 && w.at(0) == QLatin1String("function")) {
        m_rec.Obj = beforeParen(w.at(1)).trimmed().toString();
        // The Function line reads itself or, when it is the last line, everything to the end.
        m_maxRead = std::max(m_maxRead, i + 1 < m_lineCount ? i : m_lineCount);
        if (i + 1 < m_lineCount) {
            QString value;
            // The value's type, else the record's return value, else function. No value found
            // leaves VariabelValue empty, so analyseLine registers no variable.
            if (functionScan(i, m_rec.Obj, value) && !value.isEmpty()) {
                const QString t = typeOf(value);
                m_rec.VariabelValue = !t.isEmpty()                 ? t
                                      : !m_rec.ReturnVal.isEmpty() ? m_rec.ReturnVal
                                                                   : QStringLiteral("function");
            }
            report();
            return;
        }
    }
    if (n == 2 && w.at(0) == QLatin1String("sub")) {
        m_rec.Obj = beforeParen(w.at(1)).trimmed().toString();
        // A Sub is registered in the variable list with the value Sub.
        m_rec.VariabelValue = QStringLiteral("Sub");
        report();
        return;
    }
    if (n == 5 && w.at(1) == QLatin1String("each")) {
        // Example: for each f in folder.files gives Obj f and, through itemKindOf, Objekt file
        // read from folder, which analyseLine registers as an object. A collection without a dot
        // takes its kind from the object list.
        m_rec.Obj = w.at(2).toString();
        const ScriptText::Parts pieces = ScriptText::split(w.at(4), u".");
        QString call;
        if (pieces.size() == 2) {
            itemKindOf(pieces.at(1));
            call = pieces.at(0) % u'.' % pieces.at(1);
        } else if (pieces.size() == 1) {
            const QString kind = findInRec(pieces.at(0));
            call = pieces.at(0) % u'.' % kind;
            itemKindOf(kind);
        }
        // The collection is looked up as a call only when itemKindOf named no item kind.
        if (m_rec.Objekt.isEmpty())
            analyseCall(call);
        report();
        return;
    }
    if (ifType && w.back() == QLatin1String("then")) {
        if (n == 5) {
            // The three middle words are joined: "if a = b then" gives a=b. A comparison's record
            // is cleared of the calls found inside it and set to Boolean.
            const QString cond = w.at(1) % w.at(2) % w.at(3);
            if (isComparison(cond)) {
                resetLinjeRec();
                m_rec.Emne = cond;
                m_rec.VariabelValue = QStringLiteral("Boolean");
            } else {
                m_rec.Emne = cond;
            }
            report();
            return;
        }
        if (n == 3) {
            // In "if x then", the one middle word is looked up as a call.
            analyseCall(w.at(1));
            report();
            return;
        }
    }
    if (n == 3 && w.at(0) == QLatin1String("select") && w.at(1) == QLatin1String("case")) {
        const QStringView name = w.at(2);
        const QString t = lookupVariable(name);
        if (!t.isEmpty())
            m_rec.Information = name % QLatin1String(": ") % t;
        else
            m_rec.Information = TXT("Variablen ") % u'"' % name % u'"' % TXT(" blev ikke fundet.");
        report();
        return;
    }
    // Any other line: each word that is a call or a known variable gets its own rows, and other
    // words give none. Info is cleared before each report so that an earlier word's error is not
    // repeated.
    for (const QStringView word : w) {
        if (analyseCall(word)) {
            m_rec.Info.clear();
            m_rec.Emne = word.toString();
            report();
        } else {
            const QString t = lookupVariable(word);
            if (!t.isEmpty()) {
                m_rec.Info.clear();
                m_rec.Emne = word.toString();
                m_rec.VariabelValue = t;
                report();
            }
        }
    }
}

void TwinScript::analyseSet() {
    const Words& left = VTekstOrd;
    const Words& right = HTekstOrd;
    m_rec.Obj = left.size() > 1 ? left.at(1).toString() : QString();
    // The left side must be exactly set and the name.
    if (left.size() != 2) {
        m_rec.Info = TXT("Der synes at være noget galt på venstre side af lighedstegnet.");
        return;
    }
    if (!analyseCall(right.at(0)))
        return;
    if (m_rec.Objekt.isEmpty() && m_rec.ParamCount > 0) {
        // CreateObject("Programme.Name"): the programme name tells the kind.
        m_rec.Obj.clear();
        m_rec.Emne = right.at(0).toString();
        report();
        m_rec.Obj = left.at(1).toString();
        const QString params = m_rec.Parametre; // the pieces are views of it, and the record is cleared
        // Example: createobject("scripting.filesystemobject"): the text before the first comma,
        // cut at quotes, is the one piece scripting.filesystemobject. More than one piece is not
        // understood.
        const ScriptText::Parts pieces = splitAt(beforeComma(params), u'"');
        if (pieces.size() == 1) {
            // The record's parameters are cleared because analyseCall strips parameters from its
            // text only when ParamCount is 0, and the first call's parameters must not be reported
            // for the second.
            m_rec.Parametre.clear();
            m_rec.Paratype.clear();
            m_rec.VariabelValue.clear();
            m_rec.ParamCount = 0;
            paraArray.clear();
            QString piece = pieces.at(0).toString();
            m_rec.Emne = piece;
            // A lone wshcontroller is looked up as the member of the object of that name.
            if (piece == QLatin1String("wshcontroller"))
                piece = QStringLiteral("wshcontroller.wshcontroller");
            if (analyseCall(piece)) {
                // The member found names the object kind: scripting resolves through the object
                // list to scripting, and a member such as filesystemobject moves from Metode to
                // Objekt, so analyseLine registers the variable with it.
                m_rec.Objekt = m_rec.Metode;
                m_rec.Metode.clear();
            } else {
                m_rec.Info = TXT("Der synes at være fejl i linjen.");
            }
        } else {
            m_rec.Info = TXT("Linjen blev ikke forstået.");
        }
    }
}

void TwinScript::analyseAssignment() {
    const Words& left = VTekstOrd;
    const Words& right = HTekstOrd;
    m_rec.Obj = left.at(0).toString();
    if (left.size() == 1) {
        const QString word = m_rec.Obj;
        bool reported = false;
        const qsizetype dots = word.count(u'.');
        // One dot: the left side is a property, analysed as a call, and a failure is reported at
        // once. Two or more dots are not handled.
        if (dots == 1) {
            if (!analyseCall(word)) {
                resetLinjeRec();
                m_rec.Emne = word;
                m_rec.Info = TXT("Emnet synes ikke korrekt.");
                report();
                return;
            }
            m_rec.Emne = word;
            report();
            reported = true;
        } else if (dots > 1) {
            m_rec.Info = TXT("Linjen blev ikke behandlet.");
            report();
            return;
        }
        // A comparison on the right makes the whole line the subject, reported once.
        if (isComparison(HTekst)) {
            m_rec.Info.clear();
            m_rec.Emne = linjeTekst;
            if (!reported)
                report();
            return;
        }
        const bool hasAmp = ScriptText::contains(HTekst, u'&');
        QString lastType;
        // Each right-hand word gets a fresh record and is tried, in order, as a variable, a
        // variable with parentheses, a call, the whole right side's type (first word only) and its
        // own type. The last type found becomes the variable's.
        for (int k = 0; k < right.size(); ++k) {
            const QStringView w = right.at(k);
            resetLinjeRec();
            m_rec.Obj = word;
            m_rec.Emne = w.toString();
            QString t = lookupVariable(w);
            if (!t.isEmpty()) {
                m_rec.Info.clear();
                m_rec.VariabelValue = t;
                lastType = t;
                report();
                continue;
            }
            t = ScriptText::contains(w, u'(') ? lookupVariable(beforeParen(w)) : QString();
            if (!t.isEmpty()) {
                m_rec.Info.clear();
                m_rec.VariabelValue =
                    (t == QLatin1String("array") || t == QLatin1String("function")) ? QStringLiteral("?") : t;
                lastType = t;
                report();
                continue;
            }
            if (analyseCall(w)) {
                m_rec.Info.clear();
                report();
                continue;
            }
            if (k == 0) {
                // Typed as a whole: "a" & b, with b a string or number variable, gives string;
                // that type ends the loop.
                t = typeOf(HTekst, right);
                if (!t.isEmpty()) {
                    if (m_rec.ParamCount > 0)
                        analyseParameters();
                    resetLinjeRec();
                    m_rec.Obj = word;
                    m_rec.VariabelValue = t;
                    report();
                    break;
                }
            }
            t = typeOf(w);
            if (!t.isEmpty()) {
                m_rec.Info.clear();
                m_rec.VariabelValue = t;
                lastType = t;
                continue;
            }
            // A name not found is reported without a pre-object, and the next word is tried.
            if (m_rec.Information == kNotFound) {
                m_rec.PreObjekt.clear();
                report();
            } else if (!m_rec.Info.isEmpty()) {
                // An error with & on the right: the value is taken to be a string and reported
                // only when the last known type was not string; either way the loop stops.
                if (!hasAmp) {
                    report();
                } else {
                    m_rec.VariabelValue = QStringLiteral("string");
                    if (lastType != QLatin1String("string"))
                        report();
                }
                break;
            }
        }
        // analyseLine then registers word with this type.
        if (!lastType.isEmpty())
            m_rec.VariabelValue = lastType;
        return;
    }
    if (left.size() == 2 && left.at(0) == QLatin1String("for")) {
        // Example: for i = 1 to 10 step 2 gives Obj i, start 1, end 10 and step 2; words within
        // one phase are joined without blanks.
        m_rec.Obj = left.at(1).toString();
        QString start, end, step;
        int phase = 0;
        for (const QStringView w : right) {
            if (phase == 0 && w == QLatin1String("to"))
                phase = 1;
            else if (phase == 1 && w == QLatin1String("step"))
                phase = 2;
            else
                (phase == 0 ? start : phase == 1 ? end : step) += w;
        }
        if (!start.isEmpty() && !end.isEmpty()) {
            m_rec.Information = TXT("Genneløbes fra ") + start + TXT(" til ") + end;
            if (!step.isEmpty())
                m_rec.Information += TXT(" Step: ") + step;
        } else {
            m_rec.Info = TXT("Der synes at være fejl i formuleringen.");
        }
        report();
        return;
    }
    // A left side of three or more words is not analysed; one of two words other than for gives no
    // rows.
    if (left.size() >= 3) {
        ikkeAnalyseret = true;
        report();
    }
}

// ---------------------------------------------------------------- look-ups

bool TwinScript::findObject(const QString& kind) {
    const int i = m_index.findObject(kind);
    if (i < 0)
        return false;
    // The object's icon chooses its row label in report. The search moves to its first member (-1
    // when it is the last node), bounded by the end of its subtree.
    ObjektIndex = m_index.node(i).icon;
    GlobalNode = i + 1 < m_index.size() ? i + 1 : -1;
    m_rangeEnd = m_index.node(i).subtreeEnd;
    m_rec.PreObjekt = kind;
    return true;
}

bool TwinScript::findMember(QStringView name) {
    int start = GlobalNode;
    // When the member is named like the object and the first member's icon is below 4, the search
    // starts one node earlier, at the object itself, so that it can find that node.
    if (start >= 0 && ScriptText::sameText(m_rec.PreObjekt, name) && m_index.node(start).icon < 4)
        --start;
    if (start < 0)
        return false;
    // The object's own members end the search as a Stop node does.
    const int end = std::min(m_rangeEnd, m_index.nextStop(start));
    const int i = m_index.find(name, start, end);
    if (i < 0)
        return false;
    const ValuesIndex::Node& n = m_index.node(i);
    // The text shown for a VbScript member is its parent's, or its own at the top.
    funktionsTekst = n.parent >= 0 ? m_index.node(n.parent).text : n.text;
    m_rec.Metode = name.toString();
    // readDefinition reads the definition of this node.
    GlobalNode = i;
    MetodeIndex = n.icon;
    return true;
}

bool TwinScript::findGroup(QStringView name) {
    // Groups are only looked for before the first Stop node; ValueNode moves to the group's first
    // child.
    const int i = m_index.find(name, 0, m_index.firstStop());
    if (i < 0)
        return false;
    ValueNode = i + 1 < m_index.size() ? i + 1 : -1;
    m_groupEnd = m_index.node(i).subtreeEnd;
    return true;
}

bool TwinScript::findInGroup(QStringView group, QStringView name) {
    if (!findGroup(group) || ValueNode < 0)
        return false;
    const int end = std::min(m_groupEnd, m_index.nextStop(ValueNode));
    const int i = m_index.find(name, ValueNode, end);
    if (i < 0)
        return false;
    ValueNode = i;
    return true;
}

QString TwinScript::groupType() const {
    if (ValueNode < 0)
        return {};
    const QString& data = m_index.node(ValueNode).data;
    // Only the return field before the first | is read.
    const qsizetype bar = data.indexOf(u'|');
    return typeName(returnCode(bar < 0 ? QStringView(data) : QStringView(data).first(bar)), false);
}

bool TwinScript::isSkipWord(QStringView word) const {
    return !word.isEmpty() && m_index.keyword(word) == 0;
}

// A node's data line "return|required|optional", read once per load of the values structure.
const TwinScript::Definition& TwinScript::definition(int node) {
    // The cache is sized to the index, and when the sizes differ every slot is emptied.
    // valuesReloaded clears it as well, since an index of the same size may hold other nodes.
    if (m_definitions.size() != size_t(m_index.size()))
        m_definitions.assign(size_t(m_index.size()), std::nullopt);
    std::optional<Definition>& slot = m_definitions[size_t(node)];
    if (slot)
        return *slot;
    Definition& d = slot.emplace();
    QStringList fields = m_index.node(node).data.split(u'|');
    d.returnCode = returnCode(fields.at(0));
    d.returnName = typeName(d.returnCode, false);
    if (fields.size() < 2)
        return d;
    // ? is treated as 0: any count is accepted, and paramCountOf counts "0" as one parameter whose
    // type is shown as ?.
    if (fields.at(1) == QLatin1String("?"))
        fields[1] = QStringLiteral("0");
    d.hasParameters = true;
    d.anyCount = fields.at(1) == QLatin1String("0");
    // Example: "2|1,2|1" gives return code 2 (number), required 2 with types string and number,
    // and optional 1, shown in brackets as string.
    d.required = paramCountOf(fields.at(1));
    d.optional = fields.size() > 2 ? paramCountOf(fields.at(2)) : 0;
    auto names = [&d](const QString& field) {
        QStringList out;
        if (field.isEmpty() || field == QLatin1String("-"))
            return out;
        for (const QString& c : field.split(u',')) {
            bool isNumber = false;
            const int v = c.trimmed().toInt(&isNumber);
            // A code that is not a number marks the types unknown; toInt gives it 0, whose name is
            // used.
            if (!isNumber)
                d.typesKnown = false;
            out.append(typeName(v, true));
        }
        return out;
    };
    d.paraTypes =
        (d.required == 1 ? TXT("Parametertype: ") : TXT("Parametertyper: ")) + names(fields.at(1)).join(u',');
    if (fields.size() > 2)
        d.paraTypes += QStringLiteral(" [") + names(fields.at(2)).join(u',') + u']';
    return d;
}

bool TwinScript::readDefinition() {
    returnIndex = 0;
    // No member was found, so there is nothing to read and returnIndex stays 0.
    if (GlobalNode < 0)
        return false;
    if (!m_index.node(GlobalNode).hasData) {
        // Shown once per run, through message.
        message(TXT("Fejl: Manglende data i kontrolstrukturen."));
        return false;
    }
    const Definition& d = definition(GlobalNode);
    returnIndex = d.returnCode;
    if (!d.hasParameters) {
        if (m_rec.ParamCount > 0) {
            m_rec.Info = TXT("Parameterfejl");
            return false;
        }
    } else if ((m_rec.ParamCount < d.required || m_rec.ParamCount > d.required + d.optional) && !d.anyCount) {
        m_rec.Info = TXT("Kontroller for parameterfejl.");
        return false;
    }
    if (d.required > 0) {
        if (!d.typesKnown) {
            message(TXT("Der opstod en ukendt fejl!"));
            return false;
        }
        m_rec.Paratype = d.paraTypes;
    } else if (m_rec.ParamCount > 0) {
        m_rec.Paratype = TXT("Metode uden parameter.");
    }
    m_rec.ReturnVal = d.returnName;
    // A return code of 50 or more is an object kind; otherwise, on a line with exactly one =, it
    // is the value type of the assigned variable.
    if (returnIndex >= 50)
        m_rec.Objekt = d.returnName;
    else if (linjeTekst.count(u'=') == 1)
        m_rec.VariabelValue = d.returnName;
    return true;
}

bool TwinScript::analyseCall(QStringView text) {
    // The look-up state of an earlier call is cleared; Info and Information are kept.
    m_rec.PreObjekt.clear();
    m_rec.Metode.clear();
    MetodeIndex = ObjektIndex = -1;
    if (text.size() <= 1)
        return false;
    QStringView name = text;
    // Parameters already set, as by a call without parentheses, are kept; the text is then the
    // name as it stands and must hold no parentheses to pass isLowerName.
    if (m_rec.ParamCount == 0)
        stripParams(text, name);
    if (!isLowerName(name))
        return false;
    const ScriptText::Parts parts = splitAt(name, u'.');
    // One part is a function. Two parts are a variable or object name and a member, the name's
    // kind taken from the object list when it is there. Example: with fso registered as
    // filesystemobject, fso.opentextfile searches the members of filesystemobject.
    if (parts.size() == 1) {
        if (!findObject(funktioner()) || !findMember(parts.at(0))) {
            m_rec.Information = kNotFound;
            m_rec.PreObjekt.clear();
            return false;
        }
    } else if (parts.size() == 2) {
        QString kind = findInRec(parts.at(0));
        if (kind.isEmpty())
            kind = parts.at(0).toString();
        if (!findObject(kind)) {
            m_rec.Info = TXT("Preobjektet blev ikke fundet.");
            return false;
        }
        if (!findMember(parts.at(1))) {
            m_rec.Information = kNotFound;
            return false;
        }
    } else {
        // Three or more parts are not looked up.
        m_rec.Information = kNotFound;
        return false;
    }
    if (!readDefinition()) {
        if (m_rec.Info.isEmpty())
            m_rec.Info = TXT("Metodeanalysen blev ikke gennemført.");
        return false;
    }
    analyseParameters();
    return true;
}

bool TwinScript::analyseParameters() {
    if (m_rec.ParamCount == 0)
        return false;
    const QString params = m_rec.Parametre; // the pieces are views of it
    // Commas inside quotes do not cut: "a,b", x gives two parameters.
    const ScriptText::Parts pieces = splitAt(params, u',', 0, true);
    paraArray.clear();
    for (const QStringView raw : pieces) {
        const QStringView p = ScriptText::trimmed(raw);
        // Tried in turn: the parameter's type with its & pieces, a variable, an object name, then
        // ? when it has no & and string when it has one.
        QString t = typeOf(p, splitAt(p, u'&'));
        if (t.isEmpty())
            t = lookupVariable(p);
        if (t.isEmpty()) {
            if (m_obj->contains(p)) {
                t = QStringLiteral("object");
            } else if (!ScriptText::contains(p, u'&')) {
                t = QStringLiteral("?");
                m_rec.Information = TXT("Parametre blev ikke analyseret.");
            } else {
                t = QStringLiteral("string");
            }
        }
        paraArray.append(t);
    }
    return true;
}

// ---------------------------------------------------------------- types

bool TwinScript::isNumberExpression(QStringView t) const {
    for (QChar c : t) {
        if (c == u' ' || (c >= u'0' && c <= u'9'))
            continue;
        switch (c.unicode()) {
        case '.':
        case '*':
        case '+':
        case '-':
        case '/':
        case '^':
            continue;
        default:
            break;
        }
        // A single letter is accepted when it is a number variable. Letters are checked one by
        // one, so ab passes only when a and b are both number variables; i+1 passes with i a
        // number.
        if (c >= u'a' && c <= u'z' && eq(lookupVariable(QStringView(&c, 1)), QLatin1String("number")))
            continue;
        return false;
    }
    return true;
}

bool TwinScript::isKnownScalar(QStringView t) {
    auto scalar = [](const QString& s) {
        return eq(s, QLatin1String("string")) || eq(s, QLatin1String("number")) ||
               eq(s, QLatin1String("date"));
    };
    return scalar(callType(t)) || isPlainNumber(t) || scalar(lookupVariable(t));
}

bool TwinScript::isStringPart(QStringView t) {
    return isStringToken(t) || t == QLatin1String("&") || t == QLatin1String("&_") ||
           eq(t, QLatin1String("vbcrlf")) || isKnownScalar(t);
}

QString TwinScript::callType(QStringView expr) {
    // findInGroup leaves ValueNode at the node found, which groupType then reads, so the group
    // search state afterwards is this look-up's.
    const ScriptText::Parts parts = splitAt(expr, u'.');
    bool found = false;
    if (parts.size() == 1)
        found = findInGroup(u"funktioner", parts.at(0));
    else if (parts.size() == 2)
        found = findInGroup(findInRec(parts.at(0)), parts.at(1));
    return found ? groupType() : QString();
}

QString TwinScript::typeOf(QStringView expr, const ScriptText::Parts& given) {
    // Without parts, the expression is its one part.
    if (isNumberExpression(expr))
        return QStringLiteral("number");
    if (given.size() <= 1) {
        if (eq(expr, QLatin1String("true")) || eq(expr, QLatin1String("false")))
            return QStringLiteral("boolean");
        if (isStringToken(expr))
            return QStringLiteral("string");
        QString t = callType(expr);
        if (t.isEmpty())
            t = lookupVariable(expr);
        return t;
    }
    // With parts, every part must be a string piece or a known scalar: "a" & b & vbcrlf is string
    // when b is one.
    for (const QStringView p : given)
        if (!isStringPart(p))
            return {};
    return QStringLiteral("string");
}

bool TwinScript::isComparison(QStringView text) {
    if (eq(text, QLatin1String("true")) || eq(text, QLatin1String("false"))) {
        m_rec.VariabelValue = QStringLiteral("boolean");
        return true;
    }
    // partCount counts pieces, not operators: "a<>b" gives 1 for =, 2 for > and 2 for <, and "a=b"
    // gives 2, 1 and 1; both pass the test below. A leading operator character is dropped and not
    // counted.
    const int e = ScriptText::partCount(text, u'=', 0, true);
    const int g = ScriptText::partCount(text, u'>', 0, true);
    const int l = ScriptText::partCount(text, u'<', 0, true);
    const bool candidate = (e == 2 && ((g == 1 && l == 1) || (g == 2 && l == 1) || (g == 1 && l == 2))) ||
                           (e != 2 && g == 2 && e == 1 && (l == 1 || l == 2)) ||
                           (e != 2 && g != 2 && l == 2 && e == 1 && (g == 1 || g == 2));
    if (!candidate)
        return false;
    // "<>", "<=" and ">=" count as one operator: every second operator character stores nothing.
    QStringList operands;
    QString cur;
    bool on = true;
    // Example: in "a<>b", < stores a and turns storing off, > turns it on again, and b is stored
    // at the end, giving two operands.
    for (QChar c : text) {
        if (c == u'<' || c == u'=' || c == u'>') {
            if (on) {
                operands.append(cur.trimmed());
                cur.clear();
            }
            on = !on;
        } else {
            cur.append(c);
        }
    }
    operands.append(cur.trimmed());
    if (operands.size() != 2)
        return false;
    for (const QString& op : std::as_const(operands)) {
        if (isStringToken(op) || isNumberExpression(op))
            continue;
        // An operand that is not a literal is split at parentheses into a name and its parameters
        // for analyseCall. A call found is reported; anything else must be a known variable, or
        // the comparison fails with a note in Info.
        const ScriptText::Parts pieces = ScriptText::split(op, u"()");
        const QStringView name = pieces.value(0);
        if (pieces.size() >= 2) {
            m_rec.Parametre = pieces.at(1).toString();
            m_rec.ParamCount = int(pieces.at(1).count(u',')) + 1;
        } else {
            m_rec.Paratype.clear();
            m_rec.Parametre.clear();
            m_rec.ParamCount = 0;
            paraArray.clear();
        }
        if (analyseCall(name)) {
            report();
            m_rec.PreObjekt.clear();
            m_rec.Metode.clear();
        } else if (lookupVariable(op).isEmpty()) {
            m_rec.Info = TXT("Eventuel fejl: ") + op;
            return false;
        }
    }
    // The last operand's call data is cleared so that the Boolean result is reported on its own.
    m_rec.Paratype.clear();
    m_rec.Parametre.clear();
    m_rec.ParamCount = 0;
    paraArray.clear();
    m_rec.VariabelValue = QStringLiteral("boolean");
    return true;
}

void TwinScript::itemKindOf(QStringView collection) {
    const ScriptText::LowerKey lower(collection);
    // Collections map to the kind of their items and to the object those are read from;
    // environment and keys give only a value type, and other names give nothing.
    const QString& c = lower.key();
    if (c == QLatin1String("drives")) {
        m_rec.Objekt = QStringLiteral("drive");
        m_rec.PreObjekt = QStringLiteral("filesystemobject");
    } else if (c == QLatin1String("subfolders")) {
        m_rec.Objekt = QStringLiteral("folder");
        m_rec.PreObjekt = QStringLiteral("folder");
    } else if (c == QLatin1String("files")) {
        m_rec.Objekt = QStringLiteral("file");
        m_rec.PreObjekt = QStringLiteral("folder");
    } else if (c == QLatin1String("items")) {
        m_rec.Objekt = QStringLiteral("item");
        m_rec.PreObjekt = QStringLiteral("WMI");
    } else if (c == QLatin1String("environment")) {
        m_rec.VariabelValue = QStringLiteral("string");
    } else if (c == QLatin1String("keys")) {
        m_rec.VariabelValue = QStringLiteral("key");
    }
}

// ---------------------------------------------------------------- the report

void TwinScript::emitRow(int icon, QStringView label, QStringView value) {
    ++m_rowsAdded;
    // A row with neither label nor value is a blank separator.
    m_lastRowBlank = label.isEmpty() && value.isEmpty();
    // A sink, when set, takes the rows instead of the report model.
    if (m_sink)
        m_sink->row(icon, label, value);
    else
        m_infoBox->row(icon, label, value);
}

void TwinScript::report() {
    // The line number is one-based, as analyseLine sets it.
    const Digits number(LinjeNummer);
    if (ikkeAnalyseret) {
        // Not analysed: with IkkeNonAna such lines give no rows at all; otherwise a blank row
        // separates them from earlier rows unless this line has already written.
        if (!IkkeNonAna) {
            if (m_rowsAdded > 0 && !RecErUdskrevet)
                emitRow(-1, {});
            emitRow(9, number.view(), TXT(": Ikke analyseret."));
        }
        return;
    }
    // report may run several times for one line. Only its first call writes the header, after a
    // blank row when more than one row exists and the last is not blank; later calls write a blank
    // row.
    if (m_rowsAdded > 1 && !RecErUdskrevet && !m_lastRowBlank)
        emitRow(-1, {});
    const TlinjeRecord& r = m_rec;
    const QString& parenFault = TXT("Der er måske noget galt med parenteserne.");
    // KunFejlInfo: only records with an error in Info or in the parentheses give rows.
    if (KunFejlInfo) {
        if (r.Info.isEmpty() && !r.ParentesError)
            return;
        emitRow(9, TXT("Linje: "), number.view());
        if (!r.Emne.isEmpty())
            emitRow(8, TXT("Emne: "), r.Emne);
        if (!r.Info.isEmpty())
            emitRow(10, r.Info);
        if (!r.Information.isEmpty())
            emitRow(11, r.Information);
        if (r.ParentesError)
            emitRow(10, parenFault);
        RecErUdskrevet = true;
        return;
    }
    if (RecErUdskrevet)
        emitRow(-1, {});
    else
        emitRow(9, TXT("Linje: "), number.view());
    if (!r.Emne.isEmpty())
        emitRow(8, TXT("Emne: "), r.Emne);
    if (!r.Information.isEmpty())
        emitRow(11, r.Information);
    if (!r.Info.isEmpty())
        emitRow(10, r.Info);
    if (r.ParentesError)
        emitRow(10, parenFault);
    // A call returning the general kind object shows its pre-object beside the member instead,
    // under the object's icon.
    const bool generalObject = r.Objekt == QLatin1String("object");
    if (!r.PreObjekt.isEmpty() && !generalObject) {
        // ObjektIndex 1 and 2 choose the property and VbScript labels; any other value shows the
        // pre-object label.
        if (ObjektIndex == 1)
            emitRow(1, TXT("PreProperty: "), r.PreObjekt);
        else if (ObjektIndex == 2)
            emitRow(8, TXT("VbScript: "), funktionsTekst);
        else
            emitRow(0, TXT("PreObjekt: "), r.PreObjekt);
    }
    if (!r.Objekt.isEmpty()) {
        emitRow(0, TXT("Objekt: "), r.Objekt);
        if (!r.Obj.isEmpty())
            emitRow(0, TXT("Objektinstans: "), r.Obj);
    }
    if (!r.Metode.isEmpty()) {
        if (!r.PreObjekt.isEmpty() && generalObject)
            emitRow(ObjektIndex, TXT("PreObjekt: "), r.PreObjekt);
        switch (MetodeIndex) {
        case 0:
            emitRow(0, TXT("Objekt: "), r.Metode);
            break;
        case 1:
            emitRow(1, TXT("Property: "), r.Metode);
            break;
        case 2:
            emitRow(2, TXT("Function: "), r.Metode);
            break;
        case 3:
            emitRow(3, TXT("Sub: "), r.Metode);
            break;
        default:
            emitRow(-1, TXT("Metode: "), r.Metode);
            break;
        }
    }
    if (!r.ReturnVal.isEmpty())
        emitRow(-1, TXT("Returneringsværdi: "), r.ReturnVal);
    if (!r.Paratype.isEmpty())
        emitRow(-1, u"*", r.Paratype);
    if (!paraArray.isEmpty()) {
        // m_rowText is a member reused by each report for the joined parameter types.
        m_rowText.resize(0);
        for (qsizetype k = 0; k < paraArray.size(); ++k) {
            if (k > 0)
                m_rowText += u',';
            m_rowText += paraArray.at(k);
        }
        emitRow(-1, TXT("*Indførte: "), m_rowText);
    }
    if (!r.Parametre.isEmpty())
        emitRow(-1, TXT("Parametre: "), r.Parametre);
    if (r.ParamCount > 0)
        emitRow(-1, TXT("Antal: "), Digits(r.ParamCount).view());
    // A name with a type shows as a variable. A name alone shows only when no object row already
    // showed it as the instance. A type alone shows on its own.
    if (!r.Obj.isEmpty() && !r.VariabelValue.isEmpty()) {
        emitRow(-1, TXT("*Variabel: "), r.Obj);
        emitRow(-1, TXT("*Værdi: "), r.VariabelValue);
    } else if (!r.Obj.isEmpty() && r.Objekt.isEmpty()) {
        emitRow(-1, TXT("Obj: "), r.Obj);
    } else if (r.Obj.isEmpty() && !r.VariabelValue.isEmpty()) {
        emitRow(-1, TXT("Værdi: "), r.VariabelValue);
    }
    RecErUdskrevet = true;
}
