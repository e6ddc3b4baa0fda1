#include "dcr_escritores.h"
#include "grupos.h"

namespace legacy {

// Writers of the revenue documents, in the run's order.
QList<Escritor> escritoresDCR()
{
    return {dcr::TR_401(), dcr::AT_402(), dcr::TX_403(), dcr::AX_404()};
}

} // namespace legacy
