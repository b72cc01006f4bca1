#pragma once

#include "core/notebooks/ProjectBook.h"

#include <QDockWidget>

struct AppContext;
class QCheckBox;
class QItemSelectionModel;
class QLineEdit;
class QListView;
class QStringListModel;
class QTabWidget;
class QTextDocument;
class QTextEdit;

// The project book: a panel docked in the main window with the pages "Projektnavn" and
// "Projekter". Both topic lists show one list model and both text fields one text document.
class ProjectBookPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ProjectBookPanel(AppContext& ctx, QWidget* parent = nullptr);

    void installCommands();

    // The commands.
    void createProject();
    void createTopic();
    bool chooseProject(const QString& name);
    bool chooseTopic(const QString& name, bool fromFirstPage);
    void saveText();
    void deleteTopic();
    void deleteProject();
    void writeText();
    void setLargeFont(bool on);
    // Before shutdown: a changed text is offered for saving; false keeps the program open.
    bool mayClose();

    const ProjectBook& book() const { return m_book; }
    QTextDocument* text() const { return m_text; }
    QTabWidget* pages() const { return m_pages; }
    QLineEdit* projectField() const { return m_projectName; }
    QLineEdit* topicField() const { return m_topicName; }
    QListView* topicList(int page) const { return page == 0 ? m_topics0 : m_topics1; }
    QListView* projectList() const { return m_projects; }
    QTextEdit* textField(int page) const { return page == 0 ? m_text0 : m_text1; }
    QCheckBox* writeAtOnce() const { return m_writeAtOnce; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void refreshProjects();
    void refreshTopics();
    void selectTopicRow(const QString& name);
    void loadText(const QString& text);
    void updateOptions();

    AppContext& m_ctx;
    ProjectBook m_book;
    QTabWidget* m_pages = nullptr;
    QStringListModel* m_projectModel = nullptr;
    QStringListModel* m_topicModel = nullptr;
    QItemSelectionModel* m_topicSelection = nullptr;
    QListView* m_projects = nullptr;
    QListView* m_topics0 = nullptr;
    QListView* m_topics1 = nullptr;
    QTextDocument* m_text = nullptr;
    QTextEdit* m_text0 = nullptr;
    QTextEdit* m_text1 = nullptr;
    QLineEdit* m_projectName = nullptr;
    QLineEdit* m_topicName = nullptr;
    QCheckBox* m_writeAtOnce = nullptr;
    QCheckBox* m_largeFont = nullptr;
    class QAction* m_saveAction = nullptr;
    QWidget* m_page0Buttons = nullptr;
    QWidget* m_page1Buttons = nullptr;
    bool m_switching = false;
};
