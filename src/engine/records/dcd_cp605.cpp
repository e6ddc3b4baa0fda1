// CP 605 — cheques and bank documents of the payment notes: the month's
// payment apportionments to bank accounts.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// Organ and unit are the budget item's. Only an extra-budget item takes them
// from its extra-budget account (whose code is the item's number): joining
// that account for every item dropped the ordinary budget payments, or gave
// them the unit of an unrelated account that happened to share the number.
// Item and account are the commitment's database's: an item number repeated
// under another database would count the cheque again.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, RP.NUMSUB, RP.ORDPG, D.BANCO, D.AGENCIA, D.CONTAC,\n"
               "       RP.ORDPGSEQ, RP.DTLAN, '2' AS TIPO_CHEQ_DOC, SUM(RP.VALOR) AS VALOR\n"
               "FROM RATEIO_PAGAMENTO RP\n"
               "INNER JOIN DESCON D ON D.CONTA = RP.CONTA\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = RP.PKEMP\n"
               "INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "LEFT JOIN EXTRA EX ON EX.EXTRA = DP.FICHA AND EX.DB = DP.DB AND DD.EXTRA = 'S'\n"
               "INNER JOIN TABUNIDADE U ON U.PODER = IIF(DD.EXTRA = 'S', EX.PODER_EX, DD.PODER)\n"
               "                       AND U.ORGAO = IIF(DD.EXTRA = 'S', EX.ORGAO_EX, DD.ORGAO)\n"
               "                       AND U.UNIDADE = IIF(DD.EXTRA = 'S', EX.UNIDADE_EX, DD.UNIDADE)\n"
               "WHERE %1\n"
               "  AND E.EMPRESA IN %2\n"
               "  AND (DD.EXTRA = 'N' OR (DD.EXTRA = 'S' AND DD.BALCO LIKE '3211%'))\n"
               "  AND DP.VADEM > 0\n"
               "  AND D.BANCO <> '000'\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12")
        .arg(sql::noMes(QStringLiteral("RP.DTLAN"), p), sql::entidades(p));
}

const RecordLayout &DCDCP605()
{
    static const RecordLayout layout{
        LineLayout("DCD", "CP", "605", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(2, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"NumNotaPag", "tipo:c;tam:1,8", src::number("ORDPG", 8)},
                       }
                       + dcd::camposConta("CONTAC", "tipo:c;tam:0,10")
                       + QList<FieldDef>{
                           // Every document is of type 2, numbered by its sequence.
                           {"NumChequeDocBanc", "tipo:c;tam:1,20", src::number("ORDPGSEQ", 20)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"DtEmissCheque", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                           {"ValCheque", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                           {"TipoChequeDocBanc", "tipo:n;tam:1,1", src::number("TIPO_CHEQ_DOC")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,NumSubEmp,NumNotaPag,NumBanco,"
                   "NumAgencia,NumConta,NumChequeDocBanc,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
