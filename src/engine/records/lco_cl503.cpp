// CL 503 — procurement commissions.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// One line per commission and person linked to a selected process, whatever
// the person's office in it: the CPF is part of the line's key. A person
// linked through several processes or commitments of the month is one line.
static QString sql(const RunParams &p)
{
    return lco::processos(p,
                          QStringLiteral("LC.CPF, COM.DATA, COM.CODCOMISS, COM.PORTARIA,\n"
                                         "       IIF(COM.TIPO = 'P', '1', '2') AS TIPO_COMISS,\n"
                                         "       CAST(NULL AS DATE) AS DT_PORTARIA_EXTINC, '' AS PORTARIA_EXTINC"),
                          lco::comissao());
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
