#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSqlQuery;

namespace registrations {

/// How an update finds its row besides its key: by the values the changed
/// fields were read with, or by those of every written field. Either way a
/// row another desk changed since it was read is an error, never
/// overwritten: with ChangedFields only a change to a field this save also
/// changes counts, so two desks changing different fields of one row both
/// keep their change; AllFields refuses any change since the read. A delete
/// removes every field, so in either mode it finds its row by the values of
/// every written field: a row changed since it was read is not deleted.
enum class UpdateMode { ChangedFields, AllFields };

/// A cached, editable result of one select over a base table: rows are read
/// as the view needs them, changed in memory (insert, edit, post, cancel,
/// delete) and written back by applyUpdates inside the caller's transaction.
/// Each row keeps the values it was read with and its current ones, so the
/// statements locate rows by what they held and a key can change.
///
/// Columns are the select's fields; the horizontal header shows the field
/// name (and kFieldNameRole holds it) so editors and grid helpers find fields
/// by name; setDisplayLabel gives a grid its titles.
class RecordSet : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFieldNameRole = Qt::UserRole;
    /// Rows read from the cursor at a time.
    static constexpr int kFetchSize = 256;

    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unmodified, Modified, Inserted };

    explicit RecordSet(QObject *parent = nullptr);
    ~RecordSet() override;

    // ---- Declaration --------------------------------------------------------
    void setConnection(const QSqlDatabase &db) { m_db = db; }
    QSqlDatabase connection() const { return m_db; }
    /// The select, with named parameters (":NAME").
    void setSelectSql(const QString &sql) { m_selectSql = sql; }
    QString selectSql() const { return m_selectSql; }
    void setParam(const QString &name, const QVariant &value);
    void clearParams() { m_params.clear(); }
    void setBaseTable(const QString &table) { m_baseTable = table; }
    QString baseTable() const { return m_baseTable; }
    void setKeyFields(const QStringList &fields) { m_keyFields = fields; }
    QStringList keyFields() const { return m_keyFields; }
    void setUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    UpdateMode updateMode() const { return m_updateMode; }
    /// Fields that are shown but never written (joined or computed columns).
    void setReadOnlyFields(const QStringList &fields) { m_readOnlyFields = fields; }
    /// Fields a post refuses to leave empty.
    void setRequiredFields(const QStringList &fields) { m_requiredFields = fields; }
    QStringList requiredFields() const { return m_requiredFields; }
    /// Fields a view may edit in place; empty: every writable field.
    void setEditableFields(const QStringList &fields) { m_editableFields = fields; }
    void setDisplayLabel(const QString &field, const QString &label) { m_labels.insert(field.toUpper(), label); }
    /// Values a new row starts with.
    void setDefaultValue(const QString &field, const QVariant &value) { m_defaults.insert(field.toUpper(), value); }
    /// No insert, edit or delete at all (lookups).
    void setReadOnly(bool on) { m_readOnly = on; }
    bool isReadOnly() const { return m_readOnly; }

    // ---- Opening ------------------------------------------------------------
    /// Runs the select and reads the first rows; throws SqlError on failure.
    void open();
    void close();
    bool isOpen() const { return m_state != State::Inactive; }
    /// Reads the rows again (as many as were read before), drops every
    /// change, keeps the current row where it can.
    void refresh();
    /// Reads every remaining row.
    void fetchAll();
    bool allFetched() const { return m_atEnd; }
    /// Rows the select returns: the rows read when all are, else counted by
    /// the database without reading them.
    int totalRows();

    // ---- Fields and values --------------------------------------------------
    int fieldCount() const { return m_fields.count(); }
    QString fieldName(int column) const { return m_fields.fieldName(column); }
    /// Column of a field (any letter case); -1 when there is none.
    int fieldIndex(const QString &field) const;
    QSqlRecord fields() const { return m_fields; }
    QVariant value(int row, const QString &field) const;
    QVariant oldValue(int row, const QString &field) const;
    RowStatus rowStatus(int row) const { return m_rows.at(row).status; }
    /// The current row's value; while editing, the edited one.
    QVariant fieldValue(const QString &field) const;
    /// Writes into the current row; edits it first when browsing.
    void setFieldValue(const QString &field, const QVariant &value);

    // ---- Navigation and editing ---------------------------------------------
    State state() const { return m_state; }
    bool editing() const { return m_state == State::Edit || m_state == State::Insert; }
    int currentRow() const { return m_current; }
    /// Moves to a row (posting an open edit first); false when out of range.
    bool setCurrentRow(int row);
    bool isEmpty() const { return m_rows.isEmpty(); }
    /// First row whose fields hold these values, reading further rows as
    /// needed; -1 when none does.
    int locate(const QStringList &fields, const QVariantList &values);

    /// A new row at the end, with the default values; it becomes current.
    void append();
    /// Edits the current row; false when there is none.
    bool edit();
    /// Ends the edit or insert keeping the values; throws DatabaseError
    /// ("Field 'X' must have a value") when a required field is empty.
    void post();
    /// Ends the edit or insert dropping what it changed.
    void cancel();
    /// Removes the current row (kept for applyUpdates); false when none.
    bool deleteRow();

    // ---- Cached changes -----------------------------------------------------
    /// Rows changed, inserted or deleted since the last read or merge.
    int changeCount() const;
    /// Writes every cached change with one statement each, prepared once per
    /// text, inside the transaction the caller holds. A statement that fails
    /// or touches other than one row is an error; the row keeps its change.
    /// Stops after more than `maxErrors` errors (-1: no limit). Returns the
    /// number of errors. The cache is not merged: call mergeChangeLog once
    /// the transaction committed, or keep the changes after a rollback.
    int applyUpdates(int maxErrors = -1);
    /// How an error text of applyUpdates begins when a statement found no
    /// row: another user changed or deleted it since it was read.
    static QString conflictText();
    /// The error texts of the last applyUpdates, in order.
    QStringList lastErrors() const { return m_errors; }
    /// Takes the applied changes as the rows' read values.
    void mergeChangeLog();
    /// Drops every cached change (an open edit included).
    void cancelUpdates();

    // ---- QAbstractTableModel ------------------------------------------------
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool canFetchMore(const QModelIndex &parent = {}) const override;
    void fetchMore(const QModelIndex &parent = {}) override;

signals:
    void stateChanged(registrations::RecordSet::State state);
    void currentRowChanged(int row);
    /// After the select ran (open or refresh).
    void opened();

private:
    struct Row {
        QVector<QVariant> original;
        QVector<QVariant> current;
        RowStatus status = RowStatus::Unmodified;
    };

    void startCursor();
    int readRows(int count);
    void setState(State state);
    bool writable(int column) const;
    bool isKey(int column) const;
    QVariant typedNull(int column) const;
    bool applyRow(const Row &row, bool deleting, QHash<QString, QSqlQuery *> &prepared);
    void whereClause(const Row &row, bool deleting, QString &sql, QVariantList &binds) const;

    QSqlDatabase m_db;
    QString m_selectSql;
    QHash<QString, QVariant> m_params;
    QString m_baseTable;
    QStringList m_keyFields;
    UpdateMode m_updateMode = UpdateMode::ChangedFields;
    QStringList m_readOnlyFields;
    QStringList m_requiredFields;
    QStringList m_editableFields;
    QHash<QString, QString> m_labels;
    QHash<QString, QVariant> m_defaults;
    bool m_readOnly = false;

    std::unique_ptr<QSqlQuery> m_cursor;
    bool m_atEnd = true;
    QSqlRecord m_fields;
    QVector<Row> m_rows;
    QVector<Row> m_deleted;
    State m_state = State::Inactive;
    int m_current = -1;
    Row m_backup; // the row as it was when its edit began
    QStringList m_errors;
    QString m_conversionError; // a value an editor gave that the field cannot hold
};

} // namespace registrations
