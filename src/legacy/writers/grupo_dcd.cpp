#include "dcd_escritores.h"
#include "grupos.h"

namespace legacy {

// Writers of commitments, liquidations and payments, in the run's order.
QList<Escritor> escritoresDCD()
{
    return {dcd::NE_601(), dcd::NF_602(), dcd::IF_603(), dcd::NP_604(), dcd::CP_605(), dcd::AE_606(), dcd::EF_607(), dcd::DP_609(),
            dcd::EL_610(), dcd::EG_611(), dcd::LQ_612(), dcd::PF_613(), dcd::XD_614(), dcd::XE_615()};
}

} // namespace legacy
