// The program's own help topics against the shipped structure "Information": each topic the
// program opens finds its node the way the information box looks it up, and that node's page
// exists and is about the topic.
#include "core/shell/HelpTopics.h"
#include "core/shell/TextFile.h"
#include "core/structures/TStruktur.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

class TestHelpTopics : public QObject {
    Q_OBJECT
private slots:
    void listIsSortedWithoutDuplicates();
    void everyTopicHasANodeAndItsPage();
    void sourcesUseOnlyListedTopics();
};

void TestHelpTopics::listIsSortedWithoutDuplicates() {
    const QStringList topics = HelpTopics::all();
    QVERIFY(topics.size() > 50);
    // Strictly ascending ignoring case: sorted, and no two topics that one look-up would confuse.
    const auto notBefore =
        std::adjacent_find(topics.begin(), topics.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseInsensitive) >= 0;
        });
    QVERIFY2(notBefore == topics.end(), qPrintable(notBefore == topics.end() ? QString() : *notBefore));
    for (const QString& t : topics)
        QVERIFY2(t == t.trimmed() && !t.isEmpty(), qPrintable(t));
}

void TestHelpTopics::everyTopicHasANodeAndItsPage() {
    const QString folder = QStringLiteral(DEREREZ_SOURCE_DATA_DIR "/Struktur/") + HelpTopics::structure();
    // Loading makes a missing data file from the node texts; the shipped one must be there.
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/data.txt")));
    TStruktur tree;
    tree.setDataOn(true);
    tree.bindInformation(folder);
    QVERIFY2(tree.HentStruktur(), qPrintable(tree.lastError()));
    QVERIFY(!tree.incomplete());
    QCOMPARE(tree.firstNode()->text(), QStringLiteral("Dererez"));

    QStringList missing;
    for (const QString& topic : HelpTopics::all()) {
        // The information box shows the first node in tree order whose text equals the topic.
        const StrukturNode* node = tree.findText(topic, Qt::CaseInsensitive);
        if (!node) {
            missing << topic + QStringLiteral(": ingen knude");
            continue;
        }
        const QString page = tree.pagePath(node->data());
        if (page.isEmpty() || !QFileInfo(page).isFile()) {
            missing << topic + QStringLiteral(": siden mangler");
            continue;
        }
        TextFile::Decoded d;
        if (!TextFile::read(page, d) ||
            !d.text.contains(QStringLiteral("<h1>") + topic.toHtmlEscaped() + QStringLiteral("</h1>")))
            missing << topic + QStringLiteral(": siden handler ikke om emnet");
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

// Every place in the sources that opens a help topic by name names one of the list, so the list,
// the help pages and the program cannot drift apart.
void TestHelpTopics::sourcesUseOnlyListedTopics() {
    static const QRegularExpression uses[] = {
        QRegularExpression(
            QStringLiteral(R"re(QStringLiteral\("Information"\),\s*QStringLiteral\("([^"]+)"\))re")),
        QRegularExpression(QStringLiteral(R"re(addInfoButton\(\s*\w+,\s*QStringLiteral\("([^"]+)"\))re")),
        QRegularExpression(QStringLiteral(R"re(helpTopic\("([^"]+)"\))re")),
    };
    const QStringList topics = HelpTopics::all();
    QStringList unknown;
    int found = 0;
    QDirIterator it(QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/../src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        TextFile::Decoded d;
        QVERIFY(TextFile::read(file, d));
        for (const QRegularExpression& re : uses) {
            auto m = re.globalMatch(d.text);
            while (m.hasNext()) {
                const QString topic = m.next().captured(1);
                ++found;
                if (!topics.contains(topic, Qt::CaseInsensitive))
                    unknown << QFileInfo(file).fileName() + QStringLiteral(": ") + topic;
            }
        }
    }
    QVERIFY(found >= 15);
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"
