#pragma once

#include "reporting_form.h"
#include "pesquisas_def.h"
#include "record_set.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TVORNDBGrid;

namespace registrations {

class ListaFormatada;

/// The lookup window: opens its query when shown; "&Ok" (default) or a
/// double click on a row accepts, "&Voltar" or Esc cancels. The caller
/// reads the chosen row with valor().
class JanelaPesquisa : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    explicit JanelaPesquisa(const PesquisaDef &def, QWidget *parent = nullptr);

    RecordSet *dados() const { return m_rs; }
    TVORNDBGrid *grade() const { return m_grade; }
    /// A filter value of the query (named parameter), set before showing.
    void setParametro(const QString &name, const QVariant &value)
    {
        m_parametros.insert(name, value);
        m_rs->setParam(name, value);
    }
    /// The status line below the grid (set by the caller; hidden while empty).
    void setStatus(const QString &texto);
    QLabel *status() const { return m_status; }
    /// A field of the chosen (current) row; invalid when there is none.
    QVariant valor(const QString &field) const;
    /// Filtering lookup: the edit typed into and the column it filters
    /// ("I" numbers, "S" texts, empty: ordering only).
    QLineEdit *filtro() const { return m_filtro; }
    QString tipoCampo() const { return m_tipoCampo; }
    QString campoFiltro() const { return m_campoFiltro; }

public slots:
    /// `FazSQL`: the search text (blank: the declared filter) read again.
    void pesquisar();
    /// "Pesquisar" of the declared filters: the list read again with the
    /// filled ones.
    void filtrar();
    /// "Inserir": a new row of the lookup's table, typed in the grid.
    void inserir();
    /// "Salvar": checks and writes the typed row; true when saved (or nothing pending).
    bool salvar();
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void criaFiltro(QVBoxLayout *column);
    void criaFiltros(QVBoxLayout *column);
    QString selectFiltrado();
    /// The declared query with its own condition only.
    QString selectBase() const;
    void escolheColuna(int column);
    /// A filter box takes at most `maximo` characters (0: no own limit) and
    /// the declared width of `coluna` ("TABELA.CAMPO").
    void limita(QLineEdit *edit, int maximo, const QString &coluna);
    void filtra(const QString &texto);

    PesquisaDef m_def;
    QVariantHash m_parametros;
    QLineEdit *m_busca = nullptr;
    QPushButton *m_salvar = nullptr;
    QLabel *m_instrucao = nullptr;
    QLabel *m_status = nullptr;
    RecordSet *m_rs;
    TVORNDBGrid *m_grade;
    bool m_aberta = false;
    ListaFormatada *m_lista;
    QLineEdit *m_filtro = nullptr;
    QLabel *m_labCampo = nullptr;
    QString m_campoFiltro;
    QString m_tipoCampo;
    QHash<QString, QHash<QString, int>> m_larguras; ///< table -> its text columns' widths
};

} // namespace registrations
