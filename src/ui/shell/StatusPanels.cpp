/*
 * Puts six QLabel panels in the status bar, indexed by the Panel enum. Two flags keep a message or
 * a command message on screen until the next key or mouse press: the application-wide event filter
 * clears them, and showPosition overwrites the selection and message panels only while their flag
 * is false.
 */
#include "ui/shell/StatusPanels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStatusBar>

StatusPanels::StatusPanels(QStatusBar* bar, QObject* parent) : QObject(parent) {
    // Panels are added in enum order, so index i equals the Panel value; only Hint gets stretch 1
    // and takes the spare width.
    for (int i = 0; i < 6; ++i) {
        m_panel[i] = new QLabel(bar);
        m_panel[i]->setContentsMargins(4, 0, 4, 0);
        bar->addWidget(m_panel[i], i == Hint ? 1 : 0);
    }
    m_panel[LinesCaption]->setText(tr("Linier"));
    m_panel[Message]->setText(tr("Pos"));
    m_panel[Lines]->setMinimumWidth(60);
    m_panel[Position]->setMinimumWidth(80);
    m_panel[Selection]->setMinimumWidth(120);
    // Installed on the application, so presses in any window clear the flags.
    QCoreApplication::instance()->installEventFilter(this);
}

bool StatusPanels::eventFilter(QObject* o, QEvent* e) {
    // A new key or mouse press ends a command's message; the next report puts "Pos" back.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress)
        m_messageShown = m_commandShown = false;
    // The filter only watches and never consumes an event.
    return QObject::eventFilter(o, e);
}

void StatusPanels::showPosition(int lineCount, const QString& position, const QString& selection) {
    m_panel[Lines]->setText(QString::number(lineCount));
    m_panel[Position]->setText(position);
    if (!m_messageShown)
        m_panel[Selection]->setText(selection);
    if (!m_commandShown)
        m_panel[Message]->setText(tr("Pos"));
}

void StatusPanels::clearPosition() {
    m_panel[Lines]->clear();
    m_panel[Position]->clear();
}

void StatusPanels::showMessage(const QString& text) {
    m_panel[Selection]->setText(text);
    m_messageShown = true;
}

void StatusPanels::showCommandMessage(const QString& text) {
    m_panel[Message]->setText(text);
    m_commandShown = true;
}

void StatusPanels::showHint(const QString& hint) {
    // Only the text after the first '|' is shown, so "Gem|Gemmer filen" gives "Gemmer filen"; a
    // hint without '|' is shown whole.
    m_panel[Hint]->setText(hint.contains(u'|') ? hint.mid(hint.indexOf(u'|') + 1) : hint);
}

QString StatusPanels::text(Panel panel) const {
    return m_panel[panel]->text();
}
