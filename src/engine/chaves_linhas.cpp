#include "chaves_linhas.h"

namespace engine {

ChavesDasLinhas::ChavesDasLinhas(QList<int> chaveInteira, QList<int> chaveEnviada)
    : m_chaveInteira(std::move(chaveInteira)), m_chaveEnviada(std::move(chaveEnviada)),
      m_mesmaChave(m_chaveEnviada == m_chaveInteira)
{
}

void ChavesDasLinhas::acrescentar(const TLinha &linha)
{
    const int n = int(m_enviadas.size()) + 1;
    linha.key(m_chaveInteira, m_chave);
    const QByteArray inteira = m_guardadas.guardar(m_chave);
    // One look-up a line: a key seen for the first time gets its line.
    int &primeira = m_primeira[inteira];
    if (primeira == 0)
        primeira = n;
    else
        m_repetidas.emplace_back(n, primeira);
    // A monthly record compares the whole key with the month sent before.
    if (m_mesmaChave) {
        m_enviadas.push_back(inteira);
        return;
    }
    linha.key(m_chaveEnviada, m_chave);
    m_enviadas.push_back(m_guardadas.guardar(m_chave));
}

} // namespace engine
