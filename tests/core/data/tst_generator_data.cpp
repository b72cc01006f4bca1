/*
 * Checks the character files and default pictures that ship with the program against outside
 * references. Each category file named by CharCodes::categories() must load and hold pairs of
 * lines: a shown entry and its HTML character reference. All references are sent in one batch to
 * python3, decoded by its html module and compared in order with the shown characters. Each icon
 * kind's default picture must be readable by QImageReader at 48 by 48 pixels. python3 must be on
 * the path, or the test fails.
 */
#include "core/generators/CharCodes.h"
#include "core/generators/IconBox.h"
#include "core/shell/Workspace.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTest>

// The shipped data of the generator boxes: character files and default pictures.
class TestGeneratorData : public QObject {
    Q_OBJECT
private slots:
    void referencesDecodeToTheirCharacter();
    void defaultPicturesRead();
};

void TestGeneratorData::referencesDecodeToTheirCharacter() {
    const QString dir = Workspace::shippedProgramDir() + QStringLiteral("/Dir/Unicode/");
    QStringList shown, refs;
    for (const CharCodes::Category& c : CharCodes::categories()) {
        CharCodes codes;
        QVERIFY2(codes.load(dir + c.file), qPrintable(c.file));
        QVERIFY(codes.lines.size() >= 20);
        // The lines alternate entry and reference, so an odd count would pair the wrong lines.
        QCOMPARE(codes.lines.size() % 2, 0);
        for (qsizetype i = 0; i < codes.lines.size(); i += 2) {
            const QString entry = codes.lines.at(i);
            const qsizetype blank = entry.indexOf(u' ');
            // The shown character is the text before the first blank, and something must follow
            // it.
            QVERIFY2(blank > 0 && blank < entry.size() - 1, qPrintable(entry));
            shown << entry.left(blank);
            refs << codes.lines.at(i + 1);
        }
    }
    // The HTML5 entity table of Python's standard library decodes the references.
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"), QStringLiteral("import html,sys\nfor l in sys.stdin.read().split('\\n'): "
                                                   "print(html.unescape(l))")});
    QVERIFY(py.waitForStarted());
    py.write(refs.join(u'\n').toUtf8());
    py.closeWriteChannel();
    QVERIFY(py.waitForFinished());
    const QStringList decoded = QString::fromUtf8(py.readAllStandardOutput()).split(u'\n');
    for (int i = 0; i < refs.size(); ++i) {
        QVERIFY2(refs.at(i).startsWith(u'&') && refs.at(i).endsWith(u';'), qPrintable(refs.at(i)));
        // decoded.value gives an empty string past the end of Python's output, so a short output
        // fails the comparison instead of reading out of range.
        QVERIFY2(decoded.value(i) == shown.at(i),
                 qPrintable(refs.at(i) + QStringLiteral(" != ") + shown.at(i)));
    }
}

void TestGeneratorData::defaultPicturesRead() {
    const QString dir = Workspace::shippedProgramDir() + QStringLiteral("/Billeder/");
    for (int k = 0; k < IconKinds::count; ++k) {
        QImageReader r(dir + IconKinds::folder(k) + u'/' + IconKinds::defaultPicture(k));
        const QImage image = r.read();
        QVERIFY2(!image.isNull(), qPrintable(r.fileName() + QStringLiteral(": ") + r.errorString()));
        QCOMPARE(image.size(), QSize(48, 48));
    }
}

QTEST_GUILESS_MAIN(TestGeneratorData)
#include "tst_generator_data.moc"
