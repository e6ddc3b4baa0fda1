// XC 107 — extra-budget accounts with their opening balance.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// Each account's opening balance counts once: the expense and revenue items
// it must have are tested with EXISTS, so an account with several of them is
// not summed several times.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT EX.BALCO_TIPO, TBS.DESCRICAO, SUM(EX.SALDO_INICIAL) AS SALDO_INICIAL\n"
               "FROM EXTRA EX\n"
               "LEFT JOIN KALDE_BALCO_SIM TBS ON TBS.BALCO = EX.BALCO_TIPO\n"
               "WHERE EX.EMPRESA IN %1\n"
               "  AND EXISTS (SELECT 1 FROM DESDIS DD WHERE DD.FK_EXTRA = EX.PK_EXTRA AND DD.EMPRESA = EX.EMPRESA)\n"
               "  AND EXISTS (SELECT 1 FROM RECDIS RD WHERE RD.FK_EXTRA = EX.PK_EXTRA AND RD.EMPRESA = EX.EMPRESA)\n"
               "GROUP BY EX.BALCO_TIPO, TBS.DESCRICAO")
        .arg(sql::entidades(p));
}

const RecordLayout &BASXC107()
{
    static const RecordLayout layout{
        LineLayout("BAS", "XC", "107", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodContaExtra", "tipo:n;tam:9,9", src::number("BALCO_TIPO")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"DescContaExtra", "tipo:c;tam:1,60", src::string("DESCRICAO")},
                       {"SituPatriSaldoIni", "tipo:d;tam:4,13", src::decimal("SALDO_INICIAL", 2)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodContaExtra,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
