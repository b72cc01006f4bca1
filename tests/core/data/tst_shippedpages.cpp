// Every reference page that ships with the program passes the program's own document check, and
// tidy's when it is installed.
#include "core/editor/MemoryEditor.h"
#include "core/html/HtmlPaths.h"
#include "core/html/Tinfotag.h"
#include "core/shell/TextFile.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

class TestShippedPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ownCheckFindsNothing();
    void tidyFindsNoErrors();

private:
    QStringList m_pages;
};

// Only pages inside tekstfiler folders are taken. Sorting keeps the failure list in a stable
// order, and the count check stops the test from passing on a wrong or empty data folder.
void TestShippedPages::initTestCase() {
    QDirIterator it(QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Struktur"), {QStringLiteral("*.html")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (p.contains(QLatin1String("/tekstfiler/")))
            m_pages << p;
    }
    m_pages.sort();
    QVERIFY2(m_pages.size() > 1000, qPrintable(QString::number(m_pages.size())));
}

void TestShippedPages::ownCheckFindsNothing() {
    Tinfotag taginf;
    // The reference lists load once and serve every page; only the editor changes per page.
    taginf.loadReferenceLists(HtmlPaths::fromProgramDir(QStringLiteral(DEREREZ_SOURCE_DATA_DIR) + u'/'));
    QStringList failures;
    for (const QString& page : std::as_const(m_pages)) {
        TextFile::Decoded d;
        QVERIFY(TextFile::read(page, d));
        MemoryEditor editor(d.text);
        taginf.setEditor(&editor);
        taginf.ReadStructure();
        for (auto c : {HtmlStructure::Check::UnknownCodes, HtmlStructure::Check::UnknownAttributes,
                       HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes}) {
            // (The fifth check lists the codes with attributes; it finds no faults.)
            const auto r = taginf.runCheck(c);
            if (r.count > 0)
                failures << page.mid(page.indexOf(QLatin1String("/Struktur/")) + 1) + QStringLiteral(": ") +
                                r.status;
        }
        // The editor is local to the loop body, so taginf is detached before the editor is
        // destroyed.
        taginf.setEditor(nullptr);
    }
    // Only the first 20 failures are printed.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(u'\n')));
}

void TestShippedPages::tidyFindsNoErrors() {
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty())
        QSKIP("tidy is not installed");
    QStringList failures;
    // tidy takes many files at once; its summary names each file that has errors.
    for (qsizetype i = 0; i < m_pages.size(); i += 200) {
        QProcess p;
        p.start(tidy, QStringList{QStringLiteral("-q"), QStringLiteral("-e"),
                                  QStringLiteral("--show-warnings"), QStringLiteral("no")} +
                          m_pages.mid(i, 200));
        // Each batch gets up to two minutes.
        QVERIFY(p.waitForFinished(120000));
        const QString out = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
        // tidy exits with 2 when it finds errors. Warnings are turned off, and an exit code of 1
        // is not counted.
        if (p.exitCode() >= 2)
            failures << out.left(2000);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestShippedPages)
#include "tst_shippedpages.moc"
