#pragma once

struct AppContext;
class QMainWindow;
class UrlHistory;

// The notebooks: the project book panel, the dictionary window with its document-focus reading,
// the bookmark box, the web panel with its group box, and the URL box.
void installNotebooks(AppContext& ctx);

// Shows the URL box on the information box's history; false when installNotebooks has not run
// for frame (the information box then shows its own list).
bool showNotebookUrlBox(QMainWindow& frame, UrlHistory& history);
