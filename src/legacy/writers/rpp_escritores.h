#pragma once

// The pension-regime writers, declared in two files: the committee, the
// councils and their members, and the records of the regime's own unit.
#include "escritor.h"

namespace legacy::rpp {

/// Every pension-regime writer is for the prefeitura and the managing units.
Escritor doCatalogo(const char *nome);

/// Fields 1 and 2: the record code and the municipality.
QList<CampoEscritor> inicio(const QString &codigo);

Escritor CI_965();
Escritor MI_966();
Escritor CN_968();
Escritor ME_969();

} // namespace legacy::rpp
