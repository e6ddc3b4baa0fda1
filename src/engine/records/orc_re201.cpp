// RE 201 — budget revenue.
// No query: nothing is generated; the field table still shapes the
// history table.
#include "records.h"

namespace engine::records {

// Each source is notSet because there is no result row to read from; giving this record a query
// means replacing them with column sources too. ExercOrc is in the key but not in the list, as it
// belongs to the base fields chosen here.
const RecordLayout &ORCRE201()
{
    static const RecordLayout layout{
        LineLayout("ORC", "RE", "201", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::notSet()},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::notSet()},
                       {"CodReceitOrc", "tipo:c;tam:15,15", src::notSet()},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::notSet()},
                       {"CodEspFont", "tipo:c;tam:9,9", src::notSet()},
                       {"DescDetalReceitOrc", "tipo:c;tam:1,120", src::notSet()},
                       {"ValPrevistOrc", "tipo:d;tam:4,13", src::notSet()},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspFont"),
        nullptr};
    return layout;
}

} // namespace engine::records
