/*
 * Describes the registration of managers as data: a query over TCMCE_GEST joined to TABUNIDADE,
 * the key and column rules, the grid's columns and the form's editors. Cadastro takes the finished
 * declaration by value and passes the query, the key and the defaults on to its record set. Field
 * names tie the parts together, so a column renamed in the query must be renamed in the lists too.
 */
#include "telas_cadastro.h"

#include "listas_sim.h"
#include "pesquisas_def.h"

namespace registrations {

CadastroDef cadGestor()
{
    CadastroDef d;
    d.objectName = QStringLiteral("FrmCadGestor");
    d.relataExibicao = true;
    d.caption = QStringLiteral("Cadastro de Gestores / Ordenadores");
    d.titulo = QStringLiteral("Cadastro de Gestores / Ordenadores - GE101.BAS");
    d.conexao = QStringLiteral("dmFD");
    // The LEFT JOIN keeps a manager whose CODLO is empty or matches no unit; UNIDADE is then null.
    // An inner join would drop that manager from the list.
    d.select = QStringLiteral("SELECT TG.CODIGO, TG.CPF, TG.INGRESSO, TG.VINCULO, TG.NOMEACAO, TG.DT_INICIO, TG.DT_FIM, "
                              "TG.NOME, TG.CARGO, TG.TIPO, TG.CODLO, TG.NUMEXP, TG.PK_TCMCE_GEST, TG.DB, "
                              "U.NOME AS UNIDADE FROM TCMCE_GEST TG LEFT JOIN TABUNIDADE U ON U.CODLO = TG.CODLO");
    // Kept apart from the select because Cadastro adds the search condition between the two, and a
    // WHERE cannot follow an ORDER BY.
    d.orderBy = QStringLiteral(" ORDER BY TG.CODIGO");
    d.baseTable = QStringLiteral("TCMCE_GEST");
    d.keyFields = {QStringLiteral("PK_TCMCE_GEST")};
    // UNIDADE is the joined table's NOME under an alias. TCMCE_GEST has no part in it, so it must
    // stay out of what is written back.
    d.readOnlyFields = {QStringLiteral("UNIDADE")};
    d.requiredFields = {QStringLiteral("CODIGO"), QStringLiteral("PK_TCMCE_GEST"), QStringLiteral("DB")};
    // The database's trigger numbers a new manager (key and code).
    d.politicaChave = PoliticaChave::Banco;
    // The three required columns start at -1 instead of null. Under this key policy inserir()
    // assigns no number, so the -1 stays in the new row until it is saved.
    d.novos = {{QStringLiteral("PK_TCMCE_GEST"), -1}, {QStringLiteral("CODIGO"), -1}, {QStringLiteral("DB"), -1}};
    d.colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                 {QStringLiteral("CPF"), QStringLiteral("CPF")},
                 {QStringLiteral("NOME"), QStringLiteral("Nome")},
                 {QStringLiteral("DT_INICIO"), QStringLiteral("Início")},
                 {QStringLiteral("DT_FIM"), QStringLiteral("Fim")}};
    using T = CampoDef::Tipo;
    // Choosing a unit in the search fills both CODLO and UNIDADE, so the name shown follows the
    // code without the list being read again. The CPF mask asks for eleven digits: 12345678901
    // appears as 123.456.789-01.
    d.campos = {{QStringLiteral("CODIGO"), QStringLiteral("Cod. Gestor"), T::Chave},
                {QStringLiteral("CODLO"), QStringLiteral("Cód. Unid. Gest."), T::Texto, {}, {}, 0, &pesquisaUnidade,
                 {{QStringLiteral("CODLO"), QStringLiteral("CODLO")}, {QStringLiteral("NOME"), QStringLiteral("UNIDADE")}}},
                {QStringLiteral("UNIDADE"), QStringLiteral("Unidade"), T::Chave},
                {QStringLiteral("NOME"), QStringLiteral("Nome"), T::Texto},
                {QStringLiteral("NOMEACAO"), QStringLiteral("Nomeação ou Posse"), T::Texto},
                {QStringLiteral("CPF"), QStringLiteral("CPF"), T::Mascara, {}, QStringLiteral("999.999.999-99;_")},
                {QStringLiteral("INGRESSO"), QStringLiteral("Forma de Ingresso"), T::Lista, formasIngresso()},
                {QStringLiteral("VINCULO"), QStringLiteral("Tipo de Vinculo"), T::Lista, tiposVinculo()},
                {QStringLiteral("NUMEXP"), QStringLiteral("Número do Expediente"), T::Texto},
                {QStringLiteral("DT_INICIO"), QStringLiteral("Data Inicial"), T::Data},
                {QStringLiteral("DT_FIM"), QStringLiteral("Data Final"), T::Data},
                {QStringLiteral("CARGO"), QStringLiteral("Tipo de Cargo"), T::Lista, cargosSim()},
                {QStringLiteral("TIPO"), QStringLiteral("Vincular ao Cargo"), T::Lista, cargosVinculados()}};
    d.nota = QStringLiteral("Será Necessário Cadastrar um Responsável para Cada Cargo: ORDENADOR DE DESPESA, "
                            "RESPONSÁVEL PATRIMONIO e RESPONSÁVEL LICITAÇÃO.");
    return d;
}

} // namespace registrations
