#include "grupos.h"

namespace legacy {

// Writers of other records.
QList<Escritor> escritoresOUT()
{
    return {};
}

} // namespace legacy
