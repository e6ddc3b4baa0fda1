// ER 955 — pay items extinguished.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "records.h"

namespace engine::records {

const RecordLayout &CPFER955()
{
    static const RecordLayout layout{
        LineLayout("CPF", "ER", "955", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodItem", "tipo:n;tam:4,4", src::notSet()},
                       {"TipoItem", "tipo:c;tam:1,1", src::notSet()},
                       {"DescrItem", "tipo:c;tam:1,150", src::notSet()},
                       {"TipoAmpLegItem", "tipo:c;tam:1,1", src::notSet()},
                       {"NumAmpLegItem", "tipo:c;tam:1,10", src::notSet()},
                       {"DtAmpLegItem", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliAmpLegItem", "tipo:n;tam:8,8", src::notSet()},
                       {"NumNormLegExtingItem", "tipo:c;tam:1,10", src::notSet()},
                       {"DtNormaLegExtingItem", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliNormLegExtingItem", "tipo:n;tam:8,8", src::notSet()},
                       {"ClassifItem", "tipo:c;tam:1,1", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
