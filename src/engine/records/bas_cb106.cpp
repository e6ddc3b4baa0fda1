// CB 106 — bank accounts opened in the month.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// The opening is a time stamp: an account opened during the month's last day
// is of the month. The line takes its day only: read as a date, it asks no
// time-zone conversion of each row, and its time of day never kept two rows
// apart nor ordered them (the account, before it, is the table's key).
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, D.BANCO, D.AGENCIA, D.CONTA, CAST(D.DTLAN AS DATE) AS DTLAN,\n"
               "       D.SALDOINICIAL,\n"
               "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', '1', '2') AS TIPO,\n"
               "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', CAST(D.COD_RELACIONAMENTO_TCE AS VARCHAR(11)), '') AS FUNC_GOV,\n"
               "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3121', D.RECUR, '') AS DESCRICAO\n"
               "FROM TABUNIDADE U\n"
               "INNER JOIN DESCON D ON D.PODERCC = U.PODER AND D.ORGAOCC = U.ORGAO AND D.UNIDADECC = U.UNIDADE\n"
               "                   AND D.DB = U.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
               "WHERE E.EMPRESA IN %1\n"
               "  AND %2")
        .arg(sql::entidades(p), sql::instanteNoMes(QStringLiteral("D.DTLAN"), p));
}

const RecordLayout &BASCB106()
{
    static const RecordLayout layout{
        LineLayout("BAS", "CB", "106", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:1,4", src::number("UNIDADE")},
                       {"NumBanco", "tipo:c;tam:4,4", src::number("BANCO", 4)},
                       {"NumAgencia", "tipo:c;tam:6,6", src::number("AGENCIA", 6)},
                       {"NumConta", "tipo:c;tam:10,10", src::limpo("CONTA", "0123456789X", 10, '0')},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"DtAbertConta", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                       {"SaldoAbert", "tipo:d;tam:4,13", src::decimal("SALDOINICIAL", 2)},
                       {"TipoConta", "tipo:n;tam:1,1", src::number("TIPO")},
                       {"FuncGov", "tipo:c;tam:0,2", src::string("FUNC_GOV")},
                       {"DescObjVinc", "tipo:c;tam:0,255", src::string("DESCRICAO")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,NumBanco,NumAgencia,NumConta,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
