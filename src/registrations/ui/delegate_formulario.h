#pragma once

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVariant>

namespace registrations {

/// The form's delegate: an editor writes its field back only when the user
/// changed what it showed. A value an editor cannot show as it is stored (a
/// code outside a drop-down, a document without its mask's punctuation) is
/// thus kept, and a save writes only what was changed on the form.
class DelegateFormulario : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    /// What the editor shows now is what it was given (an editor emptied
    /// to match a NULL field, say).
    void marcaComoLido(QWidget *editor) const;

private:
    static QVariant valorDoEditor(const QWidget *editor);

    mutable QHash<const QWidget *, QVariant> m_lido; ///< each editor's value right after it was filled
};

} // namespace registrations
