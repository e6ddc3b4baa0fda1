/*
 * Packs byte strings one after another into a reference-counted block, starting another block when
 * the current one lacks room for the bytes and their zero.
 */
#include "bloco_bytes.h"

#include <algorithm>
#include <cstring>

namespace engine {

QByteArray BlocoBytes::guardar(QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    if (m_bloco.isNull() || m_livre < n + 1) {
        m_tamanho = std::min<qsizetype>(m_tamanho * 2, 256 * 1024);
        m_bloco = QByteArray();
        m_bloco.reserve(std::max(m_tamanho, n + 1));
        m_proximo = m_bloco.data(); // taken before any string shares the block: no copy
        m_livre = m_bloco.capacity();
    }
    char *inicio = m_proximo;
    if (n)
        std::memcpy(inicio, bytes.data(), size_t(n));
    inicio[n] = '\0';
    m_proximo += n + 1;
    m_livre -= n + 1;
    QByteArray::DataPointer &bloco = m_bloco.data_ptr();
    // The DataPointer built below takes over a reference without adding one, so it is counted
    // here.
    bloco.d_ptr()->ref();
    return QByteArray(QByteArray::DataPointer(bloco.d_ptr(), inicio, n));
}

} // namespace engine
