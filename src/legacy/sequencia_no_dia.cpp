/*
 * Keeps the last date and its count, restarting at 1 when they differ.
 */
#include "sequencia_no_dia.h"

namespace legacy {

int SequenciaNoDia::proxima(const QString &data)
{
    m_numero = data == m_data ? m_numero + 1 : 1;
    m_data = data;
    return m_numero;
}

void SequenciaNoDia::reiniciar()
{
    m_data.clear();
    m_numero = 0;
}

} // namespace legacy
