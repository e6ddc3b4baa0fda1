// BA 308 — ledger balance per expense item: per managing unit, court account
// of the budget-control classes 5 and 6 and expense item, for the accounts
// moved in the month.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

static QString sql(const RunParams &p)
{
    // The balances of an item's account are the sums of its entries per
    // managing unit, account, economic category (its first 9 characters) and
    // item.
    const QString cte =
        QStringLiteral("WITH CTE AS (\n"
                       "  SELECT E.CODAUDESP, CTX.BALCO, SUBSTRING(CTX.CDCATEC FROM 1 FOR 9) AS CATEC, DDX.FICHA, DDX.DB,\n"
                       "       %1\n"
                       "  FROM CONDIA_TCE CTX\n"
                       "  INNER JOIN DESDIS DDX ON DDX.FICHA = CTX.FICHA_DES AND DDX.DB = CTX.DB\n"
                       "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DDX.EMPRESA\n"
                       "  GROUP BY 1, 2, 3, 4, 5\n"
                       ")\n")
            .arg(bal::somasRazao(QStringLiteral("CTX"), p, false));

    // The exercise a payable was carried over from: a commitment of an
    // earlier year on the item's source and location, 0 when there is none.
    return cte
         + QStringLiteral(
               "SELECT DISTINCT E.CODAUDESP, CT.BALCO, %1, DD.EMAED,\n"
               "       SUBSTRING(CT.CDCATEC FROM 1 FOR 9) AS CATEC, %2, COALESCE(DD.COMPFR_STN, 0) AS COMP_FONTE,\n"
               "       %3,\n"
               "       COALESCE((SELECT FIRST 1 DP.ANO_RESTO FROM DESPES DP\n"
               "                 WHERE DP.FONRO = DD.FONRO AND DP.CODLO_ANT = DD.CODLO), 0) AS ANO_RESTO\n"
               "FROM CONDIA_TCE CT\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = CT.FICHA_DES AND CT.DB = DD.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "LEFT JOIN CTE ON CTE.CODAUDESP = E.CODAUDESP AND CTE.BALCO = CT.BALCO\n"
               "             AND CTE.CATEC = SUBSTRING(CT.CDCATEC FROM 1 FOR 9) AND CTE.FICHA = DD.FICHA\n"
               "             AND CTE.DB = DD.DB\n"
               "WHERE E.EMPRESA IN %4\n"
               "  AND %5 = %6\n"
               "  AND (CT.BALCO LIKE '5%' OR CT.BALCO LIKE '6%')\n"
               "  AND CT.IE < 33\n"
               "  AND CT.FICHA_DES IS NOT NULL\n"
               "ORDER BY 1, 2")
               .arg(bal::programa(QStringLiteral("DD")), bal::fonte(QStringLiteral("DD.FONRO")),
                    bal::colunasSaldo(QStringLiteral("CTE.SALDO_INICIAL"), QStringLiteral("CTE.DEBIT"),
                                      QStringLiteral("CTE.CREDI"), QStringLiteral("CTE.SALDO_FINAL")),
                    sql::entidades(p), bal::mesLancamento(QStringLiteral("CT")), sql::refMes(p));
}

const RecordLayout &BALBA308()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BA", "308", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodConta", "tipo:c;tam:15,15", src::numberDireita("BALCO", 15)},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"CodFunc", "tipo:c;tam:2,2", src::number("FUNCAO", 2)},
                       {"CodSubFunc", "tipo:c;tam:3,3", src::number("SUBFUNCAO", 3)},
                       {"CodProg", "tipo:c;tam:4,4", src::number("PROGRAMA", 4)},
                       {"CodProjAtiv", "tipo:c;tam:1,1", src::number("COD_PROJ", 1)},
                       {"NumProjAtiv", "tipo:c;tam:3,3", src::number("NUM_PROJ", 3)},
                       {"NumSubProjAtiv", "tipo:c;tam:4,4", src::number("ACAO", 4)},
                       {"CodNatReceitOrc", "tipo:c;tam:8,8", src::numberDireita("CATEC", 8)},
                   } + bal::camposFonte(true)
                       + QList<FieldDef>{{"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()}} + bal::camposSaldo()
                       + QList<FieldDef>{{"ExercOrcRestos", "tipo:n;tam:1,6", src::number("ANO_RESTO")}},
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodOrg,CodUnidOrc,CodFunc,CodSubFunc,CodProg,"
                   "CodProjAtiv,NumProjAtiv,NumSubProjAtiv,CodNatReceitOrc,CodGrupFont,CodEspecFont,CodComplemFont,"
                   "DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
