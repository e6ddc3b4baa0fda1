// BE 307 — ledger balance per revenue item: per managing unit, court account
// of the budget-control classes 5 and 6, revenue code and source.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// Every revenue item moved up to the month is reported; its balances are the
// sums of its entries per managing unit, account, code and source, each entry
// meeting the item of its own database (an item number is repeated under
// every database of a consolidated year, and met loose each entry counted
// once per database). The entries are read once, summed per item and account
// before they meet their item, so that each sum meets it once rather than
// each entry; the key's balances, over the items of every entity, are summed
// by a window over its items' rows, and the lines are the keys of the run's
// entities. A key with an empty part has no balances.
static QString sql(const RunParams &p)
{
    const QString ateOMes = bal::mesDoLancamento(QStringLiteral("CT"), p).ateOFim;
    const QString chaveVazia =
        QStringLiteral("I.CODAUDESP IS NULL OR I.CODRE IS NULL OR I.FONRO IS NULL");
    const auto saldo = [&](const char *column) {
        return QStringLiteral("IIF(%1, NULL, I.%2)").arg(chaveVazia, QLatin1String(column));
    };
    QStringList somasDaChave;
    for (const char *c : {"SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL"})
        somasDaChave << QStringLiteral("SUM(I.%1) OVER (PARTITION BY I.CODAUDESP, I.BALCO, I.CODRE, I.FONRO) AS %1")
                            .arg(QLatin1String(c));
    return QStringLiteral(
               "WITH SOMAS AS (\n"
               "  SELECT CT.FICHA_REC, CT.DB, CT.BALCO,\n"
               "       %1\n"
               "  FROM CONDIA_TCE CT\n"
               "  WHERE %2\n"
               "    AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "    AND CT.FICHA_REC IS NOT NULL\n"
               "  GROUP BY 1, 2, 3\n"
               "),\n"
               "ITENS AS (\n"
               "  SELECT E.CODAUDESP, S.BALCO, RD.CODRE, RD.FONRO, COALESCE(RD.COMPFR_STN, 0) AS COMP_FONTE,\n"
               "         MAX(IIF(E.EMPRESA IN %3, 1, 0)) AS DA_CORRIDA,\n"
               "         SUM(S.SALDO_INICIAL) AS SALDO_INICIAL, SUM(S.DEBIT) AS DEBIT, SUM(S.CREDI) AS CREDI,\n"
               "         SUM(S.SALDO_FINAL) AS SALDO_FINAL\n"
               "  FROM SOMAS S\n"
               "  INNER JOIN RECDIS RD ON RD.FICHA = S.FICHA_REC AND RD.DB = S.DB\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "  GROUP BY 1, 2, 3, 4, 5\n"
               "),\n"
               "CHAVES AS (\n"
               "  SELECT I.CODAUDESP, I.BALCO, I.CODRE, I.FONRO, I.COMP_FONTE, I.DA_CORRIDA,\n"
               "         %6\n"
               "  FROM ITENS I\n"
               ")\n"
               "SELECT I.CODAUDESP, I.BALCO, I.CODRE, %4, I.COMP_FONTE,\n"
               "       %5\n"
               "FROM CHAVES I\n"
               "WHERE I.DA_CORRIDA = 1\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
               "ORDER BY I.BALCO")
        .arg(bal::somasRazao(QStringLiteral("CT"), p, false), ateOMes, sql::entidades(p),
             bal::fonte(QStringLiteral("I.FONRO")),
             bal::colunasSaldo(saldo("SALDO_INICIAL"), saldo("DEBIT"), saldo("CREDI"), saldo("SALDO_FINAL")),
             somasDaChave.join(QStringLiteral(",\n         ")));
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
