/*
 * Runs the script box offscreen through a ScriptBoxFixture. Text is typed key by key into the real
 * editor, and the tests check the end codes added after Enter, the member list that opens after a
 * dot, which script commands are enabled, the settings file and the box without structure files.
 * Each test builds its own fixture, so no state carries over between tests. Commands are read
 * after CommandTable::updateEnabled, which refreshes their enabled states before they are checked
 * or triggered.
 */
#include "ScriptBoxFixture.h"

#include "core/shell/PositionalSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// The script box offscreen: typing in a real editor, the member list, commands and settings.
class TestVbsForm : public QObject {
    Q_OBJECT
private slots:
    void endCodes_data();
    void endCodes();
    void memberList();
    void commandsEnabled();
    void settingsRoundTrip();
    void missingStructure();

private:
    void type(ScriptBoxFixture& f, const QString& text);
};

// Types text into the editor key by key; '\n' is Enter.
void TestVbsForm::type(ScriptBoxFixture& f, const QString& text) {
    // Each character is sent as its own key click, so the key tracker sees every key in order; a
    // newline is sent as a Return key press rather than as a character.
    for (QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(&f.editor, Qt::Key_Return);
        else
            QTest::keyClicks(&f.editor, QString(c));
    }
}

void TestVbsForm::endCodes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("if then") << "If x = 1 Then\n"
                             << "If x = 1 Then\n\nEnd If\n";
    // A three-word If gets no End If.
    QTest::newRow("if of three words") << "If x Then\n"
                                       << "If x Then\n";
    QTest::newRow("function") << "Function Calc(a)\n"
                              << "Function Calc(a)\n\nEnd Function\n";
    // A bare Do gets "Loop While", while Do Until gets a bare "Loop".
    QTest::newRow("do") << "Do\n"
                        << "Do\n\nLoop While\n";
    QTest::newRow("do until") << "Do Until x > 3\n"
                              << "Do Until x > 3\n\nLoop\n";
    QTest::newRow("for") << "For i = 1 To 10\n"
                         << "For i = 1 To 10\n\nNext\n";
    QTest::newRow("for each") << "For Each f In fo.Files\n"
                              << "For Each f In fo.Files\n\nNext\n";
    QTest::newRow("select") << "Select Case x\n"
                            << "Select Case x\n\nEnd Select\n";
    QTest::newRow("assignment") << "x = a + b + c\n"
                                << "x = a + b + c\n";
    // A blank before Enter stops the end code; endCodes then checks that the info box has rows.
    QTest::newRow("blank before enter") << "If x = 1 Then \n"
                                        << "If x = 1 Then \n";
    // Doubled blanks change the result: the Select line that gets End Select above gets nothing
    // here.
    QTest::newRow("double blanks count") << "Select  Case   x\n"
                                         << "Select  Case   x\n";
}

void TestVbsForm::endCodes() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    ScriptBoxFixture f;
    f.box->show();
    f.editor.setFocus();
    type(f, typed);
    QCOMPARE(f.editor.text(), text);
    // The caret stays on the line the Enter made.
    QCOMPARE(f.editor.caretLine(), 1);
    // A line ended with a blank is analysed instead.
    if (QTest::currentDataTag() == QByteArray("blank before enter"))
        QVERIFY(f.box->script().infoBox()->count() > 0);
}

void TestVbsForm::memberList() {
    ScriptBoxFixture f;
    f.box->show();
    f.editor.setText(QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")\n"));
    // RegistrerAlt reads the whole text and records fso as a filesystemobject, which findInRec
    // then returns.
    f.box->RegistrerAlt();
    QCOMPARE(f.box->script().findInRec(QStringLiteral("fso")), QStringLiteral("filesystemobject"));
    f.editor.setCaret(f.editor.length());
    // The dot is typed inside an open string literal, so no member list opens.
    type(f, QStringLiteral("x = \"fso."));
    QCOMPARE(f.box->memberList()->count(), 0); // inside a string
    // Closing the string and starting a new line makes "fso." open a list of more than 20 members,
    // with row 0 current.
    type(f, QStringLiteral("\"\nfso."));
    QListWidget* box = f.box->memberList();
    QVERIFY(box->count() > 20);
    QCOMPARE(box->currentRow(), 0);
    QStringList members;
    for (int i = 0; i < box->count(); ++i)
        members << box->item(i)->text();
    QVERIFY(members.contains(QStringLiteral("OpenTextFile")));
    // OpenTextFile is in the list and Count is not.
    QVERIFY(!members.contains(QStringLiteral("Count")));
    QCOMPARE(f.box->objektEdit()->text(), QStringLiteral("filesystemobject"));
    // The structure shows the kind's own node, not a member of the same name elsewhere.
    const StrukturNode* sel = f.box->scriptStruktur().selectedNode();
    QVERIFY(sel);
    QCOMPARE(sel->text(), QStringLiteral("FileSystemObject"));
    QVERIFY(sel->childCount() > 0);
    // Choosing a member writes it and selects it under its object.
    box->setCurrentRow(int(members.indexOf(QStringLiteral("OpenTextFile"))));
    // Return in the list writes the current member after "fso." and selects it in the structure.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(f.editor.text().endsWith(QStringLiteral("fso.OpenTextFile")));
    QCOMPARE(f.box->scriptStruktur().selectedNode()->text(), QStringLiteral("OpenTextFile"));
    QCOMPARE(f.box->scriptStruktur().selectedNode()->parent()->text(), QStringLiteral("FileSystemObject"));

    // Every object kind reaches its own node: shell is not Shell.Exec's sibling, drive not File.Drive.
    for (const char* kind :
         {"wscript", "shell", "network", "drive", "exec", "environment", "arguments", "files"}) {
        // LoadBox must succeed for each kind, and FindEleInStructure must then select a node whose
        // name matches the kind when compared in lower case and which has children.
        QVERIFY2(f.box->LoadBox(QLatin1String(kind)), kind);
        f.box->FindEleInStructure(QLatin1String(kind));
        QCOMPARE(f.box->scriptStruktur().selectedNode()->text().toLower(), QLatin1String(kind));
        QVERIFY2(f.box->scriptStruktur().selectedNode()->childCount() > 0, kind);
    }

    // A dot after a word that is no object.
    f.editor.setCaret(f.editor.length());
    type(f, QStringLiteral("\nfoo."));
    // The unknown object is reported as the last row of the info box.
    QCOMPARE(f.box->script().infoBox()->rows().last().text, QStringLiteral("Ukendt objekt: foo"));
    // Every row with a picture number shows a picture, faults (10) and information (11) too.
    f.editor.setText(QStringLiteral("x = a.b.c(("));
    // With the caret at 0, script.linje analyses the first line, "x = a.b.c((", which must give at
    // least one fault row.
    f.editor.setCaret(0);
    f.commands.updateEnabled();
    f.commands.action(QStringLiteral("script.linje"))->trigger();
    auto* report = f.box->script().infoBox();
    bool fault = false;
    for (int r = 0; r < report->rowCount(); ++r) {
        const QModelIndex i = report->index(r, 0);
        // A picture number of 10 or more counts as a fault; rows with a negative number are not
        // checked for a picture.
        fault = fault || i.data(ScriptReportModel::IconRole).toInt() >= 10;
        if (i.data(ScriptReportModel::IconRole).toInt() >= 0)
            QVERIFY2(!i.data(Qt::DecorationRole).value<QIcon>().isNull(), qPrintable(i.data().toString()));
    }
    QVERIFY(fault);
}

void TestVbsForm::commandsEnabled() {
    ScriptBoxFixture f;
    f.editor.setText(QStringLiteral("x = 1"));
    // updateEnabled runs before each read so isEnabled shows the current text and editor.
    f.commands.updateEnabled();
    QVERIFY(f.commands.action(QStringLiteral("script.linje"))->isEnabled());
    // script.alt is off for one line and on for two; script.egenskab stays off for "x = 1\ny = 2".
    QVERIFY(!f.commands.action(QStringLiteral("script.alt"))->isEnabled());
    f.editor.setText(QStringLiteral("x = 1\ny = 2"));
    f.commands.updateEnabled();
    QVERIFY(f.commands.action(QStringLiteral("script.alt"))->isEnabled());
    QVERIFY(!f.commands.action(QStringLiteral("script.egenskab"))->isEnabled());
    // With no active editor, even script.linje turns off.
    f.docs.editor = nullptr;
    f.commands.updateEnabled();
    QVERIFY(!f.commands.action(QStringLiteral("script.linje"))->isEnabled());
}

void TestVbsForm::settingsRoundTrip() {
    ScriptBoxFixture f;
    // No settings file: "Stor font" starts checked.
    QVERIFY(f.box->storFont());
    f.box->check(QStringLiteral("Stor font"))->setChecked(false);
    f.box->resize(700, 450);
    f.box->gemOpt();
    const QString path = f.host.workspace().option(QStringLiteral("vbsUnit.txt"));
    const QStringList lines = TextFile::readLines(path);
    QCOMPARE(lines.size(), 9);
    QCOMPARE(lines.at(6), QStringLiteral("700"));
    QCOMPARE(lines.at(7), QStringLiteral("450"));
    QCOMPARE(lines.at(8), QStringLiteral("0"));
    // A second box on the same workspace reads the file back; saving it again must write the same
    // nine lines.
    TvbsForm again(f.host.workspace(), f.options, f.host.prompterObj, f.docs, f.host, f.infotag, f.commands);
    QVERIFY(!again.storFont());
    again.gemOpt();
    QCOMPARE(TextFile::readLines(path), lines);
}

void TestVbsForm::missingStructure() {
    ScriptBoxFixture f(false);
    // Without structure files, the box shows exactly one prompt during construction.
    QCOMPARE(f.host.prompterObj.messages, QStringList{QStringLiteral("Der mangler en strukturfil.")});
    QVERIFY(f.box->scriptStruktur().isEmpty());
    // The box does not create the missing data file.
    QVERIFY(!QFile::exists(f.host.workspace().strukturdir() + QStringLiteral("scriptData.txt")));
    f.editor.setText(
        QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")\nx = Len(\"a\")"));
    // Analysis still reports rows without structures, but no object kind can be loaded.
    f.box->RegistrerAlt();
    QVERIFY(f.box->script().infoBox()->count() > 0);
    QVERIFY(!f.box->LoadBox(QStringLiteral("filesystemobject")));
}

QTEST_MAIN(TestVbsForm)
#include "tst_vbsform.moc"
