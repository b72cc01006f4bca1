#include "core/script/ScriptModels.h"

#include "core/script/ScriptText.h"

#include <QThreadPool>

#include <algorithm>

void ScriptReportModel::append(const QString& text, int icon) {
    if (m_batch) {
        m_rows.append({text, icon});
        return;
    }
    const int n = count();
    beginInsertRows({}, n, n);
    m_rows.append({text, icon});
    endInsertRows();
}

void ScriptReportModel::row(int icon, QStringView label, QStringView value) {
    QString text(label.size() + value.size(), Qt::Uninitialized);
    QChar* out = std::copy(label.begin(), label.end(), text.data());
    std::copy(value.begin(), value.end(), out);
    append(text, icon);
}

void ScriptReportModel::beginBatch() {
    if (m_batch)
        return;
    beginResetModel();
    m_batch = true;
}

void ScriptReportModel::endBatch() {
    if (!m_batch)
        return;
    m_batch = false;
    endResetModel();
}

// A whole script's report has hundreds of thousands of rows: they are freed on a worker thread,
// so that Enter after a whole run does not wait for it.
static void discard(QList<ScriptReportModel::Row>& rows) {
    if (rows.size() < 10000) {
        rows.clear();
        return;
    }
    QList<ScriptReportModel::Row> old;
    old.swap(rows);
    QThreadPool::globalInstance()->start([old]() mutable { old.clear(); });
}

void ScriptReportModel::clear() {
    if (m_batch) {
        discard(m_rows);
        return;
    }
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    discard(m_rows);
    endResetModel();
}

int ScriptReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant ScriptReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return r.text;
    case IconRole:
        return r.icon;
    default:
        return m_look ? m_look(r, role) : QVariant();
    }
}

ScriptPairModel::ScriptPairModel(const QString& nameHeader, const QString& valueHeader, QObject* parent)
    : QAbstractTableModel(parent), m_headers{nameHeader, valueHeader} {}

bool ScriptPairModel::contains(QStringView name) const {
    const int* rows = m_names.find(name);
    return rows && *rows > 0;
}

int ScriptPairModel::find(QStringView name) const {
    if (!contains(name))
        return -1;
    for (int i = 0; i < count(); ++i)
        if (ScriptText::sameText(m_rows.at(i).name, name))
            return i;
    return -1;
}

int ScriptPairModel::find(QStringView name, QStringView value) const {
    if (!contains(name))
        return -1;
    for (int i = 0; i < count(); ++i) {
        const Row& r = m_rows.at(i);
        if (ScriptText::sameText(r.name, name) && ScriptText::sameText(r.value, value))
            return i;
    }
    return -1;
}

QString ScriptPairModel::valueOf(QStringView name) const {
    const int i = find(name);
    return i < 0 ? QString() : m_rows.at(i).value;
}

void ScriptPairModel::append(const QString& name, const QString& value) {
    insert(count(), {name, value});
}

void ScriptPairModel::insert(int i, const Row& row) {
    if (!m_batch)
        beginInsertRows({}, i, i);
    m_rows.insert(i, row);
    ++m_names[row.name];
    if (!m_batch)
        endInsertRows();
}

ScriptPairModel::Row ScriptPairModel::takeAt(int i) {
    if (!m_batch)
        beginRemoveRows({}, i, i);
    Row r = m_rows.takeAt(i);
    if (int* rows = m_names.find(r.name))
        --*rows; // a name without rows stays, counted 0
    if (!m_batch)
        endRemoveRows();
    return r;
}

void ScriptPairModel::clear() {
    if (m_rows.isEmpty())
        return;
    if (!m_batch)
        beginResetModel();
    m_rows.clear();
    m_names.clear();
    if (!m_batch)
        endResetModel();
}

void ScriptPairModel::beginBatch() {
    if (m_batch)
        return;
    beginResetModel();
    m_batch = true;
}

void ScriptPairModel::endBatch() {
    if (!m_batch)
        return;
    m_batch = false;
    endResetModel();
}

int ScriptPairModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int ScriptPairModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ScriptPairModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole)
        return {};
    const Row& r = m_rows.at(index.row());
    return index.column() == 0 ? r.name : r.value;
}

QVariant ScriptPairModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return m_headers[section];
    return {};
}
