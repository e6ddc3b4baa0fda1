#pragma once

#include "cadastro_def.h"

#include <QColor>

namespace registrations {

/// One filter above a lookup's grid, applied by "Pesquisar" only when
/// filled: its condition is added to the select with its value bound.
struct FiltroPesquisaDef {
    enum class Tipo {
        Numero,  ///< :PARAM = the whole number typed (other text finds nothing)
        Contem,  ///< :PARAM = "%" + the text + "%"
        Periodo, ///< two dates, :PARAM and :PARAM_ATE, used only when both are filled
        /// A code typed in `mascara` (used once a digit is typed): :PARAM = its
        /// positions with every unfilled one "_" (one character to LIKE),
        /// followed by "%", so the first levels typed list every code under them.
        Prefixo
    };
    QString rotulo;
    Tipo tipo = Tipo::Contem;
    QString condicao;
    QString parametro;
    QString rotuloAte = QStringLiteral("até");
    QString mascara{}; ///< Prefixo: a QLineEdit input mask
    /// The most characters the box takes, when given; never more than the
    /// declared width of `coluna` ("TABELA.CAMPO"). A Numero box takes the
    /// digits of a 32-bit number.
    int maxLength = 0;
    QString coluna{};
};

/// A lookup: a read-only query (named parameters allowed, bound by the
/// caller) shown in a grid; OK or a double click returns the current row.
struct PesquisaDef {
    QString objectName;
    bool relataExibicao = false; ///< the window reports its showing (usage statistics)
    QString caption = QStringLiteral("Pesquisa");
    QString cabecalho;          ///< header above the grid; empty: none
    /// The query; with `where` or `filtros` declared, without WHERE and
    /// without ORDER BY (those come from `where`, the filters and `ordem`).
    QString select;
    /// The select's own condition (without the word WHERE), empty for none;
    /// the filters are joined to it, never pasted into the select's text.
    QString where;
    QList<ColunaDef> colunas;
    /// The filtering lookup (`TFrmPesquisar`): a title, a filter edit over
    /// the grid's current column, "Confirmar" and "Cancelar".
    bool filtro = false;
    QString titulo = QStringLiteral("Pesquisar ");

    /// "Descrição:" search above the grid: while its text is not blank this
    /// select runs instead of `select`, with :BUSCA = "%" + upper-cased text + "%".
    QString selectBusca;
    /// "TABELA.CAMPO" searched by "Descrição:": the box takes at most its width.
    QString colunaBusca;

    /// Filters above the grid with a "Pesquisar" button (the default one):
    /// the filled ones' conditions join `where`, then `ordem` follows.
    /// Showing lists every row.
    QList<FiltroPesquisaDef> filtros;
    QString ordem;

    /// "Inserir"/"Salvar": new rows typed into the lookup's own table; empty: none.
    QString tabelaInsercao;
    QStringList chaveInsercao;
    QStringList editaveisInsercao;
    QString instrucaoInsercao;  ///< shown once "Inserir" was clicked
    /// Values of a new row, from the lookup's parameters.
    QList<QPair<QString, QVariant>> (*novosInsercao)(const QVariantHash &parametros) = nullptr;
    /// The button that hands the chosen row back, and its hint.
    QString rotuloOk = QStringLiteral("&Ok");
    QString dicaOk;
    /// Grid colours (odd rows, even rows, selected or focused cell); invalid:
    /// the lookups' own.
    QColor corImpar{};
    QColor corPar{};
    QColor corFoco{};
    /// Whether a typed row may be saved, given the lookup's parameters.
    bool (*validaInsercao)(const RecordSet &rs, int row, const QVariantHash &parametros) = nullptr;
};

/// The filtering lookup over any query, with its title.
PesquisaDef pesquisar(const QString &titulo, const QString &select);

/// Entities of TABEMPRESA (`TFrmPesquisaEmpresa`).
PesquisaDef pesquisaEmpresa();
/// Managing units with budget allocations (`TFrmPesquisaUnidade`).
PesquisaDef pesquisaUnidade();
/// Budget units with budget allocations and their court codes (`TFrmPesquisaUnidadeOrcamentaria`).
PesquisaDef pesquisaUnidadeOrcamentaria();
/// Court extra-budget codes of KALDE_BALCO_SIM beginning with :TIPO, the
/// entity's type (`TFrmPesquisaTCE`).
PesquisaDef pesquisaBalcoSim();
/// How an economic category is typed: d.d.dd.dd.dd, "_" where unfilled.
QString mascaraCategoria();
/// Economic categories of expense of TABCATEC (`TFrmPesCATEC`), found by
/// the beginning of the code and a piece of the name, each in its own box.
PesquisaDef pesquisaCategoria();
/// Liquidations of per-diem commitments (expense element 14) with their
/// creditor (`TFrmPesquisaLiquidacao`).
PesquisaDef pesquisaLiquidacao();

} // namespace registrations
