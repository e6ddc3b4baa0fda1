// AF 959 — pay items of the payrolls.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "records.h"

namespace engine::records {

const RecordLayout &CPFAF959()
{
    static const RecordLayout layout{
        LineLayout("CPF", "AF", "959", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::notSet()},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::notSet()},
                       {"DtCompetFolha", "tipo:n;tam:6,6", src::notSet()},
                       {"TipoFolha", "tipo:c;tam:2,2", src::notSet()},
                       {"DtEmissFolha", "tipo:n;tam:8,8", src::notSet()},
                       {"NumCpf", "tipo:c;tam:11,11", src::notSet()},
                       {"FormIngrssServPubli", "tipo:c;tam:1,1", src::notSet()},
                       {"TipoRelacServPubli", "tipo:c;tam:1,1", src::notSet()},
                       {"NumExpedPosse", "tipo:c;tam:1,10", src::notSet()},
                       {"CodItem", "tipo:n;tam:4,4", src::notSet()},
                       {"ValItem", "tipo:d;tam:4,13", src::notSet()},
                       {"ClassifItem", "tipo:c;tam:1,1", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                       {"CargaHorarMensal", "tipo:n;tam:1,3", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
