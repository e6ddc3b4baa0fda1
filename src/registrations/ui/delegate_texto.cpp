#include "delegate_texto.h"

#include "funcoes_shell.h"

#include <QDate>
#include <QLineEdit>

namespace registrations {

QWidget *DelegateTexto::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void DelegateTexto::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::DisplayRole).toString());
}

void DelegateTexto::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = static_cast<QLineEdit *>(editor)->text().trimmed();
    if (text == index.data(Qt::DisplayRole).toString())
        return; // only looked at: nothing changes
    QVariant value = text;
    if (!text.isEmpty() && index.data(Qt::EditRole).metaType().id() == QMetaType::QDate) {
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid()) {
            shell::uniShowMessage(QStringLiteral("Data inválida, favor redigitá-la."), shell::DialogKind::Warning);
            return;
        }
        value = date;
    }
    if (!model->setData(index, value))
        shell::uniShowMessage(QStringLiteral("Valor inválido para a coluna: ") + text, shell::DialogKind::Warning);
}

} // namespace registrations
