// PF 613 — payroll payment notes: payments in the month of payroll
// liquidations.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// The payments are the rows summed: the sub-commitment that gives the
// liquidation and the orders that pay it are met once per key (an order paid
// in several sequences has an order row for each, and a sub-commitment paid
// in sequences a row for each), and the item is the commitment's own, of its
// database. Only the month's sub-commitments are met by their liquidations.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VP.NUMSUB, SB.ORDPG, VL.TCMCE_TIPOFOLHA, VP.DTPAG,\n"
               "       SUM(VP.VAPAG) AS VAPAG\n"
               "FROM VIEWVAPAG VP\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = VP.PKEMP\n"
               "INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN %6\n"
               "  ON DS.PKEMP = VP.PKEMP AND DS.NUMSUB = VP.NUMSUB\n"
               "%1"
               "INNER JOIN VIEWLIQ VL ON VL.PKEMP = DS.PKEMP AND VL.NUMSUB = DS.NUMLIQ\n"
               "%2"
               "WHERE %3\n"
               "  AND E.EMPRESA IN %4\n"
               "  AND DP.VADEM > 0\n"
               "  AND %5\n"
               "  AND VL.TCMCE_TIPOFOLHA IS NOT NULL\n"
               "  AND VL.TCMCE_TIPOFOLHA <> '00'\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8")
        .arg(sql::ordensDoPagamento("INNER JOIN", QStringLiteral("VP")), dcd::unidadeDoItem("INNER JOIN"),
             sql::noMes(QStringLiteral("VP.DTPAG"), p), sql::entidades(p), dcd::elementoDePessoal(),
             dcd::liquidacoesDosPagos(sql::noMes(QStringLiteral("M.DTPAG"), p), "DS"));
}

const RecordLayout &DCDPF613()
{
    static const RecordLayout layout{
        LineLayout("DCD", "PF", "613", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(2, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"NumNotaPag", "tipo:c;tam:1,8", src::number("ORDPG", 8)},
                           // The competence and the reference are both the month of the run.
                           {"DtCompetFolha", "tipo:n;tam:6,6", src::refDoc()},
                           {"TipoFolha", "tipo:c;tam:2,2", src::string("TCMCE_TIPOFOLHA")},
                           {"DtEmissFolha", "tipo:n;tam:8,8", src::dateTime("DTPAG", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"ValPagFolha", "tipo:d;tam:4,13", src::decimal("VAPAG", 2)},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,NumSubEmp,NumNotaPag,"
                   "DtCompetFolha,TipoFolha,DtEmissFolha,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
