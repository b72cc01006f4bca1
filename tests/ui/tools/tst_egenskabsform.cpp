/*
 * Qt Test cases for the Tegenskabsform settings box, built over a Workspace in a temporary folder
 * with a FakePlatform and a ScriptedPrompter that record platform calls and shown messages. Each
 * test builds its own MainOptions and form, and init clears the recorded messages and calls so
 * each test sees only its own. The cases cover the four gem buttons and the mutually exclusive
 * checkboxes, options reaching the form's hooks and the saved settings file, and the file-type
 * list kept in standardFiltyper.txt as name/flag line pairs. They also cover registration through
 * the platform, including one that fails, and applying a theme only when hooks.anyDocument reports
 * no open document.
 */
#include "core/shell/MainOptions.h"
#include "core/shell/Prompter.h"
#include "core/shell/TextFile.h"
#include "core/shell/Workspace.h"
#include "platform/FakePlatform.h"
#include "ui/shell/Tegenskabsform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A FakePlatform whose registerFileType always reports failure, so a test can drive the form's
// failed-registration path.
class FailingRegistration : public FakePlatform {
public:
    bool registerFileType(const QString&, const QString&, const QString&) override { return false; }
};

class TestEgenskabsform : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;
    FakePlatform m_platform;
    ScriptedPrompter m_prompter;
    std::unique_ptr<Workspace> m_ws;

    // Matches on the exact visible label and returns nullptr when none matches; callers
    // dereference the result directly, so a label must match exactly.
    QCheckBox* box(Tegenskabsform& f, const QString& text) {
        for (QCheckBox* c : f.findChildren<QCheckBox*>())
            if (c->text() == text)
                return c;
        return nullptr;
    }
    // The file-type list is one file shared by all tests in the workspace option folder, so each
    // test that reads it writes it first.
    QString typesFile() const { return m_ws->option(QStringLiteral("standardFiltyper.txt")); }

private slots:
    // One workspace serves every test; its option folder is created up front so option files can
    // be written into it.
    void initTestCase() {
        m_ws = std::make_unique<Workspace>(m_platform, m_tmp.filePath(QStringLiteral("ws")));
        QDir().mkpath(m_ws->optdir());
    }
    void init() {
        m_prompter.messages.clear();
        m_platform.calls.clear();
    }

    // Besides the button states, the constructor itself clears o.visKodelinjen when o.visHtmlbog
    // is set, so the exclusion holds on the options and not just on the boxes.
    void gemButtonsAndExclusiveChoices() {
        MainOptions o;
        o.visHtmlbog = true;
        o.visKodelinjen = true; // off in the program while the book is on
        Tegenskabsform f(o, *m_ws, m_platform, m_prompter);
        // The form changed o during construction, before any button was pressed.
        QVERIFY(!o.visKodelinjen);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!f.gemButton(i)->isEnabled());
        // Checking one box of the exclusive pair unchecks the other and enables only the gem
        // button of its group (index 1); the other three stay disabled.
        box(f, QStringLiteral("Kode redskabslinjen"))->setChecked(true);
        QVERIFY(!box(f, QStringLiteral("Html-bogen"))->isChecked());
        QVERIFY(f.gemButton(1)->isEnabled());
        QVERIFY(!f.gemButton(0)->isEnabled() && !f.gemButton(2)->isEnabled() && !f.gemButton(3)->isEnabled());
        // Clicking the gem button copies that group's box states into o, which is what the next
        // check reads.
        f.gemButton(1)->click();
        QVERIFY(o.visKodelinjen && !o.visHtmlbog);
        box(f, QStringLiteral("Html-bogen"))->setChecked(true);
        QVERIFY(!box(f, QStringLiteral("Kode redskabslinjen"))->isChecked());
        f.fill(); // a new showing
        QVERIFY(!f.gemButton(1)->isEnabled());
    }

    // The ftp box and the open-at-start box share gem group 2; saving that group calls
    // hooks.applyFtpBar once and, with openDokumenter turned off, removes dokumenter.txt.
    void controlReachesTheSettingsLine() {
        MainOptions o;
        const QString dok = m_ws->option(QStringLiteral("dokumenter.txt"));
        TextFile::writeLines(dok, {"a.html"});
        o.openDokumenter = true;
        int ftpApplied = 0;
        Tegenskabsform f(o, *m_ws, m_platform, m_prompter);
        f.hooks.applyFtpBar = [&] {
            ++ftpApplied;
        };
        box(f, QStringLiteral("Vis ftp-knapper"))->setChecked(true);
        box(f, QStringLiteral("Åben de filer der var ved programlukning"))->setChecked(false);
        QVERIFY(f.gemButton(2)->isEnabled());
        f.gemButton(2)->click();
        QCOMPARE(ftpApplied, 1);
        // The document list written above is deleted once reopening documents is switched off.
        QVERIFY(!QFile::exists(dok));
        const QString path = m_tmp.filePath(QStringLiteral("mainoptions.txt"));
        // Saving to a file lets the test check the line positions the two flags are written at.
        QVERIFY(o.save(path));
        const QStringList lines = TextFile::readLines(path);
        QCOMPARE(lines.at(14), QStringLiteral("1")); // line 15: visFtpFunktioner
        QCOMPARE(lines.at(23), QStringLiteral("0")); // line 24: openDokumenter
    }

    void typeList() {
        // The trailing ".odd" has no flag line, and ".html" appears twice; loading keeps the first
        // ".html", drops the second with one message, and yields three rows: .html registered,
        // .vbs and .odd not.
        TextFile::writeLines(typesFile(), {".html", "Ja", ".vbs", "Nej", ".html", "Nej", ".odd"});
        MainOptions o;
        Tegenskabsform f(o, *m_ws, m_platform, m_prompter);
        QCOMPARE(m_prompter.messages, QStringList{"Filtypen er allerede indført."});
        QCOMPARE(f.filtyper().rows().size(), 3);
        QVERIFY(f.filtyper().rows().at(0).registered);
        QVERIFY(!f.filtyper().rows().at(2).registered);

        auto* entry = f.findChild<QLineEdit*>(QStringLiteral("typeEntry"));
        entry->setText(QStringLiteral(".vbs"));
        // Entering a type already in the list repeats the duplicate message and adds nothing.
        f.indfoer();
        QCOMPARE(m_prompter.messages.last(), QStringLiteral("Filtypen er allerede indført."));
        entry->setText(QStringLiteral(".asp"));
        f.indfoer();
        // Adding rewrites the file from the three loaded rows (six lines, the lone .odd now given
        // "Nej"), so ".asp" lands at index 6 with "Nej" after it.
        QCOMPARE(TextFile::readLines(typesFile()).mid(6), (QStringList{".asp", "Nej"}));

        // Row 3 is the ".asp" just added; registering it makes exactly one platform call, with the
        // type as first argument.
        f.selectRow(3);
        f.registrer();
        QCOMPARE(m_platform.count(QStringLiteral("registerFileType")), 1);
        QCOMPARE(m_platform.calls.last().args.first(), QStringLiteral(".asp"));
        QCOMPARE(m_prompter.messages.last(), QStringLiteral("Filtypen er registreret!"));
        QVERIFY(f.filtyper().rows().at(3).registered);

        // A registered row cannot be deleted; it has to be unregistered with fjern first, after
        // which the same deletion goes through.
        f.selectRow(3);
        f.sletValgte();
        QCOMPARE(m_prompter.messages.last(),
                 QStringLiteral("Filtypen skal fjernes fra registreringen først."));
        f.fjern();
        QCOMPARE(m_prompter.messages.last(), QStringLiteral("Filtypen er fjernet fra registreringen!"));
        f.selectRow(3);
        f.sletValgte();
        QCOMPARE(TextFile::readLines(typesFile()),
                 (QStringList{".html", "Ja", ".vbs", "Nej", ".odd", "Nej"}));
    }

    // When the platform refuses, the row stays unregistered, the success message is not shown and
    // the file keeps "Nej".
    void failedRegistrationKeepsNej() {
        TextFile::writeLines(typesFile(), {".vbs", "Nej"});
        FailingRegistration failing;
        MainOptions o;
        Tegenskabsform f(o, *m_ws, failing, m_prompter);
        f.selectRow(0);
        f.registrer();
        QVERIFY(!f.filtyper().rows().first().registered);
        QVERIFY(m_prompter.messages.last() != QStringLiteral("Filtypen er registreret!"));
        QCOMPARE(TextFile::readLines(typesFile()), (QStringList{".vbs", "Nej"}));
    }

    // testOgGem refuses while hooks.anyDocument returns true, leaving o.designName untouched; once
    // it returns false, the selected theme is stored in o and passed to hooks.applyTheme.
    void themeOnlyWithoutDocuments() {
        MainOptions o;
        o.designName = QStringLiteral("Sky");
        Tegenskabsform f(o, *m_ws, m_platform, m_prompter);
        QString applied;
        f.hooks.applyTheme = [&](const QString& t) {
            applied = t;
        };
        bool docs = true;
        f.hooks.anyDocument = [&] {
            return docs;
        };
        // The theme list is found by object name and must hold at least one entry for row 0 to
        // exist.
        auto* themes = f.findChild<QListWidget*>(QStringLiteral("temaer"));
        QVERIFY(themes->count() > 0);
        themes->setCurrentRow(0);
        f.testOgGem();
        QCOMPARE(m_prompter.messages.last(), QStringLiteral("Luk alle dokumenter og prøv igen!"));
        QCOMPARE(o.designName, QStringLiteral("Sky"));
        docs = false;
        f.testOgGem();
        QCOMPARE(o.designName, themes->item(0)->text());
        QCOMPARE(applied, themes->item(0)->text());
    }
};

QTEST_MAIN(TestEgenskabsform)
#include "tst_egenskabsform.moc"
