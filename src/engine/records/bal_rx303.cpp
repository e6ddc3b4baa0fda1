// RX 303 — extra-budget revenue balance: per budget unit and court account,
// what the extra-budget items collected in the month and up to it.
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// Only positive entries count; annulments are always zero. Accounts kept in
// the ledger under "3237" stay out. Item, expense item and account are met
// in the entry's database: a consolidated year repeats an item number under
// every database, and met loose each entry counted once per database.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO,\n"
               "       CAST(SUM(0) AS DOUBLE PRECISION) AS MES_ANUL,\n"
               "       CAST(SUM(0) AS DOUBLE PRECISION) AS ANTERIOR_ANUL,\n"
               "       CAST(SUM(%1) AS DOUBLE PRECISION) AS MES_ARREC,\n"
               "       CAST(SUM(REC.VAREC) AS DOUBLE PRECISION) AS ANTERIOR_ARREC\n"
               "FROM RECEIT REC\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA AND RD.DB = REC.DB\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = RD.FICHA AND DD.DB = RD.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "LEFT JOIN EXTRA EX ON EX.EXTRA = RD.FICHA_EXTRA AND EX.DB = RD.DB\n"
               "LEFT JOIN TABUNIDADE U ON U.PODER = EX.PODER_EX AND U.ORGAO = EX.ORGAO_EX AND U.UNIDADE = EX.UNIDADE_EX\n"
               "WHERE RD.EXTRA = 'S'\n"
               "  AND %2\n"
               "  AND E.EMPRESA IN %3\n"
               "  AND RD.BALCO NOT LIKE '3237%'\n"
               "  AND COALESCE(REC.VAREC, 0) > 0\n"
               "GROUP BY 1, 2, 3")
        .arg(bal::doMes(QStringLiteral("REC.DTLAN"), QStringLiteral("REC.VAREC"), p),
             sql::ateOMes(QStringLiteral("REC.DTLAN"), p), sql::entidades(p));
}

const RecordLayout &BALRX303()
{
    static const RecordLayout layout{
        LineLayout("BAL", "RX", "303", BaseFields::TipoDocMuniCodExercOrc,
                   bal::camposExtraOrcamentario(2, "MES_ARREC", "ANTERIOR_ARREC"),
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
