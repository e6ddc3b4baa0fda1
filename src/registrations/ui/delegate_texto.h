#pragma once

#include <QStyledItemDelegate>

namespace registrations {

/// In-place grid editing as plain text for every column type: an emptied
/// cell becomes NULL (never 0 or a made-up date), a date is typed as
/// dd/mm/yyyy, and a value the column cannot hold is refused (the cell
/// keeps its value and the refusal is shown). Cells are painted by the
/// grid's own delegate. With a pick list the editor offers its values and
/// still takes any typed text.
class DelegateTexto : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegateTexto(QAbstractItemDelegate *pintor, QObject *parent) : QStyledItemDelegate(parent), m_pintor(pintor) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        m_pintor->paint(painter, option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    void setLista(const QStringList &lista) { m_lista = lista; }

private:
    QAbstractItemDelegate *m_pintor;
    QStringList m_lista;
};

} // namespace registrations
