#include "delegate_formulario.h"

#include <QMetaProperty>
#include <QWidget>

namespace registrations {

QVariant DelegateFormulario::valorDoEditor(const QWidget *editor)
{
    const QMetaProperty p = editor->metaObject()->userProperty();
    return p.isValid() ? p.read(editor) : QVariant();
}

void DelegateFormulario::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    marcaComoLido(editor);
}

void DelegateFormulario::marcaComoLido(QWidget *editor) const
{
    if (!m_lido.contains(editor))
        connect(editor, &QObject::destroyed, this, [this, editor] { m_lido.remove(editor); });
    m_lido.insert(editor, valorDoEditor(editor));
}

void DelegateFormulario::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto lido = m_lido.constFind(editor);
    if (lido != m_lido.constEnd() && valorDoEditor(editor) == lido.value())
        return; // untouched: the field keeps what it holds
    // Taken as read again when the model shows the value back; a value it
    // refused is written, and refused, again by the next save.
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace registrations
