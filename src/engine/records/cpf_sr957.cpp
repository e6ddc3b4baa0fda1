// SR 957 — pay items suspended.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "cpf_shapes.h"
#include "records.h"

namespace engine::records {

const RecordLayout &CPFSR957()
{
    static const RecordLayout layout{
        LineLayout("CPF", "SR", "957", BaseFields::TipoDocMuniCodExercOrc,
                   cpf::servidor() + QList<FieldDef>{
                       {"CodItem", "tipo:n;tam:4,4", src::notSet()},
                       {"NumExpedSuspen", "tipo:c;tam:1,10", src::notSet()},
                       {"TipoExpedSuspen", "tipo:c;tam:1,1", src::notSet()},
                       {"DtExpedSuspen", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliExpedSuspen", "tipo:n;tam:8,8", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
