#include "grupos.h"

namespace legacy {

// Writers of public works.
QList<Escritor> escritoresOSE()
{
    return {};
}

} // namespace legacy
