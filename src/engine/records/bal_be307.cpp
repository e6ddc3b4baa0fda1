// BE 307 — ledger balance per revenue item: per managing unit, court account
// of the budget-control classes 5 and 6, revenue code and source.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// Every revenue item moved up to the month is reported; its balances are the
// sums of its entries per managing unit, account, code and source, each entry
// meeting the item of its own database (an item number is repeated under
// every database of a consolidated year, and met loose each entry counted
// once per database). Both sides are reduced to one row per key before they
// meet, so each is read once: a balance joined to every entry row was summed
// again for each of them. A key with an empty part has no balances, as it
// meets no sum.
static QString sql(const RunParams &p)
{
    const QString ateOMes = bal::mesLancamento(QStringLiteral("CT")) + QStringLiteral(" <= ") + sql::refMes(p);
    const QString chaveVazia =
        QStringLiteral("I.CODAUDESP IS NULL OR I.CODRE IS NULL OR I.FONRO IS NULL");
    const auto saldo = [&](const char *column) {
        return QStringLiteral("IIF(%1, NULL, S.%2)").arg(chaveVazia, QLatin1String(column));
    };
    return QStringLiteral(
               "WITH SOMAS AS (\n"
               "  SELECT E.CODAUDESP, CT.BALCO, RD.CODRE, RD.FONRO,\n"
               "       %1\n"
               "  FROM CONDIA_TCE CT\n"
               "  INNER JOIN RECDIS RD ON RD.FICHA = CT.FICHA_REC AND RD.DB = CT.DB\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "  WHERE %2\n"
               "    AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "  GROUP BY 1, 2, 3, 4\n"
               "),\n"
               "ITENS AS (\n"
               "  SELECT E.CODAUDESP, CT.BALCO, RD.CODRE, RD.FONRO, COALESCE(RD.COMPFR_STN, 0) AS COMP_FONTE\n"
               "  FROM CONDIA_TCE CT\n"
               "  INNER JOIN RECDIS RD ON RD.FICHA = CT.FICHA_REC AND CT.DB = RD.DB\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "  WHERE E.EMPRESA IN %3\n"
               "    AND %2\n"
               "    AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "    AND CT.FICHA_REC IS NOT NULL\n"
               "  GROUP BY 1, 2, 3, 4, 5\n"
               ")\n"
               "SELECT I.CODAUDESP, I.BALCO, I.CODRE, %4, I.COMP_FONTE,\n"
               "       %5\n"
               "FROM ITENS I\n"
               "INNER JOIN SOMAS S ON S.CODAUDESP IS NOT DISTINCT FROM I.CODAUDESP AND S.BALCO = I.BALCO\n"
               "                  AND S.CODRE IS NOT DISTINCT FROM I.CODRE AND S.FONRO IS NOT DISTINCT FROM I.FONRO\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
               "ORDER BY I.BALCO")
        .arg(bal::somasRazao(QStringLiteral("CT"), p, false), ateOMes, sql::entidades(p),
             bal::fonte(QStringLiteral("I.FONRO")),
             bal::colunasSaldo(saldo("SALDO_INICIAL"), saldo("DEBIT"), saldo("CREDI"), saldo("SALDO_FINAL")));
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
