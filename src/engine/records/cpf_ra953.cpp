// RA 953 — servants readmitted.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "cpf_shapes.h"
#include "records.h"

namespace engine::records {

const RecordLayout &CPFRA953()
{
    static const RecordLayout layout{
        LineLayout("CPF", "RA", "953", BaseFields::TipoDocMuniCodExercOrc,
                   cpf::servidor() + QList<FieldDef>{
                       {"NumExpedDeslig", "tipo:c;tam:1,10", src::notSet()},
                       {"NumExpedReingr", "tipo:c;tam:1,10", src::notSet()},
                       {"TipoReingr", "tipo:c;tam:1,1", src::notSet()},
                       {"TipoExpedReingr", "tipo:c;tam:1,1", src::notSet()},
                       {"DtExpedReingr", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliExpedReingr", "tipo:n;tam:8,8", src::notSet()},
                       {"TipoAmpLegReingr", "tipo:c;tam:1,1", src::notSet()},
                       {"NumAmpLegReingr", "tipo:c;tam:1,10", src::notSet()},
                       {"DtAmpLegReingr", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliAmpLegReingr", "tipo:n;tam:8,8", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
