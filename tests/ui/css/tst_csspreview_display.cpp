// The CSS box's previews rendered by the real browser: after "Preview" and after a field change the
// styled element's computed style shows the new values. Also keeps screenshots of the four boxes.
#include "CssFixture.h"

#include "ui/css/TcssEgenskabsForm.h"
#include "ui/css/TcssForm.h"
#include "ui/css/Tdesignform.h"
#include "ui/css/Tfontform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

// Both tests run the real browser behind InfoPageView; screenshots are saved in a folder beside
// the test binary.
class TestCssPreviewDisplay : public QObject {
    Q_OBJECT
private slots:
    void computedStyleFollowsFields();
    void screenshots();

private:
    static QString js(InfoPageView* view, const QString& script);
};

// Runs the script in the view's browser child and polls up to 1000 times 10 ms, ten seconds, for
// the callback; the two text markers make a failed QCOMPARE show whether the browser or its answer
// was missing.
QString TestCssPreviewDisplay::js(InfoPageView* view, const QString& script) {
    auto* web = view->findChild<QWebEngineView*>();
    if (!web)
        return QStringLiteral("<no browser>");
    QString result;
    bool done = false;
    web->page()->runJavaScript(script, [&](const QVariant& v) {
        result = v.toString();
        done = true;
    });
    // Not a QTRY_VERIFY: this helper returns a value.
    for (int i = 0; i < 1000 && !done; ++i)
        QTest::qWait(10);
    return done ? result : QStringLiteral("<no answer>");
}

// The shipped page and its design files are copied into the workspace; example 4 of the container
// page writes the stylesheet and opens a help topic, then the page is loaded and its computed
// style read.
void TestCssPreviewDisplay::computedStyleFollowsFields() {
    CssFixture f;
    QVERIFY(
        f.host.copyShipped({QStringLiteral("Struktur/CSS/tekstfiler/css-kontainer.html"),
                            QStringLiteral("Struktur/CSS/tekstfiler/Design og funktioner/design.css"),
                            QStringLiteral("Struktur/CSS/tekstfiler/Design og funktioner/funktioner.js")}));
    TcssForm box(f.ctx);
    InfoPageView* view = InfoPageView::create(nullptr);
    view->resize(800, 600);
    view->show();
    box.setPreviewView(view);

    box.example(CssBox::Page::Kontainer, 4);
    QCOMPARE(f.host.helpCalls.last(), QStringLiteral("CSS|CSS kontainer"));
    QSignalSpy loaded(view, &InfoPageView::pageLoaded);
    view->navigate(QUrl::fromLocalFile(f.host.workspace().infodir() +
                                       QStringLiteral("/CSS/tekstfiler/css-kontainer.html")));
    QVERIFY(loaded.wait(20000));
    // The script joins four computed values with bars, so one comparison checks background,
    // colour, alignment and size.
    const QString style =
        QStringLiteral("(() => { const s = getComputedStyle(document.querySelector('.kontainer')); "
                       "return [s.backgroundColor, s.color, s.textAlign, s.fontSize].join('|'); })()");
    QCOMPARE(js(view, style), QStringLiteral("rgb(239, 255, 239)|rgb(0, 0, 128)|justify|16px"));

    // A field change rewrites the file and reloads the page past the cache.
    loaded.clear();
    qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.background-color")))
        ->setText("#ff0000");
    qobject_cast<QLineEdit*>(box.fieldWidget(QStringLiteral("kontainer.font-size")))->setText("21");
    // Two edits give one load; the size typed as "21" comes back as 21px.
    QVERIFY(loaded.wait(20000));
    QCOMPARE(js(view, style), QStringLiteral("rgb(255, 0, 0)|rgb(0, 0, 128)|justify|21px"));
    // The view was made by create(nullptr) without a parent, so the test deletes it.
    delete view;
}

// Each of the four boxes is shown, waited for until exposed and 300 ms more, grabbed and saved
// under its object name.
void TestCssPreviewDisplay::screenshots() {
    CssFixture f;
    f.host.copyShipped(
        {QStringLiteral("CSS/Properties/Basic Box.txt"), QStringLiteral("CSS/Values/Basic Box/width.txt")});
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    TcssForm css(f.ctx);
    TcssEgenskabsForm groups(f.ctx);
    groups.selectGroup(QStringLiteral("Basic Box"));
    groups.selectProperty(QStringLiteral("width"));
    Tdesignform design(f.ctx);
    // The text box gets every installed family here.
    Tfontform font(f.ctx, QFontDatabase::families());
    for (QWidget* w : {static_cast<QWidget*>(&css), static_cast<QWidget*>(&groups),
                       static_cast<QWidget*>(&design), static_cast<QWidget*>(&font)}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(300);
        QVERIFY(w->grab().save(dir + u'/' + w->objectName() + QStringLiteral(".png")));
        w->hide();
    }
}

QTEST_MAIN(TestCssPreviewDisplay)
#include "tst_csspreview_display.moc"
