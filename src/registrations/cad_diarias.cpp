/*
 * Describes the per diem registration screen as data: the query, keys, list columns, form fields
 * and the checks tied to them. cadDiarias() starts from the definition common to the TCE file
 * screens and fills in what is particular to this one. The pair PKEMP and NUMSUB, which identifies
 * a liquidation, runs through all of it: it is the key, it is filled from the lookup, and it is
 * tested by the helpers above the definition. Those helpers are handed over as function pointers
 * and receive the record set being edited.
 */
#include "telas_cadastro.h"

#include "app_errors.h"
#include "funcoes_tce.h"
#include "pesquisas_def.h"

#include <QSqlError>
#include <QSqlQuery>

namespace registrations {
namespace {

// Zero counts as empty because new records start with 0 in both key fields. The text is compared,
// so " 0 " is empty but "00" is not.
bool vazio(const QVariant &v) { return v.isNull() || v.toString().trimmed().isEmpty() || v.toString().trimmed() == QLatin1String("0"); }

// Half a key is as useless as none: PKEMP 15 with NUMSUB 0 still counts as having no liquidation.
bool semLiquidacao(const RecordSet &rs) { return vazio(rs.fieldValue(QStringLiteral("PKEMP"))) || vazio(rs.fieldValue(QStringLiteral("NUMSUB"))); }

// The row is keyed and listed by its liquidation: one that VIEWLIQ does
// not hold would be stored where no screen could show or delete it again.
bool liquidacaoInexistente(const RecordSet &rs)
{
    QSqlQuery q(rs.connection());
    q.setForwardOnly(true);
    // A query that fails throws, so a database error is not mistaken for a liquidation that does
    // not exist.
    if (!q.prepare(QStringLiteral("SELECT 1 FROM VIEWLIQ WHERE PKEMP = ? AND NUMSUB = ?")))
        throw shell::SqlError(q.lastError());
    // Bound by position: PKEMP must come first, as in the WHERE clause.
    q.addBindValue(rs.fieldValue(QStringLiteral("PKEMP")));
    q.addBindValue(rs.fieldValue(QStringLiteral("NUMSUB")));
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    // One row is enough to prove the pair exists, so nothing beyond the first is fetched.
    return !q.next();
}

// Shared by the check on leaving NUMSUB and the rule at the end of the definition, so both give
// the same text.
const QString kObrigatorio = QStringLiteral("Obrigatório informar os dados da liquidação!");

} // namespace

CadastroDef cadDiarias()
{
    // The assignments below refine this base, so they have to come after it.
    CadastroDef d = cadastroArquivoTce(QStringLiteral("FrmCadDiarias"),
                                       QStringLiteral("Cadastro de Diárias - Arquivo \"DA.OUT - 805\""),
                                       QStringLiteral("  Cadastro de Diarias"), QStringLiteral("::/IDH_Topic2150.htm"));
    // The list and the form are one record set: only rows whose liquidation
    // exists are read, the commitment's number and value beside them.
    d.select = QStringLiteral("SELECT T.PKEMP, T.NUMSUB, T.CPF, T.PORTARIA, T.DT_PORTARIA, T.MOTIVO, T.CIDADE, T.UF, "
                              "T.DT_SAIDA, T.DT_CHEGADA, T.QTD, T.VLR_UNI, T.VLR_TOTAL, T.DT_EMISSAO, T.NOME, "
                              "T.HORA_SAIDA, T.HORA_CHEGADA, T.MATRICULA, S.NEMPG, S.VADEM "
                              "FROM VIEWLIQ V INNER JOIN DESPES S ON S.PKEMP = V.PKEMP "
                              "INNER JOIN TCMCE_DIARIA T ON T.PKEMP = V.PKEMP AND T.NUMSUB = V.NUMSUB");
    // Uses the aliases of the select above, as the search fields further down do; renaming one
    // there means changing it here too.
    d.orderBy = QStringLiteral(" ORDER BY T.PKEMP, T.NUMSUB");
    d.baseTable = QStringLiteral("TCMCE_DIARIA");
    d.keyFields = {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")};
    // These two come from DESPES through the join and are not columns of the base table, so they
    // are shown but must not be written to TCMCE_DIARIA.
    d.readOnlyFields = {QStringLiteral("NEMPG"), QStringLiteral("VADEM")};
    d.requiredFields = d.keyFields;
    // Both parts start at 0, which vazio() takes as empty, so an untouched new record meets the
    // missing liquidation rule.
    d.novos = {{QStringLiteral("PKEMP"), 0}, {QStringLiteral("NUMSUB"), 0}};
    // Opened on the list of registered trips.
    d.abreNaLista = true;
    d.pesquisaCodigo = QStringLiteral("S.NEMPG");
    d.pesquisaDescricao = QStringLiteral("T.NOME");
    d.pesquisaVaziaListaTudo = false;
    d.avisoPesquisaVazia = QStringLiteral("Informe o filtro da pesquisa!");
    d.conferirEntradas = true;
    // Each name here must be a column the select returns, including NEMPG and VADEM from the
    // joined table.
    d.colunas = {{QStringLiteral("NEMPG"), QStringLiteral("EMPENHO")},
                 {QStringLiteral("PKEMP"), QStringLiteral(" LIQUIDAÇÃO")},
                 {QStringLiteral("NUMSUB"), QStringLiteral(" PARCELA")},
                 {QStringLiteral("VADEM"), QStringLiteral(" VALOR"), true},
                 {QStringLiteral("NOME"), QStringLiteral(" AGENTE")},
                 {QStringLiteral("DT_SAIDA"), QStringLiteral("SAÍDA")},
                 {QStringLiteral("CIDADE"), QStringLiteral("CIDADE")}};

    using T = CampoDef::Tipo;
    CampoDef liquidacao{QStringLiteral("PKEMP"), QStringLiteral("Liquidação:"), T::Texto};
    liquidacao.somenteDigitos = true;
    liquidacao.pesquisa = &pesquisaLiquidacao;
    // The lookup supplies both halves of the key together, so picking a row cannot leave the PKEMP
    // of one liquidation beside the NUMSUB of another. The agent's name comes along with them.
    liquidacao.copiaDaPesquisa = {{QStringLiteral("PKEMP"), QStringLiteral("PKEMP")},
                                  {QStringLiteral("NUMSUB"), QStringLiteral("NUMSUB")},
                                  {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    // The CPF is not a plain copy: INSMF from the chosen row goes through PEGANUMERO first, which
    // is why it is not in the list of copies above.
    liquidacao.calculaDaPesquisa = [](const std::function<QVariant(const QString &)> &valor) {
        return QList<QPair<QString, QVariant>>{{QStringLiteral("CPF"), shell::PEGANUMERO(valor(QStringLiteral("INSMF")).toString())}};
    };
    CampoDef parcela{QStringLiteral("NUMSUB"), QStringLiteral("Parcela:"), T::Texto};
    parcela.somenteDigitos = true;
    // A pair VIEWLIQ does not hold opens the liquidation lookup.
    parcela.verificacao = QStringLiteral("SELECT 1 FROM VIEWLIQ WHERE PKEMP = ? AND NUMSUB = ?");
    // Listed in the order of the two question marks in the query; swapping them would look up the
    // parcel number as PKEMP.
    parcela.verificacaoCampos = {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")};
    // The lookup belongs to the PKEMP field, so this field borrows it by name and has none of its
    // own.
    parcela.pesquisaDe = QStringLiteral("PKEMP");
    // Tested on leaving the second half of the key, when both should be filled in. The entry names
    // PKEMP, the field where the lookup is.
    parcela.aoSair = {{QStringLiteral("PKEMP"), kObrigatorio, &semLiquidacao}};
    // The liquidation's group shows the per diem's total beside it.
    parcela.valorAoLado = QStringLiteral("VLR_TOTAL");
    const QString selecioneLiquidacao = QStringLiteral(" Selecione a Liquidação: ");
    CampoDef motivo{QStringLiteral("MOTIVO"), QStringLiteral("Motivo:"), T::Memo};
    CampoDef cpf{QStringLiteral("CPF"), QStringLiteral("CPF do Agente:"), T::Texto};
    // A company's 14 digits stay visible, so the check before saving names them.
    cpf.maxLength = 14;
    const QString agente = QStringLiteral("   Dados do Agente Público   ");
    const QString financeiros = QStringLiteral("   Dados Financeiros");
    CampoDef quantidade{QStringLiteral("QTD"), QStringLiteral("Quantidade:"), T::Numero};
    // One decimal place allows half a per diem, such as 1,5.
    quantidade.decimais = 1;
    // Fields that belong together are given the same title variable, as PKEMP and NUMSUB are; a
    // title typed differently for one of them would no longer match its companions.
    d.campos = {{QStringLiteral("PORTARIA"), QStringLiteral("Portaria:"), T::Texto},
                {QStringLiteral("DT_PORTARIA"), QStringLiteral("Data da Portaria:"), T::Data},
                noGrupo(liquidacao, selecioneLiquidacao),
                noGrupo(parcela, selecioneLiquidacao),
                motivo,
                {QStringLiteral("CIDADE"), QStringLiteral("Cidade:"), T::Texto},
                {QStringLiteral("UF"), QStringLiteral("UF:"), T::Texto},
                {QStringLiteral("DT_SAIDA"), QStringLiteral("Data da Saída:"), T::Data},
                {QStringLiteral("DT_CHEGADA"), QStringLiteral("Data da Chegada:"), T::Data},
                naPagina({QStringLiteral("MATRICULA"), QStringLiteral("Matrícula:"), T::Texto}, agente),
                naPagina({QStringLiteral("NOME"), QStringLiteral("Nome do Agente Público Municipal:"), T::Texto}, agente),
                naPagina(cpf, agente),
                naPagina({QStringLiteral("HORA_SAIDA"), QStringLiteral("Hora da Saída:"), T::Hora}, financeiros),
                naPagina({QStringLiteral("HORA_CHEGADA"), QStringLiteral("Hora da Chegada:"), T::Hora}, financeiros),
                naPagina(quantidade, financeiros),
                naPagina({QStringLiteral("VLR_UNI"), QStringLiteral("Valor Unitário:"), T::Valor}, financeiros),
                naPagina({QStringLiteral("VLR_TOTAL"), QStringLiteral("Valor Total:"), T::Valor}, financeiros),
                naPagina({QStringLiteral("DT_EMISSAO"), QStringLiteral("Data da Emissão:"), T::Data}, financeiros)};
    // Two separate cases with their own texts: the first needs only the record's values, the
    // second asks the database. A pair such as 15 and 99 passes the first and is refused by the
    // second when VIEWLIQ has no such row.
    d.regras = {{QStringLiteral("PKEMP"), kObrigatorio, &semLiquidacao},
                {QStringLiteral("PKEMP"),
                 QStringLiteral("A liquidação informada (liquidação e parcela) não existe: selecione-a na pesquisa de "
                                "liquidações antes de gravar a diária."),
                 &liquidacaoInexistente}};
    return d;
}

} // namespace registrations
