#pragma once

#include <QUrl>
#include <QWidget>

// The browser of the information box, behind a small interface so the box does not depend on
// the engine. Pages are local files: the view never fetches anything from the network itself;
// a link to the web is handed out through externalLinkRequested.
class InfoPageView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The real browser when the program is built with one, else a plain HTML viewer.
    static InfoPageView* create(QWidget* parent);

    virtual void navigate(const QUrl& url) = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual void focusPage() { setFocus(); }

signals:
    // A page finished loading (ok false: the browser shows its own error page).
    void pageLoaded(const QUrl& url, bool ok);
    // The link address under the pointer; empty when the pointer left the link.
    void linkHovered(const QString& url);
    // The page asked to open a new window.
    void newWindowRequested();
    // The user followed a link that is not a local file (web, mail): the user's own program opens it.
    void externalLinkRequested(const QUrl& url);
};
