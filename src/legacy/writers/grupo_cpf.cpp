#include "grupos.h"

namespace legacy {

// Writers of payroll.
QList<Escritor> escritoresCPF()
{
    return {};
}

} // namespace legacy
