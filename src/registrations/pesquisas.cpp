/*
 * Describes lookup windows as data: each pesquisa function fills a fresh PesquisaDef with its
 * query, columns and options, returns it by value and runs no query itself. The fixed selects
 * without filters end in their own ORDER BY. Where filters are declared, the select stops before
 * WHERE, and the fixed condition and the order travel in their own members so that the filters'
 * conditions can be joined between them. The lookup that takes new rows also carries two
 * functions, which read the same TIPO parameter as its query.
 */
#include "pesquisas_def.h"

#include "cad_cli.h"
#include "data_modules.h"

namespace registrations {

// Leaves colunas empty, unlike the other definitions here, because the fields depend on whatever
// select the caller passes.
PesquisaDef pesquisar(const QString &titulo, const QString &select)
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisar");
    d.caption = QStringLiteral("TCM - CE");
    d.select = select;
    d.filtro = true;
    d.titulo = titulo;
    return d;
}

PesquisaDef pesquisaEmpresa()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisaEmpresa");
    d.caption = QStringLiteral("Pesquisa de Empresas");
    d.select = QStringLiteral("SELECT E.EMPRESA, E.NOME, E.CODMUNTCE FROM TABEMPRESA E ORDER BY E.EMPRESA");
    d.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("ENTIDADE")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("CODMUNTCE"), QStringLiteral("COD. MUNICÍPIO")}};
    return d;
}

PesquisaDef pesquisaUnidade()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisaUnidade");
    d.cabecalho = QStringLiteral("UNIDADES GESTORAS");
    // The join yields one row per matching allocation, so a unit with three DESDIS rows would
    // appear three times without DISTINCT. A unit whose allocations all have EXTRA other than 'N'
    // does not appear.
    d.select = QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODLO FROM TABUNIDADE U "
                              "INNER JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE "
                              "WHERE D.EXTRA = 'N' ORDER BY U.PODER, U.ORGAO, U.UNIDADE, U.NOME");
    d.colunas = {{QStringLiteral("PODER"), QStringLiteral("OR")},
                 {QStringLiteral("ORGAO"), QStringLiteral("UO")},
                 {QStringLiteral("UNIDADE"), QStringLiteral("UG")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("CODLO"), QStringLiteral("CODLO")}};
    return d;
}

PesquisaDef pesquisaUnidadeOrcamentaria()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisaUnidadeOrcamentaria");
    d.cabecalho = QStringLiteral("  SELECIONE UNIDADES ORÇAMENTÁRIAS");
    // PODER and ORGAO are not among the grid's columns but must stay in the select: a DISTINCT
    // query can sort only by what it selects. A unit whose PODER has no row in TABPODER is dropped
    // by the inner join.
    d.select = QStringLiteral("SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
                              "INNER JOIN TABPODER P ON P.PODER = O.PODER "
                              "INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO "
                              "WHERE D.EXTRA = 'N' ORDER BY O.PODER, O.ORGAO");
    d.colunas = {{QStringLiteral("PODERTCE"), QStringLiteral("OR TCM")},
                 {QStringLiteral("CODTCE"), QStringLiteral("UO TCM")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    return d;
}

PesquisaDef pesquisaBalcoSim()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisaTCE");
    d.relataExibicao = true;
    d.cabecalho = QStringLiteral("Relação de Conta Extra-Orçamentária do SIM");
    // The entity's type is the first digit of its codes: 1 executive, 2 chamber.
    d.select = QStringLiteral("SELECT PK_KALDE_BALCO_SIM, DB, BALCO, DESCRICAO, CAMARA FROM KALDE_BALCO_SIM "
                              "WHERE BALCO STARTING WITH :TIPO ORDER BY BALCO");
    // The key, DB and CAMARA are selected without a column of their own here; novosInsercao fills
    // these same three for a new row.
    d.colunas = {{QStringLiteral("BALCO"), QStringLiteral("Código")}, {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}};
    d.rotuloOk = QStringLiteral("Selecionar");
    d.dicaOk = QStringLiteral("Selecionar o registro e voltar a tela anterior.");
    d.corImpar = QColor(218, 218, 197);
    d.corPar = QColor(249, 249, 247);
    d.corFoco = QColor(255, 182, 108);
    // A search looks through the codes of both powers.
    // The pattern is cast: the database would take it for a value of the
    // column's own width, two characters short for its wildcards.
    d.selectBusca = QStringLiteral("SELECT PK_KALDE_BALCO_SIM, DB, BALCO, DESCRICAO, CAMARA FROM KALDE_BALCO_SIM "
                                   "WHERE UPPER(DESCRICAO) LIKE CAST(:BUSCA AS VARCHAR(257)) ORDER BY BALCO");
    d.colunaBusca = QStringLiteral("KALDE_BALCO_SIM.DESCRICAO");
    d.tabelaInsercao = QStringLiteral("KALDE_BALCO_SIM");
    d.chaveInsercao = {QStringLiteral("PK_KALDE_BALCO_SIM")};
    d.editaveisInsercao = {QStringLiteral("BALCO"), QStringLiteral("DESCRICAO")};
    d.instrucaoInsercao = QStringLiteral("Informar: 100000101, iniciar com 1 para o Executivo\n200000101, iniciar com 2 para o Legislativo");
    // The member is a plain function pointer, so this lambda cannot capture anything: all it knows
    // of the lookup comes through p.
    d.novosInsercao = [](const QVariantHash &p) {
        const bool camara = p.value(QStringLiteral("TIPO")).toString() == QLatin1String("2");
        // The entity's database number, -1 where the database has none.
        shell::Tdm *d = shell::dm();
        // Falls back to -1 also when there is no data module or it has no cadCli.
        const int db = d && d->cadCli() ? d->cadCli()->GetDB() : -1;
        return QList<QPair<QString, QVariant>>{{QStringLiteral("PK_KALDE_BALCO_SIM"), -1},
                                               {QStringLiteral("DB"), db},
                                               {QStringLiteral("CAMARA"), camara ? QStringLiteral("S") : QStringLiteral("N")}};
    };
    // A chamber's codes begin with 2, every other entity's with 1.
    d.validaInsercao = [](const RecordSet &rs, int row, const QVariantHash &p) {
        const bool camara = p.value(QStringLiteral("TIPO")).toString() == QLatin1String("2");
        // With TIPO "2", " 200000101" passes after trimming and "100000101" is refused. An empty
        // code fails for both types, and a missing TIPO is treated like an entity that is not a
        // chamber.
        return rs.value(row, QStringLiteral("BALCO")).toString().trimmed().startsWith(camara ? QLatin1Char('2') : QLatin1Char('1'));
    };
    return d;
}

// A 0 in a Qt input mask permits a digit without requiring it, so a code filled only in its first
// levels is still acceptable input. A 9 would demand every position.
QString mascaraCategoria() { return QStringLiteral("0.0.00.00.00;_"); }

PesquisaDef pesquisaCategoria()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesCATEC");
    d.caption = QStringLiteral("Pesquisa Categoria Econômica");
    // With no fixed condition in where, a search with both boxes empty runs over the whole table.
    d.select = QStringLiteral("SELECT CATEC, NOME FROM TABCATEC");
    d.ordem = QStringLiteral(" ORDER BY CATEC");
    d.colunas = {{QStringLiteral("CATEC"), QStringLiteral("CATEC")}, {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    // The code as typed begins the category; the name is found anywhere,
    // whatever the letter case. The patterns are cast: the database would
    // take them for values of the columns' own width.
    using F = FiltroPesquisaDef::Tipo;
    // A code typed as far as 3.1 is bound as "3.1.__.__.__%". That is 13 characters, which fits
    // the cast to 20.
    d.filtros = {{QStringLiteral("Código:"), F::Prefixo, QStringLiteral("CATEC LIKE CAST(:CATEC AS VARCHAR(20))"), QStringLiteral("CATEC"),
                  QString(), mascaraCategoria()},
                 {QStringLiteral("Nome:"), F::Contem, QStringLiteral("UPPER(NOME) LIKE UPPER(CAST(:NOME AS VARCHAR(122)))"),
                  QStringLiteral("NOME")}};
    // Index 1 is the name filter, so this line must follow any reordering of the list above. It is
    // set apart because coluna comes after members the list leaves at their defaults.
    d.filtros[1].coluna = QStringLiteral("TABCATEC.NOME");
    return d;
}

// Starts from the liquidations and reaches the creditor through the commitment, PKEMP first and
// CODIF next. Both joins are inner, so a liquidation lacking either one is not listed.
PesquisaDef pesquisaLiquidacao()
{
    PesquisaDef d;
    d.objectName = QStringLiteral("FrmPesquisaLiquidacao");
    d.cabecalho = QStringLiteral("Pesquisa de Liquidações");
    // Element 14 exactly: the pattern has no wildcard.
    d.select = QStringLiteral("SELECT S.NEMPG, V.DATAE, V.PKEMP, V.NUMSUB, S.VADEM, D.NOME, D.INSMF FROM VIEWLIQ V "
                              "INNER JOIN DESPES S ON S.PKEMP = V.PKEMP INNER JOIN DESFOR D ON S.CODIF = D.CODIF");
    d.where = QStringLiteral("S.ELEMENTO LIKE '14'");
    d.ordem = QStringLiteral(" ORDER BY V.DATAE, S.NEMPG, V.NUMSUB");
    // The name's pattern is cast, two characters wider than DESFOR.NOME for
    // its wildcards.
    using F = FiltroPesquisaDef::Tipo;
    // Each condition must name the parameter given beside it. The period also uses that name with
    // _ATE added, hence :DATA and :DATA_ATE, and BETWEEN includes both end dates.
    d.filtros = {{QStringLiteral("Empenho:"), F::Numero, QStringLiteral("S.NEMPG = :EMPENHO"), QStringLiteral("EMPENHO")},
                 {QStringLiteral("Nome:"), F::Contem, QStringLiteral("D.NOME LIKE CAST(:NOME AS VARCHAR(102))"), QStringLiteral("NOME")},
                 {QStringLiteral("Data:"), F::Periodo, QStringLiteral("V.DATAE BETWEEN :DATA AND :DATA_ATE"),
                  QStringLiteral("DATA")}};
    // Ties the name box's length to the width of DESFOR.NOME, so that the typed text and its two
    // wildcards fit the cast above.
    d.filtros[1].coluna = QStringLiteral("DESFOR.NOME");
    d.colunas = {{QStringLiteral("NEMPG"), QStringLiteral("EMPENHO")},
                 {QStringLiteral("DATAE"), QStringLiteral("DATA")},
                 {QStringLiteral("PKEMP"), QStringLiteral(" LIQUIDAÇÃO")},
                 {QStringLiteral("NUMSUB"), QStringLiteral(" PARCELA")},
                 {QStringLiteral("VADEM"), QStringLiteral("VALOR"), true},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("INSMF"), QStringLiteral("INSMF")}};
    return d;
}

} // namespace registrations
