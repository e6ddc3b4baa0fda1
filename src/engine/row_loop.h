#pragma once

#include "row_reader.h"

#include <QSqlQuery>
#include <QString>
#include <functional>

namespace engine {

/// Asked between rows: true stops the loop.
using PedidoParada = std::function<bool()>;

/// Rows read (or lines written) between two looks at the stop request of
/// the current generator.
constexpr int kLinhasEntreParadas = 256;

/// How a pass over a query's rows ended.
struct FimDoLaco {
    int linhas = 0;           ///< rows handed to the row function
    bool interrompido = false; ///< a stop request ended the pass early
    QString erro;             ///< the engine refused a row while fetching (empty: none)
};

/// Hands each row of an executed forward-only query to `porLinha`, looking
/// at `parar` before every `intervalo`-th row. A fetch error ends the pass
/// like the last row would, so it is reported here: it is a failure, not
/// the end of the data.
FimDoLaco percorrerLinhas(QSqlQuery &query, const PedidoParada &parar, int intervalo,
                          const std::function<void(RowReader &)> &porLinha);

/// As percorrerLinhas, but `porLinha` runs on a thread of its own, in row
/// order, while this thread fetches the next rows: the engine's fetch and
/// the work on each row overlap. `porLinha` must not use the query's
/// connection nor anything this thread touches while the pass runs; it
/// has run for every row counted when this returns. An exception it throws
/// stops the pass and is thrown again here.
FimDoLaco percorrerLinhasAoLado(QSqlQuery &query, const PedidoParada &parar, int intervalo,
                                const std::function<void(RowReader &)> &porLinha);

} // namespace engine
