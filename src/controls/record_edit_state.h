#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace controls {

class FieldDataLink;

/// Whether the current record of a model is being edited, shared by every
/// editor bound to that model (a data set's edit state): one editor starting
/// to edit makes all of them writable; post() asks each editor to write its
/// value, cancel() drops what they hold.
///
/// Windows drive it the way they would put a data set in edit or insert mode:
///     controls::RecordEditState::of(model)->edit();   // "Alterar" / "Incluir"
///     if (controls::RecordEditState::of(model)->post()) ... // "Gravar"
class RecordEditState : public QObject {
    Q_OBJECT
public:
    /// The state of a model, created on first use as a child of the model.
    static RecordEditState *of(QAbstractItemModel *model);

    bool editing() const { return m_editing; }
    /// Whether a bound editor may start editing by itself when the user
    /// types (true unless the window turns it off).
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }

    /// Enters the edit state (always succeeds; editors check the field).
    bool edit();
    /// Every bound editor writes its pending value; the edit state ends
    /// unless one of them refused its value (then false).
    bool post();
    /// Ends the edit state; the editors show the stored values again.
    void cancel();

    void attach(FieldDataLink *link);
    void detach(FieldDataLink *link);

signals:
    void editingChanged(bool editing);

private:
    explicit RecordEditState(QAbstractItemModel *model);
    void setEditing(bool on);

    QAbstractItemModel *m_model;
    QList<QPointer<FieldDataLink>> m_links;
    bool m_editing = false;
    bool m_autoEdit = true;
};

} // namespace controls
