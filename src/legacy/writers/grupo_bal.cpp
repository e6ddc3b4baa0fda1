#include "grupos.h"

namespace legacy {

// Writers of the balances.
QList<Escritor> escritoresBAL()
{
    return {};
}

} // namespace legacy
