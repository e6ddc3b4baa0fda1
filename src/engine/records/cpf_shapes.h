#pragma once

#include "linha.h"

// Field blocks that several payroll layouts declare alike.
namespace engine::records::cpf {

/// The servant a payroll record speaks of: unit, CPF, how and when appointed.
inline QList<FieldDef> servidor()
{
    return {
        {"CodOrg", "tipo:c;tam:2,2", src::notSet()},
        {"CodUnidOrc", "tipo:c;tam:2,2", src::notSet()},
        {"NumCpf", "tipo:c;tam:11,11", src::notSet()},
        {"FormIngressServPubli", "tipo:c;tam:1,1", src::notSet()},
        {"TipoRelacServPubli", "tipo:c;tam:1,1", src::notSet()},
        {"NumExpedPosse", "tipo:c;tam:1,10", src::notSet()},
    };
}

/// A pay item and the act that widened its legal basis.
inline QList<FieldDef> itemRemuneratorio()
{
    return {
        {"CodItem", "tipo:n;tam:4,4", src::notSet()},
        {"TipoItem", "tipo:c;tam:1,1", src::notSet()},
        {"DescrItem", "tipo:c;tam:1,150", src::notSet()},
        {"TipoAmpLegItem", "tipo:c;tam:1,1", src::notSet()},
        {"NumAmpLegItem", "tipo:c;tam:1,10", src::notSet()},
        {"DtAmpLegItem", "tipo:n;tam:8,8", src::notSet()},
        {"DtPubliAmpLegItem", "tipo:n;tam:8,8", src::notSet()},
    };
}

} // namespace engine::records::cpf
