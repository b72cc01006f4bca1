/*
 * Qt item models for script output: a one-column report whose rows share one text buffer, and a
 * two-column name/value table that counts its rows by name. While m_batch is set, row changes skip
 * the per-row insert and remove notifications, and clear goes through resetting. Rows are added
 * with append or insert and read back through rowAt, rows, find or data.
 */
#include "core/script/ScriptModels.h"

#include "core/script/ScriptText.h"

void ScriptReportModel::append(const QString& text, int icon) {
    row(icon, text, {});
}

// A row keeps only an offset and a length into m_text. For example, label "Fil: " and value
// "a.txt" as the first row give offset 0 and length 10, and the next row starts at 10.
void ScriptReportModel::row(int icon, QStringView label, QStringView value) {
    const int n = count();
    if (!m_batch)
        beginInsertRows({}, n, n);
    m_rows.append({m_text.size(), int(label.size() + value.size()), icon});
    m_text += label;
    m_text += value;
    if (!m_batch)
        endInsertRows();
}

// The label and the value come back joined as one text.
ScriptReportModel::Row ScriptReportModel::rowAt(int i) const {
    const Kept& k = m_rows.at(i);
    return {m_text.sliced(k.offset, k.length), k.icon};
}

QList<ScriptReportModel::Row> ScriptReportModel::rows() const {
    QList<Row> out;
    out.reserve(m_rows.size());
    for (int i = 0; i < count(); ++i)
        out.append(rowAt(i));
    return out;
}

// An empty model needs no reset.
void ScriptReportModel::clear() {
    if (m_rows.isEmpty())
        return;
    resetting([this] {
        m_rows.clear();
        m_text.clear();
    });
}

int ScriptReportModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

// DisplayRole gives the text and IconRole the stored icon number. Every other role goes to m_look
// with the row, or gives nothing when m_look is not set.
QVariant ScriptReportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return rowAt(index.row()).text;
    case IconRole:
        return m_rows.at(index.row()).icon;
    default:
        return m_look ? m_look(rowAt(index.row()), role) : QVariant();
    }
}

ScriptPairModel::ScriptPairModel(const QString& nameHeader, const QString& valueHeader, QObject* parent)
    : BatchedModel(parent), m_headers{nameHeader, valueHeader} {}

// takeAt leaves a name in m_names with count 0, so a name is present only when its count is above
// zero. This rules out absent names before any linear scan.
bool ScriptPairModel::contains(QStringView name) const {
    const int* rows = m_names.find(name);
    return rows && *rows > 0;
}

// Returns the first row whose name matches by ScriptText::sameText, or −1.
int ScriptPairModel::find(QStringView name) const {
    if (!contains(name))
        return -1;
    for (int i = 0; i < count(); ++i)
        if (ScriptText::sameText(m_rows.at(i).name, name))
            return i;
    return -1;
}

// Both the name and the value must match by ScriptText::sameText.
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

// A missing name and an empty value both give an empty string.
QString ScriptPairModel::valueOf(QStringView name) const {
    const int i = find(name);
    return i < 0 ? QString() : m_rows.at(i).value;
}

void ScriptPairModel::append(const QString& name, const QString& value) {
    insert(count(), {name, value});
}

// The name count rises with each row, in step with m_rows.
void ScriptPairModel::insert(int i, const Row& row) {
    if (!m_batch)
        beginInsertRows({}, i, i);
    m_rows.insert(i, row);
    ++m_names[row.name];
    if (!m_batch)
        endInsertRows();
}

// Lowers the name's count and returns the removed row.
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

// The counts are cleared together with the rows, so contains turns false for every name.
void ScriptPairModel::clear() {
    if (m_rows.isEmpty())
        return;
    resetting([this] {
        m_rows.clear();
        m_names.clear();
    });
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

// Only horizontal display headers for the two columns are given.
QVariant ScriptPairModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return m_headers[section];
    return {};
}
