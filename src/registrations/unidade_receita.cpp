/*
 * Describes, as data, the screen that picks the budget unit receiving revenue entries for each
 * CADCLI record. Rows can be changed but neither inserted nor deleted. The stored KALDE_REC is a
 * four-digit text joined from two court codes, so the select works back from it to a unit name,
 * and the lookup's calculation builds it from the row chosen. Those two places must agree on order
 * and width.
 */
#include "telas_cadastro.h"

#include "funcoes_shell.h"
#include "pesquisas_def.h"

namespace registrations {

CadastroDef unidadeReceita()
{
    CadastroDef d;
    d.objectName = QStringLiteral("FrmUnidadeReceita");
    d.caption = QStringLiteral("Unidade Orçamentária para Receitas");
    d.titulo = QStringLiteral("Configuração para Receitas");
    // The stored value holds court codes (power and unit, two digits each):
    // the unit's name is found by those codes.
    d.select = QStringLiteral("SELECT DISTINCT C.CGC, C.CLNT1, C.KALDE_REC, "
                              "(SELECT FIRST 1 O.NOME FROM TABORGAO O JOIN TABPODER P ON P.PODER = O.PODER "
                              " WHERE LPAD(RIGHT(P.CODTCE, 2), 2, '0') || LPAD(RIGHT(O.CODTCE, 2), 2, '0') = C.KALDE_REC "
                              " ORDER BY O.PODER, O.ORGAO) AS NOME FROM CADCLI C");
    // Sorts by the fourth selected column, the NOME found by the subquery. That name is null when
    // no unit has the stored codes; when several do, the one lowest by PODER and then ORGAO is
    // taken.
    d.orderBy = QStringLiteral(" ORDER BY 4");
    d.baseTable = QStringLiteral("CADCLI");
    d.keyFields = {QStringLiteral("CGC")};
    // NOME is computed by the subquery from other tables, so it is not a value to write back to
    // CADCLI.
    d.readOnlyFields = {QStringLiteral("NOME"), QStringLiteral("CLNT1")};
    d.permiteInserir = false;
    d.permiteExcluir = false;
    d.perguntaAoSalvar = false;
    d.formPrimeiro = true;
    d.rotuloAlterar = QStringLiteral("&Alterar");
    d.rotuloConfirmar = QStringLiteral("&Ok");
    d.rotuloCancelar = QStringLiteral("&Cancelar");
    d.rotuloFechar = QStringLiteral("&Voltar");
    d.nota = QStringLiteral("Selecione a Unidade Orçamentária que Receberá os Lançamentos de Receita");
    d.colunas = {{QStringLiteral("CLNT1"), QStringLiteral("CLIENTE")},
                 {QStringLiteral("KALDE_REC"), QStringLiteral("UNIDADE TCM")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    using T = CampoDef::Tipo;
    CampoDef unidade{QStringLiteral("KALDE_REC"), QStringLiteral("Unidade Orçamentária TCM:"), T::Texto};
    unidade.pesquisa = &pesquisaUnidadeOrcamentaria;
    unidade.copiaDaPesquisa = {{QStringLiteral("NOME"), QStringLiteral("NOME")}};
    // Power first, then the unit: each court code's digits, two of them.
    unidade.calculaDaPesquisa = [](const std::function<QVariant(const QString &)> &valor) {
        // The result must match what the select's subquery composes: power code 1 and unit code 12
        // become 01 and 12, hence 0112. Swapped parts would find another unit's name or none.
        return QList<QPair<QString, QVariant>>{
            {QStringLiteral("KALDE_REC"), shell::StrZero(valor(QStringLiteral("PODERTCE")).toString(), 2)
                                              + shell::StrZero(valor(QStringLiteral("CODTCE")).toString(), 2)}};
    };
    unidade.limpaSemEscolha = true;
    d.campos = {unidade, {QStringLiteral("NOME"), QStringLiteral("Unidade:"), T::Chave}};
    return d;
}

} // namespace registrations
