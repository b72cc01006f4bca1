#pragma once

#include "core/notebooks/Bookmarks.h"

#include <QWidget>

struct AppContext;
class QCheckBox;
class QTreeWidget;

// The bookmark box ("Bogmærker"): the list of bookmarks with the commands to show, save, load
// and delete them; the main window adds and shows bookmarks through its own commands.
class TbmForm : public QWidget {
    Q_OBJECT
public:
    explicit TbmForm(AppContext& ctx, QWidget* parent = nullptr);

    void installCommands();
    // "Indsæt bogmærke": the active document's selection.
    void addBookmark();
    // "Vis valgte" / "Vis valgte bogmærke".
    void showSelected();
    void saveList();
    void loadList();
    void deleteSelected();
    void deleteAll();
    void saveSettings();

    const BookmarkList& list() const { return m_list; }
    QTreeWidget* view() const { return m_view; }
    QString listFile() const;

private:
    void refresh();
    void selectRow(int row);

    AppContext& m_ctx;
    BookmarkList m_list;
    QTreeWidget* m_view = nullptr;
    QCheckBox* m_cleanFirst = nullptr;
    QCheckBox* m_loadAtStart = nullptr;
    class QHBoxLayout* m_buttons = nullptr;
};
