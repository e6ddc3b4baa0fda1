// FP 958 — payrolls.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "records.h"

namespace engine::records {

// Builds the table of fifteen fields that describes one payroll line, then hands the same constant
// object to each caller. No field names a source column, since each one carries src::notSet(), and
// the query slot is nullptr, so the table can only describe a line, not fetch one. The fields are
// written out here because a payroll belongs to a unit and has no CPF, which cpf::servidor() would
// bring in.
const RecordLayout &CPFFP958()
{
    // DtRefDoc stands sixth here, ahead of the amounts, not last as in the other payroll layouts.
    static const RecordLayout layout{
        LineLayout("CPF", "FP", "958", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::notSet()},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::notSet()},
                       {"DtCompetFolha", "tipo:n;tam:6,6", src::notSet()},
                       {"TipoFolha", "tipo:c;tam:2,2", src::notSet()},
                       {"DtEmissFolha", "tipo:n;tam:8,8", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                       {"ValTotItensRemun", "tipo:d;tam:4,13", src::notSet()},
                       {"ValTotDeduc", "tipo:d;tam:4,13", src::notSet()},
                       {"ValTotVantagExtra", "tipo:d;tam:4,13", src::notSet()},
                       {"ValBaseCalcRpps", "tipo:d;tam:4,13", src::notSet()},
                       {"ValConsignRpps", "tipo:d;tam:4,13", src::notSet()},
                       {"ValContribPatroRpps", "tipo:d;tam:4,13", src::notSet()},
                       {"PercentContribBenefRpps", "tipo:d;tam:4,6", src::notSet()},
                       {"PercentContribPatroRpps", "tipo:d;tam:4,6", src::notSet()},
                       {"ValTetoRemunMunic", "tipo:d;tam:4,13", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
