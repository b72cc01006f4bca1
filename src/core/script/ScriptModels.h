#pragma once

#include "core/script/ScriptText.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Where the analyzer's report rows go as it makes them: the report model keeps them for the
// window, the command-line tool writes them straight out.
class ScriptReportSink {
public:
    virtual ~ScriptReportSink() = default;
    // A row's icon number (-1: none) and its text, given as two pieces to be joined (a label and
    // a value, either may be empty), so that nobody joins them who need not.
    virtual void row(int icon, QStringView label, QStringView value) = 0;
};

// A model whose rows a run may change many at a time: between beginBatch and endBatch they
// change without a signal each, and the views are reset once at the end.
template <class Base> class BatchedModel : public Base {
public:
    using Base::Base;
    void beginBatch() {
        if (m_batch)
            return;
        this->beginResetModel();
        m_batch = true;
    }
    void endBatch() {
        if (!m_batch)
            return;
        m_batch = false;
        this->endResetModel();
    }

protected:
    // A change that replaces rows wholesale: the views are reset around it, or once at the end of
    // a batch.
    template <typename Change> void resetting(Change change) {
        if (!m_batch)
            this->beginResetModel();
        change();
        if (!m_batch)
            this->endResetModel();
    }
    bool m_batch = false;
};

// The analyzer's line report: one column of rows, each a text and an icon number (-1: none); a
// blank row has no text. How a row looks beyond its text is the window's (setLook).
class ScriptReportModel : public BatchedModel<QAbstractListModel>, public ScriptReportSink {
    Q_OBJECT
public:
    enum Roles { IconRole = Qt::UserRole + 1 };
    struct Row {
        QString text;
        int icon = -1;
    };

    using BatchedModel::BatchedModel;

    int count() const { return int(m_rows.size()); }
    Row rowAt(int i) const;
    // Every row, each with a text of its own (for a short report: a view asks row by row).
    QList<Row> rows() const;
    void append(const QString& text, int icon);
    void row(int icon, QStringView label, QStringView value) override;
    void clear();
    // The value of every other role of a row (decoration, colours, font), given by the window.
    using Look = std::function<QVariant(const Row& row, int role)>;
    void setLook(Look look) { m_look = std::move(look); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // A whole script's report has hundreds of thousands of rows: their texts are kept one after
    // another in one text, so that neither making nor clearing the report handles a string a row.
    struct Kept {
        qsizetype offset;
        int length;
        int icon;
    };
    QList<Kept> m_rows;
    QString m_text;
    Look m_look;
};

// A two-column list of the analyzer: the variable list (name, value type) or the object list
// (variable name, object kind). Look-ups by name ignore letter case and take the first row.
class ScriptPairModel : public BatchedModel<QAbstractTableModel> {
    Q_OBJECT
public:
    struct Row {
        QString name;
        QString value;
    };

    ScriptPairModel(const QString& nameHeader, const QString& valueHeader, QObject* parent = nullptr);

    const QList<Row>& rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    // Index of the first row with this name (and value, when given), or -1.
    int find(QStringView name) const;
    int find(QStringView name, QStringView value) const;
    QString valueOf(QStringView name) const;
    bool contains(QStringView name) const;

    void append(const QString& name, const QString& value);
    void insert(int i, const Row& row);
    Row takeAt(int i);
    void removeLast() { takeAt(count() - 1); }
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString m_headers[2];
    QList<Row> m_rows;
    ScriptText::CaseMap<int> m_names; // name -> number of rows with it
};

Q_DECLARE_TYPEINFO(ScriptReportModel::Row, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(ScriptPairModel::Row, Q_RELOCATABLE_TYPE);
