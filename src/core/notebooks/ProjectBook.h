#pragma once

#include "core/notebooks/NotebookFile.h"

#include <QString>
#include <QStringList>

class Prompter;

// The project book ("Projektbog"): projects listed in Projekter.txt, each a folder with its
// topic list Emnefil.txt and one text file per topic. Messages and questions go through the
// prompter.
class ProjectBook {
public:
    ProjectBook(const QString& projektDir, Prompter& prompter);

    // Start: creates the project folder when missing and reads the project list.
    void load();

    const QString& projektDir() const { return m_dir; }
    const QStringList& projects() const { return m_projects; }
    const QStringList& topics() const { return m_topics; }
    const QString& currentProject() const { return m_project; }
    const QString& currentTopic() const { return m_topic; }
    QString projectFolder() const;
    QString topicFile(const QString& topic) const;

    // Opens a project of the list (empty or unknown: none is current); the topics are read, no
    // topic is current.
    void openProject(const QString& name);
    // The "Nyt projekt" insert: false (after a message) when the name is missing, refused or
    // taken. *clearField tells the window to empty the field and give it the focus.
    bool createProject(const QString& typed, bool* clearField = nullptr);
    bool createTopic(const QString& typed, bool* clearField = nullptr);
    // Makes the topic current (empty: none) and returns its text (empty when it has no file).
    QString chooseTopic(const QString& name);
    // Writes text to the current topic's file; false after an error message.
    bool saveText(const QString& text);
    // The delete questions and their work; false when the user said no.
    bool deleteTopic();
    bool deleteProject();

    // Before the text of the current topic goes away: asks whether a changed text is to be
    // saved. False when the user closed the question without an answer or the save failed.
    bool mayLeaveText(bool changed, const QString& text);

private:
    bool writeProjects();
    bool writeTopics();
    QStringList readNames(NotebookFile& file, const QStringList& reserved);

    QString m_dir;
    Prompter& m_prompter;
    NotebookFile m_projectFile;
    NotebookFile m_topicFile;
    QStringList m_projects;
    QStringList m_topics;
    QString m_project;
    QString m_topic;
};
