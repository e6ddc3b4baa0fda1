/*
 * Builds the declarations of three mapping grids, each a GradeCodigosDef filled by plain
 * assignment and returned by value; no query runs here. The parts of a declaration depend on each
 * other by field name: keys, editable fields, columns and F2 copy targets must all be result names
 * of the select, so a column renamed or dropped there has to be followed through the rest. Select,
 * empty-rows filter and order are separate SQL fragments, so their keywords and edge spaces have
 * to fit when joined.
 */
#include "codigos_def.h"

namespace registrations {

// The side bar's "Relacionamentos": accounting rows related to the court's
// codes. Only the court's columns are typed into; the accounting product's
// own columns, keys included, are shown and never written.

namespace {
// Appends the two shared help lines to the caller's first one. The newline comes from here, so the
// argument must not end with its own.
QString dicaF2(const QString &primeira)
{
    return primeira + QStringLiteral("\n- Setas de Direção = Navegação\n- \"F2\" para Selecionar (Abre tela de Pesquisa de Códigos)");
}
} // namespace

// An account is listed only when it has a row marked 'S' in both RECDIS and DESDIS, since those
// tests also reject the NULLs of an unmatched left join. TABEMPRESA is not tested, so an account
// without a match there stays, with a null TIPO.
GradeCodigosDef relacionaExtra()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FrmRelacionaExtra");
    d.relataExibicao = true;
    d.caption = QStringLiteral("Relacionamento Contas Extra-Orçamentária com a Tabelas do SIM");
    d.cabecalho = QStringLiteral("   Relacionamento de Conta Extra-Orçamentária");
    d.dica = dicaF2(QStringLiteral("- CÓDIGO SIM [F2] > Preencher com a Conta Extra-Orçamentária do SIM"));
    d.textoFalha = QStringLiteral("Ocorreu um erro!");
    d.textoSucesso = QStringLiteral("Informações Salvas Com Sucesso!");
    // DISTINCT: an account with several budget items is one row to map.
    d.select = QStringLiteral("SELECT DISTINCT EXTRA.PK_EXTRA, EXTRA.DB, EXTRA.EMPRESA, EXTRA.EXTRA, EXTRA.BALCO_TIPO, "
                              "EXTRA.BALCO_TCE, EXTRA.DESCRICAO, EXTRA.BALCO, T.TIPO FROM EXTRA "
                              "LEFT JOIN DESDIS ON DESDIS.FICHA_EXTRA = EXTRA.EXTRA AND DESDIS.EMPRESA = EXTRA.EMPRESA "
                              "LEFT JOIN RECDIS ON RECDIS.FICHA_EXTRA = EXTRA.EXTRA AND RECDIS.EMPRESA = EXTRA.EMPRESA "
                              "LEFT JOIN TABEMPRESA T ON T.EMPRESA = EXTRA.EMPRESA "
                              "WHERE RECDIS.EXTRA = 'S' AND DESDIS.EXTRA = 'S'");
    // Starts with AND because the select already has a WHERE. The parentheses are needed: AND
    // binds tighter than OR, so without them every row with a NULL BALCO_TCE would pass whatever
    // the other conditions say. NULL has its own test because comparing it with '' is never true.
    // Only BALCO_TCE counts, so a row with just BALCO_TIPO filled still matches.
    d.filtroVazios = QStringLiteral(" AND (EXTRA.BALCO_TCE = '' OR EXTRA.BALCO_TCE IS NULL) ");
    // With SELECT DISTINCT the sort column has to be in the select list, as EXTRA.BALCO is.
    d.ordem = QStringLiteral("ORDER BY EXTRA.BALCO");
    d.ordemAlternada = true; // the title click turns the order (SortColumn)
    d.releAoGravar = true;
    d.baseTable = QStringLiteral("EXTRA");
    // Both key parts are in the DISTINCT list, so two accounts with different keys are never
    // merged into one row.
    d.keyFields = {QStringLiteral("PK_EXTRA"), QStringLiteral("DB")};
    // Both fields belong to EXTRA, the base table; the joined TIPO could not be written there.
    d.editaveis = {QStringLiteral("BALCO_TIPO"), QStringLiteral("BALCO_TCE")};
    d.camposCodigo = {QStringLiteral("BALCO_TIPO")};
    // The codes are appended in the order written, from 200002022 to 100070000. They are plain
    // digits, so QLatin1String converts them unchanged.
    for (const char *c : {"200002022", "200002021", "200002020", "200002019", "200002018", "200010000", "200020000",
                          "200030000", "200040000", "200050000", "200060000", "200070000", "100002022", "100002021",
                          "100002020", "100002019", "100002018", "100010000", "100020000", "100030000", "100040000",
                          "100050000", "100060000", "100070000"})
        d.listaCodigos << QLatin1String(c);
    // Pairs of field name and title; other settings use the name, so a title can change freely.
    // PK_EXTRA, DB and TIPO get no column but must stay in the select: the first two are the key
    // and TIPO feeds the F2 search.
    d.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA")},
                 {QStringLiteral("EXTRA"), QStringLiteral("EXTRA")},
                 {QStringLiteral("BALCO_TIPO"), QStringLiteral("BALCO SIM")},
                 {QStringLiteral("BALCO_TCE"), QStringLiteral("BALCO TCE")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
                 {QStringLiteral("BALCO"), QStringLiteral("BALCO")}};
    d.pesquisaF2 = &pesquisaBalcoSim;
    d.parametrosF2 = {{QStringLiteral("TIPO"), QStringLiteral("TIPO")}};
    // The picked BALCO goes into BALCO_TIPO. The grid row has a BALCO of its own, which is not
    // among the editable fields.
    d.copiaF2 = {{QStringLiteral("BALCO"), QStringLiteral("BALCO_TIPO")}};
    d.statusF2 = {QStringLiteral("BALCO"), QStringLiteral("DESCRICAO")};
    d.rotuloGravar = QStringLiteral("&Salvar");
    d.dicaGravar = QStringLiteral("Grava todas as configurações acima por definitivo.");
    return d;
}

// The select has no join, so every field comes from the base table. FONGRUPO names both that table
// and its key column.
GradeCodigosDef relacionaFonteRecurso()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FrmRelacionaFonteRecurso");
    d.caption = QStringLiteral("  Relacionamento dos Códigos da Fonte de Recurso com os Códigos SIM");
    d.cabecalho = QStringLiteral("   Relacionamento de Fonte de Recurso");
    d.dica = dicaF2(QStringLiteral("- CÓDIGO SIM [F2] > Preencher com o Código da Fonte de Recurso do SIM"));
    d.topicoAjuda = QStringLiteral("::/IDH_Topic2050.htm");
    d.textoFalha = QStringLiteral("Alteração cancelada, ocorreram erros!");
    d.legendaSucesso = QStringLiteral("Atenção");
    d.rotuloStatus = QStringLiteral("TCE-CE: ");
    // The trailing space lets the filter or the order follow directly.
    d.select = QStringLiteral("SELECT * FROM FONGRUPO ");
    // Starts with WHERE, unlike the filter of relacionaExtra, because this select has no condition
    // to extend.
    d.filtroVazios = QStringLiteral(" WHERE (FONGRUPOTCE = '' OR FONGRUPOTCE IS NULL) ");
    d.ordem = QStringLiteral(" ORDER BY FONGRUPO ");
    d.baseTable = QStringLiteral("FONGRUPO");
    d.keyFields = {QStringLiteral("FONGRUPO")};
    d.editaveis = {QStringLiteral("FONGRUPOTCE")};
    d.camposCodigo = {QStringLiteral("FONGRUPOTCE")};
    d.colunas = {{QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO")},
                 {QStringLiteral("FONGRUPOTCE"), QStringLiteral("FONGRUPOTCE")},
                 {QStringLiteral("FONGRUPODESC"), QStringLiteral("FONGRUPODESC")},
                 {QStringLiteral("FONTIPO"), QStringLiteral("FONTIPO")}};
    return d;
}

// Sets neither filter nor order, so the select stands as a whole statement. Its inner join leaves
// out an account whose EMPRESA is not in TABEMPRESA.
GradeCodigosDef relacionaContaCorrente()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FRMCCorrente");
    d.relataExibicao = true;
    d.caption = QStringLiteral("(VORN - SIM)");
    d.cabecalho = QStringLiteral("  Relacionamento das Contas Bancárias com Unidades Orçamentárias para o S I M");
    d.dica = QStringLiteral("[Código do TCE] > Preencher com:\nCódigo da Unidade Orçamentária Correspondente\n\"F2\" para Selecionar");
    d.topicoAjuda = QStringLiteral("::/IDH_Topic2050.htm");
    d.textoFalha = QStringLiteral("Operação cancelada, ocorreram erros!");
    d.select = QStringLiteral("SELECT C.ORGAO_TCE, C.UNIDADE_TCE, C.BANCO, C.AGENCIA, C.CONTA, C.DTLAN, C.SALDOINICIAL, C.TIPO, "
                              "C.BALCO, C.RECUR AS DESCRICAO, C.EMPRESA, E.NOME, C.COD_RELACIONAMENTO_TCE "
                              "FROM DESCON C JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA");
    d.baseTable = QStringLiteral("DESCON");
    d.keyFields = {QStringLiteral("CONTA")};
    d.editaveis = {QStringLiteral("ORGAO_TCE"), QStringLiteral("UNIDADE_TCE"), QStringLiteral("COD_RELACIONAMENTO_TCE")};
    d.camposCodigo = {QStringLiteral("ORGAO_TCE"), QStringLiteral("UNIDADE_TCE"), QStringLiteral("COD_RELACIONAMENTO_TCE")};
    // The flags after the title go by position: SALDOINICIAL sets the first, while DTLAN must
    // spell out false for the first to reach the second. DESCRICAO is the select's alias for
    // C.RECUR, so the column has to use the alias.
    d.colunas = {{QStringLiteral("ORGAO_TCE"), QStringLiteral("OR")},
                 {QStringLiteral("UNIDADE_TCE"), QStringLiteral("UO")},
                 {QStringLiteral("COD_RELACIONAMENTO_TCE"), QStringLiteral("COD. TCE")},
                 {QStringLiteral("BANCO"), QStringLiteral("BANCO")},
                 {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA")},
                 {QStringLiteral("CONTA"), QStringLiteral("CONTA")},
                 {QStringLiteral("DTLAN"), QStringLiteral("DTLAN"), false, true},
                 {QStringLiteral("SALDOINICIAL"), QStringLiteral("SALDOINICIAL"), true},
                 {QStringLiteral("BALCO"), QStringLiteral("BALCO")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
                 {QStringLiteral("EMPRESA"), QStringLiteral("EMP")},
                 {QStringLiteral("NOME"), QStringLiteral("ENTIDADE")}};
    d.pesquisaF2 = &pesquisaUnidade;
    // Each pair goes from a field of the search to a field of the grid. Both halves of the unit
    // are copied from one pick; COD_RELACIONAMENTO_TCE has no pair and is left to typing.
    d.copiaF2 = {{QStringLiteral("ORGAO"), QStringLiteral("ORGAO_TCE")}, {QStringLiteral("UNIDADE"), QStringLiteral("UNIDADE_TCE")}};
    return d;
}

} // namespace registrations
