/*
 * Describes the registration of the entities in TABEMPRESA, with their address, contact data and
 * court codes, as a declaration that Cadastro carries out. New entities can be added here, and
 * their code comes from a counter instead of from the user.
 */
#include "telas_cadastro.h"

#include "listas_sim.h"

namespace registrations {

CadastroDef cadOrgao()
{
    CadastroDef d;
    d.objectName = QStringLiteral("FrmCadOrgao");
    d.relataExibicao = true;
    d.caption = QStringLiteral("Cadastro de Orgãos");
    d.titulo = QStringLiteral("Cadastro de Orgão para Prestação de Contas SIM");
    d.conexao = QStringLiteral("dmFD");
    // CODMUNTCE and PODER are read although neither the grid nor the form below shows them.
    d.select = QStringLiteral("SELECT DISTINCT E.EMPRESA, E.CODMUNTCE, E.TIPO_TCE, E.CGC, E.NOME, E.ENDERECO, E.BAIRRO, "
                              "E.CEP, E.FONE, E.FAX, E.EMAIL_EMPRESA, E.PODER, E.CODAUDESP FROM TABEMPRESA E");
    d.orderBy = QStringLiteral(" ORDER BY E.EMPRESA");
    d.baseTable = QStringLiteral("TABEMPRESA");
    d.keyFields = {QStringLiteral("EMPRESA")};
    d.requiredFields = {QStringLiteral("EMPRESA"), QStringLiteral("NOME")};
    // The entity code has no editor: a new body takes the next free number.
    d.politicaChave = PoliticaChave::ProximoNumero;
    // Cadastro reads SELECT MAX(EMPRESA) FROM TABEMPRESA and gives a new row the number after it:
    // with 7 as the highest, the next entity is 8. If that insertion is cancelled, the following
    // one gets 9.
    d.campoNumero = QStringLiteral("EMPRESA");
    d.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
                 {QStringLiteral("NOME"), QStringLiteral("Nome")},
                 {QStringLiteral("CGC"), QStringLiteral("CNPJ")}};
    using T = CampoDef::Tipo;
    // The CNPJ mask asks for fourteen digits, so 11222333444455 appears as 11.222.333/4444-55.
    d.campos = {{QStringLiteral("EMPRESA"), QStringLiteral("Cod. Entidade"), T::Chave},
                {QStringLiteral("TIPO_TCE"), QStringLiteral("Tipo de Entidade"), T::Lista, tiposEntidade()},
                {QStringLiteral("CODAUDESP"), QStringLiteral("Cód. Unid. Gest."), T::Texto},
                {QStringLiteral("CGC"), QStringLiteral("CNPJ"), T::Mascara, {}, QStringLiteral("99.999.999/9999-99;_")},
                {QStringLiteral("NOME"), QStringLiteral("Nome"), T::Texto},
                {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), T::Texto},
                {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), T::Texto},
                {QStringLiteral("CEP"), QStringLiteral("CEP"), T::Texto},
                {QStringLiteral("FONE"), QStringLiteral("Fone"), T::Texto},
                {QStringLiteral("FAX"), QStringLiteral("Fax"), T::Texto},
                {QStringLiteral("EMAIL_EMPRESA"), QStringLiteral("Email"), T::Texto}};
    return d;
}

} // namespace registrations
