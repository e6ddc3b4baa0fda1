#include "grupos.h"

namespace legacy {

// Writers of partnerships.
QList<Escritor> escritoresOSC()
{
    return {};
}

} // namespace legacy
