/*
 * Describes a second window over TABEMPRESA, in which existing entities are completed with the
 * data the court's file needs. It starts from a shared declaration, forbids inserting and
 * deleting, and asks for the entity's power as well as its code and name. The powers offered are
 * read from TABPODER by a query instead of being listed here.
 */
#include "telas_cadastro.h"

#include "listas_sim.h"

namespace registrations {

CadastroDef cadOrgaoSim()
{
    // The members assigned below replace those of the shared declaration, so they have to come
    // after this call.
    CadastroDef d = cadastroArquivoTce(QStringLiteral("frmOrgaoSIM"),
                                       QStringLiteral("Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\""),
                                       QStringLiteral("Cadastro de Orgão para Prestação de Contas SIM"),
                                       QStringLiteral("::/IDH_Topic1980.htm"));
    d.relataExibicao = true;
    d.select = QStringLiteral("SELECT DISTINCT E.EMPRESA, E.CODMUNTCE, E.TIPO_TCE, E.CGC, E.NOME, E.ENDERECO, E.BAIRRO, "
                              "E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA, E.PODER, E.CODAUDESP FROM TABEMPRESA E");
    d.orderBy = QStringLiteral(" ORDER BY E.NOME");
    d.baseTable = QStringLiteral("TABEMPRESA");
    d.keyFields = {QStringLiteral("EMPRESA")};
    // Another user's change of the same entity is refused, not overwritten.
    d.updateMode = UpdateMode::AllFields;
    // PODER is required here but not in cadOrgao(), so an entity registered there without a power
    // has to be given one when it is altered in this window.
    d.requiredFields = {QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("PODER")};
    // The entities belong to the accounting product: they are completed here, never added or removed.
    d.permiteInserir = false;
    // With both flags false, inserir() and excluir() return false at their first test, before a
    // number is used or a question is asked.
    d.permiteExcluir = false;
    // "&Alterar" starts at the neighbourhood.
    d.focoAlterar = QStringLiteral("BAIRRO");
    // The grid shows the thirteen columns of the query in their order, titled with the field names
    // except for CODAUDESP.
    d.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA")},
                 {QStringLiteral("CODMUNTCE"), QStringLiteral("CODMUNTCE")},
                 {QStringLiteral("TIPO_TCE"), QStringLiteral("TIPO_TCE")},
                 {QStringLiteral("CGC"), QStringLiteral("CGC")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO")},
                 {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO")},
                 {QStringLiteral("CEP"), QStringLiteral("CEP")},
                 {QStringLiteral("FONE"), QStringLiteral("FONE")},
                 {QStringLiteral("FAX"), QStringLiteral("FAX")},
                 {QStringLiteral("EMAIL_EMPRESA"), QStringLiteral("EMAIL_EMPRESA")},
                 {QStringLiteral("PODER"), QStringLiteral("PODER")},
                 {QStringLiteral("CODAUDESP"), QStringLiteral("CÓD. ÓRGÃO TCE")}};
    using T = CampoDef::Tipo;
    // Qt's 9 is a required digit, 0 an optional one: the area code may be
    // left blank, the eight digits of the number may not.
    const QString fone = QStringLiteral("(00)9999-9999;_");
    // Built apart from the list because its choices come from a query, which the braces used below
    // do not set.
    CampoDef poder{QStringLiteral("PODER"), QStringLiteral("Selecione o Poder Correspondente:"), T::Lista};
    // The first column is the power's code and the second the text to read: a power 1 named
    // PREFEITURA appears as "PREFEITURA - 1". ORDER BY 1 sorts by the code, not by the name.
    poder.itensSql = QStringLiteral("SELECT DISTINCT P.PODER, P.NOME || ' - ' || P.PODER FROM TABPODER P ORDER BY 1");
    // EMPRESA is required but has no editor. Rows are not inserted through this window, so the row
    // being altered already has its key.
    d.campos = {{QStringLiteral("CODMUNTCE"), QStringLiteral("Cod. Município:"), T::Texto},
                {QStringLiteral("TIPO_TCE"), QStringLiteral("Tipo de Entidade:"), T::Lista, tiposEntidade()},
                {QStringLiteral("CGC"), QStringLiteral("CNPJ do Orgão:"), T::Texto},
                {QStringLiteral("NOME"), QStringLiteral("Nome do Orgão:"), T::Texto},
                {QStringLiteral("ENDERECO"), QStringLiteral("Endereço do Orgão:"), T::Texto},
                {QStringLiteral("BAIRRO"), QStringLiteral("Bairro do Orgão:"), T::Texto},
                {QStringLiteral("CEP"), QStringLiteral("CEP do Orgão:"), T::Texto},
                {QStringLiteral("FONE"), QStringLiteral("Fone do Orgão:"), T::Mascara, {}, fone},
                {QStringLiteral("FAX"), QStringLiteral("Fax do Orgão:"), T::Mascara, {}, fone},
                {QStringLiteral("EMAIL_EMPRESA"), QStringLiteral("Email do Orgão:"), T::Texto},
                poder,
                {QStringLiteral("CODAUDESP"), QStringLiteral("Cód. Órgão TCE"), T::Texto}};
    return d;
}

} // namespace registrations
