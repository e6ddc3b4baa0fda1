#pragma once

// Query pieces the procurement records share. Aliases: CL the process, E its
// entity, PM whether it had a commitment in the month, MLA/ML its modality,
// TG a manager, DD a budget item and U its unit, DF a supplier.
#include "sql_pieces.h"

namespace engine::records::lco {

/// The process number: year, number and the modality's abbreviation.
inline QString numeroProcesso() { return QStringLiteral("(CL.ANO || CL.NUMERO || ML.SIGLAMOD)"); }

/// The commitments DP that meet `condicao`, read only when `primeiro` (a
/// "SELECT FIRST 1" of what they are to meet) finds a row: they have no
/// index on their date, process or contract, and most months publish or
/// send nothing, so a month without any skips the reading altogether. The
/// guard G is the outer side of a left join, so that it is read first; when
/// no commitment meets `condicao` its one empty row meets nothing further.
/// A "FROM" item ending in a line break.
inline QString despesasSeHouver(const QString &primeiro, const QString &condicao)
{
    return QStringLiteral("(%1) G\nLEFT JOIN DESPES DP ON %2\n").arg(primeiro, condicao);
}

/// Whether each process (every row of `CADLIC`, by `PK_CADLIC`) had one of
/// the commitments `despesas` (a "FROM" item naming them DP, ending in a line
/// break) that meet `condicao` (none: all of them), as the derived table PM
/// (`PK_CADLIC`, `EMPENHO_NO_MES` 1 or 0), without a line break. It is found
/// once for all processes and met by the process's key: the commitments have
/// no index on their process, and looking them up per process read them all
/// again for each.
inline QString empenhoNoMes(const QString &despesas, const QString &condicao = {})
{
    return QStringLiteral("(\n"
                          "  SELECT K.PK_CADLIC, MAX(K.NO_MES) AS EMPENHO_NO_MES\n"
                          "  FROM (\n"
                          "    SELECT L.PK_CADLIC, 0 AS NO_MES FROM CADLIC L\n"
                          "    UNION ALL\n"
                          "    SELECT CLIC.FK_CADLIC, 1\n"
                          "    FROM %1"
                          "    INNER JOIN CADLICITACAO CLIC ON CLIC.PK_CADLICITACAO = DP.FK_CADLICITACAO\n"
                          "%2"
                          "  ) K\n"
                          "  GROUP BY 1\n"
                          ") PM")
        .arg(despesas, condicao.isEmpty() ? QString() : QStringLiteral("    WHERE %1\n").arg(condicao));
}

/// The processes of the run's entities sent in the month that were
/// homologated in it or had a commitment in it, realised in the run's year or
/// later: "SELECT DISTINCT <colunas> FROM" them, with `juntar` (joins ending
/// in a line break) added after the shared ones. The month's commitments are
/// read only when a process of the run's entities was sent in the month.
inline QString processos(const RunParams &p, const QString &colunas, const QString &juntar = {})
{
    return QStringLiteral("SELECT DISTINCT %1\n"
                          "FROM CADLIC CL\n"
                          "INNER JOIN TABEMPRESA E ON E.EMPRESA = CL.EMPRESA\n"
                          "INNER JOIN %5 ON PM.PK_CADLIC = CL.PK_CADLIC\n"
                          "LEFT JOIN MODLICANO MLA ON MLA.CODMOD = CL.CODMOD AND MLA.ANOMOD = CL.ANOMOD "
                          "AND MLA.EMPRESA = CL.EMPRESA\n"
                          "LEFT JOIN MODLIC ML ON ML.CODMOD = MLA.CODMOD\n"
                          "%2"
                          "WHERE E.EMPRESA IN %3\n"
                          "  AND (%4 OR PM.EMPENHO_NO_MES = 1)\n"
                          "  AND %6\n"
                          "  AND EXTRACT(YEAR FROM CL.DATAE) >= %7")
        .arg(colunas, juntar, sql::entidades(p), sql::noMes(QStringLiteral("CL.DTHOM"), p),
             empenhoNoMes(despesasSeHouver(QStringLiteral("SELECT FIRST 1 X.PK_CADLIC FROM CADLIC X WHERE X.EMPRESA IN ")
                                               + sql::entidades(p) + QStringLiteral(" AND ")
                                               + sql::noMes(QStringLiteral("X.DTENV"), p),
                                           sql::noMes(QStringLiteral("DP.DATAE"), p))),
             sql::noMes(QStringLiteral("CL.DTENV"), p), sql::ano(p));
}

/// The commitments DP meeting `condicao`, read only when a contract was
/// published in the month.
inline QString despesasDosContratosDoMes(const RunParams &p, const QString &condicao)
{
    return despesasSeHouver(QStringLiteral("SELECT FIRST 1 X.PK_CONTRATOS FROM CONTRATOS X WHERE ")
                                + sql::noMes(QStringLiteral("X.DTPUBL"), p),
                            condicao);
}

/// The columns every process record starts with.
inline QString colunasProcesso() { return QStringLiteral("CL.DTENV, ") + numeroProcesso() + QStringLiteral(" AS NUM_PROC"); }

/// The managers (office 02 or 03) of a location code in office on the
/// record's own date: a location that changed hands gives the manager of
/// that day, not a row per manager.
inline QString gestores(const char *juncao, const char *codlo, const char *data)
{
    return sql::gestoresNaData(juncao, QLatin1String(codlo), QLatin1String(data));
}

/// The unit of the budget item DD.
inline QString unidadeDoItem(const char *juncao)
{
    return QLatin1String(juncao)
           + QStringLiteral(" TABUNIDADE U ON U.PODER = DD.PODER AND U.ORGAO = DD.ORGAO AND U.UNIDADE = DD.UNIDADE\n");
}

/// The process commission's members and the commission itself.
inline QString comissao()
{
    return QStringLiteral("INNER JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC\n"
                          "INNER JOIN COMISSAO COM ON COM.PK_COMISSAO = LC.FK_COMISSAO\n");
}

/// The president (LC) of the process CL and their commission (COM), as left
/// joins ending in a line break: of the presidents linked to the process,
/// the first in the order of the commissions and, within one, of their
/// members (their CPF), so that a commission with two presidents never
/// writes the process twice.
inline QString presidenteDoProcesso()
{
    return QStringLiteral(
        "LEFT JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC AND LC.CARGO = 'Presidente'\n"
        "  AND NOT EXISTS (SELECT 1 FROM LICITCOMISS LCA\n"
        "                  WHERE LCA.FK_CADLIC = LC.FK_CADLIC AND LCA.CARGO = 'Presidente'\n"
        "                    AND (LCA.FK_COMISSAO < LC.FK_COMISSAO\n"
        "                         OR (LCA.FK_COMISSAO = LC.FK_COMISSAO AND LCA.CPF < LC.CPF)))\n"
        "LEFT JOIN COMISSAO COM ON COM.PK_COMISSAO = LC.FK_COMISSAO\n");
}

/// The supplier's document kind by the length of the formatted document:
/// 18 (CNPJ) 1, 14 (CPF) 2, anything else empty.
inline QString tipoIdentificacao()
{
    return QStringLiteral("IIF(CHAR_LENGTH(DF.INSMF) = 18, '1', IIF(CHAR_LENGTH(DF.INSMF) = 14, '2', '')) AS TIPO_IDENT");
}

/// The supplier's document kind, document, name and address.
inline QString colunasFornecedor()
{
    return tipoIdentificacao() + QStringLiteral(", DF.INSMF, DF.NOME, DF.ENDER, DF.TELEF, DF.CEP, DF.CEPCI, DF.UF");
}

} // namespace engine::records::lco
