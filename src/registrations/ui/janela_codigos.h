#pragma once

#include "reporting_form.h"
#include "codigos_def.h"
#include "record_set.h"

#include <QDialog>

#include <functional>

class QAbstractItemDelegate;
class QCheckBox;

class TVORNDBGrid;


namespace registrations {

class ListaFormatada;

/// The court-code grid window built from a declaration: edits stay in the
/// record set until "&OK" saves them all in one transaction; "&Voltar" (or
/// Esc) closes and drops what was not saved.
class JanelaCodigos : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit JanelaCodigos(const GradeCodigosDef &def, QWidget *parent = nullptr);

    RecordSet *dados() const { return m_rs; }
    TVORNDBGrid *grade() const { return m_grade; }
    /// The grid's cell of a record-set cell (the grid may be sorted otherwise).
    QModelIndex naGrade(const QModelIndex &celula) const;
    /// Background of the code cell of a row: green when filled, red when empty or blank.
    static QColor corDoCodigo(const QVariant &codigo);
    /// How the F2 lookup is shown (modally over the backdrop unless set);
    /// true when a row was chosen.
    void setMostraPesquisa(std::function<bool(class JanelaPesquisa &)> mostra) { m_mostraPesquisa = std::move(mostra); }

public slots:
    /// `_Confirmar`: true when everything was saved.
    bool confirmar();
    /// F2: the declared lookup for the current row; true when a row was chosen.
    bool pesquisar();
    /// Reads the list again, filtered as the box says; unsaved edits are dropped.
    void abreSql();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString comando() const;

    GradeCodigosDef m_def;
    RecordSet *m_rs;
    ListaFormatada *m_lista;
    TVORNDBGrid *m_grade;
    QAbstractItemDelegate *m_delegate = nullptr;
    QAbstractItemDelegate *m_delegateLista = nullptr;
    QCheckBox *m_vazios = nullptr;
    std::function<bool(JanelaPesquisa &)> m_mostraPesquisa;
    bool m_aberta = false;
};

} // namespace registrations
