/*
 * Keeps the project book in memory: the project list, the open project's topic list, and the
 * current project and topic. Each change is written to disk at once through NotebookFile. load
 * comes first. After it, openProject reads a project's topic list, chooseTopic loads a topic's
 * text and saveText writes it back. Names read from disk go through the same check as typed names,
 * so lines that are refused or doubled are reported and never become paths. Every message and
 * yes/no question goes through the Prompter.
 */
#include "core/notebooks/ProjectBook.h"

#include "core/shell/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ProjectBook", text);
}

const QString projectList = QStringLiteral("Projekter.txt");
const QString topicList = QStringLiteral("Emnefil.txt");
// The list file's own name cannot become a project, since that project would share its name with
// the list file.
const QStringList projectReserved{projectList};
// topicFile appends ".txt", so a topic called "Emnefil" would get the same file as the topic list.
const QStringList topicReserved{QStringLiteral("Emnefil")};

} // namespace

// m_topicFile has no path until openProject gives it one.
ProjectBook::ProjectBook(const QString& projektDir, Prompter& prompter)
    : m_dir(projektDir), m_prompter(prompter), m_projectFile(QDir(projektDir).filePath(projectList)) {}

// Blank lines are passed over without a report. A line is skipped, and reported by its 1-based
// number, when checkName would alter it or when it repeats an earlier name exactly. After a read
// error the list is empty.
QStringList ProjectBook::readNames(NotebookFile& file, const QStringList& reserved) {
    QStringList lines, names;
    QString error;
    if (!file.read(lines, &error)) {
        m_prompter.error(error);
        return names;
    }
    QList<int> skipped;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        // A name that cannot be a file or folder name never becomes a path.
        if (Notebooks::checkName(line, reserved) != line || names.contains(line))
            skipped.append(i + 1);
        else
            names.append(line);
    }
    if (!skipped.isEmpty())
        m_prompter.error(Notebooks::damagedMessage(file.path(), skipped));
    return names;
}

// The folder is created first, so later writes of the list have somewhere to go.
void ProjectBook::load() {
    QDir().mkpath(m_dir);
    m_projects = readNames(m_projectFile, projectReserved);
}

QString ProjectBook::projectFolder() const {
    return m_project.isEmpty() ? QString() : QDir(m_dir).filePath(m_project);
}

// For example, topic "Noter" in project "A" gives m_dir/A/Noter.txt.
QString ProjectBook::topicFile(const QString& topic) const {
    return m_project.isEmpty() ? QString() : QDir(projectFolder()).filePath(topic + QStringLiteral(".txt"));
}

bool ProjectBook::writeProjects() {
    QString error;
    if (m_projectFile.write(m_projects, &error))
        return true;
    m_prompter.error(error);
    return false;
}

bool ProjectBook::writeTopics() {
    QString error;
    if (m_topicFile.write(m_topics, &error))
        return true;
    m_prompter.error(error);
    return false;
}

// A fresh NotebookFile replaces the old one, so the previous project's path and encoding do not
// carry over to this topic list.
void ProjectBook::openProject(const QString& name) {
    m_topics.clear();
    m_topic.clear();
    m_project = m_projects.contains(name) ? name : QString();
    m_topicFile = NotebookFile();
    if (m_project.isEmpty())
        return;
    m_topicFile.setPath(QDir(projectFolder()).filePath(topicList));
    m_topics = readNames(m_topicFile, topicReserved);
}

// *clearField stays false when the name is missing or refused, which leaves the text for the user
// to correct. It becomes true when the name is taken or the project was made.
bool ProjectBook::createProject(const QString& typed, bool* clearField) {
    if (clearField)
        *clearField = false;
    if (typed.trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler et projektnavn!"));
        return false;
    }
    QString why;
    const QString name = Notebooks::checkName(typed, projectReserved, &why);
    if (name.isEmpty()) {
        m_prompter.inform(why);
        return false;
    }
    if (m_projects.contains(name)) {
        m_prompter.inform(tr("Projektet eksisterer allerede!") + u'\r' + tr("Giv det et nyt navn."));
        if (clearField)
            *clearField = true;
        m_project.clear();
        return false;
    }
    // The name must be in m_projects before openProject, which only opens projects of the list.
    m_projects.append(name);
    writeProjects();
    QDir().mkpath(QDir(m_dir).filePath(name));
    openProject(name);
    if (clearField)
        *clearField = true;
    return true;
}

// Follows the same steps as createProject, but it needs a current project. The new topic becomes
// current without reading a file, because it has none yet.
bool ProjectBook::createTopic(const QString& typed, bool* clearField) {
    if (clearField)
        *clearField = false;
    if (m_project.isEmpty()) {
        m_prompter.inform(tr("Vælg et projekt og prøv igen!"));
        return false;
    }
    if (typed.trimmed().isEmpty()) {
        m_prompter.inform(tr("Der mangler et emnenavn!"));
        return false;
    }
    QString why;
    const QString name = Notebooks::checkName(typed, topicReserved, &why);
    if (name.isEmpty()) {
        m_prompter.inform(why);
        return false;
    }
    if (m_topics.contains(name)) {
        m_prompter.inform(tr("Emnenavnet eksisterer allerede!") + u'\r' + tr("Giv det et nyt navn."));
        if (clearField)
            *clearField = true;
        m_topic.clear();
        return false;
    }
    m_topics.append(name);
    // The topic list lives in the project folder, so the folder is made before writeTopics.
    QDir().mkpath(projectFolder());
    writeTopics();
    m_topic = name;
    if (clearField)
        *clearField = true;
    return true;
}

// A missing topic file gives empty text without a message. A read error is reported, and empty
// text is returned.
QString ProjectBook::chooseTopic(const QString& name) {
    m_topic = m_topics.contains(name) ? name : QString();
    if (m_topic.isEmpty())
        return {};
    NotebookFile f(topicFile(m_topic));
    QString text, error;
    if (!f.readText(text, &error))
        m_prompter.error(error);
    return text;
}

bool ProjectBook::saveText(const QString& text) {
    if (m_topic.isEmpty())
        return false;
    // The folder may be gone on disk, so it is made before the write.
    QDir().mkpath(projectFolder());
    NotebookFile f(topicFile(m_topic));
    QString old, error;
    f.readText(old); // keeps the file's encoding
    if (f.writeText(text, &error))
        return true;
    m_prompter.error(error);
    return false;
}

// A missing file is not reported. A failed removal is reported, yet the topic still leaves the
// list and true is returned.
bool ProjectBook::deleteTopic() {
    if (m_topic.isEmpty())
        return false;
    const QString q = tr("Skal emnet \"%1\" slettes permanent?").arg(m_topic);
    if (m_prompter.askSpm({QString(), q}) != Prompter::Answer::Yes)
        return false;
    QFile f(topicFile(m_topic));
    if (f.exists() && !f.remove())
        m_prompter.error(tr("Filen %1 kan ikke slettes:\r%2")
                             .arg(QDir::toNativeSeparators(f.fileName()), f.errorString()));
    m_topics.removeAll(m_topic);
    writeTopics();
    m_topic.clear();
    return true;
}

// All current state is cleared together with m_topicFile, so nothing of the deleted project stays
// current.
bool ProjectBook::deleteProject() {
    if (m_project.isEmpty())
        return false;
    const QString q = tr("Skal projektet \"%1\" slettes permanent?").arg(m_project);
    if (m_prompter.askSpm({QString(), q}) != Prompter::Answer::Yes)
        return false;
    // Only an empty folder goes; topics on disk stay and come back with a project of that name.
    QDir(m_dir).rmdir(m_project);
    m_projects.removeAll(m_project);
    writeProjects();
    m_project.clear();
    m_topic.clear();
    m_topics.clear();
    m_topicFile = NotebookFile();
    return true;
}

// Yes returns the result of the save. No returns true, and the changes are dropped. Closing the
// question returns false, so the caller keeps the text.
bool ProjectBook::mayLeaveText(bool changed, const QString& text) {
    if (!changed || m_topic.isEmpty())
        return true;
    const QString q = tr("Skal teksten til emnet \"%1\" gemmes?").arg(m_topic);
    switch (m_prompter.askSpm({QString(), q})) {
    case Prompter::Answer::Yes:
        return saveText(text);
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Closed:
        break;
    }
    return false;
}
