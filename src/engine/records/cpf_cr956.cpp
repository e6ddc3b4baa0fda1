// CR 956 — pay items granted to servants.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "cpf_shapes.h"
#include "records.h"

namespace engine::records {

const RecordLayout &CPFCR956()
{
    static const RecordLayout layout{
        LineLayout("CPF", "CR", "956", BaseFields::TipoDocMuniCodExercOrc,
                   cpf::servidor() + QList<FieldDef>{
                       {"CodItem", "tipo:n;tam:4,4", src::notSet()},
                       {"NumExpedConcess", "tipo:c;tam:1,10", src::notSet()},
                       {"TipoExpedConcess", "tipo:c;tam:1,1", src::notSet()},
                       {"DtExpedConcess", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliExpedConcess", "tipo:n;tam:8,8", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
