#pragma once

#include <QLineEdit>
#include <QPushButton>

// Small builders shared by the structure constructor's pages.
namespace FormWidgets {

inline QLineEdit* lineEdit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

inline QPushButton* pushButton(const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
}

} // namespace FormWidgets
