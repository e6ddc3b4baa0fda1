#include "grupos.h"

namespace legacy {

// Writers of the budget.
QList<Escritor> escritoresORC()
{
    return {};
}

} // namespace legacy
