#include "grupos.h"

namespace legacy {

// Writers of the pension regime.
QList<Escritor> escritoresRPP()
{
    return {};
}

} // namespace legacy
