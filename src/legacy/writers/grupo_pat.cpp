#include "grupos.h"

namespace legacy {

// Writers of assets.
QList<Escritor> escritoresPAT()
{
    return {};
}

} // namespace legacy
