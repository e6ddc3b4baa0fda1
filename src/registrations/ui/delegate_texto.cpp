/*
 * Edits table cells as text, in a plain line or in a combo box that also accepts typing when a
 * list was given. Both kinds are read and filled through their line edit. On writing back,
 * unchanged text is ignored, and dates are parsed before they reach the model.
 */
#include "delegate_texto.h"

#include "funcoes_shell.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

namespace registrations {

namespace {
QLineEdit *linha(QWidget *editor)
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return combo->lineEdit();
    // The unchecked cast holds because createEditor makes nothing but combo boxes and line edits.
    return static_cast<QLineEdit *>(editor);
}
} // namespace

QWidget *DelegateTexto::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    if (!m_lista.isEmpty()) {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(m_lista);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    return edit;
}

void DelegateTexto::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    linha(editor)->setText(index.data(Qt::DisplayRole).toString());
}

void DelegateTexto::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QString text = linha(editor)->text().trimmed();
    if (text == index.data(Qt::DisplayRole).toString())
        return; // only looked at: nothing changes
    QVariant value = text;
    // The type the cell holds now decides whether the text is read as a date. Emptied text skips
    // the parsing and goes to the model as an empty string.
    if (!text.isEmpty() && index.data(Qt::EditRole).metaType().id() == QMetaType::QDate) {
        const QDate date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        // "31/02/2024" fits the pattern but is no real day, so the user is warned and the model
        // keeps its old value.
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
