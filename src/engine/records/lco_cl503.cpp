// CL 503 — procurement commissions.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// One line per commission linked to a selected process, signed by its first
// president (the lowest CPF of the presidents linked to those processes),
// the one LI 501 names; a commission linked without a president keeps its
// first linked person. A commission with two presidents, or with members
// linked besides its president, is written once. The linked persons are
// read once: the first rank of each commission is a window over them, where
// a second reference to them would have read the month again.
static QString sql(const RunParams &p)
{
    return QStringLiteral("WITH LIGADOS AS (\n")
           + lco::processos(p, QStringLiteral("LC.FK_COMISSAO, IIF(LC.CARGO = 'Presidente', 0, 1) AS ORDEM, LC.CPF"),
                            QStringLiteral("INNER JOIN LICITCOMISS LC ON LC.FK_CADLIC = CL.PK_CADLIC\n"))
           + QStringLiteral(
               "\n)\n"
               "SELECT MIN(L.CPF) AS CPF, COM.DATA, COM.CODCOMISS, COM.PORTARIA,\n"
               "       IIF(COM.TIPO = 'P', '1', '2') AS TIPO_COMISS,\n"
               "       CAST(NULL AS DATE) AS DT_PORTARIA_EXTINC, '' AS PORTARIA_EXTINC\n"
               "FROM (\n"
               "  SELECT L.FK_COMISSAO, L.ORDEM, L.CPF,\n"
               "         MIN(L.ORDEM) OVER (PARTITION BY L.FK_COMISSAO) AS PRIMEIRA_ORDEM\n"
               "  FROM LIGADOS L\n"
               ") L\n"
               "INNER JOIN COMISSAO COM ON COM.PK_COMISSAO = L.FK_COMISSAO\n"
               "WHERE L.ORDEM = L.PRIMEIRA_ORDEM\n"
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
