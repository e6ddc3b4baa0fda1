#include "grupos.h"

namespace legacy {

// Writers of GE 101 to OD 109.
QList<Escritor> escritoresBAS2()
{
    return {};
}

} // namespace legacy
