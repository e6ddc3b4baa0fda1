// DS 952 — servants who left.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "cpf_shapes.h"
#include "records.h"

namespace engine::records {

const RecordLayout &CPFDS952()
{
    static const RecordLayout layout{
        LineLayout("CPF", "DS", "952", BaseFields::TipoDocMuniCodExercOrc,
                   cpf::servidor() + QList<FieldDef>{
                       {"NumExpedDeslig", "tipo:c;tam:1,10", src::notSet()},
                       {"TipoDeslig", "tipo:c;tam:1,1", src::notSet()},
                       {"TipoExpedDeslig", "tipo:c;tam:1,1", src::notSet()},
                       {"DtExpedDeslig", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliExpedDeslig", "tipo:n;tam:8,8", src::notSet()},
                       {"NumCpfPension", "tipo:c;tam:11,11", src::notSet()},
                       {"NomePension", "tipo:c;tam:1,40", src::notSet()},
                       {"Ender", "tipo:c;tam:1,255", src::notSet()},
                       {"NumTelPension", "tipo:c;tam:1,11", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
