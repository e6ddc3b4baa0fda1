// XE 615 — reversals of extra-budget expenses entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// A reversal is a negative commitment of an extra-budget item with its
// apportionment; the document is always a cheque, with its check digit. The
// responsible person is a manager of the entity that holds the account. The
// item and its extra-budget account are those of the commitment's database.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO, D.BANCO, D.AGENCIA, D.CONTAC, RP.CHEQN,\n"
               "       '1' AS TIPO_CHEQUE, RP.DTLAN, TG.NOME, DP.PRODU\n"
               "FROM %5\n"
               "INNER JOIN RATEIO_PAGAMENTO RP ON RP.ID = RV.ID\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = RV.PKEMP\n"
               "INNER JOIN DESCON D ON D.CONTA = RP.CONTA\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN EXTRA EX ON EX.EXTRA = DD.FICHA AND EX.DB = DD.DB\n"
               "%1"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA\n"
               "%2"
               "WHERE DD.EXTRA = 'S'\n"
               "  AND DP.VADEM < 0\n"
               "  AND E.EMPRESA IN %3\n"
               "  AND %4")
        .arg(dcd::unidadeDoItem("INNER JOIN"), dcd::gestores("LEFT JOIN", "E.CODLO_TCE", "DP.DATAE"),
             sql::entidades(p), sql::noMes(QStringLiteral("DP.DATAE"), p),
             dcd::rateiosDosEstornos(sql::noMes(QStringLiteral("XR.DATAE"), p)));
}

const RecordLayout &DCDXE615()
{
    static const RecordLayout layout{
        LineLayout("DCD", "XE", "615", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                       {"CodContaExtra", "tipo:c;tam:9,9", src::number("BALCO_TIPO")},
                   }
                       // The account is zero-filled like every other account
                       // number: filled with blanks, export trimmed it short.
                       + dcd::camposConta("CONTAC", "tipo:c;tam:10,10")
                       + QList<FieldDef>{
                           {"NumChequeDocBancario", "tipo:c;tam:1,20", src::cheque("CHEQN", "TIPO_CHEQUE")},
                           {"DtEstornDespExtra", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"NomeRespEstorn", "tipo:c;tam:1,40", src::string("NOME")},
                           {"JustifEstornDespExtra", "tipo:c;tam:1,255", src::string("PRODU")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumBanco,NumAgencia,NumConta,"
                   "NumChequeDocBancario,DtEstornDespExtra,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
