// PE 502 — publications of the procurement processes.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// The vehicle is told by its name, accents and all. A process without
// publication still gives a line (vehicle 9, no name, no date). The
// publications are numbered over the whole file.
static QString sql(const RunParams &p)
{
    // The CASE compares whole texts, accents included, so the compiler must read this source in
    // the encoding it is saved in, or the accented names stop matching and fall to '9'. 'Jornal
    // Regional' shares code '3' with the municipal gazette. The left join leaves TIPOPUBL null for
    // a process without publication, and null also reaches the ELSE. Under the shared DISTINCT,
    // two publications of a process with the same code, name and date become one row.
    return lco::processos(p,
                          lco::colunasProcesso()
                              + QStringLiteral(",\n"
                                               "       CASE PL.TIPOPUBL WHEN 'Diário Oficial da União' THEN '1'\n"
                                               "            WHEN 'Diário Oficial do Estado' THEN '2'\n"
                                               "            WHEN 'Diário Oficial do Município' THEN '3'\n"
                                               "            WHEN 'Jornal de Grande Circulação' THEN '4'\n"
                                               "            WHEN 'Jornal Regional' THEN '3'\n"
                                               "            WHEN 'Quadro de Aviso' THEN '5'\n"
                                               "            ELSE '9' END AS TIPO_PUBLIC,\n"
                                               "       PL.NOMPUBL, PL.DTPUB"),
                          QStringLiteral("LEFT JOIN PUBLICLIC PL ON PL.NUMLIC = CL.NUMLIC\n"));
}

// NumPubli is the one key field that tells apart several publications of the same process. It
// comes from the row counter, not from a column of the query, so a row added or dropped by the
// query can shift the numbers of the others.
const RecordLayout &LCOPE502()
{
    static const RecordLayout layout{
        LineLayout("LCO", "PE", "502", BaseFields::TipoDocMuniCod,
                   {
                       {"DtAtuacProc", "tipo:n;tam:8,8", src::dateTime("DTENV", 8)},
                       {"NumProc", "tipo:c;tam:1,15", src::string("NUM_PROC")},
                       {"NumPubli", "tipo:c;tam:2,2", src::numRow(2)},
                       {"CodVeicPubli", "tipo:c;tam:1,1", src::number("TIPO_PUBLIC")},
                       {"DescVeicPubli", "tipo:c;tam:1,255", src::string("NOMPUBL")},
                       {"DtPubliProc", "tipo:n;tam:8,8", src::dateTime("DTPUB", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtAtuacProc,NumProc,NumPubli"),
        sql};
    return layout;
}

} // namespace engine::records
