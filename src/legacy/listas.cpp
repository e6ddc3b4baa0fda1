/*
 * Narrows the error list to the rows that pass both a status test and a file test, in their
 * original order.
 */
#include "listas.h"

namespace legacy {

QList<ItemErro> filtrarErros(const QList<ItemErro> &erros, int tipo, const QString &arquivo)
{
    const bool todos = arquivo.isEmpty() || arquivo == QLatin1String("TODOS");
    // Trimming after the cut drops a space that lands at position 60, on both sides alike.
    const QString chave = arquivo.left(kLarguraTipoErro).trimmed();
    QList<ItemErro> out;
    for (const ItemErro &e : erros) {
        if (tipo == 0 && e.status != QLatin1String("ERRO"))
            continue;
        if (tipo == 1 && e.status != QLatin1String("ADVERTENCIA"))
            continue;
        if (!todos && e.tipo.left(kLarguraTipoErro).trimmed() != chave)
            continue;
        out << e;
    }
    return out;
}

} // namespace legacy
