#pragma once

// The balance writers and the rules their fields share.
#include "escritor.h"

namespace legacy::bal {

/// A ledger balance as the court reads it: a nature letter and the value
/// without sign. Balances kept as debit less credit (BC, BB) are "D" above
/// zero, else "C"; those kept as credit less debit (BE, BA) are "C" above
/// zero, else "D". A zero balance takes the second letter.
struct Natureza {
    QString letra;
    double valor = 0;
};
Natureza naturezaDevedora(double saldo);
Natureza naturezaCredora(double saldo);

/// The entity's managing-unit code of the row (column VARUG), as is.
CampoEscritor unidadeGestora();

Escritor BR_301();
Escritor BD_302();
Escritor RX_303();
Escritor DX_304();
Escritor BC_305();
Escritor BB_306();
Escritor BE_307();
Escritor BA_308();

} // namespace legacy::bal
