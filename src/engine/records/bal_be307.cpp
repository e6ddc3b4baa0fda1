// BE 307 — ledger balance per revenue item: per managing unit, court account
// of the budget-control classes 5 and 6, revenue code and source.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// Every revenue item moved up to the month is reported; its balances are the
// sums of its entries per managing unit, account, code and source.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "WITH CTE AS (\n"
               "  SELECT E.CODAUDESP, CT.BALCO, RD.CODRE, RD.FONRO,\n"
               "       %1\n"
               "  FROM CONDIA_TCE CT\n"
               "  INNER JOIN RECDIS RD ON RD.FICHA = CT.FICHA_REC\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "  GROUP BY 1, 2, 3, 4\n"
               ")\n"
               "SELECT E.CODAUDESP, CT.BALCO, RD.CODRE, %2, COALESCE(RD.COMPFR_STN, 0) AS COMP_FONTE,\n"
               "       %3\n"
               "FROM CONDIA_TCE CT\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = CT.FICHA_REC AND CT.DB = RD.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "LEFT JOIN CTE ON CTE.CODAUDESP = E.CODAUDESP AND CTE.BALCO = CT.BALCO AND CTE.CODRE = RD.CODRE\n"
               "             AND CTE.FONRO = RD.FONRO\n"
               "WHERE E.EMPRESA IN %4\n"
               "  AND %5 <= %6\n"
               "  AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "  AND CT.FICHA_REC IS NOT NULL\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
               "ORDER BY CT.BALCO")
        .arg(bal::somasRazao(QStringLiteral("CT"), p, false), bal::fonte(QStringLiteral("RD.FONRO")),
             bal::colunasSaldo(QStringLiteral("CTE.SALDO_INICIAL"), QStringLiteral("CTE.DEBIT"),
                               QStringLiteral("CTE.CREDI"), QStringLiteral("CTE.SALDO_FINAL")),
             sql::entidades(p), bal::mesLancamento(QStringLiteral("CT")), sql::refMes(p));
}

const RecordLayout &BALBE307()
{
    // Account and revenue code are filled with zeros on the left here.
    static const RecordLayout layout{
        LineLayout("BAL", "BE", "307", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodConta", "tipo:c;tam:15,15", src::number("BALCO", 15)},
                       {"CodNatReceitOrc", "tipo:c;tam:15,15", src::number("CODRE", 15)},
                   } + bal::camposFonte(false)
                       + QList<FieldDef>{{"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()}} + bal::camposSaldo(),
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodNatReceitOrc,CodGrupFont,CodEspecFont,"
                   "CodComplemFont,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
