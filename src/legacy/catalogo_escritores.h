#pragma once

#include "escritor.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace legacy {

/// One record writer of the legacy generator as the run orders it: its gate,
/// name, file, title and the responsible parties and submission types it is
/// written for. The window makes a file box of each; the writers' own
/// declarations take their arguments from here.
struct EntradaCatalogo {
    int ordem;
    const char *gate;   ///< "CheckBAS"
    const char *nome;   ///< "GE_101"
    const char *codigo; ///< "101"
    const char *arquivo; ///< "GE.BAS"
    const char *titulo; ///< "GESTORES"
    QStringList responsaveis;
    QStringList envios;
};

/// The 90 writers in the run's order.
const QList<EntradaCatalogo> &catalogoEscritores();

/// A writer's declaration started from its catalogue entry ("GE_101"):
/// code, file, title, responsible parties and submission types.
Escritor doCatalogo(const char *nome);

} // namespace legacy
