#include "grupos.h"

namespace legacy {

// Writers of the control record.
QList<Escritor> escritoresCTR()
{
    return {};
}

} // namespace legacy
