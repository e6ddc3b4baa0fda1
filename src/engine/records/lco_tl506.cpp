// TL 506 — items of the procurement processes.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// The winning supplier of each item; the winning proposal is quantity times
// unit price.
static QString sql(const RunParams &p)
{
    // The product is null when either the quantity or the price is, and COALESCE turns that into
    // 0; 3 units at 12.50 give 37.50. CADEST is an inner join, so an item without its catalogue
    // entry is left out, while an item without a supplier keeps its line through the left join on
    // DESFOR. CP.ITEM keeps otherwise equal items of a process apart under the shared DISTINCT.
    return lco::processos(p,
                          lco::colunasProcesso()
                              + QStringLiteral(",\n"
                                               "       CP.ITEM, CE.DISC1, CE.UNID1, CP.QUAN1, CP.VAUN1,\n"
                                               "       COALESCE((CP.QUAN1 * CP.VAUN1), 0) AS VALOR_PROPOSTO,\n"
                                               "       ")
                              + lco::tipoIdentificacao() + QStringLiteral(", DF.INSMF"),
                          QStringLiteral("INNER JOIN CADPRO CP ON CP.NUMLIC = CL.NUMLIC\n"
                                         "INNER JOIN CADEST CE ON CE.PK_CADEST = CP.FK_CADEST\n"
                                         "LEFT JOIN DESFOR DF ON DF.CODIF = CP.CODIF\n"));
}

// The unit price is written with six decimals and the proposal with two. The proposal is
// multiplied in the query from the stored columns, not from the written fields, so it does not
// depend on how those are formatted.
const RecordLayout &LCOTL506()
{
    static const RecordLayout layout{
        LineLayout("LCO", "TL", "506", BaseFields::TipoDocMuniCod,
                   {
                       {"DtAtuacProc", "tipo:n;tam:8,8", src::dateTime("DTENV", 8)},
                       {"NumProc", "tipo:c;tam:1,15", src::string("NUM_PROC")},
                       {"NumItem", "tipo:n;tam:1,4", src::number("ITEM")},
                       {"DescItem", "tipo:c;tam:1,255", src::string("DISC1")},
                       {"UnidMedidItem", "tipo:c;tam:1,10", src::string("UNID1")},
                       {"QuantItem", "tipo:d;tam:4,13", src::decimal("QUAN1", 2)},
                       {"ValUnitItem", "tipo:d;tam:8,17", src::decimal("VAUN1", 6)},
                       {"ValPropostVenceItem", "tipo:d;tam:4,13", src::decimal("VALOR_PROPOSTO", 2)},
                       {"TipoDocIdentLicitForn", "tipo:c;tam:1,1", src::number("TIPO_IDENT")},
                       {"NumDocIdentLicitForn", "tipo:c;tam:1,25", src::number("INSMF")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,DtAtuacProc,NumProc,NumItem"),
        sql};
    return layout;
}

} // namespace engine::records
