/*
 * Ties an editor to one cell of an item model and to the edit state that the model's editors
 * share. A new model, field, column or row, and each relevant model signal, ends in
 * notifyDataChange, which has the editor reload and drops its pending flag. In the other direction
 * the editor calls edit() before changing, modified() while changing and updateRecord() to commit;
 * the installed handler then does the storing, for which write() is the way into the model. Reads
 * and writes pass through active() first, so an unresolved column or a row out of range gives an
 * empty value or a refusal.
 */
#include "field_data_link.h"

#include "record_edit_state.h"

#include <QAbstractItemModel>
#include <QDataWidgetMapper>
#include <QItemSelectionModel>

namespace controls {

FieldDataLink::FieldDataLink(QObject *parent) : QObject(parent) {}

FieldDataLink::~FieldDataLink()
{
    // m_state is a guarded pointer, so it is null here if the state object was destroyed before
    // this link.
    if (m_state)
        m_state->detach(this);
}

void FieldDataLink::setDataSource(QAbstractItemModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    rebind();
}

void FieldDataLink::setDataField(const QString &name)
{
    m_fieldName = name;
    // With no model bound yet this does nothing; the name is kept and rebind() resolves it once a
    // model arrives.
    resolveColumn();
    notifyDataChange();
}

void FieldDataLink::setColumn(int column)
{
    // The name must go, or the next model reset would look it up again and overwrite the column
    // set here.
    m_fieldName.clear();
    m_column = column;
    notifyDataChange();
}

void FieldDataLink::setCurrentRow(int row)
{
    if (row == m_row)
        return;
    // Leaving a record ends its editing, as moving a data set posts it.
    if (m_state && m_state->editing())
        m_state->post();
    // Changed only after the post, so an index() asked for while posting still points at the
    // record being left.
    m_row = row;
    notifyDataChange();
}

void FieldDataLink::followMapper(QDataWidgetMapper *mapper)
{
    // Done before the null test, so passing null stops the following but keeps the present model
    // and row.
    disconnect(m_followConnection);
    if (!mapper)
        return;
    setDataSource(mapper->model());
    m_followConnection = connect(mapper, &QDataWidgetMapper::currentIndexChanged, this, &FieldDataLink::setCurrentRow);
    // The connection reports later moves only, so the position the mapper already has is taken
    // over by hand. An index of -1 makes the link inactive.
    setCurrentRow(mapper->currentIndex());
}

void FieldDataLink::followSelection(QItemSelectionModel *selection)
{
    disconnect(m_followConnection);
    if (!selection)
        return;
    setDataSource(const_cast<QAbstractItemModel *>(selection->model()));
    m_followConnection = connect(selection, &QItemSelectionModel::currentRowChanged, this,
                                 [this](const QModelIndex &current) { setCurrentRow(current.row()); });
    // A view with no current row starts at record 0, while a later change to an invalid index
    // passes row -1 and leaves the link inactive.
    setCurrentRow(selection->currentIndex().isValid() ? selection->currentIndex().row() : 0);
}

void FieldDataLink::setReadOnly(bool on)
{
    if (m_readOnly == on)
        return;
    m_readOnly = on;
    emit editingChange();
}

bool FieldDataLink::hasField() const { return m_model && m_column >= 0 && m_column < m_model->columnCount(); }

bool FieldDataLink::active() const { return hasField() && m_row >= 0 && m_row < m_model->rowCount(); }

QModelIndex FieldDataLink::index() const { return active() ? m_model->index(m_row, m_column) : QModelIndex(); }

QVariant FieldDataLink::value() const { return active() ? m_model->data(index(), Qt::EditRole) : QVariant(); }

bool FieldDataLink::isNull() const
{
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

Qt::Alignment FieldDataLink::alignment() const
{
    if (active()) {
        const QVariant a = m_model->data(index(), Qt::TextAlignmentRole);
        // The vertical part is masked off: AlignRight with AlignVCenter, 0x82, comes out as
        // AlignRight, 0x02.
        if (a.isValid())
            return Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask;
        switch (value().typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
            return Qt::AlignRight;
        default:
            break;
        }
    }
    return Qt::AlignLeft;
}

bool FieldDataLink::canModify() const
{
    return active() && !m_readOnly && (m_model->flags(index()) & Qt::ItemIsEditable);
}

bool FieldDataLink::editing() const { return active() && m_state && m_state->editing() && !m_readOnly; }

bool FieldDataLink::autoEditOrEditing() const
{
    return m_state && (m_state->editing() || m_state->autoEdit());
}

bool FieldDataLink::edit()
{
    // Both tests come before the state is touched, so a read-only field never puts the shared
    // record into edit.
    if (!canModify() || !autoEditOrEditing())
        return false;
    return m_state->edit();
}

void FieldDataLink::reset()
{
    notifyDataChange();
}

bool FieldDataLink::updateRecord()
{
    if (!m_modified)
        return true;
    // A refusal leaves m_modified set, so the next updateRecord() asks the handler again. With no
    // handler the flag is simply cleared.
    if (m_onUpdateData && !m_onUpdateData())
        return false;
    m_modified = false;
    return true;
}

bool FieldDataLink::write(const QVariant &value)
{
    if (!canModify())
        return false;
    // Unlike edit(), this starts editing without asking for auto-edit, so a programmed write also
    // works on a record that waits for an explicit start.
    if (m_state && !m_state->editing())
        m_state->edit();
    return m_model->setData(index(), value, Qt::EditRole);
}

void FieldDataLink::rebind()
{
    // The old model may live on, and connections left in place would keep reloading this editor
    // from its signals.
    for (const auto &c : std::as_const(m_modelConnections))
        disconnect(c);
    m_modelConnections.clear();
    if (m_state)
        m_state->detach(this);
    m_state = nullptr;
    if (m_model) {
        m_state = RecordEditState::of(m_model);
        m_state->attach(this);
        m_modelConnections << connect(m_state, &RecordEditState::editingChanged, this, &FieldDataLink::editingChange);
        m_modelConnections << connect(m_model, &QAbstractItemModel::dataChanged, this,
                                      [this](const QModelIndex &tl, const QModelIndex &br) {
                                          // The signal names a rectangle of cells. With row 3 and
                                          // column 2 bound, a change from (2,1) to (4,3) reloads
                                          // the editor, and one from (4,0) to (6,5) does not.
                                          if (tl.row() <= m_row && m_row <= br.row() && tl.column() <= m_column
                                              && m_column <= br.column())
                                              notifyDataChange();
                                      });
        // A structural change can shift the field: a column inserted before column 2 moves it to
        // 3. A named field is found again; a column set by number keeps its number.
        auto all = [this] {
            resolveColumn();
            notifyDataChange();
        };
        m_modelConnections << connect(m_model, &QAbstractItemModel::modelReset, this, all);
        m_modelConnections << connect(m_model, &QAbstractItemModel::rowsInserted, this, all);
        m_modelConnections << connect(m_model, &QAbstractItemModel::rowsRemoved, this, all);
        m_modelConnections << connect(m_model, &QAbstractItemModel::columnsInserted, this, all);
        m_modelConnections << connect(m_model, &QAbstractItemModel::columnsRemoved, this, all);
        m_modelConnections << connect(m_model, &QAbstractItemModel::headerDataChanged, this, all);
        // m_model is already null when destroyed is emitted, so the notification below makes the
        // editor show an empty field.
        m_modelConnections << connect(m_model, &QObject::destroyed, this, [this] {
            m_state = nullptr;
            notifyDataChange();
        });
    }
    resolveColumn();
    notifyDataChange();
    emit editingChange();
}

void FieldDataLink::resolveColumn()
{
    if (m_fieldName.isEmpty() || !m_model)
        return;
    // A name that no header matches leaves -1, which makes hasField() false instead of keeping the
    // column of an earlier model.
    m_column = -1;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // Models that title their columns for a grid keep the field's name
        // under Qt::UserRole; the others show it.
        QVariant name = m_model->headerData(c, Qt::Horizontal, Qt::UserRole);
        if (!name.isValid())
            name = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole);
        // With duplicate names the leftmost column wins.
        if (name.toString().compare(m_fieldName, Qt::CaseInsensitive) == 0) {
            m_column = c;
            return;
        }
    }
}

void FieldDataLink::notifyDataChange()
{
    // The signal goes first because loading the editor may make it call modified(); clearing the
    // flag afterwards keeps a reload from counting as user input.
    emit dataChange();
    // What the editor shows now is the stored value.
    m_modified = false;
}

} // namespace controls
