#pragma once

#include "date_edit_base.h"
#include "field_data_link.h"

/// The data-aware date editor: shows and edits one date field of a model
/// (see controls::FieldDataLink). An empty field shows nothing; an all-zero
/// date clears the field. On leaving, a partial date is completed from today
/// (with AssumeDefault) or refused with a beep (or dateError()), keeping the
/// focus. Read-only exactly while its record is not being edited; typing a
/// digit, the separator, Backspace, Delete, cut or paste starts editing.
///
///     auto *data = new TEvDBDateEdit(form);
///     data->setDataSource(model, "DATA_INICIO");   // or ->dataLink()->followMapper(mapper)
///     data->setShowButton(true);
class TEvDBDateEdit : public controls::DateEditBase {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ dataReadOnly WRITE setDataReadOnly)
public:
    explicit TEvDBDateEdit(QWidget *parent = nullptr);

    controls::FieldDataLink *dataLink() const { return m_link; }
    /// DataSource and DataField at once.
    void setDataSource(QAbstractItemModel *model, const QString &field);
    bool dataReadOnly() const { return m_link->readOnly(); }
    void setDataReadOnly(bool on) { m_link->setReadOnly(on); }

    void ShowCalendar() override;
    void takeCalendarDate(QDate date) override;

protected:
    std::optional<QString> unfocusedText() const override;
    bool buttonMayEnable() const override;
    void beginEdit() override;
    void windowKey(QKeyEvent *event) override;
    void refreshText() override { dataChange(); }
    void onTextChanged() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void dataChange();
    void editingChange();
    /// Writes the text into the field; false when the date is refused.
    bool updateData();

    controls::FieldDataLink *m_link;
    bool m_focused = false;
};
