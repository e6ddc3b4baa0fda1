// CL 503 — procurement commissions.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// One line per commission linked to a selected process, signed by its first
// president (the lowest CPF of the presidents linked to those processes),
// the one LI 501 names; a commission linked without a president keeps its
// first linked person. A commission with two presidents, or with members
// linked besides its president, is written once.
static QString sql(const RunParams &p)
{
    return QStringLiteral("WITH LIGADOS AS (\n")
           + lco::processos(p, QStringLiteral("LC.FK_COMISSAO, IIF(LC.CARGO = 'Presidente', 0, 1) AS ORDEM, LC.CPF"),
                            QStringLiteral("INNER JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC\n"))
           + QStringLiteral(
               "\n),\n"
               "PRIMEIROS AS (\n"
               "  SELECT L.FK_COMISSAO, MIN(L.ORDEM) AS ORDEM FROM LIGADOS L GROUP BY 1\n"
               ")\n"
               "SELECT MIN(L.CPF) AS CPF, COM.DATA, COM.CODCOMISS, COM.PORTARIA,\n"
               "       IIF(COM.TIPO = 'P', '1', '2') AS TIPO_COMISS,\n"
               "       CAST(NULL AS DATE) AS DT_PORTARIA_EXTINC, '' AS PORTARIA_EXTINC\n"
               "FROM PRIMEIROS F\n"
               "INNER JOIN LIGADOS L ON L.FK_COMISSAO = F.FK_COMISSAO AND L.ORDEM = F.ORDEM\n"
               "INNER JOIN COMISSAO COM ON COM.PK_COMISSAO = F.FK_COMISSAO\n"
               "GROUP BY COM.PK_COMISSAO, COM.DATA, COM.CODCOMISS, COM.PORTARIA, COM.TIPO");
}

const RecordLayout &LCOCL503()
{
    static const RecordLayout layout{
        LineLayout("LCO", "CL", "503", BaseFields::TipoDocMuniCod,
                   {
                       {"NumCpfGestComissLicit", "tipo:c;tam:11,11", src::number("CPF")},
                       {"DtCriac", "tipo:n;tam:8,8", src::dateTime("DATA", 8)},
                       {"NumComissLicit", "tipo:c;tam:2,2", src::number("CODCOMISS", 2)},
                       {"NumPortCriac", "tipo:c;tam:1,15", src::string("PORTARIA")},
                       {"TipoComissLicit", "tipo:c;tam:1,1", src::number("TIPO_COMISS")},
                       {"DtExtincComissLicit", "tipo:n;tam:1,8", src::dateTime("DT_PORTARIA_EXTINC", 8)},
                       {"NumPortExtinc", "tipo:c;tam:0,15", src::string("PORTARIA_EXTINC")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,NumCpfGestComissLicit,DtCriac,NumComissLicit,NumPortCriac,TipoComissLicit,"
                   "DtExtincComissLicit"),
        sql};
    return layout;
}

} // namespace engine::records
