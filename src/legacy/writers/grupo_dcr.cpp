#include "grupos.h"

namespace legacy {

// Writers of the revenue documents.
QList<Escritor> escritoresDCR()
{
    return {};
}

} // namespace legacy
