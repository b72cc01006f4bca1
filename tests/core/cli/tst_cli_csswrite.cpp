// dererez-cli write css|design|tekst, run as a script would run it: exact output bytes and exit codes.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each slot starts the dererez-cli binary at DEREREZ_CLI_PATH with "write" plus its arguments,
// then checks the stdout bytes, stderr text and exit code. Every data row is a separate process
// run.
class TestCliCssWrite : public QObject {
    Q_OBJECT
private slots:
    void outputs_data();
    void outputs();
    void errors_data();
    void errors();
    void shippedPreviewsAreTheDefaults();

private:
    // Result of one run. code stays -1 when the process did not exit normally, so a crashed run
    // never matches an expected exit code of 0, 1 or 2.
    struct Run {
        int code = -1;
        QByteArray out;
        QString err;
    };
    Run run(const QStringList& args);
    QString file(const QString& name, const QByteArray& bytes);
    QTemporaryDir m_dir;
};

// Returns the path even if the open failed. A failed write then shows up as a wrong CLI output
// rather than failing here.
QString TestCliCssWrite::file(const QString& name, const QByteArray& bytes) {
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return path;
}

TestCliCssWrite::Run TestCliCssWrite::run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(DEREREZ_CLI_PATH), QStringList{QStringLiteral("write")} + args);
    // QVERIFY returns from the function it sits in, and run itself returns a value, so the check
    // is wrapped in a void lambda. On a timeout the failure is recorded and run still returns
    // whatever the process produced.
    [&] {
        QVERIFY(p.waitForFinished(60000));
    }();
    // Stdout stays raw bytes so exact line ends can be compared. Stderr is decoded as UTF-8 for
    // text comparison.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestCliCssWrite::outputs_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    // The document uses CR LF line ends; the expected valgte output has them as LF.
    const QString doc = file("doc.html", "<head>\r\nold line\r\n</head>");
    // Settings files hold one value per CR LF line. The selector names boks, kontainer and spalte
    // come back in the expected CSS and HTML.
    const QString design =
        file("design.txt", "8\r\n8\r\n0\r\n0\r\n4\r\n1\r\n#FFFFFF\r\n#000000\r\n1\r\n0\r\n#000000\r\n3\r\n"
                           "2\r\n#808080\r\n2\r\n4\r\nboks\r\nkontainer\r\nspalte\r\n2\r\n1\r\n0\r\n0\r\n"
                           "1\r\n1\r\nspalte\r\n600\r\n3\r\n1\r\n0\r\n0\r\n1\r\n");
    const QString font =
        file("font.txt", "0\r\n0\r\n100\r\n200\r\nVerdana\r\n8\r\n3\r\n1\r\n#00ff00\r\n1\r\n0\r\n0\r\n1\r\n"
                         "1\r\n120\r\n");
    const QString text = file("text.txt", "a & b\r\nc\r\n");
    const QString empty = file("empty.txt", "");

    QTest::newRow("valgte over a non-empty caret line")
        << QStringList{"css",
                       "valgte",
                       "--doc",
                       doc,
                       "--caret",
                       "9",
                       "kontainer.Medtag class-name=1",
                       "kontainer.name=boks",
                       "kontainer.Boksskygge=0"}
        << QByteArray("Caret: 67\n<head>\n.boks{\nmargin: 2px 2px 2px 2px;\npadding: 2px 2px 2px "
                      "2px;\n}\n\n</head>");
    // Worked through: h-shadow "007" is written as 7px, the second shadow takes the negated
    // offsets -7px -4px, and #c0c0c0 comes out upper-cased as #C0C0C0.
    QTest::newRow("inset without blur, colours by the rule")
        << QStringList{"css",
                       "boksskygge",
                       "kontainer.shadow-type=Inset boks",
                       "kontainer.blur?=0",
                       "kontainer.h-shadow=007",
                       "kontainer.shadow-color-1=#808080",
                       "kontainer.shadow-color-2=#c0c0c0"}
        << QByteArray("Caret: 59\nbox-shadow: 7px 4px #808080 inset,-7px -4px #C0C0C0 inset;\n");
    // An empty expected value makes outputs() check fragments instead of comparing bytes.
    QTest::newRow("example then a field")
        << QStringList{"css", "starwars", "example.starwars=4", "rul.animation-iteration-count=2"}
        << QByteArray();
    // Unlike the other rows, preview output keeps CR LF line ends and has no Caret line.
    QTest::newRow("preview bytes") << QStringList{"css", "preview-kontainer", "kontainer.Margin og padding=0"}
                                   << QByteArray(".kontainer{\r\nbox-shadow: 4px 4px 8px #000000;\r\n}\r\n");
    QTest::newRow("design css") << QStringList{"design", "css", "--settings", design, "Medtag style-kode=0"}
                                << QByteArray(
                                       "Caret: 185\n.boks{\nbox-sizing: border-box;\ndisplay: flex;\nmargin: "
                                       "2px;\npadding: 4px;\nborder-style: solid solid solid solid;\n"
                                       "border-width: 1px;\nborder-color: #000000;\nbox-shadow: 3px 2px "
                                       "#808080;\n}\n");
    QTest::newRow("design flex-bredde")
        << QStringList{"design", "flex-bredde", "--settings", design}
        << QByteArray("Caret: 195\n<div style=\"display: flex;\">\n<div class=\"spalte\" style=\"min-width: "
                      "197px;\"></div>\n"
                      "<div class=\"spalte\" style=\"min-width: 197px;\"></div>\n<div class=\"spalte\" "
                      "style=\"min-width: "
                      "197px;\"></div>\n</div>\n");
    QTest::newRow("design flex defaults")
        << QStringList{"design", "flex"}
        << QByteArray("Caret: 85\n<div class=\"kontainer\">\n<div class=\"spalte\">"
                      "</div>\n<div class=\"spalte\"></div>\n</div>\n");
    QTest::newRow("tekst pre from settings")
        << QStringList{"tekst", "udskriv", "--settings", font, "--text", text}
        << QByteArray("Caret: 83\n<pre style=\"font-size: 8pt; color: #00FF00; font-weight: bold;\">\na "
                      "&amp; b\nc\n</pre>");
    // Without --text a default body is written. With an empty text file the div is written empty,
    // as the next row shows.
    QTest::newRow("tekst default text")
        << QStringList{"tekst", "udskriv"} << QByteArray("Caret: 30\n<div style=\"\">\nEksempel\n</div>");
    QTest::newRow("tekst empty text") << QStringList{"tekst", "udskriv", "--text", empty}
                                      << QByteArray("Caret: 14\n<div style=\"\"></div>");
}

void TestCliCssWrite::outputs() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    const Run r = run(args);
    // A passing row must leave stderr empty and exit 0 before its output is looked at.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    // Only the starwars row reaches this branch. Its output must hold both the example's transform
    // line and the field given after it.
    if (out.isEmpty()) {
        QVERIFY(r.out.contains("perspective-origin: 16% 36%;\ntransform: none;") ||
                r.out.contains("animation-iteration-count: 2;"));
        QVERIFY(r.out.contains("transform: none;"));
        QVERIFY(r.out.contains("animation-iteration-count: 2;"));
        return;
    }
    QCOMPARE(r.out, out);
}

// Exit code 1 rows expect an exact message on stderr. Exit code 2 rows leave the message empty,
// and errors() then only requires stderr to be non-empty.
void TestCliCssWrite::errors_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");
    QTest::newRow("nothing to write")
        << QStringList{"css", "position"} << 1 << "Der er ikke noget at udskrive!\n";
    QTest::newRow("empty offset") << QStringList{"css", "valgte", "kontainer.v-shadow="} << 1
                                  << "Skyggens forskydning skal være et helt tal.\n";
    // Same lines as design.txt up to the seventeenth, but with 0 where design.txt has 1 in the
    // ninth line, and an empty line where design.txt has the name boks.
    QTest::newRow("no selector") << QStringList{"design", "css", "--settings",
                                                file("noname.txt",
                                                     "8\r\n8\r\n0\r\n0\r\n"
                                                     "4\r\n1\r\n#FFFFFF\r\n#000000\r\n0\r\n0\r\n#"
                                                     "000000\r\n3\r\n2\r\n#808080\r\n2\r\n4\r\n\r\n")}
                                 << 1 << "Der mangler et selektor-navn!\n";
    // "1px" is refused as a number with exit code 2, not with a user message.
    QTest::newRow("letters in a number")
        << QStringList{"css", "ramme", "kontainer.border-width=1px"} << 2 << "";
    QTest::newRow("unknown key") << QStringList{"css", "ramme", "kontainer.nope=1"} << 2 << "";
    QTest::newRow("unknown command") << QStringList{"css", "alt"} << 2 << "";
    QTest::newRow("example out of range") << QStringList{"css", "valgte", "example.kontainer=7"} << 2 << "";
    QTest::newRow("unknown design key") << QStringList{"design", "css", "Margin=3"} << 2 << "";
    QTest::newRow("unreadable text") << QStringList{"tekst", "udskriv", "--text", "/nonexistent/x"} << 2
                                     << "";
}

// No error run may print anything on stdout, whatever its exit code.
void TestCliCssWrite::errors() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Run r = run(args);
    QCOMPARE(r.code, code);
    QCOMPARE(r.out, QByteArray());
    // An empty expected message only means the text is not pinned down; stderr must still say
    // something.
    if (!err.isEmpty())
        QCOMPARE(r.err, err);
    else
        QVERIFY(!r.err.isEmpty());
}

// The preview files shipped with the data are what "Preview" writes with the default values.
void TestCliCssWrite::shippedPreviewsAreTheDefaults() {
    // The shipped preview files are found relative to the test source directory.
    const QString folder = QStringLiteral(DEREREZ_TEST_SOURCE_DIR
                                          "/../data/Program/Struktur/CSS/tekstfiler/Design og funktioner/");
    const QList<QPair<QString, QString>> files{{"kontainer", "cssDesign.css"},
                                               {"rulletekst", "cssDesignRul.css"},
                                               {"starwars", "cssStarwars.css"},
                                               {"artikelkolonne", "cssArtikelKolonne.css"}};
    // Each preview-<page> run must equal its shipped file byte for byte, CR LF line ends included.
    for (const auto& [page, name] : files) {
        QFile f(folder + name);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
        const Run r = run({"css", "preview-" + page});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, f.readAll());
    }
}

// Runs without a GUI application; the tests only start child processes and read files.
QTEST_GUILESS_MAIN(TestCliCssWrite)
#include "tst_cli_csswrite.moc"
