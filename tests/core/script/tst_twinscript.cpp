/*
 * Drives the TwinScript VBScript analyser directly over a MemoryEditor that holds the script text,
 * with a TStruktur of values. That structure is loaded either once from the shipped script folder
 * or from small fixtures written to a temporary folder. The run() helper sets the text, hands over
 * the values and the editor, then calls registerAll with a zero-based line, or -1 for the whole
 * script. reportText gives back the report as lines of icon, tab and text. Tests compare these
 * reports and the variable and object lists, check the report modes and a report sink, and compare
 * incremental reruns with fresh ones. They also feed huge and damaged input and check ScriptText's
 * case rules and CaseMap.
 */
#include "ScriptFixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The VBScript analyzer on the shipped values structure and on small fixtures.
class TestTwinScript : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void lists_data();
    void lists();
    void reportModes();
    void fixtureValues();
    void resumeEqualsFreshRun();
    void hostileInput();
    void damagedValues_data();
    void damagedValues();
    void caseRules_data();
    void caseRules();
    void caseMapGrows();

private:
    // Runs the whole text (line 0) or up to a 1-based line; returns the report.
    QString run(TwinScript& s, MemoryEditor& e, const QString& text, int line);
    // Loaded once in initTestCase and passed by address to every analyser that uses the shipped
    // values.
    TStruktur m_values;
};

void TestTwinScript::initTestCase() {
    loadValues(m_values, shippedScriptFolder());
    // More than 100 nodes shows that the shipped folder was found and read, so later failures are
    // not just an empty structure.
    QVERIFY(m_values.nodeCount() > 100);
}

QString TestTwinScript::run(TwinScript& s, MemoryEditor& e, const QString& text, int line) {
    e.setText(text);
    s.setStrukturValues(&m_values);
    s.setEditor(&e);
    s.registerAll(line - 1);
    return reportText(s);
}

void TestTwinScript::lines_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line"); // 0: the whole script
    QTest::addColumn<QString>("report");

    QTest::newRow("equals sign first")
        << "x = 1\n= 4" << 2 << "9\tLinje: 2\n10\tDer mangler noget på venstre side af lighedstegnet.\n";
    // A whole-script run in which no line gives a row: a blank line, a remark, job tags, a lone
    // word and a whitespace-only line.
    QTest::newRow("skipped lines") << "\n'remark\n<job id=\"a\">\nx\n  \n</job>" << 0 << "";
    QTest::newRow("if with a variable")
        << "n = 5\nIf n = 1 Then" << 2 << "9\tLinje: 2\n8\tEmne: n=1\n-\tVærdi: Boolean\n";
    QTest::newRow("if with an unknown operand")
        << "If q = 1 Then" << 1 << "9\tLinje: 1\n8\tEmne: q=1\n10\tEventuel fejl: q\n";
    QTest::newRow("for with step") << "For i = 1 To 10 Step 2" << 1
                                   << "9\tLinje: 1\n11\tGenneløbes fra 1 til 10 Step: 2\n-\tObj: i\n";
    QTest::newRow("for without to")
        << "For i = 1" << 1 << "9\tLinje: 1\n10\tDer synes at være fejl i formuleringen.\n-\tObj: i\n";
    QTest::newRow("do alone") << "Do" << 1 << "9\tLinje: 1\n11\tIndleder et loop.\n";
    QTest::newRow("loop until") << "LOOP UNTIL x > 3" << 1 << "9\tLinje: 1\n11\tBetingelse: x>3\n";
    QTest::newRow("loop without condition word")
        << "Loop x" << 1 << "9\tLinje: 1\n10\tDer er noget galt med formuleringen.\n";
    QTest::newRow("end of a block") << "End Function" << 1
                                    << "9\tLinje: 1\n11\tEnd : Afslutning på function-blok.\n";
    QTest::newRow("open parenthesis")
        << "x = (a" << 1 << "9\tLinje: 1\n10\tDer er måske noget galt med parenteserne.\n";
    // A lone Set gets a not-analysed row with the line number in front, and no "Linje:" heading.
    QTest::newRow("set alone") << "Set" << 1 << "9\t1: Ikke analyseret.\n";
    // In whole-script runs a "-\t" blank row separates one line's block from the next; no blank
    // row follows the last block.
    QTest::newRow("keyword not analysed")
        << "x = 1\nDim a, b" << 0
        << "9\tLinje: 1\n-\t*Variabel: x\n-\t*Værdi: number\n-\t\n9\t2: Ikke analyseret.\n";
    QTest::newRow("select case") << "n = 1\nSelect Case n\nSelect Case m" << 0
                                 << "9\tLinje: 1\n-\t*Variabel: n\n-\t*Værdi: number\n-\t\n"
                                    "9\tLinje: 2\n11\tn: number\n-\t\n"
                                    "9\tLinje: 3\n11\tVariablen \"m\" blev ikke fundet.\n";
    // Three dotted parts are not looked up, and nothing of "wscript.arguments" is reported.
    QTest::newRow("three parts")
        << "x = WScript.Arguments.Count" << 1
        << "9\tLinje: 1\n8\tEmne: wscript.arguments.count\n11\tEmnet blev ikke fundet.\n"
           "-\tObj: x\n";
    // The object's own members end the search: fso has no Count although "files" has.
    QTest::newRow("member of another object")
        << "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nn = fso.Count" << 2
        << "9\tLinje: 2\n8\tEmne: fso.count\n11\tEmnet blev ikke fundet.\n-\tObj: n\n";
    QTest::newRow("too many arguments")
        << "x = Len(\"a\", \"b\", 3)\nx = Left(\"a\", 1, 2)" << 2
        << "9\tLinje: 2\n8\tEmne: left(\"a\", 1, 2)\n10\tKontroller for parameterfejl.\n"
           "8\tVbScript: Funktioner\n2\tFunction: left\n-\tParametre: \"a\", 1, 2\n"
           "-\tAntal: 3\n-\tObj: x\n";
    QTest::newRow("create object")
        << "Set fso = CreateObject(\"Scripting.FileSystemObject\")" << 1
        << "9\tLinje: 1\n8\tEmne: createobject(\"scripting.filesystemobject\")\n"
           "8\tVbScript: Funktioner\n2\tFunction: createobject\n-\tReturneringsværdi: ?\n"
           "-\t*Parametertype: string [string]\n-\t*Indførte: string\n"
           "-\tParametre: \"scripting.filesystemobject\"\n-\tAntal: 1\n-\tVærdi: ?\n-\t\n"
           "8\tEmne: scripting.filesystemobject\n0\tPreObjekt: scripting\n"
           "0\tObjekt: filesystemobject\n0\tObjektinstans: fso\n"
           "-\tReturneringsværdi: filesystemobject\n";
    // The line below a Function line gives its type; an indented one does not count.
    QTest::newRow("function typed below")
        << "Function Calc(a)\nCalc = 1" << 1 << "9\tLinje: 1\n-\t*Variabel: calc\n-\t*Værdi: number\n";
    // With the body indented, nothing types the function, so only the Obj row is left.
    QTest::newRow("function body indented")
        << "Function Calc(a)\n  Calc = 1\nEnd Function" << 1 << "9\tLinje: 1\n-\tObj: calc\n";
    // An unrecognised line such as "foo bar" yields no rows at all, not even a heading.
    QTest::newRow("line without rows") << "x = 1\nfoo bar" << 2 << "";
    QTest::newRow("on error")
        << "On Error Resume Next" << 1
        << "9\tLinje: 1\n8\tEmne: on error resume next\n11\tSpringer eventuelle fejl over.\n";
}

void TestTwinScript::lines() {
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, report);
    TwinScript s;
    MemoryEditor e;
    // A fresh analyser and editor per row, so no state carries over between rows.
    QCOMPARE(run(s, e, script, line), report);
}

void TestTwinScript::lists_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("variables");
    QTest::addColumn<QString>("objects");
    // Every object list starts with wscript and scripting, even for scripts that create no
    // objects.
    const QString base = QStringLiteral("wscript\twscript\nscripting\tscripting\n");
    QTest::newRow("string, concatenation, number") << "x = \"abc\"\ny = \"a\" & \"b\"\nn = 3 * 4"
                                                   << "x\tstring\ny\tstring\nn\tnumber\n"
                                                   << base;
    // v is listed twice, once for each type, and w gets number from v's first assignment.
    QTest::newRow("same name, two types; the first counts") << "v = 1\nv = \"s\"\nw = v\nv = 2"
                                                            << "v\tstring\nw\tnumber\nv\tnumber\n"
                                                            << base;
    QTest::newRow("objects by creation, member and for each")
        << "Set fso = CreateObject(\"Scripting.FileSystemObject\")\nSet fo = fso.GetFolder(\"c:\\\")\n"
           "For Each f In fo.Files\nFor Each d In fso.Drives\nSet sh = "
           "WScript.CreateObject(\"WScript.Shell\")"
        << "" << base + "fso\tfilesystemobject\nfo\tfolder\nf\tfile\nd\tdrive\nsh\tshell\n";
    QTest::newRow("function types from the line below")
        << "Function Calc(a)\nCalc = \"x\" & a\nEnd Function\nFunction Other()\n  Other = 1\nEnd Function\n"
           "FUNCTION Up\nUP = 4\nEnd Function\nr = Calc(1)\nSub Go(x)"
        << "calc\tstring\nother\tnumber\nup\tnumber\nr\tstring\ngo\tSub\n"
        << base;
    // The line that types a function is searched alike however far below it is.
    const QString body = QStringLiteral("  x = 1\n").repeated(100);
    // A hundred indented lines stand between Far's Function line and the line that types it.
    QTest::newRow("function typed far below")
        << "Function Far(a)\n" + body + "Far = \"s\"\nEnd Function\nFunction Near(a)\nNear = 1\nEnd Function"
        << "x\tnumber\nfar\tstring\nnear\tnumber\n"
        << base;
    // Late is typed by the line after its End Function; Open is never ended and is typed by "Open
    // = True" a hundred lines below, which gives boolean.
    QTest::newRow("function ended far below, typed after its end")
        << "Function Late(a)\n" + body + "End Function\nLate = 1\nFunction Open(a)\n" + body + "Open = True"
        << "late\tnumber\nx\tnumber\nopen\tboolean\n"
        << base;
    // x gets no entry, because the member "får" of æøå is not found; only æøå is listed.
    QTest::newRow("danish letters") << "æøå = 1\nx = æøå.får"
                                    << "æøå\tnumber\n"
                                    << base;
    QTest::newRow("keys and environment")
        << "Set d = CreateObject(\"Scripting.Dictionary\")\nFor Each k In d.Keys"
        << "k\tkey\n"
        << base + "d\tdictionary\n";
}

void TestTwinScript::lists() {
    QFETCH(QString, script);
    QFETCH(QString, variables);
    QFETCH(QString, objects);
    TwinScript s;
    MemoryEditor e;
    run(s, e, script, 0);
    QCOMPARE(pairsText(s.VariabelDis()), variables);
    QCOMPARE(pairsText(s.ObjektDis()), objects);
    // findInRec ignores case and returns the name as it is stored in lower case.
    QCOMPARE(s.findInRec(QStringLiteral("WSCRIPT")), QStringLiteral("wscript"));
}

void TestTwinScript::reportModes() {
    TwinScript s;
    MemoryEditor e;
    const QString script = QStringLiteral("Do\nx = (a\nDim y\nz = 1");
    s.KunFejlInfo = true;
    // A line without a fault still separates: the blank row comes before the mode is asked.
    QCOMPARE(run(s, e, script, 0),
             QStringLiteral("9\tLinje: 2\n10\tDer er måske noget galt med parenteserne.\n"
                            "-\t\n9\t3: Ikke analyseret.\n-\t\n"));
    s.IkkeNonAna = true;
    QCOMPARE(run(s, e, script, 0),
             QStringLiteral("9\tLinje: 2\n10\tDer er måske noget galt med parenteserne.\n-\t\n"));
    // Only an explanation: nothing in only-faults mode.
    QCOMPARE(run(s, e, script, 1), QString());

    // Rows handed to a sink are the rows that would be kept, in every mode.
    const QString mixed =
        QStringLiteral("Do\nx = (a\nDim y\n\nz = 1\nSet fso = CreateObject(\"Scripting.FileSystemObject\")\n"
                       "If q = 1 Then\nn = fso.Count\nDim w");
    // For all four combinations, the script is run once with rows kept in the info box and once
    // with them handed to a sink; the sink must get the same rows and the info box must stay
    // empty.
    for (const bool faultsOnly : {false, true}) {
        for (const bool hideNotAnalysed : {false, true}) {
            s.KunFejlInfo = faultsOnly;
            s.IkkeNonAna = hideNotAnalysed;
            const QString kept = run(s, e, mixed, 0);
            struct Handed : ScriptReportSink {
                QString text;
                void row(int icon, QStringView label, QStringView value) override {
                    // A negative icon is written as "-", the way the kept report shows blank
                    // icons.
                    text += (icon < 0 ? QStringLiteral("-") : QString::number(icon)) + u'\t';
                    text += label;
                    text += value;
                    text += u'\n';
                }
            } handed;
            s.setReportSink(&handed);
            run(s, e, mixed, 0);
            // The sink is cleared before the next iteration's first run, so that run fills the
            // info box again.
            s.setReportSink(nullptr);
            QCOMPARE(s.infoBox()->count(), 0);
            QCOMPARE(handed.text, kept);
        }
    }
}

void TestTwinScript::fixtureValues() {
    QTemporaryDir dir;
    writeValues(dir.path(), {
                                "0|Funktioner|2-|-",
                                "1|one|21",
                                "1|two|22|1",
                                "1|bad|22|x",
                                "1|any|22|?",
                                "0|obj|050|-",
                                "1|m|22|-",
                                "0|other|050|-",
                                "1|count|12|-",
                                "0|nd", // the data file ends here
                                "1|nodata",
                                "0|Stop",
                                "0|late",
                                "1|lm",
                            });
    TStruktur values;
    loadValues(values, dir.path());
    // All 14 entries become nodes, including those written after the point where the data file
    // ends.
    QCOMPARE(values.nodeCount(), 14);
    TwinScript s;
    QStringList messages;
    s.setMessageHandler([&](const QString& m) { messages << m; });
    s.setStrukturValues(&values);
    MemoryEditor e(QStringLiteral("a = one(1)\nb = two(1, 2, 3)\nc = bad(1)\nd = obj.count\ne = nd.nodata\n"
                                  "f = nd.nodata\ng = late.lm\nh = any(1, 2, 3, 4)\ni = bad(2)"));
    s.setEditor(&e);
    s.registerAll(-1);
    const QString r = reportText(s);
    // Cuts the report from "Linje: N" up to the next heading, or to the end for the last block.
    // The "\n" in the head keeps "Linje: 1" from matching "Linje: 10".
    auto block = [&](int line) {
        const QString head = QStringLiteral("9\tLinje: %1\n").arg(line);
        const qsizetype from = r.indexOf(head);
        const qsizetype to = r.indexOf(QStringLiteral("9\tLinje: "), from + 1);
        return r.mid(from, to < 0 ? -1 : to - from);
    };
    // The definition's own fault stands; the general one only when there is none.
    QVERIFY2(block(1).contains(QStringLiteral("10\tParameterfejl\n")), qPrintable(block(1)));
    // one's own fault row replaces the general "Metodeanalysen" message.
    QVERIFY(!block(1).contains(QStringLiteral("Metodeanalysen")));
    QVERIFY2(block(2).contains(QStringLiteral("10\tKontroller for parameterfejl.\n")), qPrintable(block(2)));
    QVERIFY2(block(3).contains(QStringLiteral("10\tMetodeanalysen blev ikke gennemført.\n")),
             qPrintable(block(3)));
    // obj has no member count; the search ends at obj's own members, so other's count is not used
    // and no Property row appears.
    QVERIFY2(block(4).contains(QStringLiteral("11\tEmnet blev ikke fundet.\n")), qPrintable(block(4)));
    QVERIFY(!block(4).contains(QStringLiteral("Property")));
    QVERIFY2(block(5).contains(QStringLiteral("10\tMetodeanalysen blev ikke gennemført.\n")),
             qPrintable(block(5)));
    // late comes after the Stop entry, and the report says its preobject was not found.
    QVERIFY2(block(7).contains(QStringLiteral("10\tPreobjektet blev ikke fundet.\n")), qPrintable(block(7)));
    // any takes any number of arguments, and its parameter type is reported as "?".
    QVERIFY2(block(8).contains(QStringLiteral("-\t*Parametertype: ?\n")), qPrintable(block(8)));
    // Each message once per run, however many lines meet it.
    QCOMPARE(messages, QStringList({QStringLiteral("Der opstod en ukendt fejl!"),
                                    QStringLiteral("Fejl: Manglende data i kontrolstrukturen.")}));
    // A second run reports the same two messages again, making four.
    s.registerAll(-1);
    QCOMPARE(messages.size(), 4);
}

// A script made of a unit with every kind of line, repeated.
static QStringList unitScript(int lines) {
    // Nineteen lines that cover objects, loops, functions, conditions and an unended Function at
    // the end.
    const QStringList unit = {
        QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")"),
        QStringLiteral("Set fo = fso.GetFolder(\"c:\\\")"),
        QStringLiteral("n = 0"),
        QStringLiteral("For Each f In fo.Files"),
        QStringLiteral("  n = n + f.Size"),
        QStringLiteral("Next"),
        QStringLiteral("Function Calc(a)"),
        QStringLiteral("Calc = a * 2"),
        QStringLiteral("End Function"),
        QStringLiteral("s = \"a\" & n"),
        QStringLiteral("If n > 3 Then"),
        QStringLiteral("WScript.Echo s"),
        QStringLiteral("End If"),
        QStringLiteral("Do Until n > 10"),
        QStringLiteral("n = n + 1"),
        QStringLiteral("Loop"),
        QStringLiteral("r = Calc(n)"),
        QStringLiteral("Function Late"),
        QStringLiteral("x = 1"),
    };
    QStringList out;
    // The unit is repeated and the last copy is cut short; 5000 lines are 263 whole units and 3
    // more lines.
    for (int i = 0; out.size() < lines; ++i)
        out << unit.at(i % unit.size());
    return out;
}

void TestTwinScript::resumeEqualsFreshRun() {
    QStringList lines = unitScript(5000);
    // Variety: the function bodies and the names differ along the script.
    for (int i = 0; i < lines.size(); i += 37)
        lines[i] = QStringLiteral("v%1 = \"t\"").arg(i % 11);
    MemoryEditor e(lines.join(u'\n'));
    TwinScript s;
    s.setStrukturValues(&m_values);
    s.setEditor(&e);
    s.registerAll(-1);

    // The global generator is seeded differently on each run, so the edits change from run to run.
    auto* rng = QRandomGenerator::global();
    const QStringList replacements = {QStringLiteral("Late = \"s\""),
                                      QStringLiteral("Calc = \"x\""),
                                      QStringLiteral("End Sub"),
                                      QStringLiteral("v3 = 4"),
                                      QStringLiteral("Set q = fso"),
                                      QStringLiteral("Function Calc(b)"),
                                      QString()};
    for (int round = 0; round < 60; ++round) {
        const int lineCount = e.lineCount();
        // Any line, from 0 to lineCount - 1, can be edited.
        const int edit = int(rng->bounded(lineCount));
        const QString text = replacements.at(int(rng->bounded(replacements.size())));
        switch (rng->bounded(3)) {
        case 0:
            e.replaceLine(edit, text);
            break;
        case 1:
            e.insertLine(edit, text);
            break;
        default:
            // Deletes only while more than two lines remain. The selection runs from the start of
            // the line to the start of the next one, taking its line end, or to the end of the
            // text for the last line.
            if (lineCount > 2) {
                const int start = e.lineStart(edit);
                const int end = edit + 1 < lineCount ? e.lineStart(edit + 1) : e.length();
                e.setSelection(start, end - start);
                e.replaceSelection(QString());
            }
            break;
        }
        // Tells s which lines changed, so that its next registerAll analyses again from there.
        s.invalidateFrom(edit);
        // Analyse a line after the edit (often the one just below a Function line), or above it.
        const int target = round % 4 == 0 ? int(rng->bounded(std::max(1, edit)))
                                          : std::min(e.lineCount() - 1, edit + int(rng->bounded(40)));
        s.registerAll(target);

        // A new analyser over the same editor gives the reference that the resumed s must equal in
        // report and in both lists.
        TwinScript fresh;
        fresh.setStrukturValues(&m_values);
        fresh.setEditor(&e);
        fresh.registerAll(target);
        QCOMPARE(reportText(s), reportText(fresh));
        QCOMPARE(pairsText(s.VariabelDis()), pairsText(fresh.VariabelDis()));
        QCOMPARE(pairsText(s.ObjektDis()), pairsText(fresh.ObjektDis()));
    }
    // Enter near the end after a whole run: only the last lines are analysed again.
    s.registerAll(-1);
    // last is the second-to-last line; an empty line is inserted after it, and running up to last
    // must analyse at most two lines again.
    const int last = e.lineCount() - 2;
    e.insertLine(last + 1, QString());
    s.invalidateFrom(last);
    s.registerAll(last);
    QVERIFY2(s.lastRunLines() <= 2, qPrintable(QString::number(s.lastRunLines())));
}

void TestTwinScript::hostileInput() {
    TwinScript s;
    MemoryEditor e;
    QElapsedTimer t;
    t.start();
    // A single 10 MiB word, then 200000 concatenations, then each of six lone tokens on 100000
    // lines.
    const QString bigWord = QStringLiteral("x = ") + QString(10 * 1024 * 1024, u'a');
    run(s, e, bigWord, 0);
    QString manyWords = QStringLiteral("x = ");
    for (int i = 0; i < 200000; ++i)
        manyWords += QStringLiteral("a & ");
    run(s, e, manyWords, 0);
    for (const char* alone : {"\"", "=", "Function f", "a.b.c.d", "If", "Set"})
        run(s, e, (QString::fromLatin1(alone) + u'\n').repeated(100000), 0);
    // s is reused, so the count covers only the last run, the lone Set lines: 100000 not-analysed
    // rows and 99999 blank rows between them.
    QCOMPARE(s.infoBox()->count(), 100000 + 99999); // "Ikke analyseret" with blanks between
    QString dots = QStringLiteral("x = ") + QStringLiteral("a.").repeated(5000);
    // The 5000 dotted parts come back in full as the subject, which is not found.
    QCOMPARE(run(s, e, dots, 1), QStringLiteral("9\tLinje: 1\n8\tEmne: ") + dots.mid(4) +
                                     QStringLiteral("\n11\tEmnet blev ikke fundet.\n-\tObj: x\n"));
    run(s, e, QStringLiteral("Set x = \"\nx = y(\"a\",\nIf (\nFor Each\nFunction\n\"\"\"\"=\"\n(((\n"), 0);
    // One time limit covers every run in this test.
    QVERIFY2(t.elapsed() < 60000, "hostile input took too long");
}

void TestTwinScript::damagedValues_data() {
    QTest::addColumn<QStringList>("entries");
    // Each row is a damaged or incomplete values set written through writeValues.
    QTest::newRow("empty") << QStringList();
    QTest::newRow("short data") << QStringList{"0|Funktioner", "1|len", "0|Stop"};
    QTest::newRow("code x") << QStringList{"0|Funktioner|2-|-", "1|len|2x|x,1|x"};
    QTest::newRow("four fields") << QStringList{"0|Funktioner|2-|-", "1|len|21|2|3|4"};
    QTest::newRow("no digits") << QStringList{"0|Funktioner|x", "1|len|xx", "0|Word|9", "1|Set|x+"};
}

void TestTwinScript::damagedValues() {
    QFETCH(QStringList, entries);
    QTemporaryDir dir;
    writeValues(dir.path(), entries);
    TStruktur values;
    loadValues(values, dir.path());
    TwinScript s;
    QStringList messages;
    s.setMessageHandler([&](const QString& m) { messages << m; });
    s.setStrukturValues(&values);
    MemoryEditor e(
        QStringLiteral("x = Len(\"a\")\nn = len(1, 2)\nSet fso = CreateObject(\"a.b\")\nIf Len(x) Then\n"
                       "For Each f In fso.Files\nFunction g\ng = 1\nx.y = 2"));
    s.setEditor(&e);
    s.registerAll(-1);
    // Even with damaged values the analyser must report something and give at most three messages.
    QVERIFY(s.infoBox()->count() > 0);
    QVERIFY(messages.size() <= 3);
}

QTEST_GUILESS_MAIN(TestTwinScript)
// The analyzer's own lower-casing and case-blind comparison agree with QString's, ASCII or not.
void TestTwinScript::caseRules_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("ascii, same") << "CreateObject"
                                 << "createobject";
    QTest::newRow("ascii, other") << "Left"
                                  << "Lefu";
    QTest::newRow("ascii, lengths") << "Len"
                                    << "Lens";
    // These four symbols sit next to the letter ranges and differ from each other by 0x20, as
    // upper and lower letters do, so a lowering that only sets bit 0x20 would wrongly join them.
    QTest::newRow("symbols around the letters") << "@[`{"
                                                << "@[`{";
    // "[" and "{" differ by 0x20 too, yet they are not letters, so "a[" and "A{" must stay
    // different.
    QTest::newRow("bracket is not a letter") << "a["
                                             << "A{";
    QTest::newRow("danish") << "ÆØÅ.Får"
                            << "æøå.fåR";
    QTest::newRow("danish, other") << "Æble"
                                   << "Able";
    QTest::newRow("dotted capital I") << "İx"
                                      << "i̇x";
    QTest::newRow("greek sigma") << "ΣΑΣ"
                                 << "σας";
    QTest::newRow("kelvin sign") << "\u212A"
                                 << "k";
}

void TestTwinScript::caseRules() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    // ScriptText::lower must give exactly QString::toLower for both texts.
    QCOMPARE(ScriptText::lower(a), a.toLower());
    QCOMPARE(ScriptText::lower(b), b.toLower());
    // QString's case-blind compare is the reference; sameText must agree in both argument orders.
    const bool same = a.compare(b, Qt::CaseInsensitive) == 0;
    QCOMPARE(ScriptText::sameText(a, b), same);
    QCOMPARE(ScriptText::sameText(b, a), same);
    // The Latin-1 overload is checked only when b survives a round trip through Latin-1.
    if (QString::fromLatin1(b.toLatin1()) == b)
        QCOMPARE(ScriptText::sameText(a, QLatin1String(b.toLatin1())), same);
    // The map takes two texts for one key exactly when their lower-cased texts are equal.
    ScriptText::CaseMap<int> map;
    map[a] = 1;
    // After a is stored, looking up b must succeed exactly when the two lower-cased texts are
    // equal.
    QCOMPARE(map.find(b) != nullptr, ScriptText::lower(a) == ScriptText::lower(b));
}

void TestTwinScript::caseMapGrows() {
    ScriptText::CaseMap<int> map;
    for (int i = 0; i < 5000; ++i)
        QVERIFY(map.insert(QStringLiteral("Navn%1").arg(i), i));
    QVERIFY(!map.insert(QStringLiteral("NAVN17"), -1)); // there already: kept
    for (int i = 0; i < 5000; ++i) {
        // Looking up in lower case finds the keys stored with a capital N.
        const int* v = map.find(QStringLiteral("navn%1").arg(i));
        QVERIFY(v);
        QCOMPARE(*v, i);
    }
    // Neither a number past the range nor the bare prefix is a key; after clear no key is left.
    QVERIFY(!map.find(u"navn5000"));
    QVERIFY(!map.find(u"navn"));
    map.clear();
    QVERIFY(!map.find(u"navn1"));
}

#include "tst_twinscript.moc"
