/*
 * Implements the command box, a tool window that stays on top and holds one line edit. run() turns
 * the text into a program and arguments with Applets::consoleCommand. It then asks the platform to
 * run them in a console that starts in workingFolder(), whose default is an empty string. Luk and
 * Escape hide the box instead of closing it, so the typed command is still there next time.
 */
#include "ui/tools/Tkommandoform.h"

#include "core/common/ShellError.h"
#include "core/shell/Prompter.h"
#include "core/tools/Applets.h"
#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tkommandoform::Tkommandoform(Platform& platform, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_platform(platform), m_prompter(prompter) {
    setWindowTitle(tr("Kommandoboksen"));
    setObjectName(QStringLiteral("Tkommandoform"));
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("kommando"));
    auto* kor = new QPushButton(tr("Kør"), this);
    auto* luk = new QPushButton(tr("Luk"), this);
    auto* info = new QPushButton(tr("Information"), this);
    info->setToolTip(tr("Information: Kommandoboksen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Kommando"), this));
    layout->addWidget(m_field);
    auto* row = new QHBoxLayout;
    row->addWidget(kor);
    row->addStretch();
    row->addWidget(info);
    row->addWidget(luk);
    layout->addLayout(row);
    connect(kor, &QPushButton::clicked, this, &Tkommandoform::run);
    connect(luk, &QPushButton::clicked, this, &QWidget::hide);
    connect(info, &QPushButton::clicked, this, [this] {
        if (onInformation)
            onInformation();
    });
    // A fixed 460-pixel starting width, with the height the layout asks for.
    resize(460, sizeHint().height());
}

void Tkommandoform::run() {
    const Applets::Command c = Applets::consoleCommand(m_field->text());
    // Any failure to start is reported with the same shellErrorText(2) message, whatever the
    // cause.
    if (!m_platform.runInConsole(c.program, c.arguments, workingFolder()))
        m_prompter.error(shellErrorText(2), tr("Fejlinformation"));
}

void Tkommandoform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    // Both the main Return key and the keypad Enter run the command; other keys get QWidget's
    // default handling.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        run();
        return;
    }
    QWidget::keyPressEvent(e);
}
