/*
 * Maps a menu record number to its screen definition, building only the one asked for; an unknown
 * number returns false and leaves the caller's definition as it was.
 */
#include "telas_rpps.h"

namespace registrations::rpps {

bool telaDoRegistro(int registro, CadastroDef &def)
{
    switch (registro) {
    case 965: def = comite(); return true;
    case 966: def = comiteMembros(); return true;
    case 967: def = investimento(); return true;
    case 968: def = conselho(); return true;
    case 969: def = conselhoMembros(); return true;
    case 970: def = legislacao(); return true;
    case 971: def = alocacaoRecursos(); return true;
    case 972: def = parcelamento(); return true;
    default: return false;
    }
}

} // namespace registrations::rpps
