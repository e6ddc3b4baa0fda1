/*
 * Reads a select through a forward-only cursor into an editable table model and caches the changes
 * until applyUpdates writes them. Each row holds its values as read beside its current ones;
 * comparing the two decides what an UPDATE sets and which old values its WHERE checks, which is
 * how another user's change is noticed. Edits pass through setData, post validates them and
 * returns to browsing, and applyUpdates sends deletes before inserts and updates. It neither
 * commits nor clears the pending marks: mergeChangeLog makes the current values the new originals,
 * and cancelUpdates goes back to the old ones.
 */
#include "record_set.h"

#include "app_errors.h"
#include "exception_handler.h"
#include "record_edit_state.h"

#include <QDate>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

namespace registrations {
namespace {

// Two nulls are equal whatever their types, while null differs from 0 and from an empty string.
// Change detection relies on this to tell a cleared field from one holding zero.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

// The message of a statement that found no row (or more than one) to change.
QString rowsAffectedMessage(const QString &table, int rows)
{
    // No row matched the old values in the WHERE, so the row was changed or deleted since it was
    // read. For the other message the statement has already run, so its claim that nothing was
    // saved depends on the caller rolling back.
    if (rows == 0)
        return RecordSet::conflictText() + QStringLiteral(" (tabela %1).").arg(table);
    return QStringLiteral("A gravação alteraria %1 registros da tabela %2 em vez de um; nada foi gravado.").arg(rows).arg(table);
}

// Another desk's save of the same row was under way when this one came: the
// engine waited for it and then refused this statement ("deadlock" first,
// which must not pass for a real deadlock that ends the application).
bool concurrentUpdate(const QSqlError &error)
{
    return error.databaseText().contains(QLatin1String("update conflicts with concurrent update"), Qt::CaseInsensitive);
}

// A save is cancelled only when it waited on another desk's unfinished
// change of the row longer than the connection's time allows.
bool waitCancelled(const QSqlError &error)
{
    return error.databaseText().contains(QLatin1String("operation was cancelled"), Qt::CaseInsensitive);
}

} // namespace

RecordSet::RecordSet(QObject *parent) : QAbstractTableModel(parent) {}

// Has no full stop because rowsAffectedMessage appends the table's name to it.
QString RecordSet::conflictText() { return QStringLiteral("Registro não encontrado ou alterado por outro usuário"); }

// Defined here, where QSqlQuery is a complete type, as the owning pointer needs in order to delete
// the cursor.
RecordSet::~RecordSet() = default;

void RecordSet::setParam(const QString &name, const QVariant &value)
{
    // "TIPO" and ":TIPO" reach the same entry, so setting either replaces the other. The rows
    // already loaded do not change until the next open or refresh.
    m_params.insert(name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value);
}

// ---- Opening -----------------------------------------------------------------

void RecordSet::startCursor()
{
    m_cursor = std::make_unique<QSqlQuery>(m_db);
    // Rows are visited once and copied into m_rows, so the driver need not keep them for moving
    // back. This has to be set before the query is executed.
    m_cursor->setForwardOnly(true);
    if (!m_cursor->prepare(m_selectSql)) {
        // The error is copied first because reset destroys the query that holds it. With the
        // cursor gone, canFetchMore answers false after a failure.
        const QSqlError error = m_cursor->lastError();
        m_cursor.reset();
        throw shell::SqlError(error);
    }
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        m_cursor->bindValue(it.key(), it.value());
    if (!m_cursor->exec()) {
        const QSqlError error = m_cursor->lastError();
        m_cursor.reset();
        throw shell::SqlError(error);
    }
    // The result's own columns define the model's columns, and a field's position here is its
    // index in every row's value lists.
    m_fields = m_cursor->record();
    m_atEnd = false;
}

// Appends up to count rows and returns how many came. It sends no model signals, so callers must
// wrap it in a reset or announce the rows themselves. When the result holds exactly count rows the
// end is not noticed yet: the cursor stays open and the next call returns 0.
int RecordSet::readRows(int count)
{
    int read = 0;
    while (m_cursor && read < count) {
        if (!m_cursor->next()) {
            // A cursor that broke (a lost connection) is an error, never the end of the rows.
            const QSqlError error = m_cursor->lastError();
            // Closing the cursor ends the read transaction it holds.
            m_cursor.reset();
            m_atEnd = true;
            if (error.type() != QSqlError::NoError)
                throw shell::SqlError(error);
            break;
        }
        Row row;
        row.original.reserve(m_fields.count());
        for (int i = 0; i < m_fields.count(); ++i)
            row.original.append(m_cursor->value(i));
        row.current = row.original;
        m_rows.append(row);
        ++read;
    }
    return read;
}

void RecordSet::open()
{
    const int wanted = kFetchSize;
    beginResetModel();
    m_rows.clear();
    m_deleted.clear();
    m_cursor.reset();
    // Holds until startCursor succeeds, so a failed open leaves nothing that looks fetchable.
    m_atEnd = true;
    try {
        startCursor();
        readRows(wanted);
    } catch (...) {
        m_state = State::Inactive;
        m_current = -1;
        // The reset must be ended on the error path too, or attached views would stay in the
        // middle of it.
        endResetModel();
        throw;
    }
    m_current = m_rows.isEmpty() ? -1 : 0;
    endResetModel();
    setState(State::Browse);
    // Sent after the reset has ended, even when the row is again 0, so listeners read the new rows
    // and not the old ones.
    emit currentRowChanged(m_current);
    emit opened();
}

// Drops unsaved changes without asking. Clearing m_fields also takes the column count to 0.
void RecordSet::close()
{
    beginResetModel();
    m_cursor.reset();
    m_atEnd = true;
    m_rows.clear();
    m_deleted.clear();
    m_fields = QSqlRecord();
    m_current = -1;
    endResetModel();
    setState(State::Inactive);
}

void RecordSet::refresh()
{
    // Reads at least as many rows as were loaded, so a user who had scrolled to row 350 does not
    // fall back to the first batch.
    const int keep = qMax(int(m_rows.count()), int(kFetchSize));
    const int current = m_current;
    beginResetModel();
    m_rows.clear();
    m_deleted.clear();
    m_cursor.reset();
    m_atEnd = true;
    // An open edit is abandoned, not posted: its row has just been cleared.
    m_state = State::Browse;
    try {
        startCursor();
        readRows(keep);
    } catch (...) {
        m_current = -1;
        endResetModel();
        throw;
    }
    // The position is kept by number, not by key. If row 9 was current and only 5 rows come back,
    // row 4 becomes current.
    m_current = m_rows.isEmpty() ? -1 : qBound(0, current, int(m_rows.count()) - 1);
    endResetModel();
    if (auto *s = controls::RecordEditState::of(this))
        s->cancel();
    // Emitted directly because setState would stay silent: m_state was already changed above.
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
    emit opened();
}

// Once the cursor has ended, the answer is the loaded rows, which include unsaved inserts and
// leave out pending deletes. Before that the database counts the select's rows and knows nothing
// of cached changes.
int RecordSet::totalRows()
{
    if (m_atEnd)
        return m_rows.count();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + m_selectSql + QStringLiteral(")")))
        throw shell::SqlError(q.lastError());
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    return q.next() ? q.value(0).toInt() : 0;
}

void RecordSet::fetchAll()
{
    // Ends even when reading fails, because readRows drops the cursor on an error. fetchMore
    // reports that error to the user, so it does not reach the caller from here.
    while (canFetchMore())
        fetchMore();
}

// ---- Fields and values -------------------------------------------------------

int RecordSet::fieldIndex(const QString &field) const
{
    // Letter case is ignored, and the first match wins when two columns share a name.
    for (int i = 0; i < m_fields.count(); ++i)
        if (m_fields.fieldName(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown field or a row out of range gives an invalid variant, which reads as null. A misspelt
// name is therefore silent here, whereas setFieldValue throws.
QVariant RecordSet::value(int row, const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0 || row < 0 || row >= m_rows.count())
        return {};
    return m_rows.at(row).current.at(c);
}

QVariant RecordSet::oldValue(int row, const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0 || row < 0 || row >= m_rows.count())
        return {};
    return m_rows.at(row).original.at(c);
}

QVariant RecordSet::fieldValue(const QString &field) const { return value(m_current, field); }

void RecordSet::setFieldValue(const QString &field, const QVariant &v)
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw shell::DatabaseError(QStringLiteral("Field '%1' not found").arg(field));
    if (m_current < 0)
        throw shell::DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    // Going through setData brings its conversion and signals. With no edit open, the change is
    // also posted at once.
    setData(index(m_current, c), v);
}

// A null that still carries the column's type, so a cleared field keeps it in the model and when
// bound to a statement.
QVariant RecordSet::typedNull(int column) const { return QVariant(m_fields.field(column).metaType()); }

bool RecordSet::isKey(int column) const
{
    const QString name = m_fields.fieldName(column);
    for (const QString &k : m_keyFields)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Fields refused here stay out of INSERT and SET, and out of WHERE unless they are keys. Columns
// joined from other tables belong in that list, since the statements name only the base table.
bool RecordSet::writable(int column) const
{
    const QString name = m_fields.fieldName(column);
    for (const QString &f : m_readOnlyFields)
        if (f.compare(name, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// ---- Navigation and editing ----------------------------------------------------

void RecordSet::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

bool RecordSet::setCurrentRow(int row)
{
    if (row < 0 || row >= m_rows.count())
        return false;
    if (row == m_current)
        return true;
    // If post throws, the move does not happen and the user stays on the row with the problem.
    if (editing())
        post();
    m_current = row;
    emit currentRowChanged(row);
    return true;
}

// Searches the loaded rows first and fetches more only while nothing matches; the current row does
// not move. An unknown field matches no row, so the whole result is read before -1 comes back.
int RecordSet::locate(const QStringList &fields, const QVariantList &values)
{
    QList<int> columns;
    for (const QString &f : fields)
        columns << fieldIndex(f);
    for (int r = 0;; ++r) {
        if (r >= m_rows.count()) {
            if (!canFetchMore())
                return -1;
            fetchMore();
            // A fetch can bring nothing, as when the last batch ended exactly on the final row.
            if (r >= m_rows.count())
                return -1;
        }
        bool all = true;
        for (int i = 0; i < columns.count() && all; ++i)
            all = columns[i] >= 0 && sameValue(m_rows.at(r).current.at(columns[i]), values.value(i));
        if (all)
            return r;
    }
}

void RecordSet::append()
{
    if (m_state == State::Inactive)
        throw shell::DatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (m_readOnly)
        throw shell::DatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    if (editing())
        post();
    // A new row goes after every row, so the rest are read first.
    fetchAll();
    Row row;
    // Defaults are looked up by upper-case field name; fields without one start as a typed null.
    for (int i = 0; i < m_fields.count(); ++i)
        row.current.append(m_defaults.value(m_fields.fieldName(i).toUpper(), typedNull(i)));
    for (int i = 0; i < m_fields.count(); ++i)
        row.original.append(typedNull(i));
    row.status = RowStatus::Inserted;
    const int at = m_rows.count();
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
    // An insert needs no backup, since cancel removes the whole row.
    m_backup = Row();
    m_current = at;
    emit currentRowChanged(at);
    setState(State::Insert);
    if (auto *s = controls::RecordEditState::of(this))
        s->edit();
}

bool RecordSet::edit()
{
    if (m_readOnly || m_current < 0 || m_state == State::Inactive)
        return false;
    if (editing())
        return true;
    // Keeps the row as it stood before this edit, which may already differ from the database.
    // Cancelling undoes only the present edit, not earlier posted ones.
    m_backup = m_rows.at(m_current);
    setState(State::Edit);
    if (auto *s = controls::RecordEditState::of(this))
        s->edit();
    return true;
}

void RecordSet::post()
{
    if (!editing())
        return;
    // Editors bound through FieldDataLink write what they hold first.
    if (auto *s = controls::RecordEditState::of(this); s && s->editing())
        s->post();
    // Left by setData when a value could not be converted. It is cleared before throwing so the
    // same message does not block a later post; the record set stays in its edit state.
    if (!m_conversionError.isEmpty()) {
        const QString message = m_conversionError;
        m_conversionError.clear();
        throw shell::ConvertError(message);
    }
    Row &row = m_rows[m_current];
    for (const QString &f : m_requiredFields) {
        const int c = fieldIndex(f);
        if (c < 0)
            continue;
        const QVariant &v = row.current.at(c);
        // Text made only of spaces counts as missing, while a numeric zero is a value.
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            throw shell::DatabaseError(QStringLiteral("Field '%1' must have a value").arg(m_fields.fieldName(c)));
    }
    // A field changed from 10 to 20 and later back to 10 makes the row unmodified again, and no
    // UPDATE is sent. Inserted rows keep their status whatever is typed.
    if (m_state == State::Edit) {
        bool changed = false;
        for (int i = 0; i < row.current.count() && !changed; ++i)
            changed = !sameValue(row.current.at(i), row.original.at(i));
        if (row.status == RowStatus::Unmodified && changed)
            row.status = RowStatus::Modified;
        else if (row.status == RowStatus::Modified && !changed)
            row.status = RowStatus::Unmodified;
    }
    m_backup = Row();
    setState(State::Browse);
}

void RecordSet::cancel()
{
    if (!editing())
        return;
    m_conversionError.clear();
    if (auto *s = controls::RecordEditState::of(this))
        s->cancel();
    if (m_state == State::Insert) {
        // Browsing, with no current row, before the row goes: a view that
        // moves its current row while the row is removed must not post the
        // insert being dropped.
        const int at = m_current;
        m_state = State::Browse;
        m_current = -1;
        beginRemoveRows({}, at, at);
        m_rows.remove(at);
        endRemoveRows();
        // The row that moved up takes the place of the removed one; when the last was removed, the
        // new last row becomes current.
        m_current = m_rows.isEmpty() ? -1 : qMin(at, int(m_rows.count()) - 1);
        emit stateChanged(m_state);
        emit currentRowChanged(m_current);
        return;
    }
    m_rows[m_current] = m_backup;
    m_backup = Row();
    emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    setState(State::Browse);
}

bool RecordSet::deleteRow()
{
    if (m_readOnly || m_current < 0 || m_state == State::Inactive)
        return false;
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_state == State::Edit)
        cancel();
    const int at = m_current;
    Row row = m_rows.at(at);
    beginRemoveRows({}, at, at);
    m_rows.remove(at);
    endRemoveRows();
    // A row that was never saved has nothing to delete in the database, so it is simply forgotten.
    if (row.status != RowStatus::Inserted)
        m_deleted.append(row);
    m_current = m_rows.isEmpty() ? -1 : qMin(at, int(m_rows.count()) - 1);
    emit currentRowChanged(m_current);
    return true;
}

// ---- Cached changes -----------------------------------------------------------

int RecordSet::changeCount() const
{
    // An edit of a stored row counts only once posted, but a new row counts from append on, as it
    // is marked inserted at once.
    int n = m_deleted.count();
    for (const Row &r : m_rows)
        if (r.status != RowStatus::Unmodified)
            ++n;
    return n;
}

// Builds the condition from the values as read and adds them to binds after any the caller put
// there, matching the order of the question marks. With key ID 7, NOME changed from A to B and
// changed fields checked, it gives ID = ? AND NOME = ?, bound to 7 and A.
void RecordSet::whereClause(const Row &row, bool deleting, QString &sql, QVariantList &binds) const
{
    QStringList terms;
    for (int i = 0; i < m_fields.count(); ++i) {
        bool use = false;
        if (isKey(i))
            use = true;
        else if (!writable(i))
            use = false;
        // A delete changes every field: it finds its row as read, or none.
        else if (deleting || m_updateMode == UpdateMode::AllFields || m_keyFields.isEmpty())
            use = true;
        else if (m_updateMode == UpdateMode::ChangedFields)
            use = !sameValue(row.current.at(i), row.original.at(i));
        if (!use)
            continue;
        const QVariant &old = row.original.at(i);
        // In SQL a comparison with NULL is never true, so "= ?" bound to null would find no row.
        if (old.isNull()) {
            terms << m_fields.fieldName(i) + QStringLiteral(" IS NULL");
        } else {
            terms << m_fields.fieldName(i) + QStringLiteral(" = ?");
            binds << old;
        }
    }
    sql += QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

// Writes one row and returns false with a message in m_errors when it fails. A row with nothing to
// write succeeds without any statement.
bool RecordSet::applyRow(const Row &row, bool deleting, QHash<QString, QSqlQuery *> &prepared)
{
    QString sql;
    QVariantList binds;
    if (deleting) {
        sql = QStringLiteral("DELETE FROM ") + m_baseTable;
        whereClause(row, true, sql, binds);
    } else if (row.status == RowStatus::Inserted) {
        QStringList names, marks;
        for (int i = 0; i < m_fields.count(); ++i) {
            // Columns left empty take the table's defaults (and its triggers' keys).
            if (!writable(i) || row.current.at(i).isNull())
                continue;
            names << m_fields.fieldName(i);
            marks << QStringLiteral("?");
            binds << row.current.at(i);
        }
        if (names.isEmpty())
            return true;
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(m_baseTable, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    } else {
        QStringList sets;
        for (int i = 0; i < m_fields.count(); ++i) {
            // Setting only changed columns leaves alone what another user saved in the others.
            if (!writable(i) || sameValue(row.current.at(i), row.original.at(i)))
                continue;
            sets << m_fields.fieldName(i) + QStringLiteral(" = ?");
            binds << row.current.at(i);
        }
        if (sets.isEmpty())
            return true;
        sql = QStringLiteral("UPDATE ") + m_baseTable + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        whereClause(row, false, sql, binds);
    }

    // The SQL text is the key, so rows that change the same columns share one prepared statement.
    // A null old value alters the text and so gets a statement of its own.
    QSqlQuery *q = prepared.value(sql);
    if (!q) {
        q = new QSqlQuery(m_db);
        // Stored before it is prepared, so applyUpdates frees it even when preparing fails.
        prepared.insert(sql, q);
        if (!q->prepare(sql)) {
            m_errors << shell::engineMessage(q->lastError());
            return false;
        }
    }
    for (int i = 0; i < binds.count(); ++i)
        q->bindValue(i, binds.at(i));
    if (!q->exec()) {
        m_errors << (concurrentUpdate(q->lastError()) || waitCancelled(q->lastError())
                         ? rowsAffectedMessage(m_baseTable, 0)
                         : shell::engineMessage(q->lastError()));
        return false;
    }
    const int affected = q->numRowsAffected();
    // Execution without an error is not enough: an UPDATE or DELETE that matches no row also
    // succeeds, and this is where a conflict shows.
    if (affected != 1) {
        m_errors << rowsAffectedMessage(m_baseTable, affected);
        return false;
    }
    return true;
}

int RecordSet::applyUpdates(int maxErrors)
{
    m_errors.clear();
    if (editing())
        post();
    // Nothing can be written here, so pending changes are reported as one error instead of being
    // passed over.
    if (m_readOnly || m_baseTable.isEmpty())
        return changeCount() > 0 ? 1 : 0;
    QHash<QString, QSqlQuery *> prepared;
    int errors = 0;
    // A negative maxErrors never stops, 0 stops after the first error, and 2 stops after the
    // third.
    const auto stop = [&] { return maxErrors >= 0 && errors > maxErrors; };
    // Deletes go first so that a new row can reuse the key of a deleted one.
    for (const Row &row : std::as_const(m_deleted)) {
        if (stop())
            break;
        if (!applyRow(row, true, prepared))
            ++errors;
    }
    for (const Row &row : std::as_const(m_rows)) {
        if (stop())
            break;
        if (row.status != RowStatus::Unmodified && !applyRow(row, false, prepared))
            ++errors;
    }
    qDeleteAll(prepared);
    return errors;
}

// Call it once the changes are really stored: afterwards they no longer count as pending and their
// old values are gone. The current values stay the same, so no model signal is needed.
void RecordSet::mergeChangeLog()
{
    m_deleted.clear();
    for (Row &r : m_rows) {
        r.original = r.current;
        r.status = RowStatus::Unmodified;
    }
}

void RecordSet::cancelUpdates()
{
    if (editing())
        cancel();
    beginResetModel();
    QVector<Row> kept;
    for (Row &r : m_rows) {
        if (r.status == RowStatus::Inserted)
            continue;
        r.current = r.original;
        r.status = RowStatus::Unmodified;
        kept.append(r);
    }
    // Deleted rows come back at the end; a refresh puts them in order.
    for (Row &r : m_deleted) {
        r.current = r.original;
        r.status = RowStatus::Unmodified;
        kept.append(r);
    }
    m_deleted.clear();
    m_rows = kept;
    // Dropping inserted rows can leave the position past the end. With no rows left this gives -1,
    // the mark for no current row.
    if (m_current >= m_rows.count())
        m_current = m_rows.count() - 1;
    endResetModel();
    emit currentRowChanged(m_current);
}

// ---- QAbstractTableModel --------------------------------------------------------

int RecordSet::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.count()); }

int RecordSet::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_fields.count(); }

QVariant RecordSet::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.count())
        return {};
    const QVariant &v = m_rows.at(index.row()).current.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // Null shows as empty text, while the edit role below still hands over the typed null.
        // Dates likewise are formatted only for display.
        if (v.isNull())
            return QString();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v;
    case Qt::EditRole:
        return v;
    default:
        return {};
    }
}

bool RecordSet::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || m_readOnly)
        return false;
    const int r = index.row();
    const int c = index.column();
    // Typing into another row posts the edit in progress, as moving does.
    if (editing() && r != m_current)
        post();
    // "12" typed into an integer column is stored as 12, whereas "abc" fails to convert and leaves
    // the old value in place.
    QVariant v = value;
    const QMetaType type = m_fields.field(c).metaType();
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty())
        v = typedNull(c); // an emptied editor clears the field
    else if (!v.isNull() && v.metaType() != type && !v.convert(type)) {
        // Refused at post (views and mappers cannot carry an exception); an
        // in-place grid edit just keeps the old value.
        if (editing())
            m_conversionError = QStringLiteral("'%1' is not a valid value for field '%2'").arg(value.toString(), m_fields.fieldName(c));
        return false;
    }

    // An in-place grid edit (no edit open) is posted at once: the grid has
    // no edit state of its own.
    const bool inPlace = !editing();
    if (inPlace) {
        if (r != m_current) {
            m_current = r;
            emit currentRowChanged(r);
        }
        // Moves to the row and opens a short edit on it, so that the post below applies the same
        // checks and status rules as a normal edit.
        m_backup = m_rows.at(r);
        setState(State::Edit);
    }

    if (v.isNull())
        v = typedNull(c);
    // An unchanged value sends no signal, which keeps editors that write back what they hold from
    // causing needless repaints.
    if (!sameValue(m_rows[r].current[c], v)) {
        m_rows[r].current[c] = v;
        emit dataChanged(index, index);
    }
    if (inPlace)
        post();
    return true;
}

QVariant RecordSet::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections out of range get the base model's answer.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_fields.count())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString name = m_fields.fieldName(section);
    if (role == kFieldNameRole)
        return name;
    if (role == Qt::DisplayRole)
        return m_labels.value(name.toUpper(), name);
    return {};
}

Qt::ItemFlags RecordSet::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_readOnly || !writable(index.column()))
        return f;
    // An empty list means every writable column can be edited. The list only guides views; setData
    // does not consult it, so code can still fill the other fields.
    if (m_editableFields.isEmpty())
        return f | Qt::ItemIsEditable;
    const QString name = m_fields.fieldName(index.column());
    for (const QString &e : m_editableFields)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return f | Qt::ItemIsEditable;
    return f;
}

bool RecordSet::canFetchMore(const QModelIndex &parent) const { return !parent.isValid() && !m_atEnd && m_cursor; }

void RecordSet::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const int first = m_rows.count();
    QVector<Row> kept;
    // The loaded rows are set aside so that readRows fills an empty list. The batch size is then
    // known before beginInsertRows, which must be called before the rows join the model.
    kept.swap(m_rows);
    try {
        readRows(kFetchSize);
    } catch (const std::exception &e) {
        // Asked for by a view, which cannot carry the error: it goes to the user.
        m_rows.swap(kept);
        shell::handleException(e);
        return;
    }
    QVector<Row> fresh;
    fresh.swap(m_rows);
    m_rows.swap(kept);
    if (fresh.isEmpty())
        return;
    // With 100 rows loaded and 40 fresh ones, the range announced is 100 to 139.
    beginInsertRows({}, first, first + int(fresh.count()) - 1);
    m_rows += fresh;
    endInsertRows();
}

} // namespace registrations
