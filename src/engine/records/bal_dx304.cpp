// DX 304 — extra-budget expense balance: per budget unit and court account,
// what was paid out of the extra-budget accounts in the month and up to it.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// The payments are the apportionments of the commitments on extra-budget
// items (codes beginning with 9); annulments are always zero. The account
// and the item are those of the commitment's database: a consolidated year
// repeats an item number under every database.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO,\n"
               "       CAST(SUM(0) AS DOUBLE PRECISION) AS MES_ANUL,\n"
               "       CAST(SUM(0) AS DOUBLE PRECISION) AS ANTERIOR_ANUL,\n"
               "       CAST(SUM(%1) AS DOUBLE PRECISION) AS MES_PAG,\n"
               "       CAST(SUM(RT.VALOR) AS DOUBLE PRECISION) AS ANTERIOR_PAG\n"
               "FROM DESPES DP\n"
               "INNER JOIN RATEIO_PAGAMENTO RT ON RT.PKEMP = DP.PKEMP\n"
               "INNER JOIN EXTRA EX ON EX.EXTRA = DP.FICHA AND EX.DB = DP.DB\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN TABUNIDADE U ON U.PODER = EX.PODER_EX AND U.ORGAO = EX.ORGAO_EX AND U.UNIDADE = EX.UNIDADE_EX\n"
               "WHERE DD.EXTRA = 'S'\n"
               "  AND EX.EXTRA LIKE '9%'\n"
               "  AND E.EMPRESA IN %2\n"
               "  AND %3\n"
               "GROUP BY 1, 2, 3")
        .arg(bal::doMes(QStringLiteral("RT.DTLAN"), QStringLiteral("RT.VALOR"), p), sql::entidades(p),
             sql::ateOMes(QStringLiteral("RT.DTLAN"), p));
}

const RecordLayout &BALDX304()
{
    static const RecordLayout layout{
        LineLayout("BAL", "DX", "304", BaseFields::TipoDocMuniCodExercOrc,
                   bal::camposExtraOrcamentario(0, "MES_PAG", "ANTERIOR_PAG"),
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
