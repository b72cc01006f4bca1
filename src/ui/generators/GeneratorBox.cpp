/*
 * Builds the frame the generator boxes share: a tool window kept on top, whose status line shows
 * the status tip of the control under the mouse, plus helpers that make hinted buttons which run a
 * stored callback when clicked.
 */
#include "ui/generators/GeneratorBox.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QToolButton>

GeneratorBox::GeneratorBox(const QString& caption, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("statusLine"));
    m_status->setFrameShape(QFrame::StyledPanel);
    // Room for one text line plus 6 pixels, so the line keeps its height while no hint is shown.
    m_status->setMinimumHeight(m_status->fontMetrics().height() + 6);
}

void GeneratorBox::placeAt(int top, int left) {
    move(qMax(0, left), qMax(0, top));
}

bool GeneratorBox::event(QEvent* e) {
    // A status tip from a hovered child reaches the box as this event; it is shown in the label
    // and accepted here.
    if (e->type() == QEvent::StatusTip) {
        m_status->setText(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QDialog::event(e);
}

QPushButton* GeneratorBox::button(const QString& caption, const QString& text, std::function<void()> run) {
    auto* b = new QPushButton(caption, this);
    // Not auto-default, so pressing Enter in a field of the box does not click this button.
    b->setAutoDefault(false);
    hint(b, text);
    connect(b, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
    return b;
}

QToolButton* GeneratorBox::infoButton(const QString& text, std::function<void()> run) {
    auto* b = new QToolButton(this);
    b->setText(QStringLiteral("?"));
    hint(b, text);
    connect(b, &QToolButton::clicked, this, [run = std::move(run)] { run(); });
    return b;
}

void GeneratorBox::hint(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setStatusTip(text);
}
