// TF 807 — transfers received.
// No query: nothing is generated; the field table still shapes the
// history table.
#include "records.h"

namespace engine::records {

// The layout is a function-local static, so it is built on the first call and lives until the
// program ends. That lifetime matters because the registry keeps the address of the returned
// object rather than a copy of it.
const RecordLayout &OUTTF807()
{
    // All fifteen fields carry src::notSet(), so none names a column to read, which agrees with
    // the absence of a query. The list order is the field order, so moving an entry changes the
    // shape taken from this table.
    static const RecordLayout layout{
        LineLayout("OUT", "TF", "807", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodIdentTransfMunic", "tipo:c;tam:15,15", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                       {"CodNatReceitIdentTransf", "tipo:c;tam:15,15", src::notSet()},
                       {"FuncGovVinculTransf", "tipo:c;tam:2,2", src::notSet()},
                       {"TipoTransf", "tipo:n;tam:1,1", src::notSet()},
                       {"NomeOrgCedent", "tipo:c;tam:1,60", src::notSet()},
                       {"DescrObjTransf", "tipo:c;tam:1,255", src::notSet()},
                       {"NumBanco", "tipo:c;tam:4,4", src::notSet()},
                       {"NumAgencia", "tipo:c;tam:6,6", src::notSet()},
                       {"NumConta", "tipo:c;tam:1,10", src::notSet()},
                       {"DtCelebrConvenRepass", "tipo:n;tam:8,8", src::notSet()},
                       {"DtIniVigenConvenRepass", "tipo:n;tam:8,8", src::notSet()},
                       {"DtFimVigenConvenRepass", "tipo:n;tam:8,8", src::notSet()},
                       {"ValTotPrevConvenRepass", "tipo:d;tam:4,13", src::notSet()},
                       {"ValContraMunicConvenRepass", "tipo:d;tam:4,13", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
