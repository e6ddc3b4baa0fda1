#include "dcd_escritores.h"
#include "grupos.h"

namespace legacy {

// Writers of commitments, liquidations and payments, in the run's order.
QList<Escritor> escritoresDCD()
{
    return {dcd::NE_601(), dcd::NF_602(), dcd::IF_603(), dcd::LQ_612()};
}

} // namespace legacy
