#pragma once

#include "core/css/CssBox.h"
#include "ui/css/CssBoxBase.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

class QTabWidget;
class QTimer;
class InfoPageView;

// "Css boksen": four pages of ready-made designs; the user picks values, writes the rules into the
// active document and sees each design rendered in the information box.
class TcssForm : public QWidget {
    Q_OBJECT
public:
    TcssForm(const CssBoxContext& ctx, QWidget* parent = nullptr);

    CssBox& box() { return m_box; }
    // The folder of the preview files.
    QString previewFolder() const;
    // Writes the page's preview file and shows its information entry; false after a message.
    bool preview(CssBox::Page page);
    // Runs a writing command on the active document.
    void run(CssBox::Command command);
    // Presses example button n of a page.
    void example(CssBox::Page page, int n);
    // The widget of a field (for tests and the benchmark).
    QWidget* fieldWidget(const QString& key) const { return m_widgets.value(key); }
    // The view the live preview reloads; found in the information box when not set.
    void setPreviewView(InfoPageView* view) { m_view = view; }
    // The page whose preview is on show, if any.
    std::optional<CssBox::Page> previewPage() const { return m_previewPage; }

signals:
    // The live preview wrote its file and asked the view to reload.
    void previewRefreshed();

private:
    QWidget* buildPage(CssBox::Page page);
    QWidget* fieldEditor(const CssBox::Field& f, QWidget* parent);
    void addFieldRow(class QGridLayout* grid, int row, const CssBox::Field& f, QWidget* parent);
    void refresh();
    void changed(const QString& key, const QString& value);
    void refreshPreview();
    void reloadFinished();
    InfoPageView* shownView() const;

    CssBoxContext m_ctx;
    CssBox m_box;
    QTabWidget* m_tabs = nullptr;
    QHash<QString, QWidget*> m_widgets;
    bool m_loading = false;
    std::optional<CssBox::Page> m_previewPage;
    QTimer* m_debounce = nullptr;
    QTimer* m_fallback = nullptr;
    QElapsedTimer m_inFlight; // a reload asked for and not yet loaded
    bool m_dirty = false;     // fields changed while it loads
    QPointer<InfoPageView> m_listened;
    InfoPageView* m_view = nullptr;
};
