/*
 * Builds the lookup definitions, each pairing a window title with a query over one table. The
 * column aliases are more than headings: a field's copy list names the chosen column, so an alias
 * and the pairs that use it must change together. Lookups over legal instruments share one query
 * text with different aliases, and the two for extinction reuse another definition under a new
 * title.
 */
#include "pesquisas_rpps.h"

namespace registrations::rpps {
namespace {

// Only three aliases vary; the columns, table and order stay the same. With
// "Num_Instrumento_Legal" as the first argument the text starts "SELECT RP.NUM_INSTR_LEGAL AS
// Num_Instrumento_Legal". The arguments go in unquoted, so each must be a plain SQL identifier.
QString legislacao(const QString &numero, const QString &revogNum, const QString &revogData)
{
    return QStringLiteral("SELECT RP.NUM_INSTR_LEGAL AS %1, RP.DATA_PUBL AS Data_Publicacao, RP.FUNCAO AS Funcao, "
                          "RP.EMENTA AS Ementario, RP.TIPO AS Tipo, RP.NUM_LEGIS_REVOG AS %2, "
                          "RP.DATA_LEGIS_REVOG AS %3 FROM RPPS_LEGISLACAO RP ORDER BY RP.NUM_INSTR_LEGAL")
        .arg(numero, revogNum, revogData);
}

} // namespace

PesquisaDef pesquisaEntidades()
{
    return pesquisar(QStringLiteral("Pesquisar Entidades"), QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
}

PesquisaDef pesquisaGestorComite()
{
    return pesquisar(QStringLiteral("Pesquisar Fornecedor "),
                     QStringLiteral("SELECT CODIF AS Codigo, NOME as Nome, INSMF as Documento FROM DESFOR where CODTIP = '02' "
                                    "ORDER BY CODIF"));
}

// Reads the same rows in the same order as the committee's lookup; the title and the spelling of
// the aliases differ.
PesquisaDef pesquisaGestorConselho()
{
    return pesquisar(QStringLiteral("Pesquisar Gestor "),
                     QStringLiteral("SELECT CODIF AS CODIGO, NOME, INSMF AS DOCUMENTO FROM DESFOR where CODTIP = '02' ORDER BY CODIF"));
}

// Takes the creditors the manager lookups leave out, by the same CODTIP split as the existence
// checks, so what is picked here also passes the matching check.
PesquisaDef pesquisaFundo()
{
    return pesquisar(QStringLiteral("Pesquisar Fornecedor "),
                     QStringLiteral("SELECT CODIF AS CODIGO, NOME, INSMF AS DOCUMENTO FROM DESFOR where CODTIP <> '02' ORDER BY CODIF"));
}

PesquisaDef pesquisaConta()
{
    return pesquisar(QStringLiteral("Pesquisar Contas Bancárias"),
                     QStringLiteral("SELECT CONTA, BANCO, AGENCIA, CONTAC FROM DESCON ORDER BY CONTA "));
}

PesquisaDef pesquisaInstrLegal()
{
    return pesquisar(QStringLiteral("Pesquisar Instruções Legais"),
                     legislacao(QStringLiteral("Numero_Inst_Legal"), QStringLiteral("Num_Legislacao_Revog"),
                                QStringLiteral("Data_Legislacao_Revog")));
}

PesquisaDef pesquisaInstrLegalExtincao()
{
    // Works on its own copy, so the new title does not reach the lookup it starts from, while a
    // change to that query reaches both.
    PesquisaDef d = pesquisaInstrLegal();
    d.titulo = QStringLiteral("Pesquisar Instruções Legais de Extinção");
    return d;
}

PesquisaDef pesquisaInstrLegalMembro()
{
    return pesquisar(QStringLiteral("Pesquisar Instruções Legais"),
                     legislacao(QStringLiteral("Numero_Inst_Legal"), QStringLiteral("Numero_Legis_Revog"),
                                QStringLiteral("Data_Legis_Revog")));
}

PesquisaDef pesquisaInstrLegalConselho()
{
    return pesquisar(QStringLiteral("Pesquisar Instr. Legal"),
                     legislacao(QStringLiteral("Num_Instrumento_Legal"), QStringLiteral("NUM_LEGIS_REVOG"),
                                QStringLiteral("DATA_LEGIS_REVOG")));
}

PesquisaDef pesquisaInstrLegalExtincaoConselho()
{
    PesquisaDef d = pesquisaInstrLegalConselho();
    d.titulo = QStringLiteral("Pesquisar Instruções Legais de Extinção");
    return d;
}

PesquisaDef pesquisaComites()
{
    // ORDER BY 1 sorts by the first selected column, COD_COMITE; putting another column in front
    // would change the order.
    return pesquisar(QStringLiteral("Pesquisar Comitês - Pesquisa por CPF Gestor"),
                     QStringLiteral("SELECT CO.COD_COMITE AS Codigo_Comite, CO.ENTIDADE AS Entidade, CO.DATA_CRIACAO AS Data_Criacao, "
                                    "CO.CPF_GESTOR AS CPF_Gestor, CO.NUM_INSTR_LEGAL AS Numero_Instrumento_Legal, "
                                    "CO.NUM_INSTR_LEGAL_EXTINCAO AS Numero_Inst_Legal_Extincao, CO.DATA_EXTINCAO AS Data_Extincao, "
                                    "CO.DATA_REF AS Data_Referencia FROM RPPS_COMITE CO ORDER BY 1"));
}

PesquisaDef pesquisaConselhos()
{
    // With SELECT * the columns offered follow the table itself, under their stored names.
    return pesquisar(QStringLiteral("Pesquisar Conselhos"), QStringLiteral("SELECT * FROM RPPS_CONSELHO ORDER BY COD_CONSELHO"));
}

} // namespace registrations::rpps
