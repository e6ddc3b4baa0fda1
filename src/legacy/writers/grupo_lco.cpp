#include "grupos.h"

namespace legacy {

// Writers of procurement.
QList<Escritor> escritoresLCO()
{
    return {};
}

} // namespace legacy
