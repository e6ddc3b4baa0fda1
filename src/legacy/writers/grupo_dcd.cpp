#include "grupos.h"

namespace legacy {

// Writers of commitments, liquidations and payments.
QList<Escritor> escritoresDCD()
{
    return {};
}

} // namespace legacy
