#pragma once

#include "escritor.h"

#include <QList>

namespace legacy {

// The writers of each gate of the legacy run, in the run's order; each
// group declares its writers in a file of its own (writers/grupo_*.cpp).
QList<Escritor> escritoresBAS1(); ///< OR 103 and UO 104, before the budget
QList<Escritor> escritoresORC(); ///< the budget
QList<Escritor> escritoresBAS2(); ///< GE 101 to OD 109
QList<Escritor> escritoresBAL(); ///< the balances
QList<Escritor> escritoresDCR(); ///< the revenue documents
QList<Escritor> escritoresLCO(); ///< procurement
QList<Escritor> escritoresOSC(); ///< partnerships
QList<Escritor> escritoresDCD(); ///< commitments, liquidations and payments
QList<Escritor> escritoresCRD(); ///< credits
QList<Escritor> escritoresOUT(); ///< other records
QList<Escritor> escritoresOSE(); ///< public works
QList<Escritor> escritoresCPF(); ///< payroll
QList<Escritor> escritoresPAT(); ///< assets
QList<Escritor> escritoresRPP(); ///< the pension regime
QList<Escritor> escritoresCTR(); ///< the control record

} // namespace legacy
