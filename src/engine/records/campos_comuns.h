#pragma once

#include "linha.h"

// Field blocks that layouts of several groups declare alike.
namespace engine::records::campos {

/// The work programme of a budget item: function, subfunction, programme and
/// project or activity (kind, number and sub-number), read from the columns of
/// the same names.
inline QList<FieldDef> programaDeTrabalho()
{
    return {
        {"CodFunc", "tipo:c;tam:2,2", src::number("FUNCAO")},
        {"CodSubFunc", "tipo:c;tam:3,3", src::number("SUBFUNCAO")},
        {"CodProg", "tipo:c;tam:4,4", src::number("PROGRAMA")},
        {"CodProjAtiv", "tipo:c;tam:1,1", src::number("COD_PROJ")},
        {"NumProjAtiv", "tipo:c;tam:3,3", src::number("NUM_PROJ")},
        {"NumSubProjAtiv", "tipo:c;tam:4,4", src::number("ACAO")},
    };
}

} // namespace engine::records::campos
