// AP 951 — servants who took office.
// No query: the payroll system delivers these files and the payroll import
// reads them by this table, which also shapes the history table.
#include "cpf_shapes.h"
#include "records.h"

namespace engine::records {

// Describes the line of a servant's entry into office: the identification fields shared through
// cpf::servidor(), then the act of appointment, the post held, the personal documents and the
// reference month. It is a pure description, with no column sources, so the values have to come
// from the delivered file. The table is built on the first call and the same object is returned
// afterwards.
const RecordLayout &CPFAP951()
{
    // The shared block comes first and the fields written here follow it, so a change to
    // cpf::servidor() shifts everything after it. The list type is spelled out because a bare
    // brace list cannot stand as an operand of +. DtRefDoc is unset like the rest, where the BAS
    // records that carry it fill it from src::refDoc(). The two nullptr stand where other records
    // give their list of field names and their query function, so code that goes through layouts
    // must test for a query before calling it.
    static const RecordLayout layout{
        LineLayout("CPF", "AP", "951", BaseFields::TipoDocMuniCodExercOrc,
                   cpf::servidor() + QList<FieldDef>{
                       {"TipoExpedPosse", "tipo:c;tam:1,1", src::notSet()},
                       {"DtExpedPosse", "tipo:n;tam:8,8", src::notSet()},
                       {"TipoAmpLegExpedPosse", "tipo:c;tam:1,1", src::notSet()},
                       {"NumAmpLegExpedPosse", "tipo:c;tam:1,10", src::notSet()},
                       {"DtAmpLegExpedPosse", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPubliExpedPosse", "tipo:n;tam:8,8", src::notSet()},
                       {"DtPosse", "tipo:n;tam:8,8", src::notSet()},
                       {"NumMatricMunic", "tipo:c;tam:1,15", src::notSet()},
                       {"SituacFunc", "tipo:c;tam:1,1", src::notSet()},
                       {"RegJuriRelacFunc", "tipo:c;tam:1,1", src::notSet()},
                       {"RegPrevidenc", "tipo:c;tam:1,1", src::notSet()},
                       {"CodOcupac", "tipo:c;tam:6,6", src::notSet()},
                       {"CodTipoCargFunc", "tipo:c;tam:2,2", src::notSet()},
                       {"CargaHorarSeman", "tipo:n;tam:1,2", src::notSet()},
                       {"TipoProg", "tipo:c;tam:1,1", src::notSet()},
                       {"CodPisPasep", "tipo:c;tam:11,11", src::notSet()},
                       {"NumIdent", "tipo:c;tam:1,13", src::notSet()},
                       {"DescrExpedidIdent", "tipo:c;tam:1,10", src::notSet()},
                       {"NumTitEleit", "tipo:c;tam:1,15", src::notSet()},
                       {"EstadCivil", "tipo:c;tam:1,1", src::notSet()},
                       {"GrauInstruc", "tipo:c;tam:1,1", src::notSet()},
                       {"CodSexo", "tipo:c;tam:1,1", src::notSet()},
                       {"Nome", "tipo:c;tam:1,40", src::notSet()},
                       {"NomeMae", "tipo:c;tam:1,40", src::notSet()},
                       {"NomePai", "tipo:c;tam:1,40", src::notSet()},
                       {"Ender", "tipo:c;tam:1,255", src::notSet()},
                       {"NumTel", "tipo:c;tam:1,11", src::notSet()},
                       {"DtNascimen", "tipo:n;tam:1,8", src::notSet()},
                       {"NumDependen", "tipo:n;tam:1,2", src::notSet()},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::notSet()},
                       {"NomeCarg", "tipo:c;tam:1,100", src::notSet()},
                   },
                   nullptr),
        nullptr};
    return layout;
}

} // namespace engine::records
