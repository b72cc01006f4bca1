/*
 * Writes pages and fragments with each generator box, the character codes and the playlist, using
 * hostile names and texts, and passes them to three checkers: the program's own structure checks,
 * the tidy tool and the css-tree lexer run through node. Fragments are wrapped in a minimal page
 * before checking. hostilePlaylistPage and styleBlocks both add style blocks to m_styles, which
 * are then checked together at the end of styleBlocks, so the slots must run in their declared
 * order. If tidy is missing, its check reports nothing. If node or css-tree is missing, the CSS
 * test is skipped.
 */
#include "core/editor/MemoryEditor.h"
#include "core/generators/CharCodes.h"
#include "core/generators/IconBox.h"
#include "core/generators/LinkBox.h"
#include "core/generators/ListBox.h"
#include "core/generators/MediaBox.h"
#include "core/generators/Playlist.h"
#include "core/generators/TableBox.h"
#include "core/html/HtmlPaths.h"
#include "core/html/Tinfotag.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// What the generators write is valid: the program's own check, tidy, and the CSS lexer of
// css-tree find nothing wrong, also for hostile file names and texts.
class TestValidity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostilePlaylistPage();
    void fragments();
    void styleBlocks();

private:
    QString ownCheck(const QString& page);
    QString tidy(const QString& page);
    QString cssErrors(const QStringList& blocks);
    QTemporaryDir m_dir;
    QStringList m_pages;  // name, text, ...
    QStringList m_styles; // style blocks without their tags
};

namespace {
// Returns a full HTML5 page around body, so fragments can be checked as pages.
QString wrap(const QString& body) {
    return QStringLiteral(
               "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>t</title>\n</head>\n"
               "<body>\n") +
           body + QStringLiteral("\n</body>\n</html>\n");
}

// Runs one writer against a new in-memory editor and returns the inserted text.
QString written(const std::function<void(Tinfotag&)>& write) {
    MemoryEditor e;
    Tinfotag t;
    t.setEditor(&e);
    write(t);
    return e.text();
}

// Removes the opening and closing style tags, leaving only the CSS for the lexer.
QString styleBody(const QString& text) {
    QString s = text;
    s.remove(QStringLiteral("<style type=\"text/css\">"));
    s.remove(QStringLiteral("</style>"));
    return s;
}
} // namespace

void TestValidity::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// The writers keep three forms HTML allows but the program's lists do not know: the type of a
// style element, the name of an anchor and an option without its end tag inside a datalist.
// The check runs on the page with those forms in their current spelling.
QString TestValidity::ownCheck(const QString& written) {
    // Only these exact spellings are rewritten. Any other form is checked as written.
    QString page = written;
    page.replace(QStringLiteral("<style type=\"text/css\">"), QStringLiteral("<style>"));
    page.replace(QStringLiteral("<a name=\""), QStringLiteral("<a id=\""));
    page.replace(QStringLiteral("<option value=\"\">\n"), QStringLiteral("<option value=\"\"></option>\n"));
    Tinfotag taginf;
    // The reference lists come from the source data folder given at build time.
    taginf.loadReferenceLists(HtmlPaths::fromProgramDir(QStringLiteral(DEREREZ_SOURCE_DATA_DIR) + u'/'));
    MemoryEditor editor(page);
    taginf.setEditor(&editor);
    // ReadStructure parses the editor's text before any check runs.
    taginf.ReadStructure();
    QStringList found;
    for (auto c : {HtmlStructure::Check::UnknownCodes, HtmlStructure::Check::UnknownAttributes,
                   HtmlStructure::Check::MissingEndCodes, HtmlStructure::Check::TooManyEndCodes}) {
        // Only checks with a positive count add their status text, so an empty result means all
        // four found nothing.
        const auto r = taginf.runCheck(c);
        if (r.count > 0)
            found << r.status;
    }
    return found.join(u'\n');
}

QString TestValidity::tidy(const QString& page) {
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    // Without tidy the result is empty, so tidy's part of each test passes without checking.
    if (tidy.isEmpty())
        return {};
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write");
    f.write(page.toUtf8());
    f.close();
    QProcess p;
    // -q and -e make tidy report only errors and warnings, without printing a cleaned page.
    p.start(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), path});
    if (!p.waitForFinished(60000))
        return QStringLiteral("tidy hangs");
    const QString out = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    // Ordinary warnings are accepted. Only lines with one of these markers count as findings.
    static const QRegularExpression bad(
        QStringLiteral("Error:|invalid value|malformed URI|illegal characters|backslash"));
    QStringList lines;
    for (const QString& l : out.split(u'\n'))
        if (bad.match(l).hasMatch())
            lines << l;
    // An exit code of 2 or more with no matching line returns the whole output, so that failure is
    // still reported.
    if (p.exitCode() >= 2 && lines.isEmpty())
        lines << out;
    return lines.join(u'\n');
}

// Every block parses and every declaration matches its property's grammar.
QString TestValidity::cssErrors(const QStringList& blocks) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // Returns skip when node or the css-tree package folder is missing, and styleBlocks turns that
    // into QSKIP.
    if (node.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/share/nodejs/css-tree")))
        return QStringLiteral("skip");
    // The script reads all of stdin and splits it at NUL characters into blocks. It prints parse
    // errors and, for each declaration, the first line of any mismatch with its property's
    // grammar.
    const QString script = QStringLiteral(
        "const t=require('css-tree');let s='';process.stdin.on('data',d=>s+=d).on('end',()=>{"
        "for(const b of s.split('\\u0000')){const ast=t.parse(b,{onParseError:e=>console.log('parse: "
        "'+e.message)});"
        "t.walk(ast,{visit:'Declaration',enter(n){const m=t.lexer.matchProperty(n.property,n.value);"
        "if(m.error)console.log(n.property+': '+m.error.message.split('\\n')[0])}})}})");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // NODE_PATH lets require find css-tree in the system package folder.
    env.insert(QStringLiteral("NODE_PATH"), QStringLiteral("/usr/share/nodejs"));
    p.setProcessEnvironment(env);
    p.start(node, {QStringLiteral("-e"), script});
    if (!p.waitForStarted())
        return QStringLiteral("node does not start");
    // The blocks are joined with NUL, where the script splits them again.
    p.write(blocks.join(QChar(0)).toUtf8());
    // Closing stdin ends the stream, so the script's end handler runs.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return QStringLiteral("node hangs");
    // Every output line is a finding, so an empty trimmed text means no errors.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

void TestValidity::hostilePlaylistPage() {
    // The base folder name has a space, a non-ASCII letter, # and %, and the base tag URL has to
    // carry all of them.
    const QString base = m_dir.filePath(QStringLiteral("Mus ik æ#%"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/sub dir")));
    // The names include quotes, HTML specials, a newline, a backslash and a file in a subfolder.
    const QStringList names{"a\";alert(1);\".mp3", "<b>&'%#.mp3",     "line\nend.mp3",
                            "æøå Å.m4a",           "back\\slash.mp3", "sub dir/x y.mp3"};
    for (const QString& n : names) {
        QFile f(base + u'/' + n);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Playlist list;
    list.name = QStringLiteral("</title><script>alert(\"x\")</script> & æ");
    list.setBase(base);
    // allFiles has to find all six files, including the one in sub dir, and addFiles has to accept
    // them all.
    QVERIFY(list.addFiles(Playlist::allFiles(base, Playlist::Type::Audio)).isEmpty());
    QCOMPARE(list.urls.size(), names.size());
    const QStringList lines = list.pageLines();
    const QString page = lines.join(u'\n') + u'\n';
    QCOMPARE(ownCheck(page), QString());
    QCOMPARE(tidy(page), QString());
    // The lines between the style tags go to m_styles for styleBlocks.
    const qsizetype from = lines.indexOf(QStringLiteral("<style type=\"text/css\">"));
    const qsizetype to = lines.indexOf(QStringLiteral("</style>"));
    QVERIFY(from > 0 && to > from);
    m_styles << lines.mid(from + 1, to - from - 1).join(u'\n');
    // The video page reuses the same files by pointing filmBase at the music base. Only tidy
    // checks it.
    list.type = Playlist::Type::Video;
    list.filmBase = list.musicBase;
    const QString video = list.pageLines().join(u'\n');
    QCOMPARE(tidy(video), QString());
}

void TestValidity::fragments() {
    QStringList failures;
    // Failures are collected with their text and findings, so one run reports every bad fragment.
    auto check = [&](const QString& name, const QString& body) {
        const QString page = wrap(body);
        const QString own = ownCheck(page);
        const QString t = tidy(page);
        if (!own.isEmpty() || !t.isEmpty())
            failures << name + QStringLiteral(":\n") + body + u'\n' + own + u'\n' + t;
    };
    TableBox table;
    table.caption = QStringLiteral("<Min & \"tabel\">");
    // Every optional table part is switched on.
    table.theadTag = table.tbodyTag = table.tfootTag = table.tableClass = true;
    table.tfootRows = QStringLiteral("1");
    table.colgroupColumns = QStringLiteral("2");
    table.colStyle = true;
    check(QStringLiteral("table"), written([&](Tinfotag& t) { table.writeTable(t); }));
    // The second table turns row lines and cell text off, covering the other layout.
    table.rowLines = table.cellText = false;
    check(QStringLiteral("table, cells on lines"), written([&](Tinfotag& t) { table.writeTable(t); }));
    // List types 0 to 4, each with two items.
    for (int type = 0; type < 5; ++type) {
        ListBox l;
        l.type = type;
        l.items = QStringLiteral("2");
        check(QStringLiteral("list %1").arg(type), written([&](Tinfotag& t) { l.writeList(t); }));
    }
    ListBox opt;
    opt.optgroupItems = QStringLiteral("2");
    // An optgroup is only valid inside a select, so the fragment is wrapped in one.
    check(QStringLiteral("optgroup"), QStringLiteral("<select>\n") + written([&](Tinfotag& t) {
                                          opt.writeOptgroup(t);
                                      }) + QStringLiteral("\n</select>"));
    for (int kind = 0; kind < 5; ++kind) {
        LinkBox l;
        l.kind = kind;
        // The link holds spaces, quotes, angle brackets, a backslash, braces and a bare %, and all
        // of them have to come out as a valid URL attribute.
        l.link = QStringLiteral("https://x.dk/a b/\"æ\"<>\\{}.html?q=1&r=%");
        l.text = QStringLiteral("<b>Tekst & \"mere\"</b>");
        l.tags = (1u << 0) | (1u << 3) | (1u << 6); // section, div, nav
        l.withTarget = true;
        check(QStringLiteral("links %1").arg(kind), written([&](Tinfotag& t) { l.writeLinks(t); }));
    }
    const QString folder = m_dir.path();
    // Elements 0 to 2, each with every option on and a file name full of specials in a subfolder.
    for (int element = 0; element < 3; ++element) {
        MediaBox m;
        m.element = element;
        m.tags = (1u << 0) | (1u << 3); // section, div
        m.controls = m.autoplay = m.loop = m.src = m.alt = m.title = m.widthOn = m.heightOn = m.posterOn =
            true;
        m.preload = true;
        m.width = QStringLiteral("640");
        m.height = QStringLiteral("480");
        m.file = QStringLiteral("sub dir/a\"<b>&'%#\\ æ.mp3");
        m.poster = QStringLiteral("https://x.dk/p q.png");
        check(QStringLiteral("media %1").arg(element), written([&](Tinfotag& t) { m.write(t, folder); }));
    }
    IconBox icon;
    icon.withHeading = true;
    icon.heading = QStringLiteral("<Overskrift & \"x\">");
    IconType type;
    type.setSoft(IconType::softName());
    type.pictures[3] = QStringLiteral("mit \"ikon\" æ.png");
    type.explanations[3] = QStringLiteral("\"><script>");
    // Builds the picture markup for entry 3 from the hostile file name and explanation. The
    // flexbox and textbox writers below both use it.
    const QString picture = IconBox::pictureText(3, type, {}, {});
    check(QStringLiteral("flexbox"), written([&](Tinfotag& t) { icon.writeFlexbox(t, picture); }));
    check(QStringLiteral("textbox"), written([&](Tinfotag& t) { icon.writeTextbox(t, picture); }));
    icon.fieldsetBorder = true;
    // The bordered textbox is written without a picture.
    check(QStringLiteral("textbox with border"), written([&](Tinfotag& t) { icon.writeTextbox(t, {}); }));
    CharCodes chars;
    // The data folder macro is joined with the file path at compile time.
    QVERIFY(chars.load(QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Dir/Unicode/matematik.txt")));
    QString message;
    QString all;
    // Each entry is written with both options on. message receives any note and is not checked
    // here.
    for (int i = 0; i < chars.entries().size(); ++i)
        all += chars.textFor(i, true, true, &message) + u'\n';
    check(QStringLiteral("character codes"), all);
    // QVERIFY2 prints all collected failures at once.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n----\n"))));
}

void TestValidity::styleBlocks() {
    TableBox table;
    table.caption = QStringLiteral("c");
    table.theadTag = table.tbodyTag = table.tfootTag = true;
    m_styles << styleBody(written([&](Tinfotag& t) { table.writeCss(t); }));
    // theadRows set to 0 gives a second table CSS variant.
    table.theadRows = QStringLiteral("0");
    m_styles << styleBody(written([&](Tinfotag& t) { table.writeCss(t); }));
    ListBox list;
    list.onlyChosen = false;
    m_styles << styleBody(written([&](Tinfotag& t) { list.writeCss(t); }));
    LinkBox links;
    links.styleCode = true;
    m_styles << styleBody(written([&](Tinfotag& t) { links.writeCss(t); }));
    // One block from hostilePlaylistPage plus four from this slot. The count fails if
    // hostilePlaylistPage has not run first.
    QCOMPARE(m_styles.size(), 5);
    const QString errors = cssErrors(m_styles);
    // skip is the marker cssErrors returns when node or css-tree is missing.
    if (errors == QLatin1String("skip"))
        QSKIP("node-css-tree is not installed");
    QCOMPARE(errors, QString());
}

QTEST_GUILESS_MAIN(TestValidity)
#include "tst_validity.moc"
