#include "grupos.h"

namespace legacy {

// Writers of OR 103 and UO 104, before the budget.
QList<Escritor> escritoresBAS1()
{
    return {};
}

} // namespace legacy
