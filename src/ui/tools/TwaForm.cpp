/*
 * Implements the applets box: one button per Applets::buttons() entry, placed in three group boxes
 * two columns wide. Each button runs the applet chosen from m_folder + base + ".txt".
 * findExecutable defaults to a PATH search and is used by Applets::choose both in refresh and in
 * runApplets, so replacing it affects both the enabling and the running. Each show calls refresh
 * first, so installed programs are looked up again every time the box opens.
 */
#include "ui/tools/TwaForm.h"

#include "core/common/ShellError.h"
#include "core/shell/Prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

TwaForm::TwaForm(QString appletFolder, Platform& platform, Prompter& prompter, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_folder(std::move(appletFolder)),
      m_platform(platform), m_prompter(prompter) {
    setWindowTitle(tr("Window applets"));
    setObjectName(QStringLiteral("TwaForm"));
    findExecutable = [](const QString& p) {
        return QStandardPaths::findExecutable(p);
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Nemadgang til forskellige Windows elementer"), this));
    QGridLayout* grids[3];
    for (QGridLayout*& g : grids) {
        auto* box = new QGroupBox(this);
        g = new QGridLayout(box);
        layout->addWidget(box);
    }
    int index[3] = {0, 0, 0};
    for (const Applets::Button& b : Applets::buttons()) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.base);
        button->setToolTip(b.hint);
        // Each group counts its own buttons. The third button of a group (i = 2) goes to row 1,
        // column 0. b.group must be 0, 1 or 2 to index grids and index.
        const int i = index[b.group]++;
        grids[b.group]->addWidget(button, i / 2, i % 2);
        // base is captured by value, so each button runs its own file whatever happens to b.
        connect(button, &QPushButton::clicked, this, [this, base = b.base] { runApplets(base); });
        m_buttons.append({b, button});
    }
    auto* row = new QHBoxLayout;
    auto* luk = new QPushButton(tr("Luk"), this);
    luk->setToolTip(tr("Luk boksen"));
    auto* info = new QPushButton(tr("Information"), this);
    info->setToolTip(tr("Information: Window applets"));
    row->addStretch();
    row->addWidget(info);
    row->addWidget(luk);
    layout->addLayout(row);
    connect(luk, &QPushButton::clicked, this, &QWidget::hide);
    connect(info, &QPushButton::clicked, this, [this] {
        if (onInformation)
            onInformation();
    });
}

QPushButton* TwaForm::button(const QString& base) const {
    for (const auto& [b, w] : m_buttons)
        if (b.base == base)
            return w;
    return nullptr;
}

void TwaForm::showEvent(QShowEvent* e) {
    refresh();
    QWidget::showEvent(e);
}

void TwaForm::refresh() {
    for (const auto& [b, w] : m_buttons) {
        const Applets::Choice c = Applets::choose(m_folder + b.base + QStringLiteral(".txt"), findExecutable);
        // A missing file stays clickable so that the click can say so.
        const bool none = c.fileFound && !c.found;
        // Disabled only when the file was read but none of its programs was found; the tooltip
        // then names them through missingHint.
        w->setEnabled(!none);
        w->setToolTip(none ? Applets::missingHint(b.hint, c.programs) : b.hint);
    }
}

void TwaForm::runApplets(const QString& base) {
    const Applets::Choice c = Applets::choose(m_folder + base + QStringLiteral(".txt"), findExecutable);
    // A result of 32 or less counts as failure and is turned into an error text by shellErrorText.
    const int result = Applets::start(c, m_platform);
    if (result <= 32)
        m_prompter.error(shellErrorText(result), tr("Fejlinformation"));
}
