#pragma once

#include "ordem_valores.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QAbstractItemView;
class QTableView;
class QWidget;

/// The widget helpers of unit `funcoes`: edit/browse switching of a
/// registration window, the help call and the grid helpers. The text
/// functions and message dialogs are in funcoes_shell.h.
namespace shell {

// ---- Edit and browse mode ---------------------------------------------------
//
// A control's product class is its dynamic property "classe" when set
// ("TDBEdit", "TDBMemo", "TRzDBRadioGroup", "TDBLookupComboBox", "TMaskEdit",
// "TRzDBComboBox", "TRzRapidFireButton" ... have no Qt type of their own),
// otherwise:
//   inherits "TVORNDBGrid"                       -> TVORNDBGrid (also a TDBGrid)
//   inherits "TEvDBDateEdit" / "TEvDBNumEdit"    -> that class
//   QLineEdit                                    -> TEdit
//   QPlainTextEdit, QTextEdit                    -> TMemo
//   QCheckBox                                    -> TCheckBox
//   QComboBox                                    -> TComboBox
//   QToolButton                                  -> TSpeedButton
//   QPushButton                                  -> TRzBitBtn
//   QTableView                                   -> TDBGrid
// A "classe" of TVORNDBGrid also counts as TDBGrid. Anything else is left alone.
// Tag: dynamic property "Tag" (int, 0 when unset). Hint: the tool tip.
// Name: the object name. Colour: the palette's Base colour. Clearing: the
// text of a QLineEdit, QPlainTextEdit or QTextEdit, else a writable "text"
// property.
// Colours: white, light grey RGB(236, 233, 216), pale grey RGB(239, 239, 230).

/// The product class(es) of a control, in the order above ("TVORNDBGrid",
/// "TDBGrid" for the striped grid); empty when it has none.
QStringList classesDoControle(const QWidget *control);

/// Edit mode: every control below `window` by class and Tag (55: locked;
/// 66: locked; 99: side buttons live), plain edits cleared.
void Abilita(QWidget *window);
/// Browse mode: every control below `window` by class and Tag (55: live
/// search fields and the close button; 66: locked, except a button named
/// "btnFechar"), plain edits cleared.
void Desabilita(QWidget *window);

// ---- Help ---------------------------------------------------------------------

/// "::/IDH_Topic" + number + ".htm", the form of the help file's topics.
QString TopicoAjuda(int numero);

/// Opens the help file VORN9.chm of the program's folder. Without the file,
/// the warning "Arquivo de Ajuda" goes to the message sink; when the desktop
/// has no program for it, a warning saying so.
void ABRE_HELP(const QString &topic);
/// The same with the folder that holds the help file given.
void ABRE_HELP(const QString &topic, const QString &programFolder);

// ---- Grids --------------------------------------------------------------------

/// The client dataset: a sort proxy over a query model that keeps named
/// index definitions, as the grid helpers use them.
///  - open: it has a source model;
///  - a field is a source column, named by its horizontal header's
///    kFieldNameRole when set, else by its display text (a QSqlQueryModel's
///    column name), compared without regard to case;
///  - an index is a list of fields separated by ";", ascending or
///    descending as a whole; selecting one sorts the proxy by those fields in
///    turn, each value by its kind (OrdemValores: empty first, numbers and
///    dates by value, texts by the language); no index: the source's order;
///  - sort(column, order), a grid's title click, sorts by that column's
///    field: ascending as IndexFieldNames, descending through the definition
///    "idx" + field + "Dec";
///  - IndexName and IndexFieldNames share one slot: setting one clears the other;
///  - the current record is the grid's current row.
/// Any other model, a plain QSortFilterProxyModel included, is not a client
/// dataset for these helpers.
class ClientDataSet : public QSortFilterProxyModel {
    Q_OBJECT
public:
    static constexpr int kFieldNameRole = Qt::UserRole;

    struct IndexDef {
        QString name;
        QString fields;
        bool descending = false;
    };

    /// Sorts by the fields' values (Qt::EditRole), not by their display text.
    explicit ClientDataSet(QObject *parent = nullptr);

    bool active() const { return sourceModel() != nullptr; }

    const QList<IndexDef> &indexDefs() const { return m_defs; }
    /// Forgets the definitions; the index in use stays selected until changed.
    void clearIndexDefs() { m_defs.clear(); }
    /// Adds a definition (replacing one of the same name); does not select it.
    void addIndex(const QString &name, const QString &fields, bool descending = false);

    QString indexName() const { return m_byFields ? QString() : m_index; }
    /// Selects a defined index; empty: the source's order. An unknown name
    /// throws DatabaseError.
    void setIndexName(const QString &name);
    QString indexFieldNames() const { return m_byFields ? m_index : QString(); }
    /// Sorts ascending on the fields without a definition; empty: the source's order.
    void setIndexFieldNames(const QString &fields);

    /// The fields of the index in use (its definition's or IndexFieldNames); empty without one.
    QString currentIndexFields() const;
    /// True when the index in use is a descending definition.
    bool currentIndexDescending() const;

    /// The source column of a field; -1 when there is none.
    int fieldColumn(const QString &field) const;
    /// The name of a source column.
    QString fieldName(int column) const;

    /// Sorts by one column's field (-1: the source's order).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void ordenar(const QString &fields, bool descending);
    const IndexDef *definicao(const QString &name) const;

    QList<IndexDef> m_defs;
    QString m_index;
    bool m_byFields = false;
    QList<int> m_columns;
    OrdemValores m_ordem;
};

/// For a client dataset: alternates an ascending index fields + "_index_asc"
/// and a descending one fields + "_index_desc" (the definitions cleared
/// first). Any other model is left alone.
void SortColumn(QAbstractItemModel *dataset, const QString &fields);

/// Title-click sort of the grid's column: when the grid's model is an open
/// client dataset, makes or flips the pair "idx" F "Asc" / "idx" F "Dec" for
/// the column's field F and goes to the first record. `dataset` is not used
/// (the grid's model is the one sorted).
void ORDENA_GRID(QAbstractItemModel *dataset, QAbstractItemView *grid, int column);

/// Column widths from the data: for each column the longest display text of
/// the records from the current one to the end (the first 201 fields are
/// measured); shorter than the title: title length x 10 pixels, else
/// length x 8 pixels (Qt raises a width below the header's minimum section
/// size to that minimum). Goes to the first record afterwards.
void AutoSizeDBGrid(QTableView *grid, QAbstractItemModel *dataset);

} // namespace shell
