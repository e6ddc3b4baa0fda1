/*
 * Builds the declaration of the form that keeps the TCMCE_RESP rows. It takes a base definition
 * from cadastroArquivoTce, then sets the query, key rules, list columns and input fields on top
 * and returns the result by value. Names in the key, required, search, column and input settings
 * all have to be fields of the select.
 */
#include "telas_cadastro.h"

#include "listas_sim.h"

namespace registrations {

CadastroDef responsaveis()
{
    // Must come first: it supplies the whole object, so an assignment made before it would be
    // lost, and those below win over what it set.
    CadastroDef d = cadastroArquivoTce(
        QStringLiteral("frmResponsaveis"),
        QStringLiteral("Cadastro de Responsáveis pela Geração e Envio - Arquivo \"RC.CTR - 999\""),
        QStringLiteral("  Cadastro de Responsáveis pela Geração do Arquivo para o S I M"), QStringLiteral("::/IDH_Topic2000.htm"));
    d.relataExibicao = true;
    // One record set for the list and the form, so the row the user picks
    // in the list is the row the form shows and edits.
    d.select = QStringLiteral("SELECT CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_CRC, CONT_NOME, "
                              "EMP_CNPJ, EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA, PK_TCMCE_RESP, DB "
                              "FROM TCMCE_RESP");
    // The leading space is needed because the select ends right after the table name.
    d.orderBy = QStringLiteral(" ORDER BY GESTOR_NOME");
    d.baseTable = QStringLiteral("TCMCE_RESP");
    // CODIGO is the key although the table also has PK_TCMCE_RESP. The form offers no input for
    // it, so a new row relies on the next-number policy set below.
    d.keyFields = {QStringLiteral("CODIGO")};
    d.requiredFields = {QStringLiteral("CODIGO"), QStringLiteral("PK_TCMCE_RESP"), QStringLiteral("DB")};
    d.politicaChave = PoliticaChave::ProximoNumero;
    d.campoNumero = QStringLiteral("CODIGO");
    // Neither field has an input on the form, yet both are required, so a new row needs a value
    // from here: -1 counts as filled, where null would not.
    d.novos = {{QStringLiteral("PK_TCMCE_RESP"), -1}, {QStringLiteral("DB"), -1}};
    d.pesquisaCodigo = QStringLiteral("CODIGO");
    d.pesquisaDescricao = QStringLiteral("GESTOR_NOME");
    d.permiteExcluir = false;
    d.rotuloFechar = QStringLiteral("Sai&r");
    // The list shows three of the selected fields, both search fields among them.
    d.colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                 {QStringLiteral("GESTOR_NOME"), QStringLiteral("Nome do Gestor")},
                 {QStringLiteral("GESTOR_CARGO"), QStringLiteral("Cargo")}};
    using T = CampoDef::Tipo;
    // Three groups: the CNPJ and name of the accounting firm and of the IT
    // firm carry the same labels and are told apart by their group.
    const QString gestor = QStringLiteral(" Dados do Gestor Responsável pela Geração dos Arquivos ");
    // Each group title is held once and passed to all its fields, so the texts are identical,
    // outer spaces included. A title retyped for one field could differ and no longer name the
    // same group.
    const QString contabil = QStringLiteral(" Dados dos Responsáveis pelos Registros Contábeis Remetidos ");
    const QString informatica = QStringLiteral(" Dados do Assessor de Informática Responsável pela Geração dos Arquivos ");
    // The fields of a group are kept next to each other. GESTOR_CARGO is the one list field and
    // takes its choices from cargosSim() as a fourth value; the text fields leave that value out.
    // A field added here must also be in the select.
    d.campos = {noGrupo({QStringLiteral("GESTOR_CPF"), QStringLiteral("CPF do Gestor:"), T::Texto}, gestor),
                noGrupo({QStringLiteral("GESTOR_NOME"), QStringLiteral("Nome do Gestor:"), T::Texto}, gestor),
                noGrupo({QStringLiteral("GESTOR_CARGO"), QStringLiteral("Tipo de Cargo:"), T::Lista, cargosSim()}, gestor),
                noGrupo({QStringLiteral("CONT_CPF"), QStringLiteral("CPF do Responsável:"), T::Texto}, contabil),
                noGrupo({QStringLiteral("CONT_CRC"), QStringLiteral("CRC do Responsável:"), T::Texto}, contabil),
                noGrupo({QStringLiteral("CONT_NOME"), QStringLiteral("Nome do Responsável:"), T::Texto}, contabil),
                noGrupo({QStringLiteral("EMP_CNPJ"), QStringLiteral("CNPJ da Empresa:"), T::Texto}, contabil),
                noGrupo({QStringLiteral("EMP_NOME"), QStringLiteral("Nome da Empresa:"), T::Texto}, contabil),
                noGrupo({QStringLiteral("INF_CPF"), QStringLiteral("CPF do Assessor:"), T::Texto}, informatica),
                noGrupo({QStringLiteral("INF_NOME"), QStringLiteral("Nome do Assessor:"), T::Texto}, informatica),
                noGrupo({QStringLiteral("INF_CNPJ"), QStringLiteral("CNPJ da Empresa:"), T::Texto}, informatica),
                noGrupo({QStringLiteral("INF_EMPRESA"), QStringLiteral("Nome da Empresa:"), T::Texto}, informatica)};
    return d;
}

} // namespace registrations
