#include "ScriptBoxFixture.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

// The script box on a real X server: pictures of a faulty script after "Alt" and of an open
// member list, written to the temporary folder for a person to look at.
class TestVbsFormDisplay : public QObject {
    Q_OBJECT
private slots:
    void screenshots();
};

void TestVbsFormDisplay::screenshots() {
    ScriptBoxFixture f;
    f.editor.resize(500, 300);
    f.editor.show();
    f.box->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.box.get()));
    f.editor.setText(QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")\nx = (a\n= 4\n"
                                    "If q = 1 Then\nn = fso.Count\nDim y\nLoop x\n"));
    f.box->RegistrerAlt();
    int red = 0;
    for (const auto& r : f.box->script().infoBox()->rows())
        red += r.icon == 10;
    QVERIFY(red >= 4);
    QTest::qWait(100);
    const QString alt = QDir::temp().filePath(QStringLiteral("dererez-scriptbox-alt.png"));
    QVERIFY(f.box->grab().save(alt));

    f.editor.activateWindow();
    f.editor.setFocus();
    f.editor.setCaret(f.editor.length());
    QTest::keyClicks(&f.editor, QStringLiteral("fso."));
    QVERIFY(f.box->memberList()->count() > 20);
    QTest::qWait(100);
    const QString list = QDir::temp().filePath(QStringLiteral("dererez-scriptbox-members.png"));
    QVERIFY(f.box->grab().save(list));
    qInfo("Pictures: %s %s", qPrintable(alt), qPrintable(list));
}

QTEST_MAIN(TestVbsFormDisplay)
#include "tst_vbsform_display.moc"
