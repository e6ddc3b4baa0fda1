#pragma once

// Pieces the expense-document records share. Aliases: DP the commitment, DD
// its budget item, E/TE the item's entity, U a unit, TG a manager, VL a
// liquidation, N an invoice, DS a sub-commitment, OP a payment order, RP a
// payment apportionment, D its account, EX an extra-budget account. The unit
// of an item and the resource source are the procurement and balance
// records' own pieces; the manager join, the cash test and the account number
// live in sql_pieces.h.
#include "bal_shapes.h"
#include "lco_shapes.h"
#include "sql_pieces.h"

namespace engine::records::dcd {

// --- query pieces ------------------------------------------------------------

/// The unit of the budget item DD.
inline QString unidadeDoItem(const char *juncao) { return lco::unidadeDoItem(juncao); }

/// The managers of a location code in office on the document's date.
inline QString gestores(const char *juncao, const char *codlo, const char *data)
{
    return sql::gestoresNaData(juncao, QLatin1String(codlo), QLatin1String(data));
}

/// The liquidations (`NUMLIQ`) of the sub-commitments paid in the month,
/// once per sub-commitment and liquidation, as a derived table (`PKEMP`,
/// `NUMSUB`, `NUMLIQ`) named `alias`, without a line break; `pagoNoMes` is
/// the month's condition on the payment day M.DTPAG. Every row of a paid
/// sub-commitment counts, whatever its own payment day: the liquidation may
/// be kept on a row of its own. Only the month's sub-commitments are read
/// further: those of the whole year were all met by their commitment and
/// liquidation before the month's payments.
inline QString liquidacoesDosPagos(const QString &pagoNoMes, const char *alias)
{
    return QStringLiteral("(SELECT DISTINCT DX.PKEMP, DX.NUMSUB, DX.NUMLIQ FROM DESSUB DX\n"
                          "  INNER JOIN (SELECT DISTINCT M.PKEMP, M.NUMSUB FROM VIEWVAPAG M WHERE %1) MP\n"
                          "    ON MP.PKEMP = DX.PKEMP AND MP.NUMSUB = DX.NUMSUB) %2")
        .arg(pagoNoMes, QLatin1String(alias));
}

/// The apportionments (`RATEIO_PAGAMENTO`) of the reversals entered in the
/// month, one row per apportionment (`ID`, `PKEMP`), as a derived table RV
/// without a line break; `doMes` is the month's condition on the reversal's
/// date XR.DATAE. A reversal is a negative commitment. The month's few
/// reversals meet the apportionments before anything else: met from the
/// apportionments' side, every apportionment of the year looked up its
/// commitment, account and entity first.
inline QString rateiosDosEstornos(const QString &doMes)
{
    return QStringLiteral("(SELECT DISTINCT RR.ID, RR.PKEMP FROM RATEIO_PAGAMENTO RR\n"
                          "  INNER JOIN (SELECT DISTINCT XR.PKEMP FROM DESPES XR WHERE XR.VADEM < 0 AND %1) XR\n"
                          "    ON XR.PKEMP = RR.PKEMP) RV")
        .arg(doMes);
}

/// The manager in office (`gestoresNaData`) of every entity on every day
/// from `primeiro` to `ultimo` (date literals), as the common table
/// expressions DIAS and GD (`EMPRESA`, `DIA`, `CPF`, `NOME`; no manager:
/// null) after "WITH", without a line break at the end. Each entity and day
/// has exactly one row, so a document of an entity and a day of the period
/// meets it by an inner join: looked up for every document, the managers
/// were read again for each.
inline QString gestoresPorDia(const QString &primeiro, const QString &ultimo)
{
    return QStringLiteral("RECURSIVE DIAS AS (\n"
                          "  SELECT CAST(%1 AS DATE) AS DIA FROM RDB$DATABASE\n"
                          "  UNION ALL\n"
                          "  SELECT DIA + 1 FROM DIAS WHERE DIA < CAST(%2 AS DATE)\n"
                          "),\n"
                          "GD AS (\n"
                          "  SELECT E.EMPRESA, DIAS.DIA, TG.CPF, TG.NOME\n"
                          "  FROM TABEMPRESA E\n"
                          "  CROSS JOIN DIAS\n"
                          "  %3"
                          ")")
        .arg(primeiro, ultimo, sql::gestoresNaData("LEFT JOIN", QStringLiteral("E.CODLO_TCE"), QStringLiteral("DIAS.DIA")));
}

/// Resource source of the item: its group and the code within the group.
inline QString fonte() { return bal::fonte(QStringLiteral("DD.FONRO")); }

/// The item's project or activity: its kind (first character) and number
/// (the next three).
inline QString projetoAtividade()
{
    return QStringLiteral(
        "SUBSTRING(DD.PROJATIV FROM 1 FOR 1) AS COD_PROJ, SUBSTRING(DD.PROJATIV FROM 2 FOR 3) AS NUM_PROJ");
}

/// The expense element of a dotted category: its first nine characters
/// ("3.3.90.39"), whose digits the layouts fill on the right to eight.
inline QString elemento() { return QStringLiteral("SUBSTRING(DP.CATEC FROM 1 FOR 9)"); }

/// A personnel element (3.1...) other than the employer's contributions
/// (3.1.90.13): what a payroll is paid from.
inline QString elementoDePessoal()
{
    return QStringLiteral("SUBSTRING(DP.CATEC FROM 1 FOR 3) = '3.1' AND SUBSTRING(DP.CATEC FROM 1 FOR 9) <> '3.1.90.13'");
}

/// The commitment's payroll type, "00" when it is not a payroll.
inline QString tipoFolha() { return QStringLiteral("CAST(COALESCE(DP.TCMCE_TIPOFOLHA, '00') AS VARCHAR(2))"); }

/// The invoice's kind: the first character of its control code, "V" when
/// there is none.
inline QString tipoNota() { return QStringLiteral("COALESCE(SUBSTRING(N.CONTROLE FROM 1 FOR 1), 'V') AS TIPO_NOTA"); }

/// Invoices of the run's entities entered in the month, of a positive value
/// and with a number: the rows of NF 602 and IF 603.
inline QString notasDoMes(const RunParams &p)
{
    return sql::noMes(QStringLiteral("N.DTLAN"), p) + QStringLiteral("\n  AND DD.EXTRA = 'N'\n  AND N.VALOR > 0\n  AND E.EMPRESA IN ")
           + sql::entidades(p) + QStringLiteral("\n  AND N.NOTA <> '000000000000'");
}

/// The reversal's justification, the same text on every line.
inline QString justificativa(const char *texto)
{
    return QStringLiteral("'%1' AS \"DESC\"").arg(QLatin1String(texto));
}

// --- field blocks ------------------------------------------------------------

/// Organ, unit, date and number of the commitment: the fields after the
/// exercise in most records. `larguraUnidade` fills organ and unit (0: as
/// they come); `atributoNumero` is the number's attribute.
inline QList<FieldDef> camposEmpenho(int larguraUnidade, const char *atributoNumero)
{
    return {
        {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", larguraUnidade)},
        {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", larguraUnidade)},
        {"DtEmissNotaEmp", "tipo:n;tam:8,8", src::dateTime("DATAE", 8)},
        {"NumNotaEmp", atributoNumero, src::number("NEMPG", 8)},
    };
}

/// Bank, agency and account of a payment: bank filled to 4, agency to 6, the
/// account normalised. `atributoConta` is the account's attribute.
inline QList<FieldDef> camposConta(const char *contaColumn, const char *atributoConta)
{
    return {
        {"NumBanco", "tipo:c;tam:4,4", src::number("BANCO", 4)},
        {"NumAgencia", "tipo:c;tam:6,6", src::number("AGENCIA", 6)},
        {"NumConta", atributoConta, sql::numeroConta(contaColumn)},
    };
}

} // namespace engine::records::dcd
