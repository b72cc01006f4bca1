// The help page "Programmets genvejstaster" and the shortcuts the windows define must agree.
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/common/CommandTable.h"
#include "ui/editor/EditorView.h"
#include "ui/editor/Twinform.h"
#include "ui/shell/Tmainform.h"

#include <QAction>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

class TestShortcuts : public QObject {
    Q_OBJECT
private slots:
    void helpPageMatchesWindows();
};

namespace {
struct Row {
    QString key, place, command;
};

// Reads the help page and turns each table row whose first cell is a kbd element into key, place
// and command, converted to plain text so tags and entities are gone. A page that cannot be read
// gives an empty list.
QList<Row> pageRows() {
    TextFile::Decoded page;
    const bool ok =
        TextFile::read(QStringLiteral(DEREREZ_SOURCE_DATA_DIR
                                      "/Struktur/Information/tekstfiler/Programmets genvejstaster.html"),
                       page);
    if (!ok)
        return {};
    QList<Row> rows;
    // The lazy captures keep each group inside one cell. Rows of any other shape, such as header
    // rows, do not match and are skipped.
    static const QRegularExpression row(
        QStringLiteral("<tr><td><kbd>(.*?)</kbd></td><td>(.*?)</td><td>(.*?)</td>"));
    auto it = row.globalMatch(page.text);
    while (it.hasNext()) {
        const auto m = it.next();
        auto plain = [](const QString& html) {
            return QTextDocumentFragment::fromHtml(html).toPlainText();
        };
        rows.append({plain(m.captured(1)), plain(m.captured(2)), plain(m.captured(3))});
    }
    return rows;
}

// Command names are compared without the trailing dots of menu texts.
QString bare(QString text) {
    // Strips mnemonic ampersands too, so "&Gem som..." and "Gem som" both become "Gem som".
    text.remove(u'&');
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}
} // namespace

void TestShortcuts::helpPageMatchesWindows() {
    const QList<Row> rows = pageRows();
    // Fails at once when the page was unreadable or its table no longer parses, instead of only
    // listing every shortcut as missing.
    QVERIFY(rows.size() > 40);

    QTemporaryDir dir;
    FakePlatform platform;
    ScriptedPrompter prompter;
    Tmainform::StartOptions o;
    o.workspaceRoot = dir.filePath(QStringLiteral("ws"));
    // Both folders lie inside the temporary directory, which is deleted when dir goes out of
    // scope.
    o.shippedData = dir.filePath(QStringLiteral("none"));
    Tmainform w(platform, &prompter, o);
    // Opens three untitled documents, one per type, so w.documents() below has three document
    // windows to check.
    for (const char* type : {"*.html", "*.rtf", "*.css"})
        w.openwin({}, QString::fromLatin1(type));

    struct Defined {
        QString place;
        QList<QAction*> actions;
    };
    // The main window's commands are those of the command table outside the boxes.
    QList<QAction*> mainCommands;
    // Commands scoped to the boxes are left out; only the rest count as the main window's.
    for (const CommandTable::Entry& e : w.commands().entries())
        if (e.info.scope != CommandScope::Box)
            mainCommands << e.action;
    QList<Defined> defined{{QStringLiteral("Hovedvinduet"), mainCommands}};
    for (Twinform* d : w.documents())
        defined.append({QStringLiteral("Dokumentvinduet"), d->findChildren<QAction*>()});

    QStringList missing;
    QStringList wrong;
    for (const Defined& place : defined)
        for (QAction* a : place.actions) {
            if (a->shortcut().isEmpty())
                continue;
            // PortableText gives the same form (for example "Ctrl+S") whatever the locale, so it
            // can be compared with the page's kbd text.
            const QString key = a->shortcut().toString(QKeySequence::PortableText);
            const QString command = bare(a->text());
            // A shortcut counts as listed only when one row matches it on key, window and command
            // together.
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
                return r.key == key && r.place == place.place && bare(r.command) == command;
            });
            if (!listed)
                missing << place.place + u' ' + key + u' ' + command;
        }
    // Every row of a window's command that exists must name the key it has.
    for (const Row& r : rows)
        for (const Defined& place : defined) {
            if (r.place != place.place)
                continue;
            // Only existing actions that have a shortcut are checked. A row whose command matches
            // no action, or an action without a shortcut, is not reported.
            for (QAction* a : place.actions)
                if (bare(a->text()) == bare(r.command) && !a->shortcut().isEmpty() &&
                    a->shortcut().toString(QKeySequence::PortableText) != r.key)
                    wrong << r.place + u' ' + r.command + u' ' + r.key;
        }
    // The three document windows define the same actions, so the same entry would otherwise appear
    // up to three times.
    missing.removeDuplicates();
    wrong.removeDuplicates();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("Not on the help page: ") + missing.join(QStringLiteral(", "))));
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("Other key on the help page: ") + wrong.join(QStringLiteral(", "))));
    // Leaves no document marked as changed when the main window is destroyed at the end of the
    // test.
    for (Twinform* d : w.documents())
        d->Edit->setModified(false);
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
