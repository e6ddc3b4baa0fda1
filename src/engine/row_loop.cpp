#include "row_loop.h"

#include <QSqlError>

namespace engine {

FimDoLaco percorrerLinhas(QSqlQuery &query, const PedidoParada &parar, int intervalo,
                          const std::function<void(RowReader &)> &porLinha)
{
    FimDoLaco fim;
    RowReader row(query);
    const int passo = intervalo < 1 ? 1 : intervalo;
    while (query.next()) {
        if (parar && fim.linhas % passo == 0 && parar()) {
            fim.interrompido = true;
            return fim;
        }
        ++fim.linhas;
        porLinha(row);
    }
    if (query.lastError().isValid())
        fim.erro = query.lastError().databaseText();
    return fim;
}

} // namespace engine
