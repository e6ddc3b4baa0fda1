#pragma once

#include <QColor>
#include <QTableView>

/// The program's data grid over a model: rows striped (odd and even record
/// numbers), the current row and the focused cell in their own colours,
/// cells framed, a title click sorting by that column when the model is a
/// QSortFilterProxyModel (the sorted title green with an arrow; a client
/// dataset of the shell sorts through its own index), and one
/// text column holding "S"/"N" (CampoCK) shown as check boxes or radio
/// buttons that a click toggles when CampoCKEditar is on. Read-only; Tag 99.
///
/// Default colours are the control's; registration windows call
/// useRegistrationColours() for theirs. A window that sorts otherwise
/// disconnects the header's sectionClicked from Indexar.
class TVORNDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString CampoCK READ campoCK WRITE setCampoCK)
    Q_PROPERTY(bool CheckBox READ checkBox WRITE setCheckBox)
    Q_PROPERTY(bool RadioButton READ radioButton WRITE setRadioButton)
    Q_PROPERTY(bool AutoCheck READ autoCheck WRITE setAutoCheck)
    Q_PROPERTY(bool CampoCKEditar READ campoCKEditar WRITE setCampoCKEditar)
    Q_PROPERTY(QColor CorImpar READ corImpar WRITE setCorImpar)
    Q_PROPERTY(QColor CorPar READ corPar WRITE setCorPar)
    Q_PROPERTY(QColor CorFoco READ corFoco WRITE setCorFoco)
    Q_PROPERTY(QColor CorLinha READ corLinha WRITE setCorLinha)
public:
    explicit TVORNDBGrid(QWidget *parent = nullptr);

    /// The field (column header name) shown as marks; empty for none.
    QString campoCK() const { return m_campoCK; }
    void setCampoCK(const QString &field);
    /// Column of CampoCK in the grid's model, -1 when there is none.
    int campoCKColumn() const;
    bool checkBox() const { return m_checkBox; }
    /// Check-box mode; sets RadioButton to the opposite. With neither set
    /// the marks work as radio buttons.
    void setCheckBox(bool on);
    bool radioButton() const { return m_radioButton; }
    /// Radio mode; sets CheckBox to the opposite.
    void setRadioButton(bool on);
    bool autoCheck() const { return m_autoCheck; }
    void setAutoCheck(bool on) { m_autoCheck = on; }
    bool campoCKEditar() const { return m_campoCKEditar; }
    void setCampoCKEditar(bool on) { m_campoCKEditar = on; }

    QColor corImpar() const { return m_corImpar; }
    void setCorImpar(const QColor &c);
    QColor corPar() const { return m_corPar; }
    void setCorPar(const QColor &c);
    QColor corFoco() const { return m_corFoco; }
    void setCorFoco(const QColor &c);
    QColor corLinha() const { return m_corLinha; }
    void setCorLinha(const QColor &c);
    /// The registration windows' stripes: odd rows RGB 218, 218, 197, even
    /// rows 249, 249, 247, the focused cell 247, 222, 156.
    void useRegistrationColours();

    /// Background of a data row as painted (current row, odd or even).
    QColor rowColour(int row) const;
    /// The sorted column and its order, when the model sorts; -1 otherwise.
    int sortedColumn(Qt::SortOrder *order = nullptr) const;

public slots:
    /// Title click: sorts a sorting model by the column through its sort(),
    /// ascending, or descending when it is already sorted so.
    void Indexar(int column);
    /// A click on a cell of the current row (also after moving by keyboard).
    void CellClick(int column);

signals:
    /// A cell was clicked (OnCellClick), before the mark changes.
    void cellClick(int column);
    /// After a data cell's own painting (OnDrawColumnCell).
    void drawColumnCell(QPainter *painter, const QRect &rect, const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void cancelPendingUpdates(const QModelIndex &keep);

    QString m_campoCK;
    bool m_checkBox = false;
    bool m_radioButton = false;
    bool m_autoCheck = false;
    bool m_campoCKEditar = false;
    QColor m_corImpar{218, 218, 197};
    QColor m_corPar{236, 236, 217};
    QColor m_corFoco{210, 230, 210};
    QColor m_corLinha{192, 220, 192};

    friend class GridCellDelegate;
};
