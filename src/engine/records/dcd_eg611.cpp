// EG 611 — payment reversals entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// A reversal is a negative sub-commitment paid by an order that annuls
// another (ORDPG_ANULA); the line names the annulled order by its sequence.
// The month's reversals meet their order items before anything else: the
// year's order items are many and the reversals few, and each item met the
// commitment, its item and the entity before the reversals thinned them.
// The two are hashed ("+ 0" keeps the sub-commitments' index out of the
// join): through the index, each of the year's order items looked its
// sub-commitment up again, month after month.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, DS.NUMSUB, OP_ANUL.ORDPGSEQ, DS.DTPAG, TG.NOME,\n"
               "       %1\n"
               "FROM (SELECT DISTINCT DSR.PKEMP, DSR.NUMSUB, DSR.DATAE, DSR.DTPAG, SB.FK_ORDPAG\n"
               "      FROM DESSUB DSR\n"
               "      INNER JOIN SUBORD SB ON SB.PKEMP = DSR.PKEMP + 0 AND SB.NUMSUB = DSR.NUMSUB + 0\n"
               "      WHERE %4\n"
               "        AND DSR.VADEM < 0) DS\n"
               "INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = DS.FK_ORDPAG\n"
               "INNER JOIN ORDPAG OP_ANUL ON OP_ANUL.ORDPG = OP.ORDPG_ANULA\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = DS.PKEMP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "%2"
               "%3"
               "WHERE DD.EXTRA = 'N'\n"
               "  AND E.EMPRESA IN %5")
        .arg(dcd::justificativa("ESTORNO DE PAGAMENTO"), dcd::unidadeDoItem("LEFT JOIN"),
             dcd::gestores("LEFT JOIN", "E.CODLO_TCE", "DS.DATAE"), sql::noMes(QStringLiteral("DSR.DATAE"), p),
             sql::entidades(p));
}

const RecordLayout &DCDEG611()
{
    static const RecordLayout layout{
        LineLayout("DCD", "EG", "611", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"NumNotaPagEstorn", "tipo:c;tam:1,8", src::number("ORDPGSEQ", 8)},
                           {"DtEstornPag", "tipo:n;tam:8,8", src::dateTime("DTPAG", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"NomeAssessorRespEstornPag", "tipo:c;tam:1,40", src::string("NOME")},
                           {"JustifEstornLiq", "tipo:c;tam:1,255", src::string("DESC")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,NumSubEmp,NumNotaPagEstorn,"
                   "DtEstornPag,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
