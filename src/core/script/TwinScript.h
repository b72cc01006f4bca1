#pragma once

#include "core/script/ScriptModels.h"
#include "core/script/ScriptText.h"
#include "core/script/ValuesIndex.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <climits>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class Editor;
class TStruktur;

// The VBScript analyzer: reads a document line by line on the editor seam and reports, for each
// line, what it understood and what looks wrong, keeping a variable list and an object list as it
// goes. Everything it knows about VBScript comes from the values structure. Its state after each
// line is journalled, so analysing up to a line after an edit resumes where the text is unchanged
// instead of starting again from the top.
class TwinScript : public QObject {
    Q_OBJECT
public:
    struct TlinjeRecord {
        QString Emne;
        QString Info;
        QString Information;
        bool ParentesError = false;
        QString Obj;
        QString PreObjekt;
        QString Objekt;
        QString Metode;
        QString ReturnVal;
        QString VariabelValue;
        QString Paratype;
        QString Parametre;
        int ParamCount = 0;
        int GaseCount = 0;
        int ParentesCount = 0;
    };

    explicit TwinScript(QObject* parent = nullptr);
    ~TwinScript() override;

    // --- settings
    void setStruktur(TStruktur* tree) { m_struktur = tree; }
    TStruktur* Struktur() const { return m_struktur; }
    // The values structure; re-indexed whenever it is (re)loaded.
    void setStrukturValues(TStruktur* tree);
    TStruktur* StrukturValues() const { return m_values; }
    void setEditor(Editor* editor);
    Editor* editor() const { return m_editor; }
    void setInfoBox(ScriptReportModel* model);
    ScriptReportModel* infoBox() const { return m_infoBox; }
    // Where the rows go instead of the report model, when set: the model then stays empty.
    void setReportSink(ScriptReportSink* sink) { m_sink = sink; }
    void setVariabelDis(ScriptPairModel* model);
    ScriptPairModel* VariabelDis() const { return m_var; }
    // Setting the object list also resets both lists.
    void setObjektDis(ScriptPairModel* model);
    ScriptPairModel* ObjektDis() const { return m_obj; }
    // Progress: called with (position, maximum) once per line.
    void setBar(std::function<void(int, int)> bar) { m_bar = std::move(bar); }
    // Where the component's own failure messages go (each shown at most once per run).
    void setMessageHandler(std::function<void(const QString&)> handler) { m_message = std::move(handler); }
    bool KunFejlInfo = false;
    bool IkkeNonAna = false;

    // --- analysis
    // Analyses lines 0..toLinjeNo (-1: all, the report keeping every line's rows; otherwise the
    // report shows the rows of line toLinjeNo only).
    void registerAll(int toLinjeNo);
    QString findInRec(QStringView name) const;
    void resetLists();
    // The text changed at or below this line (0-based): results of lines that read it are redone.
    void invalidateFrom(int line);
    void invalidateAll();
    // Lines analysed by the last run (for tests of the resume).
    int lastRunLines() const { return m_lastRunLines; }

    const TlinjeRecord& LinjeRec() const { return m_rec; }

private:
    // Words of a line, as views of it.
    using Words = ScriptText::Parts;

    struct ListOp {
        enum Kind : unsigned char { VarAppend, VarRemove, ObjAppend } kind;
        int index = 0;
        QString name;
        QString value;
    };
    struct LineEntry {
        int opsEnd = 0;
        int prefixMaxRead = 0; // highest line that this or an earlier line's analysis read
        int globalNode = -1;
        int valueNode = -1;
        int rangeEnd = 0;
        int groupEnd = 0;
        int varCount = 0;
        int objCount = 0;
    };

    // A definition of the values structure: return type and parameter counts and types.
    struct Definition {
        int returnCode = 0;
        QString returnName;
        bool hasParameters = false; // a parameter field at all
        bool anyCount = false;      // "0" or "?": any number of parameters
        int required = 0;
        int optional = 0;
        bool typesKnown = true; // every parameter type is a number
        QString paraTypes;      // the report's parameter type row
    };

    void valuesReloaded();
    const Definition& definition(int node);
    void message(const QString& text);
    int resumePoint(int last);
    void restartJournal();
    void recordLine();
    void undoLine();

    // per line
    void analyseLine(int i, QStringView raw);
    void analyseStatement(int i);
    void analyseSet();
    void analyseAssignment();
    void report();
    void emitRow(int icon, QStringView label, QStringView value = {});
    void resetLinjeRec();
    void tokenize(QStringView text, Words& words);
    void stripParams(QStringView text, QStringView& name);
    bool loopCondition();

    // look-ups
    bool findObject(const QString& kind);
    bool findMember(QStringView name);
    bool findGroup(QStringView name);
    bool findInGroup(QStringView group, QStringView name);
    QString groupType() const;
    bool isSkipWord(QStringView word) const;
    bool readDefinition();
    bool analyseCall(QStringView text);
    bool analyseParameters();
    bool functionScan(int i, QStringView name, QString& value);

    // types
    bool isNumberExpression(QStringView t) const;
    bool isKnownScalar(QStringView t);
    bool isStringPart(QStringView t);
    QString callType(QStringView expr);
    QString typeOf(QStringView expr, const ScriptText::Parts& parts = {});
    bool isComparison(QStringView text);
    void itemKindOf(QStringView collection);

    // lists
    QString lookupVariable(QStringView name) const;
    void registerVariable();
    void registerObject(const QString& name, const QString& kind);

    QPointer<TStruktur> m_struktur;
    QPointer<TStruktur> m_values;
    Editor* m_editor = nullptr;
    ScriptReportModel* m_infoBox = nullptr;
    ScriptReportSink* m_sink = nullptr;
    int m_rowsAdded = 0; // rows of this run (of this line, when only one line's are kept)
    bool m_lastRowBlank = true;
    ScriptPairModel* m_var = nullptr;
    ScriptPairModel* m_obj = nullptr;
    std::function<void(int, int)> m_bar;
    std::function<void(const QString&)> m_message;
    QSet<QString> m_shown;
    ValuesIndex m_index;

    // working state of one line
    TlinjeRecord m_rec;
    // The line, lower-cased; the texts and words below are views of it.
    QString linjeTekst;
    int LinjeNummer = 0;
    QStringView VTekst, HTekst, LTekst;
    QString LTekstPara;
    Words VTekstOrd, HTekstOrd, LTekstOrd;
    QStringList paraArray;
    QString m_rowText; // a row's value joined from pieces, kept for its buffer
    int returnIndex = 0;
    int GlobalNode = -1;
    int ValueNode = -1;
    int m_rangeEnd = 0; // where the members of the object found last end
    int m_groupEnd = 0; // where the members of the group found last end
    int MetodeIndex = -1;
    int ObjektIndex = -1;
    QString funktionsTekst;
    bool ikkeAnalyseret = false;
    bool RecErUdskrevet = false;
    bool ifType = false;
    int m_lineCount = 0;
    int m_maxRead = 0;

    // journal of the lists and the search state, one entry per analysed line
    std::deque<ListOp> m_ops; // grows without moving what it holds
    std::vector<LineEntry> m_entries;
    int m_dirtyFrom = INT_MAX;
    bool m_notified = false;
    int m_journalLineCount = -1;
    int m_lastRunLines = 0;

    // First pieces of every raw line, for the scan below a Function line: built when a scan goes
    // further than kNearLines.
    static constexpr int kNearLines = 64;
    bool m_scanReady = false;
    std::vector<std::optional<Definition>> m_definitions; // by node, read when first needed
    QHash<QString, QList<int>> m_firstPieces;
};
