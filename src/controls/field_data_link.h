#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QAbstractItemModel;
class QDataWidgetMapper;
class QItemSelectionModel;

namespace controls {

class RecordEditState;

/// Binds an editor to one column ("field") of a model at a current row: the
/// editor shows the field's value, asks to edit, and writes back through
/// setData. The current row is set directly or follows a QDataWidgetMapper or
/// a view's selection model, so a window can navigate with its mapper while
/// these editors do their own reading and writing (they are not added to the
/// mapper: its delegate would swallow Esc and Tab before the editor sees them).
/// A null value is an empty field.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject *parent = nullptr);
    ~FieldDataLink() override;

    void setDataSource(QAbstractItemModel *model);
    QAbstractItemModel *dataSource() const { return m_model; }
    /// The field by name: a column whose horizontal header reads that name
    /// (a SQL model's headers are its field names), any letter case.
    void setDataField(const QString &name);
    QString dataField() const { return m_fieldName; }
    void setColumn(int column);
    int column() const { return m_column; }

    void setCurrentRow(int row);
    int currentRow() const { return m_row; }
    /// The current row follows the mapper's current index.
    void followMapper(QDataWidgetMapper *mapper);
    /// The current row follows a view's current row.
    void followSelection(QItemSelectionModel *selection);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on);

    /// A model and a column are bound (a field exists).
    bool hasField() const;
    /// There is a field and a current record to show (an open data set).
    bool active() const;
    QModelIndex index() const;
    QVariant value() const;
    bool isNull() const;
    /// The field's alignment: the model's text alignment, else right for
    /// numbers and left for anything else.
    Qt::Alignment alignment() const;

    /// The field may be written: active, not read-only, editable item.
    bool canModify() const;
    /// The shared record state is editing.
    bool editing() const;
    /// Puts the record into edit when the field may be written and the
    /// record already edits or edits by itself; false otherwise.
    bool edit();
    /// Whether the record is editing or may start by itself (auto-edit).
    bool autoEditOrEditing() const;

    /// The editor's text changed: its value is pending.
    void modified() { m_modified = true; }
    bool isModified() const { return m_modified; }
    /// Shows the stored value again and drops what is pending.
    void reset();
    /// Writes the pending value through the editor's update handler; false
    /// when the editor refused its value.
    bool updateRecord();
    /// Writes a value into the field; false when that is not possible.
    bool write(const QVariant &value);

    /// The editor's writer, called by updateRecord when a value is pending;
    /// returns false to refuse (the value stays pending).
    void setOnUpdateData(std::function<bool()> handler) { m_onUpdateData = std::move(handler); }

signals:
    /// The field's value, the current row or the binding changed.
    void dataChange();
    /// The record entered or left the edit state.
    void editingChange();

private:
    void rebind();
    void resolveColumn();
    void notifyDataChange();

    QPointer<QAbstractItemModel> m_model;
    QPointer<RecordEditState> m_state;
    QString m_fieldName;
    int m_column = -1;
    int m_row = 0;
    bool m_readOnly = false;
    bool m_modified = false;
    std::function<bool()> m_onUpdateData;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_followConnection;
};

} // namespace controls
