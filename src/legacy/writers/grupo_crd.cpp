#include "grupos.h"

namespace legacy {

// Writers of credits.
QList<Escritor> escritoresCRD()
{
    return {};
}

} // namespace legacy
