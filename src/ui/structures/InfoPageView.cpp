/*
 * Provides the two implementations behind InfoPageView and the factory that chooses one. With the
 * web engine built in, WebPageView combines a private in-memory profile, a request interceptor and
 * a page subclass: local schemes load in place, other requests are blocked, and a clicked web link
 * is reported through externalLinkRequested. Without the engine, TextPageView wraps a QTextBrowser
 * with its own link opening turned off and routes clicks itself. Both report finished loads
 * through pageLoaded and pointer-over links through linkHovered.
 */
#include "ui/structures/InfoPageView.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#ifdef DEREREZ_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#endif

namespace {

// The schemes counted as local; everything else, http and https included, is treated as remote by
// both the interceptor and the navigation check.
bool isLocalScheme(const QString& scheme) {
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") ||
           scheme == QLatin1String("blob") || scheme == QLatin1String("about") ||
           scheme == QLatin1String("qrc");
}

#ifdef DEREREZ_HAVE_WEBENGINE

// Every request that would leave the machine is refused: pages, style sheets, scripts, images,
// prefetches and pings alike.
class LocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    // Runs for each resource request made through the profile, subresources included; block(true)
    // cancels any request whose scheme is not local.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!isLocalScheme(info.requestUrl().scheme()))
            info.block(true);
    }
};

class InfoWebPage : public QWebEnginePage {
public:
    InfoWebPage(QWebEngineProfile* profile, InfoPageView* owner)
        : QWebEnginePage(profile, owner), m_owner(owner) {}

protected:
    // For a non-local URL, returning false stops the navigation. Only a clicked link is passed on,
    // so redirects, form posts and script-driven moves to the web simply go nowhere.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (isLocalScheme(url.scheme()))
            return true;
        // A followed link to the web goes to the user's browser; anything else a page tries on its
        // own is dropped.
        Q_UNUSED(isMainFrame);
        if (type == NavigationTypeLinkClicked)
            emit m_owner->externalLinkRequested(url);
        return false;
    }
    // Returning nullptr refuses the new window (for example a target=_blank link or window.open);
    // the owner only receives the signal.
    QWebEnginePage* createWindow(WebWindowType) override {
        emit m_owner->newWindowRequested();
        return nullptr;
    }

private:
    InfoPageView* m_owner;
};

class WebPageView : public InfoPageView {
public:
    explicit WebPageView(QWidget* parent) : InfoPageView(parent) {
        // A profile of its own, kept in memory only: no cache, cookies or history on disk.
        m_profile = new QWebEngineProfile(this);
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_profile->setSpellCheckEnabled(false);
        // Installed on the profile, the interceptor covers every page that uses this profile.
        m_interceptor = new LocalOnlyInterceptor(this);
        m_profile->setUrlRequestInterceptor(m_interceptor);
        QWebEngineSettings* s = m_profile->settings();
        s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
        s->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        // Local pages may still load other file: URLs, such as neighbouring pages, style sheets
        // and images, while reaching remote URLs stays off.
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);

        // The page keeps the owner pointer so that its overrides can emit this view's signals.
        m_page = new InfoWebPage(m_profile, this);
        m_view = new QWebEngineView(this);
        m_view->setPage(m_page);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(m_view);
        // loadFinished carries only the success flag, so the URL is read from the page when the
        // signal arrives.
        connect(m_page, &QWebEnginePage::loadFinished, this,
                [this](bool ok) { emit pageLoaded(m_page->url(), ok); });
        connect(m_page, &QWebEnginePage::linkHovered, this, &InfoPageView::linkHovered);
    }
    // Left to QObject, children are deleted in creation order, which would remove the profile
    // before the page; the view and page are therefore deleted here first.
    ~WebPageView() override {
        // The page must go before its profile.
        delete m_view;
        delete m_page;
    }
    void navigate(const QUrl& url) override { m_page->load(url); }
    // Bypassing the in-memory cache makes a page that was changed on disk show its new contents.
    void reload() override { m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
    QUrl url() const override { return m_page->url(); }
    void focusPage() override { m_view->setFocus(); }

private:
    QWebEngineProfile* m_profile = nullptr;
    LocalOnlyInterceptor* m_interceptor = nullptr;
    InfoWebPage* m_page = nullptr;
    QWebEngineView* m_view = nullptr;
};

#endif

// Without a browser engine: Qt's own rich text viewer, which reads local files only.
class TextPageView : public InfoPageView {
public:
    explicit TextPageView(QWidget* parent) : InfoPageView(parent) {
        m_browser = new QTextBrowser(this);
        // With link opening off, every click arrives at anchorClicked, which decides between
        // following the link and handing it out.
        m_browser->setOpenLinks(false);
        auto* lay = new QVBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(m_browser);
        connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            const QUrl u = m_browser->source().resolved(link);
            if (u.isLocalFile())
                navigate(u);
            else
                emit externalLinkRequested(u);
        });
        connect(m_browser, QOverload<const QUrl&>::of(&QTextBrowser::highlighted), this,
                [this](const QUrl& link) {
                    // highlighted fires with an empty URL when the pointer leaves a link; this
                    // becomes the empty string that the signal promises.
                    emit linkHovered(link.isEmpty() ? QString()
                                                    : m_browser->source().resolved(link).toString());
                });
    }
    void navigate(const QUrl& url) override {
        // setSource gives no failure result here, so this view always reports ok as true.
        m_browser->setSource(url);
        emit pageLoaded(url, true);
    }
    void reload() override { m_browser->reload(); }
    QUrl url() const override { return m_browser->source(); }
    void focusPage() override { m_browser->setFocus(); }

private:
    QTextBrowser* m_browser;
};

} // namespace

InfoPageView* InfoPageView::create(QWidget* parent) {
#ifdef DEREREZ_HAVE_WEBENGINE
    // The web engine is used unless the environment variable tested here holds a non-empty value;
    // an unset variable also counts as empty.
    if (qEnvironmentVariableIsEmpty("DEREREZ_NO_WEBENGINE"))
        return new WebPageView(parent);
#endif
    return new TextPageView(parent);
}
