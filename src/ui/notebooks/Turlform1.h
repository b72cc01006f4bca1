#pragma once

#include <QPointer>
#include <QWidget>

struct AppContext;
class QListWidget;
class QPushButton;
class QStatusBar;
class UrlHistory;

// The URL box ("Urlboks"): the information box's visited pages beside the structure each belongs
// to. The information box keeps the lists (UrlHistory); this window shows and cleans them.
class Turlform1 : public QWidget {
    Q_OBJECT
public:
    explicit Turlform1(AppContext& ctx, QWidget* parent = nullptr);

    // Shows the lists of history (the information box's).
    void bind(UrlHistory& history);
    // "Rens liste": removes later duplicates, keeps the information box on its page.
    void cleanList();
    void clearList();

    QListWidget* urlListe() const { return m_urlListe; }
    QListWidget* strukturliste() const { return m_strukturliste; }
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void fill();

    AppContext& m_ctx;
    QPointer<UrlHistory> m_history;
    QListWidget* m_urlListe = nullptr;
    QListWidget* m_strukturliste = nullptr;
    QPushButton* m_clean = nullptr;
    QPushButton* m_clear = nullptr;
    QStatusBar* m_status = nullptr;
};
